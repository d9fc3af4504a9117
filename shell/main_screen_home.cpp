// The main screen as the home page sees it, and the main screen's home page members, which forward to
// the page.
#include "catalogue/completion.h"
#include "catalogue/home_page.h"
#include "catalogue/promo_links.h"
#include "services/news_panel.h"
#include "shell/main_screen_areas.h"

namespace shell {

// Lets the home page act on the main screen and the areas behind it, and lets the main screen's
// members act on the page. Traffic runs both ways: closeHomePanels and its neighbours go in
// through homePage(), while the page reaches frames, sounds, offers, news and level completion
// through the host.
class MainScreen::Areas::MainScreenHomeHost final : public HomePageHost {
public:
    explicit MainScreenHomeHost(MainScreen& main) : m_(main) {}

    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }
    std::shared_ptr<platform::Clip> makeClip(std::string_view className) override {
        return m_.makeKeptClip(className);
    }
    // The start-up host's keep files this clip in mcEarnCoins. It can be null, which is why
    // updateCoins tests it before writing.
    std::shared_ptr<platform::Clip> earnPanel() override { return m_.mcEarnCoins; }

    void stopMainScreen() override { m_.stop(); }
    bool onHomePage() override { return m_.currentFrame() == kGameSelection; }
    // A relative move: where it ends depends on the frame showing now, unlike toGamePage, which
    // names its frame.
    void toNextPage() override { m_.nextFrame(); }
    void toGamePage() override { m_.gotoAndStop(kGamePage); }

    void hideNewRelease() override { m_.outerfalse(); }
    void showUpdateReward() override { m_.showUpdateReward(); }
    void accountButtons() override { m_.setoverridefun(); }
    void cloudHomePage() override { m_.cloudHomePage(); }
    void initDailyBonus() override { m_.InitDailyBonus(); }
    void showWaitingGiftBox() override { m_.showWaitingGiftBox(); }
    void shellMusic() override { m_.bgSoundFun(); }
    void relabel() override { m_.LangChange(); }
    void countCompletedLevels() override { m_.levelCompletion().Calc_total_levels(); }

    void clickSound() override { m_.ClickSoundFun(); }
    void languageContinue() override { m_.Titlecontinuefun15(); }
    // Goes to the running level's EarnFun1, whereas earnCoins below calls the main screen's own
    // earnCoins with JUST_EARN_COINS.
    void earnFromFloatingCoins() override { m_.EarnFun1(); }
    void earnCoins() override { m_.earnCoins(MainScreen::JUST_EARN_COINS); }
    void openSettings() override { m_.settingmcfun(); }
    void openNews() override { m_.newsPanel().news_btnFun(); }
    void confirmPromoLink() override { m_.promoyesfun(); }
    std::string promoAddress(int code) override { return m_.promoLinks().promoAddress(code); }
    void openAddress(const std::string& address) override { m_.openOutside(address); }
    // The pointer is handed on untested, so the page has to check it before use.
    platform::ShareSheet* shareSheet() override { return m_.env_.services.share; }
    std::string settingText(const std::string& key) override { return m_.env_.settings.text(key); }

private:
    MainScreen& m_;
};

HomePage& MainScreen::homePage() {
    return madeWithHost(areas_->homePage, areas_->homeHost, *this);
}

void MainScreen::closeHomePanels() {
    homePage().closeHomePanels();
}
void MainScreen::loadnext() {
    homePage().loadnext();
}
// The level loader comes here too, through selectionPageOfLevel on the level host.
void MainScreen::setFframe() {
    homePage().setFframe();
}
void MainScreen::shareGameFun() {
    homePage().shareGameFun();
}
void MainScreen::moregamesvisibleFun() {
    homePage().moregamesvisibleFun();
}

} // namespace shell
