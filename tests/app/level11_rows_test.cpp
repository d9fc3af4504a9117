// Level 11 through the whole app, row by row: refused drops and presses, hints by view, state and clip
// label with their keys, and records without the save marker or with every task panel seen.
#include "level11_run.h"

namespace {

using namespace level11test;

const std::string kConfirm = "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\n";
const std::string kDecline = "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnClose\n";
const std::string kNone = "G.mcContent.mcContainer.none";

void setAll(Level11Run& run, std::initializer_list<const char*> flags) {
    for (const char* f : flags) {
        run.game()->state().set(f, true);
    }
}

// Each refused drop or press leaves the item home and the level record as it was.
TEST(Level11, RefusedActionsLeaveTheItemHomeAndTheStateUnchanged) {
    apptest::ScratchFolder folder;
    Level11Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    // The empty shelf of main1 says there is nothing; main2's shelf box opens a moment and closes.
    ASSERT_TRUE(run.play("click G.nonemc\nexpect visible:G.Mtxt true\nexpect frame:G.Mtxt 1\nclick G.main2\n"
                         "down G.room2.kioicopy_222.btn\nwait 100\n"
                         "expect frame:G.room2.kioicopy_222.box 2\nwait 600\n"
                         "expect frame:G.room2.kioicopy_222.box 1\nclick G.main1\n"));
    // Lock 1 before its clue: message page 4, the dials do not turn.
    ASSERT_TRUE(run.play("click G.main2\nclick G.main3\nclick G.zoom3\n"
                         "expect visible:G.Mtxt true\nexpect frame:G.Mtxt 4\n"));
    json before = run.record();
    ASSERT_TRUE(
        run.play(dial("close3.KAnim", {2, 7, 6, 4}, kHandleLock) + "expect frame:G.close3.KAnim.N1 1\n"));
    EXPECT_EQ(run.record(), before);
    // The right faces without the handle press: the lock stays shut.
    ASSERT_TRUE(run.play("click G.close3.downbtn\n"));
    setAll(run, {"Clue1_saw"});
    ASSERT_TRUE(run.play("click G.zoom3\n" + apptest::turn("close3.KAnim", {2, 7}) +
                         "expect frame:G.close3.KAnim.N2 7\n"));
    before = run.record();
    ASSERT_TRUE(
        run.play(apptest::turn("close3.KAnim", {1, 1, 6, 4}) + "wait 1000\nexpect frame:G.close3.KAnim 1\n"));
    EXPECT_FALSE(run.flag("puzzlesolved1"));
    EXPECT_EQ(run.record(), before);
    // Lock 6 with one key placed: the right faces and the handle change nothing.
    ASSERT_TRUE(run.play("click G.close3.downbtn\nclick G.main2\nclick G.main1\n"));
    setAll(run, {"key_hit3"});
    ASSERT_TRUE(run.play("click G.zoom14\nexpect frame:G.Mtxt 4\n"));
    before = run.record();
    ASSERT_TRUE(run.play(dial("close14.KAnim", {2, 3, 6, 9}, kHandleLock)));
    EXPECT_FALSE(run.flag("puzzlesolved6"));
    EXPECT_EQ(run.record(), before);
    // The shelf's button once the bar is in: the box stays open on the Screw Driver.
    ASSERT_TRUE(run.play("click G.close14.downbtn\nclick G.main2\n"));
    setAll(run, {"bar_hit1"});
    ASSERT_TRUE(run.play("click G.zoom15\nexpect frame:G.close15.self.box 20\n"));
    before = run.record();
    ASSERT_TRUE(run.play("down G.close15.self.btn\nwait 1500\nexpect frame:G.close15.self.box 20\n"));
    EXPECT_EQ(run.record(), before);
}

// The exit door once unlocked: an entry of its close-up shows it open and goes back to main2 after
// half a second.
TEST(Level11, TheUnlockedDoorShowsOpenOnEntryAndGoesBackToMain2) {
    apptest::ScratchFolder folder;
    Level11Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    setAll(run, {"key_hit5", "key_taken5", "task3"});
    ASSERT_TRUE(run.play("click G.main2\nwait 1500\nclick G.zoom20\nexpect frame:G.close20.door 25\n"
                         "wait 400\nexpect label:G zoom20\nwait 200\nexpect label:G main2\n"));
}

// The second copies of the code locks, each in its close-up of the room its close-up copy is in:
// silent, checked at every click, one face lower on every dial in locks 3, 4, 5 and 8 (where the
// close-up copy's code does nothing), lock 6's behind its own clue; the same flags, items and removals.
TEST(Level11, TheSecondCopiesOfTheLocksOpenSilentlyOnTheirOwnCodes) {
    struct Copy {
        const char* room;
        const char* view;
        const char* path;
        std::vector<int> code;
        bool lower; // one face lower than the close-up copy's code, which does nothing here
        int lock;   // solved: puzzlesolved<lock>
        int item;
        int removed; // 0: none
    };
    const std::vector<Copy> copies = {
        {"main3", "zoom23", "close23.aacopy_263", {2, 7, 6, 4}, false, 1, Plier, 0},
        {"main2", "zoom26", "close26.sthsssscopy9_208", {4, 7, 6, 9}, false, 2, Fan, Clock},
        {"main1", "zoom31", "close31.ilil_63", {4, 1, 2, 3}, true, 3, Key5, Fan},
        {"main2", "zoom26", "close26.sthsssscopy6_212", {4, 3, 2, 1}, true, 4, Key9, 0},
        {"main2", "zoom26", "close26.sthsssscopy8_196", {2, 3, 4, 1}, true, 5, Key11, CluePaper},
        {"main1", "zoom31", "close31.dredreddred_74", {2, 3, 6, 9}, false, 6, SteelBar, 0},
        {"main2", "zoom26", "close26.sthsssscopy10_217", {4, 3, 1, 2}, true, 8, Sheet, Camera},
        {"main1", "zoom31", "close31.hgyhtuhfgdnjh_77", {5, 7, 3}, false, 9, Box17, 0},
    };
    apptest::ScratchFolder folder;
    Level11Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    // The items the locks take back, but the Hand Fan, which lock 2 gives.
    for (auto [item, taken] : {std::pair{Clock, "clock_taken1"}, std::pair{CluePaper, "clue_taken1"},
                               std::pair{Camera, "camera_taken1"}}) {
        ASSERT_TRUE(run.game()->clickFunction(item, taken));
        ASSERT_TRUE(run.play("wait 2500\n"));
    }
    if (run.answer("visible:G.taskpanel") == true) {
        ASSERT_TRUE(run.play("click G.taskpanel.btclose\n")); // a task the items completed
    }
    // Lock 6's second copy stays shut with both keys placed until its own clue is seen.
    setAll(run, {"Clue1_saw", "Clue2_saw", "Clue3_saw", "Clue4_saw", "Clue5_saw", "Clue8_saw", "Clue9_saw",
                 "key_hit3", "key_hit4"});
    ASSERT_TRUE(run.play("click G.zoom31\n" + dial("close31.dredreddred_74", {2, 3, 6, 9})));
    EXPECT_FALSE(run.flag("puzzlesolved6"));
    ASSERT_TRUE(run.play("click G.close31.downbtn\nexpect label:G main1\n"));
    setAll(run, {"Clue6_saw"});
    // The rooms lie in a row, main2 between the others.
    const auto toRoom = [&run](const std::string& room) {
        const std::string at = run.view();
        if (at == room) {
            return std::string();
        }
        return (at != "main2" && room != "main2" ? std::string("click G.main2\n") : std::string()) +
               "click G." + room + "\n";
    };
    const std::string kAway = "G.mcContent.mcContainer.none";
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.path);
        const bool inDesk = std::string(c.view) == "zoom23";
        const std::string open =
            inDesk ? "click G.zoom22\nclick G.close22.zoom23\n" : std::string("click G.") + c.view + "\n";
        const std::string close = std::string("click G.close") + (c.view + 4) + ".downbtn\n" +
                                  (inDesk ? "click G.close22.downbtn\n" : "");
        if (c.lower) {
            std::vector<int> closeUpCode = c.code;
            for (int& face : closeUpCode) {
                ++face;
            }
            ASSERT_TRUE(run.play(toRoom(c.room) + open));
            const json before = run.record();
            ASSERT_TRUE(run.play(apptest::turn(c.path, closeUpCode) + "wait 1500\n"));
            EXPECT_EQ(run.record(), before) << "the close-up copy's code";
            ASSERT_TRUE(run.play(close));
        }
        const int clicks = run.heard("ClickSnd1");
        const int slides = run.heard("Slide") + run.heard("Slide1");
        ASSERT_TRUE(run.play(toRoom(c.room) + open + apptest::turn(c.path, c.code) + "wait 1500\n"));
        EXPECT_TRUE(run.flag(("puzzlesolved" + std::to_string(c.lock)).c_str()));
        EXPECT_EQ(run.heard("ClickSnd1"), clicks);
        EXPECT_EQ(run.heard("Slide") + run.heard("Slide1"), slides);
        if (c.removed != 0) {
            EXPECT_EQ(run.slot(c.removed), kAway);
        }
        ASSERT_TRUE(run.play("click G." + std::string(c.path) + ".pt1\nwait 2500\n"));
        EXPECT_NE(run.slot(c.item), kAway);
        ASSERT_TRUE(run.play(close + "expect label:G " + c.room + "\n"));
    }
}

