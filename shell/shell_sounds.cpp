/*
 * Plays the shell's one-shot effects and its looping music through a sound service that may be
 * null. The named effects go through Playsound, which tests the effects flag and the service;
 * bgSoundFun silences everything before it deals with the music.
 */
#include "shell/shell_sounds.h"

namespace shell {

void ShellSounds::stopAllSounds() {
    if (sound_ != nullptr) {
        sound_->stopAll();
    }
}

void ShellSounds::bgSoundFun() {
    stopAllSounds();
    if (sound_ == nullptr) {
        return;
    }
    // A true flag means music on: it starts the loop at 0.3 and keeps the channel for a later
    // stop.
    if (s_.bgsoundoff) {
        mySoundChanel = sound_->loop("bgSnd", 0.3);
    } else {
        sound_->stop(mySoundChanel);
    }
}

void ShellSounds::Playsound(const std::string& name) {
    if (s_.effectsoundoff && sound_ != nullptr) {
        sound_->play(name);
    }
}

void ShellSounds::ClickSoundFun() {
    Playsound("clickingSnd");
}

void ShellSounds::congSoundFun() {
    Playsound("congSnd");
}

void ShellSounds::FinishSound() {
    Playsound("finish");
}

void ShellSounds::Alertsound() {
    Playsound("alert");
}

void ShellSounds::giftSoundFun() {
    Playsound("giftsound");
}

void ShellSounds::PlayClapSound() {
    Playsound("clapping");
}

} // namespace shell
