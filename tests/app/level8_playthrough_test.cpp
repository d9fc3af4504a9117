// Level 8 played through the whole app, from the home page to the score page, fresh and continued.
#include "app/game.h"
#include "app/harness/harness.h"
#include "app_fixture.h"
#include "detours.h"
#include "engine/game_mc.h"
#include "level_run.h"
#include "shell/main_screen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using json = nlohmann::ordered_json;

constexpr int Passport = 2, Button = 3, CluePaper4 = 4, Key5 = 5, Battery = 7, CluePaper8 = 8, Key9 = 9,
              Egg10 = 10, Key16 = 16, CluePaper17 = 17, Coin = 19, Remote = 20, Key22 = 22, PhoneBook = 23,
              Key24 = 24, Key1 = 1;

using apptest::take;
using Level8Run = apptest::LevelRun;

// The item's slot dragged onto the target, a path in the game clip.
::testing::AssertionResult drop(Level8Run& run, int item, const std::string& target, int waitMs = 2000) {
    return run.drop(item, "G." + target, waitMs);
}
// A press on the item's slot (an examined item opens its inner view), then the steps there.
::testing::AssertionResult examine(Level8Run& run, int item, const std::string& then) {
    return run.play("click " + run.slot(item) + "\nwait 100\n" + then);
}

std::string press(const std::string& path, int times = 1, int waitMs = 100) {
    std::string text;
    for (int k = 0; k < times; ++k) {
        text += "click G." + path + "\n";
    }
    return text + "wait " + std::to_string(waitMs) + "\n";
}
std::string go(const std::string& name) {
    return "click G." + name + "\nwait 100\n";
}
// Turns each dial of a twelve-face lock from its start face to the code's face.
std::string turn(const std::string& lock, const std::vector<int>& code, const std::vector<int>& start = {}) {
    return apptest::turn(lock, code, "N", start, 12);
}
// The code, then the opening and the lock's item taken.
std::string dial(const std::string& lock, std::vector<int> code, std::vector<int> start = {}) {
    return turn(lock, std::move(code), std::move(start)) + "wait 1500\n" + take(lock + ".pt1");
}

const std::string kToTheLevel = apptest::kToTheGameSelection;

const std::string kNewGame = apptest::newGame(8);

const std::string kAgainToTheTitlePage = apptest::againToTheTitlePage(8);

// Up to lock 1's view with its clue seen: the key, the passport, the button and the flower.
::testing::AssertionResult toLockOne(Level8Run& run) {
    auto ok = run.play(go("zoom1") + press("YKDXYTKUKUYDSDS_38.mc", 1, 1200) +
                       take("YKDXYTKUKUYDSDS_38.pt1") + go("downbtn") + go("main3") + go("zoom2"));
    if (!ok || !(ok = drop(run, Key1, "draw1")))
        return ok;
    if (!(ok = run.play(take("draw1.pt1"))))
        return ok;
    if (!(ok = examine(run, Passport,
                       "expect label:G iner1\n" + press("pass_376.mc", 1, 1500) + go("closeBtn"))))
        return ok;
    if (!(ok = run.play(go("downbtn") + go("main2") + go("zoom3") + press("klkj_200.mc", 1, 1200) +
                        take("klkj_200.pt1") + go("downbtn") + go("main3") + go("zoom4"))))
        return ok;
    if (!(ok = drop(run, Button, "flower.btn", 2500)))
        return ok;
    return run.play(go("downbtn") + go("main1") + go("zoom5"));
}

// From lock 1's view to the battery holder's, with both batteries held.
::testing::AssertionResult toTheBatteryHolder(Level8Run& run) {
    auto ok = run.play(dial("DDDDcopy_265", {2, 4, 1, 3}, {5, 5, 5, 5}) + "expect visible:G.hint25 false\n" +
                       go("downbtn") + go("zoom6") + go("downbtn"));
    if (!ok || !(ok = examine(run, CluePaper4, "expect label:G iner2\n" + go("closeBtn"))))
        return ok;
    if (!(ok = run.play(go("main2") + go("zoom7") + dial("gfgfggfgfgfgfcopy_209", {3, 5, 12, 8, 11}) +
                        go("downbtn") + go("main3") + go("zoom8"))))
        return ok;
    if (!(ok = drop(run, Key5, "wall", 2500)))
        return ok;
    return run.play(go("downbtn") + go("main2") + go("zoom9") + dial("gfgfggfgfgfgfcopy4_275", {7, 4, 6, 9}) +
                    go("downbtn") + go("main1") + go("zoom10") + take("Symbol1copy65_132.pt1") +
                    go("downbtn") + go("main3") + go("zoom11"));
}

