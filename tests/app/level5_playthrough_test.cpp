// Level 5 played through the whole app, from the home page to the score page: fresh, continued, the
// refused actions and the hint table.
#include "app_fixture.h"
#include "detours.h"
#include "level_run.h"
#include "levels/level5/level5.h"

#include <gtest/gtest.h>

namespace {

using apptest::dial;
using apptest::LevelRun;
using apptest::take;
using json = nlohmann::ordered_json;

using namespace level5;

// The app started on a fresh install up to the home page (the language chosen on the way), or again.
const std::string kFirstStartToHome = apptest::kToTheGameSelection;
const std::string kStartAgainToHome = "set adverts.interstitial.fills false\n"
                                      "wait 6658\n"
                                      "expect label:MainScreen gameselection\n";

// A lock's dials turned, then the wait for its opening.
const apptest::Dials kLock{.waitMs = 2000};

// A visible slot shows the item.
bool holds(LevelRun& run, int item) {
    return run.slot(item) != "G.mcContent.mcContainer.none";
}

const std::string kTile = apptest::toTheTitlePage(5);
const std::string kNewGame = apptest::newGame(5);

// A close-up opened from its hotspot, its item taken, and back.
std::string pick(const std::string& zoom, const std::string& cls) {
    return "click G." + zoom + "\n" + take(cls + ".oc") + "click G.downbtn\n";
}
// Examines an item: a press on its slot opens its inner view.
::testing::AssertionResult examine(LevelRun& run, int item, const std::string& inner) {
    return run.play("click " + run.slot(item) + "\nwait 100\nexpect label:G " + inner + "\n");
}

using Step = std::function<::testing::AssertionResult(LevelRun&)>;
Step script(std::string text) {
    return [text](LevelRun& run) { return run.play(text); };
}
Step drop(int item, std::string target, int ms = 2500) {
    return [=](LevelRun& run) { return run.drop(item, "G." + target, ms); };
}
Step open(int item, std::string inner) {
    return [=](LevelRun& run) { return examine(run, item, inner); };
}
::testing::AssertionResult walk(LevelRun& run, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        if (auto r = s(run); !r) {
            return r;
        }
    }
    return ::testing::AssertionSuccess();
}

// The items that need nothing before them, on main1 and main2.
std::vector<Step> gather() {
    return {script(pick("zoom33", "uyg_389") + pick("zoom1", "uy_k_394") + pick("zoom12", "tjhj_434") +
                   pick("zoom13", "tyjmhj_437") + pick("zoom11", "iujh_432") + pick("zoom5", "ijk_407") +
                   pick("zoom6", "iuycopy_409") + pick("zoom7", "ghjh_42") + "click G.bmain2\n" +
                   pick("zoom2", "iuykcopy2_396") + pick("zoom3", "hgjhj_399") + pick("zoom17", "uuyk_449") +
                   "click G.downbtn\nexpect label:G main1\n")};
}

// The shells, the Binocular, clue 1, lock 1, the Hammer, the Fan Blade's two cuts and the Fishing Rod.
std::vector<Step> binocularToRod() {
    return {
        script("click G.zoom4\n"),
        drop(Shell4, "pinkAnim.i1", 1000),
        drop(Shell3, "pinkAnim.i2", 1000),
        drop(Shell1, "pinkAnim.i3", 1000),
        drop(Shell2, "pinkAnim.i4", 2500),
        script(take("pinkAnim.oc") + "click G.downbtn\n"),
        open(Part8, "iner1"),
        drop(Part7, "pinkAnim.i1", 300),
        drop(Part6, "pinkAnim.i2", 300),
        drop(Lens, "pinkAnim.i3", 1500),
        script(take("pinkAnim.oc") + "click G.closeBtn\nclick G.Symbol37_124.zoom8\nexpect label:G zoom8\n"),
        drop(Binocular, "BAnim", 500),
        script("click G.downbtn\nclick G.zoom9\n" + dial("ghjgh_429", {2, 5, 4, 3}, kLock) +
               take("ghjgh_429.oc") + "click G.downbtn\nclick G.zoom10\n"),
        drop(Hammer, "HAnim"),
        script(take("HAnim.oc") + "click G.downbtn\n"),
        open(WaterTube, "iner3"),
        drop(FanBlade, "CAnim"),
        script(take("CAnim.oc") + "click G.closeBtn\n"),
        open(Fish, "iner2"),
        drop(FanBlade, "FAnim"),
        script(take("FAnim.oc") + "click G.closeBtn\n"),
        open(Stick, "iner4"),
        drop(Wire, "SAnim", 1000),
        drop(Hook, "SAnim", 1500),
        script(take("SAnim.oc") + "click G.closeBtn\nclick G.zoom14\n"),
        drop(FishingRod, "NAnim"),
        script(take("NAnim.oc") + "click G.downbtn\n")};
}

