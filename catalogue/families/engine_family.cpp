// The engine family (ids 1 to 101 and the starter levels): every packaged level, hosted through the
// engine's level root and its game clip.
#include "base/display_helpers.h"
#include "base/level_ids.h"
#include "catalogue/complete_pages.h"
#include "catalogue/families/families.h"
#include "catalogue/families/family_parts.h"
#include "catalogue/level_exit.h"
#include "catalogue/level_hosting.h"

#include <array>

namespace shell::families {

namespace {

// Buttons of the level's title and score pages that hide the shell's coin button.
constexpr std::array<std::string_view, 5> kStartButtons = {"playbtn", "btnPlay", "backbtn", "continuebtn",
                                                           "btnContinue"};

class EngineFamily final : public LevelFamilyHost {
public:
    std::optional<LevelRoots> held(const LevelRoots& found) const override {
        if (found.engine == nullptr) {
            return std::nullopt;
        }
        return LevelRoots{found.engine, nullptr};
    }

    KeptLevel keep(const std::shared_ptr<platform::DisplayObject>& object, const LevelRoots& roots,
                   contract::ModuleShellHandle&) const override {
        if (roots.engine == nullptr) {
            return {};
        }
        return {std::shared_ptr<contract::LevelRoot>(object, roots.engine), nullptr, nullptr};
    }

    void handOver(RunningLevel& level) const override {
        contract::LevelRoot* root = level.roots().engine;
        if (root == nullptr) {
            return;
        }
        ShellCore& s = level.state();
        RunningLevelHost& host = level.host();
        const int id = s.ssst;
        contract::GameClip& game = root->gameMc();
        showObject(host.placed("earnbtn1"), !pageWithoutCoinButton(game.currentLabel()));
        // The first opening of a packaged level on this install starts new, whatever its range held.
        if (isPackagedLevel(id, s.offcount)) {
            if (!s.clearLevelArray.isArray()) {
                s.clearLevelArray = Value::array();
            }
            if (!s.clearLevelArray.isSetAt(static_cast<std::size_t>(id))) {
                s.levelRecords[id] = Value::record();
                s.clearLevelArray.setAt(static_cast<std::size_t>(id), id);
                s.sharedobj3.set("clearLevelArray", s.clearLevelArray);
                // On disk before the level can write progress to its range file: a mark that only
                // reached memory would make the next start throw that progress away.
                s.MainStorage();
            }
        }
        root->setWalkThrough_url_no(id);
        if (auto clip = game.clip()) {
            level.armPresses(*clip);
        }
        root->getAccess(host.shellHandle(), s.obj, s.languge);
        game.showPopupLanguage(s.languge);
    }

    void press(RunningLevel& level, platform::PointerEvent& press) const override {
        const std::string name = press.target ? press.target->name() : std::string();
        for (const auto button : kStartButtons) {
            if (name == button) {
                level.host().clickSound();
                showObject(level.host().placed("earnbtn1"), false);
                return;
            }
        }
    }

    contract::GameClip* gameClip(const LevelRoots& roots) const override {
        return roots.engine != nullptr ? &roots.engine->gameMc() : nullptr;
    }
    bool showsCoinButton() const override { return true; }
    bool hasOwnLanguageButton() const override { return false; }
    void hideUnderLanguagePanel(RunningLevel& level) const override {
        if (auto* game = level.runningGameClip()) {
            game->setVisible(false);
        }
    }
    void handLanguage(RunningLevel& level) const override {
        contract::LevelRoot* root = level.roots().engine;
        if (root == nullptr) {
            return;
        }
        ShellCore& s = level.state();
        level.host().stopAllSounds();
        root->gameMc().setVisible(true);
        root->getAccess(level.host().shellHandle(), s.obj, s.languge);
    }

    void pause(const PausedLevel& level) const override { pauseGameClip(level); }
    void resume(const PausedLevel& level) const override { resumeGameClip(level, true, {}); }

    void leave(ShellCore& s, LevelExitHost& host) const override {
        if (!host.levelLoaded() || host.engineLevel() == nullptr) {
            return;
        }
        contract::GameClip& game = host.engineLevel()->gameMc();
        // The record goes to its range file before the level goes away, with what it is still owed.
        game.leaving();
        s.storeData1(game.sharedobjData());
        game.clearClock();
        const std::string page = game.currentLabel();
        if (const auto holder = host.placed("MC1")) {
            holder->removeChildAt(0);
        }
        host.shellMusic();
        if (duringPlay(page)) {
            host.cloudSaveAfterPlay();
        }
    }

    // The shell's page over the game clip; the starter levels end on their own score page.
    void completePage(LevelCompletePages& pages) const override {
        ShellCore& s = pages.state();
        contract::LevelRoot* root = pages.host().engineLevel();
        const auto game = !isStarterLevel(s.ssst) && root != nullptr ? root->gameMc().clip() : nullptr;
        if (!game) {
            return;
        }
        const auto page = pages.placeEnginePage(*game);
        game->setPointerInput(true);
        page->setVisible(true);
        page->gotoAndStop(2);
        pages.wireEnginePage();
        pages.moreTiles(*page, &LevelCompletePages::morefun);
        game->moveToTop(page);
        pages.watchEnginePage();
        pages.pressOn(page, "sharebtn1", "shareGameFun", &LevelCompletePages::shareGameFun);
        labelChild(page, "sharebtn1.txt1", s.languge);
    }

    bool bannerBackAfterEarnPanel(const LevelCompletePages& pages, const LevelRoots&,
                                  contract::GameClip&) const override {
        const auto& page = pages.enginePage();
        return !isStarterLevel(pages.state().ssst) && page && page->currentFrame() == 1;
    }
};

} // namespace

const LevelFamilyHost& engineFamily() {
    static const EngineFamily family;
    return family;
}

} // namespace shell::families
