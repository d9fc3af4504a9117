// One form of the engine shared by several packaged levels: hints without a show-once guard, go-to
// hints that jump to `backFrame`, the examined slot followed when the strip shifts or closes up, and
// the game sent to the end scene on resume once every task panel was shown. A level takes the bundle
// and sets its own values on top.
#pragma once

#include "engine/hints/hint_table.h"
#include "engine/settings.h"

namespace bundle_b {

engine::Settings settings(int levelId);
engine::HintSettings hintSettings();

} // namespace bundle_b
