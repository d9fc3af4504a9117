// Level 7 played through the whole app, from the home page tile to the score page, by the instance
// names the level gives its views.
#include "detours.h"
#include "engine/game_mc.h"
#include "level_run.h"
#include "levels/level7/level7.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using apptest::dial;
using json = apptest::json;

std::string wait(int ms) {
    return "wait " + std::to_string(ms) + "\n";
}

class Level7Run : public apptest::LevelRun {
public:
    explicit Level7Run(const std::string& dataDir) : LevelRun(dataDir, "level7.script") {}

    // Runs the script; before each press or drag of an inventory slot, the strip is scrolled so that
    // the slot is in sight, as a player would.
    ::testing::AssertionResult play(const std::string& text) {
        std::istringstream lines(text);
        std::string chunk;
        std::string line;
        while (std::getline(lines, line)) {
            const auto at = line.find("slot:");
            if (at != std::string::npos && (line.starts_with("drag ") || line.starts_with("click "))) {
                if (auto r = LevelRun::play(chunk); !r) {
                    return r;
                }
                chunk.clear();
                inSight(std::atoi(line.c_str() + at + 5));
            }
            chunk += line + "\n";
        }
        return LevelRun::play(chunk);
    }
    // The visible slot that holds the item, 0 when none does.
    int slotOf(int item) {
        engine::GameMc* g = game();
        for (int k = 1; g != nullptr && k <= 30; ++k) {
            const auto& s = g->inventoryModel().slot(k);
            if (s.held && s.visible && s.frame == item) {
                return k;
            }
        }
        return 0;
    }

private:
    // Scrolls the strip (through the scroll bar's callback) so that the item's slot is the first in sight.
    void inSight(int item) {
        engine::GameMc* g = game();
        auto strip = g != nullptr ? g->child("mcContent.mcContainer") : nullptr;
        const int k = slotOf(item);
        if (!strip || k == 0) {
            return;
        }
        const double travel = strip->height() - 280;
        keepScroll(item);
        g->update(travel > 0 ? std::min(1.0, (k - 1) * 90.0 / travel) : 0.0);
        LevelRun::play(wait(600));
    }
};

std::string to(const std::string& path, int ms = 100) {
    return "click level." + path + "\n" + wait(ms);
}
// A pick-up's flight ends in the strip.
std::string take(const std::string& path) {
    return to(path, 2500);
}
std::string use(int item, const std::string& target, int ms) {
    return "drag slot:" + std::to_string(item) + " level." + target + "\n" + wait(ms);
}
// A drop the level refuses: the use flag stays false and the item stays in the strip.
std::string refused(int item, const std::string& target, const std::string& flag) {
    return use(item, target, 300) + "expect levelflag:" + flag + " false\n";
}
std::string examine(int item) {
    return "click slot:" + std::to_string(item) + "\n" + wait(100);
}
// A close-up opened by its hotspot, something done there, and back.
std::string visit(const std::string& zoom, const std::string& steps) {
    return to(zoom) + steps + to("downbtn");
}
// The close-up's lock, by the level's own path to its game clip.
const apptest::Dials kLock{.root = "level."};

const std::string kToTheHomePage = apptest::kToTheGameSelection;
const std::string kToTheTitlePage = "click MainScreen.gameselection.TotalLevel.L7\n"
                                    "wait 4000\n"
                                    "expect levellabel start\n";
const std::string kNewGame = kToTheTitlePage + "click level.playbtn\n"
                                               "expect levellabel inst\n"
                                               "click level.backbtn\n"
                                               "wait 100\n"
                                               "expect levellabel main1\n"
                                               "click level.taskpanel.btclose\n";

using namespace level7;

