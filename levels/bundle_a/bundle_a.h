// A settings bundle several engine-family levels share: one hint shown per request (the show-once
// guard), go-to hints that jump to the rules' `backGoLabel`, pick-ups that land on the fixed point
// `pobjMc`, and stackable items with a counter each. A level takes the bundle and sets the rest.
#pragma once

#include "engine/hints/hint_table.h"
#include "engine/settings.h"

#include <vector>

namespace bundle_a {

// The bundle's engine settings for this level id; `stacks` are the item frames that stack, counter
// `Gobj1` for the first and so on. The stack follows no hidden slot and keeps no `CframeL`.
engine::Settings settings(int levelId, std::vector<int> stacks);

// The bundle's hint settings: show-once guard, go-to target `backGoLabel`.
engine::HintSettings hintSettings();

} // namespace bundle_a
