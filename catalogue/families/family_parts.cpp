// The rules several families share.
#include "catalogue/families/family_parts.h"

#include "catalogue/complete_pages.h"
#include "catalogue/level_exit.h"
#include "catalogue/level_hosting.h"

namespace shell::families {

namespace {

// Pages of a level on which leaving is not leaving during play.
constexpr std::array<std::string_view, 5> kPagesOutsidePlay = {"add", "start", "inst", "cong", "empty"};

} // namespace

std::optional<LevelRoots> containerRoot(const LevelRoots& found) {
    if (found.module == nullptr || found.module->gamecontainer() == nullptr) {
        return std::nullopt;
    }
    // Only the module is carried over, even if an engine root was found beside it.
    return LevelRoots{nullptr, found.module};
}

// Both pointers share ownership with object but point at the container and its page clip. Neither
// is deleted on its own; they stay valid because object is kept alive, so object must be what owns
// them.
KeptLevel keptContainer(const std::shared_ptr<platform::DisplayObject>& object, const LevelRoots& roots) {
    contract::GameContainer* container = roots.container();
    if (container == nullptr) {
        return {};
    }
    return {nullptr, std::shared_ptr<contract::GameClip>(object, container),
            std::shared_ptr<contract::GameClip>(object, &container->gameMc())};
}

std::shared_ptr<platform::Clip> congPage(contract::GameClip* clip) {
    const auto own = clip != nullptr ? clip->clip() : nullptr;
    return own ? own->child<platform::Clip>("mcGameCong") : nullptr;
}

contract::GameContainer* completedContainer(LevelCompletePages& pages) {
    // The other roots stay null in this temporary, so the lookup goes through the same container()
    // accessor as for a running level.
    return LevelRoots{.module = pages.host().moduleLevel()}.container();
}

// Labels must match exactly, and an empty list gives false.
bool onAnyOf(const contract::GameClip& clip, std::span<const std::string_view> pages) {
    const std::string label = clip.currentLabel();
    for (const std::string_view page : pages) {
        if (label == page) {
            return true;
        }
    }
    return false;
}

bool pageWithoutCoinButton(const std::string& label) {
    for (const auto page : kUnpausedPages) {
        if (label == page) {
            return true;
        }
    }
    return false;
}

// Any label not listed counts as play. "game" is such a label although kUnpausedPages holds it:
// leaving from "game" asks for a cloud save, while pausing on it stops no clock.
bool duringPlay(const std::string& page) {
    for (const auto outside : kPagesOutsidePlay) {
        if (page == outside) {
            return false;
        }
    }
    return true;
}

void putSoundFlags(ShellCore& state) {
    state.sharedobj3.set("effectsoundoff", state.effectsoundoff);
    state.sharedobj3.set("bgsoundoff", state.bgsoundoff);
}

// The record is stored outside the page test, so progress is kept on each page, also where the
// clock and input are left alone.
void pauseGameClip(const PausedLevel& level) {
    if (level.level == nullptr) {
        return;
    }
    contract::GameClip& game = level.level->gameMc();
    if (!onAnyOf(game, kUnpausedPages)) {
        game.setPausevar(true);
        game.removel();
        game.clearClock();
    }
    level.state.storeData1(game.sharedobjData());
}

void resumeGameClip(const PausedLevel& level, bool stopsSounds,
                    std::span<const std::string_view> noInputPages) {
    if (level.level == nullptr) {
        return;
    }
    contract::GameClip& game = level.level->gameMc();
    // Same list as in pauseGameClip, so the two stay paired: a page that was not paused is not
    // restarted.
    if (onAnyOf(game, kUnpausedPages)) {
        return;
    }
    // startClock clears a clock still running under the level's handle: never two clocks.
    game.startClock();
    if (stopsSounds && level.stopAllSounds) {
        level.stopAllSounds();
    }
    game.soundreset();
    // The level re-arms its handlers under the events it armed them on itself, so a level that
    // navigates on pointer down keeps doing so after a return from the background.
    if (!onAnyOf(game, noInputPages)) {
        game.reattachInput();
    }
}

void hideContainerPage(RunningLevel& level) {
    if (contract::GameContainer* container = level.roots().container()) {
        container->gameMc().setVisible(false);
    }
}

// Without a container, clock, record and page are all the game clip. With one, the record is the
// container's and the page label comes from its page clip; clockOnPage then chooses between those
// two for the clock. Each may be null when the root has neither.
void leaveModule(ShellCore& state, LevelExitHost& host, bool clockOnPage) {
    contract::ModuleLevelRoot* root = host.moduleLevel();
    if (root == nullptr) {
        return;
    }
    contract::GameContainer* container = root->gamecontainer();
    contract::GameClip* game = root->gameMc();
    contract::GameClip* clock =
        clockOnPage && container != nullptr
            ? &container->gameMc()
            : (container != nullptr ? static_cast<contract::GameClip*>(container) : game);
    contract::GameClip* record = container != nullptr ? static_cast<contract::GameClip*>(container) : game;
    contract::GameClip* page = container != nullptr ? &container->gameMc() : game;
    // Stopped even when the level is no longer loaded, so a clock cannot run on after the level
    // has gone.
    if (clock != nullptr) {
        clock->clearClock();
    }
    if (host.levelLoaded()) {
        if (record != nullptr) {
            // leaving() comes before the record is read, so that what it adds is stored too, and
            // both come before the root is taken out of its holder.
            record->leaving();
            state.storeData1(record->sharedobjData());
        }
        if (const auto holder = host.placed("MC1")) {
            holder->removeChildAt(0);
        }
    }
    // Outside the levelLoaded test, so a root already removed can still lead to a cloud save. It
    // comes after storeData1, when the record has been handed to the shell's state.
    if (page != nullptr && duringPlay(page->currentLabel())) {
        host.cloudSaveAfterPlay();
    }
}

} // namespace shell::families