// Refusals along the route: the keys on each other's lock, an examinable item pressed in an inner view,
// and the camera's on button pressed a second time in one visit.
TEST(Level11, WrongKeysAnExaminedItemInAnInnerViewAndASecondGalleryPressAreRefused) {
    apptest::ScratchFolder folder;
    Level11Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    Checks checks;
    checks["remote"] = [&] {
        const std::string box = run.slot(Box7);
        EXPECT_NE(box, kNone) << "the examined Box shows again once the Remote is taken";
        const json before = run.record();
        auto ok = run.play("click " + box + "\nwait 100\nexpect label:G iner3\n");
        EXPECT_EQ(run.slot(Box7), box);
        EXPECT_EQ(run.record(), before);
        return ok;
    };
    checks["zoom13"] = [&] {
        const std::string key11 = run.slot(Key11), key12 = run.slot(Key12);
        const json before = run.record();
        auto ok = run.drop(Key11, "G.close13.lock2", 500);
        if (ok) {
            ok = run.drop(Key12, "G.close13.lock1", 500);
        }
        EXPECT_EQ(run.slot(Key11), key11);
        EXPECT_EQ(run.slot(Key12), key12);
        EXPECT_EQ(run.record(), before);
        return ok ? run.play("expect frame:G.close13.lock1 1\nexpect frame:G.close13.lock2 1\n") : ok;
    };
    ASSERT_TRUE(toTheClock(run, checks)) << run.view();
    ASSERT_TRUE(toTheRemote(run, checks)) << run.view();
    ASSERT_TRUE(toTheSteelBar(run, true, checks)) << run.view();
    ASSERT_TRUE(toTheDoorKey(run, false, checks)) << run.view();
    EXPECT_TRUE(run.flag("key_taken5"));
}

