// Level 10 played through the whole app: from the home page through the three machine rooms and the
// computer's handle to the boat and the score page, from a fresh and from a continued record.
#include "detours.h"
#include "level3_run.h"
#include "levels/level10/level10.h"
#include "levels/packaged_levels.h"

#include <set>

namespace {

using level3test::Level3Run;
using level3test::take;
using level3test::visit;
using json = nlohmann::ordered_json;

constexpr int Key = 1, Hammer = 2, Lever = 3, YellowLever = 4, Scissor = 5, Wheel = 6, Cap = 7, Button = 8,
              Clue = 9, CommBox = 10, Box = 11, Tape = 12, TapePiece = 13, Wire = 14;

const std::string kTile = apptest::toTheTitlePage(10);
const std::string kNewGame = apptest::newGame(10);
const std::string kAgain = apptest::againToTheTitlePage(10);

// Turns each dial of a 10-face lock from its start face to the code's face.
std::string dial(const std::string& lock, const std::vector<int>& code, const std::vector<int>& start = {},
                 const std::string& then = "wait 1500\n") {
    return apptest::turn(lock, code, "N", start) + then;
}
std::string examine(Level3Run& run, int item) {
    return "click " + run.slot(item) + "\n";
}

using Step = std::function<::testing::AssertionResult(Level3Run&)>;
Step play(std::string text) {
    return [text = std::move(text)](Level3Run& run) { return run.play(text); };
}
Step drop(int item, std::string target, int ms = 1500) {
    return [item, target = std::move(target), ms](Level3Run& run) { return run.drop(item, target, ms); };
}
Step look(int item, std::string steps) {
    return [item, steps = std::move(steps)](Level3Run& run) { return run.play(examine(run, item) + steps); };
}

::testing::AssertionResult walk(Level3Run& run, const std::vector<Step>& steps) {
    for (std::size_t k = 0; k < steps.size(); ++k) {
        auto ok = steps[k](run);
        if (!ok) {
            return ok << " (step " << k << ", on " << run.view() << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// "main1": the clues, locks 1 to 4, the key box, the scissor and the hammer's door to "main2".
std::vector<Step> firstRoom() {
    return {
        play(visit("zoom25", "") +
             visit("zoom1", dial("close1.Symbol5_45", {6, 7, 5}) + take("close1.Symbol5_45.pt1")) +
             visit("zoom2", "") + "click G.zoom3\n" + dial("close3.Symbol9_218", {1, 2, 3, 4}, {2}) +
             take("close3.Symbol9_218.pt1") + "click G.taskpanel.btclose\nclick G.close3.downbtn\n" +
             "click G.zoom4\n"),
        drop(Key, "G.close4.box", 2500),
        play(take("close4.box.pt1") + "click G.close4.downbtn\n" + visit("zoom5", "") +
             visit("zoom6",
                   dial("close6.Symbol13copy_219", {1, 4, 3, 4}, {2}) + take("close6.Symbol13copy_219.pt1")) +
             visit("zoom7", take("close7.Symbol65_220.pt1")) +
             "click G.zoom8\nclick G.close8.zoom9\nclick G.close9.downbtn\n" +
             visit("zoom10", dial("close10.Symbol21_54", {6, 3, 9}) + take("close10.Symbol21_54.pt1")) +
             "click G.zoom11\n"),
        drop(Hammer, "G.close11.door", 2500),
        play("click G.close11.door.main2\nexpect label:G main2\n"),
    };
}

// "main2": the drawer and the cap, locks 5 to 7, the light panel, the wire and the wheel door.
std::vector<Step> secondRoom() {
    std::string light;
    for (int k = 1; k <= 17; ++k) {
        light += "click G.close14.box.button1\n";
        if (k == 5 || k == 8 || k == 15) {
            light += "wait 1500\n";
        }
    }
    light += "wait 5000\n";
    return {
        play(visit("zoom12", "click G.close12.Symbol24_173.mc\nexpect levelflag:open1 true\nwait 3000\n"
                             "click G.close12.Symbol24_173.mc\nexpect levelflag:open2 true\nwait 3000\n" +
                                 take("close12.Symbol24_173.pt1"))),
        look(Cap,
             "expect label:G iner1\nclick G.inner1.Symbol26_255.mc\nwait 1500\nclick G.inner1.closeBtn\n"),
        play(visit("zoom13", dial("close13.Symbol27_177", {8, 10, 5}) + take("close13.Symbol27_177.pt1")) +
             "click G.zoom14\n"),
        drop(Button, "G.close14.box", 300),
        play(light + "click G.close14.downbtn\nclick G.zoom15\nclick G.close15.Symbol35_182.zoom16\n" +
             dial("close16.Symbol72copy3_229", {2, 5, 8, 10}) + "expect label:G zoom15\n" +
             take("close15.Symbol35_182.pt1") + "click G.close15.downbtn\n"),
        look(Clue, "expect label:G iner2\nclick G.inner2.closeBtn\n"),
        play(visit("zoom17",
                   dial("close17.Symbol40copy_230", {1, 3, 3}, {2}) + take("close17.Symbol40copy_230.pt1")) +
             visit("zoom26", take("close26.Symbol23_195.pt1")) + "click G.zoom18\n"),
        drop(Wheel, "G.close18.door.m", 2500),
        play("click G.taskpanel.btclose\nclick G.close18.door.main3\nexpect label:G main3\n"),
    };
}

// "main3" and back: the box's clue, the tape piece on the pipe, clue 8, then the computer.
std::vector<Step> thirdRoom() {
    return {
        play(visit("zoom20", take("close20.Symbol70_208.pt1"))),
        look(Box,
             "expect label:G iner3\nclick G.inner3.Symbol42_256.mc\nwait 1500\nclick G.inner3.closeBtn\n"),
        play(visit("zoom21", take("close21.Symbol71_235.pt1"))),
        look(Tape, "expect label:G iner4\n"),
        drop(Scissor, "G.inner4.tape", 4000),
        play(take("inner4.tape.pt1") + "click G.inner4.closeBtn\nclick G.main2\nclick G.zoom23\n"),
        drop(TapePiece, "G.close23.pipe", 2000),
        play("click G.close23.downbtn\n" + visit("zoom22", "") +
             "click G.Symbol59_192.main3\nclick G.zoom19\n"),
        drop(Lever, "G.close19.blacklever", 2000),
        drop(YellowLever, "G.close19.yelowlever", 1500),
        play("click G.close19.yelowlever.zoom27\n" + dial("close27.Symbol67_240", {4}) +
             "expect label:G zoom19\n"),
        drop(CommBox, "G.close19.box", 300),
        drop(Wire, "G.close19.box", 2000),
        play(dial("close19.computer", {2, 6, 7, 9}) + "wait 1000\nclick G.close19.computer.mc\nwait 3000\n" +
             "expect label:G zoom24\nwait 2000\n"),
    };
}

// After every step in a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the game is still won.
namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    apptest::expectWinsWithDetours<Level3Run>(
        how, 10, level3test::kToTheLevel + kNewGame, [](Level3Run& run) {
            auto ok = ::testing::AssertionSuccess();
            if (ok)
                ok = walk(run, firstRoom());
            if (ok)
                ok = walk(run, secondRoom());
            if (ok)
                ok = walk(run, thirdRoom());
            if (ok)
                ok = run.play("click G.taskpanel.btclose\nwait 4000\nexpect label:G cong\n");
            return ok;
        });
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 4;

class Level10Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(Level10Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Level10, Level10Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

TEST(Level10, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level3Run run(data);
        ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
        ASSERT_TRUE(walk(run, firstRoom()));
        EXPECT_TRUE(run.flag("task1"));
        ASSERT_TRUE(walk(run, secondRoom()));
        EXPECT_TRUE(run.flag("task2"));
        EXPECT_TRUE(run.flag("Clue9_Saw"));
        EXPECT_EQ(run.slot(Cap), "G.mcContent.mcContainer.none") << "lock 5 took the Cap";
        ASSERT_TRUE(walk(run, thirdRoom()));
        EXPECT_TRUE(run.flag("open6"));
        EXPECT_TRUE(run.flag("task3"));
        EXPECT_EQ(run.slot(Tape), "G.mcContent.mcContainer.none");
        ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 4000\nexpect label:G cong\n"));
        run.expectCompleted("Game10");
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
    }
    Level3Run again(data);
    ASSERT_TRUE(again.play("set adverts.interstitial.fills false\nwait 6658\n"));
    again.expectCompleted("Game10");
}

std::vector<Step> part(const std::vector<Step>& steps, std::size_t from, std::size_t to) {
    return {steps.begin() + static_cast<std::ptrdiff_t>(from),
            steps.begin() + static_cast<std::ptrdiff_t>(to)};
}

// Left in a close-up, then in the Tape's inner view: each continues in the saved view with the saved
// items, flags and clock, and the game is won from there.
TEST(Level10, LeftInACloseUpAndInAnInnerViewContinuesAndIsWon) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    const std::vector<Step> second = secondRoom();
    const std::vector<Step> third = thirdRoom();
    int clock = 0;
    {
        Level3Run run(data);
        ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
        ASSERT_TRUE(walk(run, firstRoom()));
        ASSERT_TRUE(walk(run, part(second, 0, 3)));
        ASSERT_EQ(run.view(), "zoom14");
        clock = run.game()->state().count("timeCount");
        ASSERT_TRUE(run.play("background\n"));
    }
    {
        Level3Run run(data);
        ASSERT_TRUE(run.play(kAgain + "click G.continuebtn\nwait 100\nexpect label:G zoom14\n"));
        EXPECT_GE(clock, 1);
        EXPECT_GE(run.game()->state().count("timeCount"), clock);
        EXPECT_LE(run.game()->state().count("timeCount"), clock + 1);
        EXPECT_TRUE(run.flag("num5_Corrected"));
        EXPECT_TRUE(run.flag("task1"));
        EXPECT_NE(run.slot(Button), "G.mcContent.mcContainer.none");
        EXPECT_EQ(run.slot(Cap), "G.mcContent.mcContainer.none");
        ASSERT_TRUE(walk(run, part(second, 3, second.size())));
        ASSERT_TRUE(walk(run, part(third, 0, 4)));
        ASSERT_EQ(run.view(), "iner4");
        ASSERT_TRUE(run.play("background\n"));
    }
    Level3Run run(data);
    // Inner views are not saved: the game continues where the Tape was examined, its slot shown.
    ASSERT_TRUE(run.play(kAgain + "click G.continuebtn\nwait 100\nexpect label:G main3\n"));
    EXPECT_TRUE(run.flag("Clue7_Saw"));
    EXPECT_TRUE(run.flag("task2"));
    EXPECT_NE(run.slot(Tape), "G.mcContent.mcContainer.none");
    ASSERT_TRUE(walk(run, {look(Tape, "expect label:G iner4\n")}));
    ASSERT_TRUE(walk(run, part(third, 4, third.size())));
    EXPECT_TRUE(run.flag("task3"));
    ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 4000\nexpect label:G cong\n"));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game10"], true);
}

// Left in the boat scene after task 3, the continued game plays the boat again and goes on to
// "final", then to the score page.
TEST(Level10, ContinuedInTheBoatSceneAfterTaskThreeGoesToFinal) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level3Run run(data);
        ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
        ASSERT_TRUE(walk(run, firstRoom()) && walk(run, secondRoom()) && walk(run, thirdRoom()));
        ASSERT_TRUE(run.flag("task3"));
        ASSERT_TRUE(run.play("background\n"));
    }
    Level3Run run(data);
    ASSERT_TRUE(run.play(kAgain + "click G.continuebtn\nwait 100\nexpect label:G zoom24\nwait 1500\n"
                                  "expect label:G final\nwait 4000\n"
                                  "expect label:G cong\n"));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game10"], true);
}

