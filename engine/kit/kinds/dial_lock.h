// Dial locks and switch grids: dials stepped through their faces, checked at every press or at a handle.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct DialLock {
    Common kit;
    std::vector<int> target; // one face per dial; the count of dials
    std::vector<int> start;  // empty or 0: face 1
    std::string dialPrefix = "N";
    int firstDial = 1;        // the dials are dialPrefix + firstDial onwards, one per target face
    std::string stepPrefix;   // "S": step button j advances dial j; the dials take no presses
    std::string handle;       // "lockMc": face 1 shut, 2 open; the check runs on it
    bool checkOnPress = true; // false: only the handle checks
    // The handle takes presses only from the first dial press of each visit on, and sounds the press
    // sound before its check.
    bool handleAfterDial = false;
    // "N": a press on dial j also plays its press animation N<j> from frame 2 with input off; the
    // animation's frame 1 gives input back when it comes round again.
    std::string pressPrefix;
    bool clampAtLast = false;         // a dial on its last face stays there (a copy's dials do not wrap)
    std::optional<Press> handlePress; // the handle's press; unset: the dials' press
    int handleSolvedFace = 2;         // the handle's face once the code is accepted
    // The handle stays armed after solving: a press while the opening waits its delay solves again
    // (the solve's steps once more) and the opening starts again that delay after it.
    bool handleSolvesAgain = false;
};
// Switches are dials of two faces (the faces are the art's).
using SwitchGrid = DialLock;

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const DialLock& k);

namespace detail {
void bindKind(const Env& env, const DialLock& k);
} // namespace detail

} // namespace engine::kit
