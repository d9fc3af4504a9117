// The renumbered family (ids 295 to 324, shown as the id minus 4): a level in its `gamecontainer`
// with its own language button and level-complete page; its input comes back through the common
// UI's resume hook.
#include "base/display_helpers.h"
#include "base/level_families.h"
#include "catalogue/complete_pages.h"
#include "catalogue/families/families.h"
#include "catalogue/families/family_parts.h"
#include "catalogue/level_exit.h"
#include "catalogue/level_hosting.h"

namespace shell::families {

namespace {

// Only the number the player sees is shifted: id 295 reads 291 and id 324 reads 320. The calls
// into the level below pass the unshifted id.
constexpr int kShownOffset = 4;

// Holds no state of its own: what a call needs comes in through its arguments, so one const object
// can serve the whole family. In contrast to the sub-game family, the pause flag and the clock are
// driven on the container here, not on its page clip.
class RenumberedFamily final : public ContainerHostedFamily {
public:
    void handOver(RunningLevel& level) const override {
        contract::ModuleLevelRoot* root = level.roots().module;
        if (root == nullptr) {
            return;
        }
        ShellCore& s = level.state();
        const int id = s.ssst;
        // May be null. The root is then still handed its id, platform flag and access, and just
        // the number on the title page is left out.
        contract::GameContainer* container = root->gamecontainer();
        root->setWalkThrough_url_no(id);
        root->setIsMobilePlatform(true);
        // The hint count starts as the coin total, so 40 coins give a count of 40. This and the
        // two sound flags are set before the level is handed over below.
        s.TotalHintCount = s.totalCoins;
        s.effctsound = s.effectsoundoff;
        s.bgsoundon = s.bgsoundoff;
        level.handToSingleton();
        root->getAccess(level.host().shellHandle(), s.obj, s.dummyLang, id);
        // Written after getAccess, so this is the number that stands when the hand-over returns.
        setText(container != nullptr ? container->clip() : nullptr, "titilepage.levno",
                std::to_string(id - kShownOffset));
    }

    // handOver arms no presses in this family, so there is nothing to answer here.
    void press(RunningLevel&, platform::PointerEvent&) const override {}

    bool hasOwnLanguageButton() const override { return true; }

    // The language is changed by entering the level again: getAccess is repeated with the current
    // `dummyLang`, and the shown number is written once more after it.
    void handLanguage(RunningLevel& level) const override {
        contract::ModuleLevelRoot* root = level.roots().module;
        if (root == nullptr) {
            return;
        }
        const ShellCore& s = level.state();
        contract::GameContainer* container = root->gamecontainer();
        if (container != nullptr) {
            // The clip was hidden under the language panel and has to be shown again.
            container->setVisible(true);
        }
        root->getAccess(level.host().shellHandle(), s.obj, s.dummyLang, s.ssst);
        setText(container != nullptr ? container->clip() : nullptr, "titilepage.levno",
                std::to_string(s.ssst - kShownOffset));
    }

    void pause(const PausedLevel& level) const override {
        if (level.container == nullptr || level.page == nullptr) {
            return;
        }
        level.container->setPausevar(true);
        // On the pages listed here the clock and `removel` are left alone, but the pause flag
        // above and the storing below still take place.
        if (!onAnyOf(*level.page, kRenumberedUnpausedPages)) {
            level.container->clearClock();
            level.container->removel();
        }
        level.state.storeData1(level.container->sharedobjData());
    }

    // Does nothing without a container and page, or when the page is one of those that are not
    // resumed.
    void resume(const PausedLevel& level) const override {
        if (level.container == nullptr || level.page == nullptr || onAnyOf(*level.page, kUnresumedPages)) {
            return;
        }
        // Its input comes back through the common UI's resume hook.
        level.container->startClock();
        // An empty std::function throws when called, hence the test. The sounds are stopped before
        // soundreset, because the reverse order would silence what it has just started.
        if (level.stopAllSounds) {
            level.stopAllSounds();
        }
        level.container->soundreset();
    }

    void leave(ShellCore& state, LevelExitHost& host) const override { leaveModule(state, host, false); }

    // The level's own page on its frame of the family; the last level offers more games for next.
    void completePage(LevelCompletePages& pages) const override {
        const ShellCore& s = pages.state();
        const int id = s.ssst;
        contract::GameContainer* container = completedContainer(pages);
        // This test also covers the container: the starFun1 call near the end relies on a page
        // being found only when there is a container.
        const auto page = congPage(container);
        if (!page) {
            return;
        }
        page->setPosition(0, 0);
        // The frame is chosen before the children are looked up, since a clip's children can
        // differ from frame to frame.
        page->gotoAndStop(3);
        pages.moreTiles(*page, &LevelCompletePages::Cmorefun);
        labelChild(page, "achivetxt2", s.dummyLang);
        setText(page, "TtxtCoins1", std::to_string(s.totalCoins));
        pages.pressOn(page, "sharebtn", "shareGameFun", &LevelCompletePages::shareGameFun);
        // Hidden first, then shown again for the last level only, where it takes the place of
        // `mcNext`.
        showObject(page->child("mccs"), false);
        if (id == kLastLevelId) {
            showObject(page->child("mcNext"), false);
            showObject(page->child("mccs"), true);
            pages.pressOn(page, "mccs", "moregamelisten", &LevelCompletePages::moregamelisten);
        }
        setText(page, "levelNo", shownLevelNumber(id));
        pages.pressOn(page, "Home_btn", "PonclickHomeFun", &LevelCompletePages::PonclickHomeFun);
        pages.pressOn(page, "commentMc", "Ratingfun11", &LevelCompletePages::Ratingfun1);
        pages.pressOn(page, "earnbtn1", "onEarnFun1", &LevelCompletePages::onEarnFun1);
        for (const char* caption : {"Home_btn", "commentMc", "playagnbtn1"}) {
            labelChild(page, caption, s.languge);
        }
        pages.pressOn(page, "mcNext", "onclickNextFun", &LevelCompletePages::onclickNextFun);
        for (const char* caption : {"mcNext.txt1", "txt1", "txt2", "txt3", "txt4"}) {
            labelChild(page, caption, s.dummyLang);
        }
        showObject(page->child("star"), true);
        container->starFun1();
        labelChild(page, "sharebtn.txt1", s.languge);
        labelChild(page, "contactbtn", s.languge);
        pages.pressOn(page, "contactbtn", "contactfn", &LevelCompletePages::contactfn);
    }

    bool bannerBackAfterEarnPanel(const LevelCompletePages&, const LevelRoots& roots,
                                  contract::GameClip&) const override {
        return congPageOnSecondFrame(roots);
    }
};

} // namespace

// Built on the first call and kept until the program ends; callers get a reference and own
// nothing.
const LevelFamilyHost& renumberedFamily() {
    static const RenumberedFamily family;
    return family;
}

} // namespace shell::families
