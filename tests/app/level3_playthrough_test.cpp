// Level 3 played through the whole app, from the home page to the score page.
#include "app/game.h"
#include "app/harness/harness.h"
#include "app_fixture.h"
#include "engine/game_mc.h"
#include "level_run.h"
#include "shell/main_screen.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using json = nlohmann::ordered_json;

using Level3Run = apptest::LevelRun;
using apptest::dial;
using apptest::take;

// A close-up opened from its room view, something done there, and back.
std::string visit(const std::string& zoom, const std::string& steps) {
    return "click G." + zoom + "\n" + steps + "click G.close" + zoom.substr(4) + ".downbtn\n";
}
std::string press(const std::string& panel, std::initializer_list<const char*> order) {
    std::string text;
    for (const char* b : order) {
        text += "click G." + panel + "." + b + "\n";
    }
    return text + "wait 1500\n";
}

const std::string kToTheLevel = "set adverts.interstitial.fills false\n"
                                "wait 6658\n"
                                "click MainScreen.languagePanel.l1\n"
                                "click MainScreen.Titlecontinue5\n"
                                "expect label:MainScreen gameselection\n";

const std::string kNewGame = "click MainScreen.gameselection.TotalLevel.L3\n"
                             "wait 4000\n"
                             "expect label:G start\n"
                             "click G.playbtn\n"
                             "expect label:G inst\n"
                             "click G.backbtn\n"
                             "wait 100\n"
                             "expect label:G main1\n"
                             "click G.taskpanel.btclose\n";

// "main1" up to the Scroll read and the door to "main2" open.
::testing::AssertionResult firstRoom(Level3Run& run, bool stickAndStoneTaken = false) {
    const std::string stickAndStone =
        stickAndStoneTaken ? ""
                           : visit("zoom8", take("close8.stick1")) + visit("zoom10", take("close10.stone1"));
    auto ok = run.play(stickAndStone + visit("zoom9", take("close9.sword1")) +
                       visit("zoom1", take("close1.torch1")) + visit("zoom23", "") + "click G.zoom2\n");
    if (!ok)
        return ok;
    if (!(ok = run.drop(1, "G.close2.FAnim.f")))
        return ok;
    if (!(ok = run.play(take("close2.FAnim.oc") + "click G.close2.downbtn\nclick G.zoom1\n")))
        return ok;
    if (!(ok = run.drop(2, "G.close1.FAnim.f")))
        return ok;
    if (!(ok = run.play("click G.close1.downbtn\n" +
                        visit("zoom4", dial("close4.FAnim", {2, 7, 4, 1}) + take("close4.FAnim.oc")) +
                        "click G.zoom5\n")))
        return ok;
    if (!(ok = run.drop(3, "G.close5.SAnim.f")))
        return ok;
    if (!(ok = run.play(take("close5.SAnim.oc") + "click G.close5.downbtn\nclick G.zoom6\n")))
        return ok;
    if (!(ok = run.drop(4, "G.close6.KAnim.f")))
        return ok;
    if (!(ok = run.play(take("close6.KAnim.oc") + "click G.taskpanel.btclose\n")))
        return ok;
    if (!(ok = run.play("click " + run.slot(5) + "\nexpect label:G iner1\nclick G.inner1.mc.mc\nwait 1500\n" +
                        "click G.inner1.closeBtn\nclick G.close6.downbtn\nclick G.zoom7\n" +
                        press("close7.FAnim", {"S3", "S1", "S5", "S2", "S6", "S4"}) +
                        "click G.close7.FAnim.dr.main2\nexpect label:G main2\n")))
        return ok;
    return ::testing::AssertionSuccess();
}

