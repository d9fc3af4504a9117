// Clue clips: seen at a frame, or opening by themselves once their flags hold.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct ClueClip {
    Place at;
    int flagFrame = 2;
    std::string flag;
    bool returnsToStart = false; // frame 3 goes back to frame 1
    // A clue that opens by itself: each entry with these all set (and the flag not yet set) plays it
    // from frame 2 with input off; with the flag set it stands on its end. `timeline` gives its frames.
    std::vector<std::string> playsWhen;
    Timeline timeline;
    // A press moves it one frame on (a wrapper unwrapped, then wrapped again), after its sound and the
    // hint overlays hidden; without it the clip only stops.
    bool pressAdvances = false;
    Press press = Press::Click;
    std::string pressSound;
    std::string shownWhen; // shown only while this flag is set (empty: always)
};

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const ClueClip& k);

namespace detail {
void bindKind(const Env& env, const ClueClip& k);
} // namespace detail

} // namespace engine::kit
