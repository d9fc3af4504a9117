// The main screen as the reward and gift offers see it, its offer members, which forward to them,
// and its coin displays.
#include "base/display_helpers.h"
#include "catalogue/complete_pages.h"
#include "catalogue/home_page.h"
#include "economy/adverts.h"
#include "economy/coin_economy.h"
#include "economy/reward_offers.h"
#include "shell/main_screen_areas.h"
#include "shell/shell_sounds.h"

namespace shell {

// Links the reward and gift offers to the main screen and writes the coin total into the displays.
// An offer asks for its clips, sounds, adverts and saves through the host. Its refreshCoinDisplays
// comes back to updateCoins, which reads totalCoins and writes it to the earn panel, the home page
// and the running level.
class MainScreen::Areas::MainScreenOfferHost final : public OfferHost {
public:
    explicit MainScreenOfferHost(MainScreen& main) : m_(main) {}

    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }
    std::shared_ptr<platform::Clip> rewardBox() override { return m_.RewardBox; }
    // The gift box is filed under BonusBox by the start-up host's keep; giftDisplay below is a
    // different clip, which comes from the home page.
    std::shared_ptr<platform::Clip> giftBox() override { return m_.BonusBox; }
    std::shared_ptr<platform::Clip> giftTimer() override { return m_.homePage().giftTimer(); }
    std::shared_ptr<platform::Clip> giftDisplay() override { return m_.homePage().giftBox(); }
    std::shared_ptr<platform::Clip> earnPanel() override { return m_.mcEarnCoins; }
    std::shared_ptr<platform::Clip> hintPanel() override { return m_.homePage().hintPanel(); }
    bool onHomePage() override { return m_.currentFrame() == kGameSelection; }

    void clickSound() override { m_.ClickSoundFun(); }
    void playSound(const std::string& name) override { m_.sounds().Playsound(name); }
    void clapSound() override { m_.sounds().PlayClapSound(); }
    void refreshCoinDisplays() override { m_.updateCoins(); }
    void coinsEarned() override { m_.coins().checkYouHaveEnoughCoins(); }
    void requestRewardedVideo() override { m_.adverts().displayIncentivizedAd(); }
    void saveToCloud() override { m_.CheckNetBeforeSave(); }

private:
    MainScreen& m_;
};

RewardOffers& MainScreen::rewardOffers() {
    return madeWithHost(areas_->offers, areas_->offerHost, *this);
}

void MainScreen::newrewardfun() {
    rewardOffers().newrewardfun();
}
void MainScreen::InitDailyBonus() {
    rewardOffers().InitDailyBonus();
}
void MainScreen::showWaitingGiftBox() {
    rewardOffers().showWaitingGiftBox();
}

void MainScreen::updateCoins() {
    const std::string coins = std::to_string(totalCoins);
    // The panel is held across page changes, so a non-null pointer does not mean that it belongs
    // to the page showing; the frame is tested too.
    if (mcEarnCoins && (currentFrame() == kGameSelection || currentFrame() == kGamePage)) {
        setText(mcEarnCoins, "txtCoins", coins);
    }
    if (const auto& coinTxt = homePage().coinText(); coinTxt && currentFrame() == kGameSelection) {
        coinTxt->setText(coins);
    }
    if (levelLoaded()) {
        setText(placedClip("earnbtn1"), "txtCoins", coins);
        if (contract::GameClip* game = runningGameClip()) {
            // The level refreshes its own displays first, and the score page texts below are
            // written after it, so the shell's total has the last word there.
            game->updateCoins();
            // The score page's coin text, by family.
            if (game->currentLabel() == "cong") {
                // The level's family is not tested: each score page path is tried in turn, so
                // setText has to cope with a page or a name that this level does not have.
                setText(completePages().enginePage(), "mcEarn.coinTxt", coins);
                setText(completePages().subGamePage(), "txtCoins", coins);
                const auto own = game->clip();
                setText(own, "mcGameCong.txtCoins", coins);
                setText(own, "mcGameCong.TtxtCoins1", coins);
            }
        }
    }
    // Runs last and in every case, since no test above returns early: the base class refreshes its
    // part on any frame, with or without a level.
    ShellCore::updateCoins();
}

} // namespace shell