// "main2": the ring board (solved by hand unless it was skipped), the Diamonds, both Handles.
::testing::AssertionResult secondRoom(Level3Run& run, bool ringSkipped) {
    const std::string ring = ringSkipped ? ""
                                         : "click G.close12.mc.n1\nclick G.close12.mc.n2\n"
                                           "click G.close12.mc.n3\nclick G.close12.mc.n3\n"
                                           "click G.close12.mc.i1\nwait 1500\n";
    auto ok = run.play(visit("zoom12", ring + take("close12.mc.oc")) + visit("zoom18", take("close18.rod1")) +
                       "click G.zoom11\n");
    if (!ok)
        return ok;
    if (!(ok = run.drop(8, "G.close11.SAnim.f")))
        return ok;
    if (!(ok = run.play("click G.close11.downbtn\n" +
                        visit("zoom16", take("close16.sword2") + dial("close16.KAnim", {5, 3, 8}) +
                                            take("close16.KAnim.oc")) +
                        "click G.zoom19\n")))
        return ok;
    if (!(ok = run.drop(18, "G.close19.RAnim.f")))
        return ok;
    if (!(ok = run.drop(6, "G.close19.RAnim.f")))
        return ok;
    if (!(ok = run.play(take("close19.RAnim.oc") + "click G.close19.downbtn\nclick G.zoom15\n")))
        return ok;
    if (!(ok = run.drop(19, "G.close15.KAnim.f")))
        return ok;
    if (!(ok = run.play(take("close15.KAnim.oc") + "click G.close15.downbtn\n" +
                        visit("zoom17", dial("close17.KAnim", {6, 1, 9, 4}) + take("close17.KAnim.oc")) +
                        "click G.zoom13\n")))
        return ok;
    for (int diamond : {16, 15, 17}) {
        if (!(ok = run.drop(diamond, "G.close13.pinkAnim.f", 300)))
            return ok;
    }
    if (!(ok = run.play("wait 1500\n" + take("close13.pinkAnim.oc") + "click G.taskpanel.btclose\n" +
                        "click G.close13.downbtn\n" +
                        visit("zoom14", "click G.close14.CAnim.mc\nwait 1500\n" + take("close14.CAnim.oc")) +
                        visit("zoom20", "") + visit("zoom33", "") + "click G.zoom21\n")))
        return ok;
    if (!(ok = run.drop(9, "G.close21.pinkAnim.i1", 300)))
        return ok;
    if (!(ok = run.drop(10, "G.close21.pinkAnim.i2", 1500)))
        return ok;
    return run.play("click G.close21.pinkAnim.main3\nexpect label:G main3\n");
}

// "main3": both Swords, the Circles and the clues of the fourth room.
::testing::AssertionResult thirdRoom(Level3Run& run) {
    auto ok = run.play("click G.zoom25\n");
    if (!ok)
        return ok;
    if (!(ok = run.drop(24, "G.close25.SAnim.f", 1000)))
        return ok;
    if (!(ok = run.drop(7, "G.close25.SAnim.f", 1500)))
        return ok;
    if (!(ok = run.play("expect label:G zoom26\nwait 1000\n" + take("close26.Symbol8_572.oc") +
                        "click G.close26.downbtn\n" +
                        visit("zoom22", dial("close22.KAnim", {4, 2, 7}) + take("close22.KAnim.oc")) +
                        visit("zoom24", dial("close24.KAnim", {8, 5, 2, 6}) + take("close24.KAnim.oc")) +
                        visit("zoom28", "") + visit("zoom31", "click G.close31.RAnim.mc\nwait 1500\n") +
                        "click G.zoom27\n")))
        return ok;
    for (int j = 1; j <= 4; ++j) {
        if (!(ok = run.drop(10 + j, "G.close27.pinkAnim.i" + std::to_string(j), j == 4 ? 1500 : 300)))
            return ok;
    }
    return run.play("click G.close27.pinkAnim.main4\nexpect label:G main4\n");
}

// "main4": the four Keys, then the door.
::testing::AssertionResult fourthRoom(Level3Run& run) {
    auto ok = run.play(visit("zoom29", dial("close29.KAnim", {3, 9, 6, 1}) + take("close29.KAnim.oc")) +
                       visit("zoom30", press("close30.KAnim", {"S2", "S5", "S1", "S6", "S3", "S4"}) +
                                           take("close30.KAnim.oc")) +
                       visit("zoom32", dial("close32.KAnim", {7, 4, 5}) + take("close32.KAnim.oc")) +
                       visit("zoom34", press("close34.KAnim", {"N1", "N4", "N6", "N7", "N9", "N12"}) +
                                           take("close34.KAnim.oc")) +
                       "click G.zoom35\n");
    if (!ok)
        return ok;
    for (int j = 1; j <= 4; ++j) {
        if (!(ok = run.drop(19 + j, "G.close35.pinkAnim.i" + std::to_string(j), j == 4 ? 2500 : 300)))
            return ok;
    }
    return ::testing::AssertionSuccess();
}

TEST(Level3, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level3Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(firstRoom(run)) << run.view();
        EXPECT_TRUE(run.flag("flower_Saw"));
        ASSERT_TRUE(secondRoom(run, false)) << run.view();
        EXPECT_TRUE(run.flag("task2"));
        ASSERT_TRUE(thirdRoom(run)) << run.view();
        ASSERT_TRUE(fourthRoom(run)) << run.view();
        EXPECT_TRUE(run.flag("task3"));
        ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n"));
        const json saved = run.answer("file:Quorvex_01.conf");
        EXPECT_EQ(saved["completed"]["Game3"], true);
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
    }
    Level3Run again(data);
    ASSERT_TRUE(again.play("set adverts.interstitial.fills false\nwait 6658\n"));
    EXPECT_EQ(again.answer("file:Quorvex_01.conf")["completed"]["Game3"], true);
}

