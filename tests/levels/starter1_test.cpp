// Starter level L1 through the shell: won with and without its tutorial, resumed, and its refusals
// and free hints.
#include "engine/hints/hints.h"
#include "levels/starter1/starter1.h"
#include "starter_run.h"
#include "tests/app/detours.h"

#include <set>

namespace {

using startertest::expectRefused;
using startertest::give;
using startertest::LevelRun;
using startertest::setFlags;

// The walkthrough from the room view to the task panel; `guided` waits for the guide to point back
// before each back arrow, as tutorial mode asks.
void walkthrough(LevelRun& r, bool guided) {
    const auto back = [&](const char* path = "downbtn") {
        if (guided) {
            r.wait(1100);
        }
        r.click(path);
        ASSERT_EQ(r.label(), "main1");
    };
    r.pick("cloth_49");
    ASSERT_TRUE(r.flag("towel_taken1"));
    r.click("trafficcone_50");
    r.wait(800);
    r.pick("trafficcone_50.oc"); // Hammer, Towel
    ASSERT_TRUE(r.flag("hammer"));
    r.click("zoom4");
    r.click("bricks_71");
    r.wait(800);
    r.pick("bricks_71.oc"); // Tape, Hammer, Towel
    ASSERT_TRUE(r.flag("tape_taken"));
    back();
    r.click("zoom1");
    r.drag(3, "SAnim"); // the newest item takes slot 1: Tape, Hammer
    ASSERT_TRUE(r.flag("towel_hit1"));
    r.wait(1500);
    r.pick("SAnim.oc"); // dipped Towel, Tape, Hammer
    back();
    r.click("woodani_35");
    r.wait(800);
    r.click("woodani_35.zoom2");
    ASSERT_EQ(r.label(), "zoom2");
    r.drag(3, "WAnim"); // dipped Towel, Tape
    r.wait(2500);
    r.click("WAnim");
    r.wait(800);
    r.drag(1, "WAnim"); // Tape
    ASSERT_TRUE(r.flag("towel_hit2"));
    r.wait(3000);
    back();
    r.click("zoom3");
    for (const auto& [button, presses] : {std::pair{"N1", 6}, {"N2", 7}, {"N3", 4}}) {
        for (int i = 0; i < presses; ++i) {
            r.click(std::string("lock1_61.") + button);
        }
    }
    ASSERT_TRUE(r.flag("num4_Corrected"));
    r.wait(1800);
    r.pick("box.oc"); // Access card, Tape
    back();
    r.click("mcContent.mcContainer.i2");
    ASSERT_EQ(r.label(), "iner1");
    r.click("cellotape_234");
    r.wait(800);
    r.pick("cellotape_234.oc"); // Tape piece, Access card, Tape
    back("closeBtn");
    ASSERT_FALSE(r.visible("mcContent.mcContainer.i3")) << "the Tape left with its piece cut";
    r.click("zoom5");
    r.drag(1, "SAnim"); // Access card
    ASSERT_TRUE(r.flag("tape_hit"));
    r.wait(1200);
    ASSERT_EQ(r.label(), "main1") << "the electric box sends the game back";
    r.click("zoom6");
    r.drag(1, "SAnim");
    ASSERT_TRUE(r.flag("card_hit"));
    r.wait(1500);
    ASSERT_EQ(r.label(), "main1");
    r.wait(2500); // the door
    ASSERT_TRUE(r.flag("task2"));
    ASSERT_TRUE(r.visible("taskpanel"));
}

// The shell's completion, and the tutorial's flags cleared with the record.
void finishL1(LevelRun& r, const std::string& data) {
    startertest::finish(r, data);
    EXPECT_EQ(r.game()->state().flag("tutovar"), false) << "the next game asks again";
}

TEST(StarterL1, WonWithTheTutorialDeclined) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    LevelRun r(data);
    r.toTitlePage();
    ASSERT_EQ(r.label(), "start");
    r.newGame();
    ASSERT_EQ(r.label(), "main1");
    EXPECT_TRUE(r.visible("tutorial"));
    EXPECT_FALSE(r.visible("taskpanel")) << "the tutorial's answer opens the task panel";
    for (const char* spot : {"zoom1", "zoom3", "zoom4", "zoom5", "zoom6"}) {
        EXPECT_FALSE(r.visible(spot)) << spot;
    }
    r.click("tutorial.nobtn");
    EXPECT_TRUE(r.flag("tutovar"));
    EXPECT_TRUE(r.flag("starttuto"));
    EXPECT_FALSE(r.visible("tutorial"));
    EXPECT_FALSE(r.visible("tutorialskip"));
    for (const char* spot : {"zoom1", "zoom3", "zoom4", "zoom5", "zoom6"}) {
        EXPECT_TRUE(r.visible(spot)) << spot << " shows in free play";
    }
    walkthrough(r, false);
    // Eleven steps of +10; the bar is asked for a frame past its end and shows its last.
    EXPECT_EQ(r.game()->state().count("pcount"), 110);
    EXPECT_EQ(r.frame("prog.lbar"), 100);
    // Each close-up entered once is one key, level id and hint number without a separator; "zoom3" has
    // no hint number.
    const auto shown = r.harness.query("field:SarrShownHint");
    ASSERT_TRUE(shown.ok()) << shown.error;
    EXPECT_EQ(*shown.value, startertest::json::parse(R"(["2914","2911","2912","2915","29112"])"));
    finishL1(r, data);
}

