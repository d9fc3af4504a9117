// The container family (ids 203 to 239): a level in its `gamecontainer`, which brings its own
// level-complete page (`mcGameCong`).
#include "base/display_helpers.h"
#include "catalogue/complete_pages.h"
#include "catalogue/families/families.h"
#include "catalogue/families/family_parts.h"
#include "catalogue/level_exit.h"
#include "catalogue/level_hosting.h"

namespace shell::families {

namespace {

// The captions, buttons and texts of the level's page that the shell wires.
void wireCompletePage(LevelCompletePages& pages, const std::shared_ptr<platform::Clip>& page) {
    const ShellCore& s = pages.state();
    // The next_level.txt caption set here is set again by completePage with the other key, so this
    // function has to run before that line.
    for (const char* caption :
         {"CongHome", "CongRetry", "CongRate", "achivetxt2", "next_level.txt", "txt1", "txt2"}) {
        labelChild(page, caption, s.languge);
    }
    setText(page, "leveltxt", std::to_string(s.ssst));
    pages.pressOn(page, "CongHome", "HonclickHomeFun", &LevelCompletePages::HonclickHomeFun);
    pages.pressOn(page, "CongRetry", "HonclickRetryFun", &LevelCompletePages::HonclickRetryFun);
    pages.pressOn(page, "CongRate", "onclickRateFun", &LevelCompletePages::onclickRateFun);
    pages.pressOn(page, "earnbtn1", "onEarnFun1", &LevelCompletePages::onEarnFun1);
    setText(page, "txtCoins", std::to_string(s.totalCoins));
}

// The base class supplies holding, keeping, the game clip and hiding under the language panel, all
// by way of the container; only what differs is defined here.
class ContainerFamily final : public ContainerHostedFamily {
public:
    void handOver(RunningLevel& level) const override {
        contract::ModuleLevelRoot* root = level.roots().module;
        if (root == nullptr) {
            return;
        }
        const ShellCore& s = level.state();
        contract::GameContainer* container = root->gamecontainer();
        const auto page = container != nullptr ? container->gameMc().clip() : nullptr;
        root->setWalkThrough_url_no(s.ssst);
        // No id is passed, unlike in the common-UI family: the root has just been given it by
        // setWalkThrough_url_no, which is why that call comes first.
        root->getAccess(level.host().shellHandle(), s.obj, s.languge, std::nullopt);
        level.handToSingleton();
        if (const auto& common = level.commonUi()) {
            // Set after handToSingleton, so the common object ends with the shell's current
            // language.
            common->setLanguge(s.languge);
        }
        if (page) {
            // Ends the hand-over on the title page. As "start" is one of kUnpausedPages, a pause
            // at this point stores the record but touches neither clock nor input.
            page->gotoAndStop("start");
        }
    }

    void press(RunningLevel&, platform::PointerEvent&) const override {}

    bool hasOwnLanguageButton() const override { return false; }

    // Shows the page that the language panel hid and changes its captions in place; the root does
    // not get a second getAccess here.
    void handLanguage(RunningLevel& level) const override {
        contract::GameContainer* container = level.roots().container();
        const ShellCore& s = level.state();
        const auto page = container != nullptr ? container->gameMc().clip() : nullptr;
        showObject(page, true);
        for (const char* clip :
             {"mc_Indication.lang1", "mc_Indication.btnContinue", "mc_Indication.btnPlay"}) {
            labelChild(page, clip, s.languge);
        }
        // The frame count of btnContinue decides for both buttons: with 9 frames neither is
        // relabelled, with 10 both are. A missing page or button skips the step.
        if (auto next = page ? page->child<platform::Clip>("btnContinue") : nullptr;
            next && next->totalFrames() >= 10) {
            labelChild(page, "btnContinue", s.languge);
            labelChild(page, "btnPlay", s.languge);
        }
    }

    // The page clip only tells which page is showing; the pause flag, input, clock and record
    // belong to the container. The record is stored on every page, so on "inst" the level is not
    // paused but its data is still saved.
    void pause(const PausedLevel& level) const override {
        if (level.container == nullptr || level.page == nullptr) {
            return;
        }
        if (!onAnyOf(*level.page, kUnpausedPages)) {
            level.container->setPausevar(true);
            level.container->removel();
            level.container->clearClock();
        }
        level.state.storeData1(level.container->sharedobjData());
    }

    void resume(const PausedLevel& level) const override {
        // The null tests come first because onAnyOf dereferences the page. The page list matches
        // the one in pause, so a level that was not paused does not get a clock here.
        if (level.container == nullptr || level.page == nullptr || onAnyOf(*level.page, kUnpausedPages)) {
            return;
        }
        level.container->startClock();
        level.container->soundreset();
        level.container->reattachInput();
    }

    // This family's clock runs on the container, not on the page clip, hence false.
    void leave(ShellCore& state, LevelExitHost& host) const override { leaveModule(state, host, false); }

    // The level's own page, placed and wired by the shell.
    void completePage(LevelCompletePages& pages) const override {
        const ShellCore& s = pages.state();
        const auto page = congPage(completedContainer(pages));
        if (!page) {
            return;
        }
        page->setPosition(0, 0);
        // Back to the first frame before any child is looked up or wired.
        page->gotoAndStop(1);
        pages.moreTiles(*page, &LevelCompletePages::morefun);
        pages.pressOn(page, "sharebtn", "shareGameFun", &LevelCompletePages::shareGameFun);
        wireCompletePage(pages, page);
        // The next button's caption ends on the short key.
        labelChild(page, "next_level.txt", s.dummyLang);
        pages.pressOn(page, "next_level", "onclickNextFun", &LevelCompletePages::onclickNextFun);
        pages.pressOn(page, "supportbtn", "contactfn", &LevelCompletePages::contactfn);
    }

    // True once the page has moved from frame 1, where completePage stops it, to frame 2.
    bool bannerBackAfterEarnPanel(const LevelCompletePages&, const LevelRoots& roots,
                                  contract::GameClip&) const override {
        return congPageOnSecondFrame(roots);
    }
};

} // namespace

const LevelFamilyHost& containerFamily() {
    static const ContainerFamily family;
    return family;
}

} // namespace shell::families
