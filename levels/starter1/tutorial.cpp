// L1's tutorial: the paged panel on the room view and the skip button's dialog as kit rows, and the
// guide's gates in the engine's hooks. The guide runs the decision list from the clock in tutorial mode.
#include "engine/api/game_face.h"
#include "engine/api/hints.h"
#include "engine/api/kit.h"
#include "levels/starter1/starter1.h"

namespace starter1 {

using engine::GameFace;

namespace {

using GuidePtr = std::shared_ptr<Guide>;

constexpr int kPages = 17;
constexpr int kLastIntroPage = 3; // the pages after it up to 11 are never shown
constexpr int kResumePage = 12;

// While a question is open the shell's coin button is dimmed and takes no input.
void dimCoinButton(GameFace& g, bool dimmed) {
    auto* shell = g.Mc_root();
    if (shell == nullptr || !shell->earnbtn1()) {
        return;
    }
    auto button = shell->earnbtn1();
    button->setAlpha(dimmed ? 0.8 : 1.0);
    button->setPointerInput(!dimmed);
}

void hide(GameFace& g, const char* path) {
    if (auto o = g.child(path)) {
        o->setVisible(false);
    }
}

// Free play: after No on the panel and after Yes on the skip dialog (their press sound first).
void toFreePlay(GameFace& g, const GuidePtr& guide) {
    g.GlowVisFalseFun();
    g.state().set("tutovar", true);
    guide->closecheck = true;
    hide(g, "tutorial");
    hide(g, "tutorialskip");
    hide(g, "tutorialskip_mc");
    zoomfalse(g);
    dimCoinButton(g, false);
    g.state().set("starttuto", true);
}

void starttut(GameFace& g, const GuidePtr& guide) {
    hide(g, "tutorial");
    g.state().set("starttuto", true);
    if (!g.state().flag("task_show")) {
        g.FinishAll();
    }
    dimCoinButton(g, false);
    g.GlowVisFalseFun();
    guide->hintcheck = true;
    if (auto skip = g.child("tutorialskip")) {
        skip->setVisible(true);
    }
}

// The room view's part: the panel while the question is open, the skip button's dialog in tutorial
// mode.
engine::kit::Instances tutorialRows(const GuidePtr& guide) {
    return {
        engine::kit::PagedPanel{.at = {"main1", "tutorial", ""},
                                .hiddenWhen = {"starttuto"},
                                .pages = kPages,
                                .skipFrom = kLastIntroPage,
                                .skipTo = kResumePage,
                                .turnHandler = "tutorial_yes",
                                .noHandler = "tutorial_no",
                                .doneHandler = "starttutfun",
                                .pressSound = "ClickSnd1",
                                .opened = [](GameFace& g) { dimCoinButton(g, true); },
                                .declined = [guide](GameFace& g) { toFreePlay(g, guide); },
                                .finished = [guide](GameFace& g) { starttut(g, guide); }},
        engine::kit::AskDialog{.at = {"main1", "tutorialskip_mc", ""},
                               .opener = "tutorialskip",
                               .openHandler = "tutskipfun",
                               .noHandler = "tutorial_noskip",
                               .yesHandler = "tutorial_yesskip",
                               .answerSound = "ClickSnd1",
                               .opened =
                                   [guide](GameFace& g) {
                                       dimCoinButton(g, true);
                                       guide->hintcheck = false;
                                   },
                               .declined =
                                   [guide](GameFace& g) {
                                       dimCoinButton(g, false);
                                       guide->hintcheck = true;
                                   },
                               .accepted = [guide](GameFace& g) { toFreePlay(g, guide); }},
    };
}

} // namespace

void addTutorial(engine::LevelDefinition& d, const GuidePtr& guide) {
    for (engine::kit::Instance& row : tutorialRows(guide)) {
        d.kit.push_back(std::move(row));
    }
    d.setUp = [guide](GameFace& g) {
        guide->closecheck = freePlay(g);
        guide->hintcheck = g.state().flag("starttuto");
        guide->invhintcheck = false;
    };
    d.backGate = [guide](const GameFace&) { return guide->closecheck; };
    d.taskButtonGate = [guide](const GameFace&) { return guide->closecheck; };
    d.pickupStart = [guide](GameFace&) { guide->hintcheck = false; };
    d.pickupHook = [guide](GameFace& g) {
        g.enabletrue();
        guide->hintcheck = true;
    };
    d.onRearrange = [guide](GameFace&) { guide->invhintcheck = true; };
    d.slotPress = [guide](GameFace&) {
        guide->hintcheck = false;
        guide->invhintcheck = false;
    };
    d.slotRelease = [guide](GameFace&) {
        if (!guide->invhintcheck) {
            guide->hintcheck = true;
        }
    };
    d.timerFun = [guide](GameFace& g) {
        if (freePlay(g) || !g.state().flag("task_show") || !guide->hintcheck) {
            return;
        }
        if (g.currentLabel() == "main1") {
            zoomfalse(g);
        }
        g.hints().HintCountFun1();
    };
    // A tutorial game left before its task panel was ever closed opens it again, so the guide can start.
    d.taskPanelAtStart = [](const GameFace& g) {
        const auto& s = g.state();
        return s.flag("starttuto") && !s.flag("tutovar") && !s.flag("task_show");
    };
}

} // namespace starter1
