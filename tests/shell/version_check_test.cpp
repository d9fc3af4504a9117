// The level version list from the level server: outdated cached modules go at start, a download
// adopts the listed version, and a list that is missing, broken or silent about an id changes nothing.
#include "catalogue/version_check.h"
#include "platform/core/amf3.h"
#include "tests/shell/level_road.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using road::LevelRoad;

// Members are built from top to bottom and destroyed in reverse. The server takes the folder's
// path, so the folder has to stand before it, and it outlives the server's thread. Tests declare
// Served ahead of their LevelRoad, which uses both the server and the storage.
struct Served {
    road::ServerFolder folder;
    test_support::LevelServer server{folder.path()};
    run::StorageFolder storage;
};

// Puts a module and its signature file into storage under the names the checks look for, such as
// Game200.so and Game200.so.sig. The contents are plain words, enough for tests that only ask
// whether the files are still there.
void cache(run::StorageFolder& storage, int id) {
    const std::string name = "Game" + std::to_string(id) + ".so";
    ASSERT_TRUE(storage.storage().write(name, std::string_view("module")).ok());
    ASSERT_TRUE(storage.storage().write(name + ".sig", std::string_view("signature")).ok());
}

// Starts a run and waits until the list's request has been answered.
void startAndFetch(LevelRoad& road, test_support::LevelServer& server) {
    road.start();
    // The server counts a request on arrival, before it answers, so a 404 for an absent list
    // counts too. The test for exactly 1 suits a server that has not been asked for the list
    // before.
    ASSERT_TRUE(road.runUntil([&] { return server.requests("LevelVersionCheck.xml") == 1; }));
    // This condition never holds, so the call uses up its whole limit. That gives the answer time
    // to arrive and be acted on, and the result is ignored on purpose.
    road.runUntil([] { return false; }, 500);
}

TEST(VersionCheck, DeletesExactlyTheCachedModulesOlderThanTheirListedVersion) {
    Served s;
    s.folder.write("LevelVersionCheck.xml", "<levels><L5>9</L5><L200>2</L200><L201>1</L201><L202>3</L202>"
                                            "<L203>two</L203><L205> 4 </L205><L206>0</L206></levels>");
    // 202 is left out so that one listed id has no cached file, and 204 is cached although the
    // list does not name it.
    for (int id : {200, 201, 203, 204, 205, 206}) {
        cache(s.storage, id);
    }
    // Written without a .sig file, which is why the signature check below passes over id 5.
    ASSERT_TRUE(s.storage.storage().write("Game5.so", std::string_view("packaged")).ok());
    LevelRoad road(s.storage, &s.server);
    startAndFetch(road, s.server);

    const struct {
        int id;
        bool kept;
    } cases[] = {
        {5, true},    // packaged: never deleted
        {200, false}, // listed 2 over stored 1
        {201, true},  // listed as stored
        {203, true},  // not a number
        {204, true},  // not listed
        {205, false}, // blanks around the number
        {206, true},  // listed lower
    };
    for (const auto& c : cases) {
        const std::string name = "Game" + std::to_string(c.id) + ".so";
        EXPECT_EQ(road.storageHas(name), c.kept) << c.id;
        if (c.id != 5) {
            EXPECT_EQ(road.storageHas(name + ".sig"), c.kept) << c.id;
        }
    }
    // 200 is listed as 2 and its module is gone, yet the stored version stays 1 because nothing
    // has been downloaded.
    EXPECT_EQ(road.main().levelVersions[200], 1) << "the check itself adopts nothing";
    EXPECT_EQ(road.main().levelVersions[5], 1);
    EXPECT_FALSE(road.storageHas("Game202.so")) << "listed newer but never downloaded";
}

TEST(VersionCheck, ABrokenOrMissingListDeletesNothing) {
    // The first list has a complete L200 element but no closing levels tag. The null entry writes
    // no file, so the server answers 404.
    const char* lists[] = {"<levels><L200>2</L200>", "not xml at all", nullptr};
    for (const char* list : lists) {
        SCOPED_TRACE(list != nullptr ? list : "no list");
        Served s;
        if (list != nullptr) {
            s.folder.write("LevelVersionCheck.xml", list);
        }
        cache(s.storage, 200);
        LevelRoad road(s.storage, &s.server);
        startAndFetch(road, s.server);
        EXPECT_TRUE(road.storageHas("Game200.so"));
        // Not even the readable L200 entry of the unclosed list may count: a list is taken whole
        // or not at all.
        EXPECT_FALSE(road.main().versionList().listedVersion(200));
    }
}

TEST(VersionCheck, ADownloadAdoptsAListedVersionThatIsNewer) {
    // The stored version starts at 1. Listed 3 is adopted, listed 1 is not newer, a list naming
    // only L21 says nothing about 20, and without a list the 1 stays.
    const struct {
        const char* list; // null: the server has none
        int stored;
    } cases[] = {
        {"<v><L20>3</L20></v>", 3}, {"<v><L20>1</L20></v>", 1}, {"<v><L21>5</L21></v>", 1}, {nullptr, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list != nullptr ? c.list : "no list");
        Served s;
        if (c.list != nullptr) {
            s.folder.write("LevelVersionCheck.xml", c.list);
        }
        LevelRoad road(s.storage, &s.server);
        startAndFetch(road, s.server);
        road.open(road::kEngineDownload);
        ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
        MainScreen& main = road.main();
        EXPECT_EQ(main.levelVersions[20], c.stored);
        const platform::Value key = main.sharedobj3.get("L20");
        // An absent key stands for version 1, so the unchanged cases compare 1 with 1.
        EXPECT_EQ(key.isPresent() ? key.asInt() : 1, c.stored);
        EXPECT_EQ(key.isPresent(), c.stored != 1) << "written into the main record only when adopted";
    }
}

// Two runs share one storage and one server. The inner scopes end the first LevelRoad before the
// second opens the same storage, so whatever the second knows of the first comes from what was
// stored.
TEST(VersionCheck, AModuleReplacedUnderANewerVersionIsDownloadedAgainAndStoresIt) {
    Served s;
    {
        LevelRoad road(s.storage, &s.server);
        startAndFetch(road, s.server); // no list yet
        road.open(road::kEngineDownload);
        ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
        road.main().MainMenu();
        EXPECT_EQ(road.main().levelVersions[20], 1);
    }
    s.folder.write("LevelVersionCheck.xml", "<v><L20>2</L20></v>");
    s.server.reset("LevelVersionCheck.xml");
    {
        LevelRoad road(s.storage, &s.server);
        road.start();
        // startAndFetch would not wait here: the server still holds the first run's count of 1 for
        // the list, which reset does not clear. The disappearance of the old module shows that the
        // new list has been applied.
        ASSERT_TRUE(road.runUntil([&] { return !road.storageHas("Game20.so"); }));
        road.open(road::kEngineDownload);
        ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
        // The count spans both runs: one download in the first and one after the deletion.
        EXPECT_EQ(s.server.requests("Game20.so"), 2);
        EXPECT_EQ(road.main().levelVersions[20], 2);
    }
}

} // namespace
} // namespace shell
