// Level 4 played through the shell: from the title page, through the story and the five puzzles, to
// the score page.
#include "detours.h"
#include "level_run.h"

namespace {

using json = nlohmann::ordered_json;

const std::string kLevel = "MainScreen.MC1.root.gameMc.";

class Level4Run : public apptest::LevelRun {
public:
    explicit Level4Run(const std::string& dataDir) : LevelRun(dataDir, "level4.script") {}

    // The home page, then level 4's tile up to its title page.
    ::testing::AssertionResult toTitlePage(bool firstStart) {
        auto r = play("set adverts.interstitial.fills false\n"
                      "wait 6658\n" +
                      std::string(firstStart ? "click MainScreen.languagePanel.l1\n"
                                               "click MainScreen.Titlecontinue5\n"
                                             : "") +
                      "expect label:MainScreen gameselection\n"
                      "click MainScreen.gameselection.TotalLevel.L4\n"
                      "wait 4000\n");
        if (!r) {
            return r;
        }
        if (game() == nullptr || label() != "start") {
            return ::testing::AssertionFailure() << "level 4 is not on its title page";
        }
        return ::testing::AssertionSuccess();
    }

    std::string label() { return game() ? view() : "(no level)"; }

    // The visible slot that holds the item, 0 when none does.
    int slotOf(int item) {
        for (int k = 1; k <= 30; ++k) {
            auto slot = game()->child("mcContent.mcContainer.i" + std::to_string(k));
            const auto& s = game()->inventoryModel().slot(k);
            if (slot && slot->visible() && s.held && s.frame == item) {
                return k;
            }
        }
        return 0;
    }

    ::testing::AssertionResult click(const std::string& path, int waitMs = 100) {
        return play("click " + kLevel + path + "\nwait " + std::to_string(waitMs) + "\n");
    }
    ::testing::AssertionResult drag(int item, const std::string& target, int waitMs = 300) {
        const int k = slotOf(item);
        if (k == 0) {
            return ::testing::AssertionFailure()
                   << "no slot holds item " << item << " (on " << label() << ")";
        }
        return play("drag " + kLevel + "mcContent.mcContainer.i" + std::to_string(k) + " " + kLevel + target +
                    "\nwait " + std::to_string(waitMs) + "\n");
    }
    // A press on the slot that holds the item (an examined item opens its inner view).
    ::testing::AssertionResult examine(int item) {
        const int k = slotOf(item);
        if (k == 0) {
            return ::testing::AssertionFailure() << "no slot holds item " << item;
        }
        return play("click " + kLevel + "mcContent.mcContainer.i" + std::to_string(k) + "\nwait 100\n");
    }
    // A pick-up's flight ends in the strip.
    ::testing::AssertionResult take(const std::string& path) { return click(path, 2500); }
};

TEST(Level4, TheEaglePressStartsTheStoryAndMovesTheGameToTheSecondRoom) {
    apptest::ScratchFolder folder;
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(true));
    ASSERT_TRUE(run.click("playbtn"));
    ASSERT_TRUE(run.click("backbtn"));
    EXPECT_EQ(run.label(), "main1");
    ASSERT_TRUE(run.click("taskpanel.btclose"));
    for (const char* f : {"bow_taken1", "star_taken9", "mush_taken10"}) {
        EXPECT_TRUE(run.flag(f)) << f;
    }
    ASSERT_TRUE(run.click("room1.mc", 6000));
    EXPECT_TRUE(run.flag("Ssolved"));
    EXPECT_TRUE(run.flag("rabbit_Run"));
    EXPECT_EQ(run.label(), "main2");
}

// One step of a walk: a click (none: only the wait), a drag of an item, a pick-up or an examined
// item; `ms` waits after it.
struct Step {
    enum Kind { Click, Drag, Take, Examine } kind;
    std::string path;
    int item = 0;
    int ms = 100;
};
Step to(std::string path, int ms = 100) {
    return {Step::Click, std::move(path), 0, ms};
}
Step use(int item, std::string target, int ms = 300) {
    return {Step::Drag, std::move(target), item, ms};
}
Step pick(std::string path) {
    return {Step::Take, std::move(path), 0, 2500};
}
Step open(int item) {
    return {Step::Examine, "", item, 100};
}

// The title page's play, the instructions' back and the first task panel closed: a new game in main1.
std::vector<Step> newGame(std::vector<Step> then) {
    std::vector<Step> steps = {to("playbtn"), to("backbtn"), to("taskpanel.btclose")};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

::testing::AssertionResult walk(Level4Run& run, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        auto r = s.kind == Step::Drag      ? run.drag(s.item, s.path, s.ms)
                 : s.kind == Step::Take    ? run.take(s.path)
                 : s.kind == Step::Examine ? run.examine(s.item)
                 : s.path.empty()          ? run.play("wait " + std::to_string(s.ms) + "\n")
                                           : run.click(s.path, s.ms);
        if (!r) {
            return r << " at " << s.path << s.item << " input " << run.game()->mouseChildren();
        }
    }
    return ::testing::AssertionSuccess();
}

constexpr int Shovel = 1, WormShovel = 2, Lever = 3, Box = 4, Key = 5, Wheel = 6, Stone = 7, Bow = 8,
              Rope = 9, BigStone = 10, RopeStone = 11, Screw = 12, Rod = 13, Jug = 14, Wood = 15, Arrow = 16,
              Star = 21, Mushroom = 31, Seed = 41, Plant = 42, Arrows = 43, Stick = 44, HubWheel = 45,
              CageLever = 46;

