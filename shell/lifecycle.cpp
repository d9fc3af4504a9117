// Going to the background and coming back, and the pause popup. Before the chain has passed
// "purchase" the app quits. A running level is paused, stored and resumed by its id family: the
// engine and common-UI families through their game clip, the others through their `gamecontainer`
// and its page clip.
#include "catalogue/level_families.h"
#include "platform/services/device.h"
#include "shell/main_screen.h"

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

bool MainScreen::levelLoaded() const {
    const auto holder = placedClip("MC1");
    return holder && holder->numChildren() > 0;
}

void MainScreen::deActivate() {
    const int frame = currentFrame();
    if (frame >= kPurchase) {
        stopAllSounds();
        sharedobj3.set("languge", languge);
        sharedobj3.set("str3", str3);
        sharedobj3.set("effectsoundoff", effectsoundoff);
        sharedobj3.set("bgsoundoff", bgsoundoff);
        if (auto pause = placedClip("pauseMc")) {
            pause->setVisible(false);
        }
        if (auto popup = placedClip("popupMc")) {
            popup->setVisible(true);
        }
    }
    if (frame == kGamePage && levelLoaded()) {
        pauseLevel();
    }
    if (frame >= kPurchase) {
        // Carries the flags above and the range object that storing the level record placed in it.
        MainStorage();
    }
    if (frame <= kPurchase && env_.services.app != nullptr) {
        env_.services.app->exit();
    }
}

void MainScreen::pauseLevel() {
    switch (levelFamily(ssst)) {
    case LevelFamily::None:
        return;
    case LevelFamily::Engine:
    case LevelFamily::CommonUi: {
        if (!hostedLevel_) {
            return;
        }
        contract::GameClip& game = hostedLevel_->gameMc();
        if (!onAnyOf(game, kUnpausedPages)) {
            game.setPausevar(true);
            game.removel();
            game.clearClock();
        }
        storeData1(game.sharedobjData());
        return;
    }
    case LevelFamily::SubGame:
        if (!hostedContainer_ || !hostedPageClip_) {
            return;
        }
        sharedobj3.set("bgsoundoff", bgsoundoff);
        sharedobj3.set("effectsoundoff", effectsoundoff);
        hostedPageClip_->setPausevar(true);
        storeData1(hostedContainer_->sharedobjData());
        hostedPageClip_->clearClock();
        return;
    case LevelFamily::Container:
        if (!hostedContainer_ || !hostedPageClip_) {
            return;
        }
        if (!onAnyOf(*hostedPageClip_, kUnpausedPages)) {
            hostedContainer_->setPausevar(true);
            hostedContainer_->removel();
            hostedContainer_->clearClock();
        }
        storeData1(hostedContainer_->sharedobjData());
        return;
    case LevelFamily::Renumbered:
        if (!hostedContainer_ || !hostedPageClip_) {
            return;
        }
        hostedContainer_->setPausevar(true);
        if (!onAnyOf(*hostedPageClip_, kRenumberedUnpausedPages)) {
            hostedContainer_->clearClock();
            hostedContainer_->removel();
        }
        storeData1(hostedContainer_->sharedobjData());
        return;
    }
}

void MainScreen::Activate() {
    // Landscape is the only orientation the app has; nothing else happens until continue.
}

void MainScreen::continueFun() {
    if (currentFrame() < kPurchase) {
        return;
    }
    stopAllSounds();
    if (auto popup = placedClip("popupMc")) {
        popup->setVisible(false);
    }
    sharedobj3.set("effectsoundoff", effectsoundoff);
    sharedobj3.set("bgsoundoff", bgsoundoff);
    const bool levelRuns = currentFrame() == kGamePage && levelLoaded();
    if (bgsoundoff && !levelRuns) {
        bgSoundFun();
    }
    if (levelRuns) {
        resumeLevel();
    }
}

void MainScreen::resumeLevel() {
    // startClock clears a clock still running under the level's handle: never two clocks.
    switch (levelFamily(ssst)) {
    case LevelFamily::None:
        return;
    case LevelFamily::Engine: {
        if (!hostedLevel_) {
            return;
        }
        contract::GameClip& game = hostedLevel_->gameMc();
        if (onAnyOf(game, kUnpausedPages)) {
            return;
        }
        game.startClock();
        // The level re-arms its handlers under the events it armed them on itself, so a level that
        // navigates on pointer down keeps doing so after a return from the background.
        game.reattachInput();
        stopAllSounds();
        game.soundreset();
        return;
    }
    case LevelFamily::SubGame:
        if (!hostedContainer_ || !hostedPageClip_ || onAnyOf(*hostedPageClip_, kSubGameUnresumedPages)) {
            return;
        }
        if (const auto clip = hostedPageClip_->clip()) {
            if (const auto ownPause = clip->child<platform::Clip>("pauseMc")) {
                ownPause->gotoAndStop(1);
            }
        }
        stopAllSounds();
        hostedContainer_->soundreset();
        return;
    case LevelFamily::Container:
        if (!hostedContainer_ || !hostedPageClip_ || onAnyOf(*hostedPageClip_, kUnpausedPages)) {
            return;
        }
        hostedContainer_->startClock();
        hostedContainer_->soundreset();
        hostedContainer_->reattachInput();
        return;
    case LevelFamily::CommonUi: {
        if (!hostedLevel_) {
            return;
        }
        contract::GameClip& game = hostedLevel_->gameMc();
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
        if (!hostedContainer_ || !hostedPageClip_ || onAnyOf(*hostedPageClip_, kSubGameUnresumedPages)) {
            return;
        }
        // Its input comes back through the common UI's resume hook.
        hostedContainer_->startClock();
        stopAllSounds();
        hostedContainer_->soundreset();
        return;
    }
}

void MainScreen::UrateusFun() {
    if (!levelLoaded() || !hostedContainer_ || !hostedPageClip_ ||
        onAnyOf(*hostedPageClip_, kRenumberedUnpausedPages)) {
        return;
    }
    hostedContainer_->reattachInput();
    hostedContainer_->startClock();
}

void MainScreen::resetpause() {
    if (auto pause = placedClip("pauseMc")) {
        pause->setVisible(false);
    }
    // Only the packaged levels show the pause popup; a level hosted in a container is left alone.
    if (levelLoaded() && hostedLevel_) {
        hostedLevel_->gameMc().soundreset();
    }
    ClickSoundFun();
}

void MainScreen::quitFun() {
    if (env_.services.app != nullptr) {
        env_.services.app->exit();
    }
}

} // namespace shell
