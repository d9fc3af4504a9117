// Level 9 played through the whole app, from the home page to the score page.
#include "detours.h"
#include "level_run.h"
#include "levels/level9/level9.h"
#include "platform/core/value.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;
using namespace level9;
using apptest::take;

class Level9Run : public apptest::LevelRun {
public:
    explicit Level9Run(const std::string& dataDir) : LevelRun(dataDir, "level9.script") {}
};

using apptest::closeup;
using apptest::dial;
// A close-up opened from its room view, something done there, and back.
std::string visit(const std::string& zoom, const std::string& steps = "") {
    return "click G." + zoom + "\nexpect label:G " + zoom + "\n" + steps + "click G." + closeup(zoom) +
           ".downbtn\n";
}
// The dials `n<j>` of a lock turned, then the wait for its opening (or not).
const apptest::Dials kLock{.prefix = "n"};
const apptest::Dials kNoWait{.prefix = "n", .waitMs = 0};
// A lock solved and its item taken.
std::string openLock(const std::string& zoom, const std::string& cls, std::initializer_list<int> code) {
    const std::string lock = closeup(zoom) + "." + cls;
    return visit(zoom, dial(lock, code, kLock) + take(lock + ".mc"));
}

const std::string kToTheLevel = apptest::kToTheGameSelection;

const std::string kNewGame = apptest::newGame(9);

const std::string kAgainToTheTitlePage = apptest::againToTheTitlePage(9);

// The hub's clues and locks, the Bow and Arrow, the shot and the clue paper read.
::testing::AssertionResult hub(Level9Run& run) {
    auto ok = run.play(visit("zoom6") + visit("zoom9") + visit("zoom2") + "click G.main2\n" +
                       openLock("zoom3", "Symbol25copy2_295", {4, 3, 2}) + "click G.main1\n" +
                       openLock("zoom7", "Symbol6copy2_298", {8, 7, 6, 4}) +
                       openLock("zoom10", "Symbol27copy2_304", {5, 3, 4, 2}) + "click G.zoom4\n");
    if (!ok)
        return ok;
    if (!(ok = run.drop(1, "G.close4.panim.hit")))
        return ok;
    if (!(ok = run.play(take("close4.panim.mc") + "click G.close4.downbtn\n")))
        return ok;
    if (!(ok = run.play("click " + run.slot(2) + "\nexpect label:G iner3\n")))
        return ok;
    if (!(ok = run.drop(3, "G.inner3.aanim.bhit")))
        return ok;
    if (!(ok = run.play(take("inner3.aanim.mc") + "click G.inner3.closeBtn\nexpect label:G main1\n")))
        return ok;
    if (!(ok = run.drop(15, "G.banim", 2500)))
        return ok;
    if (!(ok = run.play(take("banim.mc"))))
        return ok;
    return run.play("click " + run.slot(4) +
                    "\nexpect label:G iner1\nclick G.inner1.Symbol4copy19_336\nwait 1000\n"
                    "click G.inner1.closeBtn\nexpect label:G main1\n");
}

// The switch grid, the coin machine, the gun and the chain: main2 to main3.
::testing::AssertionResult machineRoom(Level9Run& run) {
    auto ok = run.play("click G.main2\nclick G.zoom11\n");
    if (!ok)
        return ok;
    if (!(ok = run.drop(6, "G.close11.banim")))
        return ok;
    std::string pattern;
    for (int n : {3, 6, 8, 9, 11, 12, 15}) {
        pattern += "click G.close11.banim.n" + std::to_string(n) + "\n";
    }
    if (!(ok = run.play(pattern + "wait 1500\n" + take("close11.banim.mc") +
                        "click G.taskpanel.btclose\nclick G.close11.downbtn\nclick G.zoom12\n")))
        return ok;
    if (!(ok = run.drop(7, "G.close12.canim", 2500)))
        return ok;
    if (!(ok = run.play("expect label:G main2\n" + visit("zoom13") +
                        openLock("zoom14", "Symbol35copy_313", {3, 7, 5, 4}) + "click G.zoom15\n")))
        return ok;
    if (!(ok = run.drop(8, "G.close15.panim")))
        return ok;
    if (!(ok = run.play(take("close15.panim.mc") + "click G.taskpanel.btclose\nclick G.close15.downbtn\n" +
                        "click G.zoom16\n")))
        return ok;
    if (!(ok = run.drop(9, "G.close16.ganim")))
        return ok;
    if (!(ok = run.play(take("close16.ganim.mc"))))
        return ok;
    if (!(ok = run.drop(10, "G.close16.kanim.hit", 2500)))
        return ok;
    return run.play("expect label:G main3\n");
}