// The Moss, the Wheel and the gate (task 1), the Umbrella (clue 2), lock 2 and the Ball (clue 3).
std::vector<Step> gateToBall() {
    return {script("click G.bmain2\nclick G.zoom15\n"),
            drop(Moss, "GAnim"),
            script(take("GAnim.oc") + "click G.downbtn\nclick G.zoom16\n"),
            drop(Wheel, "CAnim.C", 1500),
            script("click G.CAnim.Symbol17_316.mc\nwait 1500\nclick G.taskpanel.btclose\n"
                   "click G.CAnim.bmain3\nexpect label:G main3\n" +
                   pick("zoom18", "iuhjk_452")),
            open(UmbrellaPart, "iner5"),
            drop(Rod, "UAnim"),
            script(take("UAnim.oc") + "click G.closeBtn\nclick G.bmain1\nclick G.zoom19\n"),
            drop(Umbrella, "UAnim"),
            script("click G.downbtn\nclick G.bmain2\nclick G.main3\nclick G.zoom20\n" +
                   dial("hngh_462", {2, 4, 3, 5}, kLock) + take("hngh_462.oc") +
                   "click G.downbtn\nclick G.bmain1\nclick G.zoom21\n"),
            drop(Key18, "KAnim"),
            script(take("KAnim.oc") + "click G.downbtn\nclick G.zoom22\n"),
            drop(Watermelon, "BAnim"),
            script(take("BAnim.oc") + "click G.downbtn\n"),
            open(Ball, "iner6"),
            script("click G.closeBtn\n")};
}

// Lock 3, the Paddle's two digs, the Cap and the Japanese Fan (clues 4 and 5), lock 4, the Liquid
// (clue 6), lock 6 and its Key (task 2), and the exit door (task 3).
std::vector<Step> paddleToDoor() {
    return {script("click G.bmain2\nclick G.main3\nclick G.zoom23\n" +
                   dial("ghjcopy3_466", {2, 5, 3, 4}, kLock) + take("ghjcopy3_466.oc") +
                   "click G.downbtn\nclick G.bmain1\nclick G.zoom24\n"),
            drop(Paddle, "SAnim"),
            script(take("SAnim.oc") + "click G.downbtn\nclick G.zoom25\n"),
            drop(Paddle, "SAnim", 3000),
            script(take("SAnim.oc") + "click G.downbtn\n"),
            open(Cap, "iner7"),
            script("click G.closeBtn\n"),
            open(JapaneseFan, "iner8"),
            script("click G.closeBtn\nclick G.bmain2\nclick G.main3\nclick G.zoom26\n" +
                   dial("iuikcopy2_477", {2, 4, 3, 2}, kLock) + take("iuikcopy2_477.oc") +
                   "click G.downbtn\nclick G.zoom27\n"),
            drop(Liquid, "LAnim", 5000),
            script("click G.downbtn\nclick G.zoom28\n" + dial("ghjbg_490", {4, 5, 2, 3}, kLock) +
                   take("ghjbg_490.oc") + "click G.taskpanel.btclose\nclick G.downbtn\nclick G.zoom29\n"),
            drop(Key25, "KAnim", 3000)};
}

