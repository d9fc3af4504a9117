// The rules of one id family of levels, behind one interface: how its loaded root is checked, held and
// handed over, how the shell answers presses and the language panel over it, how it is paused,
// resumed and left, and which level-complete page it ends on. `levelFamilyHost` picks the family of
// an id; the level host, pausing, leaving and the complete pages ask it instead of telling the
// families apart themselves. One file a family beside this one.
#pragma once

#include "base/shell_core.h"
#include "contract/hosted_level.h"
#include "contract/level_module.h"
#include "contract/shell_handle.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/display_object.h"

#include <functional>
#include <memory>
#include <optional>

namespace shell {

class LevelCompletePages;
class LevelExitHost;
class RunningLevel;

// The placed root as the load road found it: an engine root, or a module root of the other families.
struct LevelRoots {
    contract::LevelRoot* engine = nullptr;
    contract::ModuleLevelRoot* module = nullptr;

    // The module's `gamecontainer`, null for a root without one.
    contract::GameContainer* container() const {
        return module != nullptr ? module->gamecontainer() : nullptr;
    }
};

// What pause, resume and the language panel reach the placed level through: its root as a level root
// (engine and common-UI families), or its `gamecontainer` and that container's page clip.
struct KeptLevel {
    std::shared_ptr<contract::LevelRoot> level;
    std::shared_ptr<contract::GameClip> container;
    std::shared_ptr<contract::GameClip> page;
};

// The kept level as pausing and resuming find it (null where the family keeps none), with the
// state that pausing stores into and the shell's sounds.
struct PausedLevel {
    ShellCore& state;
    contract::LevelRoot* level = nullptr;
    contract::GameClip* container = nullptr;
    contract::GameClip* page = nullptr;
    std::function<void()> stopAllSounds;
};

class LevelFamilyHost {
public:
    virtual ~LevelFamilyHost() = default;

    // --- Load and attach ---------------------------------------------------------------------------
    // What the family holds of a loaded root (found as both kinds where it is both); none when the
    // root does not follow the family's contract, and is never placed.
    virtual std::optional<LevelRoots> held(const LevelRoots& found) const = 0;
    // What the shell keeps of the placed root (held alive by `object`) for pause, resume and the
    // language panel.
    virtual KeptLevel keep(const std::shared_ptr<platform::DisplayObject>& object, const LevelRoots& roots,
                           contract::ModuleShellHandle& shell) const = 0;
    // The placed level handed over in the family's order.
    virtual void handOver(RunningLevel& level) const = 0;
    // A press on the level's clip that the hand-over armed.
    virtual void press(RunningLevel& level, platform::PointerEvent& press) const = 0;

    // --- The frames it shows -----------------------------------------------------------------------
    // The running game clip: `gameMc`, or `gamecontainer` for the container-hosted families.
    virtual contract::GameClip* gameClip(const LevelRoots& roots) const = 0;
    // The shell's floating coin button shows over the level.
    virtual bool showsCoinButton() const = 0;
    // The level's own language button opens the shell's language panel.
    virtual bool hasOwnLanguageButton() const = 0;
    // The level's clip hidden under the shell's language panel.
    virtual void hideUnderLanguagePanel(RunningLevel& level) const = 0;
    // The language panel's continue: the new language handed to the level.
    virtual void handLanguage(RunningLevel& level) const = 0;

    // --- Pause and resume --------------------------------------------------------------------------
    // The app goes to the background: the level paused where it plays and its record stored.
    virtual void pause(const PausedLevel& level) const = 0;
    // The continue popup's button: the level's clock and sounds back where it was paused.
    virtual void resume(const PausedLevel& level) const = 0;

    // --- Leave and completion ----------------------------------------------------------------------
    // The level's part of leaving it: its record stored, its clock stopped, its root out of the
    // holder, a cloud save asked for when it was left during play.
    virtual void leave(ShellCore& state, LevelExitHost& host) const = 0;
    // The level-complete page it ends on, placed, labelled and wired.
    virtual void completePage(LevelCompletePages& pages) const = 0;
    // The earn-coins panel closed over the level's score page while the complete page shows the
    // frame that hid the new-release banner: the banner comes back.
    virtual bool bannerBackAfterEarnPanel(const LevelCompletePages& pages, const LevelRoots& roots,
                                          contract::GameClip& game) const = 0;
};

// The host of id's family; a host that follows nothing and does nothing for an id that names no level.
const LevelFamilyHost& levelFamilyHost(int id);

} // namespace shell