TEST(StarterL1, WonInTutorialModeFollowingTheGuide) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    LevelRun r(data);
    r.toTitlePage();
    r.newGame();
    // Yes, then next: page 3 leads to page 12, and page 17's button starts the mode.
    const std::pair<const char*, int> pages[] = {{"tutorial.yesbtn", 2},    {"tutorial.btnclose", 3},
                                                 {"tutorial.btnclose", 12}, {"tutorial.btnclose", 13},
                                                 {"tutorial.btnclose", 14}, {"tutorial.btnclose", 15},
                                                 {"tutorial.btnclose", 16}, {"tutorial.btnclose", 17}};
    for (const auto& [button, page] : pages) {
        r.click(button);
        ASSERT_EQ(r.frame("tutorial"), page) << button;
    }
    const int hintsBefore = r.sounds("play glSound");
    r.click("hint_btn");
    EXPECT_EQ(r.sounds("play glSound"), hintsBefore) << "the hint button is inert before the answer";
    r.click("tutorial.btnclose");
    EXPECT_TRUE(r.flag("starttuto"));
    EXPECT_FALSE(r.flag("tutovar"));
    EXPECT_TRUE(r.visible("taskpanel"));
    EXPECT_TRUE(r.visible("tutorialskip"));
    r.wait(1100);
    EXPECT_FALSE(r.visible("BGHintpath_mc")) << "the guide waits for the task panel's first close";
    r.click("taskpanel.btclose");
    r.wait(1100);
    EXPECT_TRUE(r.visible("BGHintpath_mc"));
    EXPECT_EQ(r.frame("BGHintpath_mc"), 1) << "the guide points at the Towel";
    const int glows = r.sounds("play glSound");
    r.wait(3000);
    EXPECT_EQ(r.sounds("play glSound") - glows, 3) << "each tick that shows the guide's glow sounds it";

    // The skip dialog: No goes back to the guide, its press pauses it.
    r.click("tutorialskip");
    EXPECT_TRUE(r.visible("tutorialskip_mc"));
    r.click("tutorialskip_mc.nobtn");
    EXPECT_FALSE(r.visible("tutorialskip_mc"));
    EXPECT_FALSE(r.flag("tutovar"));

    r.pick("cloth_49");
    r.click("trafficcone_50");
    r.wait(800);
    r.pick("trafficcone_50.oc");
    r.wait(1100);
    EXPECT_TRUE(r.visible("zoom4")) << "the next step's hotspot alone";
    EXPECT_FALSE(r.visible("zoom1"));
    r.click("zoom4");
    r.click("bricks_71");
    r.wait(800);
    r.pick("bricks_71.oc");
    r.click("downbtn");
    EXPECT_EQ(r.label(), "zoom4") << "the back arrow waits for the guide";
    r.wait(1100);
    r.click("downbtn");
    ASSERT_EQ(r.label(), "main1");
    r.wait(1100);
    r.click("zoom1");
    r.drag(3, "SAnim");
    r.wait(1500);
    r.pick("SAnim.oc");
    r.wait(1100);
    r.click("downbtn");
    ASSERT_EQ(r.label(), "main1");
    ASSERT_TRUE(r.flag("towel_taken2"));
    r.wait(1100);
    r.click("woodani_35");
    r.wait(800);
    r.click("woodani_35.zoom2");
    r.drag(3, "WAnim");
    r.wait(2500);
    r.click("WAnim");
    r.wait(800);
    r.drag(1, "WAnim");
    r.wait(3000);
    r.wait(1100);
    r.click("downbtn");
    ASSERT_EQ(r.label(), "main1");
    r.wait(1100);
    r.click("zoom3");
    r.wait(1100);
    EXPECT_EQ(r.frame("puzhint") > 1, true) << "the lock's demonstration plays";
    for (const auto& [button, presses] : {std::pair{"N1", 6}, {"N2", 7}, {"N3", 4}}) {
        for (int i = 0; i < presses; ++i) {
            r.click(std::string("lock1_61.") + button);
        }
    }
    r.wait(1800);
    r.pick("box.oc");
    r.wait(1100);
    r.click("downbtn");
    ASSERT_EQ(r.label(), "main1");
    r.click("mcContent.mcContainer.i2");
    r.click("cellotape_234");
    r.wait(800);
    r.pick("cellotape_234.oc");
    r.wait(1100);
    r.click("closeBtn");
    ASSERT_EQ(r.label(), "main1");
    r.wait(1100);
    r.click("zoom5");
    r.drag(1, "SAnim");
    r.wait(1200);
    ASSERT_EQ(r.label(), "main1");
    // The electric box does not arm the guide again; a slot pressed and released does.
    r.click("mcContent.mcContainer.i1");
    r.wait(1100);
    r.click("zoom6");
    r.drag(1, "SAnim");
    r.wait(4000);
    ASSERT_TRUE(r.flag("task2"));
    finishL1(r, data);
}