// The hub: its items, the broom, the steel and the hook, the wooden and key walls, the first door.
std::string hub() {
    return visit("zoom1", take("Symbol5_55.pt1")) +
           visit("zoom2", take("Symbol7_84.pt1") + take("Symbol8_59.pt1")) +
           visit("zoom3", take("Symbol9_87.pt1")) +
           visit("zoom4", take("Symbol10_89.pt1") + take("Symbol11_91.pt1")) +
           visit("zoom22", take("Symbol98_93.pt1")) + examine(Broomstick) + use(Knife, "broomstick", 4000) +
           take("broomstick.pt1") + take("broomstick.pt2") + to("closeBtn") + examine(Steel) +
           use(Plier, "steel", 1500) + take("steel.pt1") + to("closeBtn") + examine(Hook42) +
           refused(Rope41, "hook", "rope_hit1") + use(Stick, "hook", 1000) + use(Rope41, "hook", 1500) +
           take("hook.pt1") + "expect levelflag:task1 true\n" + to("taskpanel.btclose") + to("closeBtn") +
           to("zoom5") + use(Axe, "wall", 3500) + to("wall.zoom6") + use(Hook43, "wall.m", 2000) +
           take("wall.pt1") + to("downbtn") + to("downbtn") + to("zoom7") + use(Key7, "door", 2000) +
           to("door.main2");
}

// The second room up to the camphor in the fire of "zoom11".
std::string secondRoomToTheCamphor() {
    return visit("zoom10", take("Symbol20_281.pt1")) +
           visit("zoom9", take("Symbol16_279.pt1") + take("Symbol24copy3_277.pt1")) +
           visit("zoom8", take("Symbol15_275.pt1")) +
           visit("zoom12", dial("KAnim", {7, 5, 6, 8}, kLock) + "expect levelflag:num1_Corrected false\n") +
           to("zoom11") + refused(Matchbox, "fire", "matchbox_hit1") + use(Camphor, "fire", 1500);
}

// The rest of the second room: the fire ritual, lock 1, the pot's key, the eyes, pumpkins and chocolates.
std::string toTheMagicStick() {
    return use(Matchbox, "fire", 3500) + use(Ball, "fire", 2500) + to("downbtn") +
           visit("zoom12", dial("KAnim", {7, 5, 6, 8}, kLock) + take("KAnim.pt1"));
}
std::string secondRoomFromTheCamphor() {
    return toTheMagicStick() + use(MagicStick, "pot.m", 6500) + take("pot.pt1") +
           "expect levelflag:task2 true\n" + to("taskpanel.btclose") +
           visit("zoom13", take("Symbol22_285.pt1") + take("Symbol21_300.pt1")) +
           visit("zoom19", take("Symbol40_296.pt1")) +
           visit("zoom17", take("Symbol55_293.pt1") + take("Symbol78_295.pt1") +
                               take("Symbol42copy_291.pt1") + take("Symbol38copy2_289.pt1")) +
           visit("zoom32", take("Symbol136_298.pt1")) +
           visit("zoom40", take("Symbol160_287.pt1") + "expect levelflag:currentlabel main2\n") +
           to("main1") + to("zoom14") + use(Key47, "door", 2000) + to("door.main3");
}

std::string eyes(int first, int last) {
    std::string text;
    for (int j = first; j <= last; ++j) {
        text += use(Eye, "pumpkin", j == 8 ? 800 : 200);
    }
    return text;
}

// The third room up to the carved pumpkin cut, its first `eyesIn` eyes placed, still open in "iner4".
std::string thirdRoomToTheEyes(int eyesIn) {
    return visit("zoom18", use(Axe, "pumpkin", 2000) + take("pumpkin.pt1") + take("Symbol23_329.pt1")) +
           visit("zoom21", use(Axe, "pumpkin", 2000) + take("pumpkin.pt1") + take("Symbol43_333.pt1")) +
           visit("zoom24", use(Axe, "pumpkin", 2000) + take("pumpkin.pt1")) +
           visit("zoom25", use(Axe, "pumpkin", 2000) + take("pumpkin.pt1")) +
           visit("zoom16", to("Symbol61_337.mc", 2500) + take("Symbol61_337.pt1")) +
           visit("zoom34", take("Symbol157_345.pt1") + take("Symbol26_331.pt1")) +
           visit("zoom30", take("Symbol101_312.pt1")) + examine(Pumpkin28) +
           refused(Eye, "pumpkin", "eye_hit1") + use(Knife, "pumpkin", 6000) +
           refused(Rope5, "pumpkin", "rope_hit2") + "expect levelflag:Gobj1 8\n" +
           "expect levelflag:knife_hit2 true\n" + eyes(1, eyesIn);
}

