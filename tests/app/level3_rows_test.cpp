// Level 3 through the whole app, row by row: hints charged once under their keys and the free ones,
// refused drops and presses, and games continued from the inner view or from a record without its
// save marker.
#include "level3_run.h"
#include "levels/level3/level3.h"

namespace {

using namespace level3test;

const std::string kConfirm = "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\n";
const std::string kDecline = "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnClose\n";
const std::string kNone = "G.mcContent.mcContainer.none";

// The navigation's sounds and the message by their rows: the Handles go into their sockets without a
// sound of their own, the music button plays no arrow sound, and the back arrow to "main4" leaves a
// close-up's message up until its time is over.
TEST(Level3, HandleSocketsMusicButtonAndBackArrowKeepToTheirRows) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + "wait 500\n"));
    run.game()->state().set("Frame_Clicked", true);
    for (auto [item, taken] :
         {std::pair{level3::Handle9, "liver_taken1"}, std::pair{level3::Handle10, "liver_taken2"}}) {
        ASSERT_TRUE(run.game()->clickFunction(item, taken));
        ASSERT_TRUE(run.play("wait 2500\n"));
    }
    if (run.answer("visible:G.taskpanel") == true) {
        ASSERT_TRUE(run.play("click G.taskpanel.btclose\n")); // a task the items completed
    }
    ASSERT_TRUE(
        run.play("click G.zoom7\nclick G.close7.FAnim.dr.main2\nexpect label:G main2\nclick G.zoom21\n"));
    const int fixes = run.heard("ObjectFix");
    ASSERT_TRUE(run.drop(level3::Handle9, "G.close21.pinkAnim.i1", 300));
    ASSERT_TRUE(run.drop(level3::Handle10, "G.close21.pinkAnim.i2", 1500));
    EXPECT_TRUE(run.flag("minksolved1"));
    EXPECT_EQ(run.heard("ObjectFix"), fixes);
    run.game()->state().set("cinksolved1", true);
    ASSERT_TRUE(run.play("click G.close21.pinkAnim.main3\nclick G.zoom27\nclick G.close27.pinkAnim.main4\n"
                         "expect label:G main4\n"));
    const int arrows = run.heard("arrowsnd_3");
    ASSERT_TRUE(run.play("click G.btnSound\n"));
    EXPECT_EQ(run.heard("arrowsnd_3"), arrows);
    ASSERT_TRUE(run.play("click G.btnSound\n"));
    ASSERT_TRUE(run.play("click G.zoom29\nexpect visible:G.Mtxt true\nwait 500\nclick G.close29.downbtn\n"
                         "expect label:G main4\nexpect visible:G.Mtxt true\nwait 1100\n"
                         "expect visible:G.Mtxt false\n"));
}

