// Level 13 played through the whole app, from the home page to the score page.
#include "detours.h"
#include "level_run.h"
#include "levels/level13/level13.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;
using namespace level13;
using apptest::take;

class Level13Run : public apptest::LevelRun {
public:
    explicit Level13Run(const std::string& dataDir) : LevelRun(dataDir, "level13.script") {}
};

using apptest::back;
using apptest::closeup;
using apptest::enter;
// A close-up opened from its room view, something done there, and back.
std::string visit(const std::string& zoom, const std::string& steps = "") {
    return enter(zoom) + steps + back(zoom);
}
std::string press(const std::string& path, int waitMs) {
    return "click G." + path + "\nwait " + std::to_string(waitMs) + "\n";
}
// Turns each dial `n<j>` from face 1 to the code's face and pulls the handle.
std::string dial(const std::string& lock, std::initializer_list<int> code) {
    return apptest::dial(lock, code, {.prefix = "n", .handle = "lock1"});
}
// A lock solved and its item taken.
std::string openLock(const std::string& zoom, const std::string& cls, std::initializer_list<int> code,
                     const std::string& inside = "mc") {
    const std::string lock = closeup(zoom) + "." + cls;
    return visit(zoom, dial(lock, code) + take(lock + "." + inside));
}
using apptest::openInner;
const std::string kCloseTask = "click G.taskpanel.btclose\n";

const std::string kToTheLevel = apptest::kToTheGameSelection;

const std::string kNewGame = apptest::newGame(13);

const std::string kAgainToTheTitlePage = apptest::againToTheTitlePage(13);

#define STEP(x)                                                                                              \
    if (auto ok = (x); !ok)                                                                                  \
    return ok

// The box, the panel and the Rod; the Magnet, the Rod With Magnet and the silver Key (task 1).
::testing::AssertionResult silverKey(Level13Run& run) {
    STEP(run.play(visit("zoom1", press("close1.Symbol1copy4_75", 1500) + take("close1.Symbol1copy4_75.mc")) +
                  visit("zoom4", press("close4.Symbol33_82", 1500) + take("close4.Symbol33_82.mc")) +
                  "click G.main3\n" + visit("zoom3", take("close3.tgfnbtgfb_279.mc")) +
                  "click G.main1\nclick G.main2\n" + enter("zoom2")));
    STEP(run.drop(ScrewDriver, "G.close2.sanim", 7000));
    STEP(run.play(take("close2.sanim.mc") + back("zoom2")));
    STEP(run.play(openInner(run, Rod, "iner2")));
    STEP(run.drop(Magnet, "G.inner2.ranim"));
    STEP(run.drop(Rope, "G.inner2.ranim", 2500));
    STEP(run.play(take("inner2.ranim.mc") +
                  "click G.inner2.closeBtn\nexpect label:G main2\n"
                  "click G.main1\n" +
                  enter("zoom5")));
    STEP(run.drop(RodWithMagnet, "G.close5.ranim", 3000));
    return run.play(take("close5.ranim.mc") + kCloseTask + back("zoom5"));
}

// The Clue Paper, the Weight, the Remote, the clue of zoom13 and the Batteries into the Remote.
::testing::AssertionResult remote(Level13Run& run) {
    STEP(run.play("click G.main2\n" + enter("zoom7")));
    STEP(run.drop(SilverKey, "G.close7.kanim"));
    STEP(run.play(take("close7.kanim.mc") + back("zoom7")));
    STEP(run.play(openInner(run, CluePaper, "iner3") + press("inner3.Symbol29copy_340", 1000) +
                  "click G.inner3.closeBtn\nclick G.main1\n" +
                  openLock("zoom10", "Symbol38copy2_309", {4, 9, 1, 6}) + enter("zoom11")));
    STEP(run.drop(Weight, "G.close11.wanim.hit", 3500));
    STEP(run.play(
        "expect label:G zoom12\n" + back("zoom12") + openLock("zoom9", "Symbol23copy3_306", {3, 4, 4, 5, 2}) +
        visit("zoom13") + "click G.main3\n" +
        visit("zoom20", dial("close20.Symbol22copy2_319", {2, 9, 3, 6}) +
                            take("close20.Symbol22copy2_319.b1") + take("close20.Symbol22copy2_319.b2"))));
    STEP(run.play(openInner(run, Remote, "iner1") + press("inner1.ranim", 1500)));
    STEP(run.drop(Battery, "G.inner1.ranim"));
    STEP(run.drop(Battery, "G.inner1.ranim"));
    return run.play(take("inner1.ranim.mc") + "click G.inner1.closeBtn\nexpect label:G main3\n");
}

