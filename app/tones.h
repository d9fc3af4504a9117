// Generated stand-ins for the game's sounds: every sound name gets a short tone or noise burst of its
// own, and music names get a quiet loop, so the game needs no audio files.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace app {

struct Pcm {
    static constexpr int kSampleRate = 22050;
    std::vector<std::int16_t> samples; // mono
};

// The same name always gives the same sound; words in the name pick its character
// ("click" a blip, "wrong" a buzz, "door" a noise burst, "win" a chime), the rest of it the pitch.
Pcm makeEffect(std::string_view name);
// A few seconds that loop without a click at the seam.
Pcm makeMusic(std::string_view name);

// A complete RIFF WAVE file of the samples, for loaders that read files from memory.
std::vector<std::uint8_t> toWav(const Pcm& pcm);

} // namespace app
