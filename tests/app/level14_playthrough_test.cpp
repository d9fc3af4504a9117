// Level 14 played through the whole app, from the home page tile to the score page.
#include "app_fixture.h"
#include "detours.h"
#include "level_run.h"
#include "levels/level14/level14.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;
using apptest::LevelRun;
using apptest::take;
using apptest::visit;

std::string room(int n) {
    return "click G.main" + std::to_string(n) + "\nexpect label:G main" + std::to_string(n) + "\n";
}
// Each of a lock's ten-face dials turned from its start face to the code's face.
std::string turn(const std::string& path, std::initializer_list<int> code, int start = 1) {
    return apptest::turn(path, code, "N", std::vector<int>(code.size(), start));
}
// A four-dial lock: the dials turned to the code, then the handle.
std::string lock(const std::string& path, std::initializer_list<int> code, int start = 1) {
    return turn(path, code, start) + "click G." + path + ".lockMc\nwait 1500\n";
}
// An inner view opened from the item's slot, something done there, and closed.
::testing::AssertionResult examine(LevelRun& run, int item, const std::string& steps) {
    const std::string n = std::to_string(item == level14::BottleWithEye ? 1
                                         : item == level14::Bell        ? 2
                                         : item == level14::Book        ? 3
                                         : item == level14::Mortar      ? 6
                                         : item == level14::RatBone     ? 7
                                                                        : 8);
    return run.play("click " + run.slot(item) + "\nexpect label:G iner" + n + "\n" + steps + "click G.inner" +
                    n + ".closeBtn\n");
}

const std::string kToTheLevel = apptest::kToTheGameSelection;
const std::string kToTheTitlePage = apptest::toTheTitlePage(level14::kLevelId);
const std::string kNewGame = apptest::newGame(level14::kLevelId);
const std::string kAgainToTheTitlePage = apptest::againToTheTitlePage(level14::kLevelId);

#define STEP(x)                                                                                              \
    if (auto ok = (x); !ok)                                                                                  \
    return ok

// The Broom, the eye bottle's lock and its two Eyes.
::testing::AssertionResult eyes(LevelRun& run) {
    STEP(run.play(visit("zoom1", take("close1.Symbol5copy35_440.oc") + take("close1.Symbol12copy6_442.oc")) +
                  "click G.zoom2\nexpect visible:G.hint6 true\n"));
    STEP(run.drop(level14::Broom, "G.close2.hit", 2500));
    // The clue clip sets up the view's panel again: its puzzle is done.
    STEP(run.play(
        "expect visible:G.hint6 false\nclick G.close2.downbtn\n" +
        visit("zoom3", lock("close3.Symbol17copy_452", {8, 3, 7, 2}) + take("close3.Symbol17copy_452.oc"))));
    return examine(run, level14::BottleWithEye,
                   "click G.inner1.Symbol22copy7_579.top\nwait 1500\n" + take("inner1.Symbol22copy7_579.oc") +
                       take("inner1.Symbol22copy7_579.oc1"));
}

// The bell and its clue, the book lock, the Book's page.
::testing::AssertionResult book(LevelRun& run) {
    STEP(run.play("click G.zoom4\n"));
    STEP(run.drop(level14::Eye, "G.close4.hit", 2000));
    STEP(run.drop(level14::Eye, "G.close4.hit", 2500));
    STEP(run.play(take("close4.hit.oc") + "click G.close4.downbtn\n"));
    STEP(examine(run, level14::Bell, "click G.inner2.Symbol4copy26_588.top\nwait 2500\n"));
    const int steps = run.count("pcount");
    STEP(examine(run, level14::Bell, "wait 100\n"));
    if (run.count("pcount") != steps + 1) {
        return ::testing::AssertionFailure() << "every entry into iner2 steps progress once more";
    }
    STEP(run.play(visit("zoom5", lock("close5.Symbol18copy2_459", {10, 2, 5, 9}) +
                                     take("close5.Symbol18copy2_459.oc"))));
    return examine(run, level14::Book, "click G.inner3.Symbol24copy4_590.top\nwait 1500\n");
}

// The strip shows a few slots at a time, so the pieces go into the mortar frame in two rounds: the
// three of "main2" first, then the five of "main1"; the eighth opens it on the Mortar (task 1).
::testing::AssertionResult mortar(LevelRun& run) {
    STEP(run.play(room(2) + visit("zoom19", take("close19.Symbol31copy5_311.oc")) +
                  visit("zoom20", take("close20.Symbol30copy4_302.oc")) +
                  visit("zoom21", take("close21.Symbol29copy6_504.oc")) + room(1) + "click G.zoom22\n"));
    for (int piece : {17, 18, 19}) {
        const int steps = run.count("pcount");
        STEP(run.drop(piece, "G.close22.hit", 900));
        if (run.count("pcount") != steps + 1) {
            return ::testing::AssertionFailure() << "piece " << piece << " takes one progress step";
        }
    }
    STEP(run.play("click G.close22.downbtn\n" + visit("zoom9", take("close9.Symbol68copy6_71.oc")) +
                  visit("zoom15", take("close15.Symbol69copy2_73.oc")) +
                  visit("zoom17", take("close17.Symbol66copy11_497.oc")) +
                  visit("zoom18", take("close18.Symbol32copy2_499.oc")) +
                  visit("zoom27", take("close27.Symbol67copy2_523.oc")) + "click G.zoom22\n"));
    for (int piece : {40, 13, 15, 16}) {
        STEP(run.drop(piece, "G.close22.hit", 900));
    }
    // The eighth piece's holder plays it in; its end opens the frame, whose end sets `d_open`.
    STEP(run.drop(14, "G.close22.hit", 100));
    STEP(run.play("expect frame:G.close22.hit 1\nwait 900\n"));
    if (run.flag("d_open") || run.answer("frame:G.close22.hit").get<int>() < 2) {
        return ::testing::AssertionFailure()
               << "the frame opens at its last holder's end, and only sets its flag at its own";
    }
    return run.play("wait 1500\nexpect levelflag:d_open true\n" + take("close22.hit.oc") +
                    "click G.taskpanel.btclose\nclick G.close22.downbtn\n");
}