// The television, the panel, the lamp, the yellow Key, the Power Glass and the Button.
::testing::AssertionResult lamp(Level13Run& run) {
    STEP(run.play("click G.main1\n" + enter("zoom14")));
    STEP(run.drop(RemoteWithBattery, "G.close14.ranim", 2000));
    std::string order;
    for (auto [button, times] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 4}, std::pair{4, 5}}) {
        for (int k = 0; k < times; ++k) {
            order += "click G.close17.Symbol42copy2_314.n" + std::to_string(button) + "\n";
        }
    }
    STEP(run.play(back("zoom14") + "click G.main2\n" +
                  visit("zoom17", order + "wait 1500\n" + take("close17.Symbol42copy2_314.mc")) +
                  "click G.main1\n" + enter("zoom18") + press("close18.banim", 2000)));
    // Lit, the lamp stops on frame 77 and shows its end at once, with input on.
    STEP(run.drop(Bulb, "G.close18.banim", 2100));
    STEP(run.play("expect label:G.close18.banim end2\n"));
    if (!run.game()->mouseChildren())
        return ::testing::AssertionFailure() << "the lit lamp left input off";
    STEP(run.play(back("zoom18") + "click G.main3\n" + openLock("zoom21", "Symbol55_320", {5, 4, 2, 3}) +
                  "click G.main1\n" + enter("zoom22")));
    STEP(run.drop(YellowKey, "G.close22.yanim", 6000));
    STEP(run.play(take("close22.yanim.mc") + "wait 4500\n"));
    return run.play(take("close22.yanim.mc1") + back("zoom22"));
}

// The Liquid (task 2), the Key Mould, the gold Key and the door (task 3).
::testing::AssertionResult door(Level13Run& run) {
    STEP(run.play(openInner(run, PowerGlass, "iner5") + press("inner5._5rebgfvcyerbgfvcrthbfg_346", 4000) +
                  "click G.inner5.closeBtn\nclick G.main3\n" + enter("zoom26") +
                  dial("close26.Symbol70copy2_322", {9, 3, 2}) + take("close26.Symbol70copy2_322.mc") +
                  kCloseTask + back("zoom26") + enter("zoom23")));
    STEP(run.drop(Button, "G.close23.banim"));
    STEP(run.play(back("zoom23") + "click G.main1\nclick G.main2\n" +
                  openLock("zoom24", "Symbol65copy2_321", {9, 7})));
    STEP(run.play(openInner(run, KeyMould, "iner4")));
    STEP(run.drop(Liquid, "G.inner4.lanim", 2500));
    STEP(run.play(take("inner4.lanim.mc") + "click G.inner4.closeBtn\nclick G.main1\nclick G.main3\n" +
                  enter("zoom28")));
    return run.drop(GoldKey, "G.close28.kanim");
}

const std::string kToTheScorePage = "click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n";

// After every step in a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the game is still won.
namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    apptest::expectWinsWithDetours<Level13Run>(how, 13, kToTheLevel + kNewGame, [](Level13Run& run) {
        auto ok = ::testing::AssertionSuccess();
        if (ok)
            ok = silverKey(run);
        if (ok)
            ok = remote(run);
        if (ok)
            ok = lamp(run);
        if (ok)
            ok = door(run);
        if (ok)
            ok = run.play(kToTheScorePage);
        return ok;
    });
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 4;

class Level13Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(Level13Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Level13, Level13Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

TEST(Level13, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level13Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(silverKey(run)) << run.view();
        EXPECT_TRUE(run.flag("task1"));
        EXPECT_EQ(run.slot(Rod), "G.mcContent.mcContainer.none"); // made into the Rod With Magnet
        ASSERT_TRUE(remote(run)) << run.view();
        EXPECT_EQ(run.slot(Remote), "G.mcContent.mcContainer.none");
        EXPECT_EQ(run.slot(CluePaper), "G.mcContent.mcContainer.none"); // used up by the lock
        ASSERT_TRUE(lamp(run)) << run.view();
        EXPECT_TRUE(run.flag("puzzlesolved3"));
        ASSERT_TRUE(door(run)) << run.view();
        EXPECT_TRUE(run.flag("task2"));
        EXPECT_TRUE(run.flag("task3"));
        EXPECT_EQ(run.count("pcount"), 102);
        ASSERT_TRUE(run.play(kToTheScorePage));
        run.expectCompleted("Game13");
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
    }
    Level13Run again(data);
    ASSERT_TRUE(again.play("set adverts.interstitial.fills false\nwait 6658\n"));
    again.expectCompleted("Game13");
}

} // namespace