// The close-up books and the Clock hide a showing hint glow at each press; the room view's books leave it.
TEST(Level11, PressesOfTheBooksAndTheClockHideTheHintGlowsButTheRoomsBooksLeaveThem) {
    apptest::ScratchFolder folder;
    Level11Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    setAll(run, {"toy_hit1"});
    struct Case {
        const char* view;
        const char* press;
        bool hides;
    };
    for (const Case& c :
         {Case{"zoom2", "G.close2.books.mc", true}, Case{"main2", "G.room2.boooookcopy5_239.mc", false},
          Case{"iner1", "G.inner1.Clocopy_321.clock_btn", true}}) {
        SCOPED_TRACE(c.view);
        run.game()->gotoAndStop(c.view);
        ASSERT_TRUE(run.play("wait 100\n"));
        auto glow = run.game()->child("BGHintpath_mc");
        ASSERT_TRUE(glow);
        glow->setVisible(true);
        ASSERT_TRUE(run.play(std::string("click ") + c.press + "\nwait 500\n"));
        EXPECT_EQ(glow->visible(), !c.hides);
        glow->setVisible(false);
    }
}

// Hints by state and view: the key each is charged under, the free ones, and the declined go-to.
TEST(Level11, HintsFollowTheViewDispatchAndAreChargedOnceUnderTheirKeys) {
    apptest::ScratchFolder folder;
    Level11Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + "expect visible:G.mcHintContainer false\n"));
    // A declined go-to of zoom4 (Toy not taken) leaves the back arrow on its room, main3.
    ASSERT_TRUE(run.play("click G.zoom4\nclick G.hint_btn\nexpect visible:MainScreen.HMc1 true\n" + kDecline +
                         "wait 1500\nexpect label:G zoom4\n"));
    EXPECT_EQ(run.game()->backFrame(), "main3");
    EXPECT_FALSE(run.holds("ZSarrShownHint", "111"));
    ASSERT_TRUE(run.play("click G.close4.downbtn\nexpect label:G main3\n"));
    // A close-up past zoom20 gives nothing, free.
    const int wallet = run.coins();
    ASSERT_TRUE(run.play("click G.zoom22\nexpect label:G zoom22\nclick G.hint_btn\nwait 500\n"
                         "expect visible:G.BGHintpath_mc false\n"
                         "expect visible:G.FreeZoomHintpath_mc false\n"
                         "expect visible:G.DownHintpath_mc false\n"
                         "click G.close22.downbtn\n"));
    EXPECT_EQ(run.coins(), wallet);
    EXPECT_EQ(run.answer("children:MainScreen.HMc1"), json::array());
    // zoom3 open with the Plier still there: spot 3, free.
    setAll(run, {"Clue1_saw", "puzzlesolved1"});
    ASSERT_TRUE(run.play("click G.zoom3\nexpect label:G.close3.KAnim s2\nclick G.hint_btn\n"

                         "expect visible:G.FreeZoomHintpath_mc true\nexpect frame:G.FreeZoomHintpath_mc 3\n"
                         "click G.close3.downbtn\n"));
    EXPECT_EQ(run.coins(), wallet);
    // zoom6 shut with clue 3 seen: clue page 3 under key 13, which step 8 shares.
    setAll(run, {"toy_taken1", "cutter_taken1", "clock_taken1", "Clue2_saw", "fan_taken1", "Clue3_saw"});
    ASSERT_TRUE(
        run.play("click G.main2\nclick G.main1\nclick G.zoom6\nclick G.hint_btn\n" + kConfirm +
                 "wait 1500\nexpect visible:G.mcHintContainer true\nexpect frame:G.mcHintContainer 3\n"
                 "click G.mcHintContainer.btnclose\nclick G.close6.downbtn\nclick G.main2\n"));
    EXPECT_TRUE(run.holds("ZSarrShownHint", "1113"));
    const int paid = run.coins();
    EXPECT_LT(paid, wallet);
    run.askBeforeCharges();
    ASSERT_TRUE(run.play("click G.zoom7\nclick G.hint_btn\nwait 1500\nexpect label:G main1\n"
                         "expect visible:G.BGHintpath_mc true\nexpect frame:G.BGHintpath_mc 2\n"));
    EXPECT_EQ(run.coins(), paid) << "step 8 shares key 13";
    // zoom15 with the bar in and the Screw Driver there: spot 55, free.
    setAll(run, {"key_taken1", "hammer_taken1", "box_taken1", "remote_taken1", "Clue4_saw", "key_taken2",
                 "clue_taken1", "Clue5_saw", "key_taken3", "key_taken4", "key_hit3", "key_hit4", "bar_taken1",
                 "bar_hit1"});
    ASSERT_TRUE(run.play("click G.main2\nclick G.zoom15\nclick G.hint_btn\n"

                         "expect visible:G.FreeZoomHintpath_mc true\nexpect frame:G.FreeZoomHintpath_mc 55\n"
                         "click G.close15.downbtn\n"));
    EXPECT_EQ(run.coins(), paid);
    // main2 with the door key: HID 20 first, charged as "1120" even after zoom20 was entered.
    setAll(run, {"key_taken5"});
    ASSERT_TRUE(run.play("click G.zoom20\nclick G.close20.downbtn\nclick G.hint_btn\n"
                         "expect visible:MainScreen.HMc1 true\n" +
                         kConfirm + "wait 1500\nexpect frame:G.BGHintpath_mc 20\n"));
    EXPECT_TRUE(run.holds("SarrShownHint", "1120"));
    EXPECT_LT(run.coins(), paid);
    // The walkthrough button writes the level's link at the shell's level id.
    ASSERT_TRUE(run.play("down G.Symbol1copy12_111\n"));
    EXPECT_EQ(run.answer("field:arrWalkthroughUrl")[11], "https://video.example/escape-11");
}