// The Knife and its two uses, the cat and the rat, the leaf and the ground Mortar, the frog bottle.
::testing::AssertionResult knife(LevelRun& run) {
    STEP(run.play(visit("zoom13", "wait 1000\n" + take("close13.hit.oc")) +
                  visit("zoom9", take("close9.Symbol15_42.oc")) +
                  visit("zoom26", take("close26.Symbol73_75.oc")) + "click G.zoom27\n"));
    STEP(run.drop(level14::Fork, "G.close27.hit", 2500));
    STEP(run.play(take("close27.hit.oc")));
    STEP(run.drop(level14::FishBone, "G.close27.hit.a", 2500));
    STEP(run.play(take("close27.hit.a.oc") + "click G.close27.downbtn\n"));
    STEP(run.play("click " + run.slot(level14::RatBone) + "\nexpect label:G iner7\n"));
    // The Knife's slot hides while its first use plays and shows again after it; the second takes it.
    const std::string none = "G.mcContent.mcContainer.none";
    STEP(run.drop(level14::Knife, "G.inner7.hit", 100));
    if (run.slot(level14::Knife) != none) {
        return ::testing::AssertionFailure() << "the Knife's slot shows while it is used";
    }
    STEP(run.play("wait 2400\n"));
    if (run.slot(level14::Knife) == none) {
        return ::testing::AssertionFailure() << "the Knife left after its first use";
    }
    STEP(run.play(take("inner7.hit.oc") + "click G.inner7.closeBtn\n" + room(2) + "click G.zoom14\n"));
    STEP(run.drop(level14::Knife, "G.close14.hit.a", 2500));
    if (run.slot(level14::Knife) != none || run.flag("knife_taken") != true) {
        return ::testing::AssertionFailure() << "the Knife stays after its second use";
    }
    STEP(run.play(take("close14.hit.oc") + "click G.close14.downbtn\n"));
    STEP(run.play("click " + run.slot(level14::Mortar) + "\nexpect label:G iner6\n"));
    STEP(run.drop(level14::Leaf, "G.inner6.hit.a", 2500));
    STEP(run.play(take("inner6.hit.oc") + "click G.inner6.closeBtn\n" +
                  visit("zoom30", lock("close30.Symbol33copy_539", {2, 3, 1, 4}, 5) +
                                      take("close30.Symbol33copy_539.oc"))));
    return examine(run, level14::FrogBottle,
                   "click G.inner8.Symbol52_613.top\nwait 1500\n" + take("inner8.Symbol52_613.oc"));
}

// The cauldron's lid and its eight ingredients in order, fetched as the strip allows, and the potion
// (task 2).
::testing::AssertionResult potion(LevelRun& run) {
    STEP(run.play("click G.zoom31\nclick G.close31.hit.top\nwait 1500\n"));
    STEP(run.drop(level14::Mortar39, "G.close31.hit.a", 2000));
    STEP(run.play("click G.close31.downbtn\n" + visit("zoom23", take("close23.Symbol1copy52_315.oc")) +
                  room(1) + "click G.zoom24\n"));
    STEP(run.drop(level14::FireStick, "G.close24.hit", 2500));
    STEP(run.play("expect label:G zoom25\n" + take("close25.Symbol40copy2_517.oc") +
                  "click G.close25.downbtn\n" + room(2) + "click G.zoom31\n"));
    STEP(run.drop(level14::Spider, "G.close31.hit.a", 2000));
    STEP(run.play(
        "click G.close31.downbtn\n" +
        visit("zoom28", take("close28.Symbol16copy12_295.oc") + take("close28.Symbol25copy9_297.oc")) +
        "click G.zoom31\n"));
    for (int item : {25, 27, 41, 42, 26, 2}) {
        STEP(run.drop(item, "G.close31.hit.a", 2000));
    }
    STEP(run.play(take("close31.hit.oc") + "click G.close31.downbtn\n" + room(1) + "click G.zoom32\n"));
    STEP(run.drop(level14::Flask, "G.close32.hit", 3500));
    return run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n");
}

class Level14Run : public apptest::LevelRun {
public:
    explicit Level14Run(const std::string& dataDir) : LevelRun(dataDir, "level14.script") {}
};