// From main2, after the eagle press: the items of the rooms, the tribesman, the wheel lock, the rabbit.
std::vector<Step> firstHalf() {
    std::vector<Step> steps = {
        // main2: Shovel, Star, Mushroom, Stick (the rabbit runs past first).
        to("", 2500),
        to("room2.zoom8"),
        pick("close8.Symbol62_196.oc"),
        to("close8.downbtn"),
        to("room2.zoom36"),
        pick("close36.ghghghghghghghghghghghghghghghghgh_176.oc"),
        to("close36.downbtn"),
        to("room2.zoom35"),
        pick("close35.Symbol188_193.oc"),
        to("close35.downbtn"),
        to("room2.zoom37"),
        pick("close37.Symbol189copy_194.oc"),
        to("close37.downbtn"),
        // zoom2: the Rod, the worm (the eagle takes off on the way).
        to("room2.main1", 2500),
        to("room1.zoom2"),
        to("close2.zoom41"),
        to("close41.Symbol4_274.mc", 1000),
        pick("close41.Symbol4_274.oc"),
        to("close41.downbtn"),
        to("close2.zoom9"),
        use(Shovel, "close9.B", 1500),
        pick("close9.B.oc"),
        to("close9.downbtn"),
        to("close2.downbtn"),
        // The Stick gives the Wood.
        open(Stick),
        use(Rod, "inner3.B", 1500),
        pick("inner3.B.oc"),
        to("inner3.closeBtn"),
        // main2: the Lever; zoom4: the fire, the tribesman's Lever, a Mushroom.
        to("room1.main2"),
        to("room2.zoom10"),
        use(WormShovel, "close10.B", 2500),
        pick("close10.B.oc"),
        to("close10.downbtn"),
        to("room2.zoom4"),
        use(Wood, "close4.B", 3000),
        pick("close4.M.dfdfdfdfdfdfdfdfdfdfdfdfcopy2_328.oc"),
        to("close4.zoom42"),
        pick("close42.Symbol201_325.oc"),
        to("close42.downbtn"),
        to("close4.downbtn"),
        // zoom3: the Key under the leaves, an Arrow.
        to("room2.zoom3"),
        to("close3.zoom12"),
        to("close12.Symbol64_316.mc", 800),
        pick("close12.Symbol64_316.oc"),
        to("close12.downbtn"),
        to("close3.zoom30"),
        pick("close30.Symbol12copy2_464.oc"),
        to("close30.downbtn"),
        to("close3.downbtn"),
        // main3: Rope, Stone, Star, Mushroom; the Stone takes the Rope.
        to("room2.main1"),
        to("room1.main3"),
        to("room3.zoom15"),
        pick("close15.Symbol69copy_414.oc"),
        to("close15.downbtn"),
        to("room3.zoom16"),
        pick("close16.Symbol167_206.oc"),
        to("close16.downbtn"),
        to("room3.zoom38"),
        pick("close38.Symbol192copy2_202.oc"),
        to("close38.downbtn"),
        to("room3.zoom39"),
        pick("close39.Symbol197_209.oc"),
        to("close39.downbtn"),
        open(BigStone),
        use(Rope, "inner2.B", 1500),
        pick("inner2.B.oc"),
        to("inner2.closeBtn"),
        // The well wheel opens the lock's gate; the lock gives the Screw, the gear the hub's Wheel.
        to("room3.main1"),
        to("room1.main2"),
        to("room2.zoom17"),
        use(RopeStone, "close17.B.f", 2000),
        to("close17.downbtn"),
        to("room2.zoom3"),
        to("close3.zoom18"),
    };
    for (auto [dial, clicks] : std::vector<std::pair<int, int>>{{1, 4}, {2, 5}, {3, 2}, {4, 3}}) {
        for (int c = 0; c < clicks; ++c) {
            steps.push_back(to("close18.B.N" + std::to_string(dial)));
        }
    }
    for (Step s : std::vector<Step>{
             to("", 1000), pick("close18.B.oc"), to("close18.downbtn"), to("close3.zoom19"),
             use(Screw, "close19.B", 2500), pick("close19.B.oc1"), to("close19.downbtn"),
             to("close3.downbtn"),
             // main4: the rabbit stops by the hub; an Arrow; the Wheel opens the passage.
             to("room2.main1"), to("room1.main4", 3000), to("room4.zoom27"), pick("close27.Symbol19_456.oc"),
             to("close27.downbtn"), use(HubWheel, "room4.B", 5000)}) {
        steps.push_back(s);
    }
    return steps;
}

