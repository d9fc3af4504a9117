// The three advert slots and their events: the interstitial shown before a level loads, the rewarded
// video behind every watch-a-video button, and the rewarded interstitial that is only loaded. A full
// screen advert runs the shell's background handling while it covers the stage and its continue
// handling when it closes. A slot the device lacks counts as never loaded.
#include "economy/coin_economy.h"
#include "shell/main_screen.h"

#include <string>

namespace shell {

namespace {

void spinnerOff(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path) {
    if (const auto spinner = in ? in->child<platform::Clip>(path) : nullptr) {
        spinner->gotoAndStop(1);
        spinner->setVisible(false);
    }
}

bool onScreen(const std::shared_ptr<platform::Clip>& clip) {
    return clip && clip->visible() && clip->parent() != nullptr;
}

} // namespace

void MainScreen::InitAdverts() {
    platform::AdvertService* ads = env_.services.adverts;
    if (ads == nullptr || !ads->available()) {
        return;
    }
    ads->initialise();
    InitInterstitials();
    InitRewardedInterstitials();
    InitRewarded();
}

std::unique_ptr<platform::AdvertSlot> MainScreen::makeAdvertSlot(platform::AdvertKind kind,
                                                                 const std::string& unitId) {
    platform::AdvertService* ads = env_.services.adverts;
    if (ads == nullptr || !ads->available() || !ads->supports(kind)) {
        return nullptr;
    }
    return ads->create(kind, unitId);
}

// --- Interstitial ------------------------------------------------------------------------------------

void MainScreen::InitInterstitials() {
    interstitial = makeAdvertSlot(platform::AdvertKind::Interstitial, videoads);
    if (!interstitial) {
        return;
    }
    auto& on = interstitial->listener;
    on.error = [this](int) { I_errorHandler(); };
    on.opened = [this] { I_openedHandler(); };
    on.failedToShow = [this] { I_leftApplicationHandler(); };
    on.closed = [this] { I_closedHandler(); };
    LoadInterstitials();
}

void MainScreen::LoadInterstitials() {
    if (!interstitial) {
        return;
    }
    interstitial->load();
    logFullVideoRequestEvent();
}

void MainScreen::ShowInterstitials() {
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
    } else {
        LoadInterstitials();
    }
}

void MainScreen::I_openedHandler() {
    logFullVideoSuccessEvent();
    deActivate();
}

void MainScreen::I_closedHandler() {
    continueFun();
    LoadInterstitials();
    advertDone();
}

void MainScreen::I_leftApplicationHandler() {
    advertDone();
}

void MainScreen::I_errorHandler() {
    logFullVideoRequestFailed();
    advertDone();
}

// --- Rewarded interstitial: loaded once, never shown -------------------------------------------------

void MainScreen::InitRewardedInterstitials() {
    rewardedAd = makeAdvertSlot(platform::AdvertKind::RewardedInterstitial, RewaredInterstitialAd);
    if (rewardedAd) {
        rewardedAd->listener.closed = [this] { continueFun(); };
        rewardedAd->load();
    }
}

// --- Rewarded video ----------------------------------------------------------------------------------

void MainScreen::InitRewarded() {
    rewardedVideoAd = makeAdvertSlot(platform::AdvertKind::RewardedVideo, Rewaredvideoads);
    if (!rewardedVideoAd) {
        return;
    }
    auto& on = rewardedVideoAd->listener;
    on.loaded = [this] { R_loadedHandler(); };
    on.error = [this](int) { R_errorHandler(); };
    on.opened = [this] { R_openedHandler(); };
    on.closed = [this] { R_closedHandler(); };
    on.failedToShow = [this] { R_failedToShowHandler(); };
    on.reward = [this] { WatchVideoSuccess(); };
    LoadRewarded();
}

void MainScreen::LoadRewarded() {
    if (rewardedVideoAd) {
        rewardedVideoAd->load();
    }
}

void MainScreen::displayIncentivizedAd() {
    const int frame = currentFrame();
    const auto spinner = mcEarnCoins ? mcEarnCoins->child<platform::Clip>("pros1") : nullptr;
    if ((frame == kGameSelection || frame == kGamePage) && spinner) {
        spinner->setVisible(true);
        spinner->gotoAndPlay(2);
    }
    ShowRewarded();
}

void MainScreen::ShowRewarded() {
    if (rewardedVideoAd && rewardedVideoAd->isLoaded()) {
        rewardedVideoAd->show();
    } else {
        IWantToSeeVideoNow = true;
        LoadRewarded();
    }
}

void MainScreen::hideVideoSpinner() {
    if (currentFrame() == kGameSelection || currentFrame() == kGamePage) {
        spinnerOff(mcEarnCoins, "pros1");
    }
}

void MainScreen::R_loadedHandler() {
    if (IWantToSeeVideoNow) {
        IWantToSeeVideoNow = false;
        if (rewardedVideoAd && rewardedVideoAd->isLoaded()) {
            rewardedVideoAd->show();
        }
    }
}

void MainScreen::R_errorHandler() {
    hideVideoSpinner();
}

void MainScreen::R_openedHandler() {
    hideVideoSpinner();
    logRewardVideoOpenedEvent(rewardedPlacement());
    deActivate();
}

void MainScreen::R_closedHandler() {
    hideVideoSpinner();
    continueFun();
    LoadRewarded();
}

void MainScreen::R_failedToShowHandler() {
    // Nothing will come of this request: every spinner that waits on it stops, so its panel can be
    // used again, and a later load does not show a video nobody asked for any more.
    IWantToSeeVideoNow = false;
    spinnerOff(mcEarnCoins, "pros1");
    spinnerOff(mcHint11PuzzleContainer, "mcHint11Puzzle." + std::string(coins::kVideoSpinner));
    spinnerOff(mcHintPuzzleContainer, "mcHintPuzzle." + std::string(coins::kVideoSpinner));
    spinnerOff(RewardBox, "pros");
    spinnerOff(BonusBox, "pros");
    LoadRewarded();
}

std::string MainScreen::rewardedPlacement() const {
    if (onScreen(mcHintPuzzleContainer)) {
        return "NoCoinPop_Hint";
    }
    if (onScreen(mcSkipPuzzleContainer)) {
        return "NoCoinPop_Skip";
    }
    if (onScreen(BonusBox)) {
        return "NoCoinDaily_Gift";
    }
    if (onScreen(RewardBox)) {
        return "LevelReward_Gift";
    }
    return "NoCoin_Shop";
}

// --- Network watch -----------------------------------------------------------------------------------

void MainScreen::onConnection(bool reachable) {
    if (!reachable) {
        isNetworkFailed = true;
        return;
    }
    if (isNetworkFailed) {
        if (!(interstitial && interstitial->isLoaded())) {
            LoadInterstitials();
        }
        isNetworkFailed = false;
    }
}

} // namespace shell
