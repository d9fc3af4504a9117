// Going to the background and coming back, and the pause popup. Before the chain has passed
// "purchase" the app quits. A running level is paused, stored and resumed by the host of its id family
// (catalogue/families/): the engine and common-UI families through their game clip, the others
// through their `gamecontainer` and its page clip.
//
// It reads and writes the sound flags and the records in the shell state and reaches the rest (the
// popups, the sounds, the running level, the app) through PauseResumeHost, so it runs without a stage.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "catalogue/families/level_family_host.h"
#include "contract/hosted_level.h"
#include "contract/level_module.h"
#include "platform/runtime/clip.h"

#include <memory>
#include <string_view>

namespace shell {

// What pausing and resuming need of the main screen.
class PauseResumeHost : public ButtonPageHost {
public:
    virtual ~PauseResumeHost() = default;

    // The page's clips it asks for: "popupMc", "pauseMc".
    // Where the main screen is: the start-up chain has reached the page "purchase", has gone past

    // it, or the game page shows.
    virtual bool reachedPurchase() = 0;
    virtual bool pastPurchase() = 0;
    virtual bool onGamePage() = 0;

    // The running level: loaded while the level holder has a child; its root as the engine and
    // common-UI families are hosted, or the `gamecontainer` and its page clip of the other families
    // (null for the other kind).
    virtual bool levelLoaded() = 0;
    virtual contract::LevelRoot* hostedLevel() = 0;
    virtual contract::GameClip* hostedContainer() = 0;
    virtual contract::GameClip* hostedPageClip() = 0;

    virtual void stopAllSounds() = 0;
    virtual void shellMusic() = 0;
    // The app quits at once, storing nothing; nothing without the app service.
    virtual void quitApp() = 0;
};

class PauseResume {
public:
    PauseResume(ShellCore& state, PauseResumeHost& host) : s_(state), host_(host) {}

    // The app goes to the background: the flags and a running level stored, the continue popup shown.
    void deActivate();
    // The app comes back; nothing happens until continue.
    void Activate();
    // The continue popup's button: the music or the running level back.
    void continueFun();
    // The pause popup's button.
    void resetpause();
    // The common UI's resume hook for a container-hosted level.
    void UrateusFun();
    void quitFun();

private:
    // The kept level as its family pauses and resumes it.
    PausedLevel pausedLevel();
    void pauseLevel();
    void resumeLevel();

    ShellCore& s_;
    PauseResumeHost& host_;
};

} // namespace shell
