// The game page's roads with the loopback level server: packaged behind the animated loader, cached
// and downloaded behind the percent bar, the error notices with their retries, the home button and
// the interstitial before a load.
#include "base/level_ranges.h"
#include "catalogue/level_loading.h"
#include "engine/game_mc.h"
#include "platform/core/amf3.h"
#include "tests/shell/level_road.h"

#include <fstream>
#include <gtest/gtest.h>

namespace shell {
namespace {

using platform::Value;
using road::LevelRoad;
namespace fs = std::filesystem;

// Declare this ahead of the LevelRoad in each test: the road gets the storage by reference and the
// server by pointer, so both have to outlive it. Locals are destroyed in reverse order, which
// gives exactly that.
struct Served {
    road::ServerFolder folder;
    // Built from the folder's path, so folder has to stay the member declared before it.
    test_support::LevelServer server{folder.path()};
    run::StorageFolder storage;
};

// Gives -1 for a clip that is not placed, so a wait such as "frame >= 69" simply stays false until
// the clip turns up, with no null to follow.
int frameOf(MainScreen& main, const char* clip) {
    const auto found = main.placedClip(clip);
    return found ? found->currentFrame() : -1;
}

// Follows one packaged visit from the loader's first frames to the saved record. The id is 7, as
// the record name Game7 at the end shows.
TEST(PackagedRoad, AnimatedLoaderStartsTheLoadAtItsFrame70AndTheMenuLeadsHome) {
    Served s;
    LevelRoad road(s.storage, &s.server);
    road.start();
    road.open(road::kPackagedLevel);
    MainScreen& main = road.main();
    EXPECT_TRUE(road.shows("LoaderBar1"));
    EXPECT_FALSE(road.shows("LoaderBar"));
    EXPECT_FALSE(road.shows("Homebtn"));
    EXPECT_TRUE(main.adsshow);
    // Stops just short of frame 70, so the single millisecond that follows can catch the moment
    // when the load has been started but not yet completed.
    ASSERT_TRUE(road.runUntil([&] { return frameOf(main, "LoaderBar1") >= 69; }));
    road.run->advance(1);
    EXPECT_FALSE(road.hosted()) << "the module load starts at frame 70 and completes a turn later";
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }, 1000));
    EXPECT_EQ(frameOf(main, "LoaderBar1"), 70);
    // 2000 ms is longer than the home button's delay of 1,600 ms, so a showing that was still
    // pending would have come by now.
    road.run->advance(2000);
    EXPECT_FALSE(road.shows("Homebtn")) << "the level is in: the home button's late showing is dropped";
    EXPECT_FALSE(road.shows("loadTxt"));

    // The cast succeeds only for the engine's own clip, the type that offers menuButton(). A null
    // stops the test here, before the calls below would use it.
    auto* game = dynamic_cast<engine::GameMc*>(main.runningGameClip());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->currentLabel(), "start");
    game->menuButton();
    EXPECT_EQ(main.currentFrame(), kGameSelection);
    EXPECT_EQ(main.runningGameClip(), nullptr);
    EXPECT_EQ(main.runningGameClip(), nullptr);
    // A file that cannot be read becomes empty bytes instead of an error. The ok() in the check
    // below comes first, so value() is not asked for after a failed decode.
    const auto range = platform::amf3::decode(s.storage.storage().read("File1to20.conf").valueOr({}));
    EXPECT_TRUE(range.ok() && range.value().get("Game7").isRecord()) << "leaving stores the record";
}

TEST(GamePage, NothingOfTheShellShowsThroughARunningLevel) {
    // The level's art need not cover the stage: every clip of the main screen beneath the level's
    // holder is hidden once the level is in, also when the load ends before the home button's delay.
    for (const int id : {road::kPackagedLevel, road::kEngineDownload}) {
        // Names the level id in a failure, since both levels run through the same checks.
        SCOPED_TRACE(id);
        Served s;
        LevelRoad road(s.storage, &s.server);
        road.start();
        road.open(id);
        MainScreen& main = road.main();
        ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
        // The waits add up: the first pass checks at the moment the level is in, the second 3000
        // ms later, when the home button's 1,600 ms have passed as well.
        for (const platform::Millis wait : {0, 3000}) {
            road.run->advance(wait);
            const auto holder = main.placedClip("MC1");
            ASSERT_TRUE(holder);
            // Children are walked from the lowest upwards and the walk ends at the holder, so the
            // holder itself and whatever lies above it are not checked.
            for (std::size_t i = 0; i < main.numChildren() && main.childAt(i) != holder; ++i) {
                const auto part = main.childAt(i);
                EXPECT_FALSE(part->visible()) << part->name() << " beneath the level, " << wait << " ms on";
            }
        }
    }
}