// The far rooms: the O symbol and its socket, the fish-hook lock, the fish, the bear and the door.
::testing::AssertionResult farRooms(Level9Run& run) {
    auto ok = run.play("click G.main1\nclick G.main4\n" + visit("zoom18", take("close18.Symbol76copy2_258")) +
                       "click G.zoom21\n");
    if (!ok)
        return ok;
    if (!(ok = run.drop(11, "G.close21.oanim")))
        return ok;
    if (!(ok = run.play("click G.close21.downbtn\n" +
                        openLock("zoom20", "Symbol33copy5_322", {5, 4, 3, 7, 6, 2}) +
                        "click G.main1\nclick G.main3\nclick G.zoom22\n")))
        return ok;
    if (!(ok = run.drop(12, "G.close22.hanim.hit", 3000)))
        return ok;
    if (!(ok = run.play(take("close22.hanim.mc") + "expect label:G.close22.hanim end1\n" +
                        "click G.close22.downbtn\nclick G.zoom23\n")))
        return ok;
    if (!(ok = run.drop(13, "G.close23.fanim", 3500)))
        return ok;
    if (!(ok = run.play(take("close23.fanim.mc") + "click G.close23.downbtn\nclick G.main1\nclick G.main4\n"
                                                   "click G.zoom24\n")))
        return ok;
    return run.drop(14, "G.close24.kanim", 3000);
}

const std::string kToTheScorePage = "click G.taskpanel.btclose\nwait 3000\nexpect label:G cong\n";

// After every step in a close-up or inner view that changed the record, the view left and entered
// again, or the level left by the back key and continued: the game is still won.
namespace {
void wonWithDetours(const apptest::DetourPart& how) {
    apptest::expectWinsWithDetours<Level9Run>(how, 9, kToTheLevel + kNewGame, [](Level9Run& run) {
        auto ok = ::testing::AssertionSuccess();
        if (ok)
            ok = hub(run);
        if (ok)
            ok = machineRoom(run);
        if (ok)
            ok = farRooms(run);
        if (ok)
            ok = run.play(kToTheScorePage);
        return ok;
    });
}
} // namespace

// The level detours in parts, so that no test runs long.
constexpr int kLevelParts = 4;

class Level9Detours : public ::testing::TestWithParam<apptest::DetourPart> {};

TEST_P(Level9Detours, WonWithADetourAfterEachStepInsideAView) {
    wonWithDetours(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Level9, Level9Detours, ::testing::ValuesIn(apptest::detourParts(kLevelParts)),
                         apptest::detourPartName);

TEST(Level9, WonFromAFreshRecordEndsOnTheScorePageAndStaysCompletedAfterARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level9Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
        ASSERT_TRUE(hub(run)) << run.view();
        EXPECT_TRUE(run.flag("puzzlesolved30"));
        EXPECT_EQ(run.slot(2), "G.mcContent.mcContainer.none"); // the Bow went with the Bow and Arrow
        ASSERT_TRUE(machineRoom(run)) << run.view();
        EXPECT_TRUE(run.flag("task1"));
        EXPECT_TRUE(run.flag("task2"));
        EXPECT_EQ(run.slot(4), "G.mcContent.mcContainer.none"); // the grid used the clue paper up
        ASSERT_TRUE(farRooms(run)) << run.view();
        EXPECT_TRUE(run.flag("task3"));
        EXPECT_EQ(run.game()->state().count("pcount"), 95);
        ASSERT_TRUE(run.play(kToTheScorePage));
        run.expectCompleted("Game9");
        EXPECT_EQ(run.answer("children:MainScreen.RMc"), json::array({"rewardMc"}));
    }
    Level9Run again(data);
    ASSERT_TRUE(again.play("set adverts.interstitial.fills false\nwait 6658\n"));
    again.expectCompleted("Game9");
}

