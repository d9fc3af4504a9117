// Level 6 played through the whole app, from the home page tile to the score page.
#include "app_fixture.h"
#include "detours.h"
#include "engine/hints/hints.h"
#include "level_run.h"

#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;

// Level 6 by its script name.
class Level6Run : public apptest::LevelRun {
public:
    explicit Level6Run(const std::string& dataDir) : LevelRun(dataDir, "level6.script") {}
    ::testing::AssertionResult drop(int item, const std::string& target, int waitMs = 800) {
        return LevelRun::drop(item, target, waitMs);
    }
};

using apptest::dial;
using apptest::take;
using apptest::visit;

std::string room(int n) {
    return "click G.main" + std::to_string(n) + "\nexpect label:G main" + std::to_string(n) + "\n";
}
std::string press(const std::string& panel, std::initializer_list<const char*> order) {
    return apptest::press(panel, order, 2500);
}
// Swaps tile pairs of the board.
std::string swaps(std::initializer_list<std::pair<int, int>> pairs) {
    std::string text;
    for (const auto& [a, b] : pairs) {
        text += "click G.close12.A.M" + std::to_string(a) + "\nclick G.close12.A.M" + std::to_string(b) +
                "\nwait 600\n";
    }
    return text + "wait 1500\n";
}
// Walks one token of the grid along the cells, into the goal.
std::string walk(std::initializer_list<int> cells) {
    std::string text;
    for (int c : cells) {
        text += "down G.close17.D.i" + std::to_string(c) + "\n";
    }
    return text;
}

const std::string kToTheLevel = apptest::kToTheGameSelection;

const std::string kNewGame = apptest::newGame(6);

const std::string kAgainToTheTitlePage = apptest::againToTheTitlePage(6);

// "main2": the Handle, the flower, the panel and its Photo frame, read in its inner view.
::testing::AssertionResult photoFrame(Level6Run& run) {
    auto ok = run.play(room(2) +
                       visit("zoom30", "click G.close30.Symbol8_260.mc\nwait 1500\n" +
                                           take("close30.Symbol8_260.oc") + "click G.taskpanel.btclose\n") +
                       visit("zoom1") + "click G.zoom2\n");
    if (!ok)
        return ok;
    if (!(ok = run.drop(1, "G.close2.HAnim.f")))
        return ok;
    if (!(ok = run.play(press("close2.HAnim", {"S1", "S4", "S5", "S3", "S2"}) + take("close2.HAnim.oc") +
                        "click G.close2.downbtn\n")))
        return ok;
    return run.play("click " + run.slot(2) + "\nexpect label:G iner1\nclick G.inner1.closeBtn\n" +
                    "expect label:G main2\n");
}

// Lock 1 and the eye, the four Roses and their holder, lock 2.
::testing::AssertionResult roses(Level6Run& run) {
    auto ok = run.play(
        room(1) + "click G.zoom3\nexpect label:G zoom4\n" + dial("close4.Symbol1copy_371", {5, 4, 3, 2}) +
        "expect label:G zoom3\nwait 1000\n" + take("close3.Symbol1copy3_369.oc") +
        "click G.close3.downbtn\n" + visit("zoom7", take("close7.Symbol113_375.oc")) +
        visit("zoom8", "down G.close8.zxszxcszczsc_47.oc\nwait 2500\n") + room(2) +
        visit("zoom5", take("close5.Symbol16_263.oc")) + visit("zoom23", take("close23.Symbol17_374.oc")) +
        room(1) + room(3) + "click G.zoom9\n");
    if (!ok)
        return ok;
    for (int rose : {12, 14, 13, 11}) {
        if (!(ok = run.drop(rose, "G.close9.pinkAnim.f", 300)))
            return ok;
    }
    return run.play("wait 1500\nclick G.close9.downbtn\n" + room(1) +
                    visit("zoom10", dial("close10.B", {2, 3, 4, 5}) + take("close10.B.oc")));
}

