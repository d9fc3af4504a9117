// Leaving a level through the shell: the record stored first from every page, the cloud save only
// during play, the music, the next-level order, and the packaged fixture level played through the
// real shell under both settings bundles: its saved game over a restart, and from its start to its
// score page, reward and next level.
#include "base/level_families.h"
#include "base/level_ranges.h"
#include "catalogue/level_exit.h"
#include "platform/runtime/text_field.h"
#include "tests/shell/level_road.h"
#include "tests/shell/press.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using platform::Value;
using road::CountingMonitor;
using road::FixturePlayer;
using road::LevelRoad;

// The packaged level 7 on a shell whose connectivity probes are counted (a cloud save starts one).
struct Leaving {
    // The hook runs on the shell's environment and replaces the connectivity factory with one that
    // wraps each monitor in a counting one. The lambdas keep this object's address and the
    // monitors count into its probes field, so a Leaving must stay where it was built.
    explicit Leaving(run::StorageFolder& storage, fixture::Bundle bundle = fixture::Bundle::Down)
        : road(storage, nullptr, true, bundle,
               [this](ShellEnvironment& env) {
                   // The real factory is copied out first, because the next line overwrites the
                   // field it came from and the wrapper still has to call it.
                   auto make = env.services.connectivity;
                   env.services.connectivity = [this, make](const std::string& address) {
                       return std::make_unique<CountingMonitor>(make(address), probes);
                   };
               }),
          player(road) {}