// A record with flags but without the save marker is not restored: no continue button, a fresh game.
TEST(Level10, ARecordWithoutTheSaveMarkerStartsFresh) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level3Run run(data);
        ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
        ASSERT_TRUE(walk(run, part(firstRoom(), 0, 1)));
        ASSERT_TRUE(run.flag("hammer_taken1"));
        run.game()->state().erase("saved");
        ASSERT_TRUE(run.play("background\n"));
    }
    Level3Run run(data);
    ASSERT_TRUE(run.play(kAgain + "expect visible:G.continuebtn false\n"));
    EXPECT_FALSE(run.flag("hammer_taken1"));
    EXPECT_FALSE(run.flag("Clue1_Saw"));
}

// A drop the rules refuse: the item back in its slot and the level record as it was.
::testing::AssertionResult refusedDrop(Level3Run& run, int item, const std::string& target) {
    const std::string home = run.slot(item);
    const json before = run.record();
    auto ok = run.drop(item, target);
    if (!ok) {
        return ok;
    }
    if (run.slot(item) != home) {
        return ::testing::AssertionFailure()
               << "item " << item << " left " << home << " for " << run.slot(item);
    }
    if (run.record() != before) {
        return ::testing::AssertionFailure() << "item " << item << " on " << target << " changed the record";
    }
    return ::testing::AssertionSuccess();
}
// Presses the rules refuse: the view and the level record as they were.
::testing::AssertionResult refusedPlay(Level3Run& run, const std::string& text) {
    const std::string view = run.view();
    const json before = run.record();
    auto ok = run.play(text);
    if (!ok) {
        return ok;
    }
    if (run.view() != view || run.record() != before) {
        return ::testing::AssertionFailure() << "the press changed the game (now on " << run.view() << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST(Level10, RefusedActionsLeaveTheItemHomeAndTheStateUnchanged) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
    // Lock 2's sounding copy with N1 left on its start face 2.
    ASSERT_TRUE(run.play(visit("zoom2", "") + "click G.zoom3\n"));
    EXPECT_TRUE(refusedPlay(run, dial("close3.Symbol9_218", {2, 2, 3, 4}, {2})));
    EXPECT_FALSE(run.flag("num2_Corrected"));
    ASSERT_TRUE(run.play("click G.close3.downbtn\n"));
    const std::vector<Step> first = firstRoom();
    ASSERT_TRUE(walk(run, part(first, 0, 1)));
    // The Key on the hammer's door: the right kind of target in the wrong view.
    ASSERT_TRUE(run.play("click G.close4.downbtn\nclick G.zoom11\n"));
    EXPECT_TRUE(refusedDrop(run, Key, "G.close11.door"));
    ASSERT_TRUE(run.play("expect frame:G.close11.door 1\nclick G.close11.downbtn\nclick G.zoom4\n"));
    ASSERT_TRUE(walk(run, part(first, 1, first.size())));
    // Lock 7 on its code before the clue paper was read.
    const std::vector<Step> second = secondRoom();
    ASSERT_TRUE(walk(run, part(second, 0, 5)));
    ASSERT_TRUE(run.play("click G.zoom17\n"));
    EXPECT_TRUE(refusedPlay(run, dial("close17.Symbol40copy_230", {1, 3, 3}, {2})));
    EXPECT_FALSE(run.flag("num7_Corrected"));
    ASSERT_TRUE(run.play("click G.close17.downbtn\n"));
    ASSERT_TRUE(walk(run, part(second, 5, second.size())));
    // The Tape (not its piece) on the pipe.
    ASSERT_TRUE(run.play(visit("zoom20", take("close20.Symbol70_208.pt1")) +
                         visit("zoom21", take("close21.Symbol71_235.pt1")) +
                         "click G.main2\nclick G.zoom23\n"));
    // The Tape is examined, never dragged: the press opens its view and the pipe stays bare.
    ASSERT_EQ(run.view(), "zoom23");
    const std::string tapeHome = run.slot(Tape);
    const json beforeTape = run.record();
    ASSERT_TRUE(run.drop(Tape, "G.close23.pipe"));
    EXPECT_EQ(run.view(), "iner4");
    ASSERT_TRUE(run.play("click G.inner4.closeBtn\n"));
    EXPECT_EQ(run.slot(Tape), tapeHome);
    EXPECT_EQ(run.record(), beforeTape);
    EXPECT_FALSE(run.flag("tapepiece_hit1"));
    ASSERT_TRUE(
        run.play("expect frame:G.close23.pipe 1\nclick G.close23.downbtn\nclick G.Symbol59_192.main3\n"));
    // An examinable item pressed in an inner view neither opens its own view nor moves.
    ASSERT_TRUE(run.play(examine(run, Box) + "expect label:G iner3\n"));
    const std::string tape = run.slot(Tape);
    EXPECT_TRUE(refusedPlay(run, "click " + tape + "\n"));
    EXPECT_EQ(run.slot(Tape), tape);
    ASSERT_TRUE(
        run.play("click G.inner3.Symbol42_256.mc\nwait 1500\nclick G.inner3.closeBtn\nclick G.zoom19\n"));
    // The wire before the communication box, and the black lever's Lever on the yellow socket.
    EXPECT_TRUE(refusedDrop(run, Wire, "G.close19.box"));
    EXPECT_TRUE(refusedDrop(run, Lever, "G.close19.yelowlever"));
    ASSERT_TRUE(run.play("expect frame:G.close19.box 1\nexpect frame:G.close19.yelowlever 1\n"
                         "click G.close19.downbtn\n"));
    const std::vector<Step> third = thirdRoom();
    ASSERT_TRUE(walk(run, part(third, 3, 8)));
    ASSERT_TRUE(run.flag("Clue8_Saw"));
    // Lock 8 on its face with clue 8 seen but the black lever not placed.
    ASSERT_TRUE(
        walk(run, {drop(YellowLever, "G.close19.yelowlever"), play("click G.close19.yelowlever.zoom27\n")}));
    EXPECT_TRUE(refusedPlay(run, dial("close27.Symbol67_240", {4})));
    EXPECT_FALSE(run.flag("num8_Corrected"));
}

const std::string kConfirm = "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\n";
const std::string kNone = "G.mcContent.mcContainer.none";

// The level's flags set as a later game would have them; the view's entry then rebuilds it.
void setFlags(Level3Run& run, std::initializer_list<const char*> flags) {
    for (const char* f : flags) {
        run.game()->state().set(f, true);
    }
}
// Hint requests by flags, view and clip label: the hint kind, its target or page, its key, and
// whether the shell charges for it.
TEST(Level10, HintRequestsGiveTheirRowsHintChargedOncePerKey) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
    const int wallet = run.coins();
    // main1 fresh: HID 1 ("zoom7"), charged under "101"; two presses during the coin's flight show one.
    const int glows = run.heard("glSound");
    ASSERT_TRUE(run.play("click G.hint_btn\nexpect visible:MainScreen.HMc1 true\n" + kConfirm +
                         "wait 100\nclick G.hint_btn\nwait 1500\n"
                         "expect visible:G.BGHintpath_mc true\nexpect frame:G.BGHintpath_mc 1\n"));
    EXPECT_TRUE(run.holds("SarrShownHint", "101"));
    const int price = wallet - run.coins();
    EXPECT_GT(price, 0);
    EXPECT_EQ(run.heard("glSound"), glows + 1) << "one hint for two presses";
    run.askBeforeCharges();
    // main2 with every other hotspot hidden: HID 20 ("zoom18"), free once "zoom18" was entered.
    setFlags(run, {"wire_taken1", "cap_taken1", "button_taken1", "num6_Corrected", "clue_taken1",
                   "box_taken1", "tapepiece_hit1", "num8_Corrected"});
    run.game()->navigate("main2");
    ASSERT_TRUE(run.play("click G.zoom18\nclick G.close18.downbtn\nclick G.hint_btn\nwait 100\n"
                         "expect frame:G.BGHintpath_mc 20\n"));
    EXPECT_EQ(run.coins(), wallet - price);
    // Key 517: paid in zoom22, free in zoom23; both glow HID 20 of main2.
    setFlags(run, {"Clue4_Saw", "num4_Corrected", "wheel_taken1"});
    run.game()->navigate("zoom22");
    ASSERT_TRUE(run.play("click G.hint_btn\n" + kConfirm +
                         "wait 1500\nexpect label:G main2\nexpect frame:G.BGHintpath_mc 20\n"));
    EXPECT_TRUE(run.holds("ZSarrShownHint", "10517"));
    EXPECT_EQ(run.coins(), wallet - 2 * price);
    run.game()->navigate("zoom23");
    ASSERT_TRUE(run.play("click G.hint_btn\nwait 100\n"
                         "expect label:G main2\nexpect frame:G.BGHintpath_mc 20\n"));
    EXPECT_EQ(run.coins(), wallet - 2 * price);
    // zoom27 after lock 8: its clue-panel row has no page, so nothing shows and nothing is charged.
    setFlags(run,
             {"Clue3_Saw", "num3_Corrected", "lever_taken2", "tape_taken1", "tapepiece_taken1", "Clue8_Saw"});
    run.game()->navigate("zoom27");
    ASSERT_TRUE(run.play("click G.hint_btn\nwait 1500\nexpect visible:G.mcHintContainer false\n"));
    EXPECT_FALSE(run.holds("ZSarrShownHint", "1064"));
    // zoom24 has no rule; zoom19 after the handle has none either.
    run.game()->navigate("zoom24");
    ASSERT_TRUE(
        run.play("wait 1500\nexpect label:G zoom24\nclick G.hint_btn\nwait 100\n"
                 "expect visible:G.FreeZoomHintpath_mc false\nexpect visible:G.BGHintpath_mc false\n"));
    EXPECT_EQ(run.coins(), wallet - 2 * price);
}

