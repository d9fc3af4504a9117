// A run of the app for the shell's tests: one main screen on a stage over a storage folder that
// several runs share, on the virtual clock, with the local stand-ins of the outside services.
#pragma once

#include "platform/core/settings.h"
#include "platform/core/storage.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/stage.h"
#include "platform/services/adverts.h"
#include "platform/services/analytics.h"
#include "platform/services/connectivity.h"
#include "platform/services/device.h"
#include "platform/services/game_services.h"
#include "platform/services/push.h"
#include "platform/services/url_opener.h"
#include "shell/main_screen.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace shell::run {

// A folder of its own for one test, removed at the end.
class TempFolder {
public:
    explicit TempFolder(const std::string& role) {
        // mkdtemp: a name no other process running the same test can take.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have a '/' in their names: it must not make a path of the name.
        std::string name = std::string("shell-") + role + "-" + test->test_suite_name() + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder from " + pattern);
        }
        path_ = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The app storage folder and the stand-ins' device folder that several runs share.
class StorageFolder {
public:
    StorageFolder()
        : app_("app"), device_("device"),
          storage_(std::make_unique<platform::Storage>(platform::Storage::open(app_.path()).value())) {}
    // Another install on the same device: app storage of its own, the stand-ins' folder shared.
    explicit StorageFolder(const StorageFolder& sameDevice) : StorageFolder() {
        sharedDevice_ = sameDevice.deviceFolder();
    }
    platform::Storage& storage() { return *storage_; }
    const std::filesystem::path& deviceFolder() const {
        return sharedDevice_.empty() ? device_.path() : sharedDevice_;
    }

private:
    TempFolder app_;
    TempFolder device_;
    std::filesystem::path sharedDevice_;
    std::unique_ptr<platform::Storage> storage_;
};

class ShellRun {
public:
    // With standIns the device offers every outside service through the local stand-ins; without,
    // it offers none. configure runs before the main screen is made (settings, HTTP, modules).
    using Configure = std::function<void(platform::Settings&, ShellEnvironment&)>;
    explicit ShellRun(StorageFolder& folder, bool standIns = true, const Configure& configure = {})
        : stage_(std::make_shared<platform::Stage>(scheduler_)),
          app_("com.example.escape", "1.0.0", recorder), clock_(behaviours),
          adverts_(scheduler_, behaviours, recorder), analytics_(folder.deviceFolder(), behaviours, recorder),
          games_(scheduler_, folder.deviceFolder(), behaviours, recorder),
          push_(scheduler_, folder.deviceFolder(), behaviours, recorder),
          env_{scheduler_, folder.storage(), settings_, {}, nullptr, nullptr, GAME_SOURCE_DIR "/resources"} {
        env_.sound = &sound_;
        env_.services.app = &app_;
        env_.services.clock = &clock_;
        env_.services.urls = &urls_;
        env_.services.share = &share_;
        if (standIns) {
            env_.services.adverts = &adverts_;
            env_.services.analytics = &analytics_;
            env_.services.gameServices = &games_;
            env_.services.push = &push_;
            env_.services.connectivity = [this](const std::string&) {
                return std::make_unique<platform::LocalConnectivityMonitor>(scheduler_, behaviours);
            };
        }
        if (configure) {
            configure(settings_, env_);
        }
        std::string error;
        main = MainScreen::create(env_, &error);
        EXPECT_NE(main, nullptr) << error;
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
    platform::Scheduler& scheduler() { return scheduler_; }
    platform::Stage& stage() { return *stage_; }
    // A press and release at the middle of the object, through the stage's hit test.
    void click(const platform::DisplayObject& object) {
        const platform::Rect box = object.bounds();
        clickAt(box.x + box.width / 2, box.y + box.height / 2);
    }
    void clickAt(double x, double y) {
        stage_->pointerDown(x, y);
        stage_->pointerUp(x, y);
    }
    platform::Millis now() const { return scheduler_.now(); }
    bool exitRequested() const { return app_.exitRequested(); }

    platform::ServiceRecorder recorder;
    platform::StandInBehaviours behaviours;
    platform::SoundRecorder sounds;

private:
    platform::Scheduler scheduler_;
    platform::Settings settings_;
    std::shared_ptr<platform::Stage> stage_;
    platform::Sound sound_{sounds};
    platform::LocalAppLifecycle app_;
    platform::LocalDeviceClock clock_;
    platform::LocalAdvertService adverts_;
    platform::FileAnalytics analytics_;
    platform::LocalGameServices games_;
    platform::LocalPushNotifications push_;
    platform::RecordingUrlOpener urls_{recorder};
    platform::LocalShareSheet share_{behaviours, recorder};
    ShellEnvironment env_;

public:
    std::shared_ptr<MainScreen> main;
};

// A first start through the language page, confirmed as it stands, to the home page.
inline void toTheHomePage(ShellRun& run) {
    ASSERT_GT(run.runUntilFrame(kLangPage), -1);
    const auto proceed = run.main->placedClip("Titlecontinue5");
    const platform::Rect box = proceed->bounds();
    run.clickAt(box.x + box.width / 2, box.y + box.height / 2);
    ASSERT_EQ(run.main->currentFrame(), kGameSelection);
}

} // namespace shell::run