// From the battery holder's view to "main3" with the three eggs of zoom14 held: locks 4 and 5.
::testing::AssertionResult toTheEggs(Level8Run& run, bool batteriesIn = false) {
    ::testing::AssertionResult ok = ::testing::AssertionSuccess();
    if (!batteriesIn &&
        (!(ok = drop(run, Battery, "led.b1", 800)) || !(ok = drop(run, Battery, "led.b2", 2500))))
        return ok;
    if (!(ok = run.play(go("downbtn") + go("main2") + go("zoom12") +
                        dial("gfgfggfgfgfgfcopy5_289", {4, 3, 1, 2}, {5, 5, 5, 5}) + go("downbtn"))))
        return ok;
    if (!(ok = examine(run, CluePaper8, "expect label:G iner3\n" + go("closeBtn"))))
        return ok;
    if (!(ok = run.play(go("zoom13") + dial("gfgfggfgfgfgf_214", {7, 3, 5}) + go("downbtn") + go("main3") +
                        go("zoom14"))))
        return ok;
    if (!(ok = drop(run, Key9, "draw2", 2500)))
        return ok;
    return run.play(take("draw2.pt1") + take("draw2.pt2") + take("draw2.pt3") + go("downbtn"));
}

// From "main3" with the eggs to the first coin: the eggs opened, lock 6, the clock and lock 7.
::testing::AssertionResult fromTheEggs(Level8Run& run) {
    ::testing::AssertionResult ok = ::testing::AssertionSuccess();
    if (!(ok = examine(run, Egg10,
                       "expect label:G iner4\n" + press("Symbol7_381.mc", 1, 1000) +
                           press("Symbol8_382.mc", 1, 1000) + press("Symbol9_383.mc", 1, 1000) +
                           go("closeBtn"))))
        return ok;
    if (!(ok = run.play(go("main1") + go("zoom15") + dial("DDDDcopy2_60", {10, 2, 4}) + go("downbtn") +
                        go("main2") + go("zoom16"))))
        return ok;
    if (!(ok = drop(run, Key16, "clock", 2500)))
        return ok;
    if (!(ok = run.play(take("clock.pt1") + go("downbtn"))))
        return ok;
    if (!(ok = examine(run, CluePaper17, "expect label:G iner5\n" + go("closeBtn"))))
        return ok;
    return run.play(go("main3") + go("zoom17") + dial("hhhhrthcopy2_241", {2, 3, 2, 4}) + go("downbtn"));
}

::testing::AssertionResult toTheFirstCoin(Level8Run& run, bool batteriesIn = false) {
    auto ok = toTheEggs(run, batteriesIn);
    return ok ? fromTheEggs(run) : ok;
}

// The other two coins, the remote and the TV, up to zoom23 with the three coins held.
::testing::AssertionResult toTheCoinBox(Level8Run& run) {
    auto ok = run.play(go("main1") + go("zoom18") + go("downbtn") + go("main2") + go("zoom19") +
                       dial("kkokkkkeddkeegcopy3_322", {1, 2, 3, 4}, {2, 1, 1, 1}) + go("downbtn") +
                       go("main1") + go("zoom20") + take("aghrhethbtrhcopy_330.pt1") + go("downbtn") +
                       go("main3") + go("zoom21"));
    if (!ok || !(ok = drop(run, Remote, "tv", 2500)))
        return ok;
    return run.play(go("downbtn") + go("main2") + go("zoom22") + dial("uiuytddd_219", {3, 6, 9, 2}) +
                    "expect visible:G.taskpanel true\n" + go("taskpanel.btclose") + go("downbtn") +
                    go("main1") + go("zoom23"));
}

