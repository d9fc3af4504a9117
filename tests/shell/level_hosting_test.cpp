// The hand-over per id family read from one call log of the modules and the common-UI singleton, the
// packaged level's fresh record, the class lookup, the sub-game's start page, the language change
// inside a level and the common UI's requests.
#include "base/level_families.h"
#include "base/level_ranges.h"
#include "catalogue/level_hosting.h"
#include "platform/core/amf3.h"
#include "platform/runtime/scroll_bar.h"
#include "platform/runtime/text_field.h"
#include "tests/shell/level_road.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace shell {
namespace {

using platform::Value;
using road::LevelRoad;
using Calls = std::vector<std::string>;

// The server is built from the folder's path, so the folder has to be declared first. A test may
// run several shells on one Served in turn, and they then share its storage.
struct Served {
    road::ServerFolder folder;
    test_support::LevelServer server{folder.path()};
    run::StorageFolder storage;
};

// The steps of a hand-over: what the shell set and called, in order (clock and input noise left out).
Calls handOver() {
    Calls steps;
    for (const auto& call : road::calls()) {
        // A call is kept when it starts with one of these words, so "set" covers every setter
        // while a call such as "clearClock" is dropped. The break keeps a call from being added
        // twice.
        for (const char* kind : {"page ", "set", "getAccess", "singleton ", "showPopupLanguage"}) {
            if (call.rfind(kind, 0) == 0) {
                steps.push_back(call);
                break;
            }
        }
    }
    return steps;
}

std::string textOf(const std::shared_ptr<platform::DisplayObject>& in, const std::string& path) {
    const auto field = in ? in->child<platform::TextField>(path) : nullptr;
    return field ? field->text() : "<none>";
}

// The same fallback for a clip's frame label. In this suite that label is the language key a
// caption shows.
std::string labelOf(const std::shared_ptr<platform::DisplayObject>& in, const std::string& path) {
    const auto clip = in ? in->child<platform::Clip>(path) : nullptr;
    return clip ? clip->currentLabel() : "<none>";
}

// Sets the player's state after the start and before the opening, as the hand-over reads it then.
// The long and short language keys differ on purpose, so a test can tell which one a family was
// given. A failed ASSERT leaves only this helper.
void hostIn(LevelRoad& road, int id) {
    road.start();
    MainScreen& main = road.main();
    main.languge = "Chinesesimplified";
    main.dummyLang = "chineses";
    // Despite the names, true means the sound is on: the common-UI family is handed effctsound 1
    // and bgsoundon 0 from these two lines. Opposite values would reveal a mix-up.
    main.effectsoundoff = true;
    main.bgsoundoff = false;
    // Drops the calls made by the start, so the log begins with this hand-over.
    road::calls().clear();
    road.open(id);
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); })) << id;
}

