// Puzzle help on the fixture level: the socket's skip and solution video, its paid puzzle-hint panel,
// and the walkthrough button.
#include "engine/api/text.h"
#include "engine/hints/hints.h"
#include "hint_checks.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace fixture;
using platform::Pointer;

// Stands the player in zoom3 with the skip, video and hint buttons on show. The level change is
// stored in tweak before open, because the level definition is altered while the level is being
// opened. Box_Taken is set before zoom3 is entered, so the view already finds its gate met on
// entry.
struct AtSocket : Harness {
    explicit AtSocket(std::function<void(engine::LevelDefinition&)> change = {}) {
        tweak = std::move(change);
        open(Bundle::Down);
        startNewGame();
        state().set("Box_Taken", true); // the socket's clue gate
        game().gotoAndStop("zoom3");
    }
};

TEST(PuzzleSkip, NoThenClosedThenPaid) {
    AtSocket h;
    ASSERT_TRUE(visible(h, "skip"));
    ASSERT_TRUE(visible(h, "video"));
    // Opening the level can play the same sound, so the check compares against a count taken here
    // rather than against an absolute number.
    const int clicks = h.sounds("play ClickSnd1");
    ASSERT_TRUE(h.click("skip"));
    EXPECT_EQ(h.sounds("play ClickSnd1"), clicks + 1);
    EXPECT_EQ(h.shell.calls.back(), "deductSkipPuzzleCoinsAsk 1");
    h.wait(1000); // no: the shell only closes its question
    EXPECT_FALSE(h.state().flag("i4_Hit"));

    // The click above merely asks the question with 1. Calling skipcoinfun directly plays the part
    // of the shell reporting a yes, and that is what leads to the request to pay.
    h.game().skipcoinfun(1); // yes
    EXPECT_EQ(h.shell.calls.back(), "deductSkipPuzzleCoins 2");
    // A refused payment must leave everything ready for another try. The listener is checked as
    // well as the visibility, since a button could stay on screen and no longer react.
    h.shell.answer(false); // the skip panel closed
    EXPECT_FALSE(h.state().flag("i4_Hit"));
    EXPECT_TRUE(visible(h, "skip"));
    EXPECT_TRUE(h.find("skip")->hasListener(Pointer::Down, "skipfun"));

    h.game().skipcoinfun(1);
    // The wallet is lowered by hand before the paid answer: 50 coins less 10 gives the 40 that the
    // counter must show afterwards.
    h.shell.coins -= 10;
    h.shell.answer(true);
    // The flag is set in the running state and in the saved record as soon as the answer arrives,
    // before the solve has played. Progress therefore does not depend on the animation being
    // reached.
    EXPECT_TRUE(h.state().flag("i4_Hit"));
    EXPECT_TRUE(h.record().get("i4_Hit").asBool());
    EXPECT_FALSE(visible(h, "skip"));
    EXPECT_FALSE(visible(h, "video"));
    EXPECT_EQ(engine::text(*h.find("Nearnbtn1.txtCoins")), "40");
    // 450 ms falls just short of the 500 ms delay and the next 100 ms pass it, so the two frame
    // checks close in on the start of the solve from both sides.
    h.wait(450);
    EXPECT_EQ(frameOf(h, "socket"), 1) << "the solve plays 500 ms later";
    h.wait(100);
    EXPECT_GE(frameOf(h, "socket"), 2);
    h.wait(1000);
    EXPECT_TRUE(h.state().flag("task1")) << "the puzzle's own end runs as when solved by hand";

    // Leaving and coming back sets up the view again from the state, which must not bring back the
    // buttons of a solved puzzle.
    h.game().gotoAndStop("zoom2");
    h.game().gotoAndStop("zoom3");
    EXPECT_FALSE(visible(h, "skip"));
    EXPECT_FALSE(visible(h, "video"));
}