// From zoom23 with `left` coins still to drop: the key of the box, the phone book, lock 10 and the
// door, up to the task panel that the door opens.
::testing::AssertionResult toTheDoor(Level8Run& run, int left) {
    ::testing::AssertionResult ok = ::testing::AssertionSuccess();
    for (int k = 4 - left; k <= 3; ++k) {
        if (!(ok = drop(run, Coin, "box.c" + std::to_string(k), k == 3 ? 2500 : 800)))
            return ok;
    }
    if (!(ok = run.play(take("box.pt1") + go("downbtn") + go("main3") + go("zoom24"))))
        return ok;
    if (!(ok = drop(run, Key22, "locker.hit", 2500)))
        return ok;
    if (!(ok = run.play(take("locker.pt1") + "expect visible:G.taskpanel true\n" + go("taskpanel.btclose") +
                        go("downbtn"))))
        return ok;
    if (!(ok = examine(run, PhoneBook,
                       "expect label:G iner6\n" + press("pokok_384.mc", 1, 1000) + go("closeBtn"))))
        return ok;
    if (!(ok = run.play(go("main2") + go("zoom26") + dial("kkokkkkeddkeegcopy4_355", {5, 2, 3, 4, 1, 6}) +
                        go("downbtn") + go("main3") + go("zoom27"))))
        return ok;
    if (!(ok = drop(run, Key24, "door.hit", 2500)))
        return ok;
    return run.play("expect visible:G.taskpanel true\n");
}

TEST(Level8, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level8Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(toLockOne(run)) << run.view();
        EXPECT_EQ(run.slot(Passport), "G.mcContent.mcContainer.none") << "the button drawer took it";
        EXPECT_TRUE(run.flag("Clue1_saw"));
        // Lock 1's panel bought through the shell's puzzle-hint panel: 5 coins, saved.
        const int wallet = run.answer("field:totalCoins").get<int>();
        ASSERT_TRUE(run.play("expect visible:G.hint25 true\nexpect visible:G.hint25.reduced true\n"
                             "click G.hint25\nclick MainScreen.HMc.hintMc.mcHintPuzzle.btnConfirm\nwait 100\n"
                             "expect frame:G.hint25 2\nexpect visible:G.hint25.reduced false\n"
                             "click G.hint25\nexpect frame:G.hint25 1\n"));
        EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet - 5);
        EXPECT_EQ(run.answer("file:Quorvex_01.conf")["tcoin"], wallet - 5);
        EXPECT_TRUE(run.flag("roll25"));
        EXPECT_FALSE(run.game()->state().record().has("hintnum")) << "the last panel pressed is not saved";
        ASSERT_TRUE(toTheBatteryHolder(run)) << run.view();
        EXPECT_EQ(run.count("Gobj2"), 2);
        ASSERT_TRUE(toTheFirstCoin(run)) << run.view();
        EXPECT_TRUE(run.flag("coin_taken1"));
        EXPECT_EQ(run.game()->state().list("Tkinkhit11"), engine::IntList({0, 0}));
        ASSERT_TRUE(toTheCoinBox(run)) << run.view();
        EXPECT_TRUE(run.flag("task1"));
        EXPECT_EQ(run.count("Gobj1"), 3);
        ASSERT_TRUE(toTheDoor(run, 3)) << run.view();
        EXPECT_TRUE(run.flag("task3"));
        ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n"));
        run.expectCompleted("Game8");
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
        // Played again (the reward claimed first), the panel is on sale again.
        ASSERT_TRUE(
            run.play("click MainScreen.RMc.rewardMc.clm\nwait 4000\nclick "
                     "MainScreen.SMc.socialMc.mcClose\nwait 500\nclick MainScreen.loginpopup.clbtn\nwait "
                     "500\nclick G.MoreGames.playagnbtn\nwait 200\nexpect "
                     "label:G start\nclick G.playbtn\nexpect label:G inst\n"
                     "click G.backbtn\nwait 100\nclick G.taskpanel.btclose\n"));
        ASSERT_TRUE(toLockOne(run)) << run.view();
        EXPECT_FALSE(run.flag("roll25"));
        ASSERT_TRUE(run.play("expect visible:G.hint25 true\nexpect visible:G.hint25.reduced true\n"));
    }
    Level8Run again(data);
    ASSERT_TRUE(again.play("set adverts.interstitial.fills false\nwait 6658\n"));
    again.expectCompleted("Game8");
}

namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    apptest::expectWinsWithDetours<Level8Run>(how, 8, kToTheLevel + kNewGame, [](Level8Run& run) {
        auto ok = toLockOne(run);
        if (ok)
            ok = toTheBatteryHolder(run);
        if (ok)
            ok = toTheFirstCoin(run);
        if (ok)
            ok = toTheCoinBox(run);
        if (ok)
            ok = toTheDoor(run, 3);
        if (ok)
            ok = run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n");
        return ok;
    });
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 5;

class Level8Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(Level8Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Level8, Level8Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

TEST(Level8, LeftInTheCoinBoxWithOneCoinInContinuesThereAndIsWon) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level8Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(toLockOne(run) && toTheBatteryHolder(run) && toTheFirstCoin(run) && toTheCoinBox(run))
            << run.view();
        ASSERT_TRUE(drop(run, Coin, "box.c1", 800));
        ASSERT_TRUE(run.play("background\n"));
    }
    Level8Run run(data);
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 100\nexpect label:G zoom23\n"
                                                "expect frame:G.box.c1 15\n"));
    EXPECT_TRUE(run.flag("coin_hit1"));
    EXPECT_EQ(run.count("Gobj1"), 2);
    EXPECT_EQ(run.game()->state().list("Tkinkhit12"), engine::IntList({0}));
    ASSERT_TRUE(run.play("expect text:" + run.slot(Coin) + ".txt 2\n"));
    ASSERT_TRUE(toTheDoor(run, 2)) << run.view();
    ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n"));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game8"], true);
}

// Each refused drop or press leaves the item in its slot and the state as it was.
TEST(Level8, RefusedActionsChangeNothing) {
    apptest::ScratchFolder folder;
    Level8Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    // Lock 1 set right before its clue: the dials turn, the lock stays shut; its panel is not offered.
    ASSERT_TRUE(run.play(
        go("zoom5") + "expect visible:G.hint25 false\n" + turn("DDDDcopy_265", {2, 4, 1, 3}, {5, 5, 5, 5}) +
        "wait 1500\n" + "expect frame:G.DDDDcopy_265 1\nexpect frame:G.DDDDcopy_265.N1 2\n" + go("downbtn")));
    EXPECT_FALSE(run.flag("puzzlesolved1"));
    // The button drawer before the passport was opened.
    ASSERT_TRUE(run.play(go("main2") + go("zoom3") + press("klkj_200.mc", 1, 1200) +
                         "expect frame:G.klkj_200 1\n" + go("downbtn")));
    EXPECT_FALSE(run.flag("open2"));
    // Key 1 released beside its drawer.
    ASSERT_TRUE(run.play(go("main1") + go("zoom1") + press("YKDXYTKUKUYDSDS_38.mc", 1, 1200) +
                         take("YKDXYTKUKUYDSDS_38.pt1") + go("downbtn") + go("main3") + go("zoom2")));
    const std::string key = run.slot(Key1);
    const int steps = run.count("pcount");
    ASSERT_TRUE(drop(run, Key1, "downbtn", 300));
    EXPECT_EQ(run.slot(Key1), key);
    EXPECT_FALSE(run.flag("key_hit1"));
    EXPECT_EQ(run.count("pcount"), steps);
    ASSERT_TRUE(run.play("expect frame:G.draw1 1\n" + go("downbtn") + go("main1")));
}

