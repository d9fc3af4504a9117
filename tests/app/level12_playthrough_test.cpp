// Level 12 played through the whole app, from the home page to the score page.
#include "detours.h"
#include "level_run.h"
#include "levels/level12/level12.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <variant>

namespace {

using json = nlohmann::ordered_json;
using namespace level12;
using apptest::take;

// Adds just the level's script name to LevelRun. The data folder comes from the test, so two runs
// built on the same folder one after the other act as an app and its restart.
class Level12Run : public apptest::LevelRun {
public:
    explicit Level12Run(const std::string& dataDir) : LevelRun(dataDir, "level12.script") {}
};

using apptest::closeup;
// Each dial `n<j>` turned from the start face to the code's face (faces 1 to 10), then the handle.
std::string dial(const std::string& lock, std::initializer_list<int> code, int start = 1) {
    // The start list gets one entry per dial, all on the same face. With {2, 9, 4, 6} from face 1
    // that makes 1 + 8 + 3 + 5 = 17 dial presses before the single press on the handle. Locks
    // drawn with another face in front need their own `start`, or the dials end on the wrong
    // faces.
    return apptest::turn(lock, code, "n", std::vector<int>(code.size(), start)) + "click G." + lock +
           ".lockMc\nwait 1500\n";
}
// A lock of a close-up solved, its reward taken (`afterTake` checked then) and back to the room.
std::string openLock(const std::string& zoom, const std::string& cls, std::initializer_list<int> code,
                     int start = 1, const std::string& reward = "mc", const std::string& afterTake = "") {
    // `reward` is a path below the lock's clip, so a nested pick-up such as "Symbol52copy9_78.mc"
    // works as well as the plain "mc". `afterTake` has to come before the way back, because what
    // it reads belongs to the close-up and the next press leaves it.
    const std::string lock = closeup(zoom) + "." + cls;
    return apptest::enter(zoom) + dial(lock, code, start) + take(lock + "." + reward) + afterTake +
           apptest::back(zoom);
}
// A close-up whose pick-up is taken.
std::string pick(const std::string& zoom, const std::string& cls) {
    // For a pick-up that lies directly under its close-up and needs no cover opened first; zoom4
    // and zoom24 have covers, so gathering() writes those visits out.
    return apptest::visit(zoom, take(closeup(zoom) + "." + cls));
}

// A step of a walk: script text, or an item dropped on a target.
struct Drop {
    // One of the item ids of level12.h. Several pieces share an id, so the six triangles are six
    // drops of the same Triangle.
    int item;
    std::string target;
    // Time handed to run.drop along with the target. Steps whose target plays a longer animation
    // give their own value, up to 6000 for the pump and the knife on the ball.
    int waitMs = 1500;
};
using Step = std::variant<std::string, Drop>;

::testing::AssertionResult walk(Level12Run& run, const std::vector<Step>& steps) {
    // Stops at the first step that fails, since what follows would press into a view the game
    // never reached.
    for (const Step& step : steps) {
        auto ok = std::holds_alternative<std::string>(step)
                      ? run.play(std::get<std::string>(step))
                      : run.drop(std::get<Drop>(step).item, std::get<Drop>(step).target,
                                 std::get<Drop>(step).waitMs);
        // The view is added because a long script gives little idea of where the game stood when a
        // press was refused.
        if (!ok) {
            return ok << " (in " << run.view() << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// A fresh run plays this and then kNewGame; a run on a folder that already holds a game starts
// with kAgainToTheTitlePage instead.
const std::string kToTheLevel = apptest::kToTheGameSelection;

const std::string kNewGame = apptest::newGame(12);

const std::string kAgainToTheTitlePage = apptest::againToTheTitlePage(12);

using apptest::openInner;

// The flip clue, lock 3, the balls, triangles and eggs of both rooms: task 1.
std::vector<Step> gathering() {
    // Starts and ends in main1, with main2 visited in between. The covers of zoom4 and zoom24 are
    // pressed open before their item can be taken, and the frames expected after that (22 and 25)
    // are the covers closed again. The last egg completes task 1, so its panel has to be closed
    // before the way down can be pressed. All of it is one Step, so a failure is reported with the
    // view it happened in and not with a step number.
    return {"click G.zoom10\nexpect label:G zoom10\nclick G.close10.fghjuiobcopy_340.b1\nwait 1500\n"
            "click G.close10.fghjuiobcopy_340.b2\nwait 1500\nclick G.close10.fghjuiobcopy_340.b3\nwait 1500\n"
            "click G.close10.downbtn\n" +
            openLock("zoom11", "Symbol34copy2_341", {2, 5, 3, 4}) + pick("zoom2", "Symbol54copy7_302") +
            pick("zoom1", "Symbol54copy10_298") + pick("zoom12", "Symbol5copy24_345") +
            pick("zoom13", "Symbol5copy26_346") + pick("zoom14", "Symbol5copy28_347") +
            pick("zoom22", "Symbol8copy17_371") + "click G.main2\n" + pick("zoom3", "Symbol54copy9_303") +
            "click G.zoom4\nclick G.close4.Symbol4copy10_252\nwait 1500\n" +
            take("close4.Symbol4copy10_252.mc") +
            "expect frame:G.close4.Symbol4copy10_252 22\nclick G.close4.downbtn\n" +
            pick("zoom5", "Symbol3copy23_306") + pick("zoom15", "Symbol5copy34_348") +
            pick("zoom16", "Symbol5copy39_349") + pick("zoom17", "Symbol5copy41_350") +
            pick("zoom21", "Symbol16copy12_370") + pick("zoom23", "Symbol8copy19_373") +
            pick("zoom25", "Symbol8copy21_374") +
            "click G.zoom24\nclick G.close24.Symbol18copy7_265\nwait 1500\n" +
            take("close24.Symbol18copy7_265.mc") +
            "expect frame:G.close24.Symbol18copy7_265 25\nexpect visible:G.taskpanel true\nclick "
            "G.taskpanel.btclose\nclick G.close24.downbtn\n"
            "click G.main1\n"};
}

// The Bottle at the tap: the Water Bottle.
std::vector<Step> bottles() {
    // Starts and ends in main1. The hint panel must be gone once the Bottle is in place, which is
    // checked before the filled one is taken.
    return {"click G.zoom6\n", Drop{Bottle, "G.close6.A", 2500},
            "expect visible:G.hint7 false\n" + take("close6.A.mc") + "click G.close6.downbtn\n"};
}

// The walk pieces below find the slots as they are when they run.
// The balls in the Water Bottle, lock 1 and the Oil Bottle, on to the wheel.
::testing::AssertionResult waterBottle(Level12Run& run) {
    // Starts and ends outside any inner view, but finishes in zoom8, where wheelAndPump() takes
    // over. The balls have to go in before lock 1 is tried: with the right code and no balls
    // placed the lock stays shut, as the refused-actions test shows.
    auto ok = run.play(openInner(run, WaterBottle, "iner1"));
    // After one refused ball the rest are skipped, so the result returned is that of the first
    // failure.
    for (int ball : {YellowBall, LavenderBall, BlueBall, RedBall}) {
        if (ok) {
            ok = run.drop(ball, "G.inner1.A", 3000);
        }
    }
    if (!ok) {
        return ok;
    }
    return run.play("click G.inner1.closeBtn\nexpect label:G main1\n" +
                    openLock("zoom7", "Symbol7copy10_314", {2, 9, 4, 6}, 1, "Symbol52copy9_78.mc") +
                    "click G.zoom8\n");
}

::testing::AssertionResult wheelAndPump(Level12Run& run) {
    // Expects to be in zoom8 already. The oil goes on before the wheel is pressed, and the 1500 ms
    // let it turn to its end. Frame 31 of lock 2 is passed as `afterTake`, so it is read while the
    // close-up is still open. Ends in zoom18 for panelAndBall().
    return walk(run, {Drop{OilBottle, "G.close8.A", 2000},
                      "click G.close8.A.oc\nwait 1500\nclick G.close8.downbtn\nclick G.main2\n" +
                          openLock("zoom9", "Symbol11copy10_336", {4, 3, 10, 7}, 1, "mc",
                                   "expect frame:G.close9.Symbol11copy10_336 31\n") +
                          "click G.main1\nclick G.zoom18\n"});
}

::testing::AssertionResult panelAndBall(Level12Run& run) {
    // Begins in zoom18 and ends in main1. The steps are built in a loop because the panel takes
    // six triangles, the number gathering() picks up.
    std::vector<Step> steps;
    for (int n = 0; n < 6; ++n) {
        steps.push_back(Drop{Triangle, "G.close18.A", 1500});
    }
    steps.push_back("wait 1500\n" + take("close18.A.mc") + "click G.close18.downbtn\n");
    auto ok = walk(run, steps);
    // The right-hand side runs only when the walk succeeded, so the Ball's slot is looked up after
    // the triangles have left the bar. Looking it up earlier could give a slot that has since
    // moved.
    if (!ok || !(ok = run.play(openInner(run, Ball, "iner2")))) {
        return ok;
    }
    // The pump must come before the knife: a Knife dropped on the ball before it is pumped up goes
    // back to its slot.
    return walk(run, {Drop{AirPump, "G.inner2.A", 6000}, Drop{Knife, "G.inner2.A", 6000},
                      "click G.inner2.closeBtn\nexpect label:G main1\nclick G.main2\n" +
                          openLock("zoom19", "Symbol14copy11_361", {5, 7, 4, 8}) +
                          "click G.main1\nclick G.zoom20\n",
                      Drop{Key17, "G.close20.A", 2000}, take("close20.A.mc1") + "click G.close20.downbtn\n"});
}

::testing::AssertionResult eggBox(Level12Run& run) {
    // Begins in main1 and ends in zoom27. The press on the box opens its lid, and eggs dropped
    // before that are refused. The hint panel shows from the open lid until the fifth egg is in,
    // so its two checks frame the drops.
    auto ok = run.play(openInner(run, EggBox, "iner3") +
                       "click G.inner3.A\nwait 1500\nexpect visible:G.hint17 true\n");
    for (int n = 0; ok && n < 5; ++n) {
        ok = run.drop(Egg, "G.inner3.A", 1500);
    }
    if (!ok) {
        return ok;
    }
    // The dials of this lock stand on face 4 when untouched, the same face its copy in main2
    // shows, hence the start value.
    return run.play(
        "expect visible:G.hint17 false\nclick G.inner3.closeBtn\nexpect label:G main1\nclick G.main2\n" +
        openLock("zoom26", "Symbol19copy8_375", {8, 2, 7, 1, 3}, 4) + "click G.main1\nclick G.zoom27\n");
}

::testing::AssertionResult remoteToTheDoor(Level12Run& run) {
    // Begins in zoom27, where eggBox() stops. Key 18 lays the Remote open, and its slot exists
    // only after it is taken, so the script that examines it is built after this walk.
    auto ok = walk(run, {Drop{Key18, "G.close27.A", 2500}, take("close27.A.mc")});
    if (!ok || !(ok = run.play(
                     openInner(run, Remote, "iner4") +
                     "click G.inner4.Symbol29copy5_474\nwait 1500\nclick G.inner4.closeBtn\n"
                     "expect label:G zoom27\nclick G.close27.downbtn\nclick G.main2\n" +
                     openLock("zoom28", "Symbol22copy8_394", {4, 3, 2, 1}, 5, "mc1") +
                     "click G.main1\nclick G.zoom27\nclick G.close27.A.zoom31\nexpect label:G zoom31\n"))) {
        return ok;
    }
    // The last key goes on the keyhole clip A1 itself; dropped elsewhere on the door's plate it is
    // refused. No press leads back afterwards: the game returns to main1 on its own and shows the
    // panel of task 2.
    return walk(
        run,
        {Drop{Screwdriver, "G.close31.A", 3500},
         "click G.close31.downbtn\n" + openLock("zoom29", "hjkdubvg_399", {6, 10}) + "click G.zoom30\n",
         Drop{Key19, "G.close30.A.A1", 2000}, "expect label:G main1\nexpect visible:G.taskpanel true\n"});
}

::testing::AssertionResult secondHalf(Level12Run& run) {
    // The parts hand the game on by view: zoom18 into panelAndBall(), main1 into eggBox(), zoom27
    // into remoteToTheDoor(), and main1 with the task panel at the end. Changing where one part
    // stops breaks the next. The test that leaves and continues calls them one by one.
    auto ok = panelAndBall(run);
    if (ok) {
        ok = eggBox(run);
    }
    if (ok) {
        ok = remoteToTheDoor(run);
    }
    return ok;
}

// Closing the panel of task 2 is the last press; the door and the final view then play by
// themselves until the score page.
const std::string kToTheScorePage = "click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n";

} // namespace

TEST(Level12, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    // The folder is declared outside the block so that it outlives the first run. The block ends
    // that run before `again` opens the same files.
    const std::string data = folder.path() + "/data";
    {
        Level12Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(walk(run, gathering()));
        EXPECT_TRUE(run.flag("task1"));
        // zoom6's panel bought through the shell's puzzle-hint panel, then open and shut for free.
        const int wallet = run.coins();
        // The first press on an unbought panel asks through the shell, the confirm buys and opens
        // it (frame 2), and the next press shuts it (frame 1). The wallet is compared after all
        // three, so a second charge for shutting it would show.
        ASSERT_TRUE(run.play("click G.zoom6\nexpect visible:G.hint7.reduced true\nclick G.hint7\n"
                             "click MainScreen.HMc.hintMc.mcHintPuzzle.btnConfirm\nwait 100\n"
                             "expect frame:G.hint7 2\nexpect visible:G.hint7.reduced false\n"
                             "click G.hint7\nexpect frame:G.hint7 1\nclick G.close6.downbtn\n"));
        EXPECT_EQ(run.coins(), wallet - 5);
        EXPECT_TRUE(run.flag("roll7"));
        EXPECT_EQ(run.count("hintnum"), 7);
        EXPECT_FALSE(run.record().contains("hintnum")) << "the last panel pressed is never saved";
        ASSERT_TRUE(walk(run, bottles()));
        ASSERT_TRUE(waterBottle(run));
        EXPECT_TRUE(run.flag("puzzlesolved1"));
        // The slot named "none" is how the harness reports an item that is not in the bar; the
        // Water Bottle is used up by now.
        EXPECT_EQ(run.slot(WaterBottle), "G.mcContent.mcContainer.none");
        ASSERT_TRUE(wheelAndPump(run));
        ASSERT_TRUE(secondHalf(run));
        EXPECT_TRUE(run.flag("task2"));
        // The progress count must land exactly on 100, so a step that is skipped or taken twice
        // anywhere on the route fails here.
        EXPECT_EQ(run.game()->state().count("pcount"), 100);
        ASSERT_TRUE(run.play(kToTheScorePage));
        EXPECT_FALSE(run.flag("roll7")) << "a bought panel is on sale again after the score page";
        // The flag is checked in the running game and here in the saved record, since either could
        // keep the purchase alone.
        EXPECT_FALSE(run.answer("levelrecord").contains("roll7"));
        run.expectCompleted("Game12");
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
    }
    // A second app on the same folder. It starts no level, so the completion it finds can come
    // only from what the first run saved.
    Level12Run again(data);
    ASSERT_TRUE(again.play("set adverts.interstitial.fills false\nwait 6658\n"));
    again.expectCompleted("Game12");
}

namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    // The same route as the playthrough without the bought panel. It is passed as a function, so
    // each item's slot is looked up during the run that is being played and not once in advance.
    apptest::expectWinsWithDetours<Level12Run>(how, 12, kToTheLevel + kNewGame, [](Level12Run& run) {
        auto ok = walk(run, gathering());
        if (ok)
            ok = walk(run, bottles());
        if (ok)
            ok = waterBottle(run);
        if (ok)
            ok = wheelAndPump(run);
        if (ok)
            ok = secondHalf(run);
        if (ok)
            ok = run.play(kToTheScorePage);
        return ok;
    });
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 6;

// Holds nothing of its own; it only makes the part of the detours the test parameter, so each of
// the six parts is reported as a test by itself.
class Level12Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(Level12Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Level12, Level12Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

// The game is left twice: from zoom8 it must come back to that close-up, from the Egg box's inner
// view to the room. Both ways of resuming are used, the continue button first and then the play
// button with its popup. The route is picked up each time at the piece that fits the view.
TEST(Level12, LeftFromACloseUpAndFromAnInnerViewContinuesAndIsWon) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level12Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(walk(run, gathering()));
        ASSERT_TRUE(walk(run, bottles()));
        ASSERT_TRUE(waterBottle(run));
        ASSERT_TRUE(run.play("expect label:G zoom8\nwait 1500\nbackground\n"));
    }
    {
        Level12Run run(data);
        // Besides the view, the three hint arrows must be hidden, since no hint was asked for in
        // this run.
        ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 100\nexpect label:G zoom8\n"
                                                    "expect visible:G.BGHintpath_mc false\n"
                                                    "expect visible:G.FreeZoomHintpath_mc false\n"
                                                    "expect visible:G.DownHintpath_mc false\n"));
        EXPECT_TRUE(run.flag("task1"));
        EXPECT_TRUE(run.flag("puzzlesolved1"));
        EXPECT_GE(run.game()->state().count("timeCount"), 1);
        // Having a real slot shows that the bar was restored along with the flags; wheelAndPump()
        // needs the bottle at its first step.
        EXPECT_NE(run.slot(OilBottle), "G.mcContent.mcContainer.none");
        // Six triangles were gathered and none is placed yet, which is what panelAndBall() is
        // about to use up.
        EXPECT_EQ(run.game()->state().count("Gobj1"), 6);
        ASSERT_TRUE(wheelAndPump(run));
        ASSERT_TRUE(panelAndBall(run));
        // Opens the lid but drops no egg before leaving, so the next run has to restore a box that
        // is open and still empty.
        ASSERT_TRUE(run.play(openInner(run, EggBox, "iner3") + "click G.inner3.A\nwait 1500\nbackground\n"));
    }
    Level12Run run(data);
    // Left from the Egg box's view: the game continues in the view it was examined from.
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click G.playbtn\nexpect visible:G.sharedPopup true\n"
                                                "click G.sharedPopup.btnContinue\nwait 100\n"
                                                "expect label:G main1\n"));
    EXPECT_TRUE(run.flag("Bhit3"));
    EXPECT_EQ(run.game()->state().count("Gobj2"), 5);
    // Presses the lid again although it was opened in the run before. The repeated press must do
    // no harm: the hint panel still shows and all five eggs still go in.
    ASSERT_TRUE(eggBox(run));
    ASSERT_TRUE(remoteToTheDoor(run));
    ASSERT_TRUE(run.play(kToTheScorePage));
    run.expectCompleted("Game12");
}

