// A run of the app for the shell's tests: one main screen on a stage over a storage folder that
// several runs share, on the virtual clock.
#pragma once

#include "platform/core/settings.h"
#include "platform/core/storage.h"
#include "platform/runtime/stage.h"
#include "platform/services/adverts.h"
#include "shell/main_screen.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace shell::run {

class ShellRun {
public:
    // With standIns the device offers every outside service through the local stand-ins; without,
    // it offers none.
    explicit ShellRun(platform::Storage& storage, bool standIns = true)
        : stage_(std::make_shared<platform::Stage>(scheduler_)),
          adverts_(scheduler_, behaviours_, recorder), env_{scheduler_,    storage, settings_,
                                                            AppIdentity{}, {},      [this] { ++exits; }} {
        if (standIns) {
            env_.services.adverts = &adverts_;
        }
        main = std::make_shared<MainScreen>(env_);
        stage_->addChild(main);
    }
    ~ShellRun() { stage_->removeChildren(); }

    // Advances the clock in 1 ms steps until the main screen is on frame, or limit ms have passed;
    // returns the time it got there, or -1.
    platform::Millis runUntilFrame(int frame, platform::Millis limit = 20000) {
        for (platform::Millis t = 0; t <= limit; ++t) {
            if (main->currentFrame() == frame) {
                return scheduler_.now();
            }
            scheduler_.advance(1);
        }
        return -1;
    }
    void advance(platform::Millis ms) { scheduler_.advance(ms); }
    platform::Millis now() const { return scheduler_.now(); }

    platform::ServiceRecorder recorder;
    int exits = 0;

private:
    platform::Scheduler scheduler_;
    platform::Settings settings_;
    std::shared_ptr<platform::Stage> stage_;
    platform::StandInBehaviours behaviours_;
    platform::LocalAdvertService adverts_;
    ShellEnvironment env_;

public:
    std::shared_ptr<MainScreen> main;
};

// A storage folder of its own for one test, removed at the end.
class StorageFolder {
public:
    StorageFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("shell-") + test->test_suite_name() + "-" + test->name() + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(path_);
        storage_ = std::make_unique<platform::Storage>(platform::Storage::open(path_).value());
    }
    ~StorageFolder() { std::filesystem::remove_all(path_); }
    StorageFolder(const StorageFolder&) = delete;
    StorageFolder& operator=(const StorageFolder&) = delete;
    platform::Storage& storage() { return *storage_; }

private:
    std::filesystem::path path_;
    std::unique_ptr<platform::Storage> storage_;
};

} // namespace shell::run
