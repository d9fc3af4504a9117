// What a player can press in a display tree as the stage hits it: a thing that does something when
// pressed is covered, even in part, when something else takes the presses over any of it (the HUD
// bar, the inventory strip, another pressable thing or art laid over it). The walk through the views
// runs it on each view as entered.
#pragma once

#include "art_checks.h"
#include "platform/runtime/display_object.h"

#include <functional>
#include <string>
#include <vector>

namespace arttest {

// Whether a press on the object does something (it listens to presses, or the game reads its name).
using Pressable = std::function<bool(const platform::DisplayObject&)>;

struct CoveredPress {
    std::string where; // the pressable thing
    std::string what;  // what takes its presses
    // It lies wholly under a hotspot drawn over it (a copy in a room of what the hotspot opens).
    bool underAHotspot = false;
};

// Every shown pressable thing under `root` (hit-tested as the stage does: in depth order, masks and
// `mouseChildren` kept, stage-sized backdrops left out) over which another object takes presses, with
// the thing that takes them: the pressable it belongs to, else the object itself.
std::vector<CoveredPress> coveredPresses(const platform::DisplayObject& root, const Pressable& pressable);

} // namespace arttest