// The tile board (solved by hand unless skipped), lock 10, the torches and lock 3.
::testing::AssertionResult torches(Level6Run& run, bool boardSkipped) {
    const std::string board = boardSkipped ? "" : swaps({{1, 3}, {2, 4}, {3, 9}, {4, 9}, {5, 8}});
    // The board's clue was seen first: its picture shows as soon as the board stands open.
    auto ok = run.play(room(2) + visit("zoom11") + room(1) + room(3) + "click G.zoom12\n" + board +
                       "expect visible:G.close12.hint12 true\n" + dial("close12.A.B", {5, 3, 7, 4}) +
                       take("close12.A.B.oc") + "click G.close12.downbtn\n" + room(1) + room(2) +
                       "click G.zoom13\n");
    if (!ok)
        return ok;
    for (int socket = 1; socket <= 3; ++socket) {
        if (!(ok = run.drop(3, "G.close13.pinkAnim.i" + std::to_string(socket))))
            return ok;
    }
    return run.play(
        "click G.close13.pinkAnim.i1.mc\nwait 1200\nclick G.close13.pinkAnim.i2.mc\nwait 1200\n"
        "click G.close13.pinkAnim.i3.mc\nwait 1200\nclick G.close13.downbtn\n" +
        visit("zoom13") + room(1) +
        visit("zoom14", dial("close14.Symbol37copy_392", {3, 2, 1}) + take("close14.Symbol37copy_392.oc")));
}

// The three Buttons: lock 4, the token grid (solved by hand unless skipped), lock 6.
::testing::AssertionResult buttons(Level6Run& run, bool gridSkipped) {
    const std::string grid = gridSkipped ? ""
                                         : walk({1, 2, 3, 8, 13}) + walk({5, 4, 9, 14, 13}) +
                                               walk({21, 22, 23, 18, 13}) + walk({25, 24, 19, 14, 13}) +
                                               "wait 2000\n";
    return run.play(
        room(3) + visit("zoom15") + room(1) + room(2) +
        visit("zoom16", dial("close16.B", {3, 5, 2, 7}) + take("close16.B.oc")) + room(1) +
        visit("zoom17", grid + take("close17.D.oc")) + visit("zoom24") + room(3) + visit("zoom25") + room(1) +
        room(2) +
        visit("zoom18", dial("close18.B", {4, 3, 2}) + take("close18.B.oc") + "click G.taskpanel.btclose\n"));
}

// The Buttons placed, the cup's Paper piece, the joined paper and the door; `leftAtTheLock` leaves the
// level by the back key at once when the door lock is solved and continues it.
::testing::AssertionResult door(Level6Run& run, bool leftAtTheLock = false) {
    auto ok = run.play(room(1) + room(3) + "click G.zoom19\n");
    if (!ok)
        return ok;
    // The empty sockets are hidden: each Button goes onto the receiver, where they overlap, and fills
    // the lowest empty one.
    for (int socket = 1; socket <= 3; ++socket) {
        const std::string shown = "expect visible:G.close19.pinkAnim.i" + std::to_string(socket);
        if (!(ok = run.play(shown + " false\n")) || !(ok = run.drop(8, "G.close19.pinkAnim", 300)) ||
            (socket < 3 && !(ok = run.play(shown + " true\n"))))
            return ok;
    }
    if (!(ok = run.play("wait 600\nexpect label:G zoom20\nwait 1200\n" + take("close20.Symbol53_329.oc") +
                        "click G.close20.downbtn\n")))
        return ok;
    const std::string lock = "click " + run.slot(6) + "\nexpect label:G iner2\nclick G.inner2.closeBtn\n" +
                             "click G.zoom22\n" +
                             dial("close22.Symbol54copy3_411", {4, 8, 8, 9}, {.waitMs = 0});
    if (leftAtTheLock) {
        APP_STEP(run.play(lock));
        APP_STEP(apptest::leaveByTheBackKey(run));
        APP_STEP(apptest::continueFromTheTile(run, 6));
        return run.play("expect label:G zoom21\nwait 4000\n");
    }
    return run.play(lock + "wait 1500\nexpect label:G zoom21\nwait 4000\n");
}

const std::string kSkipBoard = "click G.close12.skip1\n"
                               "click MainScreen.mcSkipyes.yes_btn\n"
                               "click MainScreen.SkMc.skip_mc.mcSkipPuzzle.btnConfirm\n"
                               "expect visible:G.close12.skip1 false\n"
                               "wait 1500\n";
