// The engine's fixture level on the virtual clock against the fake shell, loaded as the engine tests
// load it (its packaged art over the engine's shared art), with pointer input through the stage.
#pragma once

#include "engine/level_root.h"
#include "fake_shell.h"
#include "fixture_level.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/stage.h"

#include <memory>
#include <string>

namespace benchsupport {

struct FixtureRun {
    platform::Scheduler clock;
    platform::Stage stage{clock};
    platform::SilentSound silent;
    platform::Sound sound{silent};
    fixture::FakeShell shell;
    std::unique_ptr<engine::LevelRoot> root;

    FixtureRun() = default;
    FixtureRun(const FixtureRun&) = delete;
    FixtureRun& operator=(const FixtureRun&) = delete;
    ~FixtureRun();

    // The shell's side of a level load; what went wrong, or empty.
    std::string open(fixture::Bundle bundle);
    engine::GameMc& game() { return root->game(); }
    std::string label() { return game().currentLabel(); }
    // A press and release on the centre of the object at path; false when it is missing or hidden.
    bool click(const std::string& path);
    // Picks up the item of the pick-up clip at path and waits for its flight to land.
    bool pick(const std::string& path);
    // Drags inventory slot k onto the centre of the object at path.
    bool drag(int slot, const std::string& path);
    // From the title page to the first room with its task panel closed; what went wrong, or empty.
    std::string startNewGame();
};

} // namespace benchsupport
