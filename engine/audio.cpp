/*
 * Plays a level's sounds through the platform's facade and remembers the latest channel for music,
 * effects and glow, so that a later call can stop that one; 0 means none is remembered.
 */
#include "engine/audio.h"

namespace engine {

void Audio::playMusic(const std::string& name, double volume) {
    sound_.stop(music_);
    music_ = sound_.loop(name, volume);
}

void Audio::stopMusic() {
    sound_.stop(music_);
    music_ = 0;
}

// Without replace, the channel of the earlier effect is forgotten, so stopEffect reaches just the
// newest one.
platform::Channel Audio::playEffect(const std::string& name, double volume, bool replace) {
    if (replace) {
        sound_.stop(effect_);
    }
    effect_ = sound_.play(name, volume);
    return effect_;
}

void Audio::playOwn(const std::string& name, double volume) {
    sound_.play(name, volume);
}

void Audio::stopEffect() {
    sound_.stop(effect_);
    effect_ = 0;
}

void Audio::playGlow(const std::string& name, double volume) {
    sound_.stop(glow_);
    glow_ = sound_.play(name, volume);
}

void Audio::stopGlow() {
    sound_.stop(glow_);
    glow_ = 0;
}

void Audio::stopAll() {
    sound_.stopAll();
    music_ = 0;
    effect_ = 0;
    glow_ = 0;
}

} // namespace engine
