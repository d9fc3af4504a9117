// Starter level L3 through the shell: won from a fresh record and from a continued one, its refusals
// and its free hints.
#include "engine/hints/hints.h"
#include "levels/starter3/starter3.h"
#include "starter_run.h"

namespace {

using startertest::LevelRun;
using namespace starter3;

constexpr int kId = starter3::kLevelId;

void frames(LevelRun& r, int n) {
    r.wait(n * 1000 / 24 + 200);
}

void back(LevelRun& r) {
    r.click("downbtn");
    ASSERT_EQ(r.label(), "main1");
}

void takeFrom(LevelRun& r, const char* view, const char* clip) {
    r.click(view);
    r.pick(clip);
    back(r);
}

// The loose items, the wood pile, the wall, the box and the valves: the game stands at the tap.
void toTheTap(LevelRun& r) {
    takeFrom(r, "zoom9", "bricks11_144");
    takeFrom(r, "zoom10", "bowl_121");
    takeFrom(r, "zoom8", "bucket_140");
    takeFrom(r, "zoom11", "cemenhand_119");
    takeFrom(r, "zoom1", "knife1_180");
    r.use(Knife, "wood");
    ASSERT_TRUE(r.flag("knife2_hit"));
    EXPECT_NE(r.slotOf(Knife), 0) << "the knife stays for the sack";
    frames(r, 60);
    r.pick("axe_149");
    ASSERT_TRUE(r.flag("axe_taken"));
    r.click("zoom4");
    r.use(Axe, "mc4");
    ASSERT_TRUE(r.flag("axe_hit"));
    EXPECT_EQ(r.slotOf(Axe), 0);
    frames(r, 49);
    r.pick("mc4.oc1");
    ASSERT_TRUE(r.flag("wheel_taken"));
    back(r);
    r.click("zoom3");
    r.click("boxclue_188");
    ASSERT_TRUE(r.flag("puzzle_solvd5"));
    frames(r, 19);
    back(r);
    r.click("zoom5");
    r.use(Wheel, "mc5");
    ASSERT_TRUE(r.flag("wheel_hit"));
    frames(r, 10);
    for (const auto& [valve, presses] : {std::pair{"S1", 2}, {"S2", 3}, {"S3", 1}}) { // faces 3, 4, 2
        for (int i = 0; i < presses; ++i) {
            r.click(std::string("mc5.") + valve);
        }
    }
    ASSERT_TRUE(r.flag("num4_Corrected"));
    frames(r, 4);
    ASSERT_EQ(r.label(), "zoom6") << "the set valves lead to the tap";
}

// The tap fills the bucket; the knife and the first Bond go into the sack.
void tapAndSack(LevelRun& r) {
    r.use(Bucket, "mc6");
    ASSERT_TRUE(r.flag("bucket_hit"));
    frames(r, 12);
    r.click("mc6.tape");
    ASSERT_TRUE(r.flag("tape_piece"));
    frames(r, 5 + 26);
    r.pick("mc6.oc");
    ASSERT_TRUE(r.flag("bucket2_taken"));
    back(r);
    r.click("zoom2");
    r.use(Knife, "mc2");
    ASSERT_TRUE(r.flag("knife_hit"));
    EXPECT_EQ(r.slotOf(Knife), 0) << "its second use takes the knife";
    frames(r, 37);
    r.use(Bond, "mc2");
    ASSERT_TRUE(r.flag("bond_hit"));
    frames(r, 18);
}

// The trowel, the second Bond's bowls, the keypad and the door.
void sackToDoor(LevelRun& r) {
    r.use(Trowel, "mc2");
    ASSERT_TRUE(r.flag("karandi_hit"));
    frames(r, 77);
    r.pick("mc2.oc");
    ASSERT_TRUE(r.flag("bond2_taken"));
    back(r);
    r.examine(SecondBond);
    ASSERT_EQ(r.label(), "iner1");
    r.use(BucketOfWater, "imc1");
    ASSERT_TRUE(r.flag("bucket2_hit"));
    frames(r, 45);
    r.use(Stone, "imc1");
    ASSERT_TRUE(r.flag("stone_hit"));
    frames(r, 22);
    EXPECT_EQ(r.slotOf(Stone), 0);
    r.click("closeBtn");
    ASSERT_EQ(r.label(), "main1");
    r.click("zoom7");
    for (const char* key : {"Le1", "Le4", "Le8", "ok"}) {
        r.click(std::string("numberlock_211.") + key);
    }
    ASSERT_TRUE(r.flag("num_Typed1"));
    r.wait(400);
    ASSERT_EQ(r.label(), "main1");
    EXPECT_EQ(r.slotOf(SecondBond), 0) << "the door takes the second Bond at its frame 2";
    frames(r, 32);
    ASSERT_TRUE(r.flag("task2"));
    ASSERT_TRUE(r.visible("taskpanel"));
    for (const char* spot : {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8", "zoom9",
                             "zoom10", "zoom11"}) {
        EXPECT_FALSE(r.visible(spot)) << spot;
    }
}

void finish(LevelRun& r, const std::string& data) {
    r.click("taskpanel.btclose");
    ASSERT_EQ(r.label(), "cong");
    r.wait(2500);
    const auto saved = r.harness.query("file:Quorvex_01.conf");
    ASSERT_TRUE(saved.ok()) << saved.error;
    EXPECT_EQ((*saved.value)["completed"]["Game293"], true);
    LevelRun again(data, kId);
    again.toTitlePage(false);
    EXPECT_FALSE(again.visible("continuebtn"));
    const auto after = again.harness.query("file:Quorvex_01.conf");
    ASSERT_TRUE(after.ok());
    EXPECT_EQ((*after.value)["completed"]["Game293"], true);
}

void newGame(LevelRun& r) {
    r.newGame();
    ASSERT_EQ(r.label(), "main1");
    ASSERT_TRUE(r.visible("taskpanel")) << "a new game opens its task panel";
    r.click("taskpanel.btclose");
}

TEST(StarterL3, WonThroughTheShellFromAFreshRecord) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    LevelRun r(data, kId);
    r.toTitlePage();
    newGame(r);
    toTheTap(r);
    tapAndSack(r);
    sackToDoor(r);
    // Seven pick-ups, the tap, the keypad and the door's two.
    EXPECT_EQ(r.game()->state().count("pcount"), 110);
    finish(r, data);
}

// Left in the sack's close-up after the knife and the first Bond: it resumes on "start1" and takes
// only the trowel.
TEST(StarterL3, WonFromAContinuedRecord) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        LevelRun r(data, kId);
        r.toTitlePage();
        newGame(r);
        toTheTap(r);
        tapAndSack(r);
        r.harness.background();
    }
    LevelRun r(data, kId);
    r.toTitlePage(false);
    ASSERT_TRUE(r.visible("continuebtn"));
    r.click("continuebtn");
    r.wait(100);
    ASSERT_EQ(r.label(), "zoom2");
    EXPECT_EQ(r.frame("mc2"), 56) << "the sack stands on start1";
    r.use(Stone, "mc2");
    EXPECT_FALSE(r.flag("stone_hit"));
    EXPECT_NE(r.slotOf(Stone), 0);
    sackToDoor(r);
    finish(r, data);
}

} // namespace