TEST(IdFamilies, RangesSubGamesAndStartNames) {
    const struct {
        int id;
        LevelFamily family;
        // The sub-game number and the place within it, both 0 where the id belongs to no sub-game.
        // 162 is place 16 of sub-game 4 and 187 is place 25 of sub-game 5, so ids 163 to 187 make
        // up the fifth.
        int subGame, position;
    } cases[] = {
        {1, LevelFamily::Engine, 0, 0},       {101, LevelFamily::Engine, 0, 0},
        {291, LevelFamily::Engine, 0, 0},     {102, LevelFamily::SubGame, 1, 1},
        {162, LevelFamily::SubGame, 4, 16},   {187, LevelFamily::SubGame, 5, 25},
        {202, LevelFamily::SubGame, 6, 15},   {239, LevelFamily::Container, 0, 0},
        {240, LevelFamily::CommonUi, 0, 0},   {290, LevelFamily::CommonUi, 0, 0},
        {295, LevelFamily::Renumbered, 0, 0}, {324, LevelFamily::Renumbered, 0, 0},
        {0, LevelFamily::None, 0, 0},         {325, LevelFamily::None, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(levelFamily(c.id), c.family) << c.id;
        const auto place = subGamePlace(c.id);
        EXPECT_EQ(place ? place->selectedGameId : 0, c.subGame) << c.id;
        EXPECT_EQ(place ? place->GameIDS : 0, c.position) << c.id;
    }
    // The four starter levels are named from 1 again: 291 gives "L1" and 294, three further on,
    // "L4". From 295 the name is the plain id.
    EXPECT_EQ(levelStartName(291), "L1");
    EXPECT_EQ(levelStartName(294), "L4");
    EXPECT_EQ(levelStartName(295), "295");
    // 0 and 325 lie just outside the known ids and give no file name at all, rather than a name
    // that could not be loaded.
    EXPECT_FALSE(levelModuleFile(0));
    EXPECT_FALSE(levelModuleFile(325));
    EXPECT_EQ(levelModuleFile(160).value_or(""), "Game160.so");
}

TEST(HandOver, EachFamilyInItsOrderWithItsLanguageKeyAndId) {
    // The engine and container families receive the long language key, the other three the short
    // one. The common-UI row shows both: the level gets "chineses" and the singleton
    // "Chinesesimplified". Order differs too: the container gets its key before the singleton is
    // given the shell, the sub-game after.
    const struct {
        int id;
        Calls steps;
    } cases[] = {
        {road::kEngineDownload,
         {"page start", "setWalkThrough_url_no 20", "getAccess Chinesesimplified",
          "showPopupLanguage Chinesesimplified"}},
        {road::kSubGame,
         {"page empty", "setWalkThrough_url_no 120", "singleton rootAccess shell", "page start",
          "getAccess chineses -"}},
        {road::kContainer,
         {"page empty", "setWalkThrough_url_no 210", "getAccess Chinesesimplified -",
          "singleton rootAccess shell", "singleton languge Chinesesimplified", "page start"}},
        {road::kCommonUi,
         {"page start", "setObjCommon singleton", "setWalkThrough_url_no 250", "singleton rootAccess shell",
          "singleton isMobilePlatform 1", "getAccess chineses 250", "singleton languge Chinesesimplified",
          "singleton effctsound 1", "singleton bgsoundon 0", "singleton coins 50", "singleton pausevar 0"}},
        {road::kRenumbered,
         {"page empty", "setWalkThrough_url_no 300", "setIsMobilePlatform 1", "singleton rootAccess shell",
          "getAccess chineses 300"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Fresh server and storage for each row, so no family starts with records left by the one
        // before.
        Served s;
        LevelRoad road(s.storage, &s.server);
        hostIn(road, c.id);
        // The whole list is compared, so a step that is missing, repeated or moved fails, not only
        // a wrong value.
        EXPECT_EQ(handOver(), c.steps);
        EXPECT_EQ(road.run->recorder.matching("analytics LEVEL_START").size(),
                  c.id == road::kEngineDownload ? 1U : 0U)
            << "only the engine family calls back its start";
    }
}

TEST(HandOver, FieldsTheFamiliesAreGiven) {
    Served s;
    {
        LevelRoad road(s.storage, &s.server);
        hostIn(road, road::kSubGame);
        MainScreen& main = road.main();
        EXPECT_EQ(main.selectedGameId, 2);
        EXPECT_EQ(main.GameIDS, 4);
        // The sub-game's fields are on the page clip inside its container, so the container has to
        // be unwrapped before looking them up.
        const auto page =
            main.runningGameClip() != nullptr
                ? dynamic_cast<contract::GameContainer*>(main.runningGameClip())->gameMc().clip()
                : nullptr;
        EXPECT_EQ(textOf(page, "txtCoins"), "50");
        EXPECT_EQ(page->child<platform::Clip>("Olvikbtn")->currentFrame(), 1);
        EXPECT_EQ(main.obj.get("ycon").asBool(), true);
    }
    {
        // A second shell on the same storage. The block before it has ended, so the two never run
        // together.
        LevelRoad road(s.storage, &s.server);
        hostIn(road, road::kCommonUi);
        const auto game = road.main().runningGameClip()->clip();
        EXPECT_EQ(labelOf(game, "playbtn1.p1"), "chineses");
        EXPECT_EQ(labelOf(game, "btnLoad.p1"), "chineses");
        EXPECT_TRUE(road.singleton->isMobilePlatform());
    }
    {
        LevelRoad road(s.storage, &s.server);
        hostIn(road, road::kRenumbered);
        MainScreen& main = road.main();
        // The shown number is four below the id: this level is handed 300 and displays 296.
        EXPECT_EQ(textOf(main.runningGameClip()->clip(), "titilepage.levno"), "296");
        EXPECT_EQ(main.TotalHintCount, 50);
        EXPECT_TRUE(main.effctsound);
        EXPECT_FALSE(main.bgsoundon);
        EXPECT_FALSE(road.singleton->isMobilePlatform()) << "the renumbered family sets it on its root only";
    }
}

TEST(HandOver, APackagedLevelStartsWithOneFreshRecordOnItsFirstOpeningOnly) {
    Served s;
    // A record for level 7 in its range file, from an older install.
    Value range = Value::record();
    Value old = Value::record();
    old.set("saved", true);
    range.set("Game7", old);
    // Written before the shell is started, so it is found as an existing save would be.
    ASSERT_TRUE(s.storage.storage().write("File1to20.conf", platform::amf3::encode(range).value()).ok());

    LevelRoad road(s.storage, &s.server);
    road.start();
    MainScreen& main = road.main();
    road.open(road::kPackagedLevel);
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
    const Value first = main.levelRecords[7];
    // The old record is there but not used: the level runs on another object, and the "saved"
    // field set above is missing from it.
    EXPECT_FALSE(first.sameObject(main.rangeObjects[0].get("Game7")));
    EXPECT_FALSE(first.has("saved"));
    // The array notes the level's first opening by storing the id at its own index. It has to be
    // the same object as the one in the main record, or the note would not be saved with it.
    EXPECT_EQ(main.clearLevelArray.at(7).asInt(), 7);
    EXPECT_TRUE(main.sharedobj3.get("clearLevelArray").sameObject(main.clearLevelArray));
    EXPECT_EQ(main.runningGameClip()->currentLabel(), "start");
    // Leaving stores the running record in the range, which is why the next opening can take that
    // very object.
    main.MainMenu();

    road.open(road::kPackagedLevel);
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
    EXPECT_TRUE(main.levelRecords[7].sameObject(main.rangeObjects[0].get("Game7")))
        << "the second opening takes the stored record itself";
    // Two openings leave a single entry here, while the start is logged once for each.
    EXPECT_EQ(main.isWaitingTimeArr.size(), 1U);
    EXPECT_EQ(
        road.run->recorder.matching("analytics LEVEL_START content_type=LEVEL STARTED level_name=7").size(),
        2U);
}

TEST(ClassLookup, CommonUiFirstThenTheShellAndTheLevelAndAScrollbarGetsTheStage) {
    Served s;
    LevelRoad road(s.storage, &s.server);
    road.start();
    MainScreen& main = road.main();
    road.open(road::kPackagedLevel);
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));

    // The name tells which module made the object, so a same-named class found elsewhere first
    // would show up here.
    const auto mark = main.getClass("exit_mc");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->name(), "commonui exit_mc") << "the common-UI module's class wins";
    EXPECT_TRUE(main.getClass("fgameIndicationUI"));
    EXPECT_TRUE(main.getClass("store_mc")) << "the shell's own";
    EXPECT_TRUE(main.getClass("EffectsToggle")) << "the running level's";
    EXPECT_FALSE(main.getClass("NoSuchClass"));
    const auto bar = std::dynamic_pointer_cast<platform::ScrollBar>(main.getClass("Scrollbar"));
    ASSERT_TRUE(bar);
    // The bar needs the stage the shell runs on, and the lookup hands it over.
    EXPECT_EQ(bar->stageIns, &road.run->stage());
    // Only "Scrollbar" gets the stage. This check also holds when no such class is found.
    const auto inventoryBar = std::dynamic_pointer_cast<platform::ScrollBar>(main.getClass("InvScrollBar"));
    EXPECT_TRUE(!inventoryBar || inventoryBar->stageIns == nullptr);
}

