// What the headless runner reads of the running level: the path start "level" (its game clip), the
// path start "slot:N" (the inventory slot showing item frame N), and the queries "levellabel",
// "levelflag:NAME" and "levelrecord".
#pragma once

#include "app/harness/core.h"

#include <functional>

namespace app {

// `host` gives the object under which the shell places a loaded level (or null before the shell is up).
void registerLevelQueries(Core& core, std::function<platform::DisplayObject*()> host);

} // namespace app