TEST(Level9, LeftMidLevelContinuesInTheSavedViewAndIsWonFromThere) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        Level9Run run(data);
        ASSERT_TRUE(run.play(kToTheLevel + kNewGame + visit("zoom6") + visit("zoom9") + visit("zoom2") +
                             "click G.main2\n" + openLock("zoom3", "Symbol25copy2_295", {4, 3, 2}) +
                             "click G.zoom11\nwait 1500\nbackground\n"));
    }
    {
        Level9Run run(data);
        ASSERT_TRUE(
            run.play(kAgainToTheTitlePage + "click G.continuebtn\nwait 100\nexpect label:G zoom11\n"));
        EXPECT_TRUE(run.flag("pinksymbol"));
        EXPECT_TRUE(run.flag("puzzlesolved14"));
        EXPECT_GE(run.game()->state().count("timeCount"), 1);
        EXPECT_NE(run.slot(1), "G.mcContent.mcContainer.none");
        ASSERT_TRUE(run.play("click G.close11.downbtn\nclick G.main1\n" +
                             openLock("zoom7", "Symbol6copy2_298", {8, 7, 6, 4}) +
                             openLock("zoom10", "Symbol27copy2_304", {5, 3, 4, 2}) + "click G.zoom4\n"));
        ASSERT_TRUE(run.drop(1, "G.close4.panim.hit"));
        ASSERT_TRUE(run.play(take("close4.panim.mc") + "click G.close4.downbtn\n"));
        ASSERT_TRUE(run.play("click " + run.slot(2) + "\nexpect label:G iner3\nbackground\n"));
    }
    Level9Run run(data);
    // Left from the Bow's inner view: the game continues in the view it was opened from.
    ASSERT_TRUE(run.play(kAgainToTheTitlePage + "click G.playbtn\nexpect visible:G.sharedPopup true\n"
                                                "click G.sharedPopup.btnContinue\nwait 100\n"
                                                "expect label:G main1\n"));
    EXPECT_TRUE(run.flag("bow"));
    ASSERT_TRUE(run.play("click " + run.slot(2) + "\nexpect label:G iner3\n"));
    ASSERT_TRUE(run.drop(3, "G.inner3.aanim.bhit"));
    ASSERT_TRUE(run.play(take("inner3.aanim.mc") + "click G.inner3.closeBtn\nexpect label:G main1\n"));
    ASSERT_TRUE(run.drop(15, "G.banim", 2500));
    ASSERT_TRUE(run.play(take("banim.mc")));
    ASSERT_TRUE(run.play("click " + run.slot(4) +
                         "\nclick G.inner1.Symbol4copy19_336\nwait 1000\nclick G.inner1.closeBtn\n"));
    ASSERT_TRUE(machineRoom(run)) << run.view();
    ASSERT_TRUE(farRooms(run)) << run.view();
    ASSERT_TRUE(run.play(kToTheScorePage));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game9"], true);
}

using platform::Value;

Value list(std::initializer_list<int> items) {
    Value l = Value::array();
    for (int i : items) {
        l.push(Value(i));
    }
    return l;
}

// A record as a game left at `label` writes it: the marker, the clock, the items and the flags.
Value record(const char* label, int seconds, std::initializer_list<int> items,
             std::initializer_list<const char*> flags, bool marked = true) {
    Value r = Value::record();
    if (marked) {
        r.set("saved", "saved");
    }
    r.set("labelname", label);
    r.set("timeCount", seconds);
    r.set("invFrameHint", list(items));
    for (const char* f : flags) {
        r.set(f, true);
    }
    return r;
}

// The level opened once from the home page (a first opening is always fresh), left, and this record put
// in the range object in its place; the next opening takes it.
::testing::AssertionResult openWith(Level9Run& run, const Value& saved) {
    auto ok = run.play(kToTheLevel +
                       "click MainScreen.gameselection.TotalLevel.L9\nwait 4000\nexpect label:G start\n");
    if (!ok)
        return ok;
    run.shell()->MainMenu();
    run.shell()->rangeObjects[0].set("Game9", saved);
    return run.play("wait 500\nexpect label:MainScreen gameselection\n"
                    "click MainScreen.gameselection.TotalLevel.L9\nwait 4000\nexpect label:G start\n");
}

