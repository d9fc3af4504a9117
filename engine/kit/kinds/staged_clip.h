// Staged clips: stops reached by flags, presses or drop rules.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

// A child shown while its flag is set and hidden otherwise (pieces collected so far).
struct Picture {
    std::string child;
    std::string flag;
};

struct Stage {
    std::string label;
    int frame = 0;                 // when no label
    std::vector<std::string> when; // all set: entry goes (on) to this stop
    std::string part;              // a press on it plays on to the next stop; empty: a drop rule
    std::vector<std::string> sets;
    std::vector<std::string> pressSets; // set by the press on its part, before the clip plays on
    std::vector<Pickup> pickups;
    std::vector<Consume> consume;        // items used up once the stop is reached
    std::vector<std::string> playOnWhen; // all set at this stop: plays on to the next stop by itself
};
struct StagedClip {
    Place at;
    std::vector<Stage> stages;
    bool playsAtStart = false; // frame 1 does not stop
    Press press = Press::Down;
    std::string pressSound;
    bool pressKeepsInput = false;    // a press plays on with input left on (else off until the next stop)
    bool pressHidesOverlays = false; // a press also hides the hint overlays, after its sound
    // A press shows the next stop at once, its flags set, input left on; on the last stop it only sounds
    // and the part stays armed.
    bool pressGoesToNextStop = false;
    // Played once each time the clip comes to rest on a stop that its flags reached (an entry, or a
    // drop rule moving it on), not on each stop it passes on the way.
    std::string passSound;
    Timeline timeline;             // only its frame steps and input frames are used
    std::vector<Picture> pictures; // set at frame 1
};

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const StagedClip& k);

namespace detail {
void bindKind(const Env& env, const StagedClip& k);
} // namespace detail

} // namespace engine::kit
