// The two ways the executable runs the game.
#pragma once

#include "app/harness/core.h"
#include "app/options.h"

namespace app {

// Exit codes of the executable.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // a script error, a failed expect, a failed screenshot
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitNoDisplay = 3;

// The window: 1280x720, resizable, F11 for full screen, until it is closed or the game exits.
int runWindow(const Options& options, const GameFactory& game);

// No window, a virtual clock: plays --script, then saves --screenshot.
int runHeadless(const Options& options, const GameFactory& game);

// Prints the core's warnings and problems; false when it cannot run.
bool reportProblems(const Core& core);

// How to run without a display, for the message the window prints when there is none.
std::string headlessHint();

} // namespace app