// From main1 with the passage open: the Box, the feeding, the plant, the stone clue and the colour panel,
// the cage, the arrow target and the star board, up to the Arrows shot (zoom31 and its task clip).
std::vector<Step> secondHalf() {
    std::vector<Step> steps = {
        // zoom1: an Arrow, a Mushroom, the Box with the Wheel.
        to("room1.Symbol20_242"),
        to("close1.zoom29"),
        pick("close29.Symbol14copy3_461.oc"),
        to("close29.downbtn"),
        to("close1.zoom40"),
        pick("close40.Symbol198_261.oc"),
        to("close40.downbtn"),
        to("close1.zoom11"),
        use(Lever, "close11.B", 2000),
        pick("close11.B.oc"),
        to("close11.downbtn"),
        open(Box),
        use(Key, "inner1.B", 3000),
        pick("inner1.B.oc"),
        to("inner1.closeBtn"),
        to("close1.downbtn"),
        // zoom6: the last Mushroom and the Jug.
        to("room1.zoom6"),
        to("close6.zoom43"),
        pick("close43.Symbol203_364.oc"),
        to("close43.downbtn"),
        to("close6.zoom20"),
        pick("close20.Symbol185_426.oc"),
        to("close20.downbtn"),
        to("close6.downbtn"),
        // zoom5: five Mushrooms give the Seed.
        to("room1.main2"),
        to("room2.zoom5"),
    };
    for (int k = 1; k <= 5; ++k) {
        steps.push_back(use(Mushroom, "close5.B.B" + std::to_string(k), 1500));
    }
    for (Step s : std::vector<Step>{
             to("", 1500), pick("close5.B.oc"), to("close5.downbtn"), to("room2.main1"),
             // zoom21: the Seed and the Jug grow the Plant; zoom22: the Plant gives the Stone.
             to("room1.zoom6"), to("close6.zoom21"), use(Seed, "close21.B", 1500),
             use(Jug, "close21.B", 3500), pick("close21.B.oc"), to("close21.downbtn"), to("close6.downbtn"),
             to("room1.main3"), to("room3.zoom22"), use(Plant, "close22.B", 2500), pick("close22.B.oc"),
             to("close22.downbtn"), to("room3.main1"),
             // zoom13: the Stone shows the colour order; zoom14: the Wheel and the order give the Bow.
             to("room1.Symbol20_242"), to("close1.zoom13"), use(Stone, "close13.B.f", 1500),
             to("close13.downbtn"), to("close1.downbtn"), to("room1.zoom2"), to("close2.zoom14"),
             use(Wheel, "close14.B.f", 2000), to("close14.B.S1"), to("close14.B.S2"), to("close14.B.S3"),
             to("close14.B.S4", 1500), pick("close14.B.oc"), to("taskpanel.btclose"), to("close14.downbtn"),
             to("close2.downbtn"),
             // zoom32: the Lever opens the cage; zoom24: the Bow and three Arrows give the third Star.
             to("room1.zoom6"), to("close6.zoom32"), use(CageLever, "close32.B", 1500),
             to("close32.B.zoom24"), use(Bow, "close24.B.f", 1500), use(Arrow, "close24.B.f1", 1500),
             use(Arrow, "close24.B.f2", 1500), use(Arrow, "close24.B.f3", 4000), pick("close24.B.oc"),
             to("taskpanel.btclose"), to("close24.downbtn"), to("close32.downbtn"),
             // zoom7: three Stars give the Arrows; back to zoom24 through the open cage.
             to("close6.zoom7"), use(Star, "close7.A.f"), use(Star, "close7.A.f"),
             use(Star, "close7.A.f", 1500), pick("close7.A.oc"), to("close7.downbtn"), to("close6.zoom32"),
             to("close32.B.zoom24"), use(Arrows, "close24.B.f6", 6000)}) {
        steps.push_back(s);
    }
    return steps;
}

TEST(Level4, TheRoomsTheTribesmanAndTheWheelLockOpenThePassageToTheHub) {
    apptest::ScratchFolder folder;
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(true));
    ASSERT_TRUE(walk(run, newGame({to("room1.mc", 6000)})));
    ASSERT_TRUE(walk(run, firstHalf()));
    for (const char* f :
         {"eagle_Fly", "rabbit_Seen", "man_Down", "num3_Corrected", "rabbit_Stopped", "i45_Hit"}) {
        EXPECT_TRUE(run.flag(f)) << f;
    }
    // The examined Stick and Stone left the strip once their contents were taken.
    EXPECT_EQ(run.slotOf(Stick), 0);
    EXPECT_EQ(run.slotOf(BigStone), 0);
    EXPECT_NE(run.slotOf(Arrow), 0);
    EXPECT_EQ(run.count("Gobj1"), 2);
    EXPECT_EQ(run.count("Gobj3"), 3);
    ASSERT_TRUE(walk(run, {to("room4.main1", 500)}));
    EXPECT_EQ(run.label(), "main1");
}

// The first half as far as the step for which `at` holds, that step left out.
::testing::AssertionResult walkUpTo(Level4Run& run, std::vector<Step>& steps,
                                    const std::function<bool(const Step&)>& at) {
    const auto found = std::find_if(steps.begin(), steps.end(), at);
    if (found == steps.end()) {
        return ::testing::AssertionFailure() << "no such step";
    }
    auto ok = walk(run, std::vector<Step>(steps.begin(), found));
    steps.erase(steps.begin(), found + 1);
    return ok;
}