const std::string kSkipGrid = "click G.close17.skip\n"
                              "click MainScreen.mcSkipyes.yes_btn\n"
                              "wait 50\n"
                              "expect visible:G.close17.skip false\n"
                              "wait 2000\n";
const std::string kSkipGridPaid = "click G.close17.skip\n"
                                  "click MainScreen.mcSkipyes.yes_btn\n"
                                  "click MainScreen.SkMc.skip_mc.mcSkipPuzzle.btnConfirm\n"
                                  "expect visible:G.close17.skip false\n"
                                  "wait 2000\n";

::testing::AssertionResult wonFrom(Level6Run& run, bool skips) {
    auto ok = photoFrame(run);
    if (ok)
        ok = roses(run);
    if (ok)
        ok = torches(run, skips);
    if (ok)
        ok = buttons(run, skips);
    if (ok)
        ok = door(run);
    if (ok)
        ok = run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n");
    return ok;
}

TEST(Level6, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level6Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(wonFrom(run, false)) << run.view();
        run.expectCompleted("Game6");
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
    }
    Level6Run again(data);
    ASSERT_TRUE(again.play("set adverts.interstitial.fills false\nwait 6658\n"));
    again.expectCompleted("Game6");
}

// Left by the back key in the 500 ms between the door lock's solving and the move to the door: the
// continued game resumes at the solved lock, whose entry makes the dropped move, and is won.
TEST(Level6, LeftBeforeTheSolvedDoorLockMovesOnTheContinuedLockLeadsToTheDoor) {
    apptest::ScratchFolder folder;
    Level6Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    ASSERT_TRUE(photoFrame(run) && roses(run) && torches(run, false) && buttons(run, false)) << run.view();
    ASSERT_TRUE(door(run, true)) << run.view();
    EXPECT_TRUE(run.flag("task3"));
    ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n"));
}

// Left by the back key in the 500 ms between lock 1's solving and the move to the eye: the continued
// game shows the solved lock, and the room's hotspot now leads to the eye, which opens and gives its
// Torch.
TEST(Level6, LeftBeforeLockOneMovesTheEyeOpensFromTheRoomsHotspot) {
    apptest::ScratchFolder folder;
    Level6Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    ASSERT_TRUE(photoFrame(run)) << run.view();
    ASSERT_TRUE(run.play(room(1) + "click G.zoom3\nexpect label:G zoom4\n" +
                         dial("close4.Symbol1copy_371", {5, 4, 3, 2}, {.waitMs = 0})));
    ASSERT_TRUE(run.flag("num1_Corrected"));
    ASSERT_TRUE(apptest::leaveByTheBackKey(run));
    ASSERT_TRUE(apptest::continueFromTheTile(run, 6));
    ASSERT_TRUE(run.play("expect label:G zoom4\nexpect frame:G.close4.Symbol1copy_371 13\n"
                         "click G.close4.downbtn\nexpect label:G main1\nclick G.zoom3\nexpect label:G zoom3\n"
                         "wait 1000\nexpect frame:G.close3.Symbol1copy3_369 13\n" +
                         take("close3.Symbol1copy3_369.oc")));
    EXPECT_TRUE(run.flag("eye_Corrected"));
    EXPECT_TRUE(run.flag("torch_taken1"));
}

// The board's last swap pressed and the view left in its 500 ms wait, by the back arrow or by the back
// key: the swap is made, so the board is solved and shows open on the next entry.
TEST(Level6, TheBoardsSolvingSwapLeftInItsWaitSolvesTheBoard) {
    const struct {
        const char* leave;
        bool byTheBackKey;
    } leaves[] = {{"the back arrow", false}, {"the back key", true}};
    for (const auto& l : leaves) {
        SCOPED_TRACE(l.leave);
        apptest::ScratchFolder folder;
        Level6Run run(folder.path() + "/data");
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame + room(3) + "click G.zoom12\n" +
                             swaps({{1, 3}, {2, 4}, {3, 9}, {4, 9}}) +
                             "click G.close12.A.M5\nclick G.close12.A.M8\n"));
        ASSERT_FALSE(run.flag("swap_done"));
        if (l.byTheBackKey) {
            ASSERT_TRUE(apptest::leaveByTheBackKey(run));
            ASSERT_TRUE(apptest::continueFromTheTile(run, 6));
            ASSERT_TRUE(run.play("click G.close12.downbtn\n"));
        } else {
            ASSERT_TRUE(run.play("click G.close12.downbtn\nexpect label:G main3\n"));
        }
        EXPECT_TRUE(run.flag("swap_done"));
        ASSERT_TRUE(run.play("wait 600\nclick G.zoom12\nwait 100\nexpect frame:G.close12.A 18\n"
                             "expect visible:G.close12.A.B true\nexpect visible:G.close12.skip1 false\n"));
    }
}