namespace {

using platform::Value;

// A record as a game left at `label` writes it: the marker, the clock, the items and the flags.
Value record(const char* label, std::initializer_list<int> items, std::initializer_list<const char*> flags,
             bool marked = true) {
    // The counters are not worked out from the flags or items. A test that needs one, such as the
    // number of eggs, has to set it on the returned record.
    Value r = Value::record();
    // Left out, the rest of the record stays complete, so a test can show that the marker alone
    // decides whether a game is continued.
    if (marked) {
        r.set("saveCheck", true);
    }
    r.set("saved", "saved");
    r.set("labelname", label);
    r.set("timeCount", 40);
    r.set("task_show", true);
    r.set("invFrameHint", apptest::intList(items));
    for (const char* f : flags) {
        r.set(f, true);
    }
    return r;
}

::testing::AssertionResult openWith(Level12Run& run, const Value& saved) {
    // Stops at the title page, as kNewGame is not played. The test then picks the continue button
    // or the play button itself.
    return run.openWith(kToTheLevel, "L12", "Game12", saved);
}

} // namespace

// The oiled wheel is freed for good at the press: a game left while it still turns continues with
// it freed, its progress step taken once.
TEST(Level12, TheWheelLeftWhileItTurnsContinuesFreedWithItsStepOnce) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    // Kept outside the block because it has to be compared after the first run is gone.
    int steps = 0;
    {
        Level12Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(walk(run, gathering()));
        ASSERT_TRUE(walk(run, bottles()));
        ASSERT_TRUE(waterBottle(run));
        ASSERT_TRUE(run.drop(OilBottle, "G.close8.A", 2000));
        // wheelAndPump() waits 1500 ms at this press; 100 ms leaves the wheel in the middle of its
        // turn, which the label check below confirms before the game is left.
        ASSERT_TRUE(run.play("click G.close8.A.oc\nwait 100\n"));
        EXPECT_NE(run.answer("label:G.close8.A").get<std::string>(), "end1") << "still turning";
        EXPECT_EQ(run.answer("levelrecord").value("Bhit1", false), true) << "saved at the press";
        // Read after the press, so whatever the press added is already in it and the continued
        // game may add nothing more.
        steps = run.count("pcount");
        ASSERT_TRUE(run.play("background\n"));
    }
    Level12Run run(data);
    // The wheel has to stand at its end at once, not turn again. The further 1500 ms give a late
    // progress step time to show up before the count is compared.
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 100\nexpect label:G zoom8\n"
                                                "expect label:G.close8.A end1\nwait 1500\n"));
    EXPECT_TRUE(run.flag("Bhit1"));
    EXPECT_EQ(run.count("pcount"), steps);
}