// Each close-up lock at its handle press: input off at once or only from the opening, progress steps at
// once or when the 300 ms have passed, and the opening's sound.
TEST(Level14, TheCloseUpLocksSolveWithTheirOwnInputStepsAndSound) {
    struct Case {
        const char* view;
        const char* lock;
        std::vector<int> code;
        int start;
        const char* gate;
        bool inputOffAtOnce;
        int stepsAtOnce;
        int stepsLater;
        int slides;
    };
    for (const Case& c :
         {Case{"zoom3", "close3.Symbol17copy_452", {8, 3, 7, 2}, 1, "clue1_seen", false, 0, 0, 1},
          Case{"zoom5", "close5.Symbol18copy2_459", {10, 2, 5, 9}, 1, "clue2_seen", true, 0, 4, 1},
          Case{"zoom30", "close30.Symbol33copy_539", {2, 3, 1, 4}, 5, "clue6_seen", false, 9, 0, 0}}) {
        SCOPED_TRACE(c.view);
        apptest::ScratchFolder folder;
        Level14Run run(folder.path() + "/data");
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        run.game()->state().set(c.gate, true);
        run.game()->navigate(c.view);
        ASSERT_TRUE(run.play("wait 100\n" +
                             apptest::turn(c.lock, c.code, "N", std::vector<int>(c.code.size(), c.start))));
        const int steps = run.count("pcount");
        const int slides = run.heard("Slide1");
        ASSERT_TRUE(run.play("click G." + std::string(c.lock) + ".lockMc\n"));
        EXPECT_EQ(run.game()->mouseChildren(), !c.inputOffAtOnce);
        EXPECT_EQ(run.count("pcount"), steps + c.stepsAtOnce);
        ASSERT_TRUE(run.play("wait 350\n"));
        EXPECT_EQ(run.count("pcount"), steps + c.stepsAtOnce + c.stepsLater);
        EXPECT_EQ(run.heard("Slide1"), slides + c.slides);
        EXPECT_FALSE(run.game()->mouseChildren()) << "the opening plays with input off";
    }
}

// After every step in a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the game is still won.
namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    apptest::expectWinsWithDetours<Level14Run>(how, 14, kToTheLevel + kNewGame, [](Level14Run& run) {
        auto ok = ::testing::AssertionSuccess();
        if (ok)
            ok = eyes(run);
        if (ok)
            ok = book(run);
        if (ok)
            ok = mortar(run);
        if (ok)
            ok = knife(run);
        if (ok)
            ok = potion(run);
        return ok;
    });
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 6;

class Level14Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(Level14Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Level14, Level14Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

TEST(Level14, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        LevelRun run(data, "level14.script");
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(eyes(run)) << run.view();
        ASSERT_TRUE(book(run)) << run.view();
        ASSERT_TRUE(mortar(run)) << run.view();
        ASSERT_TRUE(knife(run)) << run.view();
        ASSERT_TRUE(potion(run)) << run.view();
        run.expectCompleted("Game14");
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
    }
    LevelRun again(data, "level14.script");
    ASSERT_TRUE(again.play("set adverts.interstitial.fills false\nwait 6658\n"));
    again.expectCompleted("Game14");
}

// Left in zoom4 with both Eyes held: the continued game resumes there with the Eye's badge, its flags,
// its clock and one progress step more, and is won from there.
TEST(Level14, LeftInACloseUpContinuesThereAndIsWon) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    int seconds = 0;
    int steps = 0;
    {
        LevelRun run(data, "level14.script");
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(eyes(run)) << run.view();
        ASSERT_TRUE(run.play("click G.zoom4\nwait 1000\nbackground\n"));
        seconds = run.count("timeCount");
        steps = run.count("pcount");
    }
    LevelRun run(data, "level14.script");
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 100\nexpect label:G zoom4\n"));
    EXPECT_GE(seconds, 1);
    EXPECT_GE(run.count("timeCount"), seconds);
    EXPECT_EQ(run.count("pcount"), steps + 1);
    EXPECT_EQ(run.count("Gobj1"), 2);
    EXPECT_EQ(run.answer("text:" + run.slot(level14::Eye) + ".txt"), "2");
    EXPECT_TRUE(run.flag("num1_Corrected"));
    EXPECT_TRUE(run.flag("eye2_taken"));
    EXPECT_EQ(run.slot(level14::BottleWithEye), "G.mcContent.mcContainer.none");
    ASSERT_TRUE(run.play("click G.close4.downbtn\n"));
    ASSERT_TRUE(book(run)) << run.view();
    ASSERT_TRUE(mortar(run)) << run.view();
    ASSERT_TRUE(knife(run)) << run.view();
    ASSERT_TRUE(potion(run)) << run.view();
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game14"], true);
}

// Left while the Bell's inner view is open: the game resumes in the room view it was opened from, with
// the Bell in its slot.
TEST(Level14, LeftInAnInnerViewContinuesWhereItWasOpened) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        LevelRun run(data, "level14.script");
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(eyes(run)) << run.view();
        ASSERT_TRUE(run.play("click G.zoom4\n"));
        ASSERT_TRUE(run.drop(level14::Eye, "G.close4.hit", 2000));
        ASSERT_TRUE(run.drop(level14::Eye, "G.close4.hit", 2500));
        ASSERT_TRUE(run.play(take("close4.hit.oc") + "click G.close4.downbtn\n"));
        ASSERT_TRUE(run.play("click " + run.slot(level14::Bell) + "\nexpect label:G iner2\nbackground\n"));
    }
    LevelRun run(data, "level14.script");
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 100\nexpect label:G main1\n"));
    EXPECT_NE(run.slot(level14::Bell), "G.mcContent.mcContainer.none");
    EXPECT_EQ(run.answer("levelrecord")["Tkinkhit11"], json::array({30, 30}));
    EXPECT_EQ(run.count("Gobj1"), 0);
}

