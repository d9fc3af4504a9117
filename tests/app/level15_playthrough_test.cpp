// Level 15 played through the whole app, from the home page to the score page.
#include "detours.h"
#include "level_run.h"
#include "levels/level15/level15.h"

#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;
using namespace level15;
using apptest::dial;
using apptest::take;

class Level15Run : public apptest::LevelRun {
public:
    explicit Level15Run(const std::string& dataDir) : LevelRun(dataDir, "level15.script") {}
};

using apptest::back;
using apptest::closeup;
using apptest::enter;
// A close-up opened from its room view, something done there, and back.
std::string visit(const std::string& zoom, const std::string& steps = "") {
    return enter(zoom) + steps + back(zoom);
}
// A handle lock: each dial `N<j>` turned from its start face to the code's (ten faces, wrapping), then
// the handle pressed and the opening waited for.
std::string openLock(const std::string& zoom, const std::string& cls, std::vector<int> code,
                     std::vector<int> start = {}) {
    const std::string lock = closeup(zoom) + "." + cls;
    return apptest::turn(lock, code, "N", start) + "click G." + lock + ".lockMc\nwait 3000\n";
}
std::string slide(const std::string& zoom, const std::string& cls) {
    return "click G." + closeup(zoom) + "." + cls + ".mc\nwait 2000\n";
}

const std::string kToTheLevel = apptest::kToTheGameSelection;

const std::string kNewGame = "click MainScreen.gameselection.TotalLevel.L15\n"
                             "wait 4000\n"
                             "expect label:G start\n"
                             "expect visible:G.continuebtn false\n"
                             "click G.playbtn\n"
                             "expect label:G inst\n"
                             "click G.backbtn\n"
                             "wait 100\n"
                             "expect label:G main1\n"
                             "click G.taskpanel.btclose\n";

const std::string kAgainToTheTitlePage = apptest::againToTheTitlePage(15);

const std::string kClosePanel = "click G.taskpanel.btclose\n";

// main1's first round: two Balls, a Crab, the Knife, the Anchor and three fish clues.
std::string firstRound() {
    return visit("zoom2", slide("zoom2", "Symbol11_86") + take("close2.Symbol11_86.oc")) +
           visit("zoom3", slide("zoom3", "Symbol26_32") + take("close3.Symbol26_32.oc")) +
           visit("zoom7", take("close7.Symbol11copy_108.oc")) +
           visit("zoom35", take("close35.Symbol124_104.oc")) +
           visit("zoom39", take("close39.Symbol128_434.oc")) + visit("zoom25") + visit("zoom26") +
           visit("zoom27") + "click G.main2\nexpect label:G main2\n" +
           visit("zoom4", slide("zoom4", "Symbol70_396") + take("close4.Symbol70_396.oc")) +
           visit("zoom6", take("close6._copy_398.oc")) + visit("zoom8", take("close8.Symbol117_267.oc")) +
           visit("zoom16") + visit("zoom33") + visit("zoom20", slide("zoom20", "Symbol49_258"));
}

// The F cover gives input back on its frame 28, one before its last.
::testing::AssertionResult fCover(Level15Run& run) {
    auto ok = run.play("click G.zoom18\nclick G.close18.Symbol45_316.mc\n");
    for (int k = 0; ok && k < 100 && run.answer("frame:G.close18.Symbol45_316").get<int>() < 28; ++k) {
        ok = run.play("wait 20\n");
    }
    if (!ok)
        return ok;
    if (run.answer("frame:G.close18.Symbol45_316").get<int>() != 28 || !run.game()->mouseChildren())
        return ::testing::AssertionFailure() << "input is not back on the cover's frame 28";
    return run.play("wait 1000\nclick G.close18.downbtn\n");
}