TEST(Level12, OnlyARecordWithItsMarkerContinuesAndADoorLeftOpenEndsTheGame) {
    {
        SCOPED_TRACE("saved and flags without saveCheck: a fresh game");
        apptest::ScratchFolder folder;
        Level12Run run(folder.path() + "/data");
        // The view, the item and the flag are all valid, so nothing but the missing marker can be
        // the reason for the fresh game.
        ASSERT_TRUE(openWith(run, record("zoom3", {BlueBall}, {"blueball_taken"}, false)));
        ASSERT_TRUE(run.play("expect visible:G.continuebtn false\nclick G.playbtn\nexpect label:G inst\n"
                             "click G.backbtn\nwait 100\nexpect label:G main1\n"));
        EXPECT_FALSE(run.flag("blueball_taken"));
        EXPECT_EQ(run.slot(BlueBall), "G.mcContent.mcContainer.none");
    }
    SCOPED_TRACE("task 2 shown before the score page: the door on main1 plays and leads to final");
    apptest::ScratchFolder folder;
    Level12Run run(folder.path() + "/data");
    // With both tasks done and both panels already shown, no panel is left to close. The game must
    // reach the score page with no press beyond the continue button.
    ASSERT_TRUE(
        openWith(run, record("main1", {}, {"task1", "task2", "task1_show", "task2_show", "i19_Hit"})));
    ASSERT_TRUE(
        run.play("click G.continuebtn\nwait 100\nexpect label:G main1\nwait 2000\nexpect label:G final\n"
                 "wait 3000\nexpect label:G cong\n"));
    run.expectCompleted("Game12");
}

