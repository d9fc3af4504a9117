// Counting panels: a button that counts its presses; at the counts given the panel's light plays on a
// stop, and the last count ends a round: input off, then a while later the light's last run and a new
// count.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct CountingPanel {
    Place at;            // the panel, bound by path
    std::string button;  // its child that counts
    std::string handler; // the handler's name on the button
    Press press = Press::Click;
    std::vector<std::string> armWhen; // all set: the panel stands on `armedFace` and counts
    int armedFace = 2;                // ... and so does every arrival there (a drop rule's stop)
    std::string light;                // its child that plays on at each count
    std::vector<int> counts;          // ascending; the last ends the round
    Millis roundWait = 0;             // from the last count to the light's last run and the new count
    // What the light's last run stores: stored at once where a leave of the view or the level ends the
    // round before its wait does (the run never plays then).
    std::vector<std::string> roundSets;
};

// The paths and flags it names besides those of its place.
void addRefs(Refs& refs, const CountingPanel& k);

namespace detail {
void bindKind(const Env& env, const CountingPanel& k);
} // namespace detail

} // namespace engine::kit
