// Level 11 played through the whole app, from the home page to the score page.
#include "level11_run.h"

namespace {

using namespace level11test;

TEST(Level11, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level11Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(toTheClock(run)) << run.view();
        ASSERT_TRUE(toTheRemote(run)) << run.view();
        ASSERT_TRUE(toTheSteelBar(run)) << run.view();
        ASSERT_TRUE(toTheDoorKey(run)) << run.view();
        EXPECT_TRUE(run.flag("task2"));
        ASSERT_TRUE(throughTheDoor(run)) << run.view();
        EXPECT_TRUE(run.flag("task3"));
        EXPECT_EQ(run.answer("levelrecord")["pcount"], 101);
        ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n"));
        const json saved = run.answer("file:Quorvex_01.conf");
        EXPECT_EQ(saved["completed"]["Game11"], true);
        EXPECT_EQ(saved["levels_completed_totally"], "1");
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
    }
    Level11Run again(data);
    ASSERT_TRUE(again.play("set adverts.interstitial.fills false\nwait 6658\n"));
    const json kept = again.answer("file:Quorvex_01.conf");
    EXPECT_EQ(kept["completed"]["Game11"], true);
    EXPECT_EQ(kept["levels_completed_totally"], "1");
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

} // namespace