namespace {

const std::string kContinue = "click G.continuebtn\nwait 100\n";

TEST(Level13, LeftInACloseUpAndInAnInnerViewContinuesThereAndIsWon) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level13Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(silverKey(run)) << run.view();
        ASSERT_TRUE(run.play("wait 2000\nclick G.main2\n" + enter("zoom7") + "background\n"));
    }
    {
        Level13Run run(data);
        ASSERT_TRUE(run.play(kAgainToTheTitlePage + "expect visible:G.continuebtn true\n" + kContinue +
                             "expect label:G zoom7\n"));
        EXPECT_TRUE(run.flag("silverkey"));
        EXPECT_TRUE(run.flag("task1_show"));
        EXPECT_GE(run.count("timeCount"), 2);
        EXPECT_EQ(run.slot(Rod), "G.mcContent.mcContainer.none"); // used up, also after the restart
        ASSERT_TRUE(run.drop(SilverKey, "G.close7.kanim"));
        ASSERT_TRUE(run.play(take("close7.kanim.mc") + back("zoom7")));
        ASSERT_TRUE(run.play(openInner(run, CluePaper, "iner3") + "background\n"));
    }
    Level13Run run(data);
    // An inner view is never resumed: the game continues in the view it was opened from.
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + kContinue + "expect label:G main2\n"));
    EXPECT_NE(run.slot(CluePaper), "G.mcContent.mcContainer.none");
    ASSERT_TRUE(run.play(openInner(run, CluePaper, "iner3") + press("inner3.Symbol29copy_340", 1000) +
                         "click G.inner3.closeBtn\nclick G.main1\n" +
                         openLock("zoom10", "Symbol38copy2_309", {4, 9, 1, 6}) + enter("zoom11")));
    ASSERT_TRUE(run.drop(Weight, "G.close11.wanim.hit", 3500));
    ASSERT_TRUE(run.play(back("zoom12") + openLock("zoom9", "Symbol23copy3_306", {3, 4, 4, 5, 2}) +
                         visit("zoom13") + "click G.main3\n" +
                         visit("zoom20", dial("close20.Symbol22copy2_319", {2, 9, 3, 6}) +
                                             take("close20.Symbol22copy2_319.b1") +
                                             take("close20.Symbol22copy2_319.b2"))));
    ASSERT_TRUE(run.play(openInner(run, Remote, "iner1") + press("inner1.ranim", 1500)));
    ASSERT_TRUE(run.drop(Battery, "G.inner1.ranim"));
    ASSERT_TRUE(run.drop(Battery, "G.inner1.ranim"));
    ASSERT_TRUE(run.play(take("inner1.ranim.mc") + "click G.inner1.closeBtn\n"));
    ASSERT_TRUE(lamp(run)) << run.view();
    ASSERT_TRUE(door(run)) << run.view();
    EXPECT_EQ(run.count("pcount"), 102);
    ASSERT_TRUE(run.play(kToTheScorePage));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game13"], true);
}

} // namespace