// Covers closed again and lock 2 played on once their items are taken, shown so on every entry; the
// flip clue's pages turn with input on, so the view can be left mid-turn.
TEST(Level12, TakenCoversStayClosedAndPagesTurnWithInputOn) {
    apptest::ScratchFolder folder;
    Level12Run run(folder.path() + "/data");
    // The flags come in pairs, one for the opened cover or solved lock and one for its item taken:
    // zoom4, zoom24 and zoom9 in that order. The frames expected below are the ones the walk sees
    // right after each take.
    ASSERT_TRUE(openWith(
        run, record("main1", {},
                    {"Ahit1", "redball_taken", "Ahit5", "egg5_taken", "puzzlesolved2", "bump_taken"})));
    ASSERT_TRUE(run.play("click G.continuebtn\nwait 100\nexpect label:G main1\n"));
    struct Closed {
        const char* view;
        const char* clip;
        int frame;
    };
    for (const Closed& c : {Closed{"zoom4", "G.close4.Symbol4copy10_252", 22},
                            Closed{"zoom24", "G.close24.Symbol18copy7_265", 25},
                            Closed{"zoom9", "G.close9.Symbol11copy10_336", 31}}) {
        SCOPED_TRACE(c.view);
        // Goes to the view directly, without depending on a hotspot that may no longer react once
        // its item is taken.
        run.game()->gotoAndStop(c.view);
        const std::string expect =
            "expect frame:" + std::string(c.clip) + " " + std::to_string(c.frame) + "\n";
        // The same frame is expected twice, a second apart, so a clip that merely passes through
        // it fails.
        ASSERT_TRUE(run.play(expect + "wait 1000\n" + expect));
    }
    run.game()->gotoAndStop("main1");
    // The walk allows 1500 ms for a page, so after 100 ms it is still turning when the way down is
    // pressed.
    ASSERT_TRUE(run.play("click G.zoom10\nclick G.close10.fghjuiobcopy_340.b1\nwait 100\n"));
    EXPECT_TRUE(run.game()->mouseChildren());
    ASSERT_TRUE(run.play("click G.close10.downbtn\nexpect label:G main1\nclick G.zoom10\n"
                         "expect frame:G.close10.fghjuiobcopy_340 1\n"));
    // Set by the press itself, so leaving before the page has finished turning does not lose it,
    // even though the clue starts again from its first page.
    EXPECT_TRUE(run.flag("Ahit2"));
}

