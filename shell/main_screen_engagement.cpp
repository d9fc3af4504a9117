// The main screen as the engagement panels see it (support mail, exit panel, rate-us, privacy
// pages, social popup), and the main screen's members that forward to them.
#include "base/display_helpers.h"
#include "catalogue/home_page.h"
#include "economy/reward_offers.h"
#include "services/exit_panel.h"
#include "services/new_game_promotion.h"
#include "services/online_services.h"
#include "services/privacy_pages.h"
#include "services/rate_us.h"
#include "services/social_popup.h"
#include "services/support_contact.h"
#include "shell/main_screen_areas.h"

namespace shell {

// Serves the five engagement panels through one shared host and gives the main screen its
// accessors to them. The panels live together in one EngagementAreas, so asking for one makes them
// all. Some calls go round through the main screen: sendContactMail on the host ends at the
// SupportContact that stands beside the caller in the same set.
class MainScreen::Areas::MainScreenEngagementHost final : public SupportContactHost,
                                                          public ExitPanelHost,
                                                          public RateUsHost,
                                                          public PrivacyPagesHost,
                                                          public SocialPopupHost {
public:
    explicit MainScreenEngagementHost(MainScreen& main) : m_(main) {}

    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }
    const platform::Settings& settings() override { return m_.env_.settings; }
    platform::Scheduler& scheduler() override { return m_.env_.scheduler; }
    void clickSound() override { m_.ClickSoundFun(); }
    void openAddress(const std::string& address) override { m_.openOutside(address); }
    void logRatingEvent(const std::string& what) override { m_.online().analytics().logRatingEvent(what); }

    // Gives the clip only once exitKeyArmed_ is set, which the start-up host does in armExitKey.
    // Before that the answer is null, even if exit_panel already holds a clip.
    std::shared_ptr<platform::Clip> panel() override { return m_.exitKeyArmed_ ? m_.exit_panel : nullptr; }
    bool levelLoaded() override { return m_.levelLoaded(); }
    // Leads to PauseResume::quitFun by way of the main screen, not straight to the app service.
    void quitApp() override { m_.quitFun(); }
    void closeSpendPanels() override {
        takeOut(m_.homePage().hintPanel());
        takeOut(m_.homePage().puzzleHintPanel());
        takeOut(m_.homePage().skipPanel());
    }
    void offerNewGame() override { m_.promotion().newGamePromotion(); }
    void leaveLevel() override { m_.MainMenu(); }
    void closeRewardBox() override { m_.rewardOffers().closeRewardBox(); }

    std::shared_ptr<platform::Clip> privacyPanel() override { return m_.homePage().privacyPanel(); }
    // LangChange reaches only relabelPrivacyAndRelease on the language choice; the home page has a
    // separate call, relabelHomePage.
    void relabelCaptions() override { m_.LangChange(); }
    void refreshContactDetails() override { m_.ContactDetails(); }
    void sendContactMail() override { m_.supportContact().sendContactMail(); }

    std::shared_ptr<platform::Clip> popup() override { return m_.homePage().socialPopup(); }
    std::string socialPage(std::size_t index) override { return m_.supportContact().socialPage(index); }

private:
    // A plain reference, so the main screen must outlive this host.
    MainScreen& m_;
};

// The five panels, made together at the first use of one.
struct MainScreen::Areas::EngagementAreas {
    explicit EngagementAreas(MainScreen& main)
        : host(main), contact(main, host), exit(main, host), rating(main, host), privacy(main, host),
          social(main, host) {}

    // Has to stay ahead of the panels: members are built in the order declared here and destroyed
    // in reverse, so the host exists before the first panel receives it and is still there when
    // the last one goes.
    MainScreenEngagementHost host;
    SupportContact contact;
    ExitPanel exit;
    RateUsPanel rating;
    PrivacyPages privacy;
    SocialPopup social;
};

SupportContact& MainScreen::supportContact() {
    // The slot holds the whole set, so a panel got here and one got from exitPanel share the same
    // host.
    return made(areas_->engagement, *this).contact;
}
ExitPanel& MainScreen::exitPanel() {
    return made(areas_->engagement, *this).exit;
}
RateUsPanel& MainScreen::rateUs() {
    return made(areas_->engagement, *this).rating;
}
PrivacyPages& MainScreen::privacyPages() {
    return made(areas_->engagement, *this).privacy;
}
SocialPopup& MainScreen::socialPopup() {
    return made(areas_->engagement, *this).social;
}

void MainScreen::ContactDetails() {
    supportContact().ContactDetails();
}
bool MainScreen::buttonPressed() {
    return exitPanel().buttonPressed();
}
void MainScreen::socialPop() {
    socialPopup().socialPop();
}

} // namespace shell