TEST(SubGame, StartPageNewGameChooserAndMusicButton) {
    Served s;
    LevelRoad road(s.storage, &s.server);
    hostIn(road, road::kSubGame);
    MainScreen& main = road.main();
    auto* container = dynamic_cast<contract::GameContainer*>(main.runningGameClip());
    ASSERT_NE(container, nullptr);
    const auto page = container->gameMc().clip();

    // Cleared before each press, so the steps below belong to that press alone.
    road::calls().clear();
    road.press(page->child("btnPlay"));
    // With nothing saved, play goes straight to the instructions and resets the game once, without
    // asking.
    EXPECT_EQ(handOver(), (Calls{"page inst"}));
    EXPECT_EQ(road::callsStartingWith("resets").size(), 1U);
    EXPECT_EQ(road::callsStartingWith("clear").size(), 1U);

    container->gotoPage("start");
    // Marks the live record as a saved game, which turns the next press of play into a choice
    // between continuing and a new game.
    container->sharedobjData().set("saved", true);
    road::calls().clear();
    road.press(page->child("btnPlay"));
    const auto chooser = page->child<platform::Clip>("mc_Indication");
    ASSERT_TRUE(chooser);
    EXPECT_EQ(labelOf(chooser, "lang1"), "chineses");
    road.press(chooser->child("btnContinue12"));
    EXPECT_EQ(handOver(), (Calls{"page game"})) << "one press, one page: the chooser's own";
    EXPECT_FALSE(chooser->visible());
    // Continuing must not reset anything, or the saved game would be lost.
    EXPECT_TRUE(road::callsStartingWith("resets").empty());

    const bool music = main.bgsoundoff;
    // The first press flips the setting and the second restores it. The file is read between the
    // two, so each press has to save by itself, and the starting value does not matter.
    for (int n = 1; n <= 2; ++n) {
        road.press(page->child("btnSound"));
        const Value saved =
            platform::amf3::decode(s.storage.storage().read(kMainSaveFile).valueOr({})).valueOr({});
        EXPECT_EQ(saved.get("bgsoundoff").asBool(), n == 1 ? !music : music) << "saved at each press";
    }
    EXPECT_EQ(main.bgsoundoff, music);
    EXPECT_EQ(road::callsStartingWith("gamesound").size(), 2U);
}

