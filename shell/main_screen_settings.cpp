// The main screen as the settings panel sees it, and its settings members forwarding to the panel.
#include "services/online_services.h"
#include "services/privacy_pages.h"
#include "services/rate_us.h"
#include "services/support_contact.h"
#include "shell/language_choice.h"
#include "shell/main_screen_areas.h"
#include "shell/settings_panel.h"

namespace shell {

// Connects the settings panel with the areas its buttons lead to: sounds, language, accounts,
// cloud copy, leader board, privacy, rating and contact mail. The main screen opens the panel and
// passes it the back key through settings(), and the panel carries out its choices through the
// host.
class MainScreen::Areas::MainScreenSettingsHost final : public SettingsHost {
public:
    explicit MainScreenSettingsHost(MainScreen& main) : m_(main) {}

    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }
    bool onHelpPage() override { return m_.currentFrame() == kHelpPage; }
    // The label is copied into a string for the jump, so the caller's text need not outlast the
    // call.
    void showPage(std::string_view label) override { m_.gotoAndStop(std::string(label)); }

    void clickSound() override { m_.ClickSoundFun(); }
    void startMusic() override { m_.bgSoundFun(); }
    void stopAllSounds() override { m_.stopAllSounds(); }
    void relabelHomePage() override { m_.language().relabelHomePage(); }

    bool gameServicesSupported() override { return m_.online().gameServicesSupported(); }
    bool signedIn() override { return m_.online().signedIn(); }
    void signIn() override { m_.online().login(); }
    void switchAccounts() override { m_.online().SwitchBetweenAccounts(); }
    void loadCloudCopy() override { m_.online().CheckSnapShots(); }
    void showLeaderBoard() override { m_.online().showLeaderBoard(); }

    void showPrivacy() override { m_.privacyPages().ShowPrivacyPop(); }
    void rate() override { m_.rateUs().RateMe(); }
    void wireContactPanel(const std::shared_ptr<platform::Clip>& panel,
                          std::function<void()> onClose) override {
        // The close action is moved on to the support contact, which also wires the start-up
        // chain's contact panel.
        m_.supportContact().wireContactPanel(panel, std::move(onClose));
    }

private:
    MainScreen& m_;
};

SettingsMenu& MainScreen::settings() {
    return madeWithHost(areas_->settings, areas_->settingsHost, *this);
}

void MainScreen::settingmcfun() {
    settings().open();
}
bool MainScreen::helpPageBackKey() {
    return settings().helpPageBackKey();
}
// Takes no sign-in state, unlike the panel's accountButtons, to which the online host passes one.
// The home page's accountButtons request ends here.
void MainScreen::setoverridefun() {
    settings().showAccountButtons();
}

} // namespace shell
