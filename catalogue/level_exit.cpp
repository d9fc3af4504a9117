// Leaving a running level for the home page. This is the least that the loading road and the
// hosted levels need to get home; the cloud save, the earn-coins panel and the next level belong to
// the full leaving road.
#include "shell/main_screen.h"

namespace shell {

void MainScreen::MainMenu() {
    stopAllSounds();
    if (auto pause = placedClip("pauseMc")) {
        pause->setVisible(false);
    }
    if (contract::GameClip* game = runningGameClip()) {
        storeData1(game->sharedobjData());
        game->clearClock();
    }
    if (auto holder = levelHolder()) {
        holder->removeChildren();
    }
    if (loader) {
        loader->unload();
    }
    if (bgsoundoff) {
        bgSoundFun();
    }
    gotoAndStop("gameselection");
}

} // namespace shell