// At the battery holder: its panel bought at once once the shell asks no more, then a coin refused, and
// a battery on a socket already filled.
TEST(Level8, TheBatteryHolderSellsItsPanelAtOnceAndRefusesACoinAndAFilledSocket) {
    apptest::ScratchFolder folder;
    Level8Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    ASSERT_TRUE(toLockOne(run) && toTheBatteryHolder(run)) << run.view();
    // With the shell's don't-show box ticked the holder's panel is bought at once, through the shell.
    ASSERT_TRUE(run.setShellField("dontshow_hintvar", platform::Value(true)));
    const int wallet = run.answer("field:totalCoins").get<int>();
    ASSERT_TRUE(run.play("expect visible:G.hint13.reduced true\nclick G.hint13\nwait 100\n"
                         "expect frame:G.hint13 2\nexpect visible:G.hint13.reduced false\n"));
    EXPECT_TRUE(run.flag("roll13"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet - 5);
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["tcoin"], wallet) << "the charge waits for a save";
    ASSERT_TRUE(drop(run, Battery, "led.b1", 100));
    EXPECT_FALSE(run.game()->mouseChildren()) << "input is off while the socket fills";
    ASSERT_TRUE(run.play("wait 700\n"));
    EXPECT_TRUE(run.game()->mouseChildren());
    EXPECT_EQ(run.count("Gobj2"), 1);
    // The count badge stays on the stack while it is dragged.
    const std::string battery = run.slot(Battery);
    ASSERT_TRUE(run.play("expect text:" + battery + ".txt 1\ndown " + battery +
                         "\nexpect visible:" + battery + ".txt true\nup " + battery + "\n"));
    ASSERT_TRUE(drop(run, Battery, "led.b1", 300));
    EXPECT_EQ(run.count("Gobj2"), 1);
    EXPECT_FALSE(run.flag("battery_hit2"));
    ASSERT_TRUE(run.game()->clickFunction(Coin, ""));
    ASSERT_TRUE(run.play("wait 2500\n"));
    ASSERT_TRUE(drop(run, Coin, "led.b2", 300));
    EXPECT_EQ(run.count("Gobj1"), 1);
    EXPECT_FALSE(run.flag("battery_hit2"));
    ASSERT_TRUE(run.play("expect frame:G.led.b2 1\n"));
    // The second battery lights the holder and sets its clue.
    ASSERT_TRUE(drop(run, Battery, "led.b2", 2500));
    EXPECT_TRUE(run.flag("Clue4_saw"));
    EXPECT_EQ(run.slot(Battery), "G.mcContent.mcContainer.none");
}

