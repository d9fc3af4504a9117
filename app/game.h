// What the window shows: the shell's main screen over the local stand-ins of the outside services.
// The demo scene stays for the front-ends' own tests.
#pragma once

#include "app/harness/core.h"

#include <memory>
#include <string>

namespace app {

// The shell's main screen on the stage, with every outside service through its local stand-in.
// Outside addresses are only recorded; the window's form hands them to the desktop's opener.
std::unique_ptr<Game> createGame(Core& core);
std::unique_ptr<Game> createWindowGame(Core& core);

// A small scene over the runtime's demo art: a title page, a room with a dial lock and a key, and a
// congratulation page.
std::unique_ptr<Game> createDemo(Core& core);

// Shown instead of the game when its art cannot be read: the reason, on the stage.
void showProblem(Core& core, const std::string& text);

} // namespace app
