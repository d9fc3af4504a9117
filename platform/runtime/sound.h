// Sound facade: named sounds played once or looped, each on a channel of its own whose volume can
// change and which can be stopped; stop-all ends every channel. What actually makes the noise is a
// backend: the desktop app's mixer, the silent one, or the recorder that tests read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using Channel = std::uint32_t; // 0 is never a channel

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // A sound of an unknown name plays nothing; the channel still counts as started.
    virtual void start(Channel channel, const std::string& name, bool loop, double volume) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual void stopAll() = 0;
};

class SilentSound : public SoundBackend {
public:
    void start(Channel, const std::string&, bool, double) override {}
    void stop(Channel) override {}
    void setVolume(Channel, double) override {}
    void stopAll() override {}
};

// Lists what was asked for, in order, as lines such as "play ClickSnd1 1 #3", "loop music 0.3 #4",
// "volume #4 0.5", "stop #4", "stopAll".
class SoundRecorder : public SoundBackend {
public:
    void start(Channel channel, const std::string& name, bool loop, double volume) override;
    void stop(Channel channel) override;
    void setVolume(Channel channel, double volume) override;
    void stopAll() override;

    const std::vector<std::string>& log() const { return log_; }
    void clear() { log_.clear(); }

private:
    std::vector<std::string> log_;
};

class Sound {
public:
    explicit Sound(SoundBackend& backend) : backend_(backend) {}

    // Volumes are 0..1 (clamped).
    Channel play(const std::string& name, double volume = 1.0);
    Channel loop(const std::string& name, double volume = 1.0);
    // Harmless for 0, unknown or stopped channels.
    void stop(Channel channel);
    void setVolume(Channel channel, double volume);
    void stopAll();

private:
    Channel start(const std::string& name, bool loop, double volume);

    SoundBackend& backend_;
    Channel last_ = 0;
};

} // namespace platform