// The rest of the third room: the last eyes, the rope, locks 2 to 5 and their clues.
std::string thirdRoomFromTheEyes(int eyesIn) {
    return eyes(eyesIn + 1, 8) + "expect levelflag:eyehitsolved true\n" + use(Rope5, "pumpkin", 1500) +
           take("pumpkin.pt1") + to("closeBtn") + examine(Symbol24) + to("closeBtn") +
           visit("zoom28", dial("KAnim", {3, 4, 5, 6}, kLock) + take("KAnim.pt1")) + examine(Scroll) +
           to("Symbol14copy_394.mc", 0) + "expect levelflag:Clue3_Saw true\n" + wait(1000) + to("closeBtn") +
           visit("zoom29", dial("KAnim", {8, 10, 5}, kLock) + take("KAnim.pt1")) + examine(Chocolate9) +
           to("Symbol163_395.N1") + to("Symbol163_395.N2") + to("Symbol163_395.N3") + to("Symbol163_395.N4") +
           to("Symbol163_395.N5") + to("closeBtn") +
           visit("zoom33", dial("KAnim", {5, 8, 3, 6, 10}, kLock) + take("KAnim.pt1")) + examine(Paper) +
           to("closeBtn") + visit("zoom34", dial("KAnim", {2, 4, 5, 6}, kLock) + take("KAnim.pt1")) +
           examine(Pumpkin13) + refused(Pumpkin23, "pumpkin", "pumpkin_hit2") +
           use(Pumpkin22, "pumpkin", 1000) + use(Pumpkin23, "pumpkin", 1000) + to("closeBtn") + to("main1");
}

// Lock 6 in the second room, the witch and the exit door.
std::string theEscape() {
    return to("zoom7") + to("door.main2") +
           visit("zoom35", dial("KAnim", {2, 5, 1}, {.first = 3, .root = "level."}) + take("KAnim.pt1")) +
           to("main1") + to("zoom37") + use(PumpkinWithEyes, "beldam", 2000) + take("beldam.pt1") +
           refused(Symbol32, "door", "doorsymbol_hit1") + use(Symbol32, "door.m", 300) +
           use(Symbol36, "door.m", 300) + use(Symbol38, "door.m", 300) + use(Symbol46, "door.m", 3000) +
           "expect levelflag:task3 true\n";
}

// After every step in a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the game is still won.
namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    apptest::expectWinsWithDetours<Level7Run>(how, 7, kToTheHomePage + kNewGame, [](Level7Run& run) {
        return run.play(hub() + secondRoomToTheCamphor() + secondRoomFromTheCamphor() +
                        thirdRoomToTheEyes(0) + thirdRoomFromTheEyes(0) + theEscape() +
                        "click level.taskpanel.btclose\nwait 3000\nexpect levellabel cong\n");
    });
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 5;

class Level7Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(Level7Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Level7, Level7Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

TEST(Level7, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level7Run run(data);
        ASSERT_TRUE(run.play(kToTheHomePage + kNewGame));
        ASSERT_TRUE(run.play(hub()));
        EXPECT_EQ(run.view(), "main2");
        EXPECT_EQ(run.slotOf(Broomstick), 0);
        EXPECT_EQ(run.slotOf(Steel), 0);
        EXPECT_EQ(run.slotOf(Hook42), 0);
        EXPECT_NE(run.slotOf(Knife), 0);
        EXPECT_NE(run.slotOf(Axe), 0);
        ASSERT_TRUE(run.play(secondRoomToTheCamphor() + secondRoomFromTheCamphor()));
        EXPECT_TRUE(run.flag("Clue1_Saw"));
        EXPECT_EQ(run.count("Gobj1"), 4);
        ASSERT_TRUE(run.play(thirdRoomToTheEyes(0) + thirdRoomFromTheEyes(0)));
        EXPECT_EQ(run.slotOf(Axe), 0);
        EXPECT_EQ(run.slotOf(Knife), 0);
        EXPECT_EQ(run.slotOf(Eye), 0);
        EXPECT_EQ(run.count("Gobj1"), 0);
        EXPECT_TRUE(run.flag("eyehitsolved"));
        for (const char* f :
             {"num2_Corrected", "num3_Corrected", "num4_Corrected", "num5_Corrected", "Clue14_Saw"}) {
            EXPECT_TRUE(run.flag(f)) << f;
        }
        ASSERT_TRUE(run.play(theEscape()));
        ASSERT_TRUE(run.play("click level.taskpanel.btclose\nwait 3000\nexpect levellabel cong\n"));
        const json saved = run.answer("file:Quorvex_01.conf");
        EXPECT_EQ(saved["completed"]["Game7"], true);
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
    }
    Level7Run again(data);
    ASSERT_TRUE(again.play("set adverts.interstitial.fills false\nwait 6658\n"));
    EXPECT_EQ(again.answer("file:Quorvex_01.conf")["completed"]["Game7"], true);
}

