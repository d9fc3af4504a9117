#include "app/mixer_output.h"

#include "app/tones.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr int kChannels = 32;

int mixVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

} // namespace

void MixerOutput::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}
void MixerOutput::MusicFree::operator()(_Mix_Music* music) const {
    Mix_FreeMusic(music);
}

std::unique_ptr<MixerOutput> MixerOutput::open(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) {
            *why = SDL_GetError();
        }
        return nullptr;
    }
    if (Mix_OpenAudio(Pcm::kSampleRate * 2, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (why) {
            *why = Mix_GetError();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerOutput>(new MixerOutput());
}

MixerOutput::MixerOutput() : channelHandles_(kChannels, 0) {}

MixerOutput::~MixerOutput() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    effects_.clear();
    music_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerOutput::effect(const std::string& name) {
    auto found = effects_.find(name);
    if (found == effects_.end()) {
        const std::vector<std::uint8_t> wav = toWav(makeEffect(name));
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        found = effects_.emplace(name, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk)).first;
    }
    return found->second.get();
}

int MixerOutput::channelOf(std::uint64_t handle) const {
    // A channel is reused once its sound ends; the handle says whether it is still ours.
    for (int i = 0; i < kChannels; ++i) {
        if (handle != 0 && channelHandles_[static_cast<std::size_t>(i)] == handle && Mix_Playing(i)) {
            return i;
        }
    }
    return -1;
}

std::uint64_t MixerOutput::playEffect(const std::string& name, bool loop, double volume) {
    Mix_Chunk* chunk = effect(name);
    if (chunk == nullptr) {
        return 0;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        return 0; // every channel busy: the sound is dropped, as a phone would
    }
    Mix_Volume(channel, mixVolume(volume));
    channelHandles_[static_cast<std::size_t>(channel)] = ++lastHandle_;
    return lastHandle_;
}

void MixerOutput::setEffectVolume(std::uint64_t handle, double volume) {
    if (const int channel = channelOf(handle); channel >= 0) {
        Mix_Volume(channel, mixVolume(volume));
    }
}

void MixerOutput::stopEffect(std::uint64_t handle) {
    if (const int channel = channelOf(handle); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void MixerOutput::playMusic(const std::string& name, double volume) {
    auto found = music_.find(name);
    if (found == music_.end()) {
        auto music = std::make_unique<Music>();
        music->wav = toWav(makeMusic(name));
        music->stream.reset(
            Mix_LoadMUS_RW(SDL_RWFromConstMem(music->wav.data(), static_cast<int>(music->wav.size())), 1));
        found = music_.emplace(name, std::move(music)).first;
    }
    if (!found->second->stream) {
        return;
    }
    Mix_VolumeMusic(mixVolume(volume));
    Mix_PlayMusic(found->second->stream.get(), -1);
}

void MixerOutput::setMusicVolume(double volume) {
    Mix_VolumeMusic(mixVolume(volume));
}

void MixerOutput::stopMusic() {
    Mix_HaltMusic();
}

void MixerOutput::stopAll() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

} // namespace app
