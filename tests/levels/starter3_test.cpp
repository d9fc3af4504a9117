// Starter level L3 through the shell: won from a fresh record and from a continued one, its refusals
// and its free hints.
#include "engine/hints/hints.h"
#include "levels/starter3/starter3.h"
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

TEST(StarterL3, WonThroughTheShellFromAFreshRecord) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    LevelRun r(data, kId);
    r.toTitlePage();
    newGameWithTaskPanel(r);
    toTheTap(r);
    tapAndSack(r);
    sackToDoor(r);
    // Seven pick-ups, the tap, the keypad and the door's two.
    EXPECT_EQ(r.game()->state().count("pcount"), 110);
    finish(r, data);
    // The next button follows the order to L4, which has no module: its game page says so. The
    // shell's sign-in offer and reward box over the score page go first.
    r.click("MainScreen.RMc.rewardMc.clm", false);
    r.wait(3000);
    r.click("MainScreen.loginpopup.clbtn", false);
    r.click(std::string(kScoreClip) + ".next_level");
    r.wait(4000);
    EXPECT_EQ(r.game(), nullptr);
    EXPECT_EQ(*r.harness.query("field:ssst").value, 294);
    for (const char* notice : {"MainScreen.txtInfo1", "MainScreen.Homebtn"}) {
        auto shown = r.harness.stage().child(notice);
        EXPECT_TRUE(shown && shown->visible()) << notice;
    }
}

// Left in the sack's close-up after the knife and the first Bond: it resumes on "start1" and takes
// only the trowel.
TEST(StarterL3, WonFromAContinuedRecord) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        LevelRun r(data, kId);
        r.toTitlePage();
        newGameWithTaskPanel(r);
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

namespace {

void playing(LevelRun& r) {
    r.toTitlePage();
    newGameWithTaskPanel(r);
}

TEST(StarterL3, ItemUsesAndLocksAreRefusedBeforeTheirGates) {
    apptest::ScratchFolder folder;
    LevelRun r(folder.path() + "/data", kId);
    playing(r);
    const startertest::Refusal cases[] = {
        {"the first Bond on the uncut sack", {}, Bond, "bond1_taken", "zoom2", "mc2", "bond_hit"},
        {"the trowel before the Bond", {"knife_hit"}, Trowel, "karandi_taken", "zoom2", "mc2", "karandi_hit"},
        {"the stone before the water", {}, Stone, "stone_taken", "iner1", "imc1", "stone_hit"},
        {"the axe in the wrong view", {}, Axe, "axe_taken", "zoom5", "mc5", "axe_hit"},
        {"the bucket of water on the tap", {}, BucketOfWater, "bucket2_taken", "zoom6", "mc6", "bucket2_hit"},
    };
    for (const auto& c : cases) {
        expectRefused(r, c);
    }

    // The second Bond can never be dragged: inside its view a press does nothing.
    r.game()->state().resets();
    give(r, SecondBond, "bond2_taken");
    r.examine(SecondBond);
    ASSERT_EQ(r.label(), "iner1");
    EXPECT_FALSE(r.visible("mcContent.mcContainer.i1")) << "its slot is hidden while it is examined";
    r.click("closeBtn");
    EXPECT_TRUE(r.visible("mcContent.mcContainer.i1"));

    // The valves turn on their faces but open only once the box was opened; each entry starts on face 1.
    r.game()->state().set("wheel_hit", true);
    r.game()->gotoAndStop("zoom5");
    ASSERT_EQ(r.frame("mc5"), 10);
    const auto turn = [&r](const char* valve, int presses) {
        for (int i = 0; i < presses; ++i) {
            r.click(std::string("mc5.") + valve);
        }
    };
    turn("S1", 2);
    turn("S2", 3);
    turn("S3", 1);
    EXPECT_FALSE(r.flag("num4_Corrected"));
    turn("S3", 2);
    EXPECT_EQ(r.frame("mc5.S3"), 1) << "the last face wraps to face 1";
    r.game()->gotoAndStop("main1");
    r.game()->gotoAndStop("zoom5");
    EXPECT_EQ(r.frame("mc5.S1"), 1);
    r.game()->state().set("puzzle_solvd5", true);
    turn("S1", 2);
    turn("S2", 3);
    turn("S3", 1);
    EXPECT_TRUE(r.flag("num4_Corrected"));
    frames(r, 4);
    EXPECT_EQ(r.label(), "zoom6");

    // The tap before the valves: nothing, not even a sound.
    r.game()->state().resets();
    r.game()->state().set("bucket_hit", true);
    r.game()->gotoAndStop("main1");
    r.game()->gotoAndStop("zoom6");
    const int clicks = r.sounds("play ClickSnd1");
    r.click("mc6.tape");
    r.wait(500);
    EXPECT_FALSE(r.flag("tape_piece"));
    EXPECT_EQ(r.sounds("play ClickSnd1"), clicks);

    // The keypad: twelve digits then the code fail until reset; the code before the valves fails.
    r.game()->gotoAndStop("zoom7");
    const auto type = [&r](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            r.click(std::string("numberlock_211.") + key);
        }
    };
    type({"Le1", "Le4", "Le8", "ok"});
    EXPECT_FALSE(r.flag("num_Typed1")) << "the valves are not set";
    r.game()->state().set("num4_Corrected", true);
    r.game()->gotoAndStop("main1");
    r.game()->gotoAndStop("zoom7");
    EXPECT_EQ(r.game()->child<platform::TextField>("numberlock_211.password_txt")->text(), "");
    for (int i = 0; i < 12; ++i) {
        type({"Le9"});
    }
    type({"Le1", "Le4", "Le8", "ok"});
    EXPECT_FALSE(r.flag("num_Typed1"));
    type({"reset1", "Le1", "Le4", "Le8", "ok"});
    EXPECT_TRUE(r.flag("num_Typed1"));
}

