/*
 * Plays named sounds through SDL_mixer, from samples made in memory out of the name. Audio is
 * brought up in open before an object exists, and the destructor takes it down. Starting a sound
 * notes the caller's channel as owner of the mixer channel it landed on; stopping it or changing
 * its volume looks that owner up again, and does nothing once the sound has ended.
 */
#include "app/mixer_output.h"

#include "app/tones.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cctype>
#include <cmath>

namespace app {

namespace {

constexpr int kMixerChannels = 32;

int mixVolume(double volume) {
    // Out-of-range volumes are clamped first; 0.5 gives 64 of SDL_mixer's 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

} // namespace

void MixerOutput::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

bool MixerOutput::isMusic(const std::string& name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.starts_with("bg") || lower.find("music") != std::string::npos ||
           lower.find("theme") != std::string::npos;
}

std::unique_ptr<MixerOutput> MixerOutput::open(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) {
            *why = SDL_GetError();
        }
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (why) {
            *why = Mix_GetError();
        }
        // No object exists yet whose destructor would do this, so the subsystem is closed here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kMixerChannels);
    return std::unique_ptr<MixerOutput>(new MixerOutput());
}

MixerOutput::MixerOutput() : owners_(kMixerChannels, 0) {}

MixerOutput::~MixerOutput() {
    // Playback must halt before the chunks are freed, and they must be freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    sounds_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerOutput::sound(const std::string& name, bool music) {
    const auto key = std::make_pair(name, music);
    auto found = sounds_.find(key);
    if (found == sounds_.end()) {
        const std::vector<std::uint8_t> wav = toWav(music ? makeMusic(name) : makeEffect(name));
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        // A failed load is kept as null too, so that sound stays silent without being made again.
        found = sounds_.emplace(key, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk)).first;
    }
    return found->second.get();
}

int MixerOutput::mixerChannelOf(platform::Channel channel) const {
    // Mixer channels are reused once a sound ends: only the current owner may change one.
    for (int i = 0; i < kMixerChannels; ++i) {
        // Channel 0 marks an entry without an owner, so it must never match.
        if (channel != 0 && owners_[static_cast<std::size_t>(i)] == channel && Mix_Playing(i) != 0) {
            return i;
        }
    }
    return -1;
}

void MixerOutput::start(platform::Channel channel, const std::string& name, bool loop, double volume) {
    // Only a looped sound can be music; the same name played once is cached separately as an
    // effect.
    Mix_Chunk* chunk = sound(name, loop && isMusic(name));
    if (chunk == nullptr) {
        return;
    }
    const int mixer = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (mixer < 0 || mixer >= kMixerChannels) {
        return; // every channel busy: the sound is dropped, as a phone's mixer would
    }
    // A mixer channel keeps its last sound's volume, so it is set on every start.
    Mix_Volume(mixer, mixVolume(volume));
    owners_[static_cast<std::size_t>(mixer)] = channel;
}

void MixerOutput::stop(platform::Channel channel) {
    if (const int mixer = mixerChannelOf(channel); mixer >= 0) {
        Mix_HaltChannel(mixer);
    }
}

void MixerOutput::setVolume(platform::Channel channel, double volume) {
    if (const int mixer = mixerChannelOf(channel); mixer >= 0) {
        Mix_Volume(mixer, mixVolume(volume));
    }
}

void MixerOutput::stopAll() {
    // Owners may stay behind, since lookups skip mixer channels that are not playing.
    Mix_HaltChannel(-1);
}

} // namespace app
