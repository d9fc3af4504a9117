// Level 1 won through the shell from a fresh record and from a continued one.
#include "level1_run.h"
#include "tests/app/detours.h"

namespace {

using level1test::allStrands;
using level1test::json;
using level1test::LevelRun;
using level1test::ScratchFolder;
using level1test::script;

// A later start: the language is known, so the home page comes after the start-up chain; tile 1
// leads to the level's title page (with no advert in the way).
const std::string kAgainToTheTitlePage = "set adverts.interstitial.fills false\n"
                                         "wait 6658\n"
                                         "expect label:MainScreen gameselection\n"
                                         "click MainScreen.gameselection.TotalLevel.L1\n"
                                         "wait 4000\n"
                                         "expect levellabel start\n";

TEST(Level1, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    ScratchFolder folder;
    {
        LevelRun run(folder.data());
        std::string road = script("to_level1") + allStrands();
        const std::string close = "click level.taskpanel.btclose\n";
        ASSERT_TRUE(road.ends_with(close));
        ASSERT_TRUE(run.play(road.substr(0, road.size() - close.size())));
        const int seconds = run.answer("levelflag:timeCount").get<int>();
        ASSERT_GT(seconds, 0);
        ASSERT_TRUE(run.play(close + "wait 3000\n"
                                     "expect levellabel cong\n"));
        // 1000 + 1000000 / seconds played, to the nearest whole number.
        EXPECT_EQ(run.answer("text:level.score"), std::to_string(1000 + (1000000 + seconds / 2) / seconds));
        EXPECT_EQ(run.answer("levelrecord"), json::object());
        const json saved = run.answer("file:Quorvex_01.conf");
        EXPECT_EQ(saved["completed"]["Game1"], true);
        EXPECT_EQ(saved["levels_completed_totally"], "1");
        EXPECT_EQ(saved["Object1to20"]["Game1"], json::object());
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
    }
    LevelRun again(folder.data());
    ASSERT_TRUE(again.play(kAgainToTheTitlePage + "expect visible:level.continuebtn false\n"));
    const json saved = again.answer("file:Quorvex_01.conf");
    EXPECT_EQ(saved["completed"]["Game1"], true);
    EXPECT_EQ(saved["levels_completed_totally"], "1");
}

TEST(Level1, LeftInACloseUpAndInAnInnerViewContinuesInTheSavedViewWithTheSavedItems) {
    ScratchFolder folder;
    {
        LevelRun run(folder.data());
        ASSERT_TRUE(run.play(script("to_level1") + "click level.room1.bmain4\n"
                                                   "click level.zoom6\n"
                                                   "click level.close6.Symbol72_310.oc\n"
                                                   "wait 2500\n"
                                                   "background\n"));
    }
    {
        LevelRun run(folder.data());
        ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click level.continuebtn\n"
                                                    "wait 100\n"
                                                    "expect levellabel zoom6\n"
                                                    "expect levelflag:jug_taken1 true\n"
                                                    "expect visible:slot:6 true\n"));
        // On through the jug target and lock 2, then into the Keychain's inner view from "zoom8".
        std::string strand = script("jug_to_symbol8");
        strand = strand.substr(strand.find("click level.close6.downbtn"));
        strand = strand.substr(0, strand.find("click level.inner3.PAnim.mc"));
        ASSERT_TRUE(run.play(strand + "expect levellabel iner3\n"
                                      "background\n"));
    }
    LevelRun run(folder.data());
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click level.continuebtn\n"
                                                "wait 100\n"
                                                "expect levellabel zoom8\n"
                                                "expect visible:slot:7 true\n"
                                                "expect exists:slot:6 false\n"
                                                "expect levelflag:num2_Corrected true\n"
                                                "expect levelflag:keychain_taken1 true\n"));
    EXPECT_EQ(run.answer("levelrecord")["invFrameHint"], json::array({7}));
    // The rest of the level from here.
    std::string strand = script("jug_to_symbol8");
    ASSERT_TRUE(run.play(strand.substr(strand.find("click slot:7")) +
                         level1test::scripts({"star_to_symbol12", "tank_to_symbol13", "sockets_to_door"}) +
                         "wait 3000\n"
                         "expect levellabel cong\n"));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game1"], true);
}

