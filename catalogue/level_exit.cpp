// Leaving a running level, and the next-level order.
#include "catalogue/level_exit.h"

#include "base/level_families.h"

#include <array>
#include <string_view>

namespace shell {

namespace {

// Pages of a level on which leaving is not leaving during play: no cloud save is asked for.
constexpr std::array<std::string_view, 5> kPagesOutsidePlay = {"add", "start", "inst", "cong", "empty"};

bool duringPlay(const std::string& page) {
    for (const auto outside : kPagesOutsidePlay) {
        if (page == outside) {
            return false;
        }
    }
    return true;
}

} // namespace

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
    const auto holder = host_.placed("MC1");
    const bool loaded = host_.levelLoaded();
    const LevelFamily family = levelFamily(s_.ssst);
    if (family == LevelFamily::Engine) {
        if (loaded && host_.engineLevel() != nullptr) {
            contract::GameClip& game = host_.engineLevel()->gameMc();
            // The record goes to its range file before the level goes away.
            s_.storeData1(game.sharedobjData());
            game.clearClock();
            const std::string page = game.currentLabel();
            holder->removeChildAt(0);
            host_.shellMusic();
            if (duringPlay(page)) {
                host_.cloudSaveAfterPlay();
            }
        }
    } else if (contract::ModuleLevelRoot* root = host_.moduleLevel(); root != nullptr) {
        // The last loaded root: its clock is stopped even when it is no longer in the holder.
        contract::GameContainer* container = root->gamecontainer();
        contract::GameClip* game = root->gameMc();
        contract::GameClip* clock =
            family == LevelFamily::SubGame && container != nullptr
                ? &container->gameMc()
                : (container != nullptr ? static_cast<contract::GameClip*>(container) : game);
        contract::GameClip* record =
            container != nullptr ? static_cast<contract::GameClip*>(container) : game;
        contract::GameClip* page = container != nullptr ? &container->gameMc() : game;
        if (clock != nullptr) {
            clock->clearClock();
        }
        if (loaded) {
            if (record != nullptr) {
                s_.storeData1(record->sharedobjData());
            }
            holder->removeChildAt(0);
        }
        if (page != nullptr && duringPlay(page->currentLabel())) {
            host_.cloudSaveAfterPlay();
        }
    }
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
