// The sound backend of the desktop app: SDL2_mixer channels playing generated tones (tones.h), made
// on first use of a name and kept for the run. Looped sounds named like music ("bgSound", "music")
// get a music loop, everything else a short effect.
#pragma once

#include "platform/runtime/sound.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace app {

class MixerOutput : public platform::SoundBackend {
public:
    // Opens the audio device; nullptr (with the reason in *why) when there is none.
    static std::unique_ptr<MixerOutput> open(std::string* why);
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    void start(platform::Channel channel, const std::string& name, bool loop, double volume) override;
    void stop(platform::Channel channel) override;
    void setVolume(platform::Channel channel, double volume) override;
    void stopAll() override;

    // Whether a looped sound of this name is music rather than a repeated effect.
    static bool isMusic(const std::string& name);

private:
    MixerOutput();

    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };

    Mix_Chunk* sound(const std::string& name, bool music);
    int mixerChannelOf(platform::Channel channel) const;

    std::map<std::pair<std::string, bool>, std::unique_ptr<Mix_Chunk, ChunkFree>> sounds_;
    std::vector<platform::Channel> owners_; // which facade channel plays on each mixer channel
};

} // namespace app
