// The downloaded level families that do not run on the packaged engine, as the shell sees them: the
// sub-game (ids 102..202), container (203..239), common-UI (240..290) and renumbered (295..324)
// families. A module's root display object implements ModuleLevelRoot; the shell finds it by that.
// Clips the shell only relabels (start-page buttons, the coin text, the title page's level number)
// stay in the display tree under their instance names.
#pragma once

#include "contract/level_module.h"
#include "contract/shell_handle.h"
#include "platform/core/value.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Clip;
} // namespace platform

namespace contract {

class CommonUi;

// `gamecontainer`: the game clip of the sub-game, container and renumbered families. As a GameClip,
// its label and page are its page clip's, its record is the container's `sharedobj`, and its clock,
// pause flag and input are the container's own (the container and renumbered families keep their
// clock there). Its page clip `gameMc` is a GameClip of its own: the sub-game family's clock and
// pause flag are the page clip's.
class GameContainer : public GameClip {
public:
    virtual GameClip& gameMc() = 0;
    // The sub-game's reset of its state before a new game.
    virtual void resets() = 0;
    // Follows the shell's music flag after the shell flipped it.
    virtual void gamesound() = 0;
    // `sharedobj` emptied and left without a record (`data` unset), handing nothing to the shell.
    virtual void unsetSharedobjData() = 0;
    // The renumbered family's stars on its level-complete page.
    virtual void starFun1() = 0;
};

class ModuleLevelRoot {
public:
    virtual ~ModuleLevelRoot() = default;

    // The hand-over. levelId is given to the common-UI and renumbered families only. May run again
    // after a language change (common-UI and renumbered families).
    virtual void getAccess(ModuleShellHandle& shell, platform::Value accessRecord,
                           const std::string& languageKey, std::optional<int> levelId) = 0;
    virtual int WalkThrough_url_no() const = 0;
    virtual void setWalkThrough_url_no(int levelId) = 0;
    // The common-UI family's game clip; null in the others.
    virtual GameClip* gameMc() = 0;
    // The container of the sub-game, container and renumbered families; null in the common-UI one.
    virtual GameContainer* gamecontainer() = 0;
    // The common-UI family's own reference to the singleton, replaced by the shell's.
    virtual void setObjCommon(std::shared_ptr<CommonUi> singleton) = 0;
    // Set true by the shell for the renumbered family.
    virtual void setIsMobilePlatform(bool on) = 0;
    // The common-UI family's play again: `removeAll()` of its game clip, then a new empty record
    // holder `sharedobj` and a new `bbj` without data; nothing is handed to the shell.
    virtual void removeAll() = 0;
    virtual void renewRecordHolder() = 0;
    // What the shell adds to its level holder.
    virtual std::shared_ptr<platform::Clip> display() = 0;
};

} // namespace contract
