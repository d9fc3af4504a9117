// The three advert slots and their events: the interstitial shown before a level loads, the rewarded
// video behind every watch-a-video button, and the rewarded interstitial that is only loaded. A full
// screen advert covers the stage from its opening to its closing. A slot the device lacks counts as
// never loaded.
//
// It reads and writes the advert flags and unit ids in the shell state and reaches everything else
// (the advertising service, the panels whose video buttons spin, analytics, pause and resume) through
// AdvertHost, so it runs without a stage.
#pragma once

#include "base/shell_core.h"
#include "platform/runtime/clip.h"
#include "platform/services/adverts.h"

#include <memory>
#include <string>

namespace shell {

// The panels with a video button whose spinner waits on the rewarded video.
enum class AdvertPanel { Earn, Hint, PuzzleHint, Skip, Gift, Reward };

// What the adverts need of the main screen.
class AdvertHost {
public:
    virtual ~AdvertHost() = default;

    // Null when the device has no advertising service.
    virtual platform::AdvertService* advertService() = 0;
    // The panel as it stands, null when it was never made: mcEarnCoins, mcHint11PuzzleContainer,
    // mcHintPuzzleContainer, mcSkipPuzzleContainer, BonusBox, RewardBox.
    virtual std::shared_ptr<platform::Clip> panel(AdvertPanel which) = 0;
    // The earn-coins panel's spinner runs on the home page and the game page only.
    virtual bool onCoinPage() = 0;

    // A full-screen advert opened (the shell goes to the background) and closed (it comes back).
    virtual void advertOpened() = 0;
    virtual void advertClosed() = 0;
    // The interstitial before a level load is over, shown or not.
    virtual void interstitialDone() = 0;
    // The rewarded video's reward.
    virtual void videoRewarded() = 0;

    virtual void logFullVideoRequest() = 0;
    virtual void logFullVideoFailed() = 0;
    virtual void logFullVideoShown() = 0;
    virtual void logRewardVideoOpened(const std::string& placement) = 0;
};

class Adverts {
public:
    Adverts(ShellCore& state, AdvertHost& host) : s_(state), host_(host) {}

    // The service initialised and each slot the device has made and loaded.
    void InitAdverts();

    void InitInterstitials();
    void LoadInterstitials();
    // Shows a loaded interstitial, else asks for one.
    void ShowInterstitials();
    bool interstitialLoaded() const { return interstitial && interstitial->isLoaded(); }
    void I_openedHandler();
    void I_closedHandler();
    void I_leftApplicationHandler();
    void I_errorHandler();

    void InitRewardedInterstitials();
    bool rewardedInterstitialLoaded() const { return rewardedAd && rewardedAd->isLoaded(); }

    void InitRewarded();
    void LoadRewarded();
    // A watch-a-video button: the earn-coins spinner on, then the video shown or waited for.
    void displayIncentivizedAd();
    void ShowRewarded();
    void R_loadedHandler();
    void R_errorHandler();
    void R_openedHandler();
    void R_closedHandler();
    void R_failedToShowHandler();

    // The network watch: back after a failure, a missing interstitial is asked for again.
    void onConnection(bool reachable);

private:
    std::unique_ptr<platform::AdvertSlot> makeAdvertSlot(platform::AdvertKind kind,
                                                         const std::string& unitId);
    void hideVideoSpinner();
    std::string rewardedPlacement() const;

    ShellCore& s_;
    AdvertHost& host_;
    std::unique_ptr<platform::AdvertSlot> interstitial;
    std::unique_ptr<platform::AdvertSlot> rewardedVideoAd;
    std::unique_ptr<platform::AdvertSlot> rewardedAd;
};

} // namespace shell