// Every pick-up shows message page 4 as it begins; the Wood's trigger makes the tribesman fall only
// from its own last frame; the wheel lock's copy in zoom3 opens on the same code and gives the Screw.
TEST(Level4, PickupsShowPageFourTheTriggerEndStartsTheFallAndTheWheelLockCopyGivesTheScrew) {
    apptest::ScratchFolder folder;
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(true));
    ASSERT_TRUE(walk(run, newGame({to("room1.mc", 6000)})));
    std::vector<Step> rest = firstHalf();
    ASSERT_TRUE(walkUpTo(run, rest, [](const Step& s) { return s.kind == Step::Take; }));
    ASSERT_TRUE(run.click("close8.Symbol62_196.oc", 100));
    ASSERT_TRUE(
        run.play("expect visible:" + kLevel + "Mtxt true\nexpect frame:" + kLevel + "Mtxt 4\nwait 2400\n"));
    ASSERT_TRUE(walkUpTo(run, rest, [](const Step& s) { return s.item == Wood; }));
    ASSERT_TRUE(run.drag(Wood, "close4.B", 100));
    ASSERT_TRUE(run.play("expect frame:" + kLevel + "close4.M 1\nwait 1000\n"));
    EXPECT_EQ(run.answer("frame:" + kLevel + "close4.B").get<int>(), 10);
    EXPECT_GT(run.answer("frame:" + kLevel + "close4.M").get<int>(), 1)
        << "the trigger's end starts the fall";
    ASSERT_TRUE(run.play("wait 2000\n"));
    ASSERT_TRUE(walkUpTo(run, rest, [](const Step& s) { return s.path == "close3.zoom18"; }));
    for (auto [dial, clicks] : std::vector<std::pair<int, int>>{{1, 4}, {2, 5}, {3, 2}, {4, 3}}) {
        for (int c = 0; c < clicks; ++c) {
            ASSERT_TRUE(run.click("close3.Symbol71copy2_313.N" + std::to_string(dial)));
        }
    }
    ASSERT_TRUE(run.play("wait 1000\n"));
    EXPECT_TRUE(run.flag("num3_Corrected"));
    ASSERT_TRUE(run.take("close3.Symbol71copy2_313.oc"));
    EXPECT_TRUE(run.flag("cutting_plier"));
    EXPECT_NE(run.slotOf(Screw), 0);
}

// The language button clicks through the level's own sound player, which stops no other sound.
TEST(Level4, TheLanguageButtonClicksWithoutStoppingTheCurrentSound) {
    apptest::ScratchFolder folder;
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(true));
    const auto stops = [&run] {
        const json sounds = run.answer("sounds");
        return std::count_if(sounds.begin(), sounds.end(),
                             [](const json& line) { return line.get<std::string>().starts_with("stop #"); });
    };
    const auto stopped = stops();
    ASSERT_TRUE(run.click("Symbol13copy_5.lan_btn"));
    EXPECT_EQ(run.heard("arrowsnd_4"), 1);
    EXPECT_EQ(stops(), stopped);
    EXPECT_EQ(run.answer("visible:MainScreen.languagePanel"), true);
}

TEST(Level4, LeftInACloseUpContinuesThereWithTheSavedItemsAndCounts) {
    apptest::ScratchFolder folder;
    {
        Level4Run run(folder.path() + "/data");
        ASSERT_TRUE(run.toTitlePage(true));
        ASSERT_TRUE(
            walk(run, newGame({to("room1.main2", 2500), to("room2.zoom35"), pick("close35.Symbol188_193.oc"),
                               to("close35.downbtn"), to("room2.zoom8"), pick("close8.Symbol62_196.oc")})));
        ASSERT_TRUE(run.play("background\n"));
    }
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(false));
    ASSERT_TRUE(walk(run, {to("continuebtn")}));
    EXPECT_EQ(run.label(), "zoom8");
    EXPECT_TRUE(run.flag("shovel_taken"));
    EXPECT_TRUE(run.flag("rabbit_Seen"));
    EXPECT_NE(run.slotOf(Shovel), 0);
    EXPECT_EQ(run.count("Gobj3"), 1);
    EXPECT_EQ(run.count("mush"), 5);
    EXPECT_TRUE(run.flag("star_taken2")); // forced again at the start of play
}

TEST(Level4, ThePassageButtonBeforeTheHubTurnsOnlyOpensTheCluePanelAtPageFour) {
    apptest::ScratchFolder folder;
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(true));
    ASSERT_TRUE(walk(run, newGame({})));
    ASSERT_TRUE(walk(run, {to("room1.Symbol20_242")}));
    EXPECT_EQ(run.label(), "main1");
    auto panel = run.game()->child<platform::Clip>("mcHintContainer");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->currentFrame(), 4);
    EXPECT_FALSE(run.flag("i45_Hit"));
    ASSERT_TRUE(walk(run, {to("mcHintContainer.but")}));
    EXPECT_FALSE(panel->visible());
}

// The Arrows' flight in zoom31 plays to its end, and task 3 comes half a second after it.
::testing::AssertionResult flightToTask3(Level4Run& run) {
    const std::string flight = "frame:" + kLevel + "close31.Symbol9copy_469";
    for (int k = 0; k < 200 && run.answer(flight).get<int>() < 157; ++k) {
        APP_STEP(run.play("wait 50\n"));
    }
    if (run.flag("task3")) {
        return ::testing::AssertionFailure() << "task 3 before the flight's end and its half second";
    }
    APP_STEP(run.play("wait 400\n"));
    if (run.flag("task3")) {
        return ::testing::AssertionFailure() << "task 3 less than half a second after the flight";
    }
    APP_STEP(run.play("wait 200\n"));
    if (!run.flag("task3")) {
        return ::testing::AssertionFailure() << "no task 3 after the flight";
    }
    return ::testing::AssertionSuccess();
}