::testing::AssertionResult wholeLevel(LevelRun& run) {
    for (const auto& part : {gather(), binocularToRod(), gateToBall(), paddleToDoor()}) {
        if (auto r = walk(run, part); !r) {
            return r;
        }
    }
    return ::testing::AssertionSuccess();
}

// After every step in a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the game is still won.
namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    apptest::expectWinsWithDetours<apptest::LevelRun>(
        how, 5, kFirstStartToHome + kNewGame,
        [](apptest::LevelRun& run) {
            auto ok = ::testing::AssertionSuccess();
            if (ok)
                ok = wholeLevel(run);
            if (ok)
                ok = run.play("click G.taskpanel.btclose\nwait 4000\nexpect label:G cong\n");
            return ok;
        },
        {{"zoom29", "wait 3000", "the exit door's end clears the saved game: there is nothing to continue"}});
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 5;

class Level5Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(Level5Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Level5, Level5Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

TEST(Level5, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        LevelRun run(data);
        ASSERT_TRUE(run.play(kFirstStartToHome + kNewGame));
        ASSERT_TRUE(wholeLevel(run)) << run.view();
        for (const char* f :
             {"task1", "task2", "task3", "Clue_saw1", "Clue_saw6", "binksolved1", "kinksolved1"}) {
            EXPECT_TRUE(run.flag(f)) << f;
        }
        ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 4000\nexpect label:G cong\n"));
        run.expectCompleted("Game5");
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
    }
    LevelRun again(data);
    ASSERT_TRUE(again.play(kStartAgainToHome));
    again.expectCompleted("Game5");
}

// Left in a close-up and later in an inner view, the app restarted and continued each time: the game
// goes on in the saved view (an inner view's opener) with its items, flags and clock, and is won.
TEST(Level5, LeftMidLevelContinuesInTheSavedViewAndIsWonFromThere) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    const std::string again = kStartAgainToHome + kTile;
    int seconds = 0;
    {
        LevelRun run(data);
        ASSERT_TRUE(run.play(kFirstStartToHome + kNewGame));
        ASSERT_TRUE(walk(run, gather()));
        ASSERT_TRUE(run.play("click G.zoom4\nwait 1000\nbackground\n"));
        seconds = run.game()->state().count("timeCount");
        EXPECT_GE(seconds, 1);
    }
    {
        LevelRun run(data);
        ASSERT_TRUE(run.play(again + "click G.continuebtn\nwait 100\nexpect label:G zoom4\n"));
        EXPECT_GE(run.game()->state().count("timeCount"), seconds);
        for (int item : {Shell1, Shell2, Shell3, Shell4, Part6, Part7, Part8, Fish, Stick, WaterTube, Rod}) {
            EXPECT_TRUE(holds(run, item)) << item;
        }
        EXPECT_TRUE(run.flag("stk_taken2"));
        auto steps = binocularToRod();
        steps.erase(steps.begin()); // already in zoom4
        steps.resize(6);            // up to the Lens taken and Binocular Part 8 examined
        ASSERT_TRUE(walk(run, steps));
        ASSERT_TRUE(run.drop(Part7, "G.pinkAnim.i1", 1000));
        EXPECT_FALSE(holds(run, Part8)) << "the strip closed up, the examined part stays hidden";
        ASSERT_TRUE(run.play("background\n"));
    }
    LevelRun run(data);
    // This time through the play button: a game of a second or more offers the ContinuePopup.
    ASSERT_TRUE(run.play(again + "click G.playbtn\nexpect visible:G.sharedPopup true\n"
                                 "click G.sharedPopup.btnContinue\nwait 100\nexpect label:G main1\n"));
    EXPECT_TRUE(run.flag("binkhit1"));
    EXPECT_TRUE(run.flag("tel_taken1"));
    EXPECT_TRUE(holds(run, Part8)) << "the examined part shows again in the strip";
    EXPECT_FALSE(holds(run, Part7));
    auto rest = binocularToRod();
    rest.erase(rest.begin(), rest.begin() + 8); // from the second binocular socket on
    ASSERT_TRUE(run.play("click " + run.slot(Part8) + "\nwait 100\nexpect label:G iner1\n"));
    ASSERT_TRUE(walk(run, rest));
    for (const auto& part : {gateToBall(), paddleToDoor()}) {
        ASSERT_TRUE(walk(run, part)) << run.view();
    }
    ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 4000\nexpect label:G cong\n"));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game5"], true);
}

