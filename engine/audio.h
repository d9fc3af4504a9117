// The level's sound on the platform's sound facade: one music channel, the effect channel of
// `playsound` (whose effect the next one may replace) and free channels for `playsound1`.
#pragma once

#include "platform/runtime/sound.h"

#include <string>

namespace engine {

class Audio {
public:
    explicit Audio(platform::Sound& sound) : sound_(sound) {}

    // Restarts the track from its beginning.
    void playMusic(const std::string& name, double volume);
    void stopMusic();
    // On the effect channel; the previous effect stops first when replace is set.
    platform::Channel playEffect(const std::string& name, double volume, bool replace);
    platform::Channel effectChannel() const { return effect_; }
    // On a channel of its own.
    void playOwn(const std::string& name, double volume);
    void stopEffect();
    // The hint glow channel: a new glow sound replaces the one playing.
    void playGlow(const std::string& name, double volume);
    void stopGlow();
    void stopAll();

private:
    platform::Sound& sound_;
    platform::Channel music_ = 0;
    platform::Channel effect_ = 0;
    platform::Channel glow_ = 0;
};

} // namespace engine
