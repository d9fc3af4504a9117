// The cloud copy over the shell's core alone: two installs with their own app storage share one
// stand-in account, and every screen step the cloud save asks for is written to a log.
#include "platform/core/value_json.h"
#include "platform/services/connectivity.h"
#include "platform/services/game_services.h"
#include "services/cloud_save.h"
#include "tests/support/shell_core_on.h"
#include "tests/support/storage_folder.h"
#include "tests/support/values.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace shell {
namespace {

using platform::Value;
using shelltest::record;

using Core = run::ShellCoreOn<kGameSelection>;

// Completed levels 1..count with a wallet: the record and the fields agree, as after a restore.
Value progress(int count, int coins) {
    // For example, progress(2, 80) holds a tcoin of 80, the count as the text "2", and Game1 and
    // Game2 marked true. L7 is there so that a test can tell the device's version from the
    // cloud's.
    Value completed = Value::record();
    for (int id = 1; id <= count; ++id) {
        completed.set("Game" + std::to_string(id), true);
    }
    return record({{"tcoin", coins},
                   {"levels_completed_totally", std::to_string(count)},
                   {"completed", completed},
                   {"L7", 3}});
}

std::string jsonOf(const Value& value) {
    return platform::valueToJsonText(value).value();
}

// The account's side of a test. It must be built before the installs and outlive them, because
// they keep references to its scheduler, behaviours and recorder. Time passes only through
// advance, so a request gets its answer when the test lets the clock run.
struct Cloud {
    platform::Scheduler scheduler;
    platform::StandInBehaviours behaviours;
    platform::ServiceRecorder recorder;
    // Both installs open their game services on this one folder, which is what makes them share an
    // account.
    run::TempFolder device{"device"};

    void advance(platform::Millis ms) { scheduler.advance(ms); }
};

// One install: its own app storage, the shared account, and a log of what the screen was asked.
struct Install {
    explicit Install(Cloud& account)
        : cloud(account), storage(platform::Storage::open(app.path()).value()), core(storage),
          games(account.scheduler, account.device.path(), account.behaviours, account.recorder),
          saveMonitor(account.scheduler, account.behaviours),
          checkMonitor(account.scheduler, account.behaviours) {
        run::startUp(core);
        // The callbacks below capture this install's address, so an Install has to stay where it
        // was built.
        CloudSave::Screen screen;
        screen.savingShown = [this] { log.push_back("saving"); };
        screen.savingEnded = [this] { log.push_back("saved"); };
        screen.syncPopup = [this](int mode) { log.push_back("popup " + std::to_string(mode)); };
        screen.retrieveFailed = [this] { log.push_back("retrieve failed"); };
        screen.retrieveEnded = [this] { log.push_back("retrieve ended"); };
        screen.restored = [this] { log.push_back("restored"); };
        // Read afresh at each call, so a test enters or leaves a level just by changing the field.
        screen.levelRunning = [this] { return levelRunning; };
        screen.report = [this](const std::string& text) { log.push_back("told: " + text); };
        save =
            std::make_unique<CloudSave>(core, cloud.scheduler, &games, &saveMonitor, &checkMonitor, screen);
    }