// iner4 before the Scissor: the Tape's slot shows first, then the go-to to main1's HID 1 under key 86;
// with the Scissor, the item hint's key 1 also makes zoom15's lock-5 row free.
TEST(Level10, TheTapesInnerViewShowsItsSlotBeforeTheGoToAndSharesKeyOne) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
    ASSERT_TRUE(walk(run, firstRoom()) && walk(run, secondRoom()));
    ASSERT_TRUE(run.play(visit("zoom21", take("close21.Symbol71_235.pt1"))));
    run.game()->state().setUnsaved("scissor_taken1", false);
    const int wallet = run.coins();
    ASSERT_TRUE(run.play(examine(run, Tape) + "expect label:G iner4\n"));
    EXPECT_EQ(run.slot(Tape), kNone);
    ASSERT_TRUE(run.play("click G.hint_btn\nexpect visible:MainScreen.HMc1 true\n"));
    EXPECT_NE(run.slot(Tape), kNone) << "the slot shows before the shell answers";
    ASSERT_TRUE(run.play(kConfirm + "wait 1500\nexpect label:G main1\nexpect frame:G.BGHintpath_mc 1\n"));
    EXPECT_TRUE(run.holds("ZSarrShownHint", "1086"));
    const int price = wallet - run.coins();
    EXPECT_GT(price, 0);
    run.askBeforeCharges();
    run.game()->state().setUnsaved("scissor_taken1", true);
    run.game()->navigate("main3");
    ASSERT_TRUE(run.play(examine(run, Tape) + "expect label:G iner4\nclick G.hint_btn\n" + kConfirm +
                         "wait 1500\nexpect visible:G.InvenHintpath_mc true\n"));
    EXPECT_TRUE(run.holds("ZSarrShownHint", "101"));
    EXPECT_EQ(run.coins(), wallet - 2 * price);
    // zoom15 with clue 5 seen and lock 5 shut: its go-to to "zoom13" under key 1, now free.
    run.game()->state().setUnsaved("num5_Corrected", false);
    run.game()->state().setUnsaved("num6_Corrected", false);
    run.game()->navigate("zoom15");
    ASSERT_TRUE(
        run.play("click G.hint_btn\nwait 100\nexpect label:G main2\nexpect frame:G.BGHintpath_mc 14\n"));
    EXPECT_EQ(run.coins(), wallet - 2 * price);
}

