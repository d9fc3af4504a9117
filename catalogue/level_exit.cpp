// Leaving a running level, and the next-level order.
#include "catalogue/level_exit.h"

#include "base/level_families.h"
#include "catalogue/families/level_family_host.h"

namespace shell {

void LevelExit::MainMenu() {
    host_.stopAllSounds();
    host_.hideNewRelease();
    if (auto pause = host_.placed("pauseMc")) {
        pause->setVisible(false);
    }
    // Its waiting coin panels close unanswered while they are still the ones on screen.
    host_.closeCoinPanels();
    // The popups of its pages go with them: none may stay over the home page.
    host_.closeLevelPopups();
    if (auto rate = host_.placed("rateuspanel")) {
        rate->setVisible(false);
    }
    levelFamilyHost(s_.ssst).leave(s_, host_);
    host_.dropCompletePages();
    if (s_.bgsoundoff && !(host_.onGamePage() && host_.levelLoaded())) {
        host_.shellMusic();
    }
    host_.selectionPageOfLevel();
    host_.unloadModule();
    // Back from the game page to the home page, whose set-up runs as on every visit.
    if (host_.onGamePage()) {
        host_.backToHomePage();
    }
    if (s_.nextFin) {
        NextLevell();
    }
    host_.hideEarnPanel();
}

void LevelExit::NextLevell() {
    if (s_.nextFin) {
        s_.nextFin = false;
        s_.ssst = nextLevelId(s_.ssst);
        s_.ssnum = s_.ssst;
        s_.sharedobj3.set("ssnum", s_.ssnum);
        host_.selectionPageOfLevel();
        s_.MyFrame = s_.Fframe;
        s_.sharedobj3.set("MyFrame", s_.MyFrame);
        s_.MainStorage();
    }
    host_.openLevel();
}

void LevelExit::ClearShar() {
    // Only a level hosted in a container keeps its record holder where the shell can empty it.
    if (!host_.levelLoaded() || host_.moduleLevel() == nullptr) {
        return;
    }
    if (contract::GameContainer* container = host_.moduleLevel()->gamecontainer()) {
        container->unsetSharedobjData();
    }
}

void LevelExit::coinPanel() {
    host_.clickSound();
    host_.hideNewRelease();
    host_.earnCoinsFromLevel();
}

} // namespace shell