// After every step in a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the game is still won.
namespace {
// Detours after which the game drops what it still owed, until the engine keeps it (each a fault
// to mend, not a rule of the level).
const std::vector<apptest::Refusal> kNotKeptYet = {};

void wonWithDetours(const apptest::DetourPart& how) {
    apptest::expectWinsWithDetours<Level6Run>(
        how, 6, kToTheLevel + kNewGame, [](Level6Run& run) { return wonFrom(run, false); }, kNotKeptYet);
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 4;

class Level6Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(Level6Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Level6, Level6Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

// The second copies under the room views' hotspots show what their close-ups' flags say, on every
// entry: closed, then open with their rewards, then emptied once the rewards are taken.
TEST(Level6, RoomCopiesShowTheStateOfTheirCloseUpsFlags) {
    auto expect = [](std::initializer_list<std::pair<const char*, const char*>> rows) {
        std::string text;
        for (const auto& [query, value] : rows) {
            text += std::string("expect ") + query + " " + value + "\n";
        }
        return text;
    };
    struct Tour {
        std::string main1, main2, main3;
    };
    const Tour closed = {
        expect({{"frame:G.Symbol1_37", "1"},
                {"frame:G.Symbol24_28", "1"},
                {"frame:G.Symbol37_52", "1"},
                {"visible:G.Symbol122_50", "true"}}),
        expect({{"frame:G.Symbol42copy2_265", "1"},
                {"frame:G.Symbol51copy3_268", "1"},
                {"frame:G.Symbol7copy_242", "1"},
                {"frame:G.Symbol84copy_276", "1"},
                {"frame:G.Symbol89_210", "1"}}),
        expect({{"frame:G.Symbol25_305", "1"}, {"frame:G.Symbol88_211", "1"}}),
    };
    const Tour open = {
        expect({{"frame:G.Symbol1_37", "13"},
                {"visible:G.Symbol1_37.oc", "true"},
                {"frame:G.Symbol24_28", "16"},
                {"frame:G.Symbol37_52", "13"},
                {"visible:G.Symbol37_52.oc", "true"}}),
        expect({{"frame:G.Symbol42copy2_265", "16"},
                {"frame:G.Symbol51copy3_268", "15"},
                {"visible:G.Symbol51copy3_268.oc", "true"},
                {"label:G.Symbol7copy_242", "ends"},
                {"visible:G.Symbol7copy_242.oc", "true"},
                {"frame:G.Symbol84copy_276", "28"}}),
        expect({{"frame:G.Symbol25_305", "18"},
                {"frame:G.Symbol25_305.B", "15"},
                {"visible:G.Symbol25_305.B.oc", "true"}}),
    };
    const Tour emptied = {
        expect({{"visible:G.Symbol1_37.oc", "false"},
                {"visible:G.Symbol24_28.oc", "false"},
                {"visible:G.Symbol37_52.oc", "false"},
                {"visible:G.Symbol122_50", "false"}}),
        expect({{"visible:G.Symbol42copy2_265.oc", "false"},
                {"visible:G.Symbol51copy3_268.oc", "false"},
                {"visible:G.Symbol7copy_242.oc", "false"}}),
        expect({{"visible:G.Symbol25_305.B.oc", "false"}}),
    };
    apptest::ScratchFolder folder;
    Level6Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    engine::LevelState& state = run.game()->state();
    // Each tour enters main1 again first (through main2), then main2 and main3.
    auto tour = [&run](const Tour& t) {
        return run.play(room(2) + room(1) + t.main1 + room(2) + t.main2 + room(1) + room(3) + t.main3 +
                        room(1));
    };
    ASSERT_TRUE(tour(closed));
    for (const char* f :
         {"num1_Corrected", "num2_Corrected", "num3_Corrected", "num4_Corrected", "num6_Corrected",
          "swap_done", "num10_Corrected", "i1_Hit", "Frame_Clicked1", "tinkhit2", "torch_clk2"}) {
        state.set(f, true);
    }
    ASSERT_TRUE(tour(open));
    for (const char* f : {"torch_taken1", "torch_taken2", "torch_taken3", "paper_taken1", "wheel_taken1",
                          "wheel_taken3", "frame_taken1", "rose_taken3"}) {
        state.set(f, true);
    }
    ASSERT_TRUE(tour(emptied));
}

// The board bought through its skip makes the grid's skip free in the same visit of the level.
TEST(Level6, WonWithTheBoardSkippedAndTheGridSkipFreeAfterIt) {
    apptest::ScratchFolder folder;
    Level6Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    ASSERT_TRUE(photoFrame(run) && roses(run)) << run.view();
    const int wallet = run.answer("field:totalCoins").get<int>();
    ASSERT_TRUE(run.play(room(3) + "click G.zoom12\n" + kSkipBoard + "click G.close12.downbtn\n" + room(1)));
    EXPECT_TRUE(run.flag("swap_done"));
    EXPECT_TRUE(run.flag("skipee"));
    EXPECT_EQ(wallet - run.answer("field:totalCoins").get<int>(), 20);
    ASSERT_TRUE(torches(run, true)) << run.view();
    ASSERT_TRUE(run.play(room(3) + visit("zoom15") + room(1) + "click G.zoom17\n" + kSkipGrid +
                         "click G.close17.downbtn\n"));
    EXPECT_TRUE(run.flag("Puzzle_true"));
    EXPECT_EQ(wallet - run.answer("field:totalCoins").get<int>(), 20) << "the grid's skip was free";
    ASSERT_TRUE(buttons(run, true)) << run.view();
    ASSERT_TRUE(door(run)) << run.view();
    ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n"));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game6"], true);
}

// Left in zoom12 after a paid board skip: the continued game resumes there with its items, stacks,
// flags and clock, the free skip is gone, and the game is won from there.
TEST(Level6, LeftInZoom12ContinuesThereAndTheGridSkipIsChargedAgain) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    int seconds = 0;
    {
        Level6Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(photoFrame(run) && roses(run)) << run.view();
        ASSERT_TRUE(run.play(room(3) + "click G.zoom12\n" + kSkipBoard + "background\n"));
        ASSERT_TRUE(run.flag("skipee"));
        seconds = run.count("timeCount");
    }
    Level6Run run(data);
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 100\nexpect label:G zoom12\n"));
    EXPECT_GE(run.count("timeCount"), seconds);
    EXPECT_GE(seconds, 1);
    EXPECT_EQ(run.count("Gobj1"), 2) << "two Torches in one slot";
    EXPECT_NE(run.slot(3), "G.mcContent.mcContainer.none");
    EXPECT_TRUE(run.flag("swap_done"));
    EXPECT_FALSE(run.flag("skipee"));
    EXPECT_TRUE(run.flag("Clue_saw2"));
    ASSERT_TRUE(run.play("click G.close12.downbtn\n" + room(1)));
    ASSERT_TRUE(torches(run, true)) << run.view();
    const int wallet = run.answer("field:totalCoins").get<int>();
    ASSERT_TRUE(run.play(room(3) + visit("zoom15") + room(1) + "click G.zoom17\n" + kSkipGridPaid +
                         "click G.close17.downbtn\n"));
    EXPECT_EQ(wallet - run.answer("field:totalCoins").get<int>(), 20);
    ASSERT_TRUE(buttons(run, true)) << run.view();
    ASSERT_TRUE(door(run)) << run.view();
    ASSERT_TRUE(run.play("click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n"));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game6"], true);
}