    // Each request is answered through the scheduler, hence the wait after each. The two core
    // flags are set by hand because no sign-in callback is given to set them.
    void signIn() {
        games.initialise({});
        cloud.advance(300);
        games.signIn({}, {});
        cloud.advance(300);
        core.isSignInFailed = false;
        core.isConnectedToGames = true;
    }
    // The deep copy keeps later changes in the core out of the test's own value. MainStorage then
    // writes the record out, so the save files and the fields start in agreement.
    void hold(const Value& local) {
        core.adoptMainRecord(local.deepCopy());
        core.MainStorage();
    }
    // The flag turns the probe's outcome into a first-sign-in check instead of a plain save. The
    // 5000 ms cover the probe and the listing, opening and writing that may follow it.
    void firstSignInCheck() {
        core.isAutoCheck = true;
        save->CheckNetBeforeAutoSave();
        cloud.advance(5000);
    }
    void autoSave() {
        save->CheckNetBeforeSave();
        cloud.advance(5000);
    }
    // Reads the save file rather than the fields, so it shows what was really written.
    Value saved(const char* key) const { return core.decodedFile(kMainSaveFile).get(key); }
    // The account's copy as text ("" when there is none).
    std::string cloudText() {
        std::string text;
        // The callback writes into a local variable, so the clock has to run before the return for
        // the answer to arrive in time. The opening is also logged by the recorder, which counts
        // for tests that match on openSavedGame.
        games.openSavedGame(kCloudSaveName,
                            [&](platform::SavedGame g) { text.assign(g.data.begin(), g.data.end()); }, {});
        cloud.advance(300);
        return text;
    }
    // The count of completed levels the account's copy holds; -1 when it does not pass the check.
    int cloudCount() {
        const auto checked = checkedCloudRecord(cloudText());
        return checked ? cloudLevelCount(checked.value()) : -1;
    }
    // Creating, opening and saving must be answered one after the other, since the save sends back
    // the game that the opening delivered. Seeding a name again replaces its data, and an empty
    // text leaves an empty copy.
    void seedCloud(const std::string& text, const std::string& name = kCloudSaveName) {
        games.createSavedGame(name, {}, {});
        cloud.advance(300);
        platform::SavedGame game;
        games.openSavedGame(name, [&](platform::SavedGame g) { game = std::move(g); }, {});
        cloud.advance(300);
        game.data.assign(text.begin(), text.end());
        games.saveSavedGame(game, {}, {}, {});
        cloud.advance(300);
    }
    // What the shell does at a level's completion, as far as the cloud copy is concerned.
    void complete(int id) {
        Value done = core.completion();
        done.set("Game" + std::to_string(id), true);
        core.sharedobj3.set("completed", done);
        // The field and the text in the record are raised together, since the two must agree. The
        // count is a number of levels, not the highest id: completing level 8 after level 1 makes
        // it 2.
        ++core.levels_completed_totally;
        core.sharedobj3.set("levels_completed_totally", std::to_string(core.levels_completed_totally));
        core.MainStorage();
        save->CheckNetBeforeSave();
        cloud.advance(5000);
    }
    // The fields a new start reads back from this install's save files.
    std::unique_ptr<Core> restart() {
        // A second core over the same storage knows only what reached the files, so a change held
        // in memory alone would not show here.
        auto again = std::make_unique<Core>(storage);
        run::startUp(*again);
        return again;
    }
    // All four flags must be down once a run has ended, whatever its outcome. One left up could
    // hold back the next save, as isSaving does during an upload.
    bool idle() const { return !core.isLoading && !core.isSaving && !core.LoadAndSave && !core.isAutoCheck; }

