// The common-UI family (ids 240 to 290): a module root whose game clip the shell reaches like an
// engine level's, with the common UI's singleton handed to it.
#include "base/display_helpers.h"
#include "catalogue/complete_pages.h"
#include "catalogue/families/families.h"
#include "catalogue/families/family_parts.h"
#include "catalogue/level_exit.h"
#include "catalogue/level_hosting.h"

#include <array>

namespace shell::families {

namespace {

// Pages on which the level's input stays off after a resume.
constexpr std::array<std::string_view, 2> kNoInputPages = {"add", "empty"};

// The root as pause, resume and the language panel reach it: through its game clip, like an engine
// root.
class CommonUiFamilyRoot : public contract::LevelRoot {
public:
    CommonUiFamilyRoot(std::shared_ptr<platform::DisplayObject> keep, contract::ModuleLevelRoot& root,
                       contract::ModuleShellHandle& shell)
        : keep_(std::move(keep)), root_(root), shell_(shell) {}

    // Ignores the handle it is given and passes on the module handle stored at construction,
    // because a module root takes that other type. The module's fourth argument, the level id, is
    // read back from the root itself, so setWalkThrough_url_no must have run before this.
    void getAccess(contract::ShellHandle&, Value accessRecord, const std::string& languageKey) override {
        root_.getAccess(shell_, std::move(accessRecord), languageKey, root_.WalkThrough_url_no());
    }
    int WalkThrough_url_no() const override { return root_.WalkThrough_url_no(); }
    void setWalkThrough_url_no(int levelId) override { root_.setWalkThrough_url_no(levelId); }
    // Dereferences without a check, so the root must have a game clip; held turns away a module
    // without one.
    contract::GameClip& gameMc() override { return *root_.gameMc(); }
    std::shared_ptr<platform::Clip> display() override { return root_.display(); }

private:
    // Shares ownership of the display object so that root_, a plain reference, stays valid for as
    // long as a pause or resume holds this wrapper.
    std::shared_ptr<platform::DisplayObject> keep_;
    contract::ModuleLevelRoot& root_;
    // Borrowed, not owned: the handle has to outlive every kept copy of this root.
    contract::ModuleShellHandle& shell_;
};

class CommonUiFamily final : public LevelFamilyHost {
public:
    // Both the module root and its game clip must exist. The result carries the module alone, with
    // the engine slot null, so later steps cannot take the engine path by mistake.
    std::optional<LevelRoots> held(const LevelRoots& found) const override {
        if (found.module == nullptr || found.module->gameMc() == nullptr) {
            return std::nullopt;
        }
        return LevelRoots{nullptr, found.module};
    }

    KeptLevel keep(const std::shared_ptr<platform::DisplayObject>& object, const LevelRoots& roots,
                   contract::ModuleShellHandle& shell) const override {
        if (roots.module == nullptr) {
            return {};
        }
        // A module that also brings a container is kept as container and page clip, and is then
        // paused through those; the wrapper below is for a root with only a game clip.
        if (roots.container() != nullptr) {
            return keptContainer(object, roots);
        }
        return {std::make_shared<CommonUiFamilyRoot>(object, *roots.module, shell), nullptr, nullptr};
    }

    // Hands over in two stages: the root first gets the common object and the id, and the common
    // object its way back to the shell, then getAccess runs. Language, sound, coins and the pause
    // flag follow it. The common object may be absent, and the root is still handed over without
    // it.
    void handOver(RunningLevel& level) const override {
        contract::ModuleLevelRoot* root = level.roots().module;
        if (root == nullptr) {
            return;
        }
        const ShellCore& s = level.state();
        contract::ModuleShellHandle& shell = level.host().shellHandle();
        const auto& common = level.commonUi();
        const int id = s.ssst;
        root->setObjCommon(common);
        root->setWalkThrough_url_no(id);
        if (common) {
            common->setRootAccess(&shell);
            common->setIsMobilePlatform(true);
        }
        root->getAccess(shell, s.obj, s.dummyLang, id);
        // Fetched only after getAccess, so the captions go to the clip the root has at that point.
        const auto game = root->gameMc() != nullptr ? root->gameMc()->clip() : nullptr;
        labelChild(game, "playbtn1.p1", s.dummyLang);
        labelChild(game, "btnLoad.p1", s.dummyLang);
        if (common) {
            common->setLanguge(s.languge);
            common->setEffctsound(s.effectsoundoff);
            common->setBgsoundon(s.bgsoundoff);
            common->setCoins(s.totalCoins);
            // Clears the pause flag last, so that a flag left set on the shared common object does
            // not hold the new level.
            common->setPausevar(false);
        }
    }

