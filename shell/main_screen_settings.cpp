// The main screen as the settings panel sees it, its settings members forwarding to the panel, and
// the sign-in popup that the panel's account buttons and a completed level open.
#include "services/privacy_pages.h"
#include "services/rate_us.h"
#include "services/support_contact.h"
#include "shell/main_screen.h"
#include "shell/settings_panel.h"

namespace shell {

class MainScreenSettingsHost final : public SettingsHost {
public:
    explicit MainScreenSettingsHost(MainScreen& main) : m_(main) {}

    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }
    bool onHelpPage() override { return m_.currentFrame() == kHelpPage; }
    void showPage(std::string_view label) override { m_.gotoAndStop(std::string(label)); }

    void clickSound() override { m_.ClickSoundFun(); }
    void startMusic() override { m_.bgSoundFun(); }
    void stopAllSounds() override { m_.stopAllSounds(); }
    void relabelHomePage() override { m_.LLLangFun(); }

    bool gameServicesSupported() override { return m_.gameServicesSupported(); }
    bool signedIn() override { return m_.account_->signedIn(); }
    void signIn() override { m_.login(); }
    void switchAccounts() override { m_.SwitchBetweenAccounts(); }
    void loadCloudCopy() override { m_.CheckSnapShots(); }
    void showLeaderBoard() override { m_.showLeaderBoard(); }

    void showPrivacy() override { m_.privacyfun(); }
    void rate() override { m_.Ratingfun1(); }
    void wireContactPanel(const std::shared_ptr<platform::Clip>& panel,
                          std::function<void()> onClose) override {
        m_.supportContact().wireContactPanel(panel, std::move(onClose));
    }

private:
    MainScreen& m_;
};

SettingsMenu& MainScreen::settings() {
    if (!settings_) {
        settingsHost_ = std::make_shared<MainScreenSettingsHost>(*this);
        settings_ = std::make_shared<SettingsMenu>(*this, *settingsHost_);
    }
    return *settings_;
}

void MainScreen::settingmcfun() {
    settings().open();
}
void MainScreen::languagfun() {
    settings().languagePress();
}
void MainScreen::playfun() {
    settings().playPress();
}
void MainScreen::helplayfun() {
    settings().help();
}
void MainScreen::skipfun() {
    settings().leaveHelp();
}
bool MainScreen::helpPageBackKey() {
    return settings().helpPageBackKey();
}
void MainScreen::mutefun() {
    settings().flipEffects();
}
void MainScreen::bgmutefun() {
    settings().flipMusic();
}
void MainScreen::mutefunBgSound() {
    settings().flipMusic();
}
void MainScreen::setoverridefun() {
    settings().showAccountButtons();
}
void MainScreen::accountButtons(bool signedIn) {
    settings().accountButtons(signedIn);
}
void MainScreen::privacyfun() {
    privacyPages().ShowPrivacyPop();
}
void MainScreen::Ratingfun1() {
    rateUs().RateMe();
}

// --- The sign-in popup -------------------------------------------------------------------------------

bool MainScreen::gameServicesSupported() const {
    return account_ && account_->supported();
}

void MainScreen::showSignInPrompt() {
    const auto popup = placedClip("loginpopup");
    if (!popup) {
        return;
    }
    for (const char* caption : {"txt1", "txt2", "loginBtn.txt"}) {
        labelChild(popup, caption, languge);
    }
    if (const auto signIn = popup->child("loginBtn")) {
        signIn->on(platform::Pointer::Click, "login", [this] { login(); });
    }
    if (const auto close = popup->child("clbtn")) {
        close->on(platform::Pointer::Click, "closeLoginPopup", [this] { closeLoginPopup(); });
    }
    popup->setVisible(true);
}

void MainScreen::closeLoginPopup() {
    ClickSoundFun();
    if (const auto popup = placedClip("loginpopup")) {
        popup->setVisible(false);
    }
}

} // namespace shell