// Only a packaged level, whose hand-over starts its music again, has the sounds stopped first.
TEST(LanguageInALevel, TheLevelIsHandedTheNewKeyByFamily) {
    const struct {
        // The empty rows are families whose level gets no language call on a change. The others
        // receive the long key, some with the level's id.
        int id;
        Calls steps;
        bool stopsSounds;
    } cases[] = {
        {road::kPackagedLevel, {"packaged getAccess french"}, true},
        {road::kSubGame, {}, false},
        {road::kContainer, {}, false},
        {road::kCommonUi, {"getAccess french 250", "singleton languge french"}, false},
        {road::kRenumbered, {"getAccess french 300"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Served s;
        LevelRoad road(s.storage, &s.server);
        hostIn(road, c.id);
        MainScreen& main = road.main();
        // Opens the language panel from within the level, which hides what lies beneath until the
        // continue.
        main.runningLevel().main_langfun();
        EXPECT_TRUE(road.shows("languagePanel"));
        EXPECT_TRUE(road.shows("Titlecontinue5"));
        // The engine and common-UI families hide their game clip, the others their page clip.
        auto* container = dynamic_cast<contract::GameContainer*>(main.runningGameClip());
        const auto hidden =
            container != nullptr ? container->gameMc().clip() : main.runningGameClip()->clip();
        EXPECT_FALSE(hidden->visible());
        // Only the long key changes here and dummyLang is left at "chineses", so the "french"
        // handed to the levels has to come from languge.
        main.languge = "french";
        // Drops the hand-over's own getAccess and singleton calls, which would otherwise be
        // counted as part of the change.
        road::calls().clear();
        road.run->sounds.clear();
        main.Titlecontinuefun15(); // the language panel's continue
        const auto& sounds = road.run->sounds.log();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "stopAll"), c.stopsSounds ? 1 : 0);
        Calls steps;
        for (const auto& call : road::calls()) {
            // The packaged level logs "packaged getAccess", so getAccess is looked for anywhere in
            // the line, while singleton calls must start with the word.
            if (call.find("getAccess") != std::string::npos || call.rfind("singleton", 0) == 0) {
                steps.push_back(call);
            }
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(main.runningGameClip()->clip()->visible());
        if (c.id == road::kRenumbered) {
            // Handing over the key again passes the id 300 once more, and the title has to keep
            // showing 296.
            EXPECT_EQ(textOf(main.runningGameClip()->clip(), "titilepage.levno"), "296");
        }
    }
}

TEST(CommonUi, RequestsGoToTheShellOnlyOnceItsMobileFlagIsSet) {
    Served s;
    LevelRoad road(s.storage, &s.server);
    hostIn(road, road::kSubGame);
    MainScreen& main = road.main();
    auto& singleton = *road.singleton;
    // The sub-game's hand-over gives the singleton the shell but leaves the mobile flag unset,
    // which is the state the first half of this test needs.
    ASSERT_EQ(singleton.rootAccess(), &main.shellHandle());
    ASSERT_FALSE(singleton.isMobilePlatform());

    // A true answer adds 1 and a false one 100, so 3 can only mean three calls that all answered
    // true. One false among them would give 102.
    int answers = 0;
    singleton.skipThisHint(1, 2, [&](bool paid) { answers += paid ? 1 : 100; });
    singleton.skipThisPuzzle([&](bool paid) { answers += paid ? 1 : 100; });
    singleton.videoThisPuzzle([&](bool paid) { answers += paid ? 1 : 100; });
    EXPECT_EQ(answers, 3) << "answered true at once off the phone";
    singleton.funHome();
    EXPECT_EQ(main.currentFrame(), kGamePage) << "home does nothing off the phone";

    // The pause panel resumes a container-hosted level that is under way.
    dynamic_cast<contract::GameContainer*>(main.runningGameClip())->gotoPage("game");
    road::calls().clear();
    // Puts the singleton in the paused state by hand, so the call below has something to resume.
    // Resuming clears the flag and starts input and clock once each.
    singleton.setPausevar(true);
    singleton.funpausegame();
    EXPECT_FALSE(singleton.pausevar());
    EXPECT_EQ(road::callsStartingWith("reattachInput").size(), 1U);
    EXPECT_EQ(road::callsStartingWith("startClock").size(), 1U);

    // The contact request reaches the shell even while the flag is unset, unlike the home request
    // above.
    singleton.contactfn();
    EXPECT_TRUE(road.shows("mailpop"));

    singleton.setIsMobilePlatform(true);
    // From here any answer counts, true or false, so 0 means that the callback has not been called
    // yet.
    answers = 0;
    singleton.skipThisHint(1, 2, [&](bool) { ++answers; });
    singleton.funWalkThrough();
    EXPECT_EQ(answers, 0) << "the shell answers through its panels";
    singleton.funHome();
    EXPECT_EQ(main.currentFrame(), kGameSelection);
    // Home is a full exit: the shell is on its home page and no longer holds a level clip.
    EXPECT_EQ(main.runningGameClip(), nullptr);
}

} // namespace
} // namespace shell