// A record with flags but no save marker is no game in progress: the level starts afresh.
TEST(Level5, ARecordWithFlagsButNoSaveMarkerStartsFresh) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        LevelRun run(data);
        ASSERT_TRUE(run.play(kFirstStartToHome + kNewGame + "wait 2000\n"));
        // main1 writes no marker; a flag reaches the record without one.
        run.game()->state().set("shell_taken1", true);
        ASSERT_TRUE(run.play("background\n"));
    }
    LevelRun run(data);
    ASSERT_TRUE(run.play(kStartAgainToHome + kTile + "expect visible:G.continuebtn false\n"));
    EXPECT_FALSE(run.flag("shell_taken1"));
    ASSERT_TRUE(run.play("click G.playbtn\nexpect label:G inst\n"));
}

// Items handed over as if picked up, each landing before the next.
::testing::AssertionResult give(LevelRun& run, std::initializer_list<std::pair<int, const char*>> items) {
    for (const auto& [item, flag] : items) {
        if (!run.game()->clickFunction(item, flag)) {
            return ::testing::AssertionFailure() << "item " << item << " not taken";
        }
        if (auto r = run.play("wait 2500\n"); !r) {
            return r;
        }
    }
    return ::testing::AssertionSuccess();
}

// A drop that must be refused: the item back in the same slot, at its place, the flag still clear.
::testing::AssertionResult refused(LevelRun& run, int item, const std::string& target, const char* flag) {
    const std::string before = run.slot(item);
    auto slot = run.game()->child(before.substr(2));
    const double x = slot ? slot->x() : -1;
    const double y = slot ? slot->y() : -1;
    if (auto r = run.drop(item, "G." + target, 500); !r) {
        return r;
    }
    if (run.slot(item) != before || !slot || slot->x() != x || slot->y() != y) {
        return ::testing::AssertionFailure() << "item " << item << " left its slot";
    }
    if (run.flag(flag)) {
        return ::testing::AssertionFailure() << flag << " was set";
    }
    return ::testing::AssertionSuccess();
}

TEST(Level5, RefusedActionsLeaveTheItemHomeAndTheStateUnchanged) {
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kFirstStartToHome + kNewGame));
    ASSERT_TRUE(give(run, {{Shell1, "shell_taken1"},
                           {Part6, "tel_taken2"},
                           {Part7, "tel_taken3"},
                           {Part8, "tel_taken4"},
                           {Lens, "tel_taken1"},
                           {Cap, "hat_taken1"},
                           {Hook, "hook_taken1"},
                           {Stick, "stick_taken1"}}));
    // Shell 1 belongs to socket 3, not socket 1.
    ASSERT_TRUE(run.play("click G.zoom4\n"));
    EXPECT_TRUE(refused(run, Shell1, "pinkAnim.i1", "kinkhit1"));
    EXPECT_TRUE(refused(run, Shell1, "pinkAnim.i1", "kinkhit3"));
    // iner1 takes part 7 first: the Lens and part 6 go back; the Cap pressed there opens nothing.
    ASSERT_TRUE(run.play("click G.downbtn\n"));
    ASSERT_TRUE(examine(run, Part8, "iner1"));
    EXPECT_TRUE(refused(run, Lens, "pinkAnim.i3", "binkhit3"));
    EXPECT_TRUE(refused(run, Part6, "pinkAnim.i2", "binkhit2"));
    const std::string cap = run.slot(Cap);
    ASSERT_TRUE(run.play("click " + cap + "\nwait 100\nexpect label:G iner1\n"));
    EXPECT_EQ(run.slot(Cap), cap);
    EXPECT_FALSE(run.flag("Clue_saw4"));
    // The Hook before the Wire.
    ASSERT_TRUE(run.play("click G.closeBtn\n"));
    ASSERT_TRUE(examine(run, Stick, "iner4"));
    EXPECT_TRUE(refused(run, Hook, "SAnim", "i27_Hit"));
    ASSERT_TRUE(run.play("expect frame:G.SAnim 1\nclick G.closeBtn\n"));
    // Lock 4 with one of its two clues stays shut on its code.
    run.game()->state().set("Clue_saw4", true);
    ASSERT_TRUE(run.play("click G.bmain2\nclick G.main3\nclick G.zoom26\n" +
                         dial("iuikcopy2_477", {2, 4, 3, 2}, kLock) + "expect frame:G.iuikcopy2_477 1\n"));
    EXPECT_FALSE(run.flag("num4_Corrected"));
    EXPECT_TRUE(holds(run, Cap)) << "the lock used nothing up";
    // Lock 6 open: its display copy in zoom29 shows the Key but does not give it.
    run.game()->state().set("num6_Corrected", true);
    ASSERT_TRUE(run.play("click G.downbtn\nclick G.zoom29\nexpect visible:G.ghjbgcopy3_493.oc true\n"
                         "click G.ghjbgcopy3_493.oc\nwait 2500\n"));
    EXPECT_FALSE(run.flag("key_taken3"));
    EXPECT_FALSE(holds(run, Key25));
}