TEST(Level9, TheTitlePageContinuesOnlyAMarkedRecordAndPlayAsksOnlyOnceASecondWasPlayed) {
    {
        SCOPED_TRACE("flags without the marker: a fresh game");
        apptest::ScratchFolder folder;
        Level9Run run(folder.path() + "/data");
        ASSERT_TRUE(openWith(run, record("zoom3", 12, {PinkSymbol}, {"pinksymbol", "puzzlesolved1"}, false)));
        EXPECT_FALSE(run.flag("pinksymbol"));
        ASSERT_TRUE(run.play("expect visible:G.continuebtn false\nclick G.playbtn\nexpect label:G inst\n"
                             "click G.backbtn\nwait 100\nexpect label:G main1\n"));
        EXPECT_EQ(run.slot(PinkSymbol), "G.mcContent.mcContainer.none");
    }
    {
        SCOPED_TRACE("marked with the clock at 0: continue resumes, play starts afresh without asking");
        apptest::ScratchFolder folder;
        Level9Run run(folder.path() + "/data");
        ASSERT_TRUE(openWith(run, record("zoom3", 0, {PinkSymbol}, {"pinksymbol", "puzzlesolved14"})));
        ASSERT_TRUE(run.play("expect visible:G.continuebtn true\nclick G.continuebtn\nwait 100\n"
                             "expect label:G zoom3\n"));
        EXPECT_TRUE(run.flag("pinksymbol"));
        EXPECT_NE(run.slot(PinkSymbol), "G.mcContent.mcContainer.none");
    }
    {
        apptest::ScratchFolder folder;
        Level9Run run(folder.path() + "/data");
        ASSERT_TRUE(openWith(run, record("zoom3", 0, {PinkSymbol}, {"pinksymbol", "puzzlesolved14"})));
        ASSERT_TRUE(run.play("expect visible:G.sharedPopup false\nclick G.playbtn\nexpect label:G inst\n"));
        EXPECT_FALSE(run.flag("pinksymbol"));
        EXPECT_EQ(run.answer("levelrecord").contains("saved"), false);
    }
    {
        SCOPED_TRACE("every task panel shown: the game resumes on the end scene");
        apptest::ScratchFolder folder;
        Level9Run run(folder.path() + "/data");
        ASSERT_TRUE(openWith(run, record("zoom24", 300, {},
                                         {"task1", "task2", "task3", "task_show", "task1_show", "task2_show",
                                          "task3_show", "yellowkey_hit"})));
        ASSERT_TRUE(run.play(
            "click G.continuebtn\nwait 100\nexpect label:G final\nwait 3000\nexpect label:G cong\n"));
        EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game9"], true);
    }
}

// Each refused drop or press leaves the item home and the record as it was.
TEST(Level9, RefusedActionsLeaveTheItemHomeAndTheStateUnchanged) {
    apptest::ScratchFolder folder;
    Level9Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + "click G.main2\nclick G.zoom3\n"));
    json before = run.record();
    ASSERT_TRUE(run.play(dial("close3.Symbol25copy2_295", {4, 3, 2}, kLock) +
                         "expect frame:G.close3.Symbol25copy2_295 1\n"));
    EXPECT_FALSE(run.flag("puzzlesolved1")) << "lock 1 before zoom2 was seen";
    EXPECT_EQ(run.record(), before);
    ASSERT_TRUE(run.play("click G.close3.downbtn\nclick G.main1\n"));
    ASSERT_TRUE(run.play(visit("zoom6") + visit("zoom9") + visit("zoom2") + "click G.main2\n" +
                         openLock("zoom3", "Symbol25copy2_295", {4, 3, 2}) + "click G.main1\n" +
                         openLock("zoom7", "Symbol6copy2_298", {8, 7, 6, 4}) +
                         openLock("zoom10", "Symbol27copy2_304", {5, 3, 4, 2})));
    struct Drop {
        const char* what;
        const char* view; // entered from main1 (or main2 when it starts with '2')
        int item;
        const char* target;
    };
    const Drop drops[] = {
        {"the blade Symbol on the pink Symbol's slot", "zoom4", BladeSymbol, "G.close4.panim.hit"},
        {"the Arrow outside the Bow's view", "zoom4", Arrow, "G.close4.panim.hit"},
        {"the pink Symbol on the grid's cover", "2zoom11", PinkSymbol, "G.close11.banim"},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.what);
        const bool second = d.view[0] == '2';
        const std::string zoom = second ? d.view + 1 : d.view;
        ASSERT_TRUE(run.play(std::string(second ? "click G.main2\n" : "") + "click G." + zoom + "\n"));
        before = run.record();
        const std::string home = run.slot(d.item);
        ASSERT_TRUE(run.drop(d.item, d.target));
        EXPECT_EQ(run.slot(d.item), home);
        EXPECT_EQ(run.record(), before);
        ASSERT_TRUE(run.play("click G." + closeup(zoom) + ".downbtn\n" + (second ? "click G.main1\n" : "")));
    }
    // The pattern before the clue paper's reveal opens nothing.
    ASSERT_TRUE(run.play("click G.main2\nclick G.zoom11\n"));
    ASSERT_TRUE(run.drop(BladeSymbol, "G.close11.banim"));
    std::string pattern;
    for (int n : {3, 6, 8, 9, 11, 12, 15}) {
        pattern += "click G.close11.banim.n" + std::to_string(n) + "\n";
    }
    ASSERT_TRUE(run.play(pattern + "wait 1500\nexpect label:G.close11.banim end\n"));
    EXPECT_FALSE(run.flag("puzzlesolved12"));
    // Lock 5 before the coin is in the machine: its dials do not turn.
    run.game()->navigate("zoom14");
    ASSERT_TRUE(
        run.play("click G.close14.Symbol35copy_313.n1\nexpect frame:G.close14.Symbol35copy_313.n1 1\n"));
}