namespace {

using platform::Value;

// A record as a game left at `label` writes it: the marker, the items, the battery count and the flags.
Value record(const char* label, std::initializer_list<int> items, std::initializer_list<const char*> flags,
             int batteries = 0) {
    Value r = Value::record();
    r.set("saveCheck", true);
    r.set("saved", "saved");
    r.set("labelname", label);
    r.set("timeCount", 30);
    r.set("task_show", true);
    r.set("Gobj1", batteries);
    Value list = Value::array();
    for (int i : items) {
        list.push(Value(i));
    }
    r.set("invFrameHint", list);
    for (const char* f : flags) {
        r.set(f, true);
    }
    return r;
}

// The level opened once from the home page, left, and this record put in its place; the next opening
// continues it.
::testing::AssertionResult continueWith(Level13Run& run, const Value& saved) {
    STEP(run.play(kToTheLevel +
                  "click MainScreen.gameselection.TotalLevel.L13\nwait 4000\nexpect label:G start\n"));
    run.shell()->MainMenu();
    run.shell()->rangeObjects[0].set("Game13", saved);
    return run.play("wait 500\nexpect label:MainScreen gameselection\n"
                    "click MainScreen.gameselection.TotalLevel.L13\nwait 4000\nexpect label:G start\n" +
                    kContinue);
}

TEST(Level13, ARecordWithoutTheSaveMarkerStartsAFreshGame) {
    apptest::ScratchFolder folder;
    Level13Run run(folder.path() + "/data");
    Value saved = record("zoom3", {Rod}, {"rod"});
    saved.erase("saveCheck");

    ASSERT_TRUE(run.play(kToTheLevel + "click MainScreen.gameselection.TotalLevel.L13\nwait 4000\n"));
    run.shell()->MainMenu();
    run.shell()->rangeObjects[0].set("Game13", saved);
    ASSERT_TRUE(run.play("wait 500\nclick MainScreen.gameselection.TotalLevel.L13\nwait 4000\n"
                         "expect label:G start\nexpect visible:G.continuebtn false\nclick G.playbtn\n"
                         "expect label:G inst\nclick G.backbtn\nwait 100\nexpect label:G main1\n"));
    EXPECT_FALSE(run.flag("rod"));
    EXPECT_EQ(run.slot(Rod), "G.mcContent.mcContainer.none");
}

// Each refused drop or press leaves the item home and the level record as it was.
TEST(Level13, RefusedDropsAndPressesLeaveTheItemHomeAndTheRecordAsItWas) {
    struct Case {
        const char* what;
        Value saved;
        std::function<::testing::AssertionResult(Level13Run&)> attempt;
        const char* unset;
        int home; // the item still in its slot
    };
    auto dropOn = [](int item, std::string target) {
        return [item, target](Level13Run& run) { return run.drop(item, target); };
    };
    const std::string order = [] {
        std::string text;
        for (auto [button, times] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 4}, std::pair{4, 5}}) {
            for (int k = 0; k < times; ++k) {
                text += "click G.close17.Symbol42copy2_314.n" + std::to_string(button) + "\n";
            }
        }
        return text + "wait 1500\n";
    }();
    std::vector<Case> cases;
    cases.push_back({"the Rope before the Magnet",
                     record("main2", {Rod, Rope, Magnet}, {"rod", "rope", "magnet"}),
                     dropOn(Rope, "G.inner2.ranim"), "rope_hit", Rope});
    cases.push_back({"the Bulb before the lamp is pressed", record("zoom18", {Bulb}, {"bulb"}),
                     dropOn(Bulb, "G.close18.banim"), "bulb_hit", Bulb});
    cases.push_back({"a Battery before the cover",
                     record("main3", {Remote, Battery}, {"remote", "battery1", "battery2"}, 2),
                     dropOn(Battery, "G.inner1.ranim"), "battery_hit1", Battery});
    cases.push_back({"the Rod With Magnet outside zoom5", record("zoom7", {RodWithMagnet}, {"rodwithmagnet"}),
                     dropOn(RodWithMagnet, "G.close7.kanim"), "rodwithmagnet_hit", RodWithMagnet});
    cases.push_back({"zoom9's faces before the Weight", record("zoom9", {}, {}),
                     [](Level13Run& run) {
                         return run.play(dial("close9.Symbol23copy3_306", {3, 4, 4, 5, 2}) +
                                         "expect frame:G.close9.Symbol23copy3_306.lock1 1\n");
                     },
                     "puzzlesolved5", 0});
    cases.push_back({"13 right presses with the television off", record("zoom17", {}, {}),
                     [order](Level13Run& run) {
                         // The strip shows ten frames per right press; the 14th press empties the entry.
                         return run.play(order + "expect frame:G.close17.Symbol42copy2_314.loadMc 130\n"
                                                 "click G.close17.Symbol42copy2_314.n4\n"
                                                 "expect frame:G.close17.Symbol42copy2_314.loadMc 1\n");
                     },
                     "puzzlesolved7", 0});
    cases.push_back({"the Remote pressed in the Rod's view",
                     record("main2", {Rod, Remote}, {"rod", "remote"}),
                     [](Level13Run& run) {
                         return run.play("click " + run.slot(Remote) + "\nwait 100\nexpect label:G iner2\n");
                     },
                     "puzzlesolved4", Remote});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        apptest::ScratchFolder folder;
        Level13Run run(folder.path() + "/data");
        ASSERT_TRUE(continueWith(run, c.saved));
        if (c.home == Rope || c.home == Remote) {
            ASSERT_TRUE(run.play(openInner(run, Rod, "iner2")));
        } else if (c.home == Battery) {
            ASSERT_TRUE(run.play(openInner(run, Remote, "iner1")));
        }
        const json before = run.record();
        ASSERT_TRUE(c.attempt(run));
        EXPECT_FALSE(run.flag(c.unset));
        EXPECT_EQ(run.record(), before);
        if (c.home != 0) {
            EXPECT_NE(run.slot(c.home), "G.mcContent.mcContainer.none");
        }
    }
}

} // namespace