// A record without the save marker is no saved game: play starts a new one, with the start flags set.
TEST(Level14, ARecordWithoutTheMarkerStartsANewGameWithTheStartFlags) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        LevelRun run(data, "level14.script");
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame + visit("zoom1", take("close1.Symbol5copy35_440.oc"))));
        json record = run.answer("levelrecord");
        ASSERT_TRUE(record.contains("saveCheck"));
        ASSERT_TRUE(run.play("background\n"));
    }
    {
        LevelRun run(data, "level14.script");
        ASSERT_TRUE(run.play(kAgainToTheTitlePage));
        engine::GameMc* g = run.game();
        ASSERT_NE(g, nullptr);
        g->state().erase("saveCheck");
        ASSERT_TRUE(run.play("background\n"));
    }
    LevelRun run(data, "level14.script");
    ASSERT_TRUE(run.play(kAgainToTheTitlePage +
                         "expect visible:G.continuebtn false\n"
                         "click G.playbtn\nexpect label:G inst\nclick G.backbtn\nwait 100\n"
                         "expect label:G main1\n"));
    EXPECT_FALSE(run.flag("broom_taken"));
    for (const std::string& f : level14::startFlags()) {
        EXPECT_TRUE(run.flag(f.c_str())) << f;
        EXPECT_EQ(run.answer("levelrecord")[f], true) << f;
    }
    EXPECT_EQ(run.answer("visible:G.zoom6"), false);
    EXPECT_EQ(run.answer("visible:G.zoom1"), true);
}

// The card book counts its six cards as placed, but it opens only when zoom13 is first entered: until
// then main1 shows zoom11's hotspot and zoom11's hint is the go-to to the book under key 50.
TEST(Level14, TheCardBookOpensOnTheFirstEntryIntoZoom13) {
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data", "level14.script");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + "expect visible:G.zoom11 true\n"));
    // Nothing but the start flags is set (the save marker and the closed task panel apart).
    const auto& starts = level14::startFlags();
    const json record = run.answer("levelrecord");
    for (const auto& [key, value] : record.items()) {
        if (value == true && key != "saveCheck" && key != "task_show") {
            EXPECT_NE(std::find(starts.begin(), starts.end(), key), starts.end()) << key;
        }
    }
    EXPECT_FALSE(run.flag("book_click1"));
    ASSERT_TRUE(
        run.play("click G.zoom11\nclick G.hint_btn\nclick MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\n"
                 "wait 1500\nexpect label:G main1\nexpect visible:G.BGHintpath_mc true\n"
                 "expect frame:G.BGHintpath_mc 17\n"));
    EXPECT_TRUE(run.holds("ZSarrShownHint", "1450"));
    ASSERT_TRUE(run.play("click G.zoom13\nwait 1000\nexpect frame:G.close13.hit 53\n"));
    EXPECT_TRUE(run.flag("book_click1"));
    EXPECT_EQ(run.answer("levelrecord")["book_click1"], true);
    ASSERT_TRUE(run.play("click G.close13.downbtn\nexpect visible:G.zoom11 false\n"));
}

// The Stick with fire lights the fireplace: "Mfire" on its seventh frame, input off until the 35th,
// which moves the game on to the spider in zoom25; back in zoom24 the fire burns on its last frame and
// the game stays.
TEST(Level14, TheFireCatchesWithItsSoundAndMovesOnToTheSpiderOnce) {
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data", "level14.script");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + room(2) +
                         visit("zoom23", take("close23.Symbol1copy52_315.oc")) + room(1) +
                         "click G.zoom24\n"));
    ASSERT_TRUE(run.drop(level14::FireStick, "G.close24.hit", 150));
    EXPECT_EQ(run.heard("Mfire"), 0) << "not before its seventh frame";
    ASSERT_TRUE(run.play("wait 250\nexpect label:G zoom24\n"));
    EXPECT_EQ(run.heard("Mfire"), 1);
    EXPECT_FALSE(run.game()->mouseChildren()) << "input stays off while the fire catches";
    ASSERT_TRUE(run.play("wait 900\nexpect label:G zoom24\nwait 200\nexpect label:G zoom25\n"));
    EXPECT_TRUE(run.game()->mouseChildren());
    run.game()->gotoAndStop("zoom24"); // its hotspot is hidden now
    ASSERT_TRUE(run.play("wait 500\nexpect label:G zoom24\nexpect frame:G.close24.hit 36\n"));
    EXPECT_EQ(run.heard("Mfire"), 1);
}

// main1's overlay over the fireplace stays hidden as placed until the fire is lit, then shows with the
// hand cursor until the spider is taken.
TEST(Level14, TheFireplaceOverlayShowsBetweenTheFireAndTheSpider) {
    struct Case {
        std::vector<const char*> flags; // set before the entry into main1
        bool shown;
    };
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data", "level14.script");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    for (const Case& c : std::vector<Case>{{{}, false}, {{"i21_Hit"}, true}, {{"spider_taken"}, false}}) {
        for (const char* f : c.flags) {
            run.game()->state().set(f, true);
        }
        ASSERT_TRUE(run.play(room(2) + room(1)));
        const auto overlay = run.game()->child("Symbol148copy3_268");
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->visible(), c.shown) << c.flags.size();
        EXPECT_EQ(overlay->handCursor(), c.shown) << c.flags.size();
    }
}