// Keys and examined items in states the walkthrough does not pass through: from saved records.
TEST(Level9, EachKeyOpensOnlyItsOwnDoorAndTheBowIsNotOpenedFromAnInnerView) {
    {
        apptest::ScratchFolder folder;
        Level9Run run(folder.path() + "/data");
        ASSERT_TRUE(openWith(run, record("zoom16", 40, {SilverKey, YellowKey},
                                         {"gun", "gun_hit", "silverkey", "yellowkey", "coin_hit"})));
        ASSERT_TRUE(run.play("click G.continuebtn\nwait 100\nexpect label:G zoom16\n"));
        json before = run.record();
        std::string home = run.slot(YellowKey);
        ASSERT_TRUE(run.drop(YellowKey, "G.close16.kanim.hit"));
        EXPECT_EQ(run.slot(YellowKey), home) << "Key 14 on the chain";
        EXPECT_EQ(run.record(), before);
        run.game()->navigate("zoom24");
        before = run.record();
        home = run.slot(SilverKey);
        ASSERT_TRUE(run.drop(SilverKey, "G.close24.kanim"));
        EXPECT_EQ(run.slot(SilverKey), home) << "Key 10 on the exit door";
        EXPECT_EQ(run.record(), before);
    }
    apptest::ScratchFolder folder;
    Level9Run run(folder.path() + "/data");
    ASSERT_TRUE(openWith(run, record("main1", 40, {Bow, CluePaper}, {"bow", "cluepaper1"})));
    ASSERT_TRUE(run.play("click G.continuebtn\nwait 100\nexpect label:G main1\n"));
    ASSERT_TRUE(run.play("click " + run.slot(CluePaper) + "\nexpect label:G iner1\n"));
    const std::string bow = run.slot(Bow);
    ASSERT_TRUE(run.play("click " + bow + "\nexpect label:G iner1\n"));
    EXPECT_EQ(run.slot(Bow), bow);
    ASSERT_TRUE(run.drop(Bow, "G.inner1.Symbol4copy19_336"));
    EXPECT_EQ(run.slot(Bow), bow) << "the Bow is never dragged";
    ASSERT_TRUE(run.play("click G.inner1.closeBtn\nexpect label:G main1\n"));
}

// A lock left during its 300 ms opening stays solved; input stays on and the next entry shows it open.
TEST(Level9, ALockLeftBeforeItOpensShowsOpenOnTheNextEntry) {
    apptest::ScratchFolder folder;
    Level9Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + visit("zoom9") + "click G.zoom10\n" +
                         dial("close10.Symbol27copy2_304", {5, 3, 4, 2}, kNoWait) +
                         "click G.close10.downbtn\nexpect label:G main1\n"));
    EXPECT_TRUE(run.flag("puzzlesolved3"));
    ASSERT_TRUE(run.play("click G.zoom10\nexpect label:G.close10.Symbol27copy2_304 end\n" +
                         take("close10.Symbol27copy2_304.mc")));
    EXPECT_TRUE(run.flag("bladesymbol"));
}

// The room views' silent copies under the hotspots show what their locks' flags say, on every entry.
TEST(Level9, RoomCopiesShowTheStateOfTheirLocksFlags) {
    struct Copy {
        const char* room;
        const char* cls;
        int end;
    };
    const std::vector<Copy> copies = {
        {"main1", "Symbol6_53", 9},    {"main1", "Symbol27_45", 9},   {"main2", "Symbol25_217", 10},
        {"main2", "Symbol35_225", 11}, {"main4", "Symbol32_263", 10}, {"main4", "Symbol33_267", 11},
    };
    auto tour = [&copies](const std::function<std::string(const Copy&)>& expect, const std::string& grid) {
        std::string text;
        for (const char* room : {"main1", "main2", "main4"}) {
            text += std::string(room) == "main1" ? "click G.main2\nclick G.main1\n"
                                                 : "click G." + std::string(room) + "\n";
            for (const Copy& c : copies) {
                text += std::string(c.room) == room ? expect(c) : "";
            }
            text += std::string(room) == "main2" ? grid : "";
            text += std::string(room) == "main1" ? "" : "click G.main1\n";
        }
        return text;
    };
    apptest::ScratchFolder folder;
    Level9Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    engine::LevelState& state = run.game()->state();
    state.set("silverkey_hit", true); // the way to main4
    ASSERT_TRUE(run.play(tour([](const Copy& c) { return "expect frame:G." + std::string(c.cls) + " 1\n"; },
                              "expect frame:G.Symbol1copy2_181 1\n")));
    state.set("bladesymbol_hit", true);
    ASSERT_TRUE(
        run.play(tour([](const Copy&) { return std::string(); }, "expect label:G.Symbol1copy2_181 end\n")));
    for (const char* f : {"puzzlesolved1", "puzzlesolved2", "puzzlesolved3", "puzzlesolved5", "puzzlesolved8",
                          "puzzlesolved9", "puzzlesolved12"}) {
        state.set(f, true);
    }
    ASSERT_TRUE(run.play(tour(
        [](const Copy& c) {
            const std::string lock = "G." + std::string(c.cls);
            return "expect frame:" + lock + " " + std::to_string(c.end) + "\nexpect visible:" + lock +
                   ".mc true\n";
        },
        "expect label:G.Symbol1copy2_181 end1\nexpect visible:G.Symbol1copy2_181.mc true\n")));
    for (const char* f : {"pinksymbol", "arrow1", "bladesymbol", "pinkball", "osymbol", "fishhook", "coin"}) {
        state.set(f, true);
    }
    ASSERT_TRUE(
        run.play(tour([](const Copy& c) { return "expect visible:G." + std::string(c.cls) + ".mc false\n"; },
                      "expect visible:G.Symbol1copy2_181.mc false\n")));
}

