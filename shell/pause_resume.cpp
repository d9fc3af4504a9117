// The background, the continue popup and the pause popup, over the running level by its id family.
#include "shell/pause_resume.h"

#include "base/display_helpers.h"
#include "catalogue/families/family_parts.h"

namespace shell {

void PauseResume::deActivate() {
    // The page as the app left it decides all three steps.
    const bool saves = host_.reachedPurchase();
    const bool quits = !host_.pastPurchase();
    const bool onGamePage = host_.onGamePage();
    if (saves) {
        host_.stopAllSounds();
        s_.sharedobj3.set("languge", s_.languge);
        s_.sharedobj3.set("str3", s_.str3);
        families::putSoundFlags(s_);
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

PausedLevel PauseResume::pausedLevel() {
    return {s_, host_.hostedLevel(), host_.hostedContainer(), host_.hostedPageClip(),
            [this] { host_.stopAllSounds(); }};
}

void PauseResume::pauseLevel() {
    levelFamilyHost(s_.ssst).pause(pausedLevel());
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
    families::putSoundFlags(s_);
    const bool levelRuns = host_.onGamePage() && host_.levelLoaded();
    if (s_.bgsoundoff && !levelRuns) {
        host_.shellMusic();
    }
    if (levelRuns) {
        resumeLevel();
    }
}

void PauseResume::resumeLevel() {
    levelFamilyHost(s_.ssst).resume(pausedLevel());
}

void PauseResume::UrateusFun() {
    contract::GameClip* const container = host_.hostedContainer();
    contract::GameClip* const pageClip = host_.hostedPageClip();
    if (!host_.levelLoaded() || !container || !pageClip ||
        families::onAnyOf(*pageClip, families::kRenumberedUnpausedPages)) {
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