// Each second copy under a close-up's hotspot shows the state its close-up's flags reached: fresh,
// then solved or used, then with every item taken.
TEST(Level12, RoomCopiesShowTheStateOfTheirCloseUpsFlags) {
    apptest::ScratchFolder folder;
    Level12Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + "expect label:G main1\n"));
    struct Phase {
        std::vector<const char*> flags;
        std::vector<std::pair<const char*, const char*>> expects; // view, expectations
    };
    // Flags pile up from phase to phase and are never cleared, so each phase lists only what is
    // new. The yellow ball's copy is expected visible at first and hidden once "yellowball_taken"
    // joins. The flip clue's copy stays on frame 1 even with "Ahit2" set.
    const Phase phases[] = {
        {{},
         {{"main1", "expect visible:G.yellowBallShelf.Symbol54copy11_36 true\n"
                    "expect visible:G.triangleShelf1.Symbol5copy25_44 true\n"
                    "expect frame:G.Symbol7copy3_76 1\nexpect frame:G.Symbol7copy3_76.n1 1\n"
                    "expect frame:G.Symbol6copy9_46 1\nexpect frame:G.Symbol6copy9_46.b1 1\n"
                    "expect frame:G.fghjuiob_100 1\nexpect frame:G.Symbol8copy23_84 1\n"
                    "expect frame:G.Symbol20copy14_89 1\nexpect frame:G.Symbol25copy6_29 1\n"
                    "expect frame:G.Symbol5copy_143 1\n"},
          {"zoom27", "expect frame:G.close27.Symbol29copy6_90 1\n"},
          {"main2",
           "expect visible:G.stand3.Symbol54copy10_251 true\nexpect visible:G.stand3.Symbol142copy_294 true\n"
           "expect visible:G.stand25.Symbol8copy_269 true\nexpect frame:G.Symbol19copy_275.n1 4\n"
           "expect frame:G.Symbol22copy_279.n1 5\nexpect frame:G.Symbol11copy5_270 1\n"}}},
        {{"puzzlesolved1", "i10_Hit", "i11_Hit", "i12_Hit", "i13_Hit", "i14_Hit", "i15_Hit", "Ahit2", "Ahit3",
          "Ahit4", "i7_Hit", "i18_Hit", "i27_Hit", "puzzlesolved2", "puzzlesolved6"},
         {{"main1",
           "expect frame:G.Symbol7copy3_76 22\nexpect visible:G.Symbol7copy3_76.Symbol52copy9_78.mc true\n"
           "expect frame:G.Symbol6copy9_46 42\nexpect frame:G.Symbol6copy9_46.b6 16\n"
           "expect visible:G.Symbol6copy9_46.mc true\nexpect frame:G.fghjuiob_100 1\n"
           "expect frame:G.Symbol8copy23_84 76\nexpect visible:G.Symbol8copy23_84.oc true\n"
           "expect frame:G.Symbol20copy14_89 36\nexpect visible:G.Symbol20copy14_89.mc true\n"},
          {"zoom27", "expect frame:G.close27.Symbol29copy6_90 340\n"},
          {"main2", "expect frame:G.Symbol11copy5_270 22\nexpect visible:G.Symbol11copy5_270.mc true\n"
                    "expect frame:G.Symbol22copy_279 16\nexpect visible:G.Symbol22copy_279.mc1 true\n"}}},
        {{"yellowball_taken", "triangle1_taken", "oilbattle_taken", "knife_taken", "Bhit1", "remote_taken",
          "puzzlesolved7", "blueball_taken", "egg4_taken", "bump_taken", "screwdriver_taken"},
         {{"main1", "expect visible:G.yellowBallShelf.Symbol54copy11_36 false\n"
                    "expect visible:G.triangleShelf1.Symbol5copy25_44 false\n"
                    "expect visible:G.Symbol7copy3_76.Symbol52copy9_78.mc false\n"
                    "expect visible:G.Symbol6copy9_46.mc false\nexpect frame:G.Symbol8copy23_84 97\n"
                    "expect visible:G.Symbol20copy14_89.mc false\nexpect frame:G.Symbol25copy6_29 20\n"
                    "expect visible:G.Symbol25copy6_29.mc true\n"},
          {"main2", "expect visible:G.stand3.Symbol54copy10_251 false\nexpect "
                    "visible:G.stand3.Symbol142copy_294 false\n"
                    "expect visible:G.stand25.Symbol8copy_269 false\nexpect frame:G.Symbol11copy5_270 31\n"
                    "expect visible:G.Symbol22copy_279.mc1 false\n"}}},
    };
    for (const Phase& p : phases) {
        // An empty flag list has no front element, so the first phase gets a name of its own.
        SCOPED_TRACE(p.flags.empty() ? "fresh" : p.flags.front());
        for (const char* f : p.flags) {
            run.game()->state().set(f, true);
        }
        for (const auto& [view, expects] : p.expects) {
            SCOPED_TRACE(view);
            // Passing through main2 makes main1 and zoom27 be entered anew, after the flags were
            // set. For main2 itself this first call is the new entry, because the view before it
            // was another one.
            run.game()->gotoAndStop("main2");
            run.game()->gotoAndStop(view);
            ASSERT_TRUE(run.play("wait 100\n" + std::string(expects)));
        }
    }
    // Set apart from the phases because the last one still expects this reward lying open in the
    // solved lock.
    run.game()->state().set("key3_taken", true);
    run.game()->gotoAndStop("main2");
    run.game()->gotoAndStop("main1");
    ASSERT_TRUE(run.play("wait 100\nexpect visible:G.Symbol25copy6_29.mc false\n"));
}