TEST(Level3, HintsAreChargedOnceUnderTheirKeysAndSpotAndBackArrowHintsAreFree) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    int price = 0;
    Checks checks;
    // zoom1 with the lit torch held: item 2 along path 9, key 102; declined, nothing; paid once, then
    // free.
    checks["lit torch"] = [&] {
        const int wallet = run.coins();
        auto ok = run.play("click G.hint_btn\nexpect visible:MainScreen.HMc1 true\n" + kDecline +
                           "wait 1500\nexpect visible:G.InvenHintpath_mc false\n");
        EXPECT_FALSE(run.holds("ZSarrShownHint", "3102"));
        EXPECT_EQ(run.coins(), wallet);
        if (ok) {
            ok = run.play("click G.hint_btn\n" + kConfirm +
                          "wait 1500\n"
                          "expect visible:G.InvenHintpath_mc true\n"
                          "expect frame:G.InvenHintpath_mc 9\n");
        }
        price = wallet - run.coins();
        EXPECT_GT(price, 0);
        EXPECT_TRUE(run.holds("ZSarrShownHint", "3102"));
        run.askBeforeCharges();
        if (ok) {
            ok = run.play("click G.hint_btn\nwait 1500\nexpect visible:G.InvenHintpath_mc true\n");
        }
        EXPECT_EQ(run.coins(), wallet - price);
        return ok;
    };
    // iner1 after the flower: the Scroll's slot shows at once; declined, the game stays there, and a
    // press on the Scroll there does nothing; paid, the go-to leads to hotspot 9 of main1 (key 9).
    checks["flower"] = [&] {
        const int wallet = run.coins();
        auto ok = run.play("click G.hint_btn\n");
        const std::string scroll = run.slot(level3::Scroll);
        EXPECT_NE(scroll, kNone) << "the slot is shown before the shell answers";
        if (ok) {
            ok = run.play(kDecline + "expect label:G iner1\n");
        }
        const json before = run.record();
        if (ok) {
            ok = run.play("click " + scroll + "\nwait 100\nexpect label:G iner1\n");
        }
        EXPECT_EQ(run.slot(level3::Scroll), scroll);
        EXPECT_FALSE(run.game()->clicked()) << "no drag starts";
        EXPECT_EQ(run.game()->lastFrame(), "zoom6");
        EXPECT_EQ(run.record(), before);
        EXPECT_EQ(run.coins(), wallet);
        if (ok) {
            ok = run.play("click G.hint_btn\n" + kConfirm +
                          "wait 1500\n"
                          "expect label:G main1\n"
                          "expect visible:G.BGHintpath_mc true\n"
                          "expect frame:G.BGHintpath_mc 9\n");
        }
        EXPECT_TRUE(run.holds("ZSarrShownHint", "39"));
        EXPECT_EQ(run.coins(), wallet - price);
        run.askBeforeCharges();
        // Back into the inner view, where the route goes on.
        return ok ? run.play("click " + run.slot(level3::Scroll) + "\nexpect label:G iner1\n") : ok;
    };
    // main2 with zoom16's Sword: hotspot 11, charged (here declined) until zoom16 was entered, then
    // free under "311". Then "main1", every hotspot done: the back arrow, free; and zoom7 with its door
    // open: the back arrow too, no clue page.
    checks["main2"] = [&] {
        const int wallet = run.coins();
        auto ok = run.play("click G.hint_btn\nexpect visible:MainScreen.HMc1 true\n" + kDecline +
                           "expect visible:G.BGHintpath_mc false\n");
        EXPECT_FALSE(run.holds("SarrShownHint", "311"));
        if (ok) {
            ok = run.play("click G.zoom16\nclick G.close16.downbtn\n");
        }
        EXPECT_TRUE(run.holds("SarrShownHint", "311"));
        EXPECT_TRUE(run.holds("SarrShownHint", "316"));
        if (ok) {
            ok = run.play("click G.hint_btn\n"
                          "expect visible:G.BGHintpath_mc true\n"
                          "expect frame:G.BGHintpath_mc 11\n"
                          "click G.room2.downbtn\n"
                          "expect label:G main1\n"
                          "click G.hint_btn\n"
                          "expect visible:G.DownHintpath_mc true\n"
                          "click G.zoom7\n"
                          "expect label:G.close7.FAnim.dr ends\n"
                          "click G.hint_btn\n"
                          "expect visible:G.mcHintContainer false\n"
                          "expect visible:G.DownHintpath_mc true\n"
                          "click G.close7.FAnim.dr.main2\n"
                          "expect label:G main2\n");
        }
        EXPECT_EQ(run.coins(), wallet);
        return ok;
    };
    // zoom17 before its code: clue page 5, key 155.
    checks["zoom17"] = [&] {
        const int wallet = run.coins();
        auto ok = run.play("click G.hint_btn\n" + kConfirm +
                           "wait 1500\n"
                           "expect visible:G.mcHintContainer true\n"
                           "expect frame:G.mcHintContainer 5\n"
                           "click G.mcHintContainer.btnclose\n");
        EXPECT_TRUE(run.holds("ZSarrShownHint", "3155"));
        EXPECT_EQ(run.coins(), wallet - price);
        return ok;
    };
    ASSERT_TRUE(firstRoom(run, false, checks)) << run.view();
    ASSERT_TRUE(secondRoom(run, false, checks)) << run.view();
}

// Each refused drop leaves the item in its slot and the record as it was.
TEST(Level3, ADiamondInZoom21AndSword7BeforeSword24AreRefusedAndBothSwordsLeadOnToZoom26) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    const auto refused = [&run](int item, const std::string& view, const std::string& target,
                                const std::string& clip) {
        auto ok = run.play("click G." + view + "\n");
        const std::string home = run.slot(item);
        const json before = run.record();
        if (ok) {
            ok = run.drop(item, target, 600);
        }
        EXPECT_EQ(run.slot(item), home);
        EXPECT_EQ(run.record(), before);
        if (ok) {
            ok = run.play("expect label:G." + clip + " s1\nclick G.close" + view.substr(4) + ".downbtn\n");
        }
        return ok;
    };
    Checks checks;
    checks["diamond 16"] = [&] {
        auto ok = refused(level3::Diamond16, "zoom21", "G.close21.pinkAnim.i1", "close21.pinkAnim");
        EXPECT_FALSE(run.flag("minkhit1"));
        return ok;
    };
    checks["swords"] = [&] {
        auto ok = refused(level3::Sword9, "zoom25", "G.close25.SAnim.f", "close25.SAnim");
        EXPECT_FALSE(run.flag("i7_Hit"));
        return ok;
    };
    // Once both Swords are set, zoom25 leads on to zoom26 at every entry.
    checks["zoom26"] = [&] {
        return run.play("click G.close26.downbtn\nclick G.zoom25\nwait 100\nexpect label:G zoom26\n");
    };
    ASSERT_TRUE(firstRoom(run) && secondRoom(run, false, checks) && thirdRoom(run, checks)) << run.view();
}