// The set-up frame sets the start flags but three; the game start, 5 ms later, takes the start's
// progress step and sets those three as well, in a fresh game and in a continued one.
TEST(Level14, TheGameStartTakesItsStepAndSetsTheLastStartFlags) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    const std::vector<std::string> later = {"click_8", "i9_Hit", "wandstick_taken"};
    const auto expectFlags = [&later](LevelRun& run, bool laterSet) {
        const json record = run.answer("levelrecord");
        for (const std::string& f : level14::setUpFlags()) {
            EXPECT_EQ(record.value(f, false), true) << f;
        }
        for (const std::string& f : later) {
            EXPECT_EQ(record.value(f, false), laterSet) << f;
            EXPECT_EQ(run.flag(f.c_str()), laterSet) << f;
        }
    };
    int steps = 0;
    {
        LevelRun run(data, "level14.script");
        ASSERT_TRUE(run.play(kToTheLevel + kToTheTitlePage +
                             "click G.playbtn\nclick G.backbtn\nexpect label:G game\n"));
        expectFlags(run, false);
        EXPECT_EQ(run.count("pcount"), 0);
        ASSERT_TRUE(run.play("wait 100\nexpect label:G main1\n"));
        expectFlags(run, true);
        EXPECT_EQ(run.count("pcount"), 1);
        steps = run.count("pcount");
        ASSERT_TRUE(run.play("click G.taskpanel.btclose\nbackground\n"));
    }
    LevelRun run(data, "level14.script");
    ASSERT_TRUE(run.play(kAgainToTheTitlePage));
    for (const std::string& f : later) {
        run.game()->state().set(f, false);
    }
    ASSERT_TRUE(run.play("click G.continuebtn\nexpect label:G game\n"));
    expectFlags(run, false);
    EXPECT_EQ(run.count("pcount"), steps);
    ASSERT_TRUE(run.play("wait 100\nexpect label:G main1\n"));
    expectFlags(run, true);
    EXPECT_EQ(run.count("pcount"), steps + 1);
}

// Every new item lands in slot 1, popped to 1.2 times its size; the items held move on by one slot.
TEST(Level14, NewItemsLandInSlotOneAndTheOthersMoveOn) {
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data", "level14.script");
    ASSERT_TRUE(
        run.play(kToTheLevel + kNewGame +
                 visit("zoom1", take("close1.Symbol5copy35_440.oc") + take("close1.Symbol12copy6_442.oc")) +
                 visit("zoom9", take("close9.Symbol15_42.oc"))));
    EXPECT_EQ(run.slot(level14::Fork), "G.mcContent.mcContainer.i1");
    EXPECT_EQ(run.slot(level14::Bottle), "G.mcContent.mcContainer.i2");
    EXPECT_EQ(run.slot(level14::Broom), "G.mcContent.mcContainer.i3");
    EXPECT_EQ(run.answer("levelrecord")["invFrameHint"],
              json::array({level14::Fork, level14::Bottle, level14::Broom}));
    EXPECT_DOUBLE_EQ(run.game()->slot(1)->scaleX(), 1.2);
    EXPECT_DOUBLE_EQ(run.game()->slot(2)->scaleX(), 1.0);
    // Grown about its centre: clear of the scroll bar beside it and of the slot below it.
    const auto box = [](const platform::DisplayObject& o) {
        return o.globalTransform().apply(platform::Rect{0, 0, o.size().width, o.size().height});
    };
    const platform::Rect grown = box(*run.game()->slot(1));
    EXPECT_LE(grown.right(), box(*run.game()->child("mcScrollbar")).x);
    EXPECT_LE(grown.bottom(), box(*run.game()->slot(2)).y);
}

// Refused drops and presses leave the item home and the record as it was.
TEST(Level14, RefusedDropsAndCodesLeaveTheRecordAsItWas) {
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data", "level14.script");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + visit("zoom1", take("close1.Symbol5copy35_440.oc")) +
                         "click G.zoom4\n"));
    json before = run.record();
    ASSERT_TRUE(run.drop(level14::Broom, "G.close4.hit"));
    EXPECT_EQ(run.record(), before) << "the Broom on the bell";
    EXPECT_NE(run.slot(level14::Broom), "G.mcContent.mcContainer.none");
    ASSERT_TRUE(run.play("click G.close4.downbtn\nclick G.zoom5\n"));
    before = run.record();
    ASSERT_TRUE(run.play(lock("close5.Symbol18copy2_459", {10, 2, 5, 9})));
    EXPECT_EQ(run.record(), before) << "the book lock before its clue";
    EXPECT_FALSE(run.flag("num2_Corrected"));
    ASSERT_TRUE(run.play("click G.close5.downbtn\nclick G.zoom2\n"));
    ASSERT_TRUE(run.drop(level14::Broom, "G.close2.hit", 2500));
    ASSERT_TRUE(
        run.play("click G.close2.downbtn\n" + visit("zoom3", lock("close3.Symbol17copy_452", {8, 3, 7, 2}) +
                                                                 take("close3.Symbol17copy_452.oc"))));
    ASSERT_TRUE(examine(run, level14::BottleWithEye,
                        "click G.inner1.Symbol22copy7_579.top\nwait 1500\n" +
                            take("inner1.Symbol22copy7_579.oc") + take("inner1.Symbol22copy7_579.oc1")));
    ASSERT_TRUE(book(run) && mortar(run) && knife(run)) << run.view();
    ASSERT_TRUE(run.play("click G.zoom31\n"));
    before = run.record();
    ASSERT_TRUE(run.drop(level14::Mortar39, "G.close31.hit"));
    EXPECT_EQ(run.record(), before) << "the Mortar before the lid";
    ASSERT_TRUE(run.play("click G.close31.hit.top\n"));
    EXPECT_TRUE(run.flag("click_11")) << "the lid's press marks it open";
    ASSERT_TRUE(run.play("wait 1500\n"));
    run.game()->state().set("click_3", false);
    before = run.record();
    ASSERT_TRUE(run.drop(level14::Mortar39, "G.close31.hit.a"));
    EXPECT_EQ(run.record(), before) << "the Mortar before the Book's page";
    run.game()->state().set("click_3", true);
    before = run.record();
    ASSERT_TRUE(run.drop(level14::Frog, "G.close31.hit.a"));
    EXPECT_EQ(run.record(), before) << "the Frog out of order";
    EXPECT_NE(run.slot(level14::Frog), "G.mcContent.mcContainer.none");
    ASSERT_TRUE(run.drop(level14::Mortar39, "G.close31.hit.a", 2000));
    EXPECT_TRUE(run.flag("i39_Hit"));
}

