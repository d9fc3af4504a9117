// Starter level L2 through the shell: won from a fresh record and from a continued one, its refusals
// and its free hints.
#include "engine/hints/hints.h"
#include "levels/starter2/starter2.h"
#include "starter_run.h"

namespace {

using startertest::LevelRun;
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

// The task panel's close, the score page and the shell's completion; still completed after a restart.
void finish(LevelRun& r, const std::string& data) {
    r.click("taskpanel.btclose");
    ASSERT_EQ(r.label(), "cong");
    r.wait(2500);
    const auto saved = r.harness.query("file:Quorvex_01.conf");
    ASSERT_TRUE(saved.ok()) << saved.error;
    EXPECT_EQ((*saved.value)["completed"]["Game292"], true);
    LevelRun again(data, kId);
    again.toTitlePage(false);
    EXPECT_FALSE(again.visible("continuebtn"));
    const auto after = again.harness.query("file:Quorvex_01.conf");
    ASSERT_TRUE(after.ok());
    EXPECT_EQ((*after.value)["completed"]["Game292"], true);
}

// The task panel a new game opens, closed.
void newGame(LevelRun& r) {
    r.newGame();
    ASSERT_EQ(r.label(), "main1");
    ASSERT_TRUE(r.visible("taskpanel")) << "a new game opens its task panel";
    r.click("taskpanel.btclose");
}

TEST(StarterL2, WonThroughTheShellFromAFreshRecord) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    LevelRun r(data, kId);
    r.toTitlePage();
    ASSERT_EQ(r.label(), "start");
    newGame(r);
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
        newGame(r);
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

} // namespace