// A paid hint's coin flies to the counter before the hint shows, with input on: a back press during
// the flight still shows the hint that was paid for, in the view the player is in by then.
TEST(Level11, AHintPaidAndLeftDuringItsCoinFlightStillShowsItsGlow) {
    apptest::ScratchFolder folder;
    Level11Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    run.game()->gotoAndStop("main3");
    const int wallet = run.coins();
    ASSERT_TRUE(
        run.play("click G.zoom3\nclick G.hint_btn\n" + kConfirm +
                 "wait 100\nclick G.close3.downbtn\nexpect label:G main3\n"
                 "expect visible:G.BGHintpath_mc false\n"
                 "wait 1000\nexpect visible:G.BGHintpath_mc true\nexpect frame:G.BGHintpath_mc 14\n"));
    EXPECT_EQ(run.coins(), wallet - 5);
}

// Hints that need held items: iner1 after its clue shows the Clock's slot and leads to zoom5 (key 45);
// zoom13 with both keys held points at the key in the lower slot (key 111).
TEST(Level11, InnerViewAndHeldKeyHintsShowTheSlotAndNameTheItem) {
    apptest::ScratchFolder folder;
    Level11Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    ASSERT_TRUE(toTheClock(run)) << run.view();
    run.askBeforeCharges();
    Checks checks;
    checks["iner1"] = [&] {
        auto ok = run.play("click G.hint_btn\n");
        EXPECT_NE(run.slot(Clock), kNone) << "shown before the shell answers";
        if (ok) {
            ok = run.play(kConfirm + "wait 1500\nexpect label:G main2\nexpect frame:G.BGHintpath_mc 8\n");
        }
        EXPECT_TRUE(run.holds("ZSarrShownHint", "1145"));
        run.askBeforeCharges();
        // Back into the Clock's view from main1, where the route goes on.
        return ok ? run.play("click G.main1\n" + examine(run, Clock) + "expect label:G iner1\n") : ok;
    };
    checks["zoom13"] = [&] {
        // Slot paths end in their number; the lower one names the key hinted.
        const auto number = [](const std::string& path) {
            return std::stoi(path.substr(path.rfind(".i") + 2));
        };
        const bool elevenFirst = number(run.slot(Key11)) < number(run.slot(Key12));
        auto ok = run.play("click G.hint_btn\n" + kConfirm +
                           "wait 1500\nexpect visible:G.InvenHintpath_mc true\n"
                           "expect frame:G.InvenHintpath_mc " +
                           (elevenFirst ? "15" : "16") + "\n");
        EXPECT_TRUE(run.holds("ZSarrShownHint", elevenFirst ? "11111" : "11112"));
        return ok;
    };
    ASSERT_TRUE(toTheRemote(run, checks)) << run.view();
    ASSERT_TRUE(toTheSteelBar(run, true, checks)) << run.view();
}