// The silent copies keep their own gates: lock 1's needs both clues of main2, lock 5's the clue of
// lock 3 and the coin; they turn without a sound and leave input on while the opening waits.
TEST(Level9, SilentCopiesKeepTheirOwnGatesAndOpenQuietly) {
    apptest::ScratchFolder folder;
    Level9Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + "click G.main2\n"));
    engine::LevelState& state = run.game()->state();
    const std::string again = "click G.main1\nclick G.main2\n";
    auto uncover = [&run](const char* spot) { run.game()->child(spot)->setVisible(false); };
    const int sounds = run.heard("ClickSnd1");
    state.set("puzzlesolved14", true);
    uncover("zoom3");
    ASSERT_TRUE(run.play(dial("Symbol25_217", {4, 3, 2}, kLock)));
    EXPECT_FALSE(run.flag("puzzlesolved1")) << "the sounding copy's gate alone";
    state.set("puzzlesolved13", true);
    ASSERT_TRUE(run.play(again));
    uncover("zoom3");
    ASSERT_TRUE(run.play(dial("Symbol25_217", {4, 3, 2}, kNoWait) + "click G.main1\nexpect label:G main1\n"));
    EXPECT_TRUE(run.flag("puzzlesolved1"));
    // Lock 5 lies open to view until the coin is in, its dials inert.
    state.set("puzzlesolved17", true);
    ASSERT_TRUE(run.play("click G.main2\nclick G.Symbol35_225.n1\nexpect frame:G.Symbol35_225.n1 1\n"));
    state.set("coin_hit", true);
    ASSERT_TRUE(run.play(again));
    uncover("zoom14");
    ASSERT_TRUE(run.play(dial("Symbol35_225", {3, 7, 5, 4}, kLock) + "expect frame:G.Symbol35_225 11\n" +
                         take("Symbol35_225.mc")));
    EXPECT_TRUE(run.flag("puzzlesolved5"));
    EXPECT_TRUE(run.flag("pinkball"));
    EXPECT_EQ(run.heard("ClickSnd1"), sounds);
}

// The hint glow sounds follow the effects switch as it was when the level was handed over: effects
// turned off in the game leave them on, while the click of the next button is silent.
TEST(Level9, GlowSoundsFollowTheEffectsSwitchTakenAtTheHandOver) {
    apptest::ScratchFolder folder;
    Level9Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    ASSERT_TRUE(run.play(visit("zoom6") + visit("zoom9") + visit("zoom2") + "click G.main2\nclick G.zoom3\n" +
                         dial("close3.Symbol25copy2_295", {4, 3, 2}, kLock)));
    const int glows = run.heard("glSound");
    const int clicks = run.heard("ClickSnd1");
    ASSERT_TRUE(run.play("click G.btnMute\nclick G.hint_btn\nexpect visible:G.FreeZoomHintpath_mc true\n"));
    EXPECT_EQ(run.heard("glSound"), glows + 1);
    EXPECT_EQ(run.heard("ClickSnd1"), clicks) << "the effects are off for everything else";
}