// The copies of the two walls (the hub's, and the key wall's in the wooden wall's close-up) and the
// hub's exit door copy show what the close-ups' flags say; the key wall's second picture goes with the
// key; the exit door copy of a solved door leads to its close-up.
TEST(Level7, TheHubsCopiesFollowTheWallsAndTheDoorAndTheKeysSecondPictureGoesWithIt) {
    apptest::ScratchFolder folder;
    Level7Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheHomePage + kNewGame));
    const std::string reenter = to("zoom1") + to("downbtn");
    ASSERT_TRUE(run.play("expect frame:level.Symbol142_95 1\nexpect frame:level.Symbol67_354 1\n"
                         "expect frame:level.Symbol70copy_371 1\n"
                         "expect visible:level.Symbol70copy_371.i1 false\n" +
                         to("zoom5") + "expect frame:level.Symbol67_98 1\n" + to("downbtn")));
    engine::LevelState& state = run.game()->state();
    for (const char* f : {"axe_hit1", "hook_hit1", "doorsymbol_hit1", "doorsymbol_hit3"}) {
        state.set(f, true);
    }
    ASSERT_TRUE(
        run.play(reenter +
                 "expect frame:level.Symbol142_95 68\nexpect visible:level.Symbol142_95.zoom6 true\n"
                 "expect frame:level.Symbol67_354 36\n"
                 "expect visible:level.Symbol67_354.pt1 true\nexpect visible:level.Symbol67_354.pt2 true\n"
                 "expect frame:level.Symbol70copy_371 1\n"
                 "expect visible:level.Symbol70copy_371.i1 true\n"
                 "expect visible:level.Symbol70copy_371.i2 false\n"
                 "expect visible:level.Symbol70copy_371.i3 true\n" +
                 to("zoom5") +
                 "expect frame:level.Symbol67_98 36\n"
                 "expect visible:level.Symbol67_98.pt1 true\nexpect visible:level.Symbol67_98.pt2 true\n"));
    // The key taken in "zoom6": both pictures leave at the press, and stay gone in every copy.
    ASSERT_TRUE(run.play(
        to("wall.zoom6") + "expect visible:level.wall.pt2 true\n" +
        "click level.wall.pt1\nexpect visible:level.wall.pt2 false\n" + wait(2500) +
        "expect levelflag:key_taken1 true\n" + to("downbtn") + to("wall.zoom6") +
        "expect visible:level.wall.pt1 false\nexpect visible:level.wall.pt2 false\n" + to("downbtn") +
        "expect visible:level.Symbol67_98.pt1 false\n" + "expect visible:level.Symbol67_98.pt2 false\n" +
        to("downbtn") + "expect levellabel main1\n" +
        "expect visible:level.Symbol67_354.pt1 false\nexpect visible:level.Symbol67_354.pt2 false\n"));
    state.set("doorsymbolhitsolved", true);
    ASSERT_TRUE(run.play(reenter + "expect levellabel zoom37\n"));
}

// The key laid open in the hub's broken wall is taken there, once: it and its nail leave, the copy in
// the wooden wall's close-up offers it no more, and the hole beside it still leads to the key wall.
TEST(Level7, TheKeyInTheHubsWallIsTakenThereOnce) {
    apptest::ScratchFolder folder;
    Level7Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheHomePage + kNewGame));
    for (const char* f : {"axe_hit1", "hook_hit1"}) {
        run.game()->state().set(f, true);
    }
    ASSERT_TRUE(run.play(to("zoom1") + to("downbtn") + take("Symbol67_354.pt1") +
                         "expect levelflag:key_taken1 true\n"
                         "expect visible:level.Symbol67_354.pt1 false\n"
                         "expect visible:level.Symbol67_354.pt2 false\n"));
    EXPECT_NE(run.slotOf(Key7), 0);
    ASSERT_TRUE(run.play(to("zoom1") + to("downbtn") + "expect visible:level.zoom5 false\n" +
                         to("Symbol142_95.zoom6") + "expect levellabel zoom6\n" +
                         "expect visible:level.wall.pt1 false\n" + to("downbtn") +
                         "expect levellabel zoom5\nexpect visible:level.Symbol67_98.pt1 false\n"));
    int keys = 0;
    for (int k = 1; k <= 30; ++k) {
        const auto& s = run.game()->inventoryModel().slot(k);
        keys += s.held && s.frame == Key7 ? 1 : 0;
    }
    EXPECT_EQ(keys, 1);
}