// Left while the Paper pieces' view is open: the game resumes in the view it was opened from, the
// piece back in its slot.
TEST(Level6, LeftInThePaperViewContinuesWhereItWasOpened) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level6Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(photoFrame(run) && roses(run) && torches(run, false)) << run.view();
        ASSERT_TRUE(run.play(room(3) + "click G.zoom15\n"));
        ASSERT_TRUE(run.play("click " + run.slot(6) + "\nexpect label:G iner2\nbackground\n"));
    }
    Level6Run run(data);
    // Play on a game under way offers the continue popup; its continue resumes.
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click G.playbtn\nexpect visible:G.sharedPopup true\n"
                                                "click G.sharedPopup.btnContinue\nwait 100\n"
                                                "expect label:G zoom15\n"));
    EXPECT_NE(run.slot(6), "G.mcContent.mcContainer.none");
    EXPECT_TRUE(run.flag("paper_taken1"));
    EXPECT_TRUE(run.flag("torch_clk3"));
    EXPECT_EQ(run.count("Gobj1"), 0);
    EXPECT_GE(run.count("timeCount"), 1);
}

// A record with flags but no save marker (the player never left the hub) is no saved game.
TEST(Level6, ARecordWithoutTheMarkerStartsANewGame) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level6Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame + "wait 3000\nbackground\n"));
        ASSERT_GE(run.count("timeCount"), 1);
    }
    Level6Run run(data);
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "expect visible:G.continuebtn false\n"
                                                "click G.playbtn\nexpect label:G inst\n"));
    EXPECT_EQ(run.count("timeCount"), 0);
}