TEST(Level1, WonWithTheTilePictureBoughtThroughItsSkip) {
    ScratchFolder folder;
    LevelRun run(folder.data());
    const std::string strand = script("jug_to_symbol8");
    const auto board = strand.find("click level.close9.KAnim.s1");
    const auto keyhole = strand.find("drag slot:14");
    ASSERT_TRUE(run.play(script("to_level1") + strand.substr(0, board)));
    const int wallet = run.answer("field:totalCoins").get<int>();
    ASSERT_TRUE(run.play("click level.close9.skip\n"
                         "click MainScreen.mcSkipyes.yes_btn\n"
                         "click MainScreen.SkMc.skip_mc.mcSkipPuzzle.btnConfirm\n"
                         "wait 1500\n"
                         "expect levelflag:elepuzzlesolved1 true\n"
                         "expect label:level.close9.KAnim a\n"
                         "expect visible:level.close9.skip false\n"
                         "expect visible:level.close9.video false\n"));
    const int price = wallet - run.answer("field:totalCoins").get<int>();
    EXPECT_GT(price, 0);
    const json saved = run.answer("file:Quorvex_01.conf");
    EXPECT_EQ(saved["tcoin"], wallet - price);
    EXPECT_EQ(saved["SSKarrShownHint"], json::array({"12"}));
    ASSERT_TRUE(run.play(strand.substr(keyhole) +
                         level1test::scripts({"star_to_symbol12", "tank_to_symbol13", "sockets_to_door"}) +
                         "wait 3000\n"
                         "expect levellabel cong\n"));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game1"], true);
}

// The level played up to the wheel lock's last press in zoom20, not yet made.
std::string toTheWheelLocksLastPress() {
    const std::string strand = script("sockets_to_door");
    const auto solving = strand.find("click level.close20.AAnim.S3\nwait 600\n");
    EXPECT_NE(solving, std::string::npos);
    return script("to_level1") +
           level1test::scripts({"jug_to_symbol8", "star_to_symbol12", "tank_to_symbol13"}) +
           strand.substr(0, solving);
}

// The wheel lock's last press in zoom20 takes its puzzle-hint button away at once; half a second
// later the game shows the open lock in zoom19.
TEST(Level1, TheWheelLockHidesItsHintButtonAtTheSolvingPress) {
    ScratchFolder folder;
    LevelRun run(folder.data());
    ASSERT_TRUE(run.play(toTheWheelLocksLastPress() + "expect visible:level.hint9 true\n"));
    ASSERT_TRUE(run.play("click level.close20.AAnim.S3\n"
                         "expect levelflag:num5_Corrected true\n"
                         "expect visible:level.hint9 false\n"
                         "wait 450\n"
                         "expect levellabel zoom20\n"
                         "expect visible:level.hint9 false\n"
                         "wait 150\n"
                         "expect levellabel zoom19\n"));
}

// Solved and left by its back arrow before its half second, the wheel lock still opens into zoom19:
// the next entry of zoom20 makes the move, once. From then on zoom20 shows the open lock.
TEST(Level1, TheWheelLockLeftBeforeItsMoveLeadsOnToZoom19AtTheNextEntryOnly) {
    ScratchFolder folder;
    LevelRun run(folder.data());
    ASSERT_TRUE(run.play(toTheWheelLocksLastPress()));
    ASSERT_TRUE(run.play("click level.close20.AAnim.S3\n"
                         "expect levelflag:num5_Corrected true\n"
                         "wait 200\n"
                         "click level.close20.downbtn\n"
                         "wait 600\n"
                         "expect levellabel main4\n"
                         "click level.zoom20\n"
                         "expect levellabel zoom19\n"
                         "click level.close19.downbtn\n"
                         "click level.zoom20\n"
                         "wait 1000\n"
                         "expect levellabel zoom20\n"));
}

TEST(Level1, TheLinkButtonOpensTheAppsOwnStorePage) {
    level1test::ScratchFolder folder;
    level1test::LevelRun run(folder.data());
    ASSERT_TRUE(run.play(level1test::script("to_level1") + "click level.linkbtn\n"));
    EXPECT_EQ(run.answer("services:url"),
              level1test::json::array({"url open " + run.answer("field:_urlStr").get<std::string>()}));
}

TEST(Level1, TheSocialButtonOpensTheMakersPageOnPointerDown) {
    level1test::ScratchFolder folder;
    level1test::LevelRun run(folder.data());
    ASSERT_TRUE(run.play(level1test::script("to_level1") + "down level.socialBtn\n"));
    EXPECT_EQ(run.answer("services:url"),
              level1test::json::array({"url open https://social.example.invalid/page-a"}));
}

} // namespace

// After each step inside a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the level is still won.
namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    apptest::expectWinsWithDetours<apptest::LevelRun>(
        how, 1, "set adverts.interstitial.fills false\n" + script("to_level1"),
        [](apptest::LevelRun& run) { return run.play(allStrands() + "wait 3000\nexpect levellabel cong\n"); },
        {});
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 4;

class Level1Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(Level1Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Level1, Level1Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);
