// Level 3 played through the whole app, from the home page to the score page.
#include "detours.h"
#include "level3_run.h"

namespace {

using namespace level3test;

TEST(Level3, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level3Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        // The torch catches at the drop and again as its stand plays on from frame 3.
        const Checks torch{{"lit torch", [&run] {
                                return run.heard("firetorch") == 2
                                           ? ::testing::AssertionSuccess()
                                           : ::testing::AssertionFailure() << run.heard("firetorch");
                            }}};
        ASSERT_TRUE(firstRoom(run, false, torch)) << run.view();
        EXPECT_TRUE(run.flag("flower_Saw"));
        ASSERT_TRUE(secondRoom(run, false)) << run.view();
        EXPECT_TRUE(run.flag("task2"));
        ASSERT_TRUE(thirdRoom(run)) << run.view();
        ASSERT_TRUE(fourthRoom(run)) << run.view();
        EXPECT_TRUE(run.flag("task3"));
        ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n"));
        run.expectCompleted("Game3");
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
    }
    Level3Run again(data);
    ASSERT_TRUE(again.play("set adverts.interstitial.fills false\nwait 6658\n"));
    again.expectCompleted("Game3");
}

// After every step in a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the game is still won.
namespace {
// Detours after which the game drops what it still owed, until the engine keeps it (each a fault
// to mend, not a rule of the level).
const std::vector<apptest::Refusal> kNotKeptYet = {};

void wonWithDetours(const apptest::DetourPart& how) {
    apptest::expectWinsWithDetours<Level3Run>(
        how, 3, kToTheLevel + kNewGame,
        [](Level3Run& run) {
            auto ok = ::testing::AssertionSuccess();
            if (ok)
                ok = firstRoom(run);
            if (ok)
                ok = secondRoom(run, false);
            if (ok)
                ok = thirdRoom(run);
            if (ok)
                ok = fourthRoom(run);
            if (ok)
                ok = run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n");
            return ok;
        },
        kNotKeptYet);
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 5;

class Level3Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(Level3Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Level3, Level3Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

TEST(Level3, WonWithTheRingBoardBoughtThroughItsSkip) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    ASSERT_TRUE(firstRoom(run)) << run.view();
    const int wallet = run.coins();
    const int slides = run.heard("Slide1");
    ASSERT_TRUE(run.play("click G.zoom12\n"
                         "click G.close12.skip\n"
                         "click MainScreen.mcSkipyes.yes_btn\n"
                         "click MainScreen.SkMc.skip_mc.mcSkipPuzzle.btnConfirm\n"
                         "expect visible:G.close12.skip false\n"
                         "wait 450\n"
                         "expect frame:G.close12.mc 1\n"
                         "wait 100\n"));
    EXPECT_GT(run.answer("frame:G.close12.mc").get<int>(), 1) << "the board opens 500 ms after the payment";
    EXPECT_GT(run.heard("Slide1"), slides) << "the skipped board opens with its sound";
    EXPECT_TRUE(run.flag("roll30")) << "set on each entry of zoom12";
    EXPECT_FALSE(run.record().contains("roll30")) << "and never saved";
    ASSERT_TRUE(run.play("wait 1000\nclick G.close12.downbtn\n"));
    EXPECT_TRUE(run.flag("rotation_puz"));
    EXPECT_TRUE(run.flag("roll29"));
    EXPECT_EQ(wallet - run.coins(), 10);
    ASSERT_TRUE(secondRoom(run, true)) << run.view();
    EXPECT_TRUE(run.flag("liver_taken1"));
    ASSERT_TRUE(thirdRoom(run)) << run.view();
    // Without the wall's clue saved, the zoom30 panel still opens its gate for the visit, unsaved.
    run.game()->state().setUnsaved("flower_Saw1", false);
    run.game()->state().erase("flower_Saw1");
    ASSERT_TRUE(fourthRoom(run)) << run.view();
    EXPECT_TRUE(run.flag("mkey_taken1"));
    EXPECT_FALSE(run.record().contains("flower_Saw1"));
    ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n"));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game3"], true);
}

TEST(Level3, LeftMidLevelContinuesInTheSavedViewWithTheSavedItemsAndFlags) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    int clock = 0;
    {
        Level3Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame + visit("zoom8", take("close8.stick1")) +
                             "click G.zoom10\n" + take("close10.stone1") + "wait 1500\n"));
        clock = run.game()->state().count("timeCount");
        ASSERT_TRUE(run.play("background\n"));
    }
    {
        Level3Run run(data);
        ASSERT_TRUE(
            run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 100\nexpect label:G zoom10\n"));
        EXPECT_TRUE(run.flag("stick_taken1"));
        EXPECT_TRUE(run.flag("stone_taken1"));
        EXPECT_GE(clock, 1);
        EXPECT_GE(run.game()->state().count("timeCount"), clock);
        EXPECT_LE(run.game()->state().count("timeCount"), clock + 1);
        EXPECT_NE(run.slot(8), "G.mcContent.mcContainer.none");
        EXPECT_NE(run.slot(6), "G.mcContent.mcContainer.none");
        // The continued game is won from here.
        ASSERT_TRUE(run.play("click G.close10.downbtn\n"));
        ASSERT_TRUE(firstRoom(run, true)) << run.view();
        ASSERT_TRUE(secondRoom(run, false)) << run.view();
        ASSERT_TRUE(thirdRoom(run)) << run.view();
        ASSERT_TRUE(fourthRoom(run)) << run.view();
        ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n"));
        EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game3"], true);
    }
}