// The second copies act on the same flags as their close-ups': a lock without a handle opens at the
// dial press that completes its code, the pick-ups give their items without a step of their own, the
// wheel turns without a squeak and the flip clue does not turn outside its close-up.
TEST(Level12, RoomCopiesActWithoutAHandleAndWithoutSteps) {
    apptest::ScratchFolder folder;
    Level12Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + "expect label:G main1\n"));
    // Comes from the other room so that the room is built up from the current flags. The hotspot
    // lies over the copy and would take the press, so it is hidden after the room is shown.
    auto enter = [&run](const char* room, const char* spot) {
        run.game()->gotoAndStop(std::string(room) == "main1" ? "main2" : "main1");
        run.game()->gotoAndStop(room);
        // The copy under its hotspot, the hotspot put aside for this visit.
        run.game()->child(spot)->setVisible(false);
    };
    {
        SCOPED_TRACE("lock 3's copy");
        run.game()->state().set("Ahit4", true);
        enter("main1", "zoom11");
        std::string turns;
        int j = 1;
        // From face 1, face f needs f - 1 presses: {2, 5, 3, 4} gives 1, 4, 2 and 3 presses on n1
        // to n4, ten in all. No handle is pressed afterwards.
        for (int face : {2, 5, 3, 4}) {
            for (int k = 1; k < face; ++k) {
                turns += "click G.Symbol34copy_66.n" + std::to_string(j) + "\n";
            }
            ++j;
        }
        const int steps = run.count("pcount");
        ASSERT_TRUE(run.play(turns + "wait 1500\nexpect frame:G.Symbol34copy_66 16\n"));
        EXPECT_TRUE(run.flag("puzzlesolved3"));
        // Solving adds 2 to the progress and taking the reward another 2, which is why the count
        // is compared with `steps` + 4 further down.
        EXPECT_EQ(run.count("pcount"), steps + 2);
        ASSERT_TRUE(run.play(take("Symbol34copy_66.mc")));
        EXPECT_TRUE(run.flag("ball_taken"));
        EXPECT_NE(run.slot(Ball), "G.mcContent.mcContainer.none");
        EXPECT_EQ(run.count("pcount"), steps + 4) << "the reward steps as in the close-up";
    }
    struct Take {
        const char* room;
        const char* spot;
        std::vector<const char*> flags; // what lays the item open
        const char* part;
        const char* taken;
        int item;
    };
    // Rows with no flags are items that lie open from the start; the others need their lock or key
    // flags set first. Unlike lock 3's ball above, none of these may move the progress count.
    const Take takes[] = {
        {"main1", "zoom12", {}, "triangleShelf1.Symbol5copy25_44", "triangle1_taken", Triangle},
        {"main2", "zoom21", {}, "stand21.Symbol16copy2_263", "egg1_taken", Egg},
        {"main1",
         "zoom18",
         {"i10_Hit", "i11_Hit", "i12_Hit", "i13_Hit", "i14_Hit", "i15_Hit"},
         "Symbol6copy9_46.mc",
         "knife_taken",
         Knife},
        {"main1", "zoom27", {"i18_Hit"}, "Symbol20copy14_89.mc", "remote_taken", Remote},
        {"main1", "zoom29", {"puzzlesolved7"}, "Symbol25copy6_29.mc", "key3_taken", Key19},
    };
    for (const Take& t : takes) {
        SCOPED_TRACE(t.part);
        // Done before the room is entered, so that the copy already shows its item when it is
        // clicked.
        for (const char* f : t.flags) {
            run.game()->state().set(f, true);
        }
        enter(t.room, t.spot);
        const int steps = run.count("pcount");
        ASSERT_TRUE(run.play(take(t.part) + "expect visible:G." + t.part + " false\n"));
        EXPECT_TRUE(run.flag(t.taken));
        EXPECT_NE(run.slot(t.item), "G.mcContent.mcContainer.none");
        EXPECT_EQ(run.count("pcount"), steps);
    }
    {
        SCOPED_TRACE("the wheel's copy");
        run.game()->state().set("i7_Hit", true);
        enter("main1", "zoom8");
        const int steps = run.count("pcount");
        // Counted before the press and compared after it, so a squeak from earlier in the run
        // would not matter.
        const int squeaks = run.heard("Msqueaky");
        ASSERT_TRUE(run.play("click G.Symbol8copy23_84.oc\nwait 1500\nexpect frame:G.Symbol8copy23_84 97\n"));
        EXPECT_TRUE(run.flag("Bhit1"));
        EXPECT_EQ(run.count("pcount"), steps);
        EXPECT_EQ(run.heard("Msqueaky"), squeaks);
        EXPECT_TRUE(run.game()->mouseChildren());
    }
    {
        SCOPED_TRACE("the flip clue's copy");
        enter("main1", "zoom10");
        // Cleared first, because a flag already set would make the check after the press
        // meaningless. In the close-up the same press on b1 sets it.
        run.game()->state().set("Ahit2", false);
        ASSERT_TRUE(run.play("click G.fghjuiob_100.b1\nwait 1000\nexpect frame:G.fghjuiob_100 1\n"));
        EXPECT_FALSE(run.flag("Ahit2"));
    }
}

