// The background, the continue popup and the pause popup, over the running level by its id family.
#include "shell/pause_resume.h"

#include "base/display_helpers.h"
#include "base/level_families.h"

#include <array>
#include <span>
#include <string_view>

namespace shell {

namespace {

bool onAnyOf(const contract::GameClip& clip, std::span<const std::string_view> pages) {
    const std::string label = clip.currentLabel();
    for (const std::string_view page : pages) {
        if (label == page) {
            return true;
        }
    }
    return false;
}

// Pages on which a level is neither paused nor resumed: its title, instructions, pre-game and score.
constexpr std::array<std::string_view, 4> kUnpausedPages = {"start", "inst", "game", "cong"};
constexpr std::array<std::string_view, 3> kSubGameUnresumedPages = {"start", "inst", "cong"};
constexpr std::array<std::string_view, 4> kRenumberedUnpausedPages = {"add", "start", "cong", "empty"};
constexpr std::array<std::string_view, 2> kCommonUiNoInputPages = {"add", "empty"};

} // namespace

void PauseResume::deActivate() {
    // The page as the app left it decides all three steps.
    const bool saves = host_.reachedPurchase();
    const bool quits = !host_.pastPurchase();
    const bool onGamePage = host_.onGamePage();
    if (saves) {
        host_.stopAllSounds();
        s_.sharedobj3.set("languge", s_.languge);
        s_.sharedobj3.set("str3", s_.str3);
        putSoundFlags();
        showObject(host_.placed("pauseMc"), false);
        showObject(host_.placed("popupMc"), true);
    }
    if (onGamePage && host_.levelLoaded()) {
        pauseLevel();
    }
    if (saves) {
        // Carries the flags above and the range object that storing the level record placed in it.
        s_.MainStorage();
    }
    if (quits) {
        host_.quitApp();
    }
}

void PauseResume::pauseLevel() {
    contract::LevelRoot* const level = host_.hostedLevel();
    contract::GameClip* const container = host_.hostedContainer();
    contract::GameClip* const pageClip = host_.hostedPageClip();
    switch (levelFamily(s_.ssst)) {
    case LevelFamily::None:
        return;
    case LevelFamily::Engine:
    case LevelFamily::CommonUi: {
        if (!level) {
            return;
        }
        contract::GameClip& game = level->gameMc();
        if (!onAnyOf(game, kUnpausedPages)) {
            game.setPausevar(true);
            game.removel();
            game.clearClock();
        }
        s_.storeData1(game.sharedobjData());
        return;
    }
    case LevelFamily::SubGame:
        if (!container || !pageClip) {
            return;
        }
        putSoundFlags();
        pageClip->setPausevar(true);
        s_.storeData1(container->sharedobjData());
        pageClip->clearClock();
        return;
    case LevelFamily::Container:
        if (!container || !pageClip) {
            return;
        }
        if (!onAnyOf(*pageClip, kUnpausedPages)) {
            container->setPausevar(true);
            container->removel();
            container->clearClock();
        }
        s_.storeData1(container->sharedobjData());
        return;
    case LevelFamily::Renumbered:
        if (!container || !pageClip) {
            return;
        }
        container->setPausevar(true);
        if (!onAnyOf(*pageClip, kRenumberedUnpausedPages)) {
            container->clearClock();
            container->removel();
        }
        s_.storeData1(container->sharedobjData());
        return;
    }
}

void PauseResume::Activate() {
    // Landscape is the only orientation the app has; nothing else happens until continue.
}

void PauseResume::continueFun() {
    if (!host_.reachedPurchase()) {
        return;
    }
    host_.stopAllSounds();
    showObject(host_.placed("popupMc"), false);
    putSoundFlags();
    const bool levelRuns = host_.onGamePage() && host_.levelLoaded();
    if (s_.bgsoundoff && !levelRuns) {
        host_.shellMusic();
    }
    if (levelRuns) {
        resumeLevel();
    }
}

void PauseResume::resumeLevel() {
    contract::LevelRoot* const level = host_.hostedLevel();
    contract::GameClip* const container = host_.hostedContainer();
    contract::GameClip* const pageClip = host_.hostedPageClip();
    // startClock clears a clock still running under the level's handle: never two clocks.
    switch (levelFamily(s_.ssst)) {
    case LevelFamily::None:
        return;
    case LevelFamily::Engine: {
        if (!level) {
            return;
        }
        contract::GameClip& game = level->gameMc();
        if (onAnyOf(game, kUnpausedPages)) {
            return;
        }
        game.startClock();
        // The level re-arms its handlers under the events it armed them on itself, so a level that
        // navigates on pointer down keeps doing so after a return from the background.
        game.reattachInput();
        host_.stopAllSounds();
        game.soundreset();
        return;
    }
    case LevelFamily::SubGame:
        if (!container || !pageClip || onAnyOf(*pageClip, kSubGameUnresumedPages)) {
            return;
        }
        if (const auto clip = pageClip->clip()) {
            if (const auto ownPause = clip->child<platform::Clip>("pauseMc")) {
                ownPause->gotoAndStop(1);
            }
        }
        host_.stopAllSounds();
        container->soundreset();
        return;
    case LevelFamily::Container:
        if (!container || !pageClip || onAnyOf(*pageClip, kUnpausedPages)) {
            return;
        }
        container->startClock();
        container->soundreset();
        container->reattachInput();
        return;
    case LevelFamily::CommonUi: {
        if (!level) {
            return;
        }
        contract::GameClip& game = level->gameMc();
        if (onAnyOf(game, kUnpausedPages)) {
            return;
        }
        game.startClock();
        game.soundreset();
        if (!onAnyOf(game, kCommonUiNoInputPages)) {
            game.reattachInput();
        }
        return;
    }
    case LevelFamily::Renumbered:
        if (!container || !pageClip || onAnyOf(*pageClip, kSubGameUnresumedPages)) {
            return;
        }
        // Its input comes back through the common UI's resume hook.
        container->startClock();
        host_.stopAllSounds();
        container->soundreset();
        return;
    }
}

void PauseResume::putSoundFlags() {
    s_.sharedobj3.set("effectsoundoff", s_.effectsoundoff);
    s_.sharedobj3.set("bgsoundoff", s_.bgsoundoff);
}

void PauseResume::UrateusFun() {
    contract::GameClip* const container = host_.hostedContainer();
    contract::GameClip* const pageClip = host_.hostedPageClip();
    if (!host_.levelLoaded() || !container || !pageClip || onAnyOf(*pageClip, kRenumberedUnpausedPages)) {
        return;
    }
    container->reattachInput();
    container->startClock();
}

void PauseResume::resetpause() {
    contract::LevelRoot* const level = host_.hostedLevel();
    showObject(host_.placed("pauseMc"), false);
    // Only the packaged levels show the pause popup; a level hosted in a container is left alone.
    if (host_.levelLoaded() && level != nullptr) {
        level->gameMc().soundreset();
    }
    host_.clickSound();
}

void PauseResume::quitFun() {
    host_.quitApp();
}

} // namespace shell
