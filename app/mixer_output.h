// Sound output through SDL2_mixer: effects on mixer channels and one music stream, each made from the
// generated tones on first use and kept for the run.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace app {

class MixerOutput {
public:
    // Opens the audio device; nullptr (with the reason in *why) when there is none.
    static std::unique_ptr<MixerOutput> open(std::string* why);
    ~MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    // Volumes are 0..1. Returns a handle for stop/volume, or 0 when nothing could play.
    std::uint64_t playEffect(const std::string& name, bool loop, double volume);
    void setEffectVolume(std::uint64_t handle, double volume);
    void stopEffect(std::uint64_t handle);

    void playMusic(const std::string& name, double volume); // loops until stopped
    void setMusicVolume(double volume);
    void stopMusic();
    void stopAll();

private:
    MixerOutput();

    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicFree {
        void operator()(_Mix_Music* music) const;
    };
    struct Music {
        std::vector<std::uint8_t> wav; // the stream reads from it while it plays
        std::unique_ptr<_Mix_Music, MusicFree> stream;
    };

    Mix_Chunk* effect(const std::string& name);
    int channelOf(std::uint64_t handle) const;

    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> effects_;
    std::map<std::string, std::unique_ptr<Music>> music_;
    std::vector<std::uint64_t> channelHandles_; // which play owns each channel now
    std::uint64_t lastHandle_ = 0;
};

} // namespace app