namespace {

const std::string kHint = "click G.hint_btn\nwait 1000\n";
const std::string kHintPaid =
    "click G.hint_btn\nclick MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\nwait 1500\n";

// A record with the walkthrough done up to the Liquid: every flag the shared steps 1 to 19 test.
Value doneUpToThePowerGlass(const char* label, std::initializer_list<int> items) {
    return record(label, items, {"screwdriver", "rope",           "rod",
                                 "magnet",      "rodwithmagnet",  "silverkey",
                                 "cluepaper",   "puzzlesolved13", "weight1",
                                 "weight_hit",  "remote",         "puzzlesolved15",
                                 "battery1",    "battery2",       "remotewithbattery",
                                 "remote_hit",  "bulb",           "bulb_hit",
                                 "yellowkey",   "ancienttime",    "btn",
                                 "keymould"});
}

TEST(Level13, RoomHintsAreChargedOncePerKeyUnlessTheHotspotWasVisited) {
    {
        apptest::ScratchFolder folder;
        Level13Run run(folder.path() + "/data");
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        const int coins = run.coins();
        // The level's own counter shows the wallet from the set-up frame on, and again after a charge.
        EXPECT_EQ(run.answer("text:G.earnbtn1.txtCoins"), std::to_string(coins));
        ASSERT_TRUE(
            run.play(kHintPaid + "expect visible:G.BGHintpath_mc true\nexpect frame:G.BGHintpath_mc 1\n"));
        EXPECT_EQ(run.coins(), coins - 5);
        EXPECT_EQ(run.answer("text:G.earnbtn1.txtCoins"), std::to_string(coins - 5));
        EXPECT_TRUE(run.holds("SarrShownHint", "131"));
    }
    apptest::ScratchFolder folder;
    Level13Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + visit("zoom1")));
    const int coins = run.coins();
    ASSERT_TRUE(run.play(kHint + "expect frame:G.BGHintpath_mc 1\n"));
    EXPECT_EQ(run.coins(), coins);
    // The level's own walkthrough button writes its link at the shell's level id.
    ASSERT_TRUE(run.play("down G.Symbol1copy15_148\n"));
    EXPECT_EQ(run.answer("field:arrWalkthroughUrl")[13], level13::kWalkthroughUrl);
}

TEST(Level13, StepHintsPointAtTheFirstUnmetStepOfTheWalkthrough) {
    {
        SCOPED_TRACE("zoom20 before zoom13: the go-to hint to HID 3, key 26");
        apptest::ScratchFolder folder;
        Level13Run run(folder.path() + "/data");
        ASSERT_TRUE(continueWith(run, record("zoom20", {}, {})));
        ASSERT_TRUE(run.play(kHintPaid + "expect label:G main1\nexpect frame:G.BGHintpath_mc 3\n"));
        EXPECT_TRUE(run.holds("ZSarrShownHint", "1326"));
    }
    {
        SCOPED_TRACE("iner1 open with a Battery held: the Battery, key 114");
        apptest::ScratchFolder folder;
        Level13Run run(folder.path() + "/data");
        ASSERT_TRUE(continueWith(
            run, record("main3", {Remote, Battery}, {"remote", "battery1", "battery2", "puzzlesolved4"}, 2)));
        ASSERT_TRUE(run.play(openInner(run, Remote, "iner1") + kHintPaid +
                             "expect label:G iner1\n"
                             "expect visible:G.InvenHintpath_mc true\n"));
        EXPECT_TRUE(run.holds("ZSarrShownHint", "13114"));
    }
    {
        SCOPED_TRACE("iner4 before iner5: back to the opener with the slot shown, the Power Glass, key 35");
        apptest::ScratchFolder folder;
        Level13Run run(folder.path() + "/data");
        ASSERT_TRUE(continueWith(run, doneUpToThePowerGlass("main2", {KeyMould, PowerGlass})));
        ASSERT_TRUE(run.play(openInner(run, KeyMould, "iner4") + kHintPaid + "expect label:G main2\n"));
        EXPECT_NE(run.slot(KeyMould), "G.mcContent.mcContainer.none");
        EXPECT_TRUE(run.holds("ZSarrShownHint", "1335"));
    }
    {
        SCOPED_TRACE("zoom17 with the television on: clue page 3, free once key 135 was paid");
        apptest::ScratchFolder folder;
        Level13Run run(folder.path() + "/data");
        ASSERT_TRUE(continueWith(run, doneUpToThePowerGlass("zoom17", {})));
        Value paid = Value::array();
        paid.push(Value("135"));
        ASSERT_TRUE(run.setShellField("ZSarrShownHint", paid));
        const int coins = run.coins();
        ASSERT_TRUE(
            run.play(kHint + "expect visible:G.mcHintContainer true\nexpect frame:G.mcHintContainer 3\n"));
        EXPECT_EQ(run.coins(), coins);
    }
    {
        SCOPED_TRACE("zoom18 unpressed: spot 22, free; main2 with every hotspot gone: the back arrow, free");
        apptest::ScratchFolder folder;
        Level13Run run(folder.path() + "/data");
        ASSERT_TRUE(continueWith(run, record("zoom18", {}, {"magnet", "cluepaper", "bulb", "keymould"})));
        const int coins = run.coins();
        ASSERT_TRUE(run.play(kHint +
                             "expect visible:G.FreeZoomHintpath_mc true\n"
                             "expect frame:G.FreeZoomHintpath_mc 22\n" +
                             back("zoom18") + "click G.main2\n" + kHint +
                             "expect visible:G.DownHintpath_mc true\n"));
        EXPECT_EQ(run.coins(), coins);
    }
}

} // namespace