TEST(StarterL3, HintsAreFreeAndFollowTheDecisionList) {
    apptest::ScratchFolder folder;
    LevelRun r(folder.path() + "/data", kId);
    playing(r);
    using engine::HintKind;
    const std::vector<std::string> loose = {"stone_taken", "bond1_taken", "bucket1_taken", "karandi_taken",
                                            "knife_taken"};
    const auto with = [&loose](std::vector<std::string> more) {
        more.insert(more.end(), loose.begin(), loose.end());
        return more;
    };
    struct Case {
        std::vector<std::string> flags;
        const char* view;
        HintKind kind;
        int operand;
        const char* room = ""; // a hint shown after the game went to this room view
    };
    const Case cases[] = {
        {{}, "main1", HintKind::GoTo, 1},
        {with({}), "main1", HintKind::Item, Knife},
        {with({"knife2_hit"}), "main1", HintKind::Spot, 5},
        {with({"puzzle_solvd5"}), "zoom3", HintKind::Item, Knife, "main1"},
        {with({"puzzle_solvd5", "knife2_hit"}), "zoom3", HintKind::Spot, 5, "main1"},
        {with({"puzzle_solvd5", "knife2_hit", "axe_taken"}), "zoom3", HintKind::GoTo, 6},
        {with({"knife2_hit", "axe_taken"}), "zoom4", HintKind::Item, Axe},
        {with({"knife2_hit", "axe_taken", "wheel_taken", "puzzle_solvd5", "wheel_hit"}), "zoom5",
         HintKind::Clue, 1},
        {with({"knife2_hit", "axe_taken", "wheel_taken", "puzzle_solvd5", "num4_Corrected"}), "zoom6",
         HintKind::Item, Bucket},
        {with({"knife2_hit", "axe_taken", "wheel_taken", "puzzle_solvd5", "num4_Corrected", "bucket2_taken",
               "bond2_taken"}),
         "zoom7", HintKind::Item, SecondBond},
        {with({"knife2_hit", "axe_taken", "wheel_taken", "puzzle_solvd5", "num4_Corrected", "bucket2_taken",
               "bond2_taken", "stone_hit"}),
         "zoom7", HintKind::Clue, 2},
        {{"knife_taken"}, "zoom2", HintKind::Item, Knife},
        {{"knife_taken", "knife_hit", "bond1_taken", "bond_hit", "karandi_taken", "karandi_hit"},
         "zoom2",
         HintKind::Spot,
         3},
        {{}, "zoom1", HintKind::Spot, 2},
        {{"karandi_taken"}, "zoom11", HintKind::Back, 0},
        {with({"knife2_hit", "axe_taken", "wheel_taken", "puzzle_solvd5", "num4_Corrected", "bucket2_taken"}),
         "iner1", HintKind::Item, BucketOfWater},
        {with({"knife2_hit", "axe_taken", "wheel_taken", "puzzle_solvd5", "num4_Corrected", "bucket2_taken",
               "bucket2_hit"}),
         "iner1", HintKind::Item, Stone},
        {with({"knife2_hit", "axe_taken", "wheel_taken", "puzzle_solvd5", "num4_Corrected", "bucket2_taken",
               "bond2_taken", "bucket2_hit", "stone_hit", "num_Typed1"}),
         "main1", HintKind::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + std::to_string(&c - cases));
        r.game()->state().resets();
        setFlags(r, c.flags);
        r.game()->gotoAndStop(c.view);
        const engine::HintChoice h = r.game()->hints().choose();
        EXPECT_EQ(h.kind, c.kind);
        const int operand = h.kind == HintKind::GoTo ? h.hid : h.kind == HintKind::Item ? h.item : h.page;
        EXPECT_EQ(operand, c.operand);
        EXPECT_EQ(h.room == c.room || h.kind == HintKind::GoTo, true) << h.room;
    }

    // Everything done in the bowls: the hint leaves the inner view for the keypad's hotspot.
    r.game()->state().resets();
    setFlags(r, with({"knife2_hit", "axe_taken", "wheel_taken", "puzzle_solvd5", "num4_Corrected",
                      "bucket2_taken", "bucket2_hit", "stone_hit"}));
    give(r, SecondBond, "bond2_taken");
    r.examine(SecondBond);
    ASSERT_EQ(r.label(), "iner1");
    const auto coins = r.harness.query("field:totalCoins");
    r.click("hint_btn");
    EXPECT_EQ(r.label(), "main1");
    EXPECT_TRUE(r.visible("BGHintpath_mc"));
    EXPECT_EQ(r.frame("BGHintpath_mc"), 11);
    EXPECT_TRUE(r.visible("mcContent.mcContainer.i1")) << "the examined slot is shown again";
    EXPECT_EQ(*r.harness.query("field:totalCoins").value, *coins.value);

    // The box's close-up with the knife held and the pile uncut: the game leaves for the room view,
    // where the hand moves the knife to the pile.
    r.game()->state().resets();
    setFlags(r, with({"puzzle_solvd5"}));
    give(r, Knife, "knife_taken");
    r.game()->gotoAndStop("zoom3");
    r.click("hint_btn");
    EXPECT_EQ(r.label(), "main1");
    EXPECT_TRUE(r.visible("InvenHintpath_mc"));
    EXPECT_EQ(r.frame("InvenHintpath_mc"), 11);

    // While the wood pile plays after the knife's drop, the hint button gives nothing.
    r.wait(1000); // the hand's move keeps input off
    r.use(Knife, "wood");
    ASSERT_TRUE(r.flag("knife2_hit"));
    r.wait(300);
    r.game()->GlowVisFalseFun();
    const int glows = r.sounds("play glSound");
    r.game()->enabletrue();
    r.click("hint_btn");
    EXPECT_EQ(r.sounds("play glSound"), glows);
    EXPECT_FALSE(r.visible("BGHintpath_mc"));
    frames(r, 60);
    r.click("hint_btn");
    EXPECT_TRUE(r.visible("FreeZoomHintpath_mc")) << "from the pile's last frame on it answers again";
}