// main3: the clues, the F cover, the fungus lock; the Knife and the fish, the Anchor and its coin.
::testing::AssertionResult shore(Level15Run& run) {
    auto ok = run.play("click G.main3\nexpect label:G main3\n" + visit("zoom28") + visit("zoom30"));
    if (!ok || !(ok = fCover(run)))
        return ok;
    ok = run.play(visit("zoom34", openLock("zoom34", "Symbol27copy_362", {3, 5, 4, 2}) +
                                      take("close34.Symbol27copy_362.oc")) +
                  enter("zoom36"));
    if (!ok)
        return ok;
    if (!(ok = run.dropScrolled(Knife, "G.close36.B.f", 3000)))
        return ok;
    if (!(ok = run.play("expect label:G zoom37\nwait 3000\n" + take("close37.Symbol59_337.oc") +
                        back("zoom37") + enter("zoom40"))))
        return ok;
    if (!(ok = run.dropScrolled(Anchor, "G.close40.B.f", 3000)))
        return ok;
    return run.play(take("close40.B.oc") + back("zoom40") + "click G.downbtn\nexpect label:G main2\n");
}

// main4: the last Crab, the plant, coin 9 and the two Hearts of its locks.
std::string cliffs(bool coin9 = true) {
    return "click G.main4\nexpect label:G main4\n" + visit("zoom10", take("close10.Symbol17copy_386.oc")) +
           kClosePanel + visit("zoom12") + (coin9 ? visit("zoom38", take("close38.Symbol127_433.oc")) : "") +
           visit("zoom17",
                 openLock("zoom17", "Symbol41_372", {2, 1, 3}, {1, 2, 1}) + take("close17.Symbol41_372.oc")) +
           visit("zoom19", openLock("zoom19", "Symbol12copy_375", {3, 4, 1, 2}, {1, 1, 2, 1}) +
                               take("close19.Symbol12copy_375.oc")) +
           "click G.downbtn\nexpect label:G main2\n";
}

// Lock 1's Ball and the crab sockets' fifth Ball.
::testing::AssertionResult crabs(Level15Run& run) {
    auto ok = run.play("click G.main3\n" +
                       visit("zoom13", openLock("zoom13", "Symbol27copy_400", {2, 4, 3}) +
                                           take("close13.Symbol27copy_400.oc")) +
                       enter("zoom11"));
    if (!ok)
        return ok;
    if (!(ok = run.dropScrolled(Crab1, "G.close11.B.B1.f")))
        return ok;
    if (!(ok = run.dropScrolled(Crab2, "G.close11.B.B2")))
        return ok;
    if (!(ok = run.dropScrolled(Crab3, "G.close11.B.B3")))
        return ok;
    if (!(ok = run.dropScrolled(Crab4, "G.close11.B.B4", 100)))
        return ok;
    // The receiver waits for the fourth socket's animation, then stops on its frame 11 with the Ball.
    if (!(ok = run.play("expect frame:G.close11.B 1\n")) || run.flag("ball_Came"))
        return ok ? ::testing::AssertionFailure() << "the Ball came before the fourth Crab was in" : ok;
    if (!(ok = run.play("wait 2900\nexpect frame:G.close11.B 11\n")))
        return ok;
    if (!run.flag("ball_Came"))
        return ::testing::AssertionFailure() << "the receiver's end sets ball_Came";
    const int steps = run.count("pcount");
    if (!(ok = run.play(take("close11.B.oc"))) || run.count("pcount") != steps)
        return ok ? ::testing::AssertionFailure() << "the fifth Ball takes no progress step" : ok;
    return run.play(back("zoom11") + "click G.downbtn\nclick G.downbtn\nexpect label:G main1\n");
}

// main1's locks: the third Heart, coins 3 to 5.
// The flying Heart shows only once it has grown.
std::string locks() {
    return visit("zoom21",
                 openLock("zoom21", "Symbol2copy9_36", {8, 4, 6, 9}) +
                     "click G.close21.Symbol2copy9_36.oc\nwait 400\nexpect visible:G._tween12 false\n"
                     "wait 600\nexpect visible:G._tween12 true\nwait 1500\n") +
           kClosePanel +
           visit("zoom24", openLock("zoom24", "Symbol52_46", {7, 5}) + take("close24.Symbol52_46.oc")) +
           visit("zoom29", openLock("zoom29", "Symbol53copy_427", {3, 4, 1, 2}, {1, 1, 2, 1}) +
                               take("close29.Symbol53copy_427.oc")) +
           visit("zoom31", openLock("zoom31", "Symbol55copy_428", {2, 3, 5, 6, 7})) +
           visit("zoom32", openLock("zoom32", "Symbol58copy_429", {1, 2, 3}, {3, 1, 1}) +
                               take("close32.Symbol58copy_429.oc"));
}

