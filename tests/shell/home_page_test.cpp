// The home page and its level grid, over main records prepared in the storage folder before the start.
#include "platform/core/amf3.h"
#include "platform/runtime/text_field.h"
#include "tests/shell/shell_run.h"
#include "tests/support/value_print.h"
#include "tests/support/values.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>

namespace shell {
namespace {

using platform::Clip;
using platform::Value;
using run::ShellRun;
using run::StorageFolder;

using shelltest::list;
using shelltest::record;

// A player who has confirmed a language and been on the home page before: start-up ends there.
Value returningPlayer() {
    // The flags spare a test the language page and the first-visit writes, so the saved file stays
    // as prepared until the action under test touches it. Tests add their own fields to the
    // returned value.
    return record({{"tcoin", 50},
                   {"LangEnter", true},
                   {"SessionNumber", 1},
                   {"IEntered", true},
                   {"newGift", true},
                   {"FirstSelection", true}});
}

// Has to run before the shell starts on the folder, since the record is read during start-up. A
// failed write is reported here but ends only this helper, not the calling test.
void writeMainRecord(StorageFolder& folder, const Value& main) {
    ASSERT_TRUE(folder.storage().write(kMainSaveFile, platform::amf3::encode(main).value()).ok());
}

// Reads the file and not the record in memory, so it shows what was really written. A missing or
// undecodable file gives a default Value, and the caller's comparison then fails.
Value savedMainRecord(StorageFolder& folder) {
    return platform::amf3::decode(folder.storage().read(kMainSaveFile).valueOr({})).valueOr(Value());
}

// The undecoded file, for comparing before and after an action that must leave it alone. A missing
// file gives no bytes.
platform::Storage::Bytes savedBytes(StorageFolder& folder) {
    return folder.storage().read(kMainSaveFile).valueOr({});
}

// Null while the home page is not placed. Tests that leave the page look its children up again
// after coming back.
std::shared_ptr<Clip> homeChild(const MainScreen& main, std::string_view name) {
    const auto page = main.placedClip("gameselection");
    return page ? page->child<Clip>(name) : nullptr;
}

std::shared_ptr<Clip> grid(const MainScreen& main) {
    return homeChild(main, "TotalLevel");
}

// Searches the children of the page the grid stands on, so the grid must first be on the tile's
// page. The name uses the level id, not the number shown: id 296 is "L296" although it reads
// "292".
std::shared_ptr<Clip> tile(const MainScreen& main, int id) {
    const auto levels = grid(main);
    return levels ? levels->child<Clip>("L" + std::to_string(id)) : nullptr;
}

// 1 is a level not yet entered, 2 one that was entered, 3 one that was completed.
int faceOf(const Clip& tile) {
    return tile.child<Clip>("Mc")->currentFrame();
}

// The mark sits on the tile whose id equals the saved ssnum; see the tests below for an ssnum that
// has no tile.
bool marked(const Clip& tile) {
    return tile.child("Mc.GMC")->visible();
}

std::string shownText(const Clip& tile) {
    return tile.child<platform::TextField>("Txt")->text();
}

// The ids of the tiles on the grid's current page.
std::vector<int> tilesShown(const MainScreen& main) {
    std::vector<int> ids;
    for (const auto& child : grid(main)->children()) {
        // Tiles are named "L" and an id. The length check leaves out a bare "L", and the digits
        // after the letter are needed because std::stoi throws without them.
        if (child->name().size() > 1 && child->name()[0] == 'L') {
            ids.push_back(std::stoi(child->name().substr(1)));
        }
    }
    return ids;
}

// Counts from the start of the run, so a test that expects an exact number must account for each
// earlier press.
long clicksHeard(const ShellRun& run) {
    return std::ranges::count_if(
        run.sounds.log(), [](const std::string& line) { return line.starts_with("play clickingSnd"); });
}

// One start over the prepared record, up to the home page.
struct HomeRun {
    // The comma expression writes the record before the run is constructed over the folder; done
    // in the constructor's body, the write would come after the run had been built.
    HomeRun(StorageFolder& folder, const Value& main) : run((writeMainRecord(folder, main), folder)) {
        EXPECT_GT(run.runUntilFrame(kGameSelection), 0);
    }
    MainScreen& main() { return *run.main; }
    // Leaves for the game page and comes back, as leaving a level does.
    void visitAgain() {
        // Through a page without set-up of its own: the game page would choose the grid page anew.
        run.main->gotoAndStop(kUnusedPage);
        run.main->gotoAndStop(kGameSelection);
    }
    ShellRun run;
};

TEST(LevelGrid, EveryLevelSitsOnThePageOfItsShownNumber) {
    StorageFolder folder;
    HomeRun home(folder, returningPlayer());
    MainScreen& main = home.main();
    // 22 pages of levels and, as the last frame, the more-games page.
    ASSERT_EQ(grid(main)->totalFrames(), 23);

    std::map<int, int> pageOfId;
    std::map<int, std::string> textOfId;
    for (int page = 1; page <= 22; ++page) {
        grid(main)->gotoAndStop(page);
        const std::vector<int> ids = tilesShown(main);
        // 19 on the first page, 15 on each of the twenty that follow and 5 on the last: 19 + 300 +
        // 5 = 324.
        EXPECT_EQ(ids.size(), page == 1 ? 19u : page == 22 ? 5u : 15u) << "page " << page;
        for (int id : ids) {
            // emplace reports false for an id already in the map, which catches a tile placed on
            // two pages.
            EXPECT_TRUE(pageOfId.emplace(id, page).second) << "L" << id << " on two pages";
            textOfId[id] = shownText(*tile(main, id));
        }
    }
    // 324 different ids with 1 as the lowest and 324 as the highest leave no room for a gap.
    EXPECT_EQ(pageOfId.size(), 324u);
    EXPECT_EQ(pageOfId.begin()->first, 1);
    EXPECT_EQ(pageOfId.rbegin()->first, 324);

    struct Row {
        int id;
        int page;
        const char* shown;
    };
    // Ids 291 to 294 are the starter levels, shown as L1 to L4 on page 1. From 295 on the shown
    // number is the id less 4, and the page follows the shown number: 295 reads 291 and sits on
    // page 20, 305 reads 301 and opens page 21.
    const Row rows[] = {{1, 1, "1"},      {15, 1, "15"},    {291, 1, "L1"},   {294, 1, "L4"},
                        {16, 2, "16"},    {30, 2, "30"},    {285, 19, "285"}, {286, 20, "286"},
                        {290, 20, "290"}, {295, 20, "291"}, {304, 20, "300"}, {305, 21, "301"},
                        {319, 21, "315"}, {320, 22, "316"}, {324, 22, "320"}};
    for (const Row& row : rows) {
        EXPECT_EQ(pageOfId[row.id], row.page) << "L" << row.id;
        EXPECT_EQ(textOfId[row.id], row.shown) << "L" << row.id;
    }

    // The last page has no level tiles, so tile() finds nothing here; its children are the
    // promotion buttons.
    grid(main)->gotoAndStop(23);
    EXPECT_TRUE(tilesShown(main).empty());
    for (const char* name : {"s", "d", "f", "mg"}) {
        EXPECT_NE(grid(main)->child(name), nullptr) << name;
    }
}

TEST(LevelGrid, SetFframeKeepsTheLevelsPageInTheRecordWithoutWritingIt) {
    StorageFolder folder;
    HomeRun home(folder, returningPlayer());
    MainScreen& main = home.main();
    // Taken after start-up, so writes made on the way to the home page do not disturb the
    // comparison at the end.
    const auto before = savedBytes(folder);

    struct Row {
        int id;
        int page;
        const char* groupKey;
    };
    // The page is also kept under a key for its group: pages 1 to 7, 8 to 14, 15 to 17, 18 to 21,
    // and 22. The rows stand on both sides of each change, such as 105 on page 7 and 106 on page
    // 8.
    const Row rows[] = {{7, 1, "LevSelId1"},    {292, 1, "LevSelId1"},  {105, 7, "LevSelId1"},
                        {106, 8, "LevSelId2"},  {210, 14, "LevSelId2"}, {211, 15, "LevSelId3"},
                        {255, 17, "LevSelId3"}, {256, 18, "LevSelId4"}, {296, 20, "LevSelId4"},
                        {319, 21, "LevSelId4"}, {320, 22, "LevSelId5"}, {324, 22, "LevSelId5"}};
    for (const Row& row : rows) {
        main.ssst = row.id;
        main.setFframe();
        EXPECT_EQ(main.Fframe, row.page) << row.id;
        EXPECT_EQ(main.MyFrame, row.page) << row.id;
        EXPECT_EQ(main.sharedobj3.get("Fframe"), Value(row.page)) << row.id;
        EXPECT_EQ(main.sharedobj3.get("MyFrame"), Value(row.page)) << row.id;
        EXPECT_EQ(main.sharedobj3.get(row.groupKey), Value(row.page)) << row.id;
    }
    // Each group keeps the page last set within it: 319 left 21 in the fourth, and the two levels
    // after it touched the fifth alone.
    EXPECT_EQ(main.LevSelId4, 21);
    EXPECT_EQ(main.LevSelId5, 22);

    // Ids below 1 or above 324 have no tile. The page is then 22, which is also where the last
    // row, 324, had left it.
    for (int noLevel : {0, 325, -3}) {
        main.ssst = noLevel;
        main.setFframe();
        EXPECT_EQ(main.Fframe, 22) << noLevel;
        EXPECT_EQ(main.MyFrame, 22) << noLevel;
    }

    // The level-complete page's more-games button: page 23 once, the level's page in the record.
    main.More_var = true;
    // Level 296 belongs to page 20, so the page in memory (23) and the one in the record (20)
    // differ and can be told apart.
    main.ssst = 296;
    main.setFframe();
    EXPECT_EQ(main.Fframe, 23);
    // The flag is used up by the call, so a further setFframe would go to the level's own page
    // again.
    EXPECT_FALSE(main.More_var);
    EXPECT_EQ(main.sharedobj3.get("Fframe"), Value(20));
    EXPECT_EQ(main.sharedobj3.get("MyFrame"), Value(20));
    // The grid follows the page in memory on this visit, not the 20 kept in the record.
    home.visitAgain();
    EXPECT_EQ(grid(main)->currentFrame(), 23);
    EXPECT_FALSE(homeChild(main, "mcgameSelect")->visible());

    EXPECT_EQ(savedBytes(folder), before) << "setFframe never writes the file";
}

TEST(LevelGrid, OpensOnTheLastLevelsPageWithItsProgress) {
    StorageFolder folder;
    Value main = returningPlayer();
    main.set("ssnum", 296);
    main.set("Fframe", 20);
    // An entry set to false counts as not completed, so 287 keeps face 1 just like 286, which has
    // no entry.
    main.set("completed",
             record({{"Game296", true}, {"Game290", true}, {"Game288", true}, {"Game287", false}}));
    // 288 is both entered and completed and shows face 3; 289 is entered alone and shows face 2;
    // 290 shows 3 without being in this list. The leading 0 matches no level.
    main.set("isAllreadyEnter_level", list({0, 288, 289}));
    HomeRun home(folder, main);

    ASSERT_EQ(grid(home.main())->currentFrame(), 20);
    const std::map<int, int> faces = {{286, 1}, {287, 1}, {288, 3}, {289, 2}, {290, 3}, {295, 1}, {296, 3}};
    for (const auto& [id, face] : faces) {
        EXPECT_EQ(faceOf(*tile(home.main(), id)), face) << "L" << id;
    }
    EXPECT_EQ(shownText(*tile(home.main(), 296)), "292");
    // Exactly one tile of the page bears the mark, and it is found by id: the marked tile reads
    // 292.
    for (int id : tilesShown(home.main())) {
        EXPECT_EQ(marked(*tile(home.main(), id)), id == 296) << "L" << id;
    }
    EXPECT_TRUE(homeChild(home.main(), "prevBtn")->visible());
    EXPECT_TRUE(homeChild(home.main(), "nextBtn")->visible());
}

TEST(LevelGrid, EnteredListOfAnOlderRecordIsRebuiltAndShown) {
    StorageFolder folder;
    Value main = returningPlayer();
    main.set("ssnum", 7);
    // The older form has one flag per level in place of the list. Level 3 is also completed, level
    // 7 is not, and level 8 has neither, which gives the three faces checked below.
    main.set("isAllreadyEnter_level_3", true);
    main.set("isAllreadyEnter_level_7", true);
    main.set("completed", record({{"Game3", true}}));
    HomeRun home(folder, main);

    // The record names no Fframe, so the grid opens on its first page, where the previous button
    // has nowhere to go.
    ASSERT_EQ(grid(home.main())->currentFrame(), 1);
    EXPECT_EQ(faceOf(*tile(home.main(), 7)), 2);
    EXPECT_EQ(faceOf(*tile(home.main(), 3)), 3) << "completed wins over entered";
    EXPECT_EQ(faceOf(*tile(home.main(), 8)), 1);
    EXPECT_TRUE(marked(*tile(home.main(), 7)));
    EXPECT_EQ(shownText(*tile(home.main(), 291)), "L1");
    EXPECT_FALSE(homeChild(home.main(), "prevBtn")->visible());
    EXPECT_TRUE(homeChild(home.main(), "nextBtn")->visible());
}

TEST(LevelGrid, PagingButtonsRunFromPageOneToTheMoreGamesPageAndSaveNothing) {
    StorageFolder folder;
    HomeRun home(folder, returningPlayer());
    MainScreen& main = home.main();
    // Paging changes Fframe in memory; these bytes are the measure that nothing of it reaches the
    // file.
    const auto before = savedBytes(folder);
    const auto prev = homeChild(main, "prevBtn");
    const auto next = homeChild(main, "nextBtn");
    const auto title = homeChild(main, "mcgameSelect");

    home.run.click(*next);
    EXPECT_EQ(grid(main)->currentFrame(), 2);
    EXPECT_EQ(main.Fframe, 2);
    EXPECT_TRUE(prev->visible());
    EXPECT_TRUE(next->visible());
    EXPECT_EQ(clicksHeard(home.run), 1);
    EXPECT_EQ(shownText(*tile(main, 16)), "16") << "the page's tiles are set up";

    // Twenty presses lead from page 2 to 22. The limit of 30 makes a dead button fail the checks
    // below and not loop without end.
    for (int presses = 0; presses < 30 && grid(main)->currentFrame() < 22; ++presses) {
        home.run.click(*next);
    }
    EXPECT_TRUE(prev->visible());
    EXPECT_TRUE(next->visible());
    EXPECT_EQ(tilesShown(main), (std::vector<int>{320, 321, 322, 323, 324}));

    // The step past the last levels goes to the more-games page, where the next button and the
    // title disappear; the step back restores both.
    home.run.click(*next);
    EXPECT_EQ(grid(main)->currentFrame(), 23);
    EXPECT_EQ(main.Fframe, 23);
    EXPECT_TRUE(prev->visible());
    EXPECT_FALSE(next->visible());
    EXPECT_FALSE(title->visible());

    home.run.click(*prev);
    EXPECT_EQ(grid(main)->currentFrame(), 22);
    EXPECT_TRUE(next->visible());
    EXPECT_TRUE(title->visible());

    // Down from 22 takes 21 presses, again within a limit of 30.
    for (int presses = 0; presses < 30 && grid(main)->currentFrame() > 1; ++presses) {
        home.run.click(*prev);
    }
    EXPECT_FALSE(prev->visible());
    EXPECT_TRUE(next->visible());
    EXPECT_EQ(savedBytes(folder), before) << "paging is not saved";
}

TEST(LevelGrid, TilePressSavesTheLevelAndMovesToTheGamePage) {
    struct Case {
        int page;
        int id;
        const char* urlstr;
    };
    // Levels 7 and 291 set the name of a library to load, while 100 and 324 leave urlstr empty.
    // All four still move to the game page.
    const Case cases[] = {{1, 7, "Game7.so"}, {1, 291, "Game291.so"}, {7, 100, ""}, {22, 324, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE("L" + std::to_string(c.id));
        // Each case gets its own folder and run, so the saved level and the click count come from
        // this press alone.
        StorageFolder folder;
        Value main = returningPlayer();
        // Opens the grid straight on the page of the tile, which otherwise would not be there to
        // press.
        main.set("Fframe", c.page);
        HomeRun home(folder, main);
        home.run.click(*tile(home.main(), c.id));
        EXPECT_EQ(home.main().currentFrame(), kGamePage);
        EXPECT_EQ(home.main().ssst, c.id);
        EXPECT_EQ(home.main().ssnum, c.id);
        EXPECT_EQ(home.main().urlstr, c.urlstr);
        // Read from the file: the chosen level is already saved when the game page is reached.
        EXPECT_EQ(savedMainRecord(folder).get("ssnum"), Value(c.id));
        EXPECT_EQ(clicksHeard(home.run), 1);
    }
}

TEST(LevelGrid, PressOnTheGridsBackgroundOnlyClicks) {
    StorageFolder folder;
    Value main = returningPlayer();
    main.set("Fframe", 22);
    main.set("ssnum", 12);
    HomeRun home(folder, main);
    // ssst is 5 and ssnum is 12, two values that differ from each other and from the ids on page
    // 22 (320 to 324), so a press taken for a tile would show in either.
    home.main().ssst = 5;
    const auto before = savedBytes(folder);
    const platform::Rect box = grid(home.main())->bounds();
    // Halfway across the grid and 20 above its lower edge.
    home.run.clickAt(box.x + box.width / 2, box.y + box.height - 20); // below the one row of page 22
    EXPECT_EQ(home.main().currentFrame(), kGameSelection);
    EXPECT_EQ(home.main().ssst, 5);
    EXPECT_EQ(home.main().ssnum, 12);
    EXPECT_EQ(clicksHeard(home.run), 1);
    EXPECT_EQ(savedBytes(folder), before);
}

TEST(LevelGrid, LoadnextOpensTheCurrentLevelUnlessItIsPastTheLast) {
    StorageFolder folder;
    HomeRun home(folder, returningPlayer());
    MainScreen& main = home.main();

    // 325 is one past the last id. The page does not change, but the number is saved as ssnum all
    // the same.
    main.ssst = 325;
    main.loadnext();
    EXPECT_EQ(main.currentFrame(), kGameSelection);
    EXPECT_EQ(savedMainRecord(folder).get("ssnum"), Value(325));
    home.visitAgain();
    // With ssnum at 325 no tile matches, so the home page comes up without a mark.
    for (int id : tilesShown(main)) {
        EXPECT_FALSE(marked(*tile(main, id))) << "L" << id;
    }

    // An id in range is saved in the same way and then opened, with no tile pressed.
    main.ssst = 3;
    main.loadnext();
    EXPECT_EQ(main.currentFrame(), kGamePage);
    EXPECT_EQ(main.urlstr, "Game3.so");
    EXPECT_EQ(savedMainRecord(folder).get("ssnum"), Value(3));
}

TEST(MoreGames, ButtonsOpenTheConfirmForTheirStorePage) {
    struct Case {
        const char* button;
        int code;
        long clicks; // the grid's own click, and the button's unless it is the middle one
    };
    const Case cases[] = {{"s", 72, 2}, {"d", 255, 1}, {"f", 256, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        StorageFolder folder;
        Value main = returningPlayer();
        main.set("Fframe", 23);
        HomeRun home(folder, main);
        // A level id that is not 0, so that the reset by the button can be seen.
        home.main().ssst = 9;
        ASSERT_EQ(grid(home.main())->currentFrame(), 23);
        EXPECT_FALSE(homeChild(home.main(), "mcgameSelect")->visible());

        home.run.click(*grid(home.main())->child(c.button));
        EXPECT_EQ(home.main().ssst, 0);
        EXPECT_EQ(home.main().currentFrame(), kGameSelection);
        EXPECT_EQ(clicksHeard(home.run), c.clicks);
        const auto confirm = home.main().placedClip("promoyes");
        ASSERT_TRUE(confirm->visible());
        EXPECT_EQ(confirm->currentFrame(), 1);
        // The button only stores which promotion was asked for; the address is chosen when the
        // question is answered with yes.
        EXPECT_EQ(home.main().promoval, c.code);

        home.run.click(*confirm->child("yes"));
        EXPECT_FALSE(confirm->visible());
        // The settings key is made from the code: 72 gives promoStoreURL72.
        const std::string store = platform::Settings().text("promoStoreURL" + std::to_string(c.code));
        // The whole list is compared, so one page was opened and nothing else, not even before the
        // yes.
        EXPECT_EQ(home.run.recorder.matching("url "), std::vector<std::string>{"url open " + store});
    }
}

TEST(MoreGames, MoreGamesButtonAsksBeforeTheDevelopersPage) {
    StorageFolder folder;
    HomeRun home(folder, returningPlayer());
    const auto confirm = home.main().placedClip("promoyes");

    home.run.click(*homeChild(home.main(), "moregames"));
    EXPECT_TRUE(confirm->visible());
    // Code 16 leads to developerPageURL, not to a promoStoreURL key as the codes of the page's own
    // buttons do.
    EXPECT_EQ(home.main().promoval, 16);
    home.run.click(*confirm->child("no"));
    EXPECT_FALSE(confirm->visible());
    EXPECT_TRUE(home.run.recorder.matching("url ").empty());

    // Asks again after the no. As the recorder keeps the whole run, the single entry expected
    // below must come from the yes.
    home.run.click(*homeChild(home.main(), "moregames"));
    home.run.click(*confirm->child("yes"));
    EXPECT_EQ(home.run.recorder.matching("url "),
              std::vector<std::string>{"url open " + platform::Settings().text("developerPageURL")});
}

TEST(HomePage, FirstVisitWritesEnteredAndGiftOnce) {
    StorageFolder folder;
    // A language was confirmed, but the home page was never shown.
    HomeRun home(folder, record({{"tcoin", 50}, {"LangEnter", true}, {"SessionNumber", 1}}));
    MainScreen& main = home.main();

    // The two flags of the first visit are in the file as soon as the page is up, while
    // FirstSelection is so far set in memory alone.
    const Value saved = savedMainRecord(folder);
    EXPECT_EQ(saved.get("IEntered"), Value(true));
    EXPECT_EQ(saved.get("newGift"), Value(true));
    EXPECT_FALSE(saved.has("FirstSelection")) << "kept for the record's next write";
    EXPECT_TRUE(main.FirstSelection);
    EXPECT_EQ(main.sharedobj3.get("FirstSelection"), Value(true));

    EXPECT_EQ(grid(main)->currentFrame(), 1);
    // Without a last level and without progress, each tile has face 1 and none is marked.
    for (int id : tilesShown(main)) {
        EXPECT_EQ(faceOf(*tile(main, id)), 1) << "L" << id;
        EXPECT_FALSE(marked(*tile(main, id))) << "L" << id;
    }
    EXPECT_FALSE(homeChild(main, "prevBtn")->visible());
    EXPECT_TRUE(homeChild(main, "nextBtn")->visible());

    // A later visit of the same run writes nothing for them.
    main.sharedobj3.set("unsavedProbe", 1);
    // The probe sits in the record in memory, so any write of that record would carry it into the
    // file. Its absence shows that this visit wrote nothing.
    home.visitAgain();
    EXPECT_FALSE(savedMainRecord(folder).has("unsavedProbe"));
}

TEST(HomePage, EveryVisitResetsPendingSpendsAndSetsTheBannerList) {
    StorageFolder folder;
    Value main = returningPlayer();
    // The entries are the outermost ids of each counted range: 1 and 101, 102 and 202, 203 and
    // 239, 240 and 290, 295 and 324. That makes two per counter; 291 and 294 are starter levels
    // and add nothing.
    main.set("completed", record({{"Game1", true},
                                  {"Game101", true},
                                  {"Game102", true},
                                  {"Game202", true},
                                  {"Game203", true},
                                  {"Game239", true},
                                  {"Game240", true},
                                  {"Game290", true},
                                  {"Game291", true},
                                  {"Game294", true},
                                  {"Game295", true},
                                  {"Game324", true}}));
    HomeRun home(folder, main);
    MainScreen& m = home.main();

    // Everything the visit resets is first given another value; otherwise the checks below would
    // pass without a reset.
    m.isEnoughCoinAvaiable = m.isEnoughCoinAvaiable_Walkthrough = m.isEnoughCoinAvaiable_skipvideo = true;
    m.isHint1EnoughCoinAvaiable = m.isHintEnoughCoinAvaiable = m.hintCHeck = true;
    m.Puzzdr = m.videoId1 = m.HpuzzNo = m.BZoomID = 4;
    m.TIME = 0;
    m.urlstr = "Game7.so";
    m.claimrewArr = 10;
    m.Reward_ADS = true;
    // A stale count: the visit must arrive at 2 by counting afresh, where adding to the old value
    // would give 42.
    m.Tlevels1 = 40;
    m.IsUpdateClicked = true;
    // With IsUpdateClicked set, a version equal to the app's own shows the reward panel. The other
    // version at the end of the test hides it.
    m.version1 = "1.0"; // this app's version in the test run
    home.visitAgain();

    EXPECT_FALSE(m.isEnoughCoinAvaiable || m.isEnoughCoinAvaiable_Walkthrough ||
                 m.isEnoughCoinAvaiable_skipvideo || m.isHint1EnoughCoinAvaiable ||
                 m.isHintEnoughCoinAvaiable || m.hintCHeck);
    EXPECT_EQ(m.Puzzdr + m.videoId1 + m.HpuzzNo + m.BZoomID, 0);
    EXPECT_EQ(m.TIME, 5);
    EXPECT_EQ(m.urlstr, "");
    EXPECT_EQ(m.claimrewArr, 0);
    EXPECT_FALSE(m.Reward_ADS);
    // The first entry is a blank, so the amounts start at index 1.
    EXPECT_EQ(m.BonusRewards, list({"", 10, 15, 20, 10, 15, 20, 10}));
    EXPECT_TRUE(m.placedClip("rewardPanel1")->visible());
    EXPECT_EQ(m.placedClip("gameselection")->child<platform::TextField>("coinTxt")->text(), "50");

    // Starter levels are not counted.
    EXPECT_EQ((std::vector<int>{m.Tlevels1, m.Tlevels2, m.Tlevels3, m.Tlevels4, m.Tlevels5}),
              (std::vector<int>{2, 2, 2, 2, 2}));

    // A blank at index 0 and 54 ids after it.
    ASSERT_EQ(m.promoARR.size(), 55u);
    EXPECT_EQ(m.promoARR.at(0), Value(""));
    std::set<int> ids;
    // Starts at 1 to pass over the blank, which is not a number. The set serves the membership
    // checks; order and repeats are not looked at.
    for (std::size_t i = 1; i < m.promoARR.size(); ++i) {
        ids.insert(m.promoARR.at(i).asInt());
    }
    for (int id : {5, 35, 95, 101, 105, 220, 230, 235, 290}) {
        EXPECT_TRUE(ids.count(id)) << id;
    }
    for (int id : {30, 40, 70, 100, 225, 295}) {
        EXPECT_FALSE(ids.count(id)) << id;
    }

    m.version1 = "2.0";
    home.visitAgain();
    EXPECT_FALSE(m.placedClip("rewardPanel1")->visible());
}

TEST(HomePage, ButtonsAroundTheGrid) {
    StorageFolder folder;
    Value main = returningPlayer();
    main.set("serframe", 1);
    {
        HomeRun home(folder, main);
        MainScreen& m = home.main();
        const auto news = homeChild(m, "news_btn");
        EXPECT_FALSE(news->child("exm")->visible());
        // The visit that follows brings the new value to the button's mark, and the button is
        // looked up again for the check.
        m.newGamelaunch = "YES";
        home.visitAgain();
        EXPECT_TRUE(homeChild(m, "news_btn")->child("exm")->visible());

        home.run.click(*homeChild(m, "news_btn"));
        EXPECT_TRUE(m.placedClip("news_panel")->visible());
        EXPECT_EQ(m.placedClip("news_panel")->currentFrame(), 1); // through frame 3, which rebuilds it
        home.run.click(*m.placedClip("news_panel")->child("btnClose"));
        EXPECT_FALSE(m.placedClip("news_panel")->visible());

        home.run.click(*homeChild(m, "sharebtn"));
        EXPECT_EQ(home.run.recorder.matching("share"),
                  std::vector<std::string>{"share Download now " + platform::Settings().text("_urlStr")});

        home.run.click(*homeChild(m, "settingmc"));
        EXPECT_TRUE(m.placedClip("settMC")->visible());
        // Put away by hand, as closing the settings panel is not what this test is about.
        m.placedClip("settMC")->setVisible(false);

        // The language panel's continue, once the settings panel has opened the panel.
        const auto panel = m.placedClip("languagePanel");
        const auto continueButton = m.placedClip("Titlecontinue5");
        EXPECT_FALSE(panel->visible());
        // The panel and its continue button are two separately placed clips. Both are shown by
        // hand here, and one press must hide both.
        panel->setVisible(true);
        continueButton->setVisible(true);
        home.run.click(*continueButton);
        EXPECT_FALSE(panel->visible());
        EXPECT_FALSE(continueButton->visible());
        EXPECT_EQ(m.currentFrame(), kGameSelection);

        const auto server = m.placedClip("serverbtn");
        EXPECT_EQ(server->currentFrame(), 1);
        // One press switches this run to the test server; the address is read back at once,
        // without another visit.
        home.run.click(*server);
        EXPECT_EQ(m.serverURL, platform::Settings().text("serverTestURL"));
    }
    // The first run has ended with its block. This one starts on the same folder, so a saved
    // switch would show up in it.
    ShellRun next(folder);
    ASSERT_GT(next.runUntilFrame(kGameSelection), 0);
    EXPECT_EQ(next.main->serverURL, platform::Settings().text("serverURL")) << "the switch lasts one run";
    EXPECT_EQ(next.main->placedClip("serverbtn")->currentFrame(), 1);
}

TEST(NewReleaseBanner, ButtonOpensTheConfirmAndLogsOnceAnalyticsIsUp) {
    StorageFolder folder;
    writeMainRecord(folder, returningPlayer());
    ShellRun run(folder);
    // Stops at the purchase frame, where the banner is already up and analytics is not.
    ASSERT_GT(run.runUntilFrame(kPurchase), 0);
    const auto button = run.main->placedClip("newReleaseButton");
    const auto confirm = run.main->placedClip("promoyes");
    ASSERT_TRUE(button->visible());

    run.click(*button);
    EXPECT_TRUE(confirm->visible());
    // The banner asks for the same promotion, 72, as button s on the more-games page.
    EXPECT_EQ(run.main->promoval, 72);
    EXPECT_EQ(run.main->PromoGameName, platform::Settings().text("promoFallbackName"));
    // The press works without analytics; it just leaves no entry.
    EXPECT_TRUE(run.recorder.matching("analytics NEW_RELEASE").empty());

    ASSERT_GT(run.runUntilFrame(kGanalytics), 0);
    // Answers the open question first, so the second press starts from a closed confirm.
    run.click(*confirm->child("no"));
    run.click(*button);
    // One entry for two presses: the one made too early is not logged later either.
    EXPECT_EQ(run.recorder.matching("analytics NEW_RELEASE"),
              std::vector<std::string>{"analytics NEW_RELEASE content_type=NEW_RELEASE item_id=" +
                                       platform::Settings().text("promoFallbackName")});

    // Left unanswered, the confirm closes on "native" without opening anything.
    ASSERT_GT(run.runUntilFrame(kGameSelection), 0);
    EXPECT_FALSE(confirm->visible());
    // Neither the no nor the unanswered question opened a page at any point of the run.
    EXPECT_TRUE(run.recorder.matching("url ").empty());
}

} // namespace
} // namespace shell
