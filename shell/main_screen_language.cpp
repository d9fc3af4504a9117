// The main screen as the language page and panel see it, and its language members forwarding to them.
#include "catalogue/home_page.h"
#include "catalogue/level_hosting.h"
#include "services/online_services.h"
#include "shell/language_choice.h"
#include "shell/main_screen_areas.h"

namespace shell {

class MainScreen::Areas::MainScreenLanguageHost final : public LanguageHost {
public:
    explicit MainScreenLanguageHost(MainScreen& main) : m_(main) {}

    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }
    bool onLanguagePage() override { return m_.currentFrame() == kLangPage; }
    bool onHomePage() override { return m_.currentFrame() == kGameSelection; }
    void showPage(std::string_view label) override { m_.gotoAndStop(std::string(label)); }

    std::shared_ptr<platform::Clip> hintPanel() override { return m_.homePage().hintPanel(); }
    std::shared_ptr<platform::Clip> puzzleHintPanel() override { return m_.homePage().puzzleHintPanel(); }
    std::shared_ptr<platform::Clip> skipPanel() override { return m_.homePage().skipPanel(); }
    std::shared_ptr<platform::Clip> privacyPanel() override { return m_.homePage().privacyPanel(); }

    void clickSound() override { m_.ClickSoundFun(); }
    void logLanguage(const std::string& key) override { m_.online().analytics().logLanguageEvent(key); }
    void refreshContactDetails() override { m_.ContactDetails(); }
    void relabelRunningLevel() override { m_.relabelRunningLevel(); }

private:
    MainScreen& m_;
};

LanguageChoice& MainScreen::language() {
    return madeWithHost(areas_->language, areas_->languageHost, *this);
}

void MainScreen::Titlecontinuefun15() {
    language().laterContinue();
}
void MainScreen::LangChange() {
    language().relabelPrivacyAndRelease();
}

void MainScreen::relabelRunningLevel() {
    if (!levelLoaded()) {
        return;
    }
    // Shows again what the level's language button hid; handing the new key to the level by its
    // family, and silencing it first where the family's hand-over restarts its music, is the level
    // host's.
    if (hostedLevel_) {
        hostedLevel_->gameMc().setVisible(true);
    }
    if (hostedPageClip_) {
        hostedPageClip_->setVisible(true);
    }
    runningLevel().handLanguageToLevel();
}

} // namespace shell