TEST(Level4, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level4Run run(data);
        ASSERT_TRUE(run.toTitlePage(true));
        ASSERT_TRUE(walk(run, newGame({to("room1.mc", 6000)})));
        ASSERT_TRUE(walk(run, firstHalf()));
        ASSERT_TRUE(walk(run, {to("room4.main1", 500)}));
        ASSERT_TRUE(walk(run, secondHalf()));
        EXPECT_EQ(run.label(), "zoom31");
        EXPECT_EQ(run.heard("Mladuy"), 5) << "each Mushroom moves the feeding on";
        ASSERT_TRUE(flightToTask3(run));
        for (const char* f : {"task1", "task2", "task3", "i43_Hit", "Bsolved", "color_Solved"}) {
            EXPECT_TRUE(run.flag(f)) << f;
        }
        EXPECT_EQ(run.game()->state().list("Tkinkhit11"), engine::IntList({Star, Star, Star}));
        EXPECT_EQ(run.game()->state().list("Tkinkhit12"), engine::IntList({Arrow, Arrow, Arrow}));
        ASSERT_TRUE(run.play("click " + kLevel + "taskpanel.btclose\nwait 3000\n"));
        EXPECT_EQ(run.label(), "cong");
        run.expectCompleted("Game4");
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
    }
    Level4Run again(data);
    ASSERT_TRUE(again.play("set adverts.interstitial.fills false\nwait 6658\n"));
    EXPECT_EQ(again.answer("file:Quorvex_01.conf")["completed"]["Game4"], true);
}

// After every step in a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the game is still won.
namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    apptest::expectWinsWithDetours<Level4Run>(
        how, 4, apptest::kToTheGameSelection + apptest::newGame(4), [](Level4Run& run) {
            auto ok = walk(run, {to("room1.mc", 6000)});
            if (ok)
                ok = walk(run, firstHalf());
            if (ok)
                ok = walk(run, {to("room4.main1", 500)});
            if (ok)
                ok = walk(run, secondHalf());
            if (ok)
                ok = run.play("wait 9000\nclick " + kLevel + "taskpanel.btclose\nwait 3000\n");
            return ok;
        });
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 6;

class Level4Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(Level4Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Level4, Level4Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

// The steps up to and with the first that matches.
std::size_t through(const std::vector<Step>& steps, Step::Kind kind, const std::string& path) {
    std::size_t k = 0;
    while (k < steps.size() && (steps[k].kind != kind || steps[k].path != path)) {
        ++k;
    }
    return k + 1;
}

TEST(Level4, LeftInAnInnerViewAndInACloseUpContinuesAndIsWon) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    // The second half split where the game is left: in the Box's inner view, then in zoom5 with three
    // Mushrooms fed.
    const std::vector<Step> second = secondHalf();
    const auto kIntoTheBox = static_cast<std::ptrdiff_t>(through(second, Step::Examine, ""));
    const auto kThreeFed = static_cast<std::ptrdiff_t>(through(second, Step::Drag, "close5.B.B3"));
    ASSERT_LT(kThreeFed, static_cast<std::ptrdiff_t>(second.size()));
    int clock = 0;
    {
        Level4Run run(data);
        ASSERT_TRUE(run.toTitlePage(true));
        ASSERT_TRUE(walk(run, newGame({to("room1.mc", 6000)})));
        ASSERT_TRUE(walk(run, firstHalf()));
        ASSERT_TRUE(walk(run, {to("room4.main1", 500)}));
        ASSERT_TRUE(walk(run, {second.begin(), second.begin() + kIntoTheBox}));
        ASSERT_EQ(run.label(), "iner1");
        ASSERT_TRUE(run.play("background\n"));
    }
    {
        Level4Run run(data);
        ASSERT_TRUE(run.toTitlePage(false));
        ASSERT_TRUE(walk(run, {to("continuebtn")}));
        // Inner views are not saved: the game continues where the Box was examined, its slot shown.
        EXPECT_EQ(run.label(), "zoom1");
        EXPECT_NE(run.slotOf(Box), 0);
        EXPECT_TRUE(run.flag("i45_Hit"));
        EXPECT_EQ(run.count("Gobj1"), 3);
        ASSERT_TRUE(walk(run, {open(Box)}));
        ASSERT_TRUE(walk(run, {second.begin() + kIntoTheBox, second.begin() + kThreeFed}));
        EXPECT_EQ(run.count("mush"), 2);
        clock = run.count("timeCount");
        ASSERT_TRUE(run.play("background\n"));
    }
    Level4Run run(data);
    ASSERT_TRUE(run.toTitlePage(false));
    ASSERT_TRUE(walk(run, {to("continuebtn")}));
    EXPECT_EQ(run.label(), "zoom5");
    EXPECT_EQ(run.answer("frame:" + kLevel + "close5.B").get<int>(), 4) << "the next step to feed";
    const int moves = run.heard("Mladuy");
    ASSERT_TRUE(walk(run, {to("close5.downbtn"), to("room2.zoom5")}));
    EXPECT_EQ(run.heard("Mladuy"), moves + 1) << "an entry moves it past the fed steps at once";
    EXPECT_EQ(run.answer("frame:" + kLevel + "close5.B").get<int>(), 4);
    EXPECT_EQ(run.count("mush"), 2);
    EXPECT_EQ(run.count("Gobj3"), 2);
    EXPECT_EQ(run.count("Gobj1"), 3);
    EXPECT_GE(run.count("timeCount"), clock);
    EXPECT_EQ(run.slotOf(Box), 0);
    EXPECT_NE(run.slotOf(Wheel), 0);
    EXPECT_NE(run.slotOf(Jug), 0);
    EXPECT_TRUE(run.flag("i33_Hit"));
    EXPECT_FALSE(run.flag("i34_Hit"));
    ASSERT_TRUE(walk(run, {second.begin() + kThreeFed, second.end()}));
    EXPECT_EQ(run.label(), "zoom31");
    ASSERT_TRUE(flightToTask3(run));
    ASSERT_TRUE(run.play("click " + kLevel + "taskpanel.btclose\nwait 3000\n"));
    EXPECT_EQ(run.label(), "cong");
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game4"], true);
}