// zoom2's puzzle-hint panel bought while the shell asks no more: 5 coins taken through the shell, saved
// with its next save (leaving the level); in the continued game the panel opens and closes free,
// without its badge.
TEST(Level14, ABoughtPanelIsChargedThroughTheShellAndFreeAfterAContinue) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    int wallet = 0;
    {
        LevelRun run(data, "level14.script");
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame + "click G.zoom2\n"));
        ASSERT_TRUE(run.setShellField("dontshow_hintvar", platform::Value(true)));
        wallet = run.coins();
        ASSERT_GE(wallet, 5);
        ASSERT_TRUE(run.play("expect visible:G.hint6.reduced true\nclick G.hint6\nwait 100\n"
                             "expect frame:G.hint6 2\nexpect visible:G.hint6.reduced false\n"));
        EXPECT_TRUE(run.flag("roll6"));
        EXPECT_EQ(run.coins(), wallet - 5);
        EXPECT_EQ(run.answer("file:Quorvex_01.conf")["tcoin"], wallet) << "the charge waits for a save";
        ASSERT_TRUE(run.play("background\n"));
    }
    LevelRun run(data, "level14.script");
    ASSERT_TRUE(run.play(kAgainToTheTitlePage +
                         "click G.continuebtn\nwait 100\nexpect label:G zoom2\n"
                         "expect frame:G.hint6 1\nexpect visible:G.hint6.reduced false\n"
                         "click G.hint6\nwait 100\nexpect frame:G.hint6 2\n"
                         "click G.hint6\nwait 100\nexpect frame:G.hint6 1\n"));
    EXPECT_EQ(run.coins(), wallet - 5);
}

// The stepper's skip, offered once its clue is seen and it is unsolved (the start flags solve it): the
// shell charges it, the stepper is marked solved at once and opens 500 ms later with its sound and a
// progress step.
TEST(Level14, TheStepperIsSkippedThroughTheShell) {
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data", "level14.script");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    for (const char* f : {"puzzlesolved1", "wandpiece_taken"}) {
        run.game()->state().set(f, false);
    }
    ASSERT_TRUE(run.play(room(2) + "click G.zoom10\nexpect visible:G.close10.skip1 true\n"
                                   "expect visible:G.close10.skipcoin1 true\nexpect visible:G.hint4 true\n"));
    const int wallet = run.coins();
    const int steps = run.count("pcount");
    const std::size_t heard = run.answer("sounds").size();
    ASSERT_TRUE(run.play("click G.close10.skip1\n"
                         "click MainScreen.mcSkipyes.yes_btn\n"
                         "click MainScreen.SkMc.skip_mc.mcSkipPuzzle.btnConfirm\n"
                         "expect visible:G.close10.skip1 false\n"
                         "expect visible:G.close10.skipcoin1 false\n"
                         "wait 450\nexpect frame:G.close10.A 1\n"));
    EXPECT_TRUE(run.flag("puzzlesolved1"));
    EXPECT_EQ(run.count("pcount"), steps);
    ASSERT_TRUE(run.play("wait 100\n"));
    EXPECT_GT(run.answer("frame:G.close10.A").get<int>(), 1) << "the stepper opens after the payment";
    EXPECT_EQ(run.answer("visible:G.hint4"), false) << "the opening sets up the solved stepper's panel";
    EXPECT_EQ(run.count("pcount"), steps + 1);
    const json sounds = run.answer("sounds");
    EXPECT_TRUE(std::any_of(sounds.begin() + static_cast<std::ptrdiff_t>(heard), sounds.end(),
                            [](const json& s) { return s.get<std::string>().rfind("play Slide1", 0) == 0; }));
    EXPECT_LT(run.coins(), wallet);
    ASSERT_TRUE(run.play("wait 1000\n" + take("close10.A.oc")));
    EXPECT_TRUE(run.flag("wandpiece_taken"));
}