// Each refused drop or press leaves the item home and the state as it was.
TEST(Level6, RefusedActionsChangeNothing) {
    apptest::ScratchFolder folder;
    Level6Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    // The panel before the flower was seen: its presses only click.
    ASSERT_TRUE(run.play(room(2) +
                         visit("zoom30", "click G.close30.Symbol8_260.mc\nwait 1500\n" +
                                             take("close30.Symbol8_260.oc") + "click G.taskpanel.btclose\n") +
                         "click G.zoom2\n"));
    ASSERT_TRUE(run.drop(1, "G.close2.HAnim.f"));
    ASSERT_TRUE(run.play(press("close2.HAnim", {"S1", "S4", "S5", "S3", "S2"}) +
                         "expect label:G.close2.HAnim a\n" +
                         "expect frame:G.close2.HAnim.S1 1\nclick G.close2.downbtn\n"));
    EXPECT_FALSE(run.flag("Frame_Clicked1"));
    // A wrong press mid-order clears the entry and the faces; the order entered anew solves it.
    ASSERT_TRUE(run.play(visit("zoom1") +
                         "click G.zoom2\nclick G.close2.HAnim.S1\nclick G.close2.HAnim.S4\n"
                         "expect frame:G.close2.HAnim.S4 2\nexpect frame:G.close2.HAnim.S1.h 2\n"
                         "click G.close2.HAnim.S3\n"
                         "expect frame:G.close2.HAnim.S1 1\nexpect frame:G.close2.HAnim.S4 1\n"
                         "expect frame:G.close2.HAnim.S1.h 1\n"));
    EXPECT_FALSE(run.flag("Frame_Clicked1"));
    ASSERT_TRUE(run.play(press("close2.HAnim", {"S1", "S4", "S5", "S3", "S2"}) + take("close2.HAnim.oc") +
                         "click G.close2.downbtn\n"));
    EXPECT_TRUE(run.flag("Frame_Clicked1"));
    // Lock 1's right faces before its clue, then with it.
    ASSERT_TRUE(run.play(room(1) + "click G.zoom3\nexpect label:G zoom4\n" +
                         dial("close4.Symbol1copy_371", {5, 4, 3, 2}) + "expect label:G zoom4\n"));
    EXPECT_FALSE(run.flag("num1_Corrected"));
    ASSERT_TRUE(run.play("click G.close4.downbtn\n" + room(2) + "click " + run.slot(2) +
                         "\nclick G.inner1.closeBtn\n" + room(1) + "click G.zoom3\n" +
                         dial("close4.Symbol1copy_371", {5, 4, 3, 2}) + "wait 1000\n" +
                         take("close3.Symbol1copy3_369.oc") + "click G.close3.downbtn\n"));
    // A Torch on the rose holder and a Rose on a torch socket go back to their slots.
    ASSERT_TRUE(run.play(visit("zoom7", take("close7.Symbol113_375.oc")) + room(3) + "click G.zoom9\n"));
    const std::string torch = run.slot(3), rose = run.slot(13);
    ASSERT_TRUE(run.drop(3, "G.close9.pinkAnim.f"));
    EXPECT_EQ(run.slot(3), torch);
    EXPECT_EQ(run.count("Gobj1"), 1);
    EXPECT_FALSE(run.flag("minkhit1") || run.flag("minkhit2") || run.flag("minkhit3") ||
                 run.flag("minkhit4"));
    ASSERT_TRUE(run.play("click G.close9.downbtn\n" + room(1) + room(2) + "click G.zoom13\n"));
    ASSERT_TRUE(run.drop(13, "G.close13.pinkAnim.i1"));
    EXPECT_EQ(run.slot(13), rose);
    EXPECT_FALSE(run.flag("tinkhit1"));
    ASSERT_TRUE(run.play("expect frame:G.close13.pinkAnim.i1 1\nclick G.close13.downbtn\n"));
    // Lock 2's right faces before the roses' code.
    ASSERT_TRUE(run.play(room(1) + visit("zoom10", dial("close10.B", {2, 3, 4, 5}))));
    EXPECT_FALSE(run.flag("num2_Corrected"));
    // A diagonal token step: the token stays, the cell stays free.
    ASSERT_TRUE(
        run.play("click G.zoom17\ndown G.close17.D.i1\ndown G.close17.D.i7\n"
                 "expect frame:G.close17.D.i1 2\nexpect frame:G.close17.D.i7 3\n"
                 "down G.close17.D.i2\nexpect frame:G.close17.D.i2 2\nexpect frame:G.close17.D.i1 3\n"));
}