// A record with `saved` but without the save marker starts fresh; a game whose three task panels were
// all seen resumes on "final" and ends.
TEST(Level11, RecordsWithoutTheMarkerStartFreshAndAllPanelsSeenResumeOnFinal) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level11Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame + "click G.main2\nclick G.main3\n" +
                             visit("zoom1", take("close1.doll_1copy2_261.pt1"))));
        ASSERT_TRUE(run.flag("toy_taken1"));
        EXPECT_EQ(run.answer("levelrecord")["saved"], "saved");
        run.game()->state().erase("saveCheck");
        ASSERT_TRUE(run.play("background\n"));
    }
    {
        Level11Run run(data);
        ASSERT_TRUE(run.play(kAgainToTheTitlePage + "expect visible:G.continuebtn false\nclick G.playbtn\n"
                                                    "expect label:G inst\nclick G.backbtn\nwait 100\n"
                                                    "expect label:G main1\n"));
        EXPECT_FALSE(run.flag("toy_taken1"));
        EXPECT_EQ(run.slot(Toy), kNone);
        for (const char* f : {"task1", "task2", "task3", "task1_show", "task2_show", "task3_show"}) {
            run.game()->state().set(f, true);
        }
        ASSERT_TRUE(run.play("background\n"));
    }
    Level11Run run(data);
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 100\nexpect label:G final\n"
                                                "wait 3000\nexpect label:G cong\n"));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game11"], true);
}

} // namespace
