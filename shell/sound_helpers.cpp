// The shell's own sounds: effects played once while effects are on, and the looping music.
#include "shell/main_screen.h"

namespace shell {

void MainScreen::stopAllSounds() {
    if (env_.sound != nullptr) {
        env_.sound->stopAll();
    }
}

void MainScreen::bgSoundFun() {
    // Stopping first keeps a repeated call from laying a second loop over one already running. It
    // also cuts off any effect still sounding.
    stopAllSounds();
    if (env_.sound == nullptr) {
        return;
    }
    if (bgsoundoff) {
        mySoundChanel = env_.sound->loop("bgSnd", 0.3);
    } else {
        env_.sound->stop(mySoundChanel);
    }
}

void MainScreen::Playsound(const std::string& name) {
    // True means effects are on, so a name is played when the flag is set and a sound service
    // exists; otherwise the call does nothing.
    if (effectsoundoff && env_.sound != nullptr) {
        env_.sound->play(name);
    }
}

void MainScreen::ClickSoundFun() {
    Playsound("clickingSnd");
}

void MainScreen::congSoundFun() {
    Playsound("congSnd");
}

void MainScreen::FinishSound() {
    Playsound("finish");
}

void MainScreen::Alertsound() {
    Playsound("alert");
}

void MainScreen::giftSoundFun() {
    Playsound("giftsound");
}

void MainScreen::PlayClapSound() {
    Playsound("clapping");
}

} // namespace shell