// Left in tutorial mode before the task panel was ever closed: the game start opens it again, so the
// guide can run.
TEST(StarterL1, ResumedTutorialReopensATaskPanelNeverClosed) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        LevelRun r(data);
        r.toTitlePage();
        r.newGame();
        r.click("tutorial.yesbtn");
        for (int i = 0; i < 8; ++i) {
            r.click("tutorial.btnclose");
        }
        ASSERT_TRUE(r.flag("starttuto"));
        r.pick("cloth_49");
        r.harness.background();
    }
    LevelRun r(data);
    r.toTitlePage(false);
    ASSERT_TRUE(r.visible("continuebtn"));
    r.click("continuebtn");
    r.wait(100);
    EXPECT_EQ(r.label(), "main1");
    EXPECT_TRUE(r.visible("taskpanel"));
    EXPECT_FALSE(r.visible("tutorial")) << "the question was answered";
    EXPECT_TRUE(r.visible("taskpanel.TMC"));
    EXPECT_FALSE(r.visible("Symbol68copy2_150")) << "the tutorial started, its task panel never closed";
    EXPECT_TRUE(r.flag("towel_taken1"));
    r.click("taskpanel.btclose");
    r.wait(1100);
    EXPECT_EQ(r.frame("BGHintpath_mc"), 2) << "the guide points at the cone";
}

} // namespace

