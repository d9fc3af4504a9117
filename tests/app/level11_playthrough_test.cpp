// Level 11 played through the whole app, from the home page to the score page.
#include "detours.h"
#include "level11_run.h"

namespace {

using namespace level11test;

// After every step in a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the game is still won.
namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    apptest::expectWinsWithDetours<Level11Run>(how, 11, kToTheLevel + kNewGame, [](Level11Run& run) {
        auto ok = ::testing::AssertionSuccess();
        if (ok)
            ok = toTheClock(run);
        if (ok)
            ok = toTheRemote(run);
        if (ok)
            ok = toTheSteelBar(run);
        if (ok)
            ok = toTheDoorKey(run);
        if (ok)
            ok = throughTheDoor(run);
        if (ok)
            ok = run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n");
        return ok;
    });
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 4;

class Level11Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(Level11Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Level11, Level11Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

TEST(Level11, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level11Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(toTheClock(run)) << run.view();
        ASSERT_TRUE(toTheRemote(run)) << run.view();
        ASSERT_TRUE(toTheSteelBar(run)) << run.view();
        EXPECT_TRUE(run.flag("Clue6_saw")) << "both key locks ran to their end";
        ASSERT_TRUE(toTheDoorKey(run)) << run.view();
        EXPECT_TRUE(run.flag("task2"));
        const int slides = run.heard("Slide1");
        ASSERT_TRUE(throughTheDoor(run)) << run.view();
        EXPECT_EQ(run.heard("Slide1"), slides + 1) << "the door's close-up slides on entry";
        EXPECT_TRUE(run.flag("task3"));
        EXPECT_EQ(run.answer("levelrecord")["pcount"], 101);
        ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n"));
        run.expectCompleted("Game11");
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
        // Play again (the reward claimed and the popups after it closed) leads through "start1" to the
        // title page with no saved game.
        ASSERT_TRUE(run.play("click MainScreen.RMc.rewardMc.clm\nwait 4500\n"
                             "click MainScreen.loginpopup.clbtn\nwait 500\nclick G.MoreGames.playagnbtn\n"
                             "wait 100\nexpect label:G start\nexpect visible:G.continuebtn false\n"));
        EXPECT_FALSE(run.answer("levelrecord").contains("saved"));
        EXPECT_FALSE(run.answer("levelrecord").contains("saveCheck"));
    }
    Level11Run again(data);
    ASSERT_TRUE(again.play("set adverts.interstitial.fills false\nwait 6658\n"));
    again.expectCompleted("Game11");
}

TEST(Level11, LeftInAnInnerViewAndInACloseUpContinuesThereAfterARestartAndIsWon) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    int clock = 0;
    {
        Level11Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(toTheClock(run)) << run.view();
        ASSERT_TRUE(toTheRemote(run)) << run.view();
        ASSERT_EQ(run.view(), "iner3");
        ASSERT_TRUE(run.play("wait 1000\n"));
        clock = run.game()->state().count("timeCount");
        ASSERT_TRUE(run.play("background\n"));
    }
    {
        Level11Run run(data);
        ASSERT_TRUE(run.play(kAgainToTheTitlePage + "expect visible:G.continuebtn true\n"
                                                    "click G.continuebtn\nwait 100\nexpect label:G main3\n"));
        EXPECT_EQ(run.slot(Box7), "G.mcContent.mcContainer.none") << "the emptied Box is gone";
        EXPECT_NE(run.slot(Remote), "G.mcContent.mcContainer.none");
        EXPECT_TRUE(run.flag("open1"));
        EXPECT_TRUE(run.flag("task1"));
        EXPECT_GE(run.game()->state().count("timeCount"), clock);
        EXPECT_LE(run.game()->state().count("timeCount"), clock + 1);
        ASSERT_TRUE(toTheSteelBar(run, false)) << run.view();
        ASSERT_TRUE(run.play("click G.main2\nclick G.zoom15\nwait 500\nbackground\n"));
    }
    Level11Run run(data);
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 100\nexpect label:G zoom15\n"));
    EXPECT_NE(run.slot(SteelBar), "G.mcContent.mcContainer.none");
    ASSERT_TRUE(toTheDoorKey(run, true)) << run.view();
    ASSERT_TRUE(throughTheDoor(run)) << run.view();
    ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n"));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game11"], true);
}

// The title page's menu button leaves through the shell and clicks once.
TEST(Level11, TheTitlePagesMenuButtonLeavesThroughTheShell) {
    apptest::ScratchFolder folder;
    Level11Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + apptest::toTheTitlePage(kLevelId)));
    const int clicks = run.heard("ClickSnd1");
    ASSERT_TRUE(run.play("click G.Symbol7copy23_8.MainMeneumc\nwait 3000\n"
                         "expect label:MainScreen gameselection\n"));
    EXPECT_EQ(run.heard("ClickSnd1"), clicks + 1);
}

// A language chosen from the title page hands the level over again: the game shows again on the title
// page with the same record bound, and the game continues where it was left, in the new language.
TEST(Level11, ALanguageChosenOnTheTitlePageRebindsTheSameRecord) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level11Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame + "click G.main2\nclick G.main3\n" +
                             visit("zoom1", take("close1.doll_1copy2_261.pt1")) + "click G.main2\n"));
        ASSERT_TRUE(run.play("background\n"));
    }
    Level11Run run(data);
    ASSERT_TRUE(run.play(kAgainToTheTitlePage));
    const json before = run.record();
    ASSERT_EQ(before["toy_taken1"], true);
    const auto starts = [&run] {
        const json asked = run.answer("services");
        return std::count_if(asked.begin(), asked.end(), [](const json& s) {
            return s.get<std::string>().starts_with("analytics LEVEL_START");
        });
    };
    const auto started = starts();
    ASSERT_TRUE(run.play("click G.Symbol13copy3_2.lan_btn\nexpect visible:MainScreen.languagePanel true\n"
                         "click MainScreen.languagePanel.l4\nclick MainScreen.Titlecontinue5\nwait 100\n"
                         "expect visible:MainScreen.languagePanel false\nexpect visible:G true\n"
                         "expect label:G start\nexpect visible:G.continuebtn true\n"));
    EXPECT_EQ(starts(), started + 1) << "the level start is reported again";
    EXPECT_EQ(run.answer("visible:G"), true);
    EXPECT_EQ(run.record(), before);
    // The play button offers to continue, in the new language.
    ASSERT_TRUE(
        run.play("click G.playbtn\nexpect visible:G.sharedPopup true\n"
                 "expect label:G.sharedPopup.lang1 french\nclick G.sharedPopup.btnContinue\nwait 100\n"
                 "expect label:G main2\n"));
    EXPECT_TRUE(run.flag("toy_taken1"));
    EXPECT_NE(run.slot(Toy), "G.mcContent.mcContainer.none");
    EXPECT_EQ(run.game()->itemName(Toy), "Jouet");
}

} // namespace