// The road registers the common-UI module and level 7 only, so id 3 finds no module to build.
TEST(PackagedRoad, AnIdWithoutABuiltModuleShowsTheErrorNoticeAndTheHomeButtonLeaves) {
    Served s;
    LevelRoad road(s.storage, &s.server);
    road.start();
    road.open(3);
    MainScreen& main = road.main();
    ASSERT_TRUE(road.runUntil([&] { return road.shows("txtInfo1"); }, 5000));
    EXPECT_TRUE(road.shows("refresBtn"));
    EXPECT_TRUE(road.shows("Homebtn"));
    EXPECT_FALSE(road.shows("loadTxt"));
    road.run->advance(2000);
    EXPECT_TRUE(road.shows("txtInfo1")) << "the loader's last frame leaves a failure's notice shown";
    EXPECT_FALSE(road.shows("LoaderBar1")) << "no loader beside the notice";
    EXPECT_FALSE(road.shows("loadTxt"));
    // The packaged road's retry is tried with a full click, unlike the download road's, which is
    // tried with a press alone.
    road.click(main.placedClip("refresBtn"));
    EXPECT_FALSE(road.shows("txtInfo1"));
    EXPECT_FALSE(road.shows("Homebtn")) << "hidden by the retry, back after 1,600 ms";
    // The limit of 1000 ms is shorter than the button's delay of 1,600 ms, so the notice has to
    // come from the retry itself and not from a late timer.
    ASSERT_TRUE(road.runUntil([&] { return road.shows("txtInfo1"); }, 1000));
    road.click(main.placedClip("Homebtn"));
    // 499 ms and then 1 ms pin the leaving to exactly 500 ms after the click: still on the game
    // page at 499, on the selection at 500.
    road.run->advance(499);
    EXPECT_EQ(main.currentFrame(), kGamePage);
    road.run->advance(1);
    EXPECT_EQ(main.currentFrame(), kGameSelection);
    EXPECT_EQ(main.runningGameClip(), nullptr);
    EXPECT_TRUE(road.faults.empty()) << "a level the app lacks is no fault of the game";
}

TEST(PackagedRoad, ALevelWhoseArtCannotBeReadShowsTheErrorNoticeAndIsAFaultOfTheGame) {
    Served s;
    run::TempFolder art("art");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the level is loaded.
    std::ofstream(art.path() / "level.json") << "not json";
    LevelRoad road(s.storage, &s.server);
    // Setting this after the road is built still works, because the level's factory reads it when
    // the module is made and not when it is registered.
    road.packagedArt = art.path();
    road.start();
    road.open(road::kPackagedLevel);
    ASSERT_TRUE(road.runUntil([&] { return road.shows("txtInfo1"); }, 5000)) << "no endless loader";
    road.run->advance(2000);
    EXPECT_TRUE(road.shows("txtInfo1"));
    EXPECT_TRUE(road.shows("refresBtn"));
    EXPECT_TRUE(road.shows("Homebtn"));
    EXPECT_FALSE(road.shows("LoaderBar1"));
    EXPECT_FALSE(road.hosted());
    ASSERT_EQ(road.faults.size(), 1U);
    // rfind with position 0 can match only at the very start, so this checks the message's prefix.
    // The next check wants the path of the unreadable file in it too.
    EXPECT_EQ(road.faults[0].rfind("level 7 cannot be loaded: ", 0), 0U) << road.faults[0];
    EXPECT_NE(road.faults[0].find((art.path() / "level.json").string()), std::string::npos) << road.faults[0];
}