namespace {

// A free-play game on the room view, with the tutorial declined.
void freePlayGame(LevelRun& r) {
    r.toTitlePage();
    r.newGame();
    r.click("tutorial.nobtn");
    ASSERT_TRUE(r.flag("tutovar"));
}

// The spark beside the electric box plays over its frames from 2 while its close-up shows, never
// passing frame 1.
TEST(StarterL1, TheSparkLoopsWhileItsCloseUpShows) {
    apptest::ScratchFolder folder;
    LevelRun r(folder.path() + "/data");
    freePlayGame(r);
    r.game()->navigate("zoom5");
    ASSERT_EQ(r.label(), "zoom5");
    std::set<int> shown;
    for (int k = 0; k < 30; ++k) {
        r.wait(20);
        shown.insert(r.frame("Symbol5copy2_69"));
    }
    EXPECT_FALSE(shown.contains(1));
    EXPECT_EQ(shown, (std::set<int>{2, 3, 4, 5, 6})) << "every frame from 2 on, again and again";
}

TEST(StarterL1, ItemUsesAndTheLockAreRefusedBeforeTheirGates) {
    apptest::ScratchFolder folder;
    LevelRun r(folder.path() + "/data");
    freePlayGame(r);
    const startertest::Refusal cases[] = {
        {"the Towel on the panel", {}, 2, "towel_taken1", "zoom2", "WAnim", "hammer_hit"},
        {"the dipped Towel on the bucket", {}, 3, "towel_taken2", "zoom1", "SAnim", "towel_hit1"},
        {"the dipped Towel on the panel before it was pressed",
         {"hammer_hit"},
         3,
         "towel_taken2",
         "zoom2",
         "WAnim",
         "towel_hit2"},
        {"the Access card on the reader without power", {}, 4, "rem_taken2", "zoom6", "SAnim", "card_hit"},
        {"the Hammer in the wrong view", {}, 1, "hammer", "zoom1", "SAnim", "towel_hit1"},
    };
    for (const auto& c : cases) {
        expectRefused(r, c);
    }

    // The lock's right faces do nothing before the panel's towel stage; re-entering resets the dials.
    r.game()->gotoAndStop("zoom3");
    for (const auto& [button, presses] : {std::pair{"N1", 6}, {"N2", 7}, {"N3", 4}}) {
        for (int i = 0; i < presses; ++i) {
            r.click(std::string("lock1_61.") + button);
        }
    }
    EXPECT_FALSE(r.flag("num4_Corrected"));
    EXPECT_EQ(r.frame("lock1_61.S1"), 7);
    r.click("lock1_61.N1"); // 7 -> 8
    r.click("lock1_61.N2"); // the last face wraps to face 1
    EXPECT_EQ(r.frame("lock1_61.S2"), 1);
    r.game()->gotoAndStop("main1");
    r.game()->gotoAndStop("zoom3");
    EXPECT_EQ(r.frame("lock1_61.S1"), 1);

    // The bricks open only in their own close-up, the cone in tutorial mode only after the Towel.
    r.game()->gotoAndStop("main1");
    r.game()->state().set("tutovar", false);
    r.game()->state().set("towel_taken1", false);
    r.game()->gotoAndStop("zoom4");
    r.game()->gotoAndStop("main1");
    r.click("trafficcone_50");
    r.wait(800);
    EXPECT_FALSE(r.flag("puzzle_solvd1")) << "tutorial mode, Towel not yet taken";
}

TEST(StarterL1, HintsAreFreeAndFollowTheDecisionList) {
    apptest::ScratchFolder folder;
    LevelRun r(folder.path() + "/data");
    freePlayGame(r);
    using engine::HintKind;
    struct Case {
        std::vector<std::string> flags;
        bool tutorial;
        const char* view;
        HintKind kind;
        int operand; // HID, item, spot or clue page
    };
    const Case cases[] = {
        {{}, false, "main1", HintKind::GoTo, 1},
        {{"towel_taken1", "hammer"}, false, "main1", HintKind::GoTo, 3},
        {{}, false, "zoom1", HintKind::GoTo, 1},
        {{"towel_taken1"}, false, "zoom1", HintKind::Item, 2},
        {{"towel_taken1", "towel_hit1", "towel_taken2"}, false, "zoom1", HintKind::Back, 0},
        {{"hammer"}, false, "zoom2", HintKind::Item, 1},
        {{"hammer", "hammer_hit", "towel_taken1", "towel_taken2", "puzzle_solvd2", "towel_hit2"},
         false,
         "zoom2",
         HintKind::GoTo,
         6},
        {{"hammer", "hammer_hit", "towel_taken1", "towel_taken2", "puzzle_solvd2", "towel_hit2"},
         true,
         "zoom2",
         HintKind::Back,
         0},
        {{"hammer", "towel_taken1", "towel_taken2", "towel_hit2"}, false, "zoom3", HintKind::Clue, 1},
        {{"hammer", "towel_taken1", "towel_taken2", "towel_hit2", "num4_Corrected"},
         false,
         "zoom3",
         HintKind::Spot,
         4},
        {{}, false, "zoom4", HintKind::Spot, 5},
        {{"tape_taken"}, false, "zoom5", HintKind::Item, 5},
        {{"tape_taken", "tape_piece"}, false, "zoom5", HintKind::Item, 6},
        {{}, false, "iner1", HintKind::Spot, 6},
        {{"towel_taken1", "hammer", "tape_taken", "towel_taken2", "towel_hit2", "rem_taken2", "tape_hit"},
         false,
         "main1",
         HintKind::GoTo,
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + std::to_string(&c - cases));
        r.game()->state().resets();
        setFlags(r, c.flags);
        r.game()->state().set("tutovar", !c.tutorial);
        r.game()->gotoAndStop(c.view);
        const engine::HintChoice h = r.game()->hints().choose();
        EXPECT_EQ(h.kind, c.kind);
        const int operand = h.kind == HintKind::GoTo ? h.hid : h.kind == HintKind::Item ? h.item : h.page;
        EXPECT_EQ(operand, c.operand);
    }

    // A request through the button: shown at once, nothing asked of the shell's wallet or panels.
    r.game()->state().resets();
    r.game()->state().set("tutovar", true);
    r.game()->gotoAndStop("main1");
    const auto coins = r.harness.query("field:totalCoins");
    r.click("hint_btn");
    EXPECT_TRUE(r.visible("BGHintpath_mc"));
    EXPECT_EQ(r.frame("BGHintpath_mc"), 1);
    EXPECT_EQ(*r.harness.query("field:totalCoins").value, *coins.value);
    EXPECT_FALSE(r.visible("mcHintContainer"));
    // The clue panel at zoom3's page dims the coin button; either close gives it back.
    setFlags(r, {"hammer", "towel_taken1", "towel_taken2", "towel_hit2"});
    r.game()->gotoAndStop("zoom3");
    r.click("hint_btn");
    EXPECT_TRUE(r.visible("mcHintContainer"));
    r.click("mcHintContainer.but");
    EXPECT_FALSE(r.visible("mcHintContainer"));
}

// Left in a close-up mid-level through the menu button: the tile again offers to continue, which
// resumes there with the items.
TEST(StarterL1, LeftMidLevelContinuesInTheSavedView) {
    apptest::ScratchFolder folder;
    LevelRun r(folder.path() + "/data");
    freePlayGame(r);
    r.pick("cloth_49");
    r.click("zoom4");
    r.click("bricks_71");
    r.wait(800);
    r.pick("bricks_71.oc");
    r.click("Symbol7copy11_21.MainMeneumc"); // the shell stores the record and leaves
    r.wait(1000);
    ASSERT_EQ(r.game(), nullptr) << "the level was left";
    r.click("MainScreen.gameselection.TotalLevel.L291", false);
    r.wait(4000);
    ASSERT_TRUE(r.visible("continuebtn"));
    r.click("playbtn");
    EXPECT_TRUE(r.visible("sharedPopup")) << "play offers to continue";
    r.click("sharedPopup.btnContinue");
    r.wait(100);
    EXPECT_EQ(r.label(), "zoom4");
    EXPECT_EQ(r.frame("mcContent.mcContainer.i1"), 5);
    EXPECT_EQ(r.frame("mcContent.mcContainer.i2"), 2);
    EXPECT_TRUE(r.flag("tutovar")) << "free play comes back";
    EXPECT_EQ(r.frame("bricks_71"), 6) << "the bricks stand moved";
    EXPECT_FALSE(r.visible("bricks_71.oc"));
    r.click("downbtn");
    EXPECT_FALSE(r.visible("tutorial")) << "the question is not asked again";
    EXPECT_FALSE(r.visible("zoom4")) << "its work is done";
}

// Skip, then Yes: free play at once, the hotspots by the free-play rules, the hint button working.
TEST(StarterL1, SkippingTheTutorialGivesFreePlayAtOnce) {
    apptest::ScratchFolder folder;
    LevelRun r(folder.path() + "/data");
    r.toTitlePage();
    r.newGame();
    r.click("tutorial.yesbtn");
    for (int i = 0; i < 8; ++i) {
        r.click("tutorial.btnclose");
    }
    r.click("taskpanel.btclose");
    EXPECT_FALSE(r.visible("zoom4"));
    r.click("tutorialskip");
    ASSERT_TRUE(r.visible("tutorialskip_mc"));
    r.click("tutorialskip_mc.yesbtn");
    EXPECT_TRUE(r.flag("tutovar"));
    EXPECT_FALSE(r.visible("tutorialskip_mc"));
    EXPECT_FALSE(r.visible("tutorialskip"));
    for (const char* spot : {"zoom1", "zoom3", "zoom4", "zoom5", "zoom6"}) {
        EXPECT_TRUE(r.visible(spot)) << spot;
    }
    r.click("zoom4");
    r.click("downbtn");
    EXPECT_EQ(r.label(), "main1") << "the back arrow works in free play";
    r.click("hint_btn");
    EXPECT_TRUE(r.visible("BGHintpath_mc"));
}

} // namespace

