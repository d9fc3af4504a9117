// The main screen as pausing and resuming see it, and its background members forwarding to them.
#include "platform/services/device.h"
#include "shell/main_screen_areas.h"
#include "shell/pause_resume.h"

namespace shell {

// Gives pausing and resuming their view of the page, the hosted level and the shell's sounds. The
// main screen's members, such as deActivate and Activate, only pass the call to PauseResume, which
// then works back through the host.
class MainScreen::Areas::MainScreenPauseHost final : public PauseResumeHost {
public:
    explicit MainScreenPauseHost(MainScreen& main) : m_(main) {}

    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }
    bool reachedPurchase() override { return m_.currentFrame() >= kPurchase; }
    // Strict, where reachedPurchase also accepts kPurchase: on that very frame reachedPurchase is
    // true and this is false.
    bool pastPurchase() override { return m_.currentFrame() > kPurchase; }
    bool onGamePage() override { return m_.currentFrame() == kGamePage; }

    bool levelLoaded() override { return m_.levelLoaded(); }
    // This and the next two are borrowed pointers to what keepRunningLevel stored. They are null
    // when nothing is stored and should not be held across a change of level.
    contract::LevelRoot* hostedLevel() override { return m_.hostedLevel_.get(); }
    contract::GameClip* hostedContainer() override { return m_.hostedContainer_.get(); }
    contract::GameClip* hostedPageClip() override { return m_.hostedPageClip_.get(); }

    void clickSound() override { m_.ClickSoundFun(); }
    void stopAllSounds() override { m_.stopAllSounds(); }
    void shellMusic() override { m_.bgSoundFun(); }
    void quitApp() override {
        // The app service is optional; without one, quitting does nothing.
        if (m_.env_.services.app != nullptr) {
            m_.env_.services.app->exit();
        }
    }

private:
    MainScreen& m_;
};

PauseResume& MainScreen::pauseResume() {
    return madeWithHost(areas_->pauseResume, areas_->pauseHost, *this);
}

void MainScreen::deActivate() {
    pauseResume().deActivate();
}
void MainScreen::Activate() {
    pauseResume().Activate();
}
// The start-up host calls this as continueFromBackground, and resetpause as resumeFromPause.
void MainScreen::continueFun() {
    pauseResume().continueFun();
}
void MainScreen::resetpause() {
    pauseResume().resetpause();
}
void MainScreen::UrateusFun() {
    pauseResume().UrateusFun();
}
void MainScreen::quitFun() {
    pauseResume().quitFun();
}

} // namespace shell