// The heart sockets' coin, the ball holes' coin, the whale's coin, the Bag, the Key and the gate.
::testing::AssertionResult ending(Level15Run& run) {
    auto ok = run.play("click G.main2\nclick G.main3\n" + enter("zoom22"));
    if (!ok)
        return ok;
    const int slides = run.heard("Slide");
    for (int heart : {Heart1, Heart2, Heart3}) {
        if (!(ok = run.dropScrolled(heart, "G.close22.B.B" + std::to_string(heart - Heart1 + 1), 3000)))
            return ok;
    }
    // The receiver opens with its slide and stops on its frame 26 with the coin.
    if (run.heard("Slide") != slides + 1)
        return ::testing::AssertionFailure()
               << "the heart receiver slid " << run.heard("Slide") - slides << " times";
    if (!(ok = run.play("expect frame:G.close22.B 26\n")))
        return ok;
    std::string covers;
    for (int k = 1; k <= 5; ++k) {
        covers += "click G.close15.B.B" + std::to_string(k) + ".mc\nwait 500\n";
    }
    if (!(ok = run.play(take("close22.B.oc") + back("zoom22") + "click G.downbtn\nclick G.main4\n" +
                        enter("zoom15"))))
        return ok;
    // A Ball on a covered hole comes back, the count as it was; so does one on a filled hole.
    json before = run.record();
    if (!(ok = run.dropScrolled(Ball, "G.close15.B.B1", 1000)))
        return ok;
    if (run.record() != before || run.count("Gobj1") != 5)
        return ::testing::AssertionFailure() << "a covered hole took a Ball";
    if (!(ok = run.play(covers)))
        return ok;
    for (int k = 1; k <= 5; ++k) {
        if (!(ok = run.dropScrolled(Ball, "G.close15.B.B" + std::to_string(k), 1000)))
            return ok;
        if (k == 1) {
            before = run.record();
            if (!(ok = run.dropScrolled(Ball, "G.close15.B.B1", 1000)))
                return ok;
            if (run.record() != before || run.count("Gobj1") != 4)
                return ::testing::AssertionFailure() << "a filled hole took a Ball";
        }
    }
    if (!(ok = run.play("wait 3000\n" + take("close15.B.Symbol40_384.oc") + back("zoom15") +
                        "click G.downbtn\nclick G.downbtn\n" +
                        visit("zoom41", "wait 3000\n" + take("close41.Symbol63copy_437.oc")) + "wait 1000\n" +
                        take("bag.oc") + "click G.main2\n" + enter("zoom42"))))
        return ok;
    if (!(ok = run.dropScrolled(Bag, "G.close42.B", 3000)))
        return ok;
    if (!(ok = run.play(take("close42.B.oc"))))
        return ok;
    // The Key is for the gate's lock, not for the Bag's place.
    before = run.record();
    if (!(ok = run.dropScrolled(Key, "G.close42.B")))
        return ok;
    if (run.record() != before || run.slot(Key) == "G.mcContent.mcContainer.none")
        return ::testing::AssertionFailure() << "zoom42 took the Key";
    if (!(ok = run.play(back("zoom42") + enter("zoom43"))))
        return ok;
    return run.dropScrolled(Key, "G.close43.B.f", 8000);
}

TEST(Level15, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level15Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame + firstRound()));
        EXPECT_EQ(run.count("Gobj1"), 3);
        ASSERT_TRUE(shore(run)) << run.view();
        EXPECT_TRUE(run.flag("coin_taken7"));
        EXPECT_TRUE(run.flag("coin_taken8"));
        ASSERT_TRUE(run.play(cliffs()));
        EXPECT_TRUE(run.flag("task1"));
        ASSERT_TRUE(crabs(run)) << run.view();
        EXPECT_EQ(run.count("Gobj1"), 5);
        ASSERT_TRUE(run.play(locks()));
        EXPECT_TRUE(run.flag("task2"));
        ASSERT_TRUE(ending(run)) << run.view();
        EXPECT_TRUE(run.flag("puzzlesolved1"));
        EXPECT_TRUE(run.flag("task3"));
        ASSERT_TRUE(run.play("expect label:G main2\n" + kClosePanel + "wait 4000\nexpect label:G cong\n"));
        run.expectCompleted("Game15");
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
    }
    Level15Run again(data);
    ASSERT_TRUE(again.play("set adverts.interstitial.fills false\nwait 6658\n"));
    again.expectCompleted("Game15");
    // The score page took the save marker away: the level starts fresh.
    ASSERT_TRUE(again.play("expect label:MainScreen gameselection\n"
                           "click MainScreen.gameselection.TotalLevel.L15\nwait 4000\nexpect label:G start\n"
                           "expect visible:G.continuebtn false\n"));
}