// The task clip's wait before the second task belongs to the clip, the task does not: leaving zoom32
// during the wait completes the task at the leave, and a later entry, which shows the clip's end and
// waits again, opens no second panel. The room's copy below the hotspot, with its own wait, neither.
TEST(Level14, LeavingTheTaskClipsWaitCompletesTheTaskAtTheLeave) {
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data", "level14.script");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    run.game()->state().set("i29_Hit", true);
    ASSERT_TRUE(run.play("click G.zoom32\nwait 300\nexpect visible:G.taskpanel false\n"
                         "click G.close32.downbtn\nexpect visible:G.taskpanel true\n"));
    EXPECT_TRUE(run.flag("task2"));
    ASSERT_TRUE(run.play("click G.taskpanel.btclose\n" + room(2) + "wait 1000\n" + room(1) +
                         "wait 1000\nexpect visible:G.taskpanel false\n"
                         "click G.zoom32\nwait 1000\nexpect visible:G.taskpanel false\n"));
}

// The second copies under the room views' hotspots (the cat's in zoom29) show what their flags say on
// every entry: fresh, played on, and with their items taken.
TEST(Level14, RoomCopiesShowTheStateOfTheirCloseUpsFlags) {
    struct Phase {
        std::vector<const char*> flags; // set before the tour
        std::string main1, main2, zoom29;
    };
    const std::vector<Phase> phases = {
        {{},
         "expect frame:G.Symbol17copy5_44 1\nexpect frame:G.Symbol18copy9_47 1\n"
         "expect frame:G.Symbol105copy2_77 1\nexpect visible:G.Symbol105copy2_77.hit1 false\n"
         "expect frame:G.Symbol56copy9_52 53\nexpect visible:G.Symbol56copy9_52.oc true\n"
         "expect frame:G.Symbol3copy29_522 1\nexpect frame:G.Symbol9_89 1\nexpect frame:G.Symbol11copy7_30 "
         "20\n"
         "expect frame:G.Symbol55copy3_98 48\nexpect frame:G.Symbol61copy_25 1\n"
         "expect frame:G.Symbol87copy5_103 1\n",
         "expect frame:G.Symbol26copy5_299 12\nexpect visible:G.Symbol26copy5_299.oc false\n"
         "expect frame:G.Symbol33_304 1\nexpect frame:G.Symbol33_304.N1 5\n"
         "expect frame:G.Symbol39copy3_318 12\nexpect visible:G.Symbol39copy3_318.oc false\n"
         "expect frame:G.Symbol8copy37_272 1\n",
         "expect frame:G.close29.Symbol6copy4_535 1\n"},
        {{"num1_Corrected", "num2_Corrected", "num5_Corrected", "i40_Hit", "i30_Hit", "click_11", "i39_Hit",
          "i22_Hit", "i1_Hit", "i21_Hit", "i8_Hit"},
         "expect frame:G.Symbol17copy5_44 12\nexpect visible:G.Symbol17copy5_44.oc true\n"
         "expect frame:G.Symbol18copy9_47 12\nexpect visible:G.Symbol18copy9_47.oc true\n"
         "expect frame:G.Symbol105copy2_77 1\nexpect visible:G.Symbol105copy2_77.hit1 true\n"
         "expect visible:G.Symbol105copy2_77.hit2 false\nexpect frame:G.Symbol3copy29_522 13\n"
         "expect frame:G.Symbol9_89 29\nexpect frame:G.Symbol61copy_25 36\nexpect label:G main1\n",
         "expect frame:G.Symbol33_304 12\nexpect visible:G.Symbol33_304.oc true\n"
         "expect frame:G.Symbol8copy37_272 59\n",
         "expect frame:G.close29.Symbol6copy4_535 33\nexpect visible:G.close29.Symbol6copy4_535.oc true\n"},
        {{"bottle_taken", "book_taken", "bottle2_taken", "d_open", "knife_taken", "i31_Hit", "bell_taken",
          "i25_Hit", "i27_Hit", "i41_Hit", "i42_Hit", "i26_Hit", "i2_Hit", "conical2_taken",
          "catfeather_taken"},
         "expect visible:G.Symbol17copy5_44.oc false\nexpect visible:G.Symbol18copy9_47.oc false\n"
         "expect frame:G.Symbol105copy2_77 11\nexpect visible:G.Symbol105copy2_77.oc true\n"
         "expect visible:G.Symbol56copy9_52.oc false\nexpect frame:G.Symbol3copy29_522 35\n"
         "expect visible:G.Symbol3copy29_522.oc false\n",
         "expect visible:G.Symbol33_304.oc false\nexpect frame:G.Symbol8copy37_272 146\n"
         "expect visible:G.Symbol8copy37_272.oc false\n",
         "expect visible:G.close29.Symbol6copy4_535.oc false\n"},
    };
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data", "level14.script");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    for (const Phase& phase : phases) {
        for (const char* f : phase.flags) {
            run.game()->state().set(f, true);
        }
        ASSERT_TRUE(run.play(room(2) + phase.main2 + room(1) + phase.main1));
        run.game()->gotoAndStop("zoom29"); // no hotspot leads there
        ASSERT_TRUE(run.play(phase.zoom29));
        run.game()->gotoAndStop("main1");
    }
    EXPECT_TRUE(run.flag("clue1_seen")) << "the dusty wall's copy sets its clue again";
}

