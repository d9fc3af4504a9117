/*
 * Gives each started sound a channel number and passes the request to a backend. Play and loop
 * share one private start, which picks the number, and the caller keeps it for later stop and
 * volume calls. Volumes are clamped on the way through, so a backend such as the recorder, which
 * turns calls into text lines, gets them already in range.
 */
#include "platform/runtime/sound.h"

#include <algorithm>
#include <sstream>

namespace platform {

namespace {

std::string number(double v) {
    // Stream formatting drops trailing zeros: 1.0 becomes "1" and 0.3 stays "0.3", where
    // std::to_string would give "1.000000".
    std::ostringstream out;
    out << v;
    return out.str();
}

} // namespace

void SoundRecorder::start(Channel channel, const std::string& name, bool loop, double volume) {
    log_.push_back(std::string(loop ? "loop " : "play ") + name + " " + number(volume) + " #" +
                   std::to_string(channel));
}

void SoundRecorder::stop(Channel channel) {
    log_.push_back("stop #" + std::to_string(channel));
}

void SoundRecorder::setVolume(Channel channel, double volume) {
    log_.push_back("volume #" + std::to_string(channel) + " " + number(volume));
}

void SoundRecorder::stopAll() {
    log_.push_back("stopAll");
}

Channel Sound::start(const std::string& name, bool loop, double volume) {
    // The counter is unsigned 32-bit, so after 4294967295 it wraps to 0; the second step moves it
    // on to 1.
    if (++last_ == 0) {
        ++last_;
    }
    backend_.start(last_, name, loop, std::clamp(volume, 0.0, 1.0));
    return last_;
}

Channel Sound::play(const std::string& name, double volume) {
    return start(name, false, volume);
}

Channel Sound::loop(const std::string& name, double volume) {
    return start(name, true, volume);
}

void Sound::stop(Channel channel) {
    if (channel != 0) {
        backend_.stop(channel);
    }
}

void Sound::setVolume(Channel channel, double volume) {
    if (channel != 0) {
        backend_.setVolume(channel, std::clamp(volume, 0.0, 1.0));
    }
}

void Sound::stopAll() {
    backend_.stopAll();
}

} // namespace platform