// The hint button by view and state: what it shows, under which key, and what it costs.
TEST(Level6, HintsByViewAndStateAndTheirCharges) {
    apptest::ScratchFolder folder;
    Level6Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    auto coins = [&run] { return run.answer("field:totalCoins").get<int>(); };
    const int start = coins();
    // A declined charge shows nothing; a paid hotspot hint glows the first visible hotspot (HID 1).
    ASSERT_TRUE(
        run.play("click G.hint_btn\nclick MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnClose\nwait 1000\n"
                 "expect visible:G.BGHintpath_mc false\n"));
    EXPECT_EQ(coins(), start);
    ASSERT_TRUE(
        run.play("click G.hint_btn\nclick MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\nwait 1000\n"
                 "expect visible:G.BGHintpath_mc true\nexpect frame:G.BGHintpath_mc 1\n"));
    EXPECT_EQ(coins(), start - 5);
    // A hotspot entered once is free; a pick-up's view gives its spot, free.
    ASSERT_TRUE(
        run.play("click G.zoom7\nclick G.hint_btn\nwait 100\nexpect frame:G.FreeZoomHintpath_mc 6\n"
                 "click G.close7.downbtn\nclick G.hint_btn\nwait 1000\nexpect frame:G.BGHintpath_mc 1\n"));
    EXPECT_EQ(coins(), start - 5);
    // "main2" before the Handle: the rose hotspot (HID 7) first.
    ASSERT_TRUE(run.play(room(2) + "click G.hint_btn\nwait 1000\nexpect frame:G.BGHintpath_mc 7\n"));
    EXPECT_EQ(coins(), start - 10);
    // zoom15's go-to (key 3) jumps to "main2" and glows HID 12; zoom17's clue page shares the key.
    ASSERT_TRUE(run.play(room(1) + room(3) +
                         "click G.zoom15\nclick G.hint_btn\nwait 1000\n"
                         "expect label:G main2\nexpect frame:G.BGHintpath_mc 12\n"));
    EXPECT_EQ(coins(), start - 15);
    ASSERT_TRUE(run.play(room(1) + "click G.zoom17\nclick G.hint_btn\nwait 1000\n"
                                   "expect visible:G.mcHintContainer true\nexpect frame:G.mcHintContainer 6\n"
                                   "click G.mcHintContainer.btnclose\nclick G.close17.downbtn\n"));
    EXPECT_EQ(coins(), start - 15) << "key 3 was paid";
    // zoom23 with its rose still there gives the spot; taken, the go-to under key 2 to HID 3 ("main1"),
    // which makes zoom11's key-2 go-to free.
    ASSERT_TRUE(run.play(
        room(2) + "click G.zoom23\nclick G.hint_btn\nwait 100\nexpect frame:G.FreeZoomHintpath_mc 5\n" +
        take("close23.Symbol17_374.oc") +
        "click G.hint_btn\nwait 1000\n"
        "expect label:G main1\nexpect frame:G.BGHintpath_mc 3\n"));
    EXPECT_EQ(coins(), start - 20);
    ASSERT_TRUE(run.play(room(2) + "click G.zoom11\nclick G.hint_btn\nwait 1000\nexpect label:G main3\n"
                                   "expect frame:G.BGHintpath_mc 17\n"));
    EXPECT_EQ(coins(), start - 20);
    // "main2" marks the clue of HID 22 seen, though no scan reaches that entry.
    ASSERT_TRUE(run.play(room(1) + room(2)));
    EXPECT_EQ(run.game()->hints().seeHintArr.at(22), 1);
    ASSERT_TRUE(run.play(room(1) + room(3)));
    // zoom9 with Rose 12 as the first rose held: its item hint under key 655.
    ASSERT_TRUE(run.play("click G.zoom9\nclick G.hint_btn\nwait 1500\n"));
    EXPECT_EQ(coins(), start - 25);
    const json paid = run.answer("field:ZSarrShownHint");
    EXPECT_NE(paid.dump().find("\"6655\""), std::string::npos) << paid.dump();
    EXPECT_NE(paid.dump().find("\"63\""), std::string::npos) << paid.dump();
    EXPECT_NE(paid.dump().find("\"62\""), std::string::npos) << paid.dump();
}

