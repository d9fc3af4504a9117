// Starter level L2 through the shell: won from a fresh record and from a continued one, its refusals
// and its free hints.
#include "engine/hints/hints.h"
#include "levels/starter2/starter2.h"
#include "platform/runtime/text_field.h"
#include "starter_run.h"
#include "tests/app/detours.h"

namespace {

using startertest::expectRefused;
using startertest::finish;
using startertest::give;
using startertest::LevelRun;
using startertest::newGameWithTaskPanel;
using startertest::setFlags;
using namespace starter2;

constexpr int kId = starter2::kLevelId;

// A click reveal: its click, the 200 ms wait and its animation.
void reveal(LevelRun& r, const std::string& clip, int frames) {
    r.click(clip);
    r.wait(200 + frames * 1000 / 24 + 200);
}

void back(LevelRun& r) {
    r.click("downbtn");
    ASSERT_EQ(r.label(), "main1");
}

// From the room view of a new game to all six dirty pieces and the hammer's box, the oil can and the
// towel held: Towel, Oil Can, 10, 9, 8, 7, 6, 5.
void collectPieces(LevelRun& r) {
    r.click("zoom4");
    reveal(r, "ticopy_142", 34);
    r.pick("ticopy_142.oc");
    ASSERT_TRUE(r.flag("hammer"));
    back(r);
    r.click("zoom5");
    r.use(Hammer, "SAnim");
    ASSERT_TRUE(r.flag("hammer_hit"));
    r.wait(58 * 1000 / 24 + 200);
    r.pick("SAnim.oc1");
    r.pick("SAnim.oc2");
    back(r);
    r.click("zoom6");
    reveal(r, "ston_161", 19);
    r.pick("ston_161.oc1");
    r.pick("ston_161.oc2");
    back(r);
    r.click("zoom7");
    reveal(r, "paper2_151", 36);
    r.pick("paper2_151.oc");
    back(r);
    r.click("zoom2");
    reveal(r, "papers_150", 15);
    r.pick("papers_150.oc1");
    back(r);
    r.click("zoom3");
    r.pick("spray_160");
    back(r);
    r.pick("cloth2_159");
    for (int k = 1; k <= 6; ++k) {
        ASSERT_TRUE(r.flag(("puzz_piece" + std::to_string(k)).c_str())) << k;
    }
}

// The dirty picture cleaned and the six clean pieces in the frame: the game moves on to the clue box.
void cleanAndFrame(LevelRun& r) {
    r.examine(Dirty1 + 5);
    ASSERT_EQ(r.label(), "iner2");
    r.use(OilCan, "SAnim");
    ASSERT_TRUE(r.flag("oil_hit1"));
    r.wait(118 * 1000 / 24 + 200);
    EXPECT_EQ(r.frame("SAnim"), 118);
    r.use(Towel, "SAnim");
    ASSERT_TRUE(r.flag("towel_hit1"));
    r.wait(100 * 1000 / 24 + 200);
    EXPECT_EQ(r.frame("SAnim"), 213);
    for (int k = 1; k <= 6; ++k) {
        r.pick("SAnim.oc" + std::to_string(k));
    }
    r.click("closeBtn");
    ASSERT_EQ(r.label(), "main1");
    for (int dirty = Dirty1; dirty < Clean1; ++dirty) {
        EXPECT_EQ(r.slotOf(dirty), 0) << "dirty piece " << dirty << " left with its clean one";
    }
    r.click("zoom9");
    for (int clean = Clean1; clean < WeightMachine; ++clean) {
        r.use(clean, "SAnim");
    }
    ASSERT_TRUE(r.flag("num1_Corrected"));
    ASSERT_EQ(r.label(), "zoom8") << "the full frame sends the game to the clue box";
    r.wait(36 * 1000 / 24 + 200);
    ASSERT_TRUE(r.flag("Clue_saw1"));
    back(r);
}

// The wheel lock, the cupboard, the statue on the weight machine, the keypad and the door.
void lockToDoor(LevelRun& r) {
    r.click("zoom1");
    const std::pair<int, int> presses[] = {{1, 9}, {2, 1}, {3, 5}, {4, 8}}; // faces 10, 2, 6, 9
    for (const auto& [wheel, n] : presses) {
        for (int i = 0; i < n; ++i) {
            r.click("lock2copy_194.S" + std::to_string(wheel));
            r.wait(300); // the press animation keeps input off
        }
    }
    ASSERT_TRUE(r.flag("num4_Corrected"));
    EXPECT_FALSE(r.visible("lock2copy_194"));
    r.wait(300 + 19 * 1000 / 24 + 200);
    r.pick("box.oc1");
    back(r);
    r.click("zoom3");
    reveal(r, "box_141", 12);
    r.pick("box_141.oc");
    back(r);
    r.examine(WeightMachine);
    ASSERT_EQ(r.label(), "iner1");
    r.use(Statue, "SAnim");
    ASSERT_TRUE(r.flag("doll_hit1"));
    r.wait(17 * 1000 / 24 + 200);
    r.click("closeBtn");
    r.click("zoom10");
    for (const char* key : {"Le5", "Le5", "Le1", "ok"}) {
        r.click(std::string("numberlock_195.") + key);
    }
    ASSERT_TRUE(r.flag("num_Typed1"));
    r.wait(400);
    ASSERT_EQ(r.label(), "main1");
    r.wait(31 * 1000 / 24 + 300); // the door
    ASSERT_TRUE(r.flag("task2"));
    EXPECT_EQ(r.slotOf(WeightMachine), 0) << "the door takes the weight machine";
    ASSERT_TRUE(r.visible("taskpanel"));
}

TEST(StarterL2, WonThroughTheShellFromAFreshRecord) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    LevelRun r(data, kId);
    r.toTitlePage();
    ASSERT_EQ(r.label(), "start");
    newGameWithTaskPanel(r);
    collectPieces(r);
    cleanAndFrame(r);
    lockToDoor(r);
    // The statue, the hammer, dirty pieces 5, 6, 7, 8 and 10, clean piece 14, the lock, the keypad
    // and the door.
    EXPECT_EQ(r.game()->state().count("pcount"), 110);
    finish(r, data);
}

