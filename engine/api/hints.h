// What a level's hooks may ask of the game clip's hints: a chosen hint applied, the hint button's
// request, its wiring, a scroll-arrow hint's wait ended, and the kind of the pending hint. The hint
// system (engine/hints/hints.h) implements it.
#pragma once

#include "engine/api/hint_table.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class GameFace;

// A hint the rows give: what it shows and how it is charged.
struct HintChoice {
    HintKind kind = HintKind::None; // Hotspot, GoTo, Item, Clue, Spot, Back or None
    bool scanned = false;           // a hotspot of a room hint range (the hotspot charge)
    int hid = 0;
    std::string room;
    int item = 0;
    int page = 0; // clue page, or spot page
    std::optional<int> key;
    PreAction pre = PreAction::None;
    std::string moveTo;
    std::function<void(GameFace&)> action; // Run
    bool free = false;                     // a hotspot hint shown without a charge
};

class HintsFace {
public:
    // Sets the fields of a chosen hint and charges or shows it.
    virtual void apply(const HintChoice& choice) = 0;
    // The hint button's request: the rows choose, the shell charges, the hint shows.
    virtual void HintCountFun1() = 0;
    // The hint button answers presses, or not (a drop rule takes it away while its target plays).
    virtual void wireButton(bool wired) = 0;
    // Navigation and slot presses end a scroll-arrow hint's wait.
    virtual void stopScrollWait() = 0;
    // The kind number of the hint asked for last (`ComeId`; 0 before any).
    virtual int comeId() const = 0;

protected:
    HintsFace() = default;
    ~HintsFace() = default;
    HintsFace(const HintsFace&) = default;
    HintsFace& operator=(const HintsFace&) = default;
};

} // namespace engine