// Through the shell: which hints are charged, once per key, and which are free.
TEST(Level9, StepHintsAreChargedOncePerKeyAndSpotsBackArrowsAndVisitedHotspotsAreFree) {
    apptest::ScratchFolder folder;
    Level9Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame));
    int coins = run.coins();
    // A declined go-to leaves the player in the close-up, its back arrow on the hinted room.
    ASSERT_TRUE(run.play("click G.main2\nclick G.zoom3\nclick G.hint_btn\n"
                         "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnClose\nwait 500\n"
                         "expect label:G zoom3\nclick G.close3.downbtn\nexpect label:G main1\n"));
    EXPECT_EQ(run.coins(), coins);
    // Paid: the jump to main1 and the glow on zoom2.
    ASSERT_TRUE(run.play("click G.main2\nclick G.zoom3\nclick G.hint_btn\n"
                         "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\nwait 1000\n"
                         "expect label:G main1\nexpect visible:G.BGHintpath_mc true\n"
                         "expect frame:G.BGHintpath_mc 5\n"));
    EXPECT_EQ(run.coins(), coins - 5);
    coins = run.coins();
    // The clue views seen: zoom3's clue page, a spot, the back arrow; the page once paid is free again.
    ASSERT_TRUE(run.play(visit("zoom6") + visit("zoom9") + visit("zoom2") +
                         "click G.main2\nclick G.zoom3\n"
                         "click G.hint_btn\nwait 1000\nexpect visible:G.mcHintContainer true\n"
                         "expect frame:G.mcHintContainer 1\nclick G.mcHintContainer.btnclose\n"));
    EXPECT_EQ(run.coins(), coins - 5);
    coins = run.coins();
    ASSERT_TRUE(run.play("click G.hint_btn\nwait 1000\nexpect visible:G.mcHintContainer true\n"
                         "click G.mcHintContainer.btnclose\n" +
                         dial("close3.Symbol25copy2_295", {4, 3, 2}, kLock) +
                         "click G.hint_btn\nexpect visible:G.FreeZoomHintpath_mc true\n"
                         "expect frame:G.FreeZoomHintpath_mc 1\n" +
                         take("close3.Symbol25copy2_295.mc") +
                         "click G.hint_btn\nexpect visible:G.DownHintpath_mc true\n"
                         "click G.close3.downbtn\n"));
    EXPECT_EQ(run.coins(), coins);
    // main2's scan: zoom11 was never entered (charged), zoom3's hotspot is gone; then, entered, free.
    ASSERT_TRUE(run.play("click G.hint_btn\nwait 1000\nexpect frame:G.BGHintpath_mc 11\n"));
    EXPECT_EQ(run.coins(), coins - 5);
    coins = run.coins();
    ASSERT_TRUE(run.play(visit("zoom11") + "click G.hint_btn\nwait 1000\nexpect frame:G.BGHintpath_mc 11\n"));
    EXPECT_EQ(run.coins(), coins);
    // In zoom11 with the Bow and Arrow made but unused, the request moves to main1 for item 15, key 10.
    ASSERT_TRUE(run.play("click G.main1\n" + openLock("zoom7", "Symbol6copy2_298", {8, 7, 6, 4}) +
                         openLock("zoom10", "Symbol27copy2_304", {5, 3, 4, 2}) + "click G.zoom4\n"));
    ASSERT_TRUE(run.drop(PinkSymbol, "G.close4.panim.hit"));
    ASSERT_TRUE(run.play(take("close4.panim.mc") + "click G.close4.downbtn\n"));
    ASSERT_TRUE(run.play("click " + run.slot(Bow) + "\n"));
    ASSERT_TRUE(run.drop(Arrow, "G.inner3.aanim.bhit"));
    ASSERT_TRUE(
        run.play(take("inner3.aanim.mc") + "click G.inner3.closeBtn\nclick G.main2\nclick G.zoom11\n"));
    ASSERT_TRUE(run.drop(BladeSymbol, "G.close11.banim"));
    coins = run.coins();
    ASSERT_TRUE(run.play("click G.hint_btn\nwait 1500\nexpect label:G main1\n"
                         "expect visible:G.InvenHintpath_mc true\n"));
    EXPECT_EQ(run.coins(), coins - 5);
    EXPECT_TRUE(run.answer("field:ZSarrShownHint").dump().find("\"910\"") != std::string::npos);
}

// main4's steps share key 38: paying for the fish hook's makes the door's free.
TEST(Level9, OnePaymentOfKey38ServesBothOfMain4sRows) {
    apptest::ScratchFolder folder;
    Level9Run run(folder.path() + "/data");
    ASSERT_TRUE(
        openWith(run, record("main4", 40, {}, {"silverkey_hit", "osymbol", "osymbol_hit", "puzzlesolved9"})));
    ASSERT_TRUE(run.play("click G.continuebtn\nwait 100\nexpect label:G main4\nclick G.taskpanel.btclose\n"));
    const int coins = run.coins();
    ASSERT_TRUE(
        run.play("click G.hint_btn\nclick MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\nwait 1000\n"
                 "expect frame:G.BGHintpath_mc 23\n"));
    EXPECT_EQ(run.coins(), coins - 5);
    run.game()->state().set("fishhook", true);
    ASSERT_TRUE(run.play("click G.hint_btn\nwait 1000\nexpect frame:G.BGHintpath_mc 25\n"));
    EXPECT_EQ(run.coins(), coins - 5);
}