// A hotspot entered before is a free hint: "zoom7" visited, main1's HID 1 glows without a charge.
TEST(Level10, AVisitedHotspotsRoomHintIsFree) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
    const int wallet = run.coins();
    ASSERT_TRUE(run.play(visit("zoom7", "") +
                         "click G.hint_btn\nwait 100\n"
                         "expect visible:G.BGHintpath_mc true\nexpect frame:G.BGHintpath_mc 1\n"));
    EXPECT_TRUE(run.holds("SarrShownHint", "101"));
    EXPECT_EQ(run.coins(), wallet);
}

// Navigation answers the pointer going down, also after the app came back from the background.
TEST(Level10, NavigationStaysOnPointerDownAfterABackgroundReturn) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame +
                         "down G.zoom7\nexpect label:G zoom7\n"
                         "click G.close7.downbtn\n"
                         "background\nforeground\nwait 500\n"));
    if (run.answer("visible:MainScreen.popupMc").get<bool>()) {
        ASSERT_TRUE(run.play("click MainScreen.popupMc.continu\n"));
    }
    ASSERT_TRUE(run.play("down G.zoom25\nexpect label:G zoom25\n"));
    EXPECT_TRUE(run.flag("Clue1_Saw"));
}

// The counting light panel: presses between the counts only count; the 5th, 8th, 15th and 17th move
// the light a stop each, and 3000 ms after the 17th its last run shows clue 9 and the count restarts.
TEST(Level10, TheLightPanelMovesOnItsCountsAndShowsClueNineAfterTheSeventeenth) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
    setFlags(run, {"button_hit1"});
    run.game()->navigate("zoom14");
    const auto press = [&run](int times, int ms) {
        std::string text;
        for (int k = 0; k < times; ++k) {
            text += "click G.close14.box.button1\n";
        }
        return run.play(text + "wait " + std::to_string(ms) + "\n");
    };
    ASSERT_TRUE(run.play("expect frame:G.close14.box 2\n"));
    ASSERT_TRUE(press(4, 500) && run.play("expect frame:G.close14.box.S1 1\n"));
    ASSERT_TRUE(press(1, 1500) && run.play("expect frame:G.close14.box.S1 5\n"));
    ASSERT_TRUE(press(3, 1500) && run.play("expect frame:G.close14.box.S1 17\n"));
    ASSERT_TRUE(press(7, 1500) && run.play("expect frame:G.close14.box.S1 29\n"));
    ASSERT_TRUE(press(2, 1500) && run.play("expect frame:G.close14.box.S1 37\n"));
    EXPECT_FALSE(run.game()->mouseChildren()) << "input waits for the last run";
    EXPECT_FALSE(run.flag("Clue9_Saw"));
    ASSERT_TRUE(run.play("wait 3000\nexpect frame:G.close14.box.S1 1\n"));
    EXPECT_TRUE(run.flag("Clue9_Saw"));
    EXPECT_TRUE(run.game()->mouseChildren());
    ASSERT_TRUE(press(5, 1500) && run.play("expect frame:G.close14.box.S1 5\n"));
}