// A paid hint shows after the coin's 0.5 s flight, with the game's input off meanwhile; once paid, the
// same key shows at once.
TEST(Level5, APaidHintShowsAfterTheCoinFlightAndIsFreeAfterwards) {
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kFirstStartToHome + kNewGame));
    shell::MainScreen* main = run.shell();
    ASSERT_NE(main, nullptr);
    main->dontshow_hintvar = true; // the charge runs at once
    const int wallet = run.answer("field:totalCoins").get<int>();
    ASSERT_TRUE(run.play("click G.zoom4\nclick G.hint_btn\nwait 400\nexpect label:G zoom4\n"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet - 5);
    EXPECT_FALSE(run.game()->mouseEnabled()) << "no input while the coin flies";
    ASSERT_TRUE(run.play("wait 200\nexpect label:G main1\nexpect visible:G.BGHintpath_mc true\n"
                         "expect frame:G.BGHintpath_mc 2\n"));
    EXPECT_TRUE(run.game()->mouseEnabled());
    ASSERT_TRUE(run.play("click G.zoom4\nclick G.hint_btn\nwait 1\nexpect label:G main1\n"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), wallet - 5) << "key 1 was paid";
}

// "ClickSnd1" requests at full volume so far.
std::size_t fullClicks(LevelRun& run) {
    const json sounds = run.answer("sounds");
    return static_cast<std::size_t>(std::count_if(sounds.begin(), sounds.end(), [](const json& s) {
        return s.get<std::string>().starts_with("play ClickSnd1 1 #");
    }));
}

// The title page's language list opens upwards and a choice shows on its face; the in-game menu button
// leaves for the home page with the game saved, clicking at full volume.
TEST(Level5, TheLanguageListAndTheMenuButton) {
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kFirstStartToHome + kTile +
                         "expect visible:G.Symbol1copy38_2.Spanish false\n"
                         "click G.Symbol1copy38_2.fullmenu\n"
                         "expect visible:G.Symbol1copy38_2.Spanish true\n"
                         "click G.Symbol1copy38_2.Spanish\n"
                         "expect visible:G.Symbol1copy38_2.Spanish false\n"
                         "expect frame:G.Symbol1copy38_2.fullmenu.countryName 5\n"
                         "expect label:G start\n"));
    ASSERT_TRUE(run.play("click G.playbtn\nclick G.backbtn\nwait 100\nclick G.taskpanel.btclose\n" +
                         pick("zoom33", "uyg_389") +
                         "click G.Symbol7copy3_18.MainMeneumc\nwait 500\n"
                         "expect label:MainScreen gameselection\n"));
    EXPECT_EQ(fullClicks(run), 1u);
    ASSERT_TRUE(run.play(kTile + "expect visible:G.continuebtn true\n"));
}

