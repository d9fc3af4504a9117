// The main screen's sounds, which forward to the shell's sounds.
#include "shell/main_screen_areas.h"
#include "shell/shell_sounds.h"

namespace shell {

ShellSounds& MainScreen::sounds() {
    return made(areas_->sounds, *this, env_.sound);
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