// After every step in a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the game is still won.
namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    apptest::expectWinsWithDetours<Level15Run>(how, 15, kToTheLevel + kNewGame, [](Level15Run& run) {
        auto ok = run.play(firstRound());
        if (ok)
            ok = shore(run);
        if (ok)
            ok = run.play(cliffs());
        if (ok)
            ok = crabs(run);
        if (ok)
            ok = run.play(locks());
        if (ok)
            ok = ending(run);
        if (ok)
            ok = run.play("expect label:G main2\n" + kClosePanel + "wait 4000\nexpect label:G cong\n");
        return ok;
    });
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 5;

class Level15Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(Level15Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Level15, Level15Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

TEST(Level15, RefusedLocksAndSocketsLeaveTheRecordAsItWas) {
    apptest::ScratchFolder folder;
    Level15Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + firstRound() + "click G.downbtn\nexpect label:G main1\n"));
    // Lock 6 with three of the four fish clues, lock 9 before lock 8: the right faces do nothing.
    json before = run.record();
    ASSERT_TRUE(
        run.play(visit("zoom29", openLock("zoom29", "Symbol53copy_427", {3, 4, 1, 2}, {1, 1, 2, 1}))));
    EXPECT_FALSE(run.flag("num6_Corrected"));
    ASSERT_TRUE(run.play(visit("zoom32", openLock("zoom32", "Symbol58copy_429", {1, 2, 3}, {3, 1, 1}))));
    EXPECT_FALSE(run.flag("num9_Corrected"));
    json after = run.record();
    for (json* r : {&before, &after}) {
        r->erase("labelname");
        r->erase("saved");
    }
    EXPECT_EQ(after, before);
    // Heart 11 on the first heart's socket comes back; on its own socket it stays.
    ASSERT_TRUE(run.play("click G.main2\nclick G.main3\n" + visit("zoom18", slide("zoom18", "Symbol45_316")) +
                         "click G.downbtn\nclick G.main4\n" +
                         visit("zoom19", openLock("zoom19", "Symbol12copy_375", {3, 4, 1, 2}, {1, 1, 2, 1}) +
                                             take("close19.Symbol12copy_375.oc")) +
                         "click G.downbtn\nclick G.main3\n" + enter("zoom22")));
    before = run.record();
    ASSERT_TRUE(run.dropScrolled(Heart2, "G.close22.B.B1"));
    EXPECT_EQ(run.record(), before);
    EXPECT_NE(run.slot(Heart2), "G.mcContent.mcContainer.none");
    ASSERT_TRUE(run.dropScrolled(Heart2, "G.close22.B.B2"));
    EXPECT_TRUE(run.flag("i11_Hit"));
    EXPECT_EQ(run.slot(Heart2), "G.mcContent.mcContainer.none");
}

TEST(Level15, HintsThroughTheShellChargeByKeyAndTheLeafHandIsFree) {
    apptest::ScratchFolder folder;
    Level15Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    int coins = run.coins();
    // A fresh main1 points at the knife's close-up, charged under key 151.
    ASSERT_TRUE(run.play("click G.hint_btn\nclick MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\n"
                         "wait 1000\nexpect visible:G.BGHintpath_mc true\nexpect frame:G.BGHintpath_mc 1\n"));
    EXPECT_LT(run.coins(), coins);
    EXPECT_TRUE(run.holds("SarrShownHint", "151"));
    coins = run.coins();
    // zoom24 before main2: the game goes to main2 and the hand points at the leaf, free.
    ASSERT_TRUE(run.play(enter("zoom24") + "click G.hint_btn\nwait 500\nexpect label:G main2\n"
                                           "expect visible:G.lfhand true\n"));
    EXPECT_EQ(run.coins(), coins);
    EXPECT_TRUE(run.flag("leaf_seen"));
    // Then zoom24 opens clue page 5 under key 34; the hand goes with the next press.
    ASSERT_TRUE(run.play("click G.downbtn\n" + enter("zoom24") +
                         "click G.hint_btn\nwait 1500\n"
                         "expect visible:G.mcHintContainer true\n"
                         "expect frame:G.mcHintContainer 5\n"
                         "click G.mcHintContainer.btnclose\n" +
                         back("zoom24") + "click G.main2\nexpect visible:G.lfhand false\n"));
    EXPECT_LT(run.coins(), coins);
    EXPECT_TRUE(run.holds("ZSarrShownHint", "1534"));
    // The walkthrough button hands the shell the level's link.
    ASSERT_TRUE(run.play("click G.Symbol1copy12_156\nwait 500\n"));
    EXPECT_EQ(run.answer("field:arrWalkthroughUrl")[kLevelId], kWalkthroughUrl);
}