// Each refused drop or press leaves the item home and the record as it was.
TEST(Level12, RefusedActionsLeaveTheItemHomeAndTheStateUnchanged) {
    apptest::ScratchFolder folder;
    Level12Run run(folder.path() + "/data");
    // Carries what the refusals need: the tools for wrong drops, a zoom27 whose key is already
    // used, and the blue ball marked as taken. One Egg is in the bar, so the egg counter set below
    // is 1.
    Value saved = record("main1", {Ball, Knife, EggBox, Egg, Key17, Key19},
                         {"ball_taken", "knife_taken", "eggbox_taken", "egg1_taken", "key1_taken",
                          "key3_taken", "blueball_taken", "remote_taken", "i18_Hit"});
    saved.set("Gobj2", 1);
    ASSERT_TRUE(openWith(run, saved));
    ASSERT_TRUE(run.play("click G.continuebtn\nwait 100\nexpect label:G main1\n"));
    struct Drop {
        const char* what;
        const char* enter; // script that shows the view
        int item;
        const char* target;
        const char* leave;
    };
    const Drop drops[] = {
        {"the Knife before the pump", "click %Ball\nexpect label:G iner2\n", Knife, "G.inner2.A",
         "click G.inner2.closeBtn\n"},
        {"an Egg before the lid opens", "click %EggBox\nexpect label:G iner3\n", Egg, "G.inner3.A",
         "click G.inner3.closeBtn\n"},
        {"Key 19 over the door lock but off its keyhole", "click G.zoom30\n", Key19, "G.close30.A.plate",
         "click G.close30.downbtn\n"},
        {"Key 17 in zoom27", "click G.zoom27\n", Key17, "G.close27.A", "click G.close27.downbtn\n"},
    };
    auto expand = [&run](std::string text) {
        // Slots are known only at run time, so the table holds placeholders. The int{} casts give
        // both pairs the same type, without which the list in this loop would not compile.
        for (auto [name, item] : {std::pair{"%Ball", int{Ball}}, std::pair{"%EggBox", int{EggBox}}}) {
            if (auto at = text.find(name); at != std::string::npos) {
                text.replace(at, std::string(name).size(), run.slot(item));
            }
        }
        return text;
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.what);
        ASSERT_TRUE(run.play(expand(d.enter)));
        // Read after the view is open, so anything saved by entering it is not taken for an effect
        // of the drop.
        const json before = run.record();
        const std::string home = run.slot(d.item);
        // The drop as a gesture has to succeed; that the game refused the item is shown by its
        // unchanged slot and the unchanged record.
        ASSERT_TRUE(run.drop(d.item, d.target));
        EXPECT_EQ(run.slot(d.item), home);
        EXPECT_EQ(run.record(), before);
        ASSERT_TRUE(run.play(d.leave + std::string("expect label:G main1\n")));
    }
    {
        SCOPED_TRACE("the blue ball's hotspot once it is taken");
        ASSERT_TRUE(run.play("click G.main2\n"));
        // Shown by force so that the press reaches it; the game must then stay in main2 because
        // the ball is gone.
        run.game()->child("zoom3")->setVisible(true);
        ASSERT_TRUE(run.play("click G.zoom3\nexpect label:G main2\nclick G.main1\n"));
    }
    {
        SCOPED_TRACE("the handle before a dial press, and the answer before the balls are in");
        ASSERT_TRUE(run.play("click G.zoom7\n"));
        const json before = run.record();
        auto clicks = [&run] {
            const json sounds = run.answer("sounds");
            // Searching backwards from position 0 can match only at the start, so this counts
            // entries that begin with the text and not those that merely contain it.
            return std::count_if(sounds.begin(), sounds.end(), [](const json& s) {
                return s.get<std::string>().rfind("play ClickSnd1 ", 0) == 0;
            });
        };
        auto handle = run.game()->child("close7.Symbol7copy10_314.lockMc");
        ASSERT_TRUE(handle);
        const auto heard = clicks();
        EXPECT_FALSE(handle->handCursor());
        ASSERT_TRUE(run.play("click G.close7.Symbol7copy10_314.lockMc\n"
                             "expect frame:G.close7.Symbol7copy10_314.lockMc 1\n"));
        EXPECT_EQ(clicks(), heard) << "no sound and no check before a dial press";
        // Each dial press sounds, and so does the handle's failed check after them.
        ASSERT_TRUE(run.play(dial("close7.Symbol7copy10_314", {2, 9, 4, 6}) +
                             "expect frame:G.close7.Symbol7copy10_314 1\n"));
        EXPECT_TRUE(handle->handCursor());
        // 17 dial presses for 2, 9, 4, 6 from face 1 (1 + 8 + 3 + 5) and one for the handle. The
        // code is right, yet the lock stays shut and nothing is saved, since the balls are not in
        // the bottle.
        EXPECT_EQ(clicks(), heard + 17 + 1);
        EXPECT_FALSE(run.flag("puzzlesolved1"));
        EXPECT_EQ(run.record(), before);
    }
}

// Hints through the shell: the room scan charges the hotspot once, a paid step hint sets the don't-ask
// state so a panel is then bought at once, a go-to hint takes the game to its room.
TEST(Level12, HintsAreChargedOncePerKeyAndPanelsOnceEach) {
    apptest::ScratchFolder folder;
    Level12Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    // Each later check is made against this amount: 5 for the room scan, 10 with the step hint,
    // still 10 after the free spot hint and 15 with the panel.
    const int wallet = run.coins();
    const std::string confirm = "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\nwait 700\n";
    ASSERT_TRUE(run.play("click G.hint_btn\n" + confirm +
                         "expect visible:G.BGHintpath_mc true\n"
                         "expect frame:G.BGHintpath_mc 1\n"));
    EXPECT_EQ(run.coins(), wallet - 5);
    EXPECT_TRUE(run.holds("SarrShownHint", "121"));
    EXPECT_EQ(run.answer("field:hintvar"), true) << "the charge";
    // zoom7 in a new game: the Bottle first, in main2 (key 13), charged at once now.
    ASSERT_TRUE(run.play("click G.zoom7\nwait 3100\nclick G.hint_btn\nwait 700\nexpect label:G main2\n"
                         "expect frame:G.BGHintpath_mc 20\n"));
    EXPECT_EQ(run.coins(), wallet - 10);
    EXPECT_TRUE(run.holds("ZSarrShownHint", "1213"));
    // zoom1's ball: a free spot hint.
    ASSERT_TRUE(
        run.play("click G.main1\nclick G.zoom1\nclick G.hint_btn\nwait 100\n"
                 "expect visible:G.FreeZoomHintpath_mc true\nexpect frame:G.FreeZoomHintpath_mc 2\n"));
    EXPECT_EQ(run.coins(), wallet - 10);
    EXPECT_EQ(run.answer("field:hintvar"), false) << "every press clears the charge flag first";
    // Every pick-up shows message page 4.
    ASSERT_TRUE(run.play("click G.close1.Symbol54copy10_298\nwait 100\nexpect visible:G.Mtxt true\n"
                         "expect frame:G.Mtxt 4\nwait 2500\n"));
    // A panel bought with the don't-ask state set: at once, 5 coins, saved only with the shell's next save.
    ASSERT_TRUE(run.play("click G.close1.downbtn\nclick G.zoom6\nclick G.hint7\nwait 100\n"
                         "expect frame:G.hint7 2\n"));
    EXPECT_EQ(run.coins(), wallet - 15);
    // The file lags behind the wallet by the 5 coins of the panel, as nothing has been saved since
    // it was bought.
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["tcoin"], wallet - 10);
    EXPECT_TRUE(run.flag("roll7"));
}