// The level record without the clock, and where the slot of an item stands: what a refused action
// must leave as it was.
struct Snapshot {
    json record;
    int slot = 0;
    double x = 0, y = 0;
    bool operator==(const Snapshot&) const = default;
};
Snapshot snapshot(Level4Run& run, int item) {
    Snapshot s{run.record(), run.slotOf(item)};
    if (auto slot = run.game()->child("mcContent.mcContainer.i" + std::to_string(s.slot))) {
        s.x = slot->x();
        s.y = slot->y();
    }
    return s;
}

// Each refusal: a walk that tries the action while its condition is missing, the item it uses.
TEST(Level4, RefusedActionsLeaveTheItemHomeAndTheStateUnchanged) {
    apptest::ScratchFolder folder;
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(true));
    ASSERT_TRUE(
        walk(run, newGame({to("room1.mc", 6000), to("", 2500), to("room2.zoom3"), to("close3.zoom18")})));
    auto refused = [&run](const char* what, int item, const std::vector<Step>& tries) {
        const Snapshot before = snapshot(run, item);
        const std::string view = run.label();
        ASSERT_TRUE(walk(run, tries)) << what;
        EXPECT_EQ(run.label(), view) << what;
        EXPECT_TRUE(snapshot(run, item) == before) << what;
    };
    // The wheel lock's code before the well wheel turned: the dials turn, nothing opens.
    std::vector<Step> code;
    for (auto [dial, clicks] : std::vector<std::pair<int, int>>{{1, 4}, {2, 5}, {3, 2}, {4, 3}}) {
        for (int c = 0; c < clicks; ++c) {
            code.push_back(to("close18.B.N" + std::to_string(dial)));
        }
    }
    code.push_back(to("", 1500));
    refused("3-4-1-2 before i11_Hit", 0, code);
    EXPECT_EQ(run.game()->child<platform::Clip>("close18.B")->currentFrame(), 1);
    // zoom23's Lever before the tribesman's fall.
    ASSERT_TRUE(
        walk(run, {to("close18.downbtn"), to("close3.downbtn"), to("room2.zoom4"), to("close4.zoom23")}));
    refused("the Lever before man_Down", 0, {to("close23.dfdfdfdfdfdfdfdfdfdfdfdfcopy_433.oc", 2500)});
    EXPECT_TRUE(run.game()->child("close23.dfdfdfdfdfdfdfdfdfdfdfdfcopy_433.oc")->visible());
    ASSERT_TRUE(walk(run, {to("close23.downbtn"), to("close4.downbtn")}));
    // The passage before the hub turned opens the clue panel at page 4 only.
    ASSERT_TRUE(walk(run, {to("room2.main1", 2500)}));
    refused("the passage before i45_Hit", 0, {to("room1.Symbol20_242")});
    EXPECT_EQ(run.game()->child<platform::Clip>("mcHintContainer")->currentFrame(), 4);
    ASSERT_TRUE(walk(run, {to("mcHintContainer.but"), to("room1.main2")}));

    ASSERT_TRUE(walk(run, firstHalf()));
    ASSERT_TRUE(walk(run, {to("room4.main1", 500)}));
    const std::vector<Step> second = secondHalf();
    const auto box = static_cast<std::ptrdiff_t>(through(second, Step::Click, "close1.downbtn"));
    ASSERT_TRUE(walk(run, {second.begin(), second.begin() + box}));
    // The colour order before the stone clue showed it.
    ASSERT_TRUE(walk(run, {to("room1.zoom2"), to("close2.zoom14"), use(Wheel, "close14.B.f", 2000)}));
    refused("S1S2S3S4 before puzzlesolved1", 0,
            {to("close14.B.S1"), to("close14.B.S2"), to("close14.B.S3"), to("close14.B.S4", 1500)});
    EXPECT_EQ(run.game()->child<platform::Clip>("close14.B")->currentLabel(), "end");
    // An Arrow, and the Arrows bundle, at the arrow target before the Bow.
    ASSERT_TRUE(walk(run, {to("close14.downbtn"), to("close2.downbtn"), to("room1.zoom6"),
                           to("close6.zoom32"), use(CageLever, "close32.B", 1500), to("close32.B.zoom24")}));
    refused("an Arrow before the Bow", Arrow, {use(Arrow, "close24.B")});
    EXPECT_EQ(run.count("Gobj1"), 3);
    ASSERT_TRUE(run.game()->clickFunction(Arrows, "arrows_taken"));
    ASSERT_TRUE(walk(run, {to("", 2500)}));
    refused("the Arrows before end5", Arrows, {use(Arrows, "close24.B")});
    EXPECT_FALSE(run.flag("i43_Hit"));
}