TEST(StarterL2, WonFromAContinuedRecord) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        LevelRun r(data, kId);
        r.toTitlePage();
        newGameWithTaskPanel(r);
        collectPieces(r);
        r.click("zoom3"); // left in a close-up
        r.harness.background();
    }
    LevelRun r(data, kId);
    r.toTitlePage(false);
    ASSERT_TRUE(r.visible("continuebtn"));
    r.click("continuebtn");
    r.wait(100);
    ASSERT_EQ(r.label(), "zoom3");
    EXPECT_EQ(r.slotOf(Towel), 1);
    EXPECT_EQ(r.slotOf(OilCan), 2);
    EXPECT_FALSE(r.visible("spray_160")) << "taken";
    back(r);
    EXPECT_FALSE(r.visible("zoom5")) << "both its pieces were taken";
    cleanAndFrame(r);
    lockToDoor(r);
    finish(r, data);
}

// After each step inside a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the level is still won.
namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    using namespace startertest::steps;
    const auto shown = [](const std::string& clip, int frames) {
        return startertest::steps::reveal(clip, 200 + framesMs(frames));
    };
    std::string route = "click G.zoom4\n" + shown("ticopy_142", 34) + take("ticopy_142.oc") + kBack +
                        "click G.zoom5\n" + use(Hammer, "SAnim", framesMs(58)) + take("SAnim.oc1") +
                        take("SAnim.oc2") + kBack + "click G.zoom6\n" + shown("ston_161", 19) +
                        take("ston_161.oc1") + take("ston_161.oc2") + kBack + "click G.zoom7\n" +
                        shown("paper2_151", 36) + take("paper2_151.oc") + kBack + "click G.zoom2\n" +
                        shown("papers_150", 15) + take("papers_150.oc1") + kBack + "click G.zoom3\n" +
                        take("spray_160") + kBack + take("cloth2_159");
    route += "click slot:" + std::to_string(Dirty1 + 5) + "\nexpect label:G iner2\n" +
             use(OilCan, "SAnim", framesMs(118)) + use(Towel, "SAnim", framesMs(100));
    for (int k = 1; k <= 6; ++k) {
        route += take("SAnim.oc" + std::to_string(k));
    }
    route += "click G.closeBtn\nexpect label:G main1\nclick G.zoom9\n";
    for (int clean = Clean1; clean < WeightMachine; ++clean) {
        route += use(clean, "SAnim");
    }
    route += "expect label:G zoom8\nwait " + std::to_string(framesMs(36)) + "\n" + kBack + "click G.zoom1\n";
    for (const auto& [wheel, n] : {std::pair{1, 9}, {2, 1}, {3, 5}, {4, 8}}) {
        for (int i = 0; i < n; ++i) {
            route += startertest::steps::reveal("lock2copy_194.S" + std::to_string(wheel), 300);
        }
    }
    route += "wait " + std::to_string(300 + framesMs(19)) + "\n" + take("box.oc1") + kBack +
             "click G.zoom3\n" + shown("box_141", 12) + take("box_141.oc") + kBack +
             "click slot:" + std::to_string(WeightMachine) + "\nexpect label:G iner1\n" +
             use(Statue, "SAnim", framesMs(17)) + "click G.closeBtn\nclick G.zoom10\n";
    for (const char* key : {"Le5", "Le5", "Le1", "ok"}) {
        route += std::string("click G.numberlock_195.") + key + "\n";
    }
    route += "wait 400\nexpect label:G main1\nwait " + std::to_string(framesMs(31) + 100) +
             "\nexpect levelflag:task2 true\nclick G.taskpanel.btclose\nwait 2500\nexpect label:G cong\n";
    apptest::expectWinsWithDetours<apptest::LevelRun>(
        how, kId, apptest::kToTheGameSelection + apptest::newGame(kId),
        [&route](apptest::LevelRun& run) { return run.play(route); }, {});
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 2;

