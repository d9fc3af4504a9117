// The clip bindings level 1's puzzles are built from: a timeline with input off and on frames and an
// end stop, pick-ups, dial locks, press-order panels, a position-swap tile board and press reveals.
// Each is bound to a clip on entry of its view, so per-visit state dies with the view and a solved
// puzzle is shown from its flags.
#pragma once

#include "engine/game_mc.h"
#include "platform/runtime/clip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace level1 {

using ClipPtr = std::shared_ptr<platform::Clip>;
using Action = std::function<void()>;
using ClipAction = std::function<void(const ClipPtr& self)>; // given the clip, so it never holds itself

// Input off at `off`, on at `on`, and at `end` the clip stops and `atEnd` runs (also when the clip is
// sent straight to its end on entry).
void timeline(engine::GameMc& g, const ClipPtr& clip, int off, int on, int end, ClipAction atEnd = {});

// The pick-up `name` inside `parent`: hidden once `flag` is set, else a press plays "itemcollect_1"
// and picks the item up, with `extraStep` progress steps of its own.
void pickup(engine::GameMc& g, const ClipPtr& parent, const std::string& name, int item,
            const std::string& flag, int extraStep = 0);

struct DialLock {
    std::vector<int> target;                    // face of dial N1, N2 ...
    std::string gate;                           // the clue flag the answer needs
    std::string done;                           // set on solving
    std::string sound;                          // on every press; empty: none
    bool stepButtons = false;                   // dial j turned only by button S<j>
    std::function<void(const ClipPtr&)> solved; // after the done flag; the dials are disarmed
};
// Arms the dials of an unsolved lock, or sends a solved one to its end.
void bindDialLock(engine::GameMc& g, const ClipPtr& lock, DialLock spec);

struct PressOrder {
    int buttons = 0; // S1 .. S<buttons>, pressed in this order
    std::string gate;
    std::string done;
    std::string sound;
    std::function<void(const ClipPtr&)> solved;
};
// Arms the buttons (face 2 once pressed right; a wrong press sets all back to face 1).
void armPressOrder(engine::GameMc& g, const ClipPtr& panel, PressOrder spec);

struct TileSwap {
    std::vector<int> target; // the position tile 1, 2 ... must reach
    std::string gate;
    std::string done;
    std::function<void(const ClipPtr&)> solved;
};
// Tiles s1 .. s9 exchanged in pairs: the second chosen tile swaps places with the first.
void armTileSwap(engine::GameMc& g, const ClipPtr& board, TileSwap spec);

// The press part `mc`: `pressed` runs once, then the clip plays its opening from frame 2.
void armReveal(engine::GameMc& g, const ClipPtr& clip, Action pressed);

// A clip of the game clip at this dotted path.
inline ClipPtr clipAt(const engine::GameMc& g, const std::string& path) {
    return g.child<platform::Clip>(path);
}

} // namespace level1