// The room views' press copies of locks 1, 6, 8 and 9: every dial press checks, in silence, and what
// they give is the handle copy's too.
TEST(Level15, PressCopiesCheckAtEveryPressQuietlyAndShareTheirLocksFlags) {
    apptest::ScratchFolder folder;
    Level15Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    engine::LevelState& state = run.game()->state();
    for (const char* clue : {"dot_seen", "plant_Seen", "Fish_Seen1", "Fish_Seen2", "Fish_Seen3"}) {
        state.set(clue, true);
    }
    const int pcount = run.count("pcount");
    const int sounds = run.heard("ClickSnd1");
    // Lock 9 before lock 8: the right faces do nothing; lock 6 with three fish clues neither.
    ASSERT_TRUE(run.play(dial("Symbol58_67", {1, 2, 3}) + dial("Symbol53copy2_50", {3, 4, 1, 2})));
    EXPECT_FALSE(run.flag("num9_Corrected"));
    EXPECT_FALSE(run.flag("num6_Corrected"));
    // Lock 8 opens at the last press of its last dial, 300 ms on, with nothing to take.
    ASSERT_TRUE(run.play(dial("Symbol55_60", {2, 3, 5, 6, 6})));
    EXPECT_FALSE(run.flag("num8_Corrected"));
    ASSERT_TRUE(run.play("click G.Symbol55_60.N5\n"));
    EXPECT_TRUE(run.flag("num8_Corrected"));
    ASSERT_TRUE(run.play("wait 2000\nexpect frame:G.Symbol55_60 23\n"));
    // Lock 9 with lock 8 solved: from fresh faces one press on N2 and two on N3.
    ASSERT_TRUE(run.play("click G.main2\nclick G.downbtn\nexpect label:G main1\n"
                         "click G.Symbol58_67.N2\nclick G.Symbol58_67.N3\n"));
    EXPECT_FALSE(run.flag("num9_Corrected"));
    ASSERT_TRUE(run.play("click G.Symbol58_67.N3\nwait 2000\nexpect frame:G.Symbol58_67 23\n" +
                         take("Symbol58_67.oc")));
    EXPECT_TRUE(run.flag("coin_taken5"));
    EXPECT_TRUE(run.flag("Ghit1"));
    // Lock 1 in main3 gives its Ball without a progress step.
    ASSERT_TRUE(run.play("click G.main2\nclick G.main3\nexpect label:G main3\n" +
                         dial("Symbol27_357", {2, 4, 3}) + take("Symbol27_357.oc")));
    EXPECT_TRUE(run.flag("bal_taken4"));
    EXPECT_EQ(run.count("Gobj1"), 1);
    EXPECT_EQ(run.count("pcount"), pcount) << "the quiet copies take no progress step";
    EXPECT_EQ(run.heard("ClickSnd1"), sounds) << "no press sound";
    // The close-ups' handle copies stand open, the Ball and the coin gone.
    ASSERT_TRUE(run.play(enter("zoom13") +
                         "expect frame:G.close13.Symbol27copy_400 20\n"
                         "expect visible:G.close13.Symbol27copy_400.oc false\n" +
                         back("zoom13") + "click G.downbtn\nclick G.downbtn\nexpect label:G main1\n"));
    // The fourth fish clue: lock 6 opens at its last press.
    state.set("Fish_Seen4", true);
    ASSERT_TRUE(run.play(dial("Symbol53copy2_50", {3, 4, 1, 2}) + take("Symbol53copy2_50.oc") +
                         enter("zoom29") +
                         "expect frame:G.close29.Symbol53copy_427 24\n"
                         "expect frame:G.close29.Symbol53copy_427.oc 2\n"));
    EXPECT_TRUE(run.flag("num6_Corrected"));
    EXPECT_TRUE(run.flag("coin_taken4"));
    EXPECT_EQ(run.count("pcount"), pcount);
}