// The Bow leaves the strip as the Bow and Arrow lands in the Bow's own view; closing the view shows no
// slot that holds nothing, whether the Bow was last in the strip or not.
TEST(Level9, TheBowLeavesWhenTheBowAndArrowIsMadeAndClosingItsViewShowsNoEmptySlot) {
    for (const bool bowLast : {true, false}) {
        SCOPED_TRACE(bowLast ? "the Bow last in the strip" : "an item after the Bow");
        apptest::ScratchFolder folder;
        Level9Run run(folder.path() + "/data");
        const Value saved =
            bowLast ? record("main1", 40, {Arrow, Bow}, {"arrow1", "bow"})
                    : record("main1", 40, {Arrow, Bow, BladeSymbol}, {"arrow1", "bow", "bladesymbol"});
        ASSERT_TRUE(openWith(run, saved));
        ASSERT_TRUE(
            run.play("click G.continuebtn\nwait 100\nexpect label:G main1\nclick G.taskpanel.btclose\n"));
        ASSERT_TRUE(run.play("click " + run.slot(Bow) + "\nexpect label:G iner3\n"));
        ASSERT_TRUE(run.drop(Arrow, "G.inner3.aanim.bhit"));
        ASSERT_TRUE(run.play(take("inner3.aanim.mc") + "click G.inner3.closeBtn\nexpect label:G main1\n"));
        bool anyEmpty = false;
        EXPECT_EQ(run.visibleSlots(&anyEmpty), bowLast ? 1 : 2);
        EXPECT_FALSE(anyEmpty);
        EXPECT_EQ(run.slot(Bow), "G.mcContent.mcContainer.none");
        EXPECT_NE(run.slot(BowAndArrow), "G.mcContent.mcContainer.none");
    }
}

// Left in zoom24 after the door opened, before its task panel was closed: the door's end runs again on
// resume (one more progress step, the clock and handlers stopped), task 3 is done once and its panel
// leads on to the end.
TEST(Level9, ContinuedInZoom24AfterTheDoorEndsTheLevelThroughTheTaskPanel) {
    apptest::ScratchFolder folder;
    Level9Run run(folder.path() + "/data");
    Value saved =
        record("zoom24", 600, {},
               {"task1", "task2", "task_show", "task1_show", "task2_show", "yellowkey", "yellowkey_hit"});
    saved.set("pcount", 90);
    ASSERT_TRUE(openWith(run, saved));
    ASSERT_TRUE(
        run.play("click G.continuebtn\nwait 200\nexpect label:G zoom24\nexpect visible:G.taskpanel true\n"));
    EXPECT_TRUE(run.flag("task3"));
    EXPECT_EQ(run.game()->state().count("pcount"), 95);
    ASSERT_TRUE(run.play(kToTheScorePage));
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["completed"]["Game9"], true);
}

// The walkthrough button hands the shell level 9's walkthrough link before the shell asks for coins.
TEST(Level9, TheWalkthroughButtonWritesTheLevelsLinkForTheShell) {
    apptest::ScratchFolder folder;
    Level9Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame + "click G.Symbol1copy12_112\nwait 500\n"));
    EXPECT_EQ(run.answer("field:arrWalkthroughUrl")[kLevelId], kWalkthroughUrl);
}

// The touch panel of zoom12 answers with its message for the usual time, the hint glows hidden.
TEST(Level9, TheTouchPanelAnswersWithItsMessage) {
    apptest::ScratchFolder folder;
    Level9Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(kToTheLevel + kNewGame +
                         "click G.main2\nclick G.zoom12\nwait 3600\n"
                         "expect visible:G.Mtxt false\n"));
    auto glow = run.game()->child("BGHintpath_mc");
    ASSERT_TRUE(glow);
    glow->setVisible(true);
    ASSERT_TRUE(run.play("click G.close12.Symbol5_247\nexpect visible:G.Mtxt true\nexpect frame:G.Mtxt 6\n"
                         "wait 3400\nexpect visible:G.Mtxt true\nwait 200\nexpect visible:G.Mtxt false\n"));
    EXPECT_FALSE(glow->visible());
}

} // namespace