// After each step inside a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the level is still won.
namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    using namespace startertest::steps;
    const auto from = [](const char* view, const char* clip) {
        return std::string("click G.") + view + "\n" + take(clip) + kBack;
    };
    std::string route = from("zoom9", "bricks11_144") + from("zoom10", "bowl_121") +
                        from("zoom8", "bucket_140") + from("zoom11", "cemenhand_119") +
                        from("zoom1", "knife1_180") + use(Knife, "wood", framesMs(60)) + take("axe_149") +
                        "click G.zoom4\n" + use(Axe, "mc4", framesMs(49)) + take("mc4.oc1") + kBack +
                        "click G.zoom3\n" + reveal("boxclue_188", framesMs(19)) + kBack + "click G.zoom5\n" +
                        use(Wheel, "mc5", framesMs(10));
    for (const auto& [valve, presses] : {std::pair{"S1", 2}, {"S2", 3}, {"S3", 1}}) {
        for (int i = 0; i < presses; ++i) {
            route += std::string("click G.mc5.") + valve + "\n";
        }
    }
    route += "wait " + std::to_string(framesMs(4)) + "\nexpect label:G zoom6\n" +
             use(Bucket, "mc6", framesMs(12)) + reveal("mc6.tape", framesMs(5 + 26)) + take("mc6.oc") +
             kBack + "click G.zoom2\n" + use(Knife, "mc2", framesMs(37)) + use(Bond, "mc2", framesMs(18)) +
             use(Trowel, "mc2", framesMs(77)) + take("mc2.oc") + kBack +
             "click slot:" + std::to_string(SecondBond) + "\nexpect label:G iner1\n" +
             use(BucketOfWater, "imc1", framesMs(45)) + use(Stone, "imc1", framesMs(22)) +
             "click G.closeBtn\nexpect label:G main1\nclick G.zoom7\n";
    for (const char* key : {"Le1", "Le4", "Le8", "ok"}) {
        route += std::string("click G.numberlock_211.") + key + "\n";
    }
    route += "wait 400\nexpect label:G main1\nwait " + std::to_string(framesMs(32)) +
             "\nexpect levelflag:task2 true\nclick G.taskpanel.btclose\nwait 2500\nexpect label:G cong\n";
    apptest::expectWinsWithDetours<apptest::LevelRun>(
        how, kId, apptest::kToTheGameSelection + apptest::newGame(kId),
        [&route](apptest::LevelRun& run) { return run.play(route); }, {});
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 2;

class StarterL3Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(StarterL3Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(StarterL3, StarterL3Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

} // namespace
