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
#include "tests/support/storage_folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace shell::run {

class ShellRun {
public:
    // With standIns the device offers every outside service through the local stand-ins; without,
    // it offers none. configure runs before the main screen is made (settings, HTTP, modules).
    using Configure = std::function<void(platform::Settings&, ShellEnvironment&)>;
    explicit ShellRun(StorageFolder& folder, bool standIns = true, const Configure& configure = {})
        : stage_(std::make_shared<platform::Stage>(scheduler_)), app_("com.example.escape", "1.0", recorder),
          clock_(behaviours), adverts_(scheduler_, behaviours, recorder),
          analytics_(folder.deviceFolder(), behaviours, recorder),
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
