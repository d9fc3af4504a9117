// What the start-up chain asks of the adverts and the shell's sound: the adverts set up and loading,
// and the network watch that reloads the interstitial.
#include "shell/main_screen.h"

namespace shell {

void MainScreen::InitAdverts() {
    platform::AdvertService* ads = env_.services.adverts;
    if (ads == nullptr || !ads->available()) {
        return;
    }
    ads->initialise();
    const auto make = [&](platform::AdvertKind kind, const std::string& unitId) {
        std::unique_ptr<platform::AdvertSlot> slot;
        if (ads->supports(kind)) {
            slot = ads->create(kind, unitId);
        }
        if (slot) {
            slot->listener.loaded = [this] { notifyAd("advert loaded"); };
            slot->listener.error = [this](int) { notifyAd("advert failed to load"); };
            slot->load();
        }
        return slot;
    };
    interstitial = make(platform::AdvertKind::Interstitial, videoads);
    rewardedAd = make(platform::AdvertKind::RewardedInterstitial, RewaredInterstitialAd);
    rewardedVideoAd = make(platform::AdvertKind::RewardedVideo, Rewaredvideoads);
}

void MainScreen::onConnection(bool reachable) {
    if (!reachable) {
        isNetworkFailed = true;
        return;
    }
    if (isNetworkFailed) {
        const platform::AdvertService* ads = env_.services.adverts;
        if (ads != nullptr && ads->available() && interstitial && !interstitial->isLoaded()) {
            interstitial->load();
        }
        isNetworkFailed = false;
    }
}

void MainScreen::stopAllSounds() {}

void MainScreen::bgSoundFun() {
    stopAllSounds();
}

void MainScreen::ClickSoundFun() {}

} // namespace shell