const std::string kAgainToTheTitlePage = "set adverts.interstitial.fills false\n"
                                         "wait 6658\n"
                                         "expect label:MainScreen gameselection\n"
                                         "click MainScreen.gameselection.TotalLevel.L3\n"
                                         "wait 4000\n"
                                         "expect label:G start\n";

TEST(Level3, WonWithTheRingBoardBoughtThroughItsSkip) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    ASSERT_TRUE(firstRoom(run)) << run.view();
    const int wallet = run.answer("field:totalCoins").get<int>();
    ASSERT_TRUE(run.play("click G.zoom12\n"
                         "click G.close12.skip\n"
                         "click MainScreen.mcSkipyes.yes_btn\n"
                         "click MainScreen.SkMc.skip_mc.mcSkipPuzzle.btnConfirm\n"
                         "expect visible:G.close12.skip false\n"
                         "wait 1500\n"
                         "click G.close12.downbtn\n"));
    EXPECT_TRUE(run.flag("rotation_puz"));
    EXPECT_TRUE(run.flag("roll29"));
    EXPECT_EQ(wallet - run.answer("field:totalCoins").get<int>(), 10);
    ASSERT_TRUE(secondRoom(run, true)) << run.view();
    EXPECT_TRUE(run.flag("liver_taken1"));
    ASSERT_TRUE(thirdRoom(run)) << run.view();
    ASSERT_TRUE(fourthRoom(run)) << run.view();
    ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n"));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game3"], true);
}

TEST(Level3, LeftMidLevelContinuesInTheSavedViewWithTheSavedItemsAndFlags) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level3Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame + visit("zoom8", take("close8.stick1")) +
                             "click G.zoom10\n" + take("close10.stone1") + "wait 1500\nbackground\n"));
    }
    {
        Level3Run run(data);
        ASSERT_TRUE(
            run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 100\nexpect label:G zoom10\n"));
        EXPECT_TRUE(run.flag("stick_taken1"));
        EXPECT_TRUE(run.flag("stone_taken1"));
        EXPECT_GE(run.game()->state().count("timeCount"), 1);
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
    ASSERT_TRUE(run.play(visit("zoom4", dial("close4.FAnim", {2, 7, 4, 1}))));
    EXPECT_FALSE(run.flag("num1_Corrected"));
    // The six buttons before the Scroll was read.
    ASSERT_TRUE(run.play(visit("zoom7", press("close7.FAnim", {"S3", "S1", "S5", "S2", "S6", "S4"}) +
                                            "expect label:G.close7.FAnim.dr st\n")));
    EXPECT_FALSE(run.flag("Frame_Clicked"));
    // The Stick in zoom19 before the Rod goes back to its slot.
    ASSERT_TRUE(firstRoom(run)) << run.view();
    const std::string stick = run.slot(6);
    ASSERT_TRUE(run.play("click G.zoom19\n"));
    ASSERT_TRUE(run.drop(6, "G.close19.RAnim.f"));
    EXPECT_EQ(run.slot(6), stick);
    EXPECT_FALSE(run.flag("i6_Hit"));
    ASSERT_TRUE(run.play("expect label:G.close19.RAnim s1\n"));
}

// Free hints by view and state: a spot glow on the frame of its spot, the back arrow, or nothing.
TEST(Level3, FreeHintsPointAtTheSpotOrTheBackArrowAndZoom3GivesNothing) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    const int wallet = run.answer("field:totalCoins").get<int>();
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
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet);
}

// Left in zoom35 with the Keys set, the continued game ends there through the door, once.
TEST(Level3, ContinuedInZoom35AfterTheKeysEndsTheLevelOnce) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level3Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(firstRoom(run) && secondRoom(run, false) && thirdRoom(run) && fourthRoom(run))
            << run.view();
        ASSERT_TRUE(run.flag("kinksolved1"));
        ASSERT_TRUE(run.play("background\n"));
    }
    Level3Run run(data);
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 3000\nexpect label:G cong\n"));
    const json saved = run.answer("file:Quorvex_01.conf");
    EXPECT_EQ(saved["completed"]["Game3"], true);
    EXPECT_EQ(saved["levels_completed_totally"], "1");
}

} // namespace