// The copies' own ways: the locks' dials turn without a sound, armed with or without their clue, and
// open 300 ms later with input on and no step; the eye-bottle lock's copy only shows its reward; the
// stepper's copy steps a chosen tile with its group's button; the cauldron's lid only sets its flag;
// the task copy completes the second task 200 ms after its end.
TEST(Level14, RoomCopiesTurnQuietlyAndKeepTheirOwnDifferences) {
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data", "level14.script");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    engine::LevelState& state = run.game()->state();
    // The copy under its hotspot, the hotspot put aside for this visit.
    auto uncover = [&run](const char* spot) { run.game()->child(spot)->setVisible(false); };
    const int clicks = run.heard("ClickSnd1");
    const int slides = run.heard("Slide1");
    const int steps = run.count("pcount");

    uncover("zoom3");
    ASSERT_TRUE(run.play(turn("Symbol17copy5_44", {8, 3, 7, 2}) +
                         "wait 500\nexpect frame:G.Symbol17copy5_44 1\n"
                         "expect frame:G.Symbol17copy5_44.N1 8\n"));
    EXPECT_FALSE(run.flag("num1_Corrected")) << "the clue is tested with the code";
    state.set("clue1_seen", true);
    ASSERT_TRUE(run.play(room(2) + room(1) + "expect frame:G.Symbol17copy5_44.N1 1\n"));
    uncover("zoom3");
    ASSERT_TRUE(run.play(turn("Symbol17copy5_44", {8, 3, 7, 2}) + "expect frame:G.Symbol17copy5_44 1\n"));
    EXPECT_TRUE(run.flag("num1_Corrected"));
    ASSERT_TRUE(run.play("wait 1500\nexpect frame:G.Symbol17copy5_44 12\n" + take("Symbol17copy5_44.oc")));
    EXPECT_FALSE(run.flag("bottle_taken")) << "only the close-up gives the bottle";

    state.set("clue6_seen", true);
    ASSERT_TRUE(run.play(room(2)));
    uncover("zoom30");
    // The last press solves; the room is left at once, before the opening.
    ASSERT_TRUE(run.play(turn("Symbol33_304", {2, 3, 1, 4}, 5) + room(1) + "wait 500\n" + room(2) +
                         "expect frame:G.Symbol33_304 12\n"));
    uncover("zoom30");
    ASSERT_TRUE(run.play(take("Symbol33_304.oc")));
    EXPECT_TRUE(run.flag("bottle2_taken"));
    EXPECT_EQ(run.count("pcount"), steps + 1) << "the pick-up's step only";
    EXPECT_EQ(run.heard("ClickSnd1"), clicks);

    for (const char* f : {"puzzlesolved1", "wandpiece_taken"}) {
        state.set(f, false);
    }
    ASSERT_TRUE(run.play(room(1) + room(2)));
    uncover("zoom10");
    const std::string s = "G.Symbol39copy3_318.";
    ASSERT_TRUE(run.play("click " + s + "b\nexpect frame:" + s + "n1 1\nclick " + s + "n1\nclick " + s +
                         "n2\nexpect frame:" + s + "n1.S 1\nexpect frame:" + s + "n2.S 2\nclick " + s +
                         "b\nexpect frame:" + s + "n2 2\nexpect frame:" + s + "n1 1\n"));
    struct Tile {
        const char* name;
        const char* button;
        int face;
    };
    std::string solve;
    for (const Tile& t : std::vector<Tile>{{"n1", "b", 3},
                                           {"n2", "b", 5},
                                           {"n3", "b", 7},
                                           {"n4", "b", 4},
                                           {"q1", "b1", 5},
                                           {"q2", "b1", 3},
                                           {"h1", "b2", 7},
                                           {"h2", "b2", 5},
                                           {"h3", "b2", 4},
                                           {"h4", "b2", 3}}) {
        solve += "click " + s + t.name + "\n";
        for (int k = std::string(t.name) == "n2" ? 2 : 1; k < t.face; ++k) {
            solve += "click " + s + t.button + "\n";
        }
    }
    ASSERT_TRUE(run.play(solve + "wait 1500\nexpect frame:G.Symbol39copy3_318 12\n"));
    EXPECT_TRUE(run.flag("puzzlesolved1"));

    uncover("zoom31");
    ASSERT_TRUE(run.play("click G.Symbol8copy37_272.top\nwait 1500\nexpect frame:G.Symbol8copy37_272 15\n"));
    EXPECT_TRUE(run.flag("click_11"));
    EXPECT_EQ(run.heard("Mcappp"), 0);
    EXPECT_EQ(run.heard("Slide1"), slides);
    EXPECT_EQ(run.count("pcount"), steps + 1) << "no copy steps the progress";

    state.set("i29_Hit", true);
    ASSERT_TRUE(run.play(room(1) + "wait 100\nexpect visible:G.taskpanel false\nwait 150\n"
                                   "expect visible:G.taskpanel true\n"));
    EXPECT_TRUE(run.flag("task2"));
}

// A room hint in a fresh game is charged under the level id and the hotspot's number; the level's
// walkthrough button writes its link at the shell's level id.
TEST(Level14, TheFirstRoomHintIsChargedUnderItsKeyAndTheWalkthroughWritesItsLink) {
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data", "level14.script");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    const int coins = run.coins();
    ASSERT_TRUE(
        run.play("click G.hint_btn\nclick MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\nwait 1500\n"
                 "expect visible:G.BGHintpath_mc true\nexpect frame:G.BGHintpath_mc 1\n"));
    EXPECT_EQ(run.coins(), coins - 5);
    EXPECT_TRUE(run.holds("SarrShownHint", "141"));
    ASSERT_TRUE(run.play("down G.Symbol1copy2_195\n"));
    EXPECT_EQ(run.answer("field:arrWalkthroughUrl")[level14::kLevelId], level14::kWalkthroughUrl);
}

} // namespace
