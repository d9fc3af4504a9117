// Leaving a running level for the home page, by every way out (the level's menu buttons, the common
// UI's home button, the level-complete pages and the exit panel), and the next-level order.
#include "catalogue/complete_pages.h"
#include "catalogue/level_families.h"
#include "economy/coin_economy.h"
#include "shell/main_screen.h"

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

void MainScreen::MainMenu() {
    stopAllSounds();
    outerfalse();
    if (auto pause = placedClip("pauseMc")) {
        pause->setVisible(false);
    }
    // Its waiting coin panels close unanswered while they are still the ones on screen.
    coins().levelLeft();
    // The popups of its pages go with them: none may stay over the home page.
    socialclosefun();
    ClsPopup();
    if (auto rate = placedClip("rateuspanel")) {
        rate->setVisible(false);
    }
    const auto holder = levelHolder();
    const bool loaded = levelLoaded();
    const LevelFamily family = levelFamily(ssst);
    if (family == LevelFamily::Engine) {
        if (loaded && MainRefMc.engine != nullptr) {
            contract::GameClip& game = MainRefMc.engine->gameMc();
            // The record goes to its range file before the level goes away.
            storeData1(game.sharedobjData());
            game.clearClock();
            const std::string page = game.currentLabel();
            holder->removeChildAt(0);
            bgSoundFun();
            if (duringPlay(page)) {
                CheckNetBeforeSave();
            }
        }
    } else if (contract::ModuleLevelRoot* root = MainRefMc.module; root != nullptr) {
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
                storeData1(record->sharedobjData());
            }
            holder->removeChildAt(0);
        }
        if (page != nullptr && duringPlay(page->currentLabel())) {
            CheckNetBeforeSave();
        }
    }
    completePages().levelLeft();
    if (bgsoundoff && !(currentFrame() == kGamePage && levelLoaded())) {
        bgSoundFun();
    }
    setFframe();
    if (loader) {
        loader->unload();
    }
    // Back from the game page to the home page, whose set-up runs as on every visit.
    if (currentFrame() == kGamePage) {
        prevFrame();
    }
    if (nextFin) {
        NextLevell();
    }
    if (mcEarnCoins && mcEarnCoins->visible() && mcEarnCoins->parent() != nullptr) {
        mcEarnCoins->setVisible(false);
        mcEarnCoins->removeFromParent();
    }
}

void MainScreen::NextLevell() {
    if (nextFin) {
        nextFin = false;
        ssst = nextLevelId(ssst);
        ssnum = ssst;
        sharedobj3.set("ssnum", ssnum);
        setFframe();
        MyFrame = Fframe;
        sharedobj3.set("MyFrame", MyFrame);
        MainStorage();
    }
    loadnext();
}

void MainScreen::ClearShar() {
    // Only a level hosted in a container keeps its record holder where the shell can empty it.
    if (!levelLoaded() || MainRefMc.module == nullptr) {
        return;
    }
    if (contract::GameContainer* container = MainRefMc.module->gamecontainer()) {
        container->unsetSharedobjData();
    }
}

void MainScreen::coinPanel() {
    ClickSoundFun();
    outerfalse();
    shellHandle().earnCoins(0);
}

} // namespace shell
