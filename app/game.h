// What the window shows: for now a demo scene over the runtime's demo art; the shell's main screen
// takes its place.
#pragma once

#include "app/harness/core.h"

namespace app {

std::unique_ptr<Game> createGame(Core& core);

} // namespace app
