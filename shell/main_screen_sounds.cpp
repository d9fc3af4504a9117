// The main screen's sounds, which forward to the shell's sounds.
#include "shell/main_screen.h"
#include "shell/shell_sounds.h"

namespace shell {

ShellSounds& MainScreen::sounds() {
    if (!sounds_) {
        sounds_ = std::make_shared<ShellSounds>(*this, env_.sound);
    }
    return *sounds_;
}

void MainScreen::bgSoundFun() {
    sounds().bgSoundFun();
}
void MainScreen::ClickSoundFun() {
    sounds().ClickSoundFun();
}
void MainScreen::stopAllSounds() {
    sounds().stopAllSounds();
}

} // namespace shell