// The title page's language button opens the shell's language panel and clicks at full volume.
TEST(Level5, TheLanguageButtonClicksAtFullVolume) {
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kFirstStartToHome + kTile + "down G.Symbol13copy4_13.lan_btn\n"));
    EXPECT_EQ(fullClicks(run), 1u);
    EXPECT_EQ(run.answer("visible:MainScreen.languagePanel"), true);
}

// The exit door's end clears the saved game before it writes its task: a game left with the task
// panel still open is no game in progress, and the level opened again starts anew.
TEST(Level5, LeftAfterTheExitDoorStartsANewGame) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        LevelRun run(data);
        ASSERT_TRUE(run.play(kFirstStartToHome + kNewGame));
        ASSERT_TRUE(wholeLevel(run)) << run.view();
        ASSERT_TRUE(run.play("expect visible:G.taskpanel true\n"));
        const json saved = run.record();
        EXPECT_FALSE(saved.contains("saved"));
        EXPECT_FALSE(saved.contains("i25_Hit")) << "written before the door's end";
        EXPECT_EQ(saved.value("task3", false), true) << "written after it";
        EXPECT_EQ(saved.value("pcount", 0), run.count("pcount"));
        ASSERT_TRUE(run.play("background\n"));
    }
    LevelRun run(data);
    ASSERT_TRUE(run.play(kStartAgainToHome + kTile +
                         "expect visible:G.continuebtn false\n"
                         "click G.playbtn\nexpect label:G inst\n"));
    EXPECT_FALSE(run.flag("task3"));
}

// A Paddle or Fan Blade saved as held though both of its uses were done is gone at game start.
TEST(Level5, AToolWithBothUsesDoneIsGoneWhenTheGameContinues) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        LevelRun run(data);
        ASSERT_TRUE(run.play(kFirstStartToHome + kNewGame));
        ASSERT_TRUE(
            give(run, {{Paddle, "thoondill_taken1"}, {FanBlade, "fan_taken1"}, {Stick, "stick_taken1"}}));
        for (const char* used : {"i21_Hit1", "i21_Hit2", "i10_Hit", "i10_Hit2"}) {
            run.game()->state().set(used, true);
        }
        ASSERT_TRUE(run.play("click G.zoom33\nwait 1000\nbackground\n"));
    }
    LevelRun run(data);
    ASSERT_TRUE(
        run.play(kStartAgainToHome + kTile + "click G.continuebtn\nwait 100\nexpect label:G zoom33\n"));
    EXPECT_FALSE(holds(run, Paddle));
    EXPECT_FALSE(holds(run, FanBlade));
    EXPECT_TRUE(holds(run, Stick));
}

// A hint in an inner view that leaves it: the examined Water Tube back in the strip, the game in the
// view of the back arrow, the hint on Binocular Part 8 under its own key.
TEST(Level5, AnInnerViewHintLeavesForTheBackArrowsViewFirst) {
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kFirstStartToHome + kNewGame));
    ASSERT_TRUE(give(run, {{Part8, "tel_taken4"}, {WaterTube, "airballon_taken1"}}));
    for (const char* done : {"shell_taken1", "shell_taken2", "stick_taken1", "fish_taken1", "tel_taken2",
                             "tel_taken3", "shell_taken3", "shell_taken4", "tel_taken1"}) {
        run.game()->state().set(done, true);
    }
    ASSERT_TRUE(run.setShellField("dontshow_hintvar", platform::Value(true)));
    ASSERT_TRUE(run.play("click G.zoom12\nclick G.downbtn\n"));
    ASSERT_TRUE(examine(run, WaterTube, "iner3"));
    const int wallet = run.coins();
    ASSERT_TRUE(run.play("click G.hint_btn\nexpect label:G main1\nwait 600\n"
                         "expect visible:G.InvenHintpath_mc true\n"));
    EXPECT_TRUE(holds(run, WaterTube)) << "the examined slot shows again";
    EXPECT_EQ(run.coins(), wallet - 5);
    EXPECT_TRUE(run.holds("ZSarrShownHint", "5370"));
}

} // namespace