class StarterL2Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(StarterL2Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(StarterL2, StarterL2Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

} // namespace

namespace {

// A game on the room view with its first task panel closed.
void playing(LevelRun& r) {
    r.toTitlePage();
    newGameWithTaskPanel(r);
}

std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> out;
    for (int k = first; k <= last; ++k) {
        out.push_back(prefix + std::to_string(k));
    }
    return out;
}

TEST(StarterL2, ItemUsesAndLocksAreRefusedBeforeTheirGates) {
    apptest::ScratchFolder folder;
    LevelRun r(folder.path() + "/data", kId);
    playing(r);
    const startertest::Refusal cases[] = {
        {"the oil with five of the six dirty pieces", numbered("puzz_piece", 1, 5), OilCan, "oil_taken1",
         "iner2", "SAnim", "oil_hit1"},
        {"the towel before the oil", numbered("puzz_piece", 1, 6), Towel, "towel_taken1", "iner2", "SAnim",
         "towel_hit1"},
        {"the towel on the wooden box", {}, Towel, "towel_taken1", "zoom5", "SAnim", "hammer_hit"},
        {"the towel on the picture frame", {}, Towel, "towel_taken1", "zoom9", "SAnim", "puzz_hit1"},
        {"the hammer on the picture frame", {}, Hammer, "hammer", "zoom9", "SAnim", "hammer_hit"},
        {"the statue on the wooden box", {}, Statue, "doll_taken1", "zoom5", "SAnim", "hammer_hit"},
    };
    for (const auto& c : cases) {
        expectRefused(r, c);
    }

    // The weight machine pressed inside an inner view neither drags nor leaves it.
    give(r, WeightMachine, "stand_taken1");
    r.examine(WeightMachine);
    ASSERT_EQ(r.label(), "iner1");
    r.click("closeBtn");
    give(r, Dirty1, "puzz_piece1");
    r.examine(Dirty1);
    ASSERT_EQ(r.label(), "iner2");
    r.examine(WeightMachine);
    EXPECT_EQ(r.label(), "iner2");
    r.click("closeBtn");

    // The wheels turn but the lock stays shut before the jigsaw; the next entry shows face 1 again.
    r.game()->gotoAndStop("zoom1");
    const auto turn = [&r](int wheel, int presses) {
        for (int i = 0; i < presses; ++i) {
            r.click("lock2copy_194.S" + std::to_string(wheel));
            r.wait(300);
        }
    };
    turn(1, 9);
    turn(2, 1);
    turn(3, 5);
    turn(4, 8);
    EXPECT_FALSE(r.flag("num4_Corrected"));
    EXPECT_EQ(r.frame("lock2copy_194.S1"), 10);
    turn(1, 1);
    EXPECT_EQ(r.frame("lock2copy_194.S1"), 1) << "the last face wraps to face 1";
    r.game()->gotoAndStop("main1");
    r.game()->gotoAndStop("zoom1");
    EXPECT_EQ(r.frame("lock2copy_194.S2"), 1);
    r.game()->state().set("num1_Corrected", true);
    turn(1, 9);
    turn(2, 1);
    turn(3, 5);
    EXPECT_FALSE(r.flag("num4_Corrected"));
    turn(4, 8);
    EXPECT_TRUE(r.flag("num4_Corrected")) << "the first press that leaves all four right opens it";

    // The keypad: the code before the lock does nothing; the shown text is what counts.
    r.game()->state().set("num4_Corrected", false);
    r.game()->gotoAndStop("zoom10");
    const auto type = [&r](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            r.click(std::string("numberlock_195.") + key);
        }
    };
    type({"Le5", "Le5", "Le1", "ok"});
    EXPECT_FALSE(r.flag("num_Typed1")) << "the wheel lock is still shut";
    r.game()->state().set("num4_Corrected", true);
    type({"ok"});
    EXPECT_TRUE(r.flag("num_Typed1")) << "the digits stay and open it once the gate holds";
    r.game()->state().set("num_Typed1", false);
    r.game()->gotoAndStop("main1");
    r.game()->gotoAndStop("zoom10");
    EXPECT_EQ(r.label(), "main1") << "the opening's move, left in its wait, is made by the next entry";
    r.game()->gotoAndStop("zoom10");
    type({"Le2", "Le1", "Le10", "Le3", "ok"});
    EXPECT_FALSE(r.flag("num_Typed1"));
    EXPECT_EQ(r.game()->child<platform::TextField>("numberlock_195.password_txt")->text(), "210");
    type({"reset1", "Le5", "Le5", "Le1", "Le4", "ok"});
    EXPECT_TRUE(r.flag("num_Typed1")) << "a longer entry whose shown text is the code opens it";
}

