// What the headless runner reads of the running level: the path start "level" (its game clip), the
// path start "slot:N" (the inventory slot showing item frame N), and the queries "levellabel",
// "levelflag:NAME" and "levelrecord".
#pragma once

#include "app/harness/core.h"
#include "contract/level_module.h"

#include <functional>

namespace app {

// `running` gives the game clip of the level the shell hosts now, or null.
void registerLevelQueries(Core& core, std::function<contract::GameClip*()> running);

} // namespace app