// Lock 8 solved and left before its delay: the move to "zoom19" goes with the view, the lock stays
// solved and shows open at the next entry.
TEST(Level10, ALockLeftDuringItsDelayStaysSolvedAndDoesNotMoveTheGame) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
    setFlags(run, {"lever_hit1", "lever_hit2", "Clue8_Saw"});
    run.game()->navigate("zoom19");
    ASSERT_TRUE(run.play("click G.close19.yelowlever.zoom27\nexpect label:G zoom27\n"
                         "click G.close27.Symbol67_240.N1\nclick G.close27.Symbol67_240.N1\n"
                         "click G.close27.Symbol67_240.N1\nclick G.close27.downbtn\nwait 1500\n"
                         "expect label:G main3\n"));
    EXPECT_TRUE(run.flag("num8_Corrected"));
    ASSERT_TRUE(run.play("click G.zoom19\nexpect visible:G.close19.yelowlever.zoom27 false\n"
                         "expect frame:G.close19.computer 13\n"));
    run.game()->navigate("zoom27");
    ASSERT_TRUE(run.play("expect frame:G.close27.Symbol67_240 2\n"));
}

// A lock's close-up before its clue shows page 4 for 3500 ms, an item's close-up page 5 until the item
// was used there; once the clue was seen the lock's view shows nothing.
TEST(Level10, CloseUpsShowTheirMessagePageUntilTheClueIsSeenOrTheItemUsed) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
    ASSERT_TRUE(run.play("click G.zoom1\nexpect visible:G.Mtxt true\nexpect frame:G.Mtxt 4\nwait 3400\n"
                         "expect visible:G.Mtxt true\nwait 200\nexpect visible:G.Mtxt false\n"
                         "click G.close1.downbtn\nclick G.zoom4\nexpect visible:G.Mtxt true\n"
                         "expect frame:G.Mtxt 5\nclick G.close4.downbtn\nwait 3600\n" +
                         visit("zoom25", "") + "click G.zoom1\nexpect visible:G.Mtxt false\n"));
    EXPECT_EQ(run.answer("levelrecord")["labelname"], "zoom1");
}