TEST(StarterL2, HintsAreFreeAndFollowTheDecisionList) {
    apptest::ScratchFolder folder;
    LevelRun r(folder.path() + "/data", kId);
    playing(r);
    using engine::HintKind;
    const auto pieces = numbered("puzz_piece", 1, 6);
    const auto all = [&pieces](std::vector<std::string> more) {
        more.insert(more.end(), pieces.begin(), pieces.end());
        more.push_back("hammer");
        return more;
    };
    struct Case {
        std::vector<std::string> flags;
        const char* view;
        HintKind kind;
        int operand; // HID, item, spot or clue page
    };
    const Case cases[] = {
        {{}, "main1", HintKind::GoTo, 1},
        {{"towel_taken1"}, "main1", HintKind::Hotspot, 2},
        {all({"towel_taken1", "oil_taken1", "doll_taken1", "num1_Corrected", "Clue_saw1"}), "main1",
         HintKind::Hotspot, 10},
        {all({"towel_taken1", "oil_taken1", "doll_taken1", "num1_Corrected", "Clue_saw1", "num4_Corrected",
              "stand_taken1", "num_Typed1"}),
         "main1", HintKind::None, 0},
        {{}, "zoom4", HintKind::Spot, 7},
        {{"hammer"}, "zoom4", HintKind::Back, 0},
        {{"hammer"}, "zoom5", HintKind::Item, Hammer},
        {{"hammer", "hammer_hit", "puzz_piece1"}, "zoom5", HintKind::Spot, 9},
        {{}, "zoom3", HintKind::Spot, 4},
        {{"oil_taken1", "puzzle_solvd1"}, "zoom3", HintKind::Spot, 6},
        {all({"oil_taken1", "towel_taken1"}), "iner2", HintKind::Item, OilCan},
        {all({"oil_taken1", "towel_taken1", "oil_hit1", "towel_hit1", "puzz_piece7"}), "iner2",
         HintKind::Spot, 14},
        {{}, "zoom8", HintKind::GoTo, 10},
        {all({"oil_taken1"}), "zoom10", HintKind::GoTo, 4},
        {all({"oil_taken1"}), "zoom1", HintKind::GoTo, 1},
        {all({"oil_taken1", "towel_taken1", "puzz_piece7", "puzz_piece8", "puzz_piece9", "puzz_piece10",
              "puzz_piece11", "puzz_piece12"}),
         "zoom1", HintKind::GoTo, 8},
        {all({"oil_taken1", "towel_taken1", "puzz_piece7", "puzz_piece8", "puzz_piece9", "puzz_piece10",
              "puzz_piece11", "puzz_piece12", "num1_Corrected"}),
         "zoom1", HintKind::Clue, 1},
        {all({"oil_taken1", "doll_taken1", "towel_taken1", "puzz_piece7", "puzz_piece8", "puzz_piece9",
              "puzz_piece10", "puzz_piece11", "puzz_piece12", "num1_Corrected", "stand_taken1"}),
         "zoom10", HintKind::Item, WeightMachine},
        {all({"oil_taken1", "doll_taken1", "towel_taken1", "puzz_piece7", "puzz_piece8", "puzz_piece9",
              "puzz_piece10", "puzz_piece11", "puzz_piece12", "num1_Corrected", "stand_taken1", "doll_hit1"}),
         "zoom10", HintKind::Clue, 2},
        {{}, "iner1", HintKind::GoTo, 4},
        {{"doll_taken1"}, "iner1", HintKind::Item, Statue},
        {{"doll_taken1", "doll_hit1"}, "iner1", HintKind::GoTo, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + std::to_string(&c - cases));
        r.game()->state().resets();
        setFlags(r, c.flags);
        r.game()->gotoAndStop("zoom1");
        r.game()->gotoAndStop("main1"); // the room view's hide rules and suppression
        r.game()->gotoAndStop(c.view);
        const engine::HintChoice h = r.game()->hints().choose();
        EXPECT_EQ(h.kind, c.kind);
        const int operand = h.kind == HintKind::GoTo || h.kind == HintKind::Hotspot ? h.hid
                            : h.kind == HintKind::Item                              ? h.item
                                                                                    : h.page;
        EXPECT_EQ(operand, c.operand);
    }

    // On the frame a held clean piece leads, whatever the collection steps say.
    r.game()->state().resets();
    give(r, Clean1 + 2, "puzz_piece9");
    r.game()->gotoAndStop("zoom9");
    EXPECT_EQ(r.game()->hints().choose().item, Clean1 + 2);

    // Through the button: shown at once and nothing asked of the wallet; the clue panel at its page.
    r.game()->state().resets();
    r.game()->gotoAndStop("main1");
    const auto coins = r.harness.query("field:totalCoins");
    r.click("hint_btn");
    EXPECT_TRUE(r.visible("BGHintpath_mc"));
    EXPECT_EQ(r.frame("BGHintpath_mc"), 1);
    EXPECT_EQ(*r.harness.query("field:totalCoins").value, *coins.value);
    setFlags(r, all({"oil_taken1", "doll_taken1", "towel_taken1", "puzz_piece7", "puzz_piece8", "puzz_piece9",
                     "puzz_piece10", "puzz_piece11", "puzz_piece12", "num1_Corrected", "stand_taken1",
                     "doll_hit1"}));
    r.game()->gotoAndStop("zoom10");
    r.click("hint_btn");
    ASSERT_TRUE(r.visible("mcHintContainer"));
    EXPECT_EQ(r.frame("mcHintContainer"), 2);
    EXPECT_EQ(*r.harness.query("field:totalCoins").value, *coins.value);
}

} // namespace