// Left through the menu button and the app started again with no background in between: the saved
// game is still offered, so the first-opening mark reached the disk with the level.
TEST(StarterL1, LeftThroughTheMenuAndRestartedStillOffersTheSavedGame) {
    apptest::ScratchFolder folder;
    {
        LevelRun r(folder.path() + "/data");
        freePlayGame(r);
        r.pick("cloth_49");
        r.click("zoom4");
        r.click("Symbol7copy11_21.MainMeneumc");
        r.wait(1000);
        ASSERT_EQ(r.game(), nullptr) << "the level was left";
    }
    LevelRun r(folder.path() + "/data");
    r.toTitlePage(false);
    EXPECT_TRUE(r.visible("continuebtn"));
}

namespace {

// After each step inside a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the level is still won.
namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    using namespace starter1;
    using namespace startertest::steps;
    const std::string start = apptest::kToTheGameSelection + apptest::toTheTitlePage(kLevelId) +
                              "click G.playbtn\nclick G.backbtn\nwait 100\nclick G.tutorial.nobtn\n";
    std::string lock;
    for (const auto& [button, presses] : {std::pair{"N1", 6}, {"N2", 7}, {"N3", 4}}) {
        for (int i = 0; i < presses; ++i) {
            lock += std::string("click G.lock1_61.") + button + "\n";
        }
    }
    const std::string route =
        take("cloth_49") + reveal("trafficcone_50") + take("trafficcone_50.oc") + "click G.zoom4\n" +
        reveal("bricks_71") + take("bricks_71.oc") + kBack + "click G.zoom1\n" + use(Towel, "SAnim", 1500) +
        take("SAnim.oc") + kBack + reveal("woodani_35") + "click G.woodani_35.zoom2\n" +
        use(Hammer, "WAnim", 2500) + reveal("WAnim") + use(DippedTowel, "WAnim", 3000) + kBack +
        "click G.zoom3\n" + lock + "wait 1800\n" + take("box.oc") + kBack +
        "click slot:" + std::to_string(Tape) + "\nexpect label:G iner1\n" + reveal("cellotape_234") +
        take("cellotape_234.oc") + "click G.closeBtn\n" + "click G.zoom5\n" + use(TapePiece, "SAnim", 1200) +
        "click G.zoom6\n" + use(AccessCard, "SAnim", 4000) +
        "expect levelflag:task2 true\nclick G.taskpanel.btclose\n" + "wait 2500\nexpect label:G cong\n";
    apptest::expectWinsWithDetours<apptest::LevelRun>(
        how, kLevelId, start, [&route](apptest::LevelRun& run) { return run.play(route); }, {});
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 2;

class StarterL1Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(StarterL1Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(StarterL1, StarterL1Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

} // namespace