// Once the handle was pulled, "zoom19" replays the computer's final run and ends in the boat scene.
TEST(Level10, Zoom19AfterTheHandleReplaysTheFinalRunToTheBoat) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
    setFlags(run, {"lever_hit1", "lever_hit2", "num8_Corrected", "box_hit1", "wire_hit1", "Clue7_Saw",
                   "num9_Corrected", "open6"});
    run.game()->navigate("zoom19");
    EXPECT_EQ(run.view(), "zoom19");
    ASSERT_TRUE(run.play("wait 100\n"));
    EXPECT_EQ(run.view(), "zoom19");
    const int frame = run.answer("frame:G.close19.computer").get<int>();
    EXPECT_GE(frame, 34);
    EXPECT_LT(frame, 54);
    EXPECT_FALSE(run.game()->mouseChildren());
    ASSERT_TRUE(run.play("expect frame:G.close19.blacklever.i1 2\nwait 3000\nexpect label:G zoom24\n"));
}

} // namespace

// The title page's own UI: the menu button clicks, then leaves through the shell; the language button stops
// every sound as it shows and again when pressed, then clicks; the instructions' language button only calls
// the shell and its text holder shows the language's frame.
TEST(Level10, TheTitlePagesMenuAndLanguageButtonsAndTheTextHolder) {
    {
        apptest::ScratchFolder folder;
        Level3Run run(folder.path() + "/data");
        ASSERT_TRUE(run.play(level3test::kToTheLevel + kTile +
                             "click G.playbtn\nexpect label:G inst\n"
                             "expect frame:G.Symbol4copy4_93.txt 1\n"));
        const int clicks = run.heard("ClickSnd1");
        ASSERT_TRUE(
            run.play("click G.Symbol13copy3_2.lan_btn\nexpect visible:MainScreen.languagePanel true\n"));
        EXPECT_EQ(run.heard("ClickSnd1"), clicks) << "the instructions' language button is silent";
    }
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kTile));
    const std::size_t before = run.answer("sounds").size();
    ASSERT_TRUE(run.play("click G.Symbol7copy12_13.MainMeneumc\n"));
    const json left = run.answer("sounds");
    ASSERT_GT(left.size(), before);
    EXPECT_TRUE(left[before].get<std::string>().starts_with("play ClickSnd1 "))
        << "the click comes before leaving";
    ASSERT_TRUE(run.play("wait 3000\nexpect label:MainScreen gameselection\n" + kTile));
    auto stops = [&run] {
        const json sounds = run.answer("sounds");
        return std::count(sounds.begin(), sounds.end(), json("stopAll"));
    };
    const auto shown = stops();
    EXPECT_GE(shown, 1);
    const int clicks = run.heard("ClickSnd1");
    ASSERT_TRUE(run.play("click G.Symbol13copy_6.lan_btn\nwait 100\n"));
    EXPECT_GT(stops(), shown);
    EXPECT_EQ(run.heard("ClickSnd1"), clicks + 1);
}

