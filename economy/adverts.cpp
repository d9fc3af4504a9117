// The advert slots and their events; a full-screen advert runs the host's background handling while
// it covers the stage and its continue handling when it closes.
#include "economy/adverts.h"

#include "base/display_helpers.h"
#include "economy/coin_economy.h"
#include "economy/panel_parts.h"

#include <string>

namespace shell {

namespace {

// Frame 1 is the spinner's resting frame; a path that finds no clip changes nothing.
void spinnerOff(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path) {
    if (const auto spinner = clipIn(in, path)) {
        spinner->gotoAndStop(1);
        spinner->setVisible(false);
    }
}

} // namespace

// Without an available service no slot is made here, and the load methods then do nothing on their
// null slots. The service is initialised before the first slot is created and loaded.
void Adverts::InitAdverts() {
    platform::AdvertService* ads = host_.advertService();
    if (ads == nullptr || !ads->available()) {
        return;
    }
    ads->initialise();
    InitInterstitials();
    InitRewardedInterstitials();
    InitRewarded();
}

// Null means this kind cannot be had: no service, not available, or kind not supported. Callers
// must test for it before setting listeners.
std::unique_ptr<platform::AdvertSlot> Adverts::makeAdvertSlot(platform::AdvertKind kind,
                                                              const std::string& unitId) {
    platform::AdvertService* ads = host_.advertService();
    if (ads == nullptr || !ads->available() || !ads->supports(kind)) {
        return nullptr;
    }
    return ads->create(kind, unitId);
}

// --- Interstitial ------------------------------------------------------------------------------------

void Adverts::InitInterstitials() {
    interstitial = makeAdvertSlot(platform::AdvertKind::Interstitial, s_.videoads);
    if (!interstitial) {
        return;
    }
    // The handlers are set before the first load, so an event raised by that load already finds
    // them. They capture this object, which must stay in place while the slot can still fire.
    auto& on = interstitial->listener;
    on.error = [this](int) { I_errorHandler(); };
    on.opened = [this] { I_openedHandler(); };
    on.failedToShow = [this] { I_leftApplicationHandler(); };
    on.closed = [this] { I_closedHandler(); };
    LoadInterstitials();
}

void Adverts::LoadInterstitials() {
    if (!interstitial) {
        return;
    }
    interstitial->load();
    host_.logFullVideoRequest();
}

// With nothing ready this only starts a load. No loaded handler is set for interstitials, so the
// new advert waits for the next call.
void Adverts::ShowInterstitials() {
    if (interstitialLoaded()) {
        interstitial->show();
    } else {
        LoadInterstitials();
    }
}

void Adverts::I_openedHandler() {
    host_.logFullVideoShown();
    host_.advertOpened();
}

// The host continues first, then the next advert is requested, and interstitialDone comes last,
// when the stage is the host's again.
void Adverts::I_closedHandler() {
    host_.advertClosed();
    LoadInterstitials();
    host_.interstitialDone();
}

// Runs on failedToShow. It still reports interstitialDone, as closing and a load error do, so a
// host waiting on the advert can go on.
void Adverts::I_leftApplicationHandler() {
    host_.interstitialDone();
}

void Adverts::I_errorHandler() {
    host_.logFullVideoFailed();
    host_.interstitialDone();
}

// --- Rewarded interstitial: loaded once, never shown -------------------------------------------------

void Adverts::InitRewardedInterstitials() {
    rewardedAd = makeAdvertSlot(platform::AdvertKind::RewardedInterstitial, s_.RewaredInterstitialAd);
    if (rewardedAd) {
        rewardedAd->listener.closed = [this] { host_.advertClosed(); };
        rewardedAd->load();
    }
}

// --- Rewarded video ----------------------------------------------------------------------------------

void Adverts::InitRewarded() {
    rewardedVideoAd = makeAdvertSlot(platform::AdvertKind::RewardedVideo, s_.Rewaredvideoads);
    if (!rewardedVideoAd) {
        return;
    }
    auto& on = rewardedVideoAd->listener;
    on.loaded = [this] { R_loadedHandler(); };
    on.error = [this](int) { R_errorHandler(); };
    on.opened = [this] { R_openedHandler(); };
    on.closed = [this] { R_closedHandler(); };
    on.failedToShow = [this] { R_failedToShowHandler(); };
    // The reward hangs on this event alone; closing the video grants nothing by itself.
    on.reward = [this] { host_.videoRewarded(); };
    LoadRewarded();
}

void Adverts::LoadRewarded() {
    if (rewardedVideoAd) {
        rewardedVideoAd->load();
    }
}

// The spinner starts before the request because ShowRewarded may first have to wait for a load. A
// missing panel or spinner, or another page, skips only the animation.
void Adverts::displayIncentivizedAd() {
    const auto earn = host_.panel(AdvertPanel::Earn);
    const auto spinner = earn ? earn->child<platform::Clip>("pros1") : nullptr;
    if (host_.onCoinPage() && spinner) {
        spinner->setVisible(true);
        spinner->gotoAndPlay(2);
    }
    ShowRewarded();
}

void Adverts::ShowRewarded() {
    if (rewardedVideoAd && rewardedVideoAd->isLoaded()) {
        rewardedVideoAd->show();
    } else {
        // Set before the load, so R_loadedHandler knows someone is waiting. For example, a press
        // with no video ready sets the flag and loads; the loaded event then clears it and shows
        // the video.
        s_.IWantToSeeVideoNow = true;
        LoadRewarded();
    }
}

void Adverts::hideVideoSpinner() {
    if (host_.onCoinPage()) {
        spinnerOff(host_.panel(AdvertPanel::Earn), "pros1");
    }
}

// Loads made ahead of time, at the start or after a close, arrive with the flag false and stay
// ready without showing. Clearing the flag before the show lets one request bring one video at
// most.
void Adverts::R_loadedHandler() {
    if (s_.IWantToSeeVideoNow) {
        s_.IWantToSeeVideoNow = false;
        if (rewardedVideoAd && rewardedVideoAd->isLoaded()) {
            rewardedVideoAd->show();
        }
    }
}

void Adverts::R_errorHandler() {
    hideVideoSpinner();
}

void Adverts::R_openedHandler() {
    hideVideoSpinner();
    // The placement is read from the panels showing now, before advertOpened lets the host react
    // to the advert.
    host_.logRewardVideoOpened(rewardedPlacement());
    host_.advertOpened();
}

void Adverts::R_closedHandler() {
    hideVideoSpinner();
    host_.advertClosed();
    // Fetches the next video in advance; with no request pending it waits until ShowRewarded.
    LoadRewarded();
}

void Adverts::R_failedToShowHandler() {
    // Nothing will come of this request: every spinner that waits on it stops, so its panel can be
    // used again, and a later load does not show a video nobody asked for any more.
    s_.IWantToSeeVideoNow = false;
    // Unlike hideVideoSpinner, this does not ask whether the coin page is open, so the spinner
    // stops on whatever page the player has reached.
    spinnerOff(host_.panel(AdvertPanel::Earn), "pros1");
    spinnerOff(host_.panel(AdvertPanel::Hint), "mcHint11Puzzle." + std::string(coins::kVideoSpinner));
    spinnerOff(host_.panel(AdvertPanel::PuzzleHint), "mcHintPuzzle." + std::string(coins::kVideoSpinner));
    spinnerOff(host_.panel(AdvertPanel::Reward), "pros");
    spinnerOff(host_.panel(AdvertPanel::Gift), "pros");
    // The request flag is already false, so this load only refills the slot.
    LoadRewarded();
}

// The first showing panel in this order names the placement: with both the puzzle hint and the
// gift showing, the answer is "NoCoinPop_Hint". When none of the four shows, the shop is reported.
std::string Adverts::rewardedPlacement() const {
    if (showingOnPage(host_.panel(AdvertPanel::PuzzleHint))) {
        return "NoCoinPop_Hint";
    }
    if (showingOnPage(host_.panel(AdvertPanel::Skip))) {
        return "NoCoinPop_Skip";
    }
    if (showingOnPage(host_.panel(AdvertPanel::Gift))) {
        return "NoCoinDaily_Gift";
    }
    if (showingOnPage(host_.panel(AdvertPanel::Reward))) {
        return "LevelReward_Gift";
    }
    return "NoCoin_Shop";
}

// --- Network watch -----------------------------------------------------------------------------------

void Adverts::onConnection(bool reachable) {
    // Only the change from unreachable to reachable acts. Reports of false, false, true, true lead
    // to one check, at the first true; the second finds the flag cleared.
    if (!reachable) {
        s_.isNetworkFailed = true;
        return;
    }
    if (s_.isNetworkFailed) {
        // An advert loaded before the connection dropped is kept, so no further request is made or
        // logged for it.
        if (!interstitialLoaded()) {
            LoadInterstitials();
        }
        s_.isNetworkFailed = false;
    }
}

} // namespace shell