// The room views' pictures of the anchor and of coin 9 go once they are taken, coin 9 itself half a
// second after its press; the whale's splash plays on every entry and hides at its end; the sand of
// main4 slides aside at once and shows no bag.
TEST(Level15, PicturesEffectsAndTheSandFollowTheirFlags) {
    apptest::ScratchFolder folder;
    Level15Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + "expect visible:G.Symbol137_106 true\n" +
                         visit("zoom39", take("close39.Symbol128_434.oc")) +
                         "click G.main2\nclick G.downbtn\n"
                         "expect label:G main1\nexpect visible:G.Symbol137_106 false\n"));
    ASSERT_TRUE(run.play("click G.main2\nclick G.main4\nexpect visible:G.Symbol127copy_387.oc true\n" +
                         enter("zoom38") +
                         "click G.close38.Symbol127_433.oc\nexpect visible:G.close38.Symbol127_433.oc true\n"
                         "wait 600\nexpect visible:G.close38.Symbol127_433.oc false\n" +
                         back("zoom38") + "expect visible:G.Symbol127copy_387.oc false\n"));
    EXPECT_TRUE(run.flag("coin_taken9"));
    ASSERT_TRUE(run.play("click G.Symbol22copy_401.mc\nexpect frame:G.Symbol22copy_401 2\n"
                         "expect visible:G.Symbol22copy_401.oc false\n"));
    EXPECT_TRUE(run.flag("bag_Move"));
    const std::string splash = "G.close41.Symbol4_273";
    ASSERT_TRUE(run.play("click G.downbtn\nclick G.downbtn\n" + enter("zoom41") + "expect visible:" + splash +
                         " true\nwait 2000\nexpect frame:" + splash + " 29\nexpect visible:" + splash +
                         " false\n" + back("zoom41") + enter("zoom41") + "expect visible:" + splash +
                         " true\n"));
    EXPECT_EQ(run.answer("frame:" + splash).get<int>(), 1);
}

// Once the gate is open, every entry to the key lock's close-up takes one more progress step and goes
// back to main2, where the gate stands open, input is on and the task panel stays shut.
TEST(Level15, TheKeyLockStepsOnEveryEntryAfterTheGateOpened) {
    apptest::ScratchFolder folder;
    Level15Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    engine::LevelState& state = run.game()->state();
    for (const char* f : {"i17_Hit", "puzzlesolved3", "task3"}) {
        state.set(f, true);
    }
    ASSERT_TRUE(run.play("click G.main2\nexpect frame:G.Symbol3_253 63\n"));
    const int pcount = run.count("pcount");
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry);
        ASSERT_TRUE(run.play("click G.zoom43\nwait 500\nexpect label:G main2\nexpect frame:G.Symbol3_253 63\n"
                             "expect visible:G.taskpanel false\n"));
        EXPECT_EQ(run.count("pcount"), pcount + 4 * entry);
    }
    ASSERT_TRUE(run.play("click G.main3\nexpect label:G main3\n")) << "input is on";
}