// The title page's social link opens the maker's page outside on a click only, and the level stays on
// its title page; the play screen's walkthrough button writes the level's link at its id.
TEST(Level10, TheSocialLinkOpensTheMakersPageAndTheWalkthroughButtonItsLink) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kTile + "down G.web06_10\n"));
    EXPECT_EQ(run.answer("services:url"), json::array());
    ASSERT_TRUE(run.play("click G.web06_10\nexpect label:G start\n"));
    EXPECT_EQ(run.answer("services:url"), json::array({"url open https://social.example.invalid/page-a"}));
    ASSERT_TRUE(run.play("click G.playbtn\nclick G.backbtn\nwait 100\nclick G.taskpanel.btclose\n"
                         "expect visible:G.walkthrough false\n"
                         "down G.Symbol1copy12_99\n"));
    EXPECT_EQ(run.answer("field:arrWalkthroughUrl")[10], "https://video.example/escape-10");
}

// Each press on the drawer hides a showing hint glow at once, as its flag is set.
TEST(Level10, TheDrawersPressesHideTheHintGlows) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
    run.game()->navigate("zoom12");
    auto glow = run.game()->child("BGHintpath_mc");
    ASSERT_TRUE(glow);
    for (const char* flag : {"open1", "open2"}) {
        SCOPED_TRACE(flag);
        glow->setVisible(true);
        ASSERT_TRUE(run.play("wait 100\nclick G.close12.Symbol24_173.mc\n"));
        EXPECT_FALSE(glow->visible());
        EXPECT_EQ(run.record()[flag], true);
        ASSERT_TRUE(run.play("wait 3000\n"));
    }
}

// The drawer's cap hides the hint glows when taken; the pipe in "main2" shows the taped pipe once the
// piece is on it, and stays silent.
TEST(Level10, TheCapHidesTheGlowsAndTheRoomsPipeFollowsItsCloseUp) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
    run.game()->navigate("main2");
    ASSERT_TRUE(run.play("wait 100\nexpect frame:G.Symbol50_197 1\n"));
    setFlags(run, {"open1", "open2"});
    run.game()->navigate("zoom12");
    auto glow = run.game()->child("BGHintpath_mc");
    ASSERT_TRUE(glow);
    glow->setVisible(true);
    ASSERT_TRUE(run.play("wait 100\n" + take("close12.Symbol24_173.pt1")));
    EXPECT_TRUE(run.flag("cap_taken1"));
    EXPECT_FALSE(glow->visible());
    const int hisses = run.heard("Mair");
    setFlags(run, {"tapepiece_hit1"});
    run.game()->navigate("main2");
    ASSERT_TRUE(run.play("wait 100\nexpect frame:G.Symbol50_197 19\n"));
    EXPECT_EQ(run.heard("Mair"), hisses);
}

// The room views' second copies stand on the state of their close-up's flags: shut, then solved or
// used, then emptied once their item was taken; the clue copy shows clue 8 without marking it seen.
TEST(Level10, RoomCopiesShowTheStateOfTheirCloseUpsFlags) {
    struct Row {
        const char* view;
        std::vector<const char*> flags; // set before the view is entered again
        std::string expects;
    };
    const std::vector<Row> rows = {
        {"main1",
         {},
         "expect frame:G.Symbol9copy_42 1\nexpect frame:G.Symbol13_49 1\n"
         "expect visible:G.Symbol65copy_57.pt1 true\n"},
        {"main1",
         {"num2_Corrected", "num3_Corrected"},
         "expect frame:G.Symbol9copy_42 15\nexpect visible:G.Symbol9copy_42.pt1 true\n"
         "expect frame:G.Symbol13_49 13\nexpect visible:G.Symbol13_49.pt1 true\n"},
        {"main1",
         {"hammer_taken1", "lever_taken2", "scissor_taken1"},
         "expect visible:G.Symbol9copy_42.pt1 false\nexpect visible:G.Symbol13_49.pt1 false\n"
         "expect visible:G.Symbol65copy_57.pt1 false\n"},
        {"main2",
         {},
         "expect frame:G.Symbol72copy_185 1\nexpect frame:G.Symbol40_200 1\n"
         "expect frame:G.Symbol15copy_190 1\nexpect frame:G.Symbol16copy_222 1\n"
         "expect frame:G.Symbol16copy_222.n2 1\n"},
        {"main2",
         {"num6_Corrected", "num7_Corrected", "tapepiece_hit1", "button_hit1"},
         "expect frame:G.Symbol72copy_185 2\nexpect frame:G.Symbol40_200 14\n"
         "expect visible:G.Symbol40_200.pt1 true\nexpect frame:G.Symbol15copy_190 2\n"
         "expect frame:G.Symbol16copy_222 2\nexpect frame:G.Symbol16copy_222.n2 1\n"},
        {"main2",
         {"box_taken1", "Clue9_Saw"},
         "expect visible:G.Symbol40_200.pt1 false\nexpect frame:G.Symbol16copy_222.n2 16\n"},
        {"main3", {}, "expect visible:G.Symbol71copy_210.pt1 true\n"},
        {"main3", {"tape_taken1"}, "expect visible:G.Symbol71copy_210.pt1 false\n"},
    };
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
    for (const Row& row : rows) {
        for (const char* f : row.flags) {
            run.game()->state().set(f, true);
        }
        run.game()->navigate("zoom26");
        run.game()->navigate(row.view);
        EXPECT_TRUE(run.play("wait 100\n" + row.expects)) << row.view;
    }
    EXPECT_FALSE(run.flag("Clue8_Saw")) << "only the close-up's clue clip marks clue 8 seen";
}