// Left while the Scroll's inner view shows: the continued game opens the view it was opened from,
// with the Scroll back in its slot, the flower seen and the clock as saved.
TEST(Level3, LeftFromTheInnerViewContinuesInTheViewItWasOpenedFrom) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    int clock = 0;
    {
        Level3Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        Checks checks;
        checks["flower"] = [&] {
            clock = run.game()->state().count("timeCount");
            return run.play("background\nforeground\nclick MainScreen.popupMc.continu\n");
        };
        ASSERT_TRUE(firstRoom(run, false, checks)) << run.view();
    }
    Level3Run run(data);
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 100\nexpect label:G zoom6\n"));
    EXPECT_TRUE(run.flag("flower_Saw"));
    EXPECT_TRUE(run.flag("scroll_taken1"));
    EXPECT_FALSE(run.flag("Frame_Clicked"));
    EXPECT_NE(run.slot(level3::Scroll), kNone);
    const int resumed = run.game()->state().count("timeCount");
    EXPECT_GE(resumed, clock);
    EXPECT_LE(resumed, clock + 1);
    // The panel takes the Scroll: the flower was seen.
    ASSERT_TRUE(run.play("click G.close6.downbtn\nclick G.zoom7\n" +
                         press("close7.FAnim", {"S3", "S1", "S5", "S2", "S6", "S4"}) +
                         "click G.close7.FAnim.dr.main2\nexpect label:G main2\n"));
    EXPECT_EQ(run.slot(level3::Scroll), kNone);
}

// A record whose flags were saved but whose marker is gone is not offered: the game starts anew.
TEST(Level3, ARecordWithFlagsButNoSaveMarkerStartsFresh) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level3Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame + visit("zoom8", take("close8.stick1")) + "wait 1500\n"));
        ASSERT_TRUE(run.flag("stick_taken1"));
        run.game()->state().erase("saved");
        ASSERT_TRUE(run.play("background\n"));
    }
    Level3Run run(data);
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "expect visible:G.continuebtn false\n"
                                                "click G.playbtn\n"
                                                "expect label:G inst\n"
                                                "click G.backbtn\n"
                                                "wait 100\n"
                                                "expect label:G main1\n"
                                                "expect visible:G.zoom8 true\n"));
    EXPECT_FALSE(run.flag("stick_taken1"));
    EXPECT_EQ(run.slot(level3::Stick), kNone);
    EXPECT_FALSE(run.answer("levelrecord").contains("stick_taken1"));
}

} // namespace

// zoom21's Handle sockets show only once their Handle is in: a Handle dropped on its hidden socket
// fills it and shows it, the other stays hidden, also on the next entry.
TEST(Level3, Zoom21ShowsEachHandleSocketOnlyOnceItsHandleIsIn) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    ASSERT_TRUE(run.game()->clickFunction(level3::Handle9, "liver_taken1"));
    ASSERT_TRUE(run.play("wait 2500\n"));
    ASSERT_TRUE(run.game()->clickFunction(level3::Handle10, "liver_taken2"));
    ASSERT_TRUE(run.play("wait 2500\n"));
    const auto enter = [&run] {
        run.game()->gotoAndStop("main2");
        run.game()->gotoAndStop("zoom21");
        return run.play("wait 100\n");
    };
    const auto shown = [&run](const char* socket) {
        auto s = run.game()->child(std::string("close21.pinkAnim.") + socket);
        return s && s->visible();
    };
    ASSERT_TRUE(enter());
    EXPECT_FALSE(shown("i1"));
    EXPECT_FALSE(shown("i2"));
    ASSERT_TRUE(run.drop(level3::Handle9, "G.close21.pinkAnim.i1", 300));
    EXPECT_TRUE(run.flag("minkhit1"));
    EXPECT_TRUE(shown("i1"));
    EXPECT_FALSE(shown("i2"));
    ASSERT_TRUE(enter());
    EXPECT_TRUE(shown("i1"));
    EXPECT_FALSE(shown("i2"));
    ASSERT_TRUE(run.drop(level3::Handle10, "G.close21.pinkAnim.i2", 1500));
    EXPECT_TRUE(run.flag("minksolved1"));
    EXPECT_TRUE(shown("i1"));
    EXPECT_TRUE(shown("i2"));
}
