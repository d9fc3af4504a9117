// Leaving a running level for the home page, by every way out (the level's menu buttons, the common
// UI's home button, the level-complete pages and the exit panel), and the next-level order.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "contract/hosted_level.h"
#include "contract/level_module.h"
#include "platform/runtime/clip.h"

#include <memory>
#include <string_view>

namespace shell {

// What leaving a level needs of the main screen.
class LevelExitHost : public ButtonPageHost {
public:
    virtual ~LevelExitHost() = default;

    // The page's clips it asks for: "pauseMc", "rateuspanel", "MC1".

    // The main screen is on its game page; the step back from it to the home page.
    virtual bool onGamePage() = 0;
    virtual void backToHomePage() = 0;

    // The running level: loaded while the level holder has a child; its root as the engine family
    // or as one of the module families hands it over (null for the other kind).
    virtual bool levelLoaded() = 0;
    virtual contract::LevelRoot* engineLevel() = 0;
    virtual contract::ModuleLevelRoot* moduleLevel() = 0;
    // The loaded module unloaded, when one is.
    virtual void unloadModule() = 0;

    virtual void stopAllSounds() = 0;
    virtual void shellMusic() = 0;

    // What the level leaves behind elsewhere in the shell.
    virtual void hideNewRelease() = 0;
    virtual void closeCoinPanels() = 0;    // waiting spend panels close unanswered
    virtual void closeLevelPopups() = 0;   // the social and privacy popups of its pages
    virtual void dropCompletePages() = 0;  // its level-complete pages
    virtual void hideEarnPanel() = 0;      // the earn-coins panel, when it shows
    virtual void cloudSaveAfterPlay() = 0; // a level left during play asks for a cloud save
    virtual void earnCoinsFromLevel() = 0;
    // The home page: `Fframe` to the selection page of `ssst`, and the opening of `ssst`.
    virtual void selectionPageOfLevel() = 0;
    virtual void openLevel() = 0;
};

class LevelExit {
public:
    LevelExit(ShellCore& state, LevelExitHost& host) : s_(state), host_(host) {}

    // Leaves the running level for the home page: its record stored, its clock cleared, the module
    // removed and unloaded, a cloud save when it was left during play, the shell's music back, and
    // the next level opened when a next button asked for it.
    void MainMenu();
    // Opens the next level of the order after `ssst` when `nextFin` is set, else `ssst` again.
    void NextLevell();
    void ClearShar();
    void coinPanel();

private:
    ShellCore& s_;
    LevelExitHost& host_;
};

} // namespace shell
