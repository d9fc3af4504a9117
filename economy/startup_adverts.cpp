// What the start-up chain asks of the adverts and the shell's sound: the adverts set up and loading,
// the network watch that reloads the interstitial, the music and the click.
#include "shell/main_screen.h"

namespace shell {

void MainScreen::InitAdverts() {
    platform::AdvertService* ads = env_.services.adverts;
    if (ads == nullptr || !ads->available()) {
        return;
    }
    ads->initialise();
    // Gives null when the kind is unsupported or create returns nothing, so code using the three
    // slots must test them first, as onConnection does.
    const auto make = [&](platform::AdvertKind kind, const std::string& unitId) {
        std::unique_ptr<platform::AdvertSlot> slot;
        if (ads->supports(kind)) {
            slot = ads->create(kind, unitId);
        }
        if (slot) {
            // The listeners are set before load, so an answer arriving during that call still
            // reaches notifyAd. They capture this, so the screen must outlive their calls.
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
    // Only the first reachable report after a failed one acts: false, false, true, true reloads at
    // most once.
    if (isNetworkFailed) {
        const platform::AdvertService* ads = env_.services.adverts;
        if (ads != nullptr && ads->available() && interstitial && !interstitial->isLoaded()) {
            interstitial->load();
        }
        // Cleared even when nothing was reloaded, so another try here needs a new drop.
        isNetworkFailed = false;
    }
}

void MainScreen::stopAllSounds() {
    if (env_.sound != nullptr) {
        env_.sound->stopAll();
    }
}

void MainScreen::bgSoundFun() {
    // Silences running effects too, and keeps a repeated call from laying a second loop over the
    // first.
    stopAllSounds();
    if (env_.sound == nullptr) {
        return;
    }
    // True means the music plays, despite the name.
    if (bgsoundoff) {
        mySoundChanel = env_.sound->loop("bgSnd", 0.3);
    } else {
        env_.sound->stop(mySoundChanel);
    }
}

void MainScreen::Playsound(const std::string& name) {
    // Here too true lets effects sound; otherwise the call, ClickSoundFun's included, does
    // nothing.
    if (effectsoundoff && env_.sound != nullptr) {
        env_.sound->play(name);
    }
}

void MainScreen::ClickSoundFun() {
    Playsound("clickingSnd");
}

} // namespace shell
