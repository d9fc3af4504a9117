// The main screen as the coin economy sees it, and the main screen's coin members, which forward to
// the economy.
#include "catalogue/complete_pages.h"
#include "catalogue/completion.h"
#include "catalogue/families/level_family_host.h"
#include "catalogue/home_page.h"
#include "catalogue/level_hosting.h"
#include "economy/adverts.h"
#include "economy/coin_economy.h"
#include "shell/main_screen_areas.h"

namespace shell {

// Gives the coin economy its panels, the running level and the other areas it needs, and handles
// what follows when the earn-coins panel opens or closes. Nothing is cached: the level is looked
// up again on each call, guarded by whether `MC1` has a child, so a level that has left is not
// handed out.
class MainScreen::Areas::MainScreenCoinHost final : public CoinHost {
public:
    explicit MainScreenCoinHost(MainScreen& main) : m_(main) {}

    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }
    // Made by each visit of the home page; made here too when a level asks before any visit.
    std::shared_ptr<platform::Clip> hintPanel() override { return m_.homePage().madeHintPanel(); }
    std::shared_ptr<platform::Clip> puzzleHintPanel() override { return m_.homePage().madePuzzleHintPanel(); }
    std::shared_ptr<platform::Clip> skipPanel() override { return m_.homePage().madeSkipPanel(); }
    std::shared_ptr<platform::Clip> earnPanel() override { return m_.mcEarnCoins; }

    const void* levelIdentity() override { return m_.levelLoaded() ? m_.runningLevel().identity() : nullptr; }
    contract::GameClip* levelGameClip() override { return m_.levelLoaded() ? m_.runningGameClip() : nullptr; }
    // An engine level's own game clip comes first, then the module's; null when no level is loaded
    // or it has neither root.
    contract::GameClip* skipTarget() override {
        if (!m_.levelLoaded()) {
            return nullptr;
        }
        const RunningLevel& level = m_.runningLevel();
        if (level.engine() != nullptr) {
            return &level.engine()->gameMc();
        }
        return level.module() != nullptr ? level.module()->gameMc() : nullptr;
    }

    void clickSound() override { m_.ClickSoundFun(); }
    void refreshCoinDisplays() override { m_.updateCoins(); }
    void countSpent(int spent) override { m_.levelCompletion().CalculateCoinsSpent(spent); }
    void requestRewardedVideo() override { m_.adverts().displayIncentivizedAd(); }
    // Asks the platform service directly, so the question alone does not create the adverts area;
    // without a service the answer is no.
    bool advertsSupported() override {
        const platform::AdvertService* ads = m_.env_.services.adverts;
        return ads != nullptr && ads->available();
    }
    bool rewardedInterstitialLoaded() override { return m_.adverts().rewardedInterstitialLoaded(); }
    void openAddress(const std::string& address) override { m_.openOutside(address); }

    void earnPanelOpened() override {
        if (m_.levelLoaded()) {
            m_.rewardOffers().CheckGiftAvailability();
        }
        // The gift button is looked up afresh at each opening; without a panel or a child "bonus"
        // no handler is set.
        if (const auto gift = m_.mcEarnCoins ? m_.mcEarnCoins->child("bonus") : nullptr) {
            gift->on(platform::Pointer::Click, "DailyGift", [this] { m_.rewardOffers().DailyGift(); });
        }
    }
    // Matters only on a level's "cong" page. There the family of the level in `ssst` decides
    // whether the banner returns; for example, closing the panel on the page "game" leaves the
    // banner as it was.
    void afterEarnPanelClosed() override {
        contract::GameClip* game = m_.levelLoaded() ? m_.runningGameClip() : nullptr;
        if (game == nullptr || game->currentLabel() != "cong") {
            return;
        }
        const bool back = levelFamilyHost(m_.ssst).bannerBackAfterEarnPanel(m_.completePages(),
                                                                            m_.runningLevel().roots(), *game);
        if (back) {
            m_.outertrue();
        }
    }

private:
    MainScreen& m_;
};

// The host is declared before the economy in Areas, so it is destroyed after it and the reference
// the economy was built with outlives its use.
CoinEconomy& MainScreen::coins() {
    return madeWithHost(areas_->coins, areas_->coinHost, *this);
}

void MainScreen::earnCoins(int code) {
    coins().earnCoins(code);
}

} // namespace shell