// The board's skip and video cost 20 coins each; the video leaves the board as it was.
TEST(Level6, BoardSkipAndVideoCostTwentyCoins) {
    apptest::ScratchFolder folder;
    Level6Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + room(3) + "click G.zoom12\n"));
    const int start = run.answer("field:totalCoins").get<int>();
    ASSERT_TRUE(
        run.play("click G.close12.video\nclick MainScreen.skipvideocontainer.btnConfirm\nwait 100\n"));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), start - 20);
    EXPECT_FALSE(run.flag("swap_done"));
    ASSERT_TRUE(run.play("expect visible:G.close12.skip1 true\n" + kSkipBoard));
    EXPECT_EQ(run.answer("field:totalCoins").get<int>(), start - 40);
    EXPECT_TRUE(run.flag("swap_done"));
}

// The holder's start 500 ms after the fourth Rose belongs to the holder: left and entered again
// within that time, the view shows the end from its flag and nothing replays over it.
TEST(Level6, TheDelayedHolderStartGoesWithTheViewLeft) {
    apptest::ScratchFolder folder;
    Level6Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + visit("zoom7", take("close7.Symbol113_375.oc")) +
                         visit("zoom8", "down G.close8.zxszxcszczsc_47.oc\nwait 2500\n") + room(2) +
                         visit("zoom5", take("close5.Symbol16_263.oc")) +
                         visit("zoom23", take("close23.Symbol17_374.oc")) + room(1) + room(3) +
                         "click G.zoom9\n"));
    for (int rose : {12, 14, 13}) {
        ASSERT_TRUE(run.drop(rose, "G.close9.pinkAnim.f", 300));
    }
    ASSERT_TRUE(run.drop(11, "G.close9.pinkAnim.f", 100));
    ASSERT_TRUE(
        run.play("click G.close9.downbtn\nclick G.zoom9\nwait 100\nexpect frame:G.close9.pinkAnim 17\n"
                 "wait 800\nexpect frame:G.close9.pinkAnim 17\n"));
    EXPECT_TRUE(run.flag("Clue_saw2"));
    EXPECT_TRUE(run.game()->mouseChildren());
}

} // namespace