namespace {

// The title page's own clips: the lamp that plays once per click, the language button opening the
// shell's language panel and the menu button leaving the level, each with a click, none of them
// past the title page; the instructions' caption in the chosen language.
TEST(Level13, TheTitlePagesButtonsAndAnimationAndTheInstructionsCaption) {
    const std::string inFrench = "set adverts.interstitial.fills false\nwait 6658\n"
                                 "click MainScreen.languagePanel.l4\nclick MainScreen.Titlecontinue5\n"
                                 "expect label:MainScreen gameselection\n" +
                                 apptest::toTheTitlePage(13);
    {
        apptest::ScratchFolder folder;
        Level13Run run(folder.path() + "/data");
        ASSERT_TRUE(run.play(inFrench + "expect frame:G.Symbol49_259 1\nwait 500\n"
                                        "expect frame:G.Symbol49_259 1\n"));
        for (int press = 0; press < 2; ++press) {
            ASSERT_TRUE(run.play("click G.Symbol49_259\nwait 100\n"));
            EXPECT_GT(run.answer("frame:G.Symbol49_259").get<int>(), 1) << press;
            ASSERT_TRUE(run.play("wait 2000\nexpect frame:G.Symbol49_259 1\n")) << press;
        }
        const int clicks = run.heard("ClickSnd1");
        ASSERT_TRUE(run.play("click G.Symbol13copy5_4.lan_btn\nwait 100\n"
                             "expect visible:MainScreen.languagePanel true\n"));
        EXPECT_EQ(run.heard("ClickSnd1"), clicks + 1);
    }
    {
        // The instructions' caption shows the language's own frame; a press on it does nothing. The
        // title page's buttons are gone.
        apptest::ScratchFolder folder;
        Level13Run run(folder.path() + "/data");
        ASSERT_TRUE(run.play(inFrench + "click G.playbtn\nexpect label:G inst\n"
                                        "expect frame:G.Symbol1copy24_137 4\n"
                                        "click G.Symbol1copy24_137\nwait 100\nexpect label:G inst\n"
                                        "expect frame:G.Symbol1copy24_137 4\n"));
        for (const char* title : {"Symbol13copy5_4", "Symbol7copy2_10", "Symbol49_259"}) {
            EXPECT_FALSE(run.game()->child(title)) << title;
        }
    }
    apptest::ScratchFolder folder;
    Level13Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + apptest::toTheTitlePage(13)));
    const int clicks = run.heard("ClickSnd1");
    ASSERT_TRUE(run.play("click G.Symbol7copy2_10.MainMeneumc\nwait 3000\n"
                         "expect label:MainScreen gameselection\n"));
    EXPECT_EQ(run.heard("ClickSnd1"), clicks + 1);
}

// A Battery dropped on the Remote's view while its cover is shut stays in its slot with both
// Batteries counted, and nothing moves or is saved; the same drop fits once the cover is open.
TEST(Level13, ABatteryBeforeTheCoverStaysHomeAndTheSameDropFitsOnceTheCoverIsOpen) {
    apptest::ScratchFolder folder;
    Level13Run run(folder.path() + "/data");
    ASSERT_TRUE(continueWith(run, record("main3", {Remote, Battery}, {"remote", "battery1", "battery2"}, 2)));
    ASSERT_TRUE(run.play(openInner(run, Remote, "iner1") + "expect frame:G.inner1.ranim 1\n"));
    const std::string slot = run.slot(Battery);
    const auto placed = run.game()->child(slot.substr(2));
    ASSERT_TRUE(placed);
    const double x = placed->x();
    const double y = placed->y();
    const json before = run.record();

    ASSERT_TRUE(run.drop(Battery, "G.inner1.ranim"));
    EXPECT_FALSE(run.flag("battery_hit1"));
    EXPECT_EQ(run.count("Gobj1"), 2);
    EXPECT_EQ(run.record(), before);
    EXPECT_EQ(run.slot(Battery), slot);
    EXPECT_EQ(placed->x(), x);
    EXPECT_EQ(placed->y(), y);
    EXPECT_TRUE(placed->visible());
    EXPECT_EQ(run.answer("text:" + slot + ".txt"), "2");
    ASSERT_TRUE(run.play("expect frame:G.inner1.ranim 1\n"));

    ASSERT_TRUE(run.play(press("inner1.ranim", 1500)));
    ASSERT_TRUE(run.drop(Battery, "G.inner1.ranim"));
    EXPECT_TRUE(run.flag("battery_hit1"));
    EXPECT_EQ(run.count("Gobj1"), 1);
    EXPECT_EQ(run.answer("text:" + run.slot(Battery) + ".txt"), "1");
}

} // namespace