    // Nothing to do on a press: this family shows no coin button, so there is none to hide when
    // play starts.
    void press(RunningLevel&, platform::PointerEvent&) const override {}

    contract::GameClip* gameClip(const LevelRoots& roots) const override {
        return roots.module != nullptr ? roots.module->gameMc() : nullptr;
    }
    bool showsCoinButton() const override { return false; }
    bool hasOwnLanguageButton() const override { return false; }
    void hideUnderLanguagePanel(RunningLevel& level) const override {
        if (auto* game = level.runningGameClip()) {
            game->setVisible(false);
        }
    }

    // Undoes hideUnderLanguagePanel by showing the clip again, then repeats getAccess with the
    // current language. The captions are set after that call, so they have the last word over
    // whatever it does to them. Unlike handOver, the button captions here use languge, while
    // getAccess still gets dummyLang.
    void handLanguage(RunningLevel& level) const override {
        contract::ModuleLevelRoot* root = level.roots().module;
        if (root == nullptr) {
            return;
        }
        const ShellCore& s = level.state();
        contract::GameClip* game = root->gameMc();
        if (game != nullptr) {
            game->setVisible(true);
        }
        root->getAccess(level.host().shellHandle(), s.obj, s.dummyLang, s.ssst);
        if (const auto& common = level.commonUi()) {
            common->setLanguge(s.languge);
        }
        const auto clip = game != nullptr ? game->clip() : nullptr;
        for (const char* path : {"btnLoad.p1", "playbtn1.p1", "sharedPopup.lang1", "sharedPopup.btnPlay",
                                 "sharedPopup.btnContinue"}) {
            labelChild(clip, path, s.languge);
        }
    }

    void pause(const PausedLevel& level) const override { pauseGameClip(level); }
    void resume(const PausedLevel& level) const override { resumeGameClip(level, kNoInputPages); }

    // With false, the clock is stopped on the container if the root has one, else on the game
    // clip.
    void leave(ShellCore& state, LevelExitHost& host) const override { leaveModule(state, host, false); }

    // The level's own page, on its frame of the family, with a drawn score.
    void completePage(LevelCompletePages& pages) const override {
        const ShellCore& s = pages.state();
        contract::ModuleLevelRoot* module = pages.host().moduleLevel();
        // Null when there is no module, no game clip or no mcGameCong child; the level then gets
        // no page and nothing is wired.
        const auto page = congPage(module != nullptr ? module->gameMc() : nullptr);
        if (!page) {
            return;
        }
        // The frame changes before the lookups below, so that they find the children of the page
        // as it will be shown.
        page->gotoAndStop(2);
        pages.moreTiles(*page, &LevelCompletePages::Cmorefun);
        showObject(page->child("moreg"), false);
        pages.pressOn(page, "sharebtn", "shareGameFun", &LevelCompletePages::shareGameFun);
        setText(page, "leveltxt", std::to_string(s.ssst));
        pages.pressOn(page, "mcNext1", "onclickNextFun", &LevelCompletePages::onclickNextFun);
        pages.pressOn(page, "playagnbtn2", "Cplayagnfn", &LevelCompletePages::Cplayagnfn);
        // The score shown comes from drawScore, not from the level's stored record.
        setText(page, "score1", std::to_string(pages.drawScore()));
        pages.pressOn(page, "earnbtn1", "onEarnFun1", &LevelCompletePages::onEarnFun1);
        setText(page, "txtCoins", std::to_string(s.totalCoins));
        pages.pressOn(page, "CongRate", "Ratingfun1", &LevelCompletePages::Ratingfun1);
        pages.pressOn(page, "moreg", "moregamelisten", &LevelCompletePages::moregamelisten);
        pages.pressOn(page, "supportbtn", "contactfn", &LevelCompletePages::contactfn);
    }

    // completePage stops the page on frame 2, so this is false until something moves the page on
    // to frame 3. It is also false when the clip has no such page.
    bool bannerBackAfterEarnPanel(const LevelCompletePages&, const LevelRoots&,
                                  contract::GameClip& game) const override {
        const auto page = congPage(&game);
        return page && page->currentFrame() == 3;
    }
};

} // namespace

// Built on the first call and shared by every level of the family. It has no fields, so anything
// that belongs to one level must come in through the arguments.
const LevelFamilyHost& commonUiFamily() {
    static const CommonUiFamily family;
    return family;
}

} // namespace shell::families
