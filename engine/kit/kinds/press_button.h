// Press buttons: a button whose press runs a fixed list of steps, under its own handler name (a
// panel's message, a light run again, a gallery shown once, a way that opens once its flag is set).
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct PressButton {
    Place at;
    std::string button;  // the child pressed; empty: the clip itself
    std::string handler; // the handler's name on the button
    Press press = Press::Click;
    std::vector<std::string> armWhen;   // armed at entry only with these all set ...
    std::vector<std::string> armUnless; // ... and none of these
    // While any of these is set a press does nothing; the button then shows `pressedFace` at entry.
    std::vector<std::string> pressUnless;
    // The steps of a press, in this order.
    int pressedFace = 0; // the button stops on this face (0: it keeps its face)
    std::vector<std::string> sets;
    bool hidesOverlays = false;
    bool inputOff = false;
    std::string plays; // a child of the clip that plays from frame 2
    bool once = false; // the press disarms the button until the next entry
    int message = 0;   // a message page shown for `messageTime`
    Millis messageTime = 0;
    std::string goTo;                  // the game goes to this view ...
    std::vector<std::string> goToWhen; // ... once these are all set
    int cluePageElse = 0;              // else the clue panel opens at this page
};

// The paths and flags it names besides those of its place.
void addRefs(Refs& refs, const PressButton& k);

namespace detail {
void bindKind(const Env& env, const PressButton& k);
} // namespace detail

} // namespace engine::kit