    MainScreen& main() { return road.main(); }
    // Leaves level 7 running, ready for a test to drive. A failed ASSERT returns from here only,
    // not from the test.
    void host() {
        road.start();
        road.open(road::kPackagedLevel);
        ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
    }
    // Level 7's record as its range file holds it.
    Value storedRecord() { return main().decodedFile(kLevelRanges[0].fileName()).get("Game7"); }
    // Counts log lines that start with the given text, so "loop bgSnd" matches whatever follows
    // the name. Tests clear the log first to count from a chosen moment.
    int count(const std::string& sound) {
        int n = 0;
        for (const auto& line : road.run->sounds.log()) {
            n += line.rfind(sound, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    // Members are built in the order declared and destroyed in reverse. The counter therefore
    // exists before the shell that may count into it and outlives it, and the player comes after
    // the road it refers to.
    int probes = 0;
    LevelRoad road;
    FixturePlayer player;
};

// Ids do not follow play order: 291 to 294 are played before 1, so 294 leads to 1, and 290 jumps
// over them to 295. The last level, 324, still yields 325, an id with no level behind it.
TEST(NextLevel, OrderRunsThroughTheStarterLevelsIntoLevelOneAndSkipsThemAfter290) {
    const std::pair<int, int> order[] = {{291, 292}, {292, 293}, {293, 294}, {294, 1},
                                         {1, 2},     {15, 16},   {101, 102}, {289, 290},
                                         {290, 295}, {295, 296}, {323, 324}, {324, 325}};
    for (const auto& [id, next] : order) {
        EXPECT_EQ(nextLevelId(id), next) << id;
    }
}

TEST(NextLevel, AfterTheLastLevelNoTileCarriesTheMarker) {
    run::StorageFolder storage;
    Leaving l(storage);
    l.road.start();
    MainScreen& main = l.main();
    // Left from level 324 with its next button: the home page is set up first, then the next level.
    main.ssst = main.ssnum = 324;
    main.setFframe();
    main.gotoAndStop("gameselection");
    // The marker sits on the tile of 324 and is checked as visible first, so finding it hidden
    // later is due to NextLevell.
    const auto marker = main.placedClip("gameselection")->child("TotalLevel.L324.Mc.GMC");
    ASSERT_TRUE(marker && marker->visible());
    // This flag makes NextLevell move on to the next id. Without it the same call opens the
    // current level again.
    main.nextFin = true;
    main.levelExit().NextLevell();
    EXPECT_EQ(main.ssnum, 325);
    EXPECT_EQ(main.currentFrame(), kGameSelection);
    EXPECT_FALSE(marker->visible());
}

TEST(NextLevel, NextOpensTheNextIdSavedAndAfterTheLastStaysHome) {
    // Each row gives the level left, the id that follows, the page the shell ends on and the grid
    // page. The first starter levels and level 1 share grid page 1, and 290 to 295 changes the id
    // but not the grid page, which stays 20.
    const struct {
        int id;
        int next;
        int frame;
        int page;
    } cases[] = {
        {291, 292, kGamePage, 1},  {294, 1, kGamePage, 1},    {15, 16, kGamePage, 2},
        {289, 290, kGamePage, 20}, {290, 295, kGamePage, 20}, {324, 325, kGameSelection, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        run::StorageFolder storage;
        Leaving l(storage);
        l.road.start();
        MainScreen& main = l.main();
        main.gotoAndStop("gameselection");
        main.ssst = c.id;
        main.setFframe();
        main.nextFin = true;
        main.levelExit().NextLevell();
        // The flag is used up by the call, so a later one does not advance a second time.
        EXPECT_FALSE(main.nextFin);
        EXPECT_EQ(main.ssst, c.next);
        EXPECT_EQ(main.currentFrame(), c.frame);
        EXPECT_EQ(main.Fframe, c.page);
        // Id and grid page must already be in the file, even in the last row, where 325 is saved
        // though no level opens.
        const Value saved = main.decodedFile(kMainSaveFile);
        EXPECT_EQ(saved.get("ssnum"), Value(c.next));
        EXPECT_EQ(saved.get("MyFrame"), Value(c.page));
    }
    run::StorageFolder storage;
    Leaving l(storage);
    l.road.start();
    // A new shell with nextFin left alone: 20 stays 20 instead of becoming 21.
    l.main().ssst = 20;
    l.main().levelExit().NextLevell();
    EXPECT_EQ(l.main().ssst, 20) << "without next the current level opens again";
    EXPECT_EQ(l.main().currentFrame(), kGamePage);
}

TEST(LeavingLevel, EveryPageStoresTheRecordFirstAndOnlyPlayAsksForACloudSave) {
    const struct {
        const char* page;
        bool cloud;
    } cases[] = {{"start", false}, {"inst", false}, {"main1", true}, {"zoom1", true}, {"cong", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        run::StorageFolder storage;
        Leaving l(storage);
        l.host();
        ASSERT_TRUE(l.road.run->behaviours.set("gameServices.signedIn", "true"));
        // The service reports a signed-in player and the shell's own flag agrees in every row, so
        // the page being left is the only thing that decides about the cloud save.
        l.main().isConnectedToGames = true; // as after a sign-in of this run
        const std::string page = c.page;
        if (page == "inst") {
            ASSERT_TRUE(l.player.click("playbtn"));
        } else if (page != "start") {
            // The last three pages all take the key on the way, which matters for the stored
            // record checked below.
            l.player.startNewGame();
            l.player.pick("key");
            if (page == "zoom1") {
                ASSERT_TRUE(l.player.click("zoom1"));
            } else if (page == "cong") {
                // Jumps straight to the score page. Playing there properly is covered by the
                // fixture tests at the end.
                l.player.game().gotoPage("cong");
            }
        }
        ASSERT_EQ(l.player.label(), page);
        // Taken before leaving, because the level's clip is gone afterwards. The later comparison
        // is by identity: Game7 has to be this very record, not an equal one.
        const Value record = l.player.game().sharedobjData();
        // The start and the opening may have probed already, so only the difference from here
        // counts.
        const int probes = l.probes;
        l.road.run->sounds.clear();
        l.main().bgsoundoff = true;
        l.main().shellHandle().MainMenu();

        EXPECT_EQ(l.main().currentFrame(), kGameSelection);
        EXPECT_FALSE(l.road.hosted());
        EXPECT_TRUE(l.main().levelRecords[7].sameObject(record)) << "the record left in Game7";
        // On "cong" the key was taken too, yet the stored record no longer has it, since the score
        // page clears the record. On "start" and "inst" it was never taken.
        EXPECT_EQ(l.storedRecord().get("Key_Taken").asBool(), page == "main1" || page == "zoom1");
        EXPECT_TRUE(l.storedRecord().isRecord()) << "written to its range file";
        EXPECT_EQ(l.probes - probes, c.cloud ? 1 : 0);
        EXPECT_GE(l.count("loop bgSnd"), 1) << "the shell's music is back";
        EXPECT_EQ(l.main().Fframe, 1) << "the grid opens on level 7's page";
    }
}

TEST(LeavingLevel, WithMusicOffNoMusicStarts) {
    run::StorageFolder storage;
    Leaving l(storage);
    l.host();
    l.main().bgsoundoff = false;
    // Cleared after hosting, so only sounds started by leaving are counted.
    l.road.run->sounds.clear();
    l.main().MainMenu();
    EXPECT_EQ(l.count("loop bgSnd"), 0);
    EXPECT_EQ(l.main().currentFrame(), kGameSelection);
}

TEST(LeavingLevel, EveryFamilyStoresItsRecordAndStopsItsClock) {
    const struct {
        int id;
        // The beginning of the logged call. The sub-game logs its clock as "page.clearClock",
        // which a search for lines starting with "clearClock" would miss.
        const char* clock;
    } cases[] = {{road::kEngineDownload, "clearClock"},
                 {road::kSubGame, "page.clearClock"},
                 {road::kContainer, "clearClock"},
                 {road::kCommonUi, "clearClock"},
                 {road::kRenumbered, "clearClock"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        road::ServerFolder folder;
        test_support::LevelServer server{folder.path()};
        run::StorageFolder storage;
        LevelRoad level(storage, &server);
        level.start();
        level.open(c.id);
        ASSERT_TRUE(level.runUntil([&] { return level.hosted(); }));
        // This is the level's live record, not a copy: the mark set on it next must turn up in the
        // range file, and its value, the id, ties it to this row.
        const Value record = level.main().runningGameClip()->sharedobjData();
        ASSERT_TRUE(record.isRecord());
        record.set("mark", c.id);
        // The call log is shared by all rows and already holds the hand-over, so it is emptied to
        // count only the clock stop made on leaving.
        road::calls().clear();
        level.main().shellHandle().rootcallfunction();
        EXPECT_EQ(road::callsStartingWith(c.clock).size(), 1u);
        EXPECT_FALSE(level.hosted());
        // The id's range decides which file holds its record, and an id outside all ranges gives
        // no index.
        const auto index = rangeIndexOf(c.id);
        ASSERT_TRUE(index);
        const Value stored =
            level.main().decodedFile(kLevelRanges[*index].fileName()).get("Game" + std::to_string(c.id));
        EXPECT_EQ(stored.get("mark"), Value(c.id));
        EXPECT_EQ(level.main().currentFrame(), kGameSelection);
    }
}

class FixtureThroughTheShell : public testing::TestWithParam<fixture::Bundle> {};

INSTANTIATE_TEST_SUITE_P(Bundles, FixtureThroughTheShell,
                         testing::Values(fixture::Bundle::Down, fixture::Bundle::Click),
                         [](const auto& test) {
                             // The text becomes part of the test's name and has to be unique. A
                             // third bundle would need its own branch, or it would also be called
                             // "Click".
                             return test.param == fixture::Bundle::Down ? "Down" : "Click";
                         });

TEST_P(FixtureThroughTheShell, SavedGameSurvivesLeavingAndAShellRestart) {
    run::StorageFolder storage;
    {
        // Ends with the block, so the second Leaving finds the game only through storage.
        Leaving l(storage, GetParam());
        l.host();
        l.player.startNewGame();
        l.player.pick("key");
        ASSERT_TRUE(l.player.click("zoom1"));
        l.player.pick("box");
        l.road.run->advance(1000);
        l.main().shellHandle().MainMenu();
        ASSERT_EQ(l.main().currentFrame(), kGameSelection);
    }
    Leaving l(storage, GetParam());
    l.host();
    ASSERT_TRUE(l.player.click("continuebtn")) << "the saved game is offered";
    l.road.run->advance(10);
    EXPECT_EQ(l.player.label(), "zoom1");
    // The box comes first although the key was picked first, so the saved order is checked as well
    // as the two items.
    EXPECT_EQ(l.player.game().inventory().invFrameHint(), std::vector<int>({fixture::kBox, fixture::kKey}));
    EXPECT_FALSE(l.player.game().child("box")->visible()) << "a taken item stays taken";
}

TEST_P(FixtureThroughTheShell, PlaysFromStartToScorePageIsRewardedAndLeadsToTheNextLevel) {
    run::StorageFolder storage;
    {
        Leaving l(storage, GetParam());
        l.host();
        MainScreen& main = l.main();
        // Read before playing, since the reward is measured against it and not against a fixed
        // total.
        const int wallet = main.totalCoins;
        l.player.playToScorePage();
        // The ASSERTs inside playToScorePage return only from that helper, so the test has to stop
        // itself here.
        ASSERT_FALSE(HasFatalFailure());
        l.road.run->advance(10);
        const auto page = l.player.game().child("MoreGames");
        ASSERT_TRUE(page && page->visible()) << "the shell's page over the score page";
        EXPECT_EQ(page->child<platform::TextField>("score")->text(), l.player.game().scoreText());
        EXPECT_EQ(page->child<platform::TextField>("leveltxt")->text(), "7");
        EXPECT_TRUE(main.levelCompleted(7));

        // The reward is the first child of RMc. The coins are compared after pressing its button
        // and letting time pass: the starting wallet plus 5.
        const auto box = main.placedClip("RMc")->childAt(0);
        ASSERT_TRUE(box && box->visible());
        ASSERT_TRUE(run::press(box->child("clm"), false));
        l.road.run->advance(1000);
        EXPECT_EQ(main.totalCoins, wallet + 5);

        // The sign-in offer a signed-out player gets holds every press until it is closed.
        const auto offer = main.placedClip("loginpopup");
        ASSERT_TRUE(offer && offer->visible());
        ASSERT_TRUE(run::press(offer->child("clbtn")));
        ASSERT_TRUE(run::press(page->child("next_level"), false));
        EXPECT_EQ(main.ssst, 8);
        EXPECT_EQ(main.currentFrame(), kGamePage) << "level 8's game page";
        EXPECT_FALSE(l.road.hosted());
        // Game7 is still in the range file but has no fields, so the next opening offers no saved
        // game.
        EXPECT_EQ(l.storedRecord().size(), 0u) << "the score page left a cleared record";
    }
    // Everything saved: the next start holds the mark, the reward and the wallet.
    Leaving l(storage, GetParam());
    // Starts the shell without opening a level, so all that is checked below comes from the saved
    // files.
    l.road.start();
    EXPECT_TRUE(l.main().levelCompleted(7));
    EXPECT_TRUE(l.main().completion().get("Rew7").asBool());
    EXPECT_EQ(l.main().ssnum, 8);
    // One completed level counts once, though it went through the score page, the reward and the
    // next-level button.
    EXPECT_EQ(l.main().levels_completed_totally, 1);
}

} // namespace
} // namespace shell
