// The main screen as the online services see it, and the main screen's online members, which forward
// to them.
#include "services/online_services.h"
#include "shell/main_screen_areas.h"
#include "shell/settings_panel.h"

namespace shell {

// Joins the online services to the main screen. Sign-in, cloud saves, scores, notifications and
// consent go in through the screen's members to OnlineServices, and level, coin and player events
// go one step further, to its analytics. The services answer through the host, which lends them
// the screen's clips, timers, stage and account buttons.
class MainScreen::Areas::MainScreenOnlineHost final : public OnlineHost {
public:
    explicit MainScreenOnlineHost(MainScreen& main) : m_(main) {}

    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }
    std::shared_ptr<platform::Clip> syncPopup() override { return m_.SYNC_POP; }
    ShellEnvironment& environment() override { return m_.env_; }
    // The comparison is strict: on the kNative frame itself start-up still counts as running.
    bool startUpEnded() override { return m_.currentFrame() > kNative; }
    // Also true on the game page with no level loaded, so the time spent loading counts as a level
    // running.
    bool levelRunning() override { return m_.levelLoaded() || m_.currentFrame() == kGamePage; }

    void clickSound() override { m_.ClickSoundFun(); }
    // Pushes the sign-in state to the settings panel, which can also ask for it through signedIn
    // on its own host.
    void accountButtons(bool signedIn) override { m_.settings().accountButtons(signedIn); }

    platform::TimerId after(platform::Millis delay, std::function<void()> task) override {
        // The timer is made through the main screen, and the id it returns is the one to give to
        // cancelTimer below.
        return m_.after(delay, std::move(task));
    }
    void cancelTimer(platform::TimerId id) override { m_.cancelTimer(id); }
    platform::Stage* stage() override { return m_.stage(); }

private:
    MainScreen& m_;
};

OnlineServices& MainScreen::online() {
    return madeWithHost(areas_->online, areas_->onlineHost, *this);
}

void MainScreen::initAnalytics() {
    online().initAnalytics();
}
void MainScreen::CheckPlayGamesServices() {
    online().CheckPlayGamesServices();
}
void MainScreen::setUpPushNotifications() {
    online().setUpPushNotifications();
}
void MainScreen::requestTrackingAuthorisation() {
    online().requestTrackingAuthorisation();
}
void MainScreen::consentInformation_checked() {
    online().consentInformation_checked();
}

void MainScreen::logLevelEndEvent(const std::string& name) {
    online().analytics().logLevelEndEvent(name);
}
void MainScreen::logSpendCoinsEvent(const std::string& count, const std::string& id) {
    online().analytics().logSpendCoinsEvent(count, id);
}
void MainScreen::logPlayerEntryEvent() {
    online().analytics().logPlayerEntryEvent();
}

void MainScreen::submitScore() {
    online().submitScore();
}
// Level completion and the reward offers both save through here.
void MainScreen::CheckNetBeforeSave() {
    online().CheckNetBeforeSave();
}
void MainScreen::cloudHomePage() {
    online().cloudHomePage();
}

} // namespace shell
