// What several families' rules share: the pages they treat alike, and pausing, resuming and leaving
// a level through its game clip or its container.
#pragma once

#include "base/shell_core.h"
#include "catalogue/families/level_family_host.h"
#include "contract/hosted_level.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace shell::families {

// A container-hosted family holds a module root with a `gamecontainer`.
std::optional<LevelRoots> containerRoot(const LevelRoots& found);
// The container and its page clip, kept alive by object; none for a root without a container.
KeptLevel keptContainer(const std::shared_ptr<platform::DisplayObject>& object, const LevelRoots& roots);
// The level-complete page a level brings (`mcGameCong`) in clip, or null.
std::shared_ptr<platform::Clip> congPage(contract::GameClip* clip);

// The running module's `gamecontainer` as its level-complete page finds it; null without one.
contract::GameContainer* completedContainer(LevelCompletePages& pages);

// The container's page clip hidden under the shell's language panel.
void hideContainerPage(RunningLevel& level);

// The families whose module root brings a `gamecontainer`: they hold and keep it alike, its clip is
// their game clip, the shell's coin button does not show over it, and its page hides under the
// shell's language panel.
class ContainerHostedFamily : public LevelFamilyHost {
public:
    std::optional<LevelRoots> held(const LevelRoots& found) const override { return containerRoot(found); }

    KeptLevel keep(const std::shared_ptr<platform::DisplayObject>& object, const LevelRoots& roots,
                   contract::ModuleShellHandle&) const override {
        return keptContainer(object, roots);
    }

    contract::GameClip* gameClip(const LevelRoots& roots) const override { return roots.container(); }
    bool showsCoinButton() const override { return false; }
    void hideUnderLanguagePanel(RunningLevel& level) const override { hideContainerPage(level); }

protected:
    // The container's level-complete page shows its second frame.
    static bool congPageOnSecondFrame(const LevelRoots& roots) {
        const auto page = congPage(roots.container());
        return page && page->currentFrame() == 2;
    }
};

// The clip shows one of the pages.
bool onAnyOf(const contract::GameClip& clip, std::span<const std::string_view> pages);

// Pages on which a level is neither paused nor resumed: its title, instructions, pre-game and score.
inline constexpr std::array<std::string_view, 4> kUnpausedPages = {"start", "inst", "game", "cong"};
// Pages of the sub-game and renumbered families on which a level is not resumed.
inline constexpr std::array<std::string_view, 3> kUnresumedPages = {"start", "inst", "cong"};
// Pages of the renumbered family on which its clock and input stay off.
inline constexpr std::array<std::string_view, 4> kRenumberedUnpausedPages = {"add", "start", "cong", "empty"};

// Pages of a level over which the shell's coin button does not show.
bool pageWithoutCoinButton(const std::string& label);

// Left from this page, the level was left during play: a cloud save is asked for.
bool duringPlay(const std::string& page);

// The two sound switches into the main record, unsaved.
void putSoundFlags(ShellCore& state);

// Pausing and resuming a level through its root's game clip: a new clock, the level's own resume of
// pause flag and music, then its input, unless the clip shows one of noInputPages.
void pauseGameClip(const PausedLevel& level);
void resumeGameClip(const PausedLevel& level, std::span<const std::string_view> noInputPages);
// The root's game clip with a new clock, where a resume reaches it; null where it does not.
contract::GameClip* resumedGameClip(const PausedLevel& level);

// Leaving the last loaded module root, even when it is no longer in the holder: its clock stopped
// (on the page clip when clockOnPage, else on the container, else on its game clip), its record
// stored and its root removed while it is placed, and a cloud save asked for when its page was
// left during play.
void leaveModule(ShellCore& state, LevelExitHost& host, bool clockOnPage);

} // namespace shell::families