// Pressing the witch of "zoom37" plays her idle animation, before and after she took the pumpkin; it
// changes no flag.
TEST(Level7, PressingTheWitchPlaysHerAnimationInEveryState) {
    apptest::ScratchFolder folder;
    Level7Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheHomePage + kNewGame));
    auto animation = [&run] { return run.game()->child<platform::Clip>("beldam.m1"); };
    for (bool given : {false, true}) {
        run.game()->state().set("eyes_hit1", given);
        ASSERT_TRUE(run.play(to("zoom37") + "expect frame:level.beldam " + (given ? "38" : "1") + "\n"));
        ASSERT_FALSE(animation()->isPlaying());
        ASSERT_TRUE(run.play("click level.beldam.mc\n" + wait(100)));
        EXPECT_TRUE(animation()->isPlaying()) << given;
        EXPECT_EQ(run.flag("eyes_hit1"), given);
        EXPECT_FALSE(run.flag("doorsymbol_taken4"));
        ASSERT_TRUE(run.play(to("downbtn")));
    }
}

// A game left while its level-complete clip plays has shown all three task panels: continued, it goes
// straight to the end. A game left on "main1" before its first second has no save marker.
TEST(Level7, ContinuedAfterTheLastTaskPanelGoesToTheEndAndAGameWithoutMarkerStartsAfresh) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level7Run run(data);
        ASSERT_TRUE(run.play(kToTheHomePage + kNewGame + hub() + secondRoomToTheCamphor() +
                             secondRoomFromTheCamphor() + thirdRoomToTheEyes(0) + thirdRoomFromTheEyes(0) +
                             theEscape() +
                             "click level.taskpanel.btclose\nwait 200\nexpect levellabel final\n"
                             "background\n"));
    }
    {
        Level7Run run(data);
        ASSERT_TRUE(run.play("set adverts.interstitial.fills false\nwait 6658\n" + kToTheTitlePage +
                             "click level.continuebtn\nwait 100\nexpect levellabel final\n"
                             "wait 3000\nexpect levellabel cong\n"));
        EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game7"], true);
        EXPECT_FALSE(run.flag("task3"));
    }
    {
        Level7Run run(data);
        ASSERT_TRUE(run.play("set adverts.interstitial.fills false\nwait 6658\n" + kToTheTitlePage +
                             "click level.playbtn\nexpect levellabel inst\nclick level.backbtn\nwait 100\n"
                             "background\n"));
    }
    Level7Run run(data);
    ASSERT_TRUE(run.play("set adverts.interstitial.fills false\nwait 6658\n" + kToTheTitlePage +
                         "expect visible:level.continuebtn false\n"));
}