// The room views' second copies under the hotspots show what their flags say, on every entry; main3
// offers zoom36 until the Knife is used, then zoom37 until coin 7 is taken.
TEST(Level15, RoomCopiesShowTheStateOfTheirCloseUpsFlags) {
    struct Shown {
        const char* room;
        std::string expect; // the script's expectations in that room
    };
    auto at = [](const char* room, std::string expect) { return Shown{room, std::move(expect)}; };
    const std::vector<Shown> before = {
        at("main1", "expect frame:G.Symbol63copy3_72 1\n"),
        at("main2", "expect frame:G.Symbol109_240 1\nexpect frame:G.Symbol70copy_268 1\n"
                    "expect visible:G.__272.oc true\n"),
        at("main3", "expect frame:G.Symbol25copy_274 1\nexpect frame:G.Symbol11copy3_332 1\n"
                    "expect frame:G.Symbol45copy_403 1\nexpect frame:G.Symbol62_342 1\n"
                    "expect visible:G.zoom36 true\nexpect visible:G.zoom37 false\n"),
    };
    const std::vector<Shown> done = {
        at("main1", "expect frame:G.Symbol63copy3_72 68\nexpect frame:G.Symbol63copy3_72.oc 1\n"),
        at("main2", "expect frame:G.Symbol109_240 82\nexpect visible:G.Symbol109_240.oc true\n"
                    "expect frame:G.Symbol70copy_268 32\nexpect visible:G.Symbol70copy_268.oc true\n"),
        at("main3", "expect frame:G.Symbol25copy_274 11\nexpect visible:G.Symbol25copy_274.oc true\n"
                    "expect frame:G.Symbol25copy_274.B1 38\nexpect frame:G.Symbol11copy3_332 102\n"
                    "expect frame:G.Symbol45copy_403 12\nexpect frame:G.Symbol62_342.oc 1\n"
                    "expect visible:G.zoom36 false\nexpect visible:G.zoom37 true\n"),
    };
    const std::vector<Shown> taken = {
        at("main1", "expect frame:G.Symbol63copy3_72.oc 2\n"),
        at("main2", "expect visible:G.Symbol109_240.oc false\nexpect visible:G.Symbol70copy_268.oc false\n"
                    "expect visible:G.__272.oc false\n"),
        at("main3", "expect visible:G.Symbol25copy_274.oc false\nexpect frame:G.Symbol62_342.oc 2\n"
                    "expect visible:G.zoom36 false\nexpect visible:G.zoom37 false\n"),
    };
    apptest::ScratchFolder folder;
    Level15Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    engine::LevelState& state = run.game()->state();
    // main1 -> main2 -> main3, then back to main1 through main2.
    auto tour = [&run](const std::vector<Shown>& rooms) {
        return run.play("click G.main2\nclick G.downbtn\n" + rooms[0].expect + "click G.main2\n" +
                        rooms[1].expect + "click G.main3\n" + rooms[2].expect +
                        "click G.downbtn\nclick G.downbtn\n");
    };
    ASSERT_TRUE(tour(before));
    for (const char* f :
         {"water_Came", "i16_Hit", "S_Move", "ball_Came", "i6_Hit", "i13_Hit", "F_Move", "i15_Hit"}) {
        state.set(f, true);
    }
    ASSERT_TRUE(tour(done));
    for (const char* f : {"coin_taken10", "key_taken5", "ball_taken3", "crab_taken1", "ball_taken5",
                          "coin_taken8", "coin_taken7"}) {
        state.set(f, true);
    }
    ASSERT_TRUE(tour(taken));
}

// A game left with the five Balls in but before the holes were done: the next entry opens the holes,
// the compartment plays with input off and sets `opened` at its end, where coin 1 waits.
TEST(Level15, FiveBallsInOpenTheCompartmentOnEntryWhichSetsOpenedAtItsEnd) {
    apptest::ScratchFolder folder;
    Level15Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    engine::LevelState& state = run.game()->state();
    for (int k = 1; k <= 5; ++k) {
        state.set("P_Move" + std::to_string(k), true);
        state.set("i" + std::to_string(k) + "_Hit", true);
    }
    ASSERT_TRUE(
        run.play("click G.main2\nclick G.main4\n" + enter("zoom15") + "expect frame:G.close15.B 2\n"));
    EXPECT_FALSE(run.flag("opened"));
    ASSERT_TRUE(run.play("wait 2000\nexpect frame:G.close15.B.Symbol40_384 18\n" +
                         take("close15.B.Symbol40_384.oc")));
    EXPECT_TRUE(run.flag("opened"));
    EXPECT_TRUE(run.flag("coin_taken1"));
    EXPECT_TRUE(run.flag("Ghit1"));
}