namespace {

// From "main1" into a room view, and back to "main1" after the steps.
std::string inRoom(const std::string& room, const std::string& steps) {
    if (room == "main1") {
        return "click G.main2\nclick G.main1\n" + steps;
    }
    return "click G." + room + "\n" + steps + "click G.main1\n";
}

} // namespace

// The room views' second copies stand on their close-ups' flags: on frame 1 at first, on their ends
// once solved or used with what they hold, their pick-ups hidden once taken.
TEST(Level13, RoomCopiesShowTheStateOfTheirCloseUpsFlags) {
    struct Copy {
        const char* room;
        const char* clip;
        std::vector<const char*> done; // solves or uses it
        int end;
        std::vector<std::pair<const char*, const char*>> inside; // pick-up child, taken flag
        std::vector<const char*> later;                          // set with the taken flags
        int last;                                                // its frame then
    };
    const std::vector<Copy> copies = {
        {"main1", "Symbol38_86", {"puzzlesolved6"}, 8, {{"mc", "weight1"}}, {}, 8},
        {"main1", "Symbol23_65", {"puzzlesolved5"}, 15, {{"mc", "remote"}}, {}, 15},
        {"main3", "Symbol22_283", {"puzzlesolved8"}, 12, {{"b1", "battery1"}, {"b2", "battery2"}}, {}, 12},
        {"main3", "Symbol55copy_287", {"puzzlesolved9"}, 10, {{"mc", "yellowkey"}}, {}, 10},
        {"main3", "Symbol70_276", {"puzzlesolved12"}, 13, {{"mc", "keyliquid"}}, {}, 13},
        {"main2", "Symbol65_255", {"puzzlesolved10"}, 14, {{"mc", "keymould"}}, {}, 14},
        {"main2", "Symbol42_257", {"puzzlesolved7"}, 14, {{"mc", "bulb"}}, {}, 14},
        {"main1", "Symbol53_28", {"puzzlesolved2"}, 28, {}, {"bulb_hit", "puzzlesolved3"}, 91},
        {"main2", "Symbol12copy3_242", {"screwdriver_hit"}, 139, {{"mc", "magnet"}}, {}, 139},
        {"main1", "Symbol15copy_53", {"weight_hit"}, 44, {}, {}, 44},
        {"main1", "Symbol41_44", {"remote_hit"}, 29, {}, {}, 29},
        {"main3", "Symbol72_291", {"goldkey_hit"}, 197, {}, {}, 197},
    };
    apptest::ScratchFolder folder;
    Level13Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    engine::LevelState& state = run.game()->state();
    // Every copy visited in its room: the frame it shows, and whether each pick-up shows.
    auto check = [&run, &copies](int pass) {
        for (const Copy& c : copies) {
            const int frame = pass == 0 ? 1 : pass == 1 ? c.end : c.last;
            std::string steps = "expect frame:G." + std::string(c.clip) + " " + std::to_string(frame) + "\n";
            // The pick-ups are there from the end frame on.
            for (const auto& [child, taken] : pass == 0 ? decltype(c.inside){} : c.inside) {
                steps += "expect visible:G." + std::string(c.clip) + "." + child +
                         (pass == 1 ? " true\n" : " false\n");
            }
            ASSERT_TRUE(run.play(inRoom(c.room, steps + "wait 100\nexpect label:G " + c.room + "\n")))
                << c.clip << " " << pass;
        }
    };
    check(0);
    for (const Copy& c : copies) {
        for (const char* f : c.done) {
            state.set(f, true);
        }
    }
    check(1);
    for (const Copy& c : copies) {
        for (const auto& [child, taken] : c.inside) {
            state.set(taken, true);
        }
        for (const char* f : c.later) {
            state.set(f, true);
        }
    }
    check(2);
    EXPECT_FALSE(run.flag("task3")) << "the door's copy completes no task";
}

