// The shell's own sounds: effects played once while effects are on, and the looping music. The
// areas reach them through their hosts; the flags are the shell state's, so a setting changed on the
// settings panel takes effect at the next sound.
#pragma once

#include "base/shell_core.h"
#include "platform/runtime/sound.h"

#include <string>

namespace shell {

class ShellSounds {
public:
    // Silent without a sound service.
    ShellSounds(ShellCore& state, platform::Sound* sound) : s_(state), sound_(sound) {}

    // Every sound stopped, then the music looped while music is on.
    void bgSoundFun();
    void stopAllSounds();
    // One effect by name, while effects are on.
    void Playsound(const std::string& name);
    void ClickSoundFun();
    void congSoundFun();
    void FinishSound();
    void Alertsound();
    void giftSoundFun();
    void PlayClapSound();

private:
    ShellCore& s_;
    platform::Sound* sound_;
    // The music's channel (its sound transform is the volume it is looped at).
    platform::Channel mySoundChanel = 0;
};

} // namespace shell