// The server's request counts tell the two visits apart: a level shown twice with one request must
// have come from storage the second time.
TEST(DownloadRoad, DownloadedOnceThenLoadedFromAppStorage) {
    Served s;
    LevelRoad road(s.storage, &s.server);
    road.start();
    road.open(road::kEngineDownload);
    MainScreen& main = road.main();
    EXPECT_TRUE(road.shows("LoaderBar"));
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
    EXPECT_EQ(s.server.requests("Game20.so"), 1);
    EXPECT_EQ(s.server.requests("Game20.so.sig"), 1);
    EXPECT_TRUE(road.storageHas("Game20.so"));
    EXPECT_TRUE(road.storageHas("Game20.so.sig"));
    EXPECT_EQ(frameOf(main, "LoaderBar"), 100) << "the whole module came in";
    EXPECT_FALSE(road.shows("LoaderBar1"));
    // Leaves the level so that the next open is a new visit. The road and its storage stay, and
    // with them the cached module.
    main.MainMenu();

    road.open(road::kEngineDownload);
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
    EXPECT_EQ(s.server.requests("Game20.so"), 1) << "the second visit loads the cached module";
    road.run->advance(30000);
    EXPECT_FALSE(road.shows("weak")) << "the load completed: no slow notice";
}

TEST(DownloadRoad, FailedDownloadsShowTheNoticeKeepNoFileAndTheRetryDownloadsAgain) {
    const struct {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*breakIt)(test_support::LevelServer&);
    } cases[] = {
        {"a 404", [](test_support::LevelServer& server) { server.fail("Game20.so", 404); }},
        {"a cut body", [](test_support::LevelServer& server) { server.cutShort("Game20.so", 100); }},
        {"a missing signature", [](test_support::LevelServer& server) { server.fail("Game20.so.sig", 404); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server and storage for each case, so no failure rule, request count or cached file
        // carries over to the next one.
        Served s;
        c.breakIt(s.server);
        LevelRoad road(s.storage, &s.server);
        road.start();
        road.open(road::kEngineDownload);
        MainScreen& main = road.main();
        // All three failures have to end in the same notice. With the missing signature the module
        // itself may arrive whole, yet it must not stay in storage alone.
        ASSERT_TRUE(road.runUntil([&] { return road.shows("txtInfo1"); }));
        EXPECT_FALSE(road.shows("LoaderBar")) << "the percent bar would lie over the notice";
        EXPECT_TRUE(road.shows("refresBtn"));
        EXPECT_TRUE(road.shows("Homebtn"));
        EXPECT_FALSE(road.hosted());
        EXPECT_FALSE(road.storageHas("Game20.so"));
        // The click listener refFun must not be on the button here, since this road's retry
        // already answers the press and a full click would otherwise meet both.
        EXPECT_FALSE(main.placedClip("refresBtn")->hasListener(platform::Pointer::Click, "refFun"));

        // Both names are reset whichever one the case broke, so the retry meets a server that
        // answers normally.
        s.server.reset("Game20.so");
        s.server.reset("Game20.so.sig");
        road.press(main.placedClip("refresBtn")); // the download's retry acts on the press
        EXPECT_FALSE(road.shows("txtInfo1"));
        EXPECT_FALSE(road.shows("Homebtn"));
        ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
        EXPECT_TRUE(road.storageHas("Game20.so"));
    }
}

// Two visits with opposite outcomes: leaving during a download must leave no module behind, while
// leaving during a load from storage must keep the file.
TEST(DownloadRoad, TheHomeButtonDropsOnlyAModuleThisVisitDownloaded) {
    Served s;
    s.server.delay("Game20.so", std::chrono::milliseconds(1500));
    LevelRoad road(s.storage, &s.server);
    road.start();
    MainScreen& main = road.main();

    // During the download: nothing is left behind, and a late body is not written.
    road.open(road::kEngineDownload);
    // 1700 ms is just past the home button's delay of 1,600 ms, while the delayed module has not
    // been taken in yet.
    road.run->advance(1700);
    ASSERT_TRUE(road.shows("Homebtn"));
    road.click(main.placedClip("Homebtn"));
    ASSERT_TRUE(road.runUntil([&] { return main.currentFrame() == kGameSelection; }));
    // The condition is never true, so this runs for the full 3000 ms and keeps the transfers
    // moving. A late body gets its chance to arrive, and the storage check after it means
    // something.
    road.runUntil([] { return false; }, 3000);
    EXPECT_FALSE(road.storageHas("Game20.so"));
    EXPECT_EQ(main.runningGameClip(), nullptr);

    // Cached on an earlier visit: it stays.
    s.server.reset("Game20.so");
    // This visit downloads the module and keeps it, which sets up the cached load that is
    // interrupted next.
    road.open(road::kEngineDownload);
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
    main.MainMenu();
    road.open(road::kEngineDownload);
    main.levelLoader().homebtn_fun(); // as its click does, while the cached module loads
    ASSERT_TRUE(road.runUntil([&] { return main.currentFrame() == kGameSelection; }));
    EXPECT_TRUE(road.storageHas("Game20.so"));
}

TEST(DownloadRoad, AModuleThatCannotBeWrittenIsALoadErrorNotAnEndlessDownload) {
    Served s;
    // A folder with something in it where the signature should go: the write fails, the removal too.
    fs::create_directories(s.storage.storage().directory() / "Game20.so.sig" / "in-the-way");
    LevelRoad road(s.storage, &s.server);
    road.start();
    road.open(road::kEngineDownload);
    ASSERT_TRUE(road.runUntil([&] { return road.shows("txtInfo1"); }));
    // Another 5000 ms with nothing to wait for, so a download that kept starting over would show
    // up as a request count above 1.
    road.runUntil([] { return false; }, 5000);
    EXPECT_EQ(s.server.requests("Game20.so"), 1);
    // The module must not stay behind without its signature, or a later visit would find half a
    // pair.
    EXPECT_FALSE(road.storageHas("Game20.so"));
    EXPECT_FALSE(road.hosted());
}

TEST(DownloadRoad, ATamperedCachedModuleIsRefusedDeletedAndDownloadedAgain) {
    Served s;
    LevelRoad road(s.storage, &s.server);
    road.start();
    MainScreen& main = road.main();
    road.open(road::kEngineDownload);
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
    main.MainMenu();

    // The length check guards the next step: with no bytes, the index size / 2 would be out of
    // range.
    platform::Bytes bytes = s.storage.storage().read("Game20.so").valueOr({});
    ASSERT_FALSE(bytes.empty());
    // XOR with a mask that is not zero changes the byte whatever it held, for example 0x00 to
    // 0x5a. The length stays the same, so only the content can give the change away.
    bytes[bytes.size() / 2] ^= 0x5a;
    ASSERT_TRUE(s.storage.storage().write("Game20.so", bytes).ok());
    // The first, good load has already logged its calls. Without clearing them the check that
    // nothing ran would find those.
    road::calls().clear();

    road.open(road::kEngineDownload);
    ASSERT_TRUE(road.runUntil([&] { return road.shows("txtInfo1"); }));
    EXPECT_FALSE(road.hosted());
    EXPECT_FALSE(road.storageHas("Game20.so")) << "so the next visit downloads it afresh";
    EXPECT_TRUE(road::callsStartingWith("getAccess").empty()) << "refused bytes never ran";
    EXPECT_TRUE(road.faults.empty()) << "a damaged download is no fault of the game";

    road.click(main.placedClip("refresBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
    // One request from the first visit and one from the retry. The visit that refused the file
    // made none of its own.
    EXPECT_EQ(s.server.requests("Game20.so"), 2);
}

TEST(GamePage, ALoadThatCompletesAfterThePlayerLeftIsDropped) {
    Served s;
    LevelRoad road(s.storage, &s.server);
    road.start();
    MainScreen& main = road.main();
    road.open(road::kPackagedLevel);
    // Started by hand instead of waiting for the loader to reach frame 70. The load completes a
    // turn later, which leaves room to change the page in between.
    main.levelLoader().Llod();         // the load under way ...
    main.gotoAndStop("gameselection"); // ... when the page is left by another way than its home button
    road.run->advance(100);
    EXPECT_EQ(main.runningGameClip(), nullptr);
    // The level's root must not even be handed the shell, besides not being shown.
    EXPECT_TRUE(road::callsStartingWith("packaged getAccess").empty());
}

TEST(GamePage, SlowNoticeShowsOnlyWhileTheGamePageIsOn) {
    Served s;
    LevelRoad road(s.storage, &s.server);
    road.start();
    MainScreen& main = road.main();
    road.open(3);
    // Calls the notice's function directly, so the test depends on no delay.
    main.levelLoader().myDelayedFunction();
    EXPECT_TRUE(road.shows("weak"));
    // Opening from the game page goes through the selection first, so this counts as a new entry.
    road.open(3);
    EXPECT_FALSE(road.shows("weak")) << "the next entry hides it";
    main.gotoAndStop("gameselection");
    // Off the game page the clip is not placed at all, so the call has to cope with its absence.
    main.levelLoader().myDelayedFunction();
    EXPECT_EQ(main.placedClip("weak"), nullptr);
}

// The frame is the whole percentage, cut and not rounded, and at least 1: 5 of 1000 is 0.5 percent
// and gives 1, 250 gives 25, 999 gives 99. With a total of 0 the expected frames are those of a
// total of 1: one byte gives 100, and more stops at 101.
TEST(GamePage, PercentBarFramesFromTheProgress) {
    Served s;
    LevelRoad road(s.storage, &s.server);
    road.start();
    MainScreen& main = road.main();
    road.open(road::kEngineDownload);
    const struct {
        std::uint64_t loaded, total;
        int frame;
    } cases[] = {{0, 1000, 1}, {5, 1000, 1}, {250, 1000, 25}, {999, 1000, 99},
                 {1, 0, 100},  {2, 0, 101},  {5000, 0, 101}};
    // The order matters: the last rows reach frame 101, which the check on the loading text after
    // the loop relies on.
    for (const auto& c : cases) {
        main.levelLoader().progressListener({c.loaded, c.total});
        EXPECT_EQ(frameOf(main, "LoaderBar"), c.frame) << c.loaded << "/" << c.total;
    }
    EXPECT_FALSE(road.shows("loadTxt")) << "frame 101 hides the loading text";
}

// Level 1 appears twice: with adsshow false it loads at once, with adsshow true it waits for the
// advert like the others.
TEST(Interstitial, ShownBeforeTheLoadExceptForLevel1OnANewInstall) {
    const struct {
        int id;
        bool adsshowBefore;
        bool advertFirst;
    } cases[] = {{1, false, false}, {2, false, true}, {291, false, true}, {1, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Served s;
        LevelRoad road(s.storage, &s.server);
        // The road switches adverts off when it is built, so this has to come after that and
        // before start().
        road.run->behaviours.setValue("adverts.interstitial.fills", true);
        road.run->behaviours.setValue("adverts.closeAfterMs", 3000);
        road.start();
        // Waits for an advert to be ready, since opening the level earlier could find none to
        // show.
        ASSERT_TRUE(road.runUntil(
            [&] { return !road.run->recorder.matching("adverts.interstitial loaded").empty(); }));
        MainScreen& main = road.main();
        // Set after start() and just before the level is opened, so nothing in the start-up can
        // change the value under test.
        main.adsshow = c.adsshowBefore;
        road.open(c.id);
        road.run->advance(10);
        // A loader bar past frame 1 is taken as the sign that the load has started.
        const auto loadStarted = [&] { return main.placedClip("LoaderBar1")->currentFrame() > 1; };
        const bool shown = !road.run->recorder.matching("adverts.interstitial show").empty();
        EXPECT_EQ(shown, c.advertFirst);
        EXPECT_EQ(loadStarted(), !c.advertFirst);
        if (c.advertFirst) {
            // With closing set to 3000 ms, 10 + 2500 = 2510 ms is still within the advert and 600
            // ms more, 3110 in all, is past it.
            road.run->advance(2500);
            EXPECT_FALSE(loadStarted()) << "the load waits for the advert";
            road.run->advance(600);
        }
        EXPECT_TRUE(loadStarted());
        EXPECT_TRUE(main.adsshow);
    }
}

TEST(Interstitial, AnAdvertThatFailsToShowStartsTheWaitingLoadOnce) {
    Served s;
    LevelRoad road(s.storage, &s.server);
    road.run->behaviours.setValue("adverts.interstitial.fills", true);
    road.run->behaviours.setValue("adverts.showFails", true);
    road.start();
    ASSERT_TRUE(
        road.runUntil([&] { return !road.run->recorder.matching("adverts.interstitial loaded").empty(); }));
    road.open(road::kPackagedLevel);
    // Still false straight after opening, because the load is waiting for the advert at this
    // point.
    EXPECT_FALSE(road.main().adsshow);
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }, 5000));
    // Exactly one call: a load started both by the failure and by another path would hand over the
    // shell twice.
    EXPECT_EQ(road::callsStartingWith("packaged getAccess").size(), 1U);
}

} // namespace
} // namespace shell