// The copies' own ways: a press-check lock tests its own code at every dial press once its clue is
// there, opens in silence and uses up its clue item; the copy of the yellow Key's lock only clicks; the
// panel's copy takes the 13 presses with the arrow sound alone; the lamp's copy opens on its light
// without a sound and leaves the lit flag to its close-up.
TEST(Level13, RoomCopiesPressQuietlyAndOpenByTheirOwnRules) {
    apptest::ScratchFolder folder;
    Level13Run run(folder.path() + "/data");
    ASSERT_TRUE(
        continueWith(run, record("main3", {PowerGlass}, {"ancienttime", "puzzlesolved3", "puzzlesolved15"})));
    engine::LevelState& state = run.game()->state();
    // The copies lie under their hotspots, put aside for each visit.
    auto uncover = [&run](const char* spot) { run.game()->child(spot)->setVisible(false); };
    const int clicks = run.heard("ClickSnd1");
    uncover("zoom21");
    ASSERT_TRUE(run.play(apptest::dial("Symbol55copy_287", {5, 4, 2, 3}, {.prefix = "n"}) +
                         "expect frame:G.Symbol55copy_287 1\n"));
    EXPECT_EQ(run.heard("ClickSnd1"), clicks + 10);
    EXPECT_FALSE(run.flag("puzzlesolved9"));
    // This copy's code leaves its first dial on face 1.
    uncover("zoom20");
    ASSERT_TRUE(run.play(apptest::dial("Symbol22_283", {1, 9, 3, 6}, {.prefix = "n"}) +
                         "expect frame:G.Symbol22_283 12\n"));
    EXPECT_TRUE(run.flag("puzzlesolved8"));

    // Without the Power Glass examined the code does nothing; with it, the last dial press opens.
    uncover("zoom26");
    ASSERT_TRUE(run.play(apptest::dial("Symbol70_276", {9, 3, 2}, {.prefix = "n"}) +
                         "expect frame:G.Symbol70_276 1\n"));
    EXPECT_FALSE(run.flag("puzzlesolved12"));
    state.set("puzzlesolved16", true);
    const int slides = run.heard("Slide");
    ASSERT_TRUE(run.play("click G.main1\nclick G.main3\n"));
    uncover("zoom26");
    ASSERT_TRUE(run.play(apptest::dial("Symbol70_276", {9, 3, 2}, {.prefix = "n"}) +
                         "expect frame:G.Symbol70_276 13\n"));
    EXPECT_TRUE(run.flag("puzzlesolved12"));
    EXPECT_EQ(run.slot(PowerGlass), "G.mcContent.mcContainer.none");
    EXPECT_EQ(run.heard("ClickSnd1"), clicks + 10);
    EXPECT_EQ(run.heard("Slide"), slides);

    state.set("remote_hit", true);
    ASSERT_TRUE(run.play("click G.main1\nclick G.main2\n"));
    const int arrows = run.heard("arrowsnd_13"); // the way arrows sound it too
    uncover("zoom17");
    ASSERT_TRUE(run.play(apptest::press("Symbol42_257", {"n1", "n2", "n2", "n2", "n3", "n3", "n3", "n3", "n4",
                                                         "n4", "n4", "n4", "n4"}) +
                         "expect frame:G.Symbol42_257 14\n" + take("Symbol42_257.mc")));
    EXPECT_TRUE(run.flag("puzzlesolved7"));
    EXPECT_EQ(run.heard("arrowsnd_13"), arrows + 13);
    EXPECT_EQ(run.heard("ClickSnd1"), clicks + 10);
    EXPECT_EQ(run.heard("Slide"), slides);
    EXPECT_TRUE(run.flag("bulb"));
    EXPECT_NE(run.slot(Bulb), "G.mcContent.mcContainer.none");

    state.set("puzzlesolved3", false);
    const int lamps = run.heard("lamp");
    ASSERT_TRUE(run.play("wait 1500\nclick G.main1\n")); // the pick-up's message gone
    uncover("zoom18");
    ASSERT_TRUE(run.play("click G.Symbol53_28\nwait 1500\nexpect frame:G.Symbol53_28 1\n"
                         "click G.Symbol53_28.light\nwait 1500\nexpect frame:G.Symbol53_28 28\n"));
    EXPECT_TRUE(run.flag("puzzlesolved2"));
    EXPECT_FALSE(run.flag("puzzlesolved3"));
    EXPECT_EQ(run.heard("lamp"), lamps);
}
