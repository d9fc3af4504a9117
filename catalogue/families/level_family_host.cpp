// The family of an id, chosen here and nowhere else; and the host of an id that names no level.
#include "catalogue/families/level_family_host.h"

#include "base/level_families.h"
#include "catalogue/families/families.h"
#include "catalogue/families/family_parts.h"

namespace shell {

namespace families {

namespace {

// Follows nothing and shows nothing; leaving still stops the last loaded module root's clock.
class NoFamily final : public LevelFamilyHost {
public:
    // Nothing is ever held, whatever roots were found, and keep likewise returns an empty level,
    // so there is nothing to pause or resume.
    std::optional<LevelRoots> held(const LevelRoots&) const override { return std::nullopt; }
    KeptLevel keep(const std::shared_ptr<platform::DisplayObject>&, const LevelRoots&,
                   contract::ModuleShellHandle&) const override {
        return {};
    }
    void handOver(RunningLevel&) const override {}
    void press(RunningLevel&, platform::PointerEvent&) const override {}
    // Still answers for a root passed in directly: the engine's clip first, else the container,
    // else null. A module's own game clip is not considered.
    contract::GameClip* gameClip(const LevelRoots& roots) const override {
        return roots.engine != nullptr ? &roots.engine->gameMc() : roots.container();
    }
    bool showsCoinButton() const override { return false; }
    bool hasOwnLanguageButton() const override { return false; }
    void hideUnderLanguagePanel(RunningLevel& level) const override { hideContainerPage(level); }
    void handLanguage(RunningLevel&) const override {}
    void pause(const PausedLevel&) const override {}
    void resume(const PausedLevel&) const override {}
    // Not empty like its neighbours: a module root loaded earlier may still have a running clock,
    // a record to store and a place in the holder.
    void leave(ShellCore& state, LevelExitHost& host) const override { leaveModule(state, host, false); }
    void completePage(LevelCompletePages&) const override {}
    bool bannerBackAfterEarnPanel(const LevelCompletePages&, const LevelRoots&,
                                  contract::GameClip&) const override {
        return false;
    }
};

} // namespace

const LevelFamilyHost& noFamily() {
    static const NoFamily family;
    return family;
}

} // namespace families

// Always returns a usable host, so callers need no null test. Id 210, for example, lies in the
// container range and gets containerFamily().
const LevelFamilyHost& levelFamilyHost(int id) {
    switch (levelFamily(id)) {
    case LevelFamily::Engine:
        return families::engineFamily();
    case LevelFamily::SubGame:
        return families::subGameFamily();
    case LevelFamily::Container:
        return families::containerFamily();
    case LevelFamily::CommonUi:
        return families::commonUiFamily();
    case LevelFamily::Renumbered:
        return families::renumberedFamily();
    // None leaves the switch for the return below, as would an enumerator without a case. A new
    // family therefore needs its own case here, or its levels do nothing.
    case LevelFamily::None:
        break;
    }
    return families::noFamily();
}

} // namespace shell