// A hole's cover comes off at the press, in any order: the click, the hint glows hidden, the flag
// saved and the open hole shown, all before the next frame.
TEST(Level15, AHoleCoverComesOffAtThePressWithItsFlagSaved) {
    apptest::ScratchFolder folder;
    Level15Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + "click G.main2\nclick G.main4\n" + enter("zoom15")));
    for (int k : {3, 1, 5}) {
        const std::string n = std::to_string(k);
        SCOPED_TRACE(k);
        auto glow = run.game()->child("BGHintpath_mc");
        ASSERT_TRUE(glow);
        glow->setVisible(true);
        const int clicks = run.heard("ClickSnd1");
        ASSERT_TRUE(run.play("click G.close15.B.B" + n + ".mc\nexpect frame:G.close15.B.B" + n + " 2\n"));
        EXPECT_TRUE(run.flag(("P_Move" + n).c_str()));
        EXPECT_EQ(run.answer("levelrecord")["P_Move" + n], true);
        EXPECT_EQ(run.heard("ClickSnd1"), clicks + 1);
        EXPECT_FALSE(glow->visible());
        EXPECT_TRUE(run.game()->mouseChildren());
    }
    ASSERT_TRUE(run.play(back("zoom15") + enter("zoom15") +
                         "expect frame:G.close15.B.B1 2\n"
                         "expect frame:G.close15.B.B2 1\nexpect visible:G.close15.B.B2.mc true\n"));
}

// The bag filled with the tenth coin and the level left before the Bag was taken: the continued game
// still offers the Bag on the full bag.
TEST(Level15, AGameContinuedWithTheBagFullStillGivesTheBag) {
    apptest::ScratchFolder folder;
    Level15Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    for (int k = 1; k <= kCoins; ++k) {
        run.game()->state().set("coin_taken" + std::to_string(k), true);
    }
    ASSERT_TRUE(
        run.play("click G.main2\nclick G.downbtn\nexpect label:G main1\nexpect visible:G.bag.oc true\n"));
    EXPECT_TRUE(run.flag("puzzlesolved1"));
    ASSERT_TRUE(apptest::leaveByTheBackKey(run));
    ASSERT_TRUE(apptest::continueFromTheTile(run, kLevelId));
    ASSERT_TRUE(run.play("expect label:G main1\nexpect frame:G.bag 2\nexpect visible:G.bag.oc true\n" +
                         take("bag.oc") + "expect visible:G.bag.oc false\n"));
    EXPECT_TRUE(run.flag("coin_Bags"));
    EXPECT_NE(run.slot(Bag), "G.mcContent.mcContainer.none");
}

// The rest of the game from the cliffs on, to the score page.
void wonFromTheCliffs(Level15Run& run, bool coin9) {
    ASSERT_TRUE(run.play(cliffs(coin9)));
    EXPECT_TRUE(run.flag("task1"));
    ASSERT_TRUE(crabs(run)) << run.view();
    EXPECT_EQ(run.count("Gobj1"), 5);
    ASSERT_TRUE(run.play(locks()));
    EXPECT_TRUE(run.flag("task2"));
    ASSERT_TRUE(ending(run)) << run.view();
    EXPECT_TRUE(run.flag("Ghit10"));
    EXPECT_TRUE(run.flag("coin_Bags"));
    EXPECT_TRUE(run.flag("task3"));
    ASSERT_TRUE(run.play("expect label:G main2\n" + kClosePanel + "wait 4000\nexpect label:G cong\n"));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game15"], true);
}

TEST(Level15, LeftRightAfterACoinContinuesInTheCloseUpAndTheBagStillFillsAtTen) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level15Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame + firstRound()));
        ASSERT_TRUE(shore(run)) << run.view();
        ASSERT_TRUE(
            run.play("click G.main4\n" + enter("zoom38") + "click G.close38.Symbol127_433.oc\nbackground\n"));
    }
    Level15Run run(data);
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "expect visible:G.continuebtn true\n"
                                                "click G.continuebtn\nwait 100\nexpect label:G zoom38\n"));
    EXPECT_TRUE(run.flag("coin_taken9"));
    EXPECT_TRUE(run.flag("Ghit4")); // coins 6 to 9
    EXPECT_FALSE(run.flag("Ghit5"));
    EXPECT_EQ(run.answer("frame:G.bag.SS").get<int>(), 5);
    EXPECT_EQ(run.count("Gobj1"), 3);
    EXPECT_NE(run.slot(Ball), "G.mcContent.mcContainer.none");
    EXPECT_GE(run.count("timeCount"), 1);
    ASSERT_TRUE(run.play(back("zoom38") + "click G.downbtn\nexpect label:G main2\n"));
    wonFromTheCliffs(run, false);
}

} // namespace
