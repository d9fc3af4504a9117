// Task clips: a use that plays and completes a task.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct TaskClip {
    Common kit; // done flag: the use flag that starts it
    int task = 3;
    int consume = 0;
    bool progress = true;
    bool replayOnEntry = false;    // plays its opening on every entry once its flag is set
    bool inputOffOnReplay = false; // ... and turns input off on frame 1 as it does (not at the timeline's)
    bool clearsHoverName = false;  // the end also clears the inventory's hover name
    bool stopsGame = false;        // its end runs `removel` (clock and input handlers off) before the task
    bool clearsRecord = false;     // its end hands the shell a new empty record before the task step, so a
                                   // game left from then on is not offered to continue
    bool playsOnEntry = false;     // frame 1 plays on: the clip runs from its start at every entry
    bool finalWhenDone = false;    // an end with its task done before goes to the final label at once
    Millis taskDelay = 0; // the task step this long after the end, on the clip's timer (leaving cancels it)
};

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const TaskClip& k);

namespace detail {
void bindKind(const Env& env, const TaskClip& k);
} // namespace detail

} // namespace engine::kit