TEST(PuzzleSkip, TheTestBeforeCharging) {
    struct Row {
        const char* what;
        std::function<void(engine::PuzzleSkip&)> change;
        bool charged;
    };
    // Key_Taken is set in each run. The first row keeps the fixture's own testFlag, so Key_Taken
    // has no bearing on it and the skip is charged. The second points testFlag at Key_Taken and
    // solves for free. The third does the same, but alwaysPay overrides the flag.
    const std::vector<Row> rows = {
        {"solved flag unset: charged", {}, true},
        {"own skip flag already set: solved free", [](engine::PuzzleSkip& s) { s.testFlag = "Key_Taken"; },
         false},
        {"always charged",
         [](engine::PuzzleSkip& s) {
             s.testFlag = "Key_Taken";
             s.alwaysPay = true;
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AtSocket h([&row](engine::LevelDefinition& d) {
            // The first row has no change, and calling an empty std::function would throw.
            if (row.change) {
                row.change(d.hints.skips[0]);
            }
        });
        h.state().set("Key_Taken", true);
        h.game().skipcoinfun(1);
        EXPECT_EQ(h.shell.count("deductSkipPuzzleCoins 2"), row.charged ? 1 : 0);
        // In a charged row the puzzle is still unsolved here, because the shell has been asked but
        // has not answered. In the free row the solve needs no answer, so the flag is already set.
        EXPECT_EQ(h.state().flag("i4_Hit"), !row.charged);
    }
}

TEST(PuzzleSkip, LeavingBeforeTheSolvePlaysCancelsIt) {
    AtSocket h;
    h.game().skipcoinfun(1);
    h.shell.answer(true);
    // The player leaves after the paid answer but within the 500 ms before the solve plays. The
    // wait then runs well past that moment: the view must still be zoom2, while the flag set by
    // the answer stays.
    ASSERT_TRUE(h.click("downbtn"));
    h.wait(1000);
    EXPECT_EQ(h.label(), "zoom2");
    EXPECT_TRUE(h.state().flag("i4_Hit"));
}

TEST(PuzzleSkip, ButtonsWaitForTheGateAndTheVideoChangesNothing) {
    {
        // A plain Harness is used here because AtSocket would set Box_Taken, the very flag whose
        // absence is being tested.
        Harness h;
        h.open(Bundle::Down);
        h.startNewGame();
        h.game().gotoAndStop("zoom3");
        EXPECT_FALSE(visible(h, "skip")) << "the clue gate does not hold yet";
        EXPECT_FALSE(visible(h, "video"));
    }
    AtSocket h;
    ASSERT_TRUE(h.click("video"));
    EXPECT_EQ(h.shell.calls.back(), "deductskipvideoCoins 1 99");
    // The address is stored under the pair 99 and 1, the same two numbers that the call passes in
    // the opposite order.
    EXPECT_EQ(h.shell.videoUrls[std::make_pair(99, 1)], kVideoUrl);
    EXPECT_EQ(h.game().hints().fields.videoId, 1);
    EXPECT_FALSE(h.state().flag("i4_Hit"));
    EXPECT_TRUE(visible(h, "skip"));
}

TEST(PuzzleHintPanel, PaidOnceThenToggles) {
    AtSocket h;
    ASSERT_TRUE(visible(h, "hint1"));
    EXPECT_EQ(frameOf(h, "hint1"), 1);
    EXPECT_TRUE(visible(h, "hint1.reduced"));
    ASSERT_TRUE(h.click("hint1"));
    EXPECT_EQ(h.shell.calls.back(), "deductHintPuzzleCoins");
    // A refusal keeps the panel on its closed frame 1 and leaves roll1 unset, so the next click
    // has to ask the shell again.
    h.shell.answer(false);
    EXPECT_EQ(frameOf(h, "hint1"), 1);
    EXPECT_FALSE(h.state().flag("roll1"));

    ASSERT_TRUE(h.click("hint1"));
    h.shell.answer(true);
    EXPECT_EQ(frameOf(h, "hint1"), 2);
    EXPECT_FALSE(visible(h, "hint1.reduced"));
    EXPECT_TRUE(h.record().get("roll1").asBool());
    // The count is taken after the purchase. From here the clicks go from frame 2 to 1 and back to
    // 2, and neither may add a request.
    const int asked = h.shell.count("deductHintPuzzleCoins");
    ASSERT_TRUE(h.click("hint1"));
    EXPECT_EQ(frameOf(h, "hint1"), 1);
    ASSERT_TRUE(h.click("hint1"));
    EXPECT_EQ(frameOf(h, "hint1"), 2);
    EXPECT_EQ(h.shell.count("deductHintPuzzleCoins"), asked);

    h.game().gotoAndStop("zoom2");
    h.game().gotoAndStop("zoom3");
    EXPECT_EQ(frameOf(h, "hint1"), 1) << "every entry starts closed";
    EXPECT_FALSE(visible(h, "hint1.reduced")) << "bought: no badge";
}

TEST(PuzzleHintPanel, DontShowTakesTheCoinsThroughTheShellsUncountedCharge) {
    AtSocket h;
    // With dontShow set there is no question to answer, so the charge and the opening both happen
    // within the click: 50 coins less 5 leaves 45.
    h.shell.dontShow = true;
    ASSERT_TRUE(h.click("hint1"));
    EXPECT_EQ(h.shell.calls.back(), "spendCoins 5") << "the level's own charge";
    EXPECT_EQ(h.shell.coins, 45);
    EXPECT_EQ(engine::text(*h.find("Nearnbtn1.txtCoins")), "45");
    EXPECT_EQ(frameOf(h, "hint1"), 2);
    EXPECT_TRUE(h.state().flag("roll1"));

    AtSocket poor;
    poor.shell.dontShow = true;
    // 3 coins do not cover the charge of 5, so the click falls back to the shell's question and
    // the balance stays as it was.
    poor.shell.coins = 3;
    ASSERT_TRUE(poor.click("hint1"));
    EXPECT_EQ(poor.shell.calls.back(), "deductHintPuzzleCoins") << "too few coins: the shell's panel";
    EXPECT_EQ(poor.shell.coins, 3);
}

TEST(PuzzleHintPanel, FreeFormAndVisibility) {
    AtSocket h([](engine::LevelDefinition& d) { d.hints.settings.panels = engine::PanelForm::Free; });
    // The clicks open, close and reopen the panel. hintnum still ends at 1 after the two openings,
    // so a reopening is not counted again.
    for (int frame : {2, 1, 2}) {
        ASSERT_TRUE(h.click("hint1"));
        EXPECT_EQ(frameOf(h, "hint1"), frame);
    }
    EXPECT_EQ(h.shell.count("deductHintPuzzleCoins"), 0);
    EXPECT_EQ(h.state().count("hintnum"), 1);

    h.state().set("i4_Hit", true);
    h.game().gotoAndStop("zoom2");
    h.game().gotoAndStop("zoom3");
    EXPECT_FALSE(visible(h, "hint1")) << "hidden once its puzzle is solved";
}

TEST(Walkthrough, HidesTheHintThenAsksTheShell) {
    Harness h;
    h.open(Bundle::Down);
    h.startNewGame();
    // Owning this key lets the hint show at once, so there is an overlay for the walkthrough
    // button to hide without any payment first.
    h.shell.own("S", "991");
    ASSERT_TRUE(h.click("hint_btn"));
    ASSERT_TRUE(visible(h, "BGHintpath_mc"));
    ASSERT_TRUE(h.click("walkthrough"));
    EXPECT_FALSE(visible(h, "BGHintpath_mc"));
    EXPECT_EQ(h.shell.walkthroughUrls[99], kWalkthroughUrl);
    EXPECT_EQ(h.shell.calls.back(), "deductWalkthroughCoins 99");
}

TEST(Walkthrough, ALevelWithoutAnAddressOfItsOwnLeavesTheShellsInPlace) {
    Harness h;
    // The change has to be in tweak before open. With an empty address the request must still go
    // out, but the shell's address map must not be touched.
    h.tweak = [](engine::LevelDefinition& d) { d.hints.settings.walkthroughUrl.clear(); };
    h.open(Bundle::Down);
    h.startNewGame();
    ASSERT_TRUE(h.click("walkthrough"));
    EXPECT_TRUE(h.shell.walkthroughUrls.empty()) << "nothing written over the shell's address";
    EXPECT_EQ(h.shell.calls.back(), "deductWalkthroughCoins 99");
}

TEST(HintTableCheck, NamesOfTheHintTableAreCheckedWhenTheRootIsBuilt) {
    {
        // The unchanged fixture reports no problems, so whatever the second harness reports comes
        // from the names broken below.
        Harness h;
        h.open(Bundle::Down);
        EXPECT_TRUE(h.root->problems().empty());
    }
    Harness h;
    // The broken names sit in three kinds of field: a button, a flag and the clip of a stop
    // condition. No game is started, because the check runs while the root is built.
    h.tweak = [](engine::LevelDefinition& d) {
        d.hints.skips[0].skipButton = "skipp";
        d.hints.skips[0].testFlag = "skipee";
        d.hints.views[0].rows[0].stop = {"lamp", "s1"};
    };
    h.open(Bundle::Down);
    std::vector<std::string> names;
    for (const auto& p : h.root->problems()) {
        EXPECT_EQ(p.table, "hints");
        names.push_back(p.name);
    }
    // Sorting keeps the test independent of the order in which the problems are reported.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"lamp", "skipee", "skipp"}));
}

} // namespace