// Each refused drop or press leaves the item home and the state as it was.
TEST(Level3, RefusedActionsChangeNothing) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    // The dial lock of zoom4 before its clue.
    ASSERT_TRUE(run.play("click G.zoom4\n"));
    json before = run.record();
    ASSERT_TRUE(run.play(dial("close4.FAnim", {2, 7, 4, 1})));
    EXPECT_EQ(run.record(), before);
    EXPECT_FALSE(run.flag("num1_Corrected"));
    ASSERT_TRUE(run.play("click G.close4.downbtn\n"));
    // The six buttons before the Scroll was read.
    ASSERT_TRUE(run.play("click G.zoom7\n"));
    before = run.record();
    ASSERT_TRUE(run.play(press("close7.FAnim", {"S3", "S1", "S5", "S2", "S6", "S4"}) +
                         "expect label:G.close7.FAnim.dr st\n"));
    EXPECT_EQ(run.record(), before);
    ASSERT_TRUE(run.play("click G.close7.downbtn\n"));
    EXPECT_FALSE(run.flag("Frame_Clicked"));
    // The Stick in zoom19 before the Rod goes back to its slot.
    ASSERT_TRUE(firstRoom(run)) << run.view();
    const std::string stick = run.slot(6);
    ASSERT_TRUE(run.play("click G.zoom19\n"));
    before = run.record();
    ASSERT_TRUE(run.drop(6, "G.close19.RAnim.f"));
    EXPECT_EQ(run.slot(6), stick);
    EXPECT_EQ(run.record(), before);
    EXPECT_FALSE(run.flag("i6_Hit"));
    ASSERT_TRUE(run.play("expect label:G.close19.RAnim s1\n"));
}

// Free hints by view and state: a spot glow on the frame of its spot, the back arrow, or nothing.
TEST(Level3, FreeHintsPointAtTheSpotOrTheBackArrowAndZoom3GivesNothing) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    const int wallet = run.coins();
    ASSERT_TRUE(run.play("click G.zoom3\nclick G.hint_btn\n"
                         "expect visible:G.FreeZoomHintpath_mc false\n"
                         "expect visible:G.DownHintpath_mc false\n"
                         "click G.close3.downbtn\n"
                         "click G.zoom8\nclick G.hint_btn\n"
                         "expect visible:G.FreeZoomHintpath_mc true\n"
                         "expect frame:G.FreeZoomHintpath_mc 6\n" +
                         take("close8.stick1") +
                         "click G.hint_btn\n"
                         "expect visible:G.DownHintpath_mc true\n"
                         "click G.close8.downbtn\n"));
    ASSERT_TRUE(firstRoom(run, true)) << run.view();
    ASSERT_TRUE(run.play("click G.zoom12\nclick G.hint_btn\n"
                         "expect visible:G.FreeZoomHintpath_mc true\n"
                         "expect frame:G.FreeZoomHintpath_mc 9\n"));
    EXPECT_EQ(run.coins(), wallet);
}

// Played to the Key set's last Key in zoom35 and sent to the background there: the game stored as it
// stands, the Keys set.
void keysSetAndStored(const std::string& data) {
    Level3Run run(data);
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    ASSERT_TRUE(firstRoom(run) && secondRoom(run, false) && thirdRoom(run) && fourthRoom(run, 3))
        << run.view();
    const int before = run.record()["pcount"].get<int>();
    ASSERT_TRUE(run.drop(23, "G.close35.pinkAnim.i4", 0));
    EXPECT_TRUE(run.flag("kinksolved1"));
    EXPECT_GT(run.record()["pcount"].get<int>(), before) << "the set's step comes with its flag";
    ASSERT_TRUE(run.play("expect frame:G.close35.pinkAnim 1\nwait 2500\nbackground\n"));
}

// The Key set's progress step is saved with its flag, before the door opens. Left in zoom35 with the
// Keys set, the continued game ends there through the door, once; the door clears the saved game at
// once, so a game left before the score page starts anew, and has been won all the same: the score
// page still to come is made as the level is left.
TEST(Level3, ContinuedInZoom35AfterTheKeysEndsTheLevelOnceWaitedForOrLeft) {
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "left before the score page" : "waited for the score page");
        apptest::ScratchFolder folder;
        const std::string data = folder.path() + "/data";
        ASSERT_NO_FATAL_FAILURE(keysSetAndStored(data));
        Level3Run run(data);
        ASSERT_TRUE(
            run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 100\nexpect label:G zoom35\n"));
        EXPECT_EQ(run.answer("levelrecord"), json::object()) << "nothing left to continue";
        if (left) {
            ASSERT_TRUE(apptest::leaveByTheBackKey(run));
        } else {
            ASSERT_TRUE(run.play("wait 2900\nexpect label:G cong\n"));
        }
        run.expectCompleted("Game3");
        if (left) {
            ASSERT_TRUE(run.play(apptest::toTheTitlePage(3)));
            EXPECT_EQ(run.answer("levelrecord"), json::object()) << "a new game, not the cleared one";
        }
    }
}

} // namespace