// A go-to hint writes its room as the back arrow's target before the charge: declined, the back arrow
// leads there; paid, the game moves there and glows the hotspot; asked again, it is free.
TEST(Level7, AGoToHintDeclinedKeepsItsRoomForTheBackArrowAndIsPaidOnce) {
    apptest::ScratchFolder folder;
    Level7Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheHomePage + kNewGame + hub() + to("main1") + to("zoom37")));
    const int wallet = run.answer("field:totalCoins").get<int>();
    ASSERT_TRUE(run.play("click level.hint_btn\n"
                         "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnClose\n"
                         "wait 1000\n"
                         "expect levellabel zoom37\n" +
                         to("downbtn") + "expect levellabel main2\n"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet);
    ASSERT_TRUE(run.play(to("main1") + to("zoom37") +
                         "click level.hint_btn\n"
                         "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\n"
                         "wait 1000\n"
                         "expect levellabel main2\n"
                         "expect visible:level.BGHintpath_mc true\n"
                         "expect frame:level.BGHintpath_mc 18\n"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet - 5);
    ASSERT_TRUE(
        run.play(to("main1") + to("zoom37") + "click level.hint_btn\nwait 1000\nexpect levellabel main2\n"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet - 5);
}

// On "main2" the held Magic Stick comes before the room's hotspots: its item hint, paid under its own
// number, moves the hand along the pot's path; then the room's first open hotspot is charged (the
// shell asks no more once a charge was confirmed).
TEST(Level7, TheMagicStickIsHintedOnItsRoomBeforeTheHotspots) {
    apptest::ScratchFolder folder;
    Level7Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheHomePage + kNewGame + hub() + secondRoomToTheCamphor() + toTheMagicStick()));
    const int wallet = run.answer("field:totalCoins").get<int>();
    ASSERT_TRUE(run.play("click level.hint_btn\n"
                         "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\n"
                         "wait 1000\n"
                         "expect levellabel main2\n"
                         "expect visible:level.InvenHintpath_mc true\n"
                         "expect frame:level.InvenHintpath_mc 13\n"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet - 5);
    EXPECT_EQ(run.answer("field:ZSarrShownHint").back(), "722");
    ASSERT_TRUE(run.play(use(MagicStick, "pot.m", 6500) + take("pot.pt1") + to("taskpanel.btclose") +
                         "click level.hint_btn\nwait 1000\nexpect frame:level.BGHintpath_mc 11\n"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet - 10);
}

// Leaving is the app going to the background; the next start continues from the title page.
TEST(Level7, LeftMidLevelTwiceContinuesInTheSavedViewsAndIsWonFromThere) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level7Run run(data);
        ASSERT_TRUE(run.play(kToTheHomePage + kNewGame + hub() + secondRoomToTheCamphor() + wait(1200)));
        ASSERT_TRUE(run.play("background\n"));
    }
    int seconds = 0;
    {
        Level7Run run(data);
        ASSERT_TRUE(run.play("set adverts.interstitial.fills false\nwait 6658\n" + kToTheTitlePage +
                             "click level.continuebtn\nwait 100\nexpect levellabel zoom11\n"));
        EXPECT_EQ(run.game()->child<platform::Clip>("fire")->currentLabel(), "s3");
        EXPECT_TRUE(run.flag("camphor_hit1"));
        EXPECT_TRUE(run.flag("task1"));
        EXPECT_EQ(run.slotOf(Camphor), 0);
        EXPECT_NE(run.slotOf(Matchbox), 0);
        EXPECT_NE(run.slotOf(Axe), 0);
        EXPECT_GE(run.count("timeCount"), 1);
        ASSERT_TRUE(run.play(secondRoomFromTheCamphor() + thirdRoomToTheEyes(3)));
        EXPECT_EQ(run.count("Gobj1"), 5);
        seconds = run.count("timeCount");
        ASSERT_TRUE(run.play("background\n"));
    }
    Level7Run run(data);
    ASSERT_TRUE(run.play("set adverts.interstitial.fills false\nwait 6658\n" + kToTheTitlePage +
                         "click level.continuebtn\nwait 100\nexpect levellabel main3\n"));
    EXPECT_GE(run.count("timeCount"), seconds);
    EXPECT_EQ(run.count("Gobj1"), 5);
    EXPECT_NE(run.slotOf(Eye), 0);
    for (const char* f : {"eye_hit1", "eye_hit2", "eye_hit3", "task2", "knife_hit2"}) {
        EXPECT_TRUE(run.flag(f)) << f;
    }
    EXPECT_FALSE(run.flag("eye_hit4"));
    ASSERT_TRUE(run.play(examine(Pumpkin28)));
    EXPECT_EQ(run.game()->child<platform::Clip>("pumpkin")->currentLabel(), "s3");
    EXPECT_TRUE(run.game()->child("pumpkin.i3")->visible());
    EXPECT_FALSE(run.game()->child("pumpkin.i4")->visible());
    ASSERT_TRUE(run.play(thirdRoomFromTheEyes(3) + theEscape()));
    ASSERT_TRUE(run.play("click level.taskpanel.btclose\nwait 3000\nexpect levellabel cong\n"));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game7"], true);
}

} // namespace