// The hub's glow costs nothing; main2's pick-up glow is charged once under "425", then free.
TEST(Level4, TheHubGlowIsFreeAndAPickupGlowIsChargedOnceThroughTheShell) {
    apptest::ScratchFolder folder;
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(true));
    ASSERT_TRUE(walk(run, newGame({})));
    const std::string confirm = "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\n";
    const std::string glow = "expect visible:" + kLevel + "BGHintpath_mc ";
    const int wallet = run.coins();
    ASSERT_TRUE(run.play("click " + kLevel + "hint_btn\nwait 100\n" + glow + "true\nexpect frame:" + kLevel +
                         "BGHintpath_mc 50\n"));
    EXPECT_EQ(run.coins(), wallet);
    ASSERT_TRUE(walk(run, {to("room1.main2", 2500)}));
    ASSERT_TRUE(run.play("click " + kLevel + "hint_btn\nwait 100\n" + glow + "false\n" + confirm +
                         "wait 1500\nexpect frame:" + kLevel + "BGHintpath_mc 25\n"));
    EXPECT_TRUE(run.holds("SarrShownHint", "425"));
    const int paid = run.coins();
    EXPECT_LT(paid, wallet);
    ASSERT_TRUE(run.play("click " + kLevel + "hint_btn\nwait 100\n" + glow + "true\n"));
    EXPECT_EQ(run.coins(), paid);
}

// The back-arrow hint glows one overlay, `DownHintpath_mc`: in every view it stands over that view's back
// arrow, which still takes the press through it.
TEST(Level4, TheBackArrowHintsOverlayStandsOverEachViewsBackArrow) {
    apptest::ScratchFolder folder;
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(true));
    // The eagle's story leads to main2, where the rabbit runs past with input off.
    ASSERT_TRUE(walk(run, newGame({to("room1.mc", 6000), to("", 2500)})));
    struct BackArrowCase {
        const char* view;
        const char* from; // the press that enters the view from main1 (none: main2, entered already)
        const char* arrow;
    };
    for (const BackArrowCase& a :
         {BackArrowCase{"main2", "", "room2.main1"}, BackArrowCase{"main3", "room1.main3", "room3.main1"},
          BackArrowCase{"main4", "room1.main4", "room4.main1"},
          BackArrowCase{"zoom2", "room1.zoom2", "close2.downbtn"}}) {
        SCOPED_TRACE(a.view);
        if (*a.from != '\0') {
            ASSERT_TRUE(run.click(a.from, 3000));
        }
        ASSERT_EQ(run.label(), a.view);
        auto overlay = run.game()->child("DownHintpath_mc");
        auto arrow = run.game()->child(a.arrow);
        ASSERT_TRUE(overlay && arrow);
        EXPECT_EQ(overlay->bounds(), arrow->bounds());
        const platform::Rect at = overlay->bounds();
        auto hit = run.game()->stage()->hitTarget({at.x + at.width / 2, at.y + at.height / 2});
        EXPECT_TRUE(hit && arrow->contains(*hit));
        ASSERT_TRUE(run.click(a.arrow, 3000)); // the eagle takes off on the first return to main1
        EXPECT_EQ(run.label(), "main1");
    }
}

// The menu button leaves through the shell with the game stored; back on the title page the play
// button offers the saved game in the continue popup, whose continue resumes it.
TEST(Level4, TheMenuButtonLeavesAndTheContinuePopupResumes) {
    apptest::ScratchFolder folder;
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(true));
    ASSERT_TRUE(walk(run, newGame({to("room1.main2", 2500)})));
    ASSERT_TRUE(run.play("click " + kLevel +
                         "Symbol7copy10_2.MainMeneumc\nwait 3000\n"
                         "expect label:MainScreen gameselection\n"
                         "click MainScreen.gameselection.TotalLevel.L4\nwait 4000\n"));
    ASSERT_EQ(run.label(), "start");
    ASSERT_TRUE(walk(run, {to("playbtn")}));
    ASSERT_TRUE(run.play("expect visible:" + kLevel + "sharedPopup true\n"));
    ASSERT_TRUE(walk(run, {to("sharedPopup.btnContinue", 500)}));
    EXPECT_EQ(run.label(), "main2");
    EXPECT_TRUE(run.flag("rabbit_Seen"));
}

// A record whose flags were saved but whose marker is gone is not offered: the game starts anew.
TEST(Level4, ARecordWithFlagsButNoSaveMarkerStartsFresh) {
    apptest::ScratchFolder folder;
    {
        Level4Run run(folder.path() + "/data");
        ASSERT_TRUE(run.toTitlePage(true));
        ASSERT_TRUE(
            walk(run, newGame({to("room1.main2", 2500), to("room2.zoom8"), pick("close8.Symbol62_196.oc")})));
        ASSERT_TRUE(run.flag("shovel_taken"));
        run.game()->state().erase("saved");
        ASSERT_TRUE(run.play("background\n"));
    }
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(false));
    ASSERT_TRUE(run.play("expect visible:" + kLevel + "continuebtn false\n"));
    ASSERT_TRUE(walk(run, {to("playbtn")}));
    EXPECT_EQ(run.label(), "inst");
    ASSERT_TRUE(walk(run, {to("backbtn")}));
    EXPECT_EQ(run.label(), "main1");
    EXPECT_FALSE(run.flag("shovel_taken"));
    EXPECT_EQ(run.slotOf(Shovel), 0);
    EXPECT_FALSE(run.answer("levelrecord").contains("shovel_taken"));
}

