// A settings bundle of the engine family shared by several packaged levels: navigation on pointer down,
// pick-ups landing on the fixed point `pobjMc`, one hint per request (the show-once guard) and go-to
// hints that jump to the rule's `backGoLabel`. A level takes the bundle and sets the rest itself.
#pragma once

#include "engine/api/hint_table.h"
#include "engine/api/level_settings.h"

namespace bundle_a {

engine::Settings settings(int levelId);
engine::HintSettings hintSettings();

} // namespace bundle_a
