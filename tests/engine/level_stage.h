// A level root on the stage and the virtual clock, behind the fake shell, with the sounds it plays
// recorded: the part every engine test rig holds. The root leaves the stage before the rest goes.
#pragma once

#include "engine/level_root.h"
#include "fake_shell.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/stage.h"

#include <memory>

namespace fixture {

struct LevelStage {
    platform::Scheduler clock;
    platform::Stage stage{clock};
    platform::SoundRecorder recorder;
    platform::Sound sound{recorder};
    FakeShell shell;
    std::unique_ptr<engine::LevelRoot> root;

    LevelStage() = default;
    LevelStage(const LevelStage&) = delete;
    LevelStage& operator=(const LevelStage&) = delete;
    ~LevelStage() {
        if (root) {
            stage.removeChild(root->display());
            root.reset();
        }
    }
};

} // namespace fixture