    Cloud& cloud;
    // Members are built in the order they are declared: storage opens this folder, and core is
    // built on storage, so the three must keep this order.
    run::TempFolder app{"app"};
    platform::Storage storage;
    Core core;
    platform::LocalGameServices games;
    platform::LocalConnectivityMonitor saveMonitor;
    platform::LocalConnectivityMonitor checkMonitor;
    std::unique_ptr<CloudSave> save;
    std::vector<std::string> log;
    bool levelRunning = false;
};

TEST(CloudRecordCheck, OnlyAWholeMainRecordPasses) {
    const std::string good = jsonOf(progress(2, 80));
    std::string deep = "{\"tcoin\":1,\"levels_completed_totally\":\"1\",\"completed\":{},\"x\":";
    // Forty arrays inside the record. The text is valid JSON and has the required fields, so only
    // its depth can make the check refuse it.
    deep += std::string(40, '[') + std::string(40, ']') + "}";
    std::string large = "{\"tcoin\":1,\"levels_completed_totally\":\"1\",\"completed\":{},\"pad\":\"";
    // The padding alone takes up the whole byte limit, and the text around it pushes the total
    // over.
    large += std::string(kCloudMaxBytes, 'a') + "\"}";
    struct Case {
        const char* what;
        std::string text;
        bool passes;
    };
    // To pass, tcoin must be a number, the count a number or a text that reads as one and not
    // below zero, and completed must be there. Apart from the broken texts, each refused case
    // breaks a single rule.
    const Case cases[] = {
        {"the local record's JSON", good, true},
        {"a count as a number", R"({"tcoin":5,"levels_completed_totally":3,"completed":{}})", true},
        {"brackets inside a text do not nest",
         R"({"tcoin":5,"levels_completed_totally":"3","completed":{},"t":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})",
         true},
        {"not JSON", "tcoin=5", false},
        {"cut short", good.substr(0, good.size() / 2), false},
        {"not a record", "[1,2,3]", false},
        {"no wallet", R"({"levels_completed_totally":"3","completed":{}})", false},
        {"a wallet as text", R"({"tcoin":"5","levels_completed_totally":"3","completed":{}})", false},
        {"a count that is no number", R"({"tcoin":5,"levels_completed_totally":"three","completed":{}})",
         false},
        {"a negative count", R"({"tcoin":5,"levels_completed_totally":-1,"completed":{}})", false},
        {"no completion object", R"({"tcoin":5,"levels_completed_totally":"3"})", false},
        {"too deep", deep, false},
        {"too large", large, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkedCloudRecord(c.text).ok(), c.passes) << c.what;
    }
    EXPECT_EQ(cloudLevelCount(checkedCloudRecord(good).value()), 2);
}

TEST(CloudSave, FirstSignInTakesTheCopyThatIsAheadWithoutAsking) {
    Cloud cloud;
    Install a(cloud), b(cloud);
    a.signIn();
    a.hold(progress(2, 120));
    // The account is still empty, so the check has nothing to compare with and uploads this
    // install's record.
    a.firstSignInCheck();
    EXPECT_EQ(a.cloudCount(), 2) << "A's copy created";
    EXPECT_TRUE(a.idle());

    b.signIn();
    b.hold(progress(1, 40));
    // The account holds two levels against one here, so its copy replaces the local record, coins
    // included: 40 becomes 120.
    b.firstSignInCheck();
    EXPECT_EQ(b.core.levels_completed_totally, 2);
    EXPECT_EQ(b.core.totalCoins, 120);
    EXPECT_TRUE(b.core.levelCompleted(2));
    EXPECT_EQ(b.saved("tcoin"), Value(120)) << "written to the main save file";
    EXPECT_EQ(b.log, std::vector<std::string>{}) << "no popup, no notice";
    EXPECT_TRUE(b.idle());

    // Behind at A's next first-sign-in check: A uploads its own copy.
    Install c(cloud);
    c.signIn();
    // Five levels against the account's two, but 10 coins against 120. The levels decide which
    // copy is ahead, so the coins do not stop the upload.
    c.hold(progress(5, 10));
    c.firstSignInCheck();
    EXPECT_EQ(c.cloudCount(), 5);
    EXPECT_EQ(c.core.totalCoins, 10);
}

TEST(CloudSave, AnAbsentCopyIsCreatedAndWrittenTwice) {
    Cloud cloud;
    Install a(cloud);
    a.signIn();
    a.hold(progress(3, 60));
    a.autoSave();
    EXPECT_EQ(cloud.recorder.matching("gameServices createSavedGame tessalySaveFile").size(), 1u);
    EXPECT_EQ(cloud.recorder.matching("gameServices saveSavedGame tessalySaveFile").size(), 2u);
    platform::SavedGame listed;
    // The callback fills listed once the clock has run; at(0) throws should the account list
    // nothing.
    a.games.listSavedGames([&](std::vector<platform::SavedGame> games) { listed = games.at(0); }, {});
    cloud.advance(300);
    EXPECT_EQ(listed.description, kCloudSaveDescription) << "the second write carries it";
    EXPECT_EQ(a.cloudCount(), 3);
    EXPECT_TRUE(a.idle());
}

// The account holds one saved game of this app: the first one listed is the cloud copy, whatever its
// name, and what it holds is adopted only as a whole main record.
TEST(CloudSave, TheFirstListedCopyIsUsedWhateverItsNameAndStillChecked) {
    struct Case {
        const char* name;
        std::string first; // what the first listed saved game holds
        int levelsAfter;
    };
    const Case cases[] = {
        {"ahead", jsonOf(progress(4, 90)), 4},
        {"not a main record", R"({"levels_completed_totally": "9"})", 1},
        {"not JSON", "<save/>", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cloud cloud;
        Install a(cloud);
        a.signIn();
        // Seeded first so that it is listed first. The copy under the usual name holds 7 levels,
        // so choosing by name would give 7 instead of the expected 4 or 1.
        a.seedCloud(c.first, "someOtherGame");
        a.seedCloud(jsonOf(progress(7, 5)));
        a.hold(progress(1, 5));
        a.firstSignInCheck();
        EXPECT_EQ(a.core.levels_completed_totally, c.levelsAfter);
        // Seeding the second copy opened that name once; another opening would mean that the check
        // had looked at it as well.
        EXPECT_EQ(cloud.recorder.matching("gameServices openSavedGame tessalySaveFile").size(), 1u)
            << "only the seeding's own";
        EXPECT_TRUE(a.idle());
    }
}

TEST(CloudSave, DamagedCopiesAreRefusedAndTheLocalRecordStays) {
    const std::string cases[] = {
        "not json at all",
        "[1,2]",
        R"({"levels_completed_totally":"9","completed":{}})",
        std::string(60, '[') + std::string(60, ']'),
    };
    for (const std::string& text : cases) {
        Cloud cloud;
        Install a(cloud);
        a.signIn();
        a.hold(progress(1, 33));
        a.seedCloud(text);
        // The stored content is compared as a whole, so even rewriting the file with a changed
        // record would show.
        const auto before = a.storage.read(kMainSaveFile).value();
        a.firstSignInCheck();
        EXPECT_EQ(a.core.totalCoins, 33) << text.substr(0, 20);
        EXPECT_EQ(a.core.levels_completed_totally, 1);
        EXPECT_EQ(a.storage.read(kMainSaveFile).value(), before) << "the main save file is untouched";
        EXPECT_EQ(a.cloudText(), text) << "a copy that cannot be read is not overwritten";
        EXPECT_TRUE(a.idle());
    }
}

TEST(CloudSave, AdoptionKeepsTheDeviceLevelVersionsAndWritesTheRangeFiles) {
    Cloud cloud;
    Install a(cloud);
    a.signIn();
    Value cloudCopy = progress(3, 70);
    // The device holds 3 for L7. Adoption keeps that value, and drops L8 and L324 because the
    // device has no version for them.
    cloudCopy.set("L7", 9);
    cloudCopy.set("L8", 4);
    cloudCopy.set("L324", 2);
    // These look like version keys but lie outside L1 to L324, have a leading zero or are no
    // number. They are ordinary keys and come over with the rest of the record.
    for (const char* notAVersion : {"L0", "L325", "L07", "L", "Lx1"}) {
        cloudCopy.set(notAVersion, 5);
    }
    // On adoption this part of the record also goes to its own range file, which is read back at
    // the end.
    cloudCopy.set("Object1to20", record({{"Game5", record({{"door", true}})}}));
    a.seedCloud(jsonOf(cloudCopy));
    a.hold(progress(0, 50));
    a.firstSignInCheck();
    EXPECT_EQ(a.core.levels_completed_totally, 3);
    EXPECT_EQ(a.core.sharedobj3.get("L7"), Value(3)) << "this device's version stays";
    EXPECT_FALSE(a.core.sharedobj3.has("L8"));
    EXPECT_FALSE(a.core.sharedobj3.has("L324"));
    for (const char* notAVersion : {"L0", "L325", "L07", "L", "Lx1"}) {
        EXPECT_EQ(a.core.sharedobj3.get(notAVersion), Value(5)) << notAVersion;
    }
    EXPECT_EQ(a.core.decodedFile("File1to20.conf").get("Game5").get("door"), Value(true));
}

TEST(CloudSave, NothingIsAdoptedWhileALevelRunsUntilItIsLeft) {
    Cloud cloud;
    Install a(cloud);
    a.signIn();
    a.seedCloud(jsonOf(progress(6, 200)));
    a.hold(progress(1, 10));
    a.levelRunning = true;
    // Six levels against one: the cloud copy is ahead, but taking it now would change the record
    // under the running level, so it waits.
    a.firstSignInCheck();
    EXPECT_EQ(a.core.levels_completed_totally, 1);
    a.autoSave();
    EXPECT_EQ(a.cloudCount(), 6) << "no upload over it meanwhile";
    // Called while the level still runs, this must neither adopt the copy nor forget that one is
    // waiting.
    a.save->levelLeft();
    EXPECT_EQ(a.core.levels_completed_totally, 1) << "still in the level";
    a.levelRunning = false;
    // No time passes between this call and the checks: the waiting copy is adopted within the
    // call.
    a.save->levelLeft();
    EXPECT_EQ(a.core.levels_completed_totally, 6);
    EXPECT_EQ(a.core.totalCoins, 200);
}

// The first-sign-in check finds the cloud copy ahead while a level runs; what the device gains in that
// level decides what happens once it is left. The device holds level 1 and 10 coins, the cloud 200.
TEST(CloudSave, AnAdoptionThatWaitedComparesAgainAndKeepsWhatTheDeviceGained) {
    struct Case {
        const char* what;
        int cloudLevels;
        std::function<void(Install&)> meanwhile;
        int levels, coins; // after a restart
        bool asked;        // by the sync popup, in mode 2
    };
    // Completing level 8 makes two levels. Against a cloud of 2 it is no longer ahead, so the
    // device's copy goes up; against 4 it still is, but adopting it would lose Game8, so the
    // player is asked. Extra coins or a reward mark lead to the question in the same way. With
    // nothing gained, the copy is adopted silently.
    const Case cases[] = {
        {"a completion that draws level", 2, [](Install& a) { a.complete(8); }, 2, 10, false},
        {"a completion, still behind", 4, [](Install& a) { a.complete(8); }, 2, 10, true},
        {"coins", 4,
         [](Install& a) {
             a.core.totalCoins += 5;
             a.core.MainStorage();
         },
         1, 15, true},
        {"a reward mark", 4,
         [](Install& a) {
             a.core.completion().set("Rew1", true);
             a.core.MainStorage();
         },
         1, 10, true},
        {"nothing", 4, [](Install&) {}, 4, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cloud cloud;
        Install a(cloud);
        a.signIn();
        a.seedCloud(jsonOf(progress(c.cloudLevels, 200)));
        a.hold(progress(1, 10));
        a.levelRunning = true;
        a.firstSignInCheck();
        c.meanwhile(a);
        // Noted before the level is left, then compared with a fresh start, so a gain lost by
        // adopting or by not saving would show.
        const bool rewarded = a.core.completion().present("Rew1");
        const bool completed8 = a.core.levelCompleted(8);
        a.levelRunning = false;
        a.save->levelLeft();
        cloud.advance(5000);

        const auto again = a.restart();
        EXPECT_EQ(again->levels_completed_totally, c.levels);
        EXPECT_EQ(again->totalCoins, c.coins);
        EXPECT_EQ(again->levelCompleted(8), completed8);
        EXPECT_EQ(again->completion().present("Rew1"), rewarded);
        EXPECT_EQ(std::count(a.log.begin(), a.log.end(), "popup 2"), c.asked ? 1 : 0);
        // Drawn level, the device's copy is kept and uploaded; asked, both stay until the player chooses.
        EXPECT_EQ(a.cloudCount(), c.cloudLevels);
        // The count cannot show the upload in the drawn case, as it is 2 before and after. Game8
        // can: the seeded copy has Game1 and Game2, the device's has Game1 and Game8.
        EXPECT_EQ(checkedCloudRecord(a.cloudText()).value().get("completed").present("Game8"),
                  c.cloudLevels == 2);
        EXPECT_TRUE(a.idle());
    }
}

TEST(CloudSave, AutomaticSavesUploadUnlessTheCloudIsAheadThenAskOncePerRun) {
    Cloud cloud;
    Install a(cloud);
    a.signIn();
    a.hold(progress(2, 10));
    a.autoSave();
    ASSERT_EQ(a.cloudCount(), 2);

    a.seedCloud("");
    Install b(cloud);
    b.signIn();
    b.hold(progress(4, 99));
    b.autoSave(); // the empty copy is filled
    // The account now holds four levels from the other install against two here, so nothing is
    // uploaded and the popup opens in mode 2, with the cloud's levels and coins set in the core.
    a.autoSave();
    EXPECT_EQ(a.log.back(), "popup 2");
    EXPECT_EQ(a.core.CloudLevelCount, 4);
    EXPECT_EQ(a.core.CloudCoinCount, 99);
    // Cleared so that the count below covers the second automatic save alone.
    a.log.clear();
    a.autoSave();
    EXPECT_EQ(std::count(a.log.begin(), a.log.end(), "popup 2"), 0) << "once per run";
    EXPECT_EQ(a.cloudCount(), 4) << "and no upload";

    a.save->CheckSnapShots();
    cloud.advance(2000);
    EXPECT_EQ(a.log.back(), "popup 1") << "a manual check asks again";
    EXPECT_TRUE(a.idle());
    // The player's choice overrides the comparison: two levels replace the account's four.
    a.save->keepLocalCopy();
    cloud.advance(1000);
    EXPECT_EQ(a.cloudCount(), 2) << "kept and uploaded";
}

TEST(CloudSave, ChoosingTheCloudCopyAdoptsItAndShowsTheNotice) {
    Cloud cloud;
    Install a(cloud);
    a.signIn();
    a.seedCloud(jsonOf(progress(5, 140)));
    a.hold(progress(2, 10));
    a.save->CheckSnapShots();
    cloud.advance(2000);
    ASSERT_EQ(a.log.back(), "popup 1");
    // The check has already fetched the copy, so adopting it needs no further time on the clock.
    a.save->adoptCloudCopy();
    EXPECT_EQ(a.core.levels_completed_totally, 5);
    EXPECT_EQ(a.saved("tcoin"), Value(140));
    EXPECT_EQ(a.log.back(), "restored");
}

TEST(CloudSave, AMainRecordTooLargeForTheCloudIsNotUploadedAndToldOnce) {
    Value wide = Value::record();
    for (int k = 0; k < 300; ++k) {
        wide.set("key" + std::to_string(k), k);
    }
    Value references = Value::array();
    // 5000 places of 300 keys come to 1,500,000 values, although the list holds the same record
    // throughout.
    for (int i = 0; i < 5000; ++i) {
        references.push(wide); // written out at each place: over the writer's count of values
    }
    struct Case {
        const char* what;
        Value extra;
        const char* reason;
    };
    // The two records fail at different steps: the long text can be written but has too many
    // bytes, while the shared list is refused by the writer itself. The reason told has to name
    // the right one.
    const Case cases[] = {
        {"a long text", Value(std::string(kCloudMaxBytes, 'x')), "bytes, over the limit of 4194304"},
        {"a shared list", references, "too large to write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cloud cloud;
        Install a(cloud);
        a.signIn();
        const std::string seeded = jsonOf(progress(1, 10));
        a.seedCloud(seeded);
        Value local = progress(2, 10);
        local.set("pad", c.extra);
        a.hold(local);
        a.autoSave();
        a.autoSave();
        EXPECT_EQ(a.cloudText(), seeded);
        const auto told = std::count_if(a.log.begin(), a.log.end(), [&](const std::string& line) {
            return line.starts_with("told: the main record is not uploaded to the cloud copy: ") &&
                   line.find(c.reason) != std::string::npos;
        });
        EXPECT_EQ(told, 1) << "once per run";
        EXPECT_TRUE(a.idle());

        // Only the record in memory changes, with no write to the files, and the upload must be
        // built from it. Having told the player once must not stop later saves.
        a.core.sharedobj3.erase("pad");
        a.autoSave();
        EXPECT_EQ(a.cloudCount(), 2) << "uploaded once it fits";
    }
}

TEST(CloudSave, TriggersDuringAProbeJoinItAndItsTimeOutEndsIt) {
    Cloud cloud;
    Install a(cloud);
    a.signIn();
    a.hold(progress(1, 10));
    // The answer would come after 10000 ms, well past the 3000 ms that a probe waits.
    cloud.behaviours.set("connectivity.answerMs", "10000");
    a.save->CheckNetBeforeSave();
    cloud.advance(1000);
    a.save->CheckNetBeforeSave();
    EXPECT_TRUE(a.save->probing());
    // Now 3001 ms after the first trigger but only 2001 after the second. Had the second restarted
    // the wait, the probe would still be running.
    cloud.advance(2001);
    EXPECT_FALSE(a.save->probing()) << "3000 ms after the first trigger";
    EXPECT_FALSE(a.saveMonitor.running());
    EXPECT_EQ(a.core.DelayDrive, 0u);
    // The monitor's late answer falls within this time and must not start a listing.
    cloud.advance(20000);
    EXPECT_TRUE(cloud.recorder.matching("gameServices listSavedGames").empty());

    cloud.behaviours.set("connectivity.answerMs", "100");
    a.save->CheckNetBeforeSave();
    a.save->CheckNetBeforeSave();
    cloud.advance(5000);
    EXPECT_EQ(cloud.recorder.matching("gameServices listSavedGames").size(), 1u);
}

TEST(CloudSave, ASaveAskedForDuringAnUploadIsDroppedAndTheNextOneSaves) {
    Cloud cloud;
    Install a(cloud);
    a.signIn();
    a.hold(progress(1, 10));
    a.autoSave();
    a.save->CheckNetBeforeSave();
    cloud.advance(520); // probe, listing and opening done: the upload of one level is under way
    // Stops the test here if the upload is not under way at this moment; the second save would
    // otherwise be an ordinary one and prove nothing.
    ASSERT_TRUE(a.core.isSaving);
    a.hold(progress(2, 10));
    a.save->CheckNetBeforeSave();
    cloud.advance(5000);
    // The running upload carries the record as it was when it began, with one level, and the
    // request made meanwhile is not kept for later.
    EXPECT_EQ(a.cloudCount(), 1) << "not queued";
    EXPECT_TRUE(a.idle());
    a.autoSave();
    EXPECT_EQ(a.cloudCount(), 2);
}

TEST(CloudSave, AManualCheckDuringAListingTakesItOver) {
    Cloud cloud;
    Install a(cloud);
    a.signIn();
    a.seedCloud(jsonOf(progress(3, 10)));
    a.hold(progress(1, 10));
    a.save->CheckNetBeforeSave();
    cloud.advance(150);
    ASSERT_TRUE(a.core.isLoading);
    // The listing already under way now serves the manual check, so its result opens the popup in
    // mode 1 and not the automatic mode 2.
    a.save->CheckSnapShots();
    cloud.advance(2000);
    EXPECT_EQ(cloud.recorder.matching("gameServices listSavedGames").size(), 1u) << "its own listing refused";
    EXPECT_EQ(a.log.back(), "popup 1");
    // The cloud is ahead, yet nothing is adopted before the player chooses.
    EXPECT_EQ(a.core.levels_completed_totally, 1);
}

TEST(CloudSave, AnAccountThatNeverAnswersEndsTheCheckAndItsPopup) {
    Cloud cloud;
    Install a(cloud);
    a.signIn();
    a.hold(progress(1, 10));
    cloud.behaviours.set("gameServices.answerMs", "100000");
    a.save->CheckSnapShots();
    // Just past the limit and long before the account's answer at 100000 ms, so it is the limit
    // that ends the check.
    cloud.advance(kCloudAnswerLimit + 10);
    EXPECT_TRUE(a.idle());
    EXPECT_EQ(a.log.back(), "retrieve failed");

    a.autoSave();
    cloud.advance(kCloudAnswerLimit + 10);
    EXPECT_TRUE(a.idle());
    EXPECT_EQ(a.log.back(), "saved") << "the saving indicator ends";
    // Long enough for the answers to both earlier requests to come in; they belong to runs that
    // have ended and must not raise a flag again.
    cloud.advance(200000); // late answers change nothing
    EXPECT_TRUE(a.idle());
}

TEST(CloudSave, SignedOutTheProbeRunsButNothingIsSaved) {
    Cloud cloud;
    Install a(cloud);
    a.signIn();
    // isConnectedToGames stays true from signIn, so the failed sign-in alone has to hold back the
    // save.
    a.core.isSignInFailed = true;
    a.autoSave();
    EXPECT_TRUE(cloud.recorder.matching("gameServices listSavedGames").empty());
    EXPECT_TRUE(a.idle());
}

} // namespace
} // namespace shell