// Hints: a declined charge shows nothing, a paid key is free for good and shared by its rules, the
// visited close-up makes its room hint free.
TEST(Level8, HintsAreChargedOncePerKeyAndADeclinedChargeShowsNothing) {
    apptest::ScratchFolder folder;
    Level8Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    const int wallet = run.answer("field:totalCoins").get<int>();
    const std::string close = "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnClose\nwait 700\n";
    const std::string confirm = "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\nwait 700\n";
    ASSERT_TRUE(run.play("click G.hint_btn\n" + close + "expect visible:G.BGHintpath_mc false\n"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet);
    ASSERT_TRUE(run.play("click G.hint_btn\n" + confirm +
                         "expect visible:G.BGHintpath_mc true\nexpect frame:G.BGHintpath_mc 1\n"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet - 5);
    // Entering zoom6 twice records its hotspot once.
    ASSERT_TRUE(run.play(go("zoom6") + go("downbtn") + go("zoom6") + go("downbtn")));
    const json shown = run.answer("field:SarrShownHint");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), json("85")), 1);
    // Key 1, paid in zoom2 (charged at once now), is free in zoom5; both jump to main1's hotspot 2.
    ASSERT_TRUE(run.play(go("main3") + go("zoom2") +
                         "click G.hint_btn\nwait 700\nexpect label:G main1\n"
                         "expect frame:G.BGHintpath_mc 2\n"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet - 10);
    ASSERT_TRUE(run.play(go("zoom5") + "click G.hint_btn\nwait 700\nexpect label:G main1\n"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet - 10);
    // The same step under keys 440 and 386: each is charged.
    ASSERT_TRUE(run.play(go("main3") + go("zoom27") + "click G.hint_btn\nwait 700\nexpect label:G main1\n"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet - 15);
    ASSERT_TRUE(run.play(go("main2") + go("zoom26") + "click G.hint_btn\nwait 700\nexpect label:G main1\n"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet - 20);
    // The walkthrough button files the level's link before it asks the shell.
    ASSERT_TRUE(run.play("click G.Symbol1copy60_98\nwait 100\n"));
    EXPECT_EQ(run.answer("field:arrWalkthroughUrl")[8], "https://www.example.com/walkthrough/level8");
    const json keys = run.answer("field:ZSarrShownHint");
    for (const char* k : {"81", "8440", "8386"}) {
        EXPECT_NE(std::find(keys.begin(), keys.end(), json(k)), keys.end()) << k;
    }
}

// Left while the eggs are examined, the game continues in the room they were examined from.
TEST(Level8, LeftInAnInnerViewContinuesInTheViewItWasOpenedFrom) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level8Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(toLockOne(run) && toTheBatteryHolder(run) && toTheEggs(run)) << run.view();
        ASSERT_TRUE(examine(run, Egg10, "expect label:G iner4\nbackground\n"));
    }
    Level8Run run(data);
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 100\nexpect label:G main3\n"));
    EXPECT_NE(run.slot(Egg10), "G.mcContent.mcContainer.none");
    EXPECT_TRUE(run.flag("Clue4_saw"));
    ASSERT_TRUE(fromTheEggs(run)) << run.view();
    EXPECT_TRUE(run.flag("coin_taken1"));
}

// The room views' second copies under the hotspots show what their flags say, on every entry.
TEST(Level8, RoomCopiesShowTheStateOfTheirCloseUpsFlags) {
    const std::string main1 = go("main2") + go("main1"), main2 = go("main2"), main3 = go("main3");
    apptest::ScratchFolder folder;
    Level8Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    engine::LevelState& state = run.game()->state();
    auto set = [&state](std::initializer_list<const char*> flags) {
        for (const char* f : flags) {
            state.set(f, true);
        }
    };
    ASSERT_TRUE(run.play(
        main1 +
        "expect frame:G.DDDD_65 1\nexpect frame:G.Symbol28copy_68 1\n"
        "expect frame:G.Symbol28copy_68.c1 1\nexpect visible:G.aghrhethbtrh_43.pt1 true\n"
        "expect visible:G.Symbol1copy8_55.pt1 true\n" +
        main2 + "expect frame:G.gfgfggfgfgfgfcopy2_217 1\nexpect frame:G.kkokkkkeddkeegcopy_204 1\n" + main3 +
        "expect frame:G.vgfhj_222 1\nexpect visible:G.eggsss_380.e1 false\n"
        "expect visible:G.eggsss_380.e3 false\n"));
    // Solved, filled and used: the copies stand on their ends with their items; one coin socket filled.
    set({"puzzlesolved1", "puzzlesolved3", "puzzlesolved4", "puzzlesolved8", "puzzlesolved10", "remote_hit1",
         "egg_taken1"});
    state.set("coin_hit1", true);
    ASSERT_TRUE(
        run.play(main1 +
                 "expect frame:G.DDDD_65 20\nexpect visible:G.DDDD_65.pt1 true\n"
                 "expect frame:G.Symbol28copy_68 1\nexpect frame:G.Symbol28copy_68.c1 15\n"
                 "expect frame:G.Symbol28copy_68.c2 1\n" +
                 main2 +
                 "expect frame:G.gfgfggfgfgfgfcopy2_217 20\nexpect frame:G.gfgfggfgfgfgfcopy3_212 20\n"
                 "expect frame:G.kkokkkkeddkeeg_207 20\nexpect frame:G.kkokkkkeddkeegcopy_204 20\n" +
                 main3 +
                 "expect frame:G.vgfhj_222 30\nexpect visible:G.eggsss_380.e1 true\n"
                 "expect visible:G.eggsss_380.e2 false\n"));
    EXPECT_TRUE(run.flag("Clue9_saw")) << "the TV's copy shows its code";
    set({"coin_hit", "clue_taken1", "battery_taken1", "clue_taken2", "coin_taken2", "key_taken6",
         "key_taken5", "remote_taken1", "battery_taken2", "egg_taken2", "egg_taken3"});
    ASSERT_TRUE(
        run.play(main1 +
                 "expect visible:G.DDDD_65.pt1 false\nexpect frame:G.Symbol28copy_68 20\n"
                 "expect visible:G.Symbol28copy_68.pt1 false\nexpect visible:G.aghrhethbtrh_43.pt1 false\n"
                 "expect visible:G.Symbol1copy8_55.pt1 false\n" +
                 main2 +
                 "expect visible:G.gfgfggfgfgfgfcopy2_217.pt1 false\n"
                 "expect visible:G.kkokkkkeddkeeg_207.pt1 false\n"
                 "expect visible:G.kkokkkkeddkeegcopy_204.pt1 false\n" +
                 main3 + "expect visible:G.eggsss_380.e3 true\n"));
}

// A silent lock copy arms its dials only with its clue seen, turns them without a sound, leaves input
// on while its opening waits and gives its item with the engine's step alone.
TEST(Level8, SilentLockCopiesArmOnlyWithTheirClueAndOpenQuietly) {
    apptest::ScratchFolder folder;
    Level8Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    // The lock under its hotspot, the hotspot put aside for this visit.
    auto uncover = [&run] { run.game()->child("zoom5")->setVisible(false); };
    uncover();
    ASSERT_TRUE(run.play(press("DDDD_65.N1", 2) + "expect frame:G.DDDD_65.N1 1\n"));
    run.game()->state().set("Clue1_saw", true);
    ASSERT_TRUE(run.play(go("main2") + go("main1") + "expect frame:G.DDDD_65.N1 5\n"));
    uncover();
    const int sounds = run.heard("ClickSnd1");
    const int steps = run.count("pcount");
    // The last press solves; the room is left at once, before the opening.
    ASSERT_TRUE(
        run.play(turn("DDDD_65", {2, 4, 1, 3}, {5, 5, 5, 5}) + go("main2") + "expect label:G main2\n"));
    EXPECT_TRUE(run.flag("puzzlesolved1"));
    EXPECT_EQ(run.heard("ClickSnd1"), sounds);
    ASSERT_TRUE(run.play("wait 500\n" + go("main1") + "expect frame:G.DDDD_65 20\n"));
    uncover();
    ASSERT_TRUE(run.play(take("DDDD_65.pt1") + "expect visible:G.zoom5 false\n"));
    EXPECT_TRUE(run.flag("clue_taken1"));
    EXPECT_NE(run.slot(CluePaper4), "G.mcContent.mcContainer.none");
    EXPECT_EQ(run.count("pcount"), steps + 2) << "the engine's step only";
}

// A record whose flags were saved without the save marker is no game in progress: play starts afresh.
// The exit door gives input back on its frame 33 and completes task 3 on frame 34, and main3 hides
// zoom27 once the door's key is in: a player who leaves on frame 33, by the back arrow or out of the
// level, still has the task and the key used up.
TEST(Level8, TheExitDoorLeftOnTheFrameInputComesBackStillCompletesTaskThree) {
    for (const bool level : {false, true}) {
        SCOPED_TRACE(level ? "the level left by the back key" : "the back arrow");
        apptest::ScratchFolder folder;
        Level8Run run(folder.path() + "/data");
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(run.game()->clickFunction(Key24, "")); // the key the phone book's lock gives
        ASSERT_TRUE(run.play("wait 2500\n"));
        run.game()->gotoAndStop("zoom27");
        ASSERT_TRUE(drop(run, Key24, "door.hit", 0));
        const std::string door = "frame:MainScreen.MC1.root.gameMc.door";
        for (int k = 0; k < 600 && run.answer(door).get<int>() < 33; ++k) {
            ASSERT_TRUE(run.play("wait 5\n"));
        }
        ASSERT_EQ(run.answer(door).get<int>(), 33);
        ASSERT_FALSE(run.flag("task3"));
        if (level) {
            ASSERT_TRUE(apptest::leaveByTheBackKey(run));
            ASSERT_TRUE(apptest::continueFromTheTile(run, 8));
        } else {
            ASSERT_TRUE(run.play("click G.downbtn\nexpect label:G main3\nexpect visible:G.zoom27 false\n"));
        }
        EXPECT_TRUE(run.flag("task3"));
        EXPECT_EQ(run.slot(Key24), "G.mcContent.mcContainer.none");
    }
}

TEST(Level8, ARecordWithoutTheSaveMarkerStartsANewGame) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level8Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame + go("zoom1") + press("YKDXYTKUKUYDSDS_38.mc", 1, 1200) +
                             take("YKDXYTKUKUYDSDS_38.pt1") + go("downbtn")));
        ASSERT_TRUE(run.flag("key_taken1"));
        platform::Value record = run.game()->state().record(); // the shell's record, shared
        record.erase("saved");
        ASSERT_TRUE(run.play("background\n"));
    }
    Level8Run run(data);
    ASSERT_TRUE(run.play(kAgainToTheTitlePage +
                         "expect visible:G.continuebtn false\nclick G.playbtn\nexpect label:G inst\n"
                         "click G.backbtn\nwait 100\nexpect label:G main1\n"));
    EXPECT_FALSE(run.flag("key_taken1"));
    EXPECT_FALSE(run.flag("open1"));
    EXPECT_EQ(run.slot(Key1), "G.mcContent.mcContainer.none");
}

} // namespace