// The Rope used in the Stone's inner view moves the Stone up the strip, which shows every item it moves
// (no hidden-slot follow in this level): the Stone shows in slot 1 at once, and closing the view shows
// no emptied slot.
TEST(Level4, CompactionInsideAnInnerViewShowsTheMovedStoneAndCloseShowsNoEmptySlot) {
    apptest::ScratchFolder folder;
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(true));
    ASSERT_TRUE(walk(run, newGame({to("room1.main3"), to("room3.zoom16"), pick("close16.Symbol167_206.oc"),
                                   to("close16.downbtn"), to("room3.zoom15"),
                                   pick("close15.Symbol69copy_414.oc"), to("close15.downbtn")})));
    ASSERT_EQ(run.slotOf(Rope), 1);
    ASSERT_EQ(run.slotOf(BigStone), 2);
    ASSERT_TRUE(walk(run, {open(BigStone), use(Rope, "inner2.B", 1500)}));
    EXPECT_EQ(run.slotOf(BigStone), 1) << "moved up and shown";
    ASSERT_TRUE(walk(run, {to("inner2.closeBtn")}));
    EXPECT_EQ(run.slotOf(BigStone), 1);
    bool emptyShown = false;
    run.visibleSlots(&emptyShown);
    EXPECT_FALSE(emptyShown) << "an empty slot shown";
}

// Back from the background the level still moves on the pointer going down, and the clock runs on.
TEST(Level4, ResumeFromTheBackgroundNavigatesOnPointerDownAgain) {
    apptest::ScratchFolder folder;
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(true));
    ASSERT_TRUE(walk(run, newGame({to("", 2000)})));
    ASSERT_TRUE(run.play("background\nwait 5000\nforeground\nwait 500\nclick MainScreen.popupMc.continu\n"));
    const int clock = run.count("timeCount");
    ASSERT_TRUE(run.play("down " + kLevel + "room1.main3\nwait 100\n"));
    EXPECT_EQ(run.label(), "main3");
    ASSERT_TRUE(run.play("wait 2000\n"));
    EXPECT_GT(run.count("timeCount"), clock);
}

// A puzzle-hint panel opens and closes by its press for free, and hides as its step's animation starts.
TEST(Level4, APuzzleHintPanelIsFreeAndHidesAsItsStepIsDone) {
    apptest::ScratchFolder folder;
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(true));
    ASSERT_TRUE(walk(run, newGame({to("room1.main2", 2500), to("room2.zoom8"), pick("close8.Symbol62_196.oc"),
                                   to("close8.downbtn"), to("room2.main1", 2500), to("room1.zoom2"),
                                   to("close2.zoom9")})));
    const int wallet = run.coins();
    auto hint = run.game()->child<platform::Clip>("hint2");
    ASSERT_TRUE(hint && hint->visible());
    ASSERT_TRUE(walk(run, {to("hint2")}));
    EXPECT_EQ(hint->currentFrame(), 2);
    ASSERT_TRUE(walk(run, {to("hint2")}));
    EXPECT_EQ(hint->currentFrame(), 1);
    EXPECT_EQ(run.count("hintnum"), 2);
    EXPECT_FALSE(run.answer("levelrecord").contains("hintnum")) << "the panel pressed last is not saved";
    EXPECT_EQ(run.coins(), wallet);
    ASSERT_TRUE(walk(run, {use(Shovel, "close9.B", 200)}));
    EXPECT_FALSE(hint->visible());
}

// A game left while the stone clue played (the Stone used, the colour order not yet shown) opens the
// colour panel's gate on the next entry, as the clue shows its end.
TEST(Level4, AStoneClueLeftBeforeItsRevealOpensTheGateOnTheNextEntry) {
    apptest::ScratchFolder folder;
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(true));
    ASSERT_TRUE(walk(run, newGame({})));
    run.game()->state().set("i7_Hit", true);
    run.game()->gotoAndStop("zoom13");
    ASSERT_TRUE(walk(run, {to("", 200)}));
    EXPECT_EQ(run.game()->child<platform::Clip>("close13.B")->currentLabel(), "s2");
    EXPECT_TRUE(run.flag("puzzlesolved1"));
    EXPECT_TRUE(run.flag("left_Click"));
}

// Task 3 comes half a second after the Arrows' flight, with input already on: a player who leaves
// zoom31 in that half second, by its back arrow or out of the level, still has the task.
TEST(Level4, LeavingZoom31BeforeTaskThreeStillCompletesIt) {
    for (const bool level : {false, true}) {
        SCOPED_TRACE(level ? "the level left by the back key" : "the back arrow");
        apptest::ScratchFolder folder;
        Level4Run run(folder.path() + "/data");
        ASSERT_TRUE(run.toTitlePage(true));
        ASSERT_TRUE(walk(run, newGame({})));
        run.game()->state().set("i43_Hit", true); // the arrow target's finale, which moves on to zoom31
        run.game()->gotoAndStop("zoom31");
        const std::string flight = "frame:" + kLevel + "close31.Symbol9copy_469";
        for (int k = 0; k < 200 && run.answer(flight).get<int>() < 157; ++k) {
            ASSERT_TRUE(run.play("wait 50\n"));
        }
        ASSERT_TRUE(run.play("wait 100\n"));
        ASSERT_FALSE(run.flag("task3"));
        if (level) {
            ASSERT_TRUE(apptest::leaveByTheBackKey(run));
            ASSERT_TRUE(apptest::continueFromTheTile(run, 4));
        } else {
            ASSERT_TRUE(run.click("close31.downbtn"));
            EXPECT_NE(run.label(), "zoom31");
        }
        EXPECT_TRUE(run.flag("task3"));
    }
}

} // namespace