// A ball from a slot before the Water Bottle's, placed in the bottle's view: closing the view shows the
// bottle's own slot, not the ball's old one or an empty frame.
TEST(Level12, ClosingAnInnerViewShowsTheExaminedItemAfterTheBarClosedUp) {
    apptest::ScratchFolder folder;
    Level12Run run(folder.path() + "/data");
    ASSERT_TRUE(
        openWith(run, record("main1", {YellowBall, WaterBottle}, {"yellowball_taken", "waterbattle_taken"})));
    ASSERT_TRUE(run.play("click G.continuebtn\nwait 100\nexpect label:G main1\n"));
    ASSERT_TRUE(run.play(openInner(run, WaterBottle, "iner1")));
    ASSERT_TRUE(run.drop(YellowBall, "G.inner1.A", 3000));
    EXPECT_TRUE(run.flag("i1_Hit"));
    ASSERT_TRUE(run.play("click G.inner1.closeBtn\nexpect label:G main1\n"));
    // Filled in by visibleSlots(), so a slot that is shown with no item in it is told apart from a
    // proper one.
    bool showingNothing = false;
    EXPECT_EQ(run.visibleSlots(&showingNothing), 1);
    EXPECT_FALSE(showingNothing);
    EXPECT_EQ(run.slot(WaterBottle), "G.mcContent.mcContainer.i1");
}

// A taken item flies to the bar for about 2.3 s. Whatever the view's clip does meanwhile (the red ball's
// cover closes at once, lock 2 plays on to its last frame), no press goes through until the item lands.
TEST(Level12, NoPressGoesThroughWhileATakenItemFlies) {
    struct Flight {
        const char* what;
        const char* room;
        const char* zoom;
        std::vector<const char*> flags;
        const char* part;
        const char* clip;
        int clipStop;
        int item;
    };
    // In both rows the item already lies open through a saved flag, and `clipStop` is the frame
    // the clip comes to rest on while the item is still on its way.
    const Flight flights[] = {
        {"the red ball under its cover",
         "main2",
         "zoom4",
         {"Ahit1"},
         "close4.Symbol4copy10_252.mc",
         "G.close4.Symbol4copy10_252",
         22,
         RedBall},
        {"lock 2's Air pump",
         "main2",
         "zoom9",
         {"puzzlesolved2"},
         "close9.Symbol11copy10_336.mc",
         "G.close9.Symbol11copy10_336",
         31,
         AirPump},
    };
    for (const Flight& f : flights) {
        SCOPED_TRACE(f.what);
        apptest::ScratchFolder folder;
        Level12Run run(folder.path() + "/data");
        // The Yellow Ball is there from the start so that the landing can be seen to rearrange the
        // bar: the new item ends in i1 and the ball in i2.
        Value saved = record(f.room, {YellowBall}, {"yellowball_taken"});
        for (const char* flag : f.flags) {
            saved.set(flag, true);
        }
        ASSERT_TRUE(openWith(run, saved));
        // A bare click in place of take(), so that the test controls the time. At 800 ms the clip
        // has reached its last frame, and this must not give input back early.
        ASSERT_TRUE(run.play("click G.continuebtn\nwait 100\nclick G." + std::string(f.zoom) + "\nclick G." +
                             f.part + "\nwait 800\nexpect frame:" + f.clip + " " +
                             std::to_string(f.clipStop) + "\n"));
        const std::string back = "click G." + closeup(f.zoom) + ".downbtn\n";
        // The first pass checks at 800 ms and waits the remaining 1200; the second checks at 2000
        // and waits 0. The 400 ms after the loop reach 2400, past the landing.
        for (int at : {800, 2000}) {
            SCOPED_TRACE(at);
            EXPECT_FALSE(run.game()->mouseChildren());
            EXPECT_FALSE(run.play(back));
            EXPECT_EQ(run.view(), f.zoom);
            ASSERT_TRUE(run.play("wait " + std::to_string(2000 - at) + "\n"));
        }
        ASSERT_TRUE(run.play("wait 400\n"));
        EXPECT_TRUE(run.game()->mouseChildren()) << "the landing gives input back";
        EXPECT_EQ(run.slot(f.item), "G.mcContent.mcContainer.i1");
        EXPECT_EQ(run.slot(YellowBall), "G.mcContent.mcContainer.i2");
        ASSERT_TRUE(run.play(back + "expect label:G " + f.room + "\n"));
    }
}

// Presses tried while the red ball flies (back to the room, the Water Bottle examined, balls 1 and 2
// dropped in) are refused; once it has landed every ball still goes into the bottle.
TEST(Level12, BallsTriedDuringTheRedBallsFlightAllReachTheWaterBottleAfterIt) {
    apptest::ScratchFolder folder;
    Level12Run run(folder.path() + "/data");
    ASSERT_TRUE(openWith(run, record("main2", {WaterBottle, YellowBall, LavenderBall, BlueBall},
                                     {"waterbattle_taken", "yellowball_taken", "lavanderball_taken",
                                      "blueball_taken", "Ahit1"})));
    ASSERT_TRUE(run.play("click G.continuebtn\nwait 100\nclick G.zoom4\n"
                         "click G.close4.Symbol4copy10_252.mc\nwait 600\n"));
    // The four tries must each fail while the ball flies, at 600 ms and shortly after. None may
    // leave a trace, or the drops after the landing would not all go through.
    EXPECT_FALSE(run.play("click G.close4.downbtn\n"));
    EXPECT_FALSE(run.play(openInner(run, WaterBottle, "iner1")));
    EXPECT_FALSE(run.drop(YellowBall, "G.inner1.A", 100));
    EXPECT_FALSE(run.drop(LavenderBall, "G.inner1.A", 100));
    ASSERT_TRUE(run.play("wait 2000\n"));
    EXPECT_TRUE(run.flag("redball_taken"));
    // The four items of the saved record and the red ball.
    EXPECT_EQ(run.visibleSlots(), 5);
    ASSERT_TRUE(run.play("click G.close4.downbtn\nexpect label:G main2\nclick G.main1\n" +
                         openInner(run, WaterBottle, "iner1")));
    for (int ball : {YellowBall, LavenderBall, BlueBall, RedBall}) {
        ASSERT_TRUE(run.drop(ball, "G.inner1.A", 3000)) << ball;
    }
    // Each ball has a flag of its own, so a ball that vanished from the bar without reaching the
    // bottle is named.
    for (const char* hit : {"i1_Hit", "i2_Hit", "i3_Hit", "i4_Hit"}) {
        EXPECT_TRUE(run.flag(hit)) << hit;
    }
}