// A silent lock copy turns its dials from face 1 without a sound, opens only with its clue seen,
// leaves input on while its opening waits and gives its item without a step of its own; the plain
// pick-up copies give theirs without a step; lock 6's room copy takes no presses; the panel's copy
// lights clue 9 at each press of its button with input off meanwhile, and takes no press once clue 9
// was seen at entry.
TEST(Level10, SilentAndPlainCopiesActWithoutSoundsOrStepsOfTheirOwn) {
    apptest::ScratchFolder folder;
    Level3Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(level3test::kToTheLevel + kNewGame));
    // Enters the room view with the hotspots over the copies put aside for this visit.
    auto enter = [&run](const char* view, std::initializer_list<const char*> spots) {
        run.game()->navigate("zoom26");
        run.game()->navigate(view);
        for (const char* s : spots) {
            run.game()->child(s)->setVisible(false);
        }
        return run.play("wait 100\n");
    };
    ASSERT_TRUE(enter("main1", {"zoom3", "zoom6", "zoom7"}));
    const int clicks = run.heard("ClickSnd1"), slides = run.heard("Slide1");
    const int steps = run.count("pcount");
    ASSERT_TRUE(run.play("expect frame:G.Symbol9copy_42.N1 1\n" + dial("Symbol13_49", {1, 4, 3, 4}) +
                         "expect frame:G.Symbol13_49 1\n"));
    EXPECT_FALSE(run.flag("num3_Corrected")) << "clue 3 unseen";
    setFlags(run, {"Clue2_Saw"});
    ASSERT_TRUE(run.play(dial("Symbol9copy_42", {1, 2, 3, 4}, {}, "")));
    EXPECT_TRUE(run.flag("num2_Corrected"));
    EXPECT_TRUE(run.game()->mouseChildren()) << "input stays on while the opening waits";
    ASSERT_TRUE(run.play("wait 1500\nexpect frame:G.Symbol9copy_42 15\n" + take("Symbol9copy_42.pt1")));
    EXPECT_EQ(run.heard("ClickSnd1"), clicks);
    EXPECT_EQ(run.heard("Slide1"), slides);
    // The hammer's task panel, closed with a click of its own.
    ASSERT_TRUE(run.play("click G.taskpanel.btclose\n" + take("Symbol65copy_57.pt1")));
    EXPECT_TRUE(run.flag("hammer_taken1"));
    EXPECT_TRUE(run.flag("scissor_taken1"));
    EXPECT_NE(run.slot(Hammer), "G.mcContent.mcContainer.none");
    EXPECT_NE(run.slot(Scissor), "G.mcContent.mcContainer.none");
    EXPECT_EQ(run.count("pcount"), steps);

    ASSERT_TRUE(enter("main3", {"zoom21"}));
    ASSERT_TRUE(run.play(take("Symbol71copy_210.pt1")));
    EXPECT_TRUE(run.flag("tape_taken1"));
    EXPECT_NE(run.slot(Tape), "G.mcContent.mcContainer.none");
    EXPECT_EQ(run.count("pcount"), steps);

    setFlags(run, {"button_hit1"});
    ASSERT_TRUE(enter("main2", {"zoom14", "zoom15"}));
    ASSERT_TRUE(run.play("click G.Symbol72copy_185.N1\nexpect frame:G.Symbol72copy_185.N1 1\n"));
    auto glow = run.game()->child("BGHintpath_mc");
    ASSERT_TRUE(glow);
    glow->setVisible(true);
    const int panelClicks = run.heard("ClickSnd1");
    ASSERT_TRUE(run.play("click G.Symbol16copy_222.button1\nwait 100\n"));
    EXPECT_TRUE(run.flag("Clue9_Saw"));
    EXPECT_FALSE(glow->visible());
    EXPECT_FALSE(run.game()->mouseChildren()) << "input waits for the light";
    ASSERT_TRUE(run.play("wait 1500\nexpect frame:G.Symbol16copy_222.n2 16\n"));
    EXPECT_TRUE(run.game()->mouseChildren());
    ASSERT_TRUE(run.play("click G.Symbol16copy_222.button1\nwait 100\n"));
    EXPECT_LT(run.game()->child<platform::Clip>("Symbol16copy_222.n2")->currentFrame(), 16) << "a replay";
    ASSERT_TRUE(run.play("wait 1500\n"));
    EXPECT_EQ(run.heard("ClickSnd1"), panelClicks) << "the panel's button is silent";
    ASSERT_TRUE(enter("main2", {"zoom14"}));
    ASSERT_TRUE(
        run.play("click G.Symbol16copy_222.button1\nwait 100\nexpect frame:G.Symbol16copy_222.n2 16\n"));
}

// Every language of the shell names every item in a table of its own; the two Levers and the two
// Tapes keep one name each.
TEST(Level10, EveryLanguageHasItsOwnItemNames) {
    const auto names = levels::packagedDefinition(level10::kLevelId, GAME_RESOURCE_DIR).itemNames;
    ASSERT_EQ(names.size(), 26u);
    std::set<std::vector<std::string>> tables;
    for (std::size_t lang = 1; lang <= 25; ++lang) {
        const auto& t = names[lang];
        ASSERT_EQ(t.size(), 15u) << lang;
        for (std::size_t item = 1; item < t.size(); ++item) {
            EXPECT_FALSE(t[item].empty()) << lang << " " << item;
        }
        EXPECT_EQ(t[Lever], t[YellowLever]) << lang;
        EXPECT_EQ(t[Tape], t[TapePiece]) << lang;
        EXPECT_TRUE(tables.insert(t).second) << "language " << lang << " repeats another's table";
    }
}
