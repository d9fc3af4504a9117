// A packaged level module as the shell sees it: its root, which the shell hands the level over to, and
// its game clip, which the shell pauses, resumes, saves and restarts. The module's root display
// object implements LevelRoot (engine family: ids 1..101 and 291..294); the other families'
// contract is hosted_level.h.
#pragma once

#include "contract/shell_handle.h"
#include "platform/core/value.h"

#include <memory>
#include <string>

namespace platform {
class Clip;
} // namespace platform

namespace contract {

// The members of a level's game clip (`gameMc`) that the shell uses.
class GameClip {
public:
    virtual ~GameClip() = default;

    // The clip itself, for the shell's pointer-down listener and its level-complete page.
    virtual std::shared_ptr<platform::Clip> clip() = 0;
    virtual std::string currentLabel() const = 0;

    // `sharedobj`: `data`, the level record in use, and `clear`, which replaces it by a new empty record
    // and hands that to the shell.
    virtual platform::Value sharedobjData() const = 0;
    virtual void sharedobjClear() = 0;
    // The level is about to be left: what the record is still owed is made now, before it is stored.
    virtual void leaving() {}

    // The 1-second clock `id` running `timerfun`, and the pause flag.
    virtual void clearClock() = 0;
    virtual void startClock() = 0; // a new interval; the old one, if any, is cleared first
    virtual bool pausevar() const = 0;
    virtual void setPausevar(bool paused) = 0;

    // Input and sound: `removel` takes the level's input handlers off and stops its sound;
    // `reattachInput` arms them again after the background (view navigation, the slot handlers, the
    // sound and pause buttons, the release handlers), each under the event the level itself armed it
    // on, and never twice; `soundreset` resumes.
    virtual void removel() = 0;
    virtual void reattachInput() = 0;
    virtual void soundreset() = 0;

    // Sends the clip to a page ("start" for the shell's play again, "cong" for its rate shortcut).
    virtual void gotoPage(const std::string& label) = 0;
    // The score page's text, copied onto the shell's level-complete page.
    virtual std::string scoreText() const = 0;
    // `lang1`, `btnPlay`, `btnContinue` of `sharedPopup` stopped at the language frame.
    virtual void showPopupLanguage(const std::string& languageKey) = 0;

    // Coin display refresh after a charge, the skip dialog's yes (n = 1 .. 5), hints off, the clue
    // panel's visibility, the hook after the shell's level-complete page.
    virtual void updateCoins() = 0;
    virtual void skipcoinfun(int n) = 0;
    virtual void GlowVisFalseFun() = 0;
    virtual bool mcHintContainerVisible() const = 0;
    virtual void tutorial_fun() = 0;

    // Hidden while the shell's language panel shows.
    virtual void setVisible(bool visible) = 0;
};

// The root of a level module.
class LevelRoot {
public:
    virtual ~LevelRoot() = default;

    // The hand-over: shell handle, access record (read by nobody in the engine), language key. May run
    // again on the title page after a language change. The shell outlives the level.
    virtual void getAccess(ShellHandle& shell, platform::Value accessRecord,
                           const std::string& languageKey) = 0;
    // The level id; the shell writes it before getAccess.
    virtual int WalkThrough_url_no() const = 0;
    virtual void setWalkThrough_url_no(int levelId) = 0;
    virtual GameClip& gameMc() = 0;
    // What the shell adds to its level holder.
    virtual std::shared_ptr<platform::Clip> display() = 0;
};

} // namespace contract
