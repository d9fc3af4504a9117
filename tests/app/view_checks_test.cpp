// Every room view, close-up and inner view of every shipped level, entered in the whole app and drawn
// headless as a player first sees it, and each room again with each of its copies opened:
// nothing a player may press is covered, and the art checks of the captions hold on what shows. With
// ESCAPE_VIEW_PICTURES set to a folder, each view's picture is written there (scripts/pictures.sh).
#include "app/harness/fonts.h"
#include "app/harness/screenshot.h"
#include "app_fixture.h"
#include "art_checks.h"
#include "engine/packaged_level.h"
#include "level_clues.h"
#include "levels/packaged_levels.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/text_field.h"
#include "press_checks.h"
#include "view_checks.h"
#include "view_walk.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <tuple>

namespace {

namespace fs = std::filesystem;

template <class Found> std::string listed(const std::string& where, const std::vector<Found>& findings) {
    return apptest::ViewChecker::listed(where, findings);
}

// The folder the pictures go to, when one is asked for.
std::optional<fs::path> picturesFolder() {
    const char* folder = std::getenv("ESCAPE_VIEW_PICTURES");
    if (folder == nullptr || *folder == '\0') {
        return std::nullopt;
    }
    fs::create_directories(folder);
    return fs::path(folder);
}

std::vector<int> shippedIds() {
    std::vector<int> ids;
    for (const auto& shipped : levels::packagedLevels()) {
        ids.push_back(shipped.id);
    }
    return ids;
}

// A new game of level `id`, reached from the home page as a player reaches it: its game clip, or none
// with the failure recorded.
engine::GameMc* newGameOf(apptest::ViewWalk& walk, int id) {
    std::string error = walk.toTheHomePage();
    if (error.empty()) {
        error = walk.newGame(id);
    }
    if (!error.empty()) {
        ADD_FAILURE() << "level " << id << ": " << error;
        return nullptr;
    }
    return walk.game();
}

// The level's view labelled `label`, or none.
const engine::Scene* sceneLabelled(const engine::GameMc& game, const std::string& label) {
    const auto& scenes = game.level().scenes;
    const auto found = std::find_if(scenes.begin(), scenes.end(),
                                    [&label](const engine::Scene& s) { return s.label == label; });
    return found == scenes.end() ? nullptr : &*found;
}

// A new game of level `id` with `flag` set, showing the room `room` as entered anew from `from`: its
// game clip, or none with the failure recorded.
engine::GameMc* roomWithFlag(apptest::ViewWalk& walk, int id, const std::string& flag,
                             const std::string& from, const std::string& room) {
    engine::GameMc* game = newGameOf(walk, id);
    const engine::Scene* away = game != nullptr ? sceneLabelled(*game, from) : nullptr;
    const engine::Scene* shown = game != nullptr ? sceneLabelled(*game, room) : nullptr;
    if (away == nullptr || shown == nullptr) {
        ADD_FAILURE() << "level " << id << " has no " << from << " or " << room;
        return nullptr;
    }
    game->state().set(flag, true);
    std::string error = walk.enter(*away);
    error = error.empty() ? walk.enter(*shown) : error;
    if (!error.empty()) {
        ADD_FAILURE() << "level " << id << " " << room << ": " << error;
        return nullptr;
    }
    return game;
}

class ViewChecks : public ::testing::TestWithParam<int> {};

TEST_P(ViewChecks, NothingPressableIsCoveredAndEveryCaptionReadsInAnyView) {
    const int id = GetParam();
    apptest::ScratchFolder dir;
    apptest::ViewWalk walk(dir.path());
    ASSERT_EQ(walk.toTheHomePage(), "");
    const std::string title = apptest::tileTitle(walk.harness.stage(), id);
    ASSERT_EQ(walk.newGame(id), "");
    engine::GameMc* game = walk.game();
    ASSERT_NE(game, nullptr);
    const std::string module = engine::moduleName(id);
    const auto pictures = picturesFolder();
    apptest::ViewChecker checker(*game, module, title);
    ASSERT_TRUE(checker.loaded());
    app::Fonts fonts;
    const arttest::InnerNames& names = checker.names();
    std::string found;
    bool barChecked = false;
    for (const engine::Scene& scene : game->level().scenes) {
        if (scene.kind == engine::SceneKind::End) {
            continue;
        }
        const std::string error = walk.enter(scene);
        if (!error.empty()) {
            found += module + " " + scene.label + ": " + error + "\n";
            continue;
        }
        found += checker.check(walk.harness.stage(), module + " " + scene.label);
        if (scene.kind == engine::SceneKind::Room && !barChecked) {
            found += checker.barOutOfPlace(module + " " + scene.label);
            barChecked = true;
        }
        const app::SurfacePtr shot = app::renderStage(walk.harness.stage());
        EXPECT_TRUE(shot) << scene.label;
        if (pictures) {
            EXPECT_EQ(app::saveScreenshot(walk.harness.stage(),
                                          (*pictures / (module + "-" + scene.label + ".png")).string()),
                      "");
        }
        if (scene.kind == engine::SceneKind::Room) {
            found += checker.checkOpenedCopies(walk, scene, module + " " + scene.label);
        }
    }
    // Left by the back key with the game under way, the level asks on its title page whether to
    // continue it: nothing in that popup is covered, whatever else the title page shows.
    walk.harness.back();
    walk.harness.wait(300);
    std::string error = walk.harness.click("MainScreen.Exmc.exit_mc.exit_btn");
    walk.harness.wait(3000);
    error = error.empty() ? walk.harness.click("MainScreen.gameselection.TotalLevel.L" + std::to_string(id))
                          : error;
    walk.harness.wait(4000);
    error = error.empty() ? walk.harness.click(std::string(apptest::kGamePath) + ".playbtn") : error;
    walk.harness.wait(1000);
    const std::string popupPath = std::string(apptest::kGamePath) + ".sharedPopup";
    const auto popup = walk.harness.stage().child(popupPath);
    if (!error.empty() || !popup || !popup->visible()) {
        found += module + " continue: the popup does not show " + error + "\n";
    } else {
        const auto pressable = [&walk](const platform::DisplayObject& o) { return walk.pressable(o); };
        std::vector<arttest::CoveredPress> covered = arttest::coveredPresses(walk.harness.stage(), pressable);
        std::erase_if(covered, [&popupPath](const arttest::CoveredPress& f) {
            return !f.where.starts_with("stage." + popupPath + ".");
        });
        found += listed(module + " continue", covered);
        found += listed(module + " continue", arttest::shownCaptionsThatAreNames(*popup, names));
        if (fonts.available()) {
            found += listed(module + " continue", arttest::crossedTexts(fonts, *popup));
        }
        if (pictures) {
            EXPECT_EQ(
                app::saveScreenshot(walk.harness.stage(), (*pictures / (module + "-continue.png")).string()),
                "");
        }
    }
    EXPECT_TRUE(found.empty()) << found;
}

// What of the stage a view plays on: below the top bar, left of the strip.
constexpr platform::Rect kPlayArea{0, 72, 1160, 648};

// Every clue the level gives in a view shows there as the view shows it once the flags of its row
// hold (a lock's code on its note, a panel's order on the thing that tells it): in the play area,
// not covered, and large enough to read.
TEST_P(ViewChecks, EveryClueReadsLargeInItsView) {
    const int id = GetParam();
    const std::string module = engine::moduleName(id);
    std::vector<apptest::LevelClue> rows;
    std::copy_if(apptest::levelClues().begin(), apptest::levelClues().end(), std::back_inserter(rows),
                 [&module](const apptest::LevelClue& c) { return c.module == module; });
    ASSERT_FALSE(rows.empty()) << module << " has no clue in the table";
    app::Fonts fonts;
    ASSERT_TRUE(fonts.available());
    apptest::ScratchFolder dir;
    apptest::ViewWalk walk(dir.path());
    engine::GameMc* game = newGameOf(walk, id);
    ASSERT_NE(game, nullptr);
    const auto firstRoom =
        std::find_if(game->level().scenes.begin(), game->level().scenes.end(),
                     [](const engine::Scene& s) { return s.kind == engine::SceneKind::Room; });
    ASSERT_NE(firstRoom, game->level().scenes.end());
    const auto pictures = picturesFolder();
    int shots = 0;
    std::string found;
    for (const apptest::LevelClue& clue : rows) {
        const auto scene = std::find_if(game->level().scenes.begin(), game->level().scenes.end(),
                                        [&clue](const engine::Scene& s) { return s.label == clue.view; });
        if (scene == game->level().scenes.end()) {
            found += clue.view + ": no such view\n";
            continue;
        }
        for (const std::string& flag : clue.state) {
            game->state().set(flag, true);
        }
        // From the first room, so that each row's view is entered anew.
        std::string error = walk.enter(*firstRoom);
        error = error.empty() ? walk.enter(*scene) : error;
        for (const std::string& press : clue.presses) {
            if (error.empty()) {
                error = walk.harness.click(std::string(apptest::kGamePath) + "." + press);
                walk.harness.wait(1000);
            }
        }
        // What a press starts (a page turning, a light's last run) is given a few seconds to show.
        for (int waited = 0; error.empty(); waited += 250) {
            const std::string unread = arttest::clueShown(fonts, *game, kPlayArea, clue.shown);
            if (unread.empty() || clue.presses.empty() || waited >= 5000) {
                error = unread;
                break;
            }
            walk.harness.wait(250);
        }
        if (!error.empty()) {
            found += clue.view + " (" + clue.what + "): " + error + "\n";
        }
        if (pictures) {
            const std::string name = module + "-" + clue.view + "-clue" + std::to_string(++shots) + ".png";
            EXPECT_EQ(app::saveScreenshot(walk.harness.stage(), (*pictures / name).string()), "");
        }
    }
    EXPECT_TRUE(found.empty()) << found;
}

// A room's copy of a close-up's clip and the hotspot that opens the close-up stand together: moved
// apart, the copy is found (level 15's fish lock in main1, its hotspot moved across the room or along
// the copy's edge), and a hotspot laid back over the copy passes.
TEST(RoomCopies, ACopyDrawnApartFromItsHotspotIsFound) {
    apptest::ScratchFolder dir;
    apptest::ViewWalk walk(dir.path());
    engine::GameMc* game = newGameOf(walk, 15);
    ASSERT_NE(game, nullptr);
    apptest::ViewChecker checker(*game, engine::moduleName(15), "");
    ASSERT_TRUE(checker.loaded());
    const engine::Scene* main1 = sceneLabelled(*game, "main1");
    ASSERT_NE(main1, nullptr);
    ASSERT_EQ(walk.enter(*main1), "");
    const auto copy = game->child("Symbol53copy2_50");
    const auto hotspot = game->child("zoom29");
    ASSERT_TRUE(copy && hotspot);
    const auto finding = [&] {
        const std::string found = checker.check(walk.harness.stage(), "main1");
        return found.find(
                   "Symbol53copy2_50: is drawn apart from the hotspot that opens its close-up (zoom29)") !=
               std::string::npos;
    };
    EXPECT_FALSE(finding());
    struct Case {
        double x, y;
        bool apart;
    };
    const platform::Rect box = copy->localTransform().apply(copy->localBounds());
    for (const Case c : {Case{40, 100, true}, Case{box.x, box.bottom() + 6, true}, Case{box.x, box.y, false},
                         Case{box.x, box.bottom() + 40, true}}) {
        hotspot->setX(c.x);
        hotspot->setY(c.y);
        EXPECT_EQ(finding(), c.apart) << c.x << "," << c.y;
    }
}

// The rule a copy and its hotspots are held to, on a copy at 100,100 100x100: a hotspot over most of
// it passes as a bare hit area or a label; one that only touches it, or overlaps a little, is found;
// one by it that draws a drawing of its own shows the thing twice; a listed copy says nothing while
// it fails and is found once it passes, so that its row is taken out.
TEST(RoomCopies, ACopyPassesOnlyUnderABareHotspotOverMostOfIt) {
    using Hotspot = apptest::ViewChecker::HotspotAt;
    const platform::Rect copy{100, 100, 100, 100};
    const std::string apart = "is drawn apart from the hotspot that opens its close-up (zoom1)";
    const std::string apartOfTwo = "is drawn apart from the hotspot that opens its close-up (zoom1, zoom2)";
    const std::string twice = "is drawn again by its hotspot zoom1 (\"padlock\")";
    const std::string stale = "is listed as apart from its hotspot but stands at it: take its row out";
    struct Case {
        const char* what;
        std::vector<Hotspot> hotspots;
        bool listed;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"over it, a hit area", {{"zoom1", {110, 110, 80, 80}, "art/hit-area.svg"}}, false, {}},
        {"over it, drawing nothing", {{"zoom1", {100, 100, 100, 100}, ""}}, false, {}},
        {"holding it whole", {{"zoom1", {50, 50, 300, 300}, "hit-area"}}, false, {}},
        {"over its top half", {{"zoom1", {100, 100, 100, 50}, "hit-area"}}, false, {}},
        {"along its foot as a strip", {{"zoom1", {100, 206, 100, 30}, "hit-area"}}, false, {apart}},
        {"overlapping a third", {{"zoom1", {100, 167, 100, 100}, "hit-area"}}, false, {apart}},
        {"across the room", {{"zoom1", {600, 400, 100, 100}, "hit-area"}}, false, {apart}},
        {"over it, drawing a second one", {{"zoom1", {100, 100, 100, 100}, "padlock"}}, false, {twice}},
        {"along it, drawing a second one",
         {{"zoom1", {100, 204, 100, 100}, "art/padlock.svg"}},
         false,
         {apart, twice}},
        {"far off, drawing its own", {{"zoom1", {600, 400, 100, 100}, "padlock"}}, false, {apart}},
        {"a bare one over it and a drawn one by it",
         {{"zoom2", {100, 100, 100, 100}, "hit-area"}, {"zoom1", {205, 100, 60, 60}, "padlock"}},
         false,
         {twice}},
        {"two, neither over it",
         {{"zoom1", {0, 0, 50, 50}, "hit-area"}, {"zoom2", {600, 0, 50, 50}, "hit-area"}},
         false,
         {apartOfTwo}},
        {"none shown", {}, false, {}},
        {"listed, still apart", {{"zoom1", {600, 400, 100, 100}, "hit-area"}}, true, {}},
        {"listed, still drawn twice", {{"zoom1", {100, 100, 100, 100}, "padlock"}}, true, {}},
        {"listed, now over it", {{"zoom1", {100, 100, 100, 100}, "hit-area"}}, true, {stale}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(apptest::ViewChecker::copyFaults(copy, c.hotspots, c.listed), c.faults) << c.what;
    }
}

// What a room copy of a lock lays open once opened is taken where it lies, so no hotspot may cover
// it: level 13's three-dial lock in main3, opened with its liquid not yet taken, passes as it stands;
// with the liquid under the hotspot laid over the copy, or the hotspot moved over the liquid, it is
// found, where a copy not opened passes as the hotspot over it opens its close-up.
TEST(RoomCopies, WhatAnOpenedCopyLaysOpenUnderItsHotspotIsFound) {
    apptest::ScratchFolder dir;
    apptest::ViewWalk walk(dir.path());
    engine::GameMc* game = roomWithFlag(walk, 13, "puzzlesolved12", "main1", "main3");
    ASSERT_NE(game, nullptr);
    apptest::ViewChecker checker(*game, engine::moduleName(13), "");
    const auto copy = game->child("Symbol70_276");
    const auto liquid = game->child("Symbol70_276.mc");
    const auto hotspot = game->child("zoom26");
    ASSERT_TRUE(copy && liquid && hotspot && liquid->visible());
    const double liquidY = liquid->y();
    const double hotspotY = hotspot->y();
    struct Case {
        const char* what;
        double liquidY, hotspotY;
        bool opened, found;
    };
    const Case cases[] = {
        {"as it stands", liquidY, hotspotY, true, false},
        {"the liquid under the hotspot", 71, hotspotY, true, true},
        {"the hotspot over the liquid", liquidY, copy->y() + liquidY - 10, true, true},
        {"the liquid under the hotspot, the copy not taken as opened", 71, hotspotY, false, false},
    };
    for (const Case& c : cases) {
        liquid->setY(c.liquidY);
        hotspot->setY(c.hotspotY);
        const std::string found =
            checker.coveredInView(walk.harness.stage(), "main3", c.opened ? copy.get() : nullptr);
        EXPECT_EQ(
            found.find("gameMc.Symbol70_276.mc: is covered by stage.MainScreen.MC1.root.gameMc.zoom26") !=
                std::string::npos,
            c.found)
            << c.what << "\n"
            << found;
    }
}

// A room copy shown opened is held to the caption checks as much as to the covered-press check:
// level 15's fish lock in main1, opened with its coin not yet taken, lays the coin where the dials
// stood and keeps its name along its foot, over the hotspot; with the coin laid low in the box the
// name moves up off the hotspot, which is found saying nothing, and with the coin under the hotspot
// the coin is found covered as well.
TEST(RoomCopies, AnOpenedCopyIsHeldToTheCaptionChecks) {
    apptest::ScratchFolder dir;
    apptest::ViewWalk walk(dir.path());
    engine::GameMc* game = roomWithFlag(walk, 15, "num6_Corrected", "main2", "main1");
    ASSERT_NE(game, nullptr);
    apptest::ViewChecker checker(*game, engine::moduleName(15), "");
    const auto copy = game->child("Symbol53copy2_50");
    const auto coin = game->child("Symbol53copy2_50.oc");
    ASSERT_TRUE(copy && coin && coin->visible());
    struct Case {
        const char* what;
        double x, y;
        bool silent, covered;
    };
    const Case cases[] = {
        {"as it stands", coin->x(), coin->y(), false, false},
        {"the coin low in the box", 10, 100, true, false},
        {"the coin under the hotspot", 160, 100, true, true},
    };
    for (const Case& c : cases) {
        coin->setX(c.x);
        coin->setY(c.y);
        const std::string found = checker.openedFaults(walk.harness.stage(), "main1", *copy);
        EXPECT_EQ(found.find("main1 with Symbol53copy2_50 opened: gameMc.zoom29: opens \"zoom29\" and shows "
                             "no caption") != std::string::npos,
                  c.silent)
            << c.what << "\n"
            << found;
        EXPECT_EQ(
            found.find("gameMc.Symbol53copy2_50.oc: is covered by stage.MainScreen.MC1.root.gameMc.zoom29") !=
                std::string::npos,
            c.covered)
            << c.what << "\n"
            << found;
    }
}

// Every room copy of a close-up is opened, a reveal's as much as a lock's (but in a level that opens
// only its locks' copies so far), and never by a flag that completes a task (a pick-up's, a task clip's): set
// on entry, it would open the task panel over the room. Level 5's main1 opens its brass lock and its rock
// pool, a reveal; level 15's main1 its deep water by the flag the whale's clip sets at its end; level 1
// opens none by its tasks' flags, and its rooms are checked with every other copy opened and the task
// panel closed.
TEST(RoomCopies, EachCopyIsOpenedButByAFlagThatCompletesATask) {
    struct Case {
        int level;
        const char* copy;
        const char* flag;
        bool opened;
    };
    const Case cases[] = {
        {5, "ghjghcopy2_33", "num1_Corrected", true},
        {5, "Symbol16copy_440", "i29_Hit", true},
        {1, "", "net_taken1", false},
        {1, "", "key_taken4", false},
        {1, "room1.Symbol130_79", "i15_Hit", false},
        {15, "Symbol63copy3_72", "water_Came", true},
    };
    for (const int level : {5, 1, 15}) {
        apptest::ScratchFolder dir;
        apptest::ViewWalk walk(dir.path());
        engine::GameMc* game = newGameOf(walk, level);
        ASSERT_NE(game, nullptr);
        apptest::ViewChecker checker(*game, engine::moduleName(level), "");
        const engine::Scene* main1 = sceneLabelled(*game, "main1");
        ASSERT_NE(main1, nullptr);
        ASSERT_EQ(walk.enter(*main1), "");
        const auto toOpen = checker.copiesToOpen();
        for (const Case& c : cases) {
            if (c.level != level) {
                continue;
            }
            const bool opened = std::any_of(toOpen.begin(), toOpen.end(), [&c](const auto& copy) {
                return (*c.copy == '\0' || copy.first == c.copy) && copy.second.count(c.flag) != 0;
            });
            EXPECT_EQ(opened, c.opened) << "level " << level << " " << c.copy << " " << c.flag;
        }
        for (const engine::Scene& scene : game->level().scenes) {
            if (scene.kind == engine::SceneKind::Room) {
                ASSERT_EQ(walk.enter(scene), "") << level << " " << scene.label;
                EXPECT_EQ(checker.checkOpenedCopies(walk, scene, scene.label), "") << level;
                const auto panel = game->child("taskpanel");
                EXPECT_FALSE(panel && panel->visible()) << level << " " << scene.label;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ViewChecks, ::testing::ValuesIn(shippedIds()),
                         [](const auto& test) { return engine::moduleName(test.param); });

} // namespace

namespace {

// The press check on a small tree: a bar over part of a hotspot, a button with a face inside it, a
// holder that takes presses as a whole, a marker of no size and a stage-sized backdrop.
TEST(PressChecks, FindsWhatTakesAPressablesPresses) {
    using platform::DisplayObject;
    const auto root = std::make_shared<DisplayObject>();
    root->setName("Stage");
    DisplayObject& stage = *root;
    const auto box = [](DisplayObject& parent, const char* name, double x, double y, double w, double h) {
        auto o = std::make_shared<DisplayObject>();
        o->setName(name);
        o->setPosition(x, y);
        o->setSize({w, h});
        parent.addChild(o);
        return o;
    };
    box(stage, "backdrop", 0, 0, 1280, 720);
    box(stage, "zoom2", 40, 40, 140, 120);
    auto copy = box(stage, "copy", 50, 50, 100, 80); // drawn under the hotspot, wholly inside it
    stage.setChildIndex(copy, 1);
    auto button = box(stage, "button", 400, 400, 120, 48);
    box(*button, "face", 10, 10, 20, 20);
    box(stage, "bar", 0, 20, 1280, 48);
    auto holder = box(stage, "holder", 600, 300, 100, 100);
    holder->setMouseChildren(false);
    box(*holder, "part", 90, 0, 40, 40); // part of the holder reaches over the lamp
    box(stage, "marker", 610, 310, 0, 0);
    auto lamp = box(stage, "lamp", 700, 300, 60, 60);
    stage.setChildIndex(lamp, 4);
    const std::set<std::string> pressables = {"zoom2", "copy", "button", "holder", "lamp", "backdrop"};
    const auto found = arttest::coveredPresses(
        stage, [&](const DisplayObject& o) { return pressables.count(o.name()) != 0; });
    std::string said;
    for (const auto& f : found) {
        said += f.where + " " + f.what + (f.underAHotspot ? " (under a hotspot)" : "") + "\n";
    }
    EXPECT_EQ(said, "Stage.copy is covered by Stage.zoom2 (under a hotspot)\n"
                    "Stage.copy is covered by Stage.bar\n"
                    "Stage.zoom2 is covered by Stage.bar\n"
                    "Stage.lamp is covered by Stage.holder\n");
}

} // namespace

namespace {

// The shell's pages as a player meets them: the first start's language page; the home page with its
// exit question, the level grid page by page, the news, the more-games question, the earn-coins, gift,
// settings, contact and language panels, the help page and the privacy pages; in a level, the pause,
// walkthrough, hint and skip panels, the exit question and, the level left, its continue popup; a level won,
// its score page with the reward box, the sign-in prompt, every fifth level the rate-us panel and every
// eighth the social popup; a solution video's panel; signed in, the settings' cloud check with its retrieve
// and sync popups. On each, nothing a player may press is covered, every text shows whole and no
// caption is an inner name of the shell's art; of a panel, what it shows, its presses hit-tested
// against the whole stage (its backdrop takes the presses of the page under it).
TEST(PageChecks, NothingPressableIsCoveredAndEveryCaptionReadsOnAnyPage) {
    apptest::ScratchFolder dir;
    apptest::ViewWalk walk(dir.path());
    ASSERT_EQ(walk.harness.set("gameServices.signedIn", "false"), "");
    platform::ClassSpace space("shell");
    ASSERT_FALSE(space.loadArtFolder(fs::path(GAME_SOURCE_DIR) / "resources" / "shell"));
    const arttest::InnerNames names = arttest::innerNames(space);
    app::Fonts fonts;
    const auto pictures = picturesFolder();
    std::string found;
    const auto check = [&](const std::string& page, const std::string& shown) {
        const platform::DisplayObject* root =
            shown.empty() ? &walk.harness.stage() : walk.harness.stage().child(shown).get();
        if (!root || !root->visible()) {
            found += page + ": " + shown + " does not show; the main screen shows";
            if (const auto main = walk.harness.stage().child("MainScreen")) {
                for (const auto& child : main->children()) {
                    found += child->visible() && !child->name().empty() ? " " + child->name() : "";
                }
            }
            found += "\n";
            return;
        }
        const auto pressable = [&walk](const platform::DisplayObject& o) { return walk.pressable(o); };
        // Of a panel, what a player may press in it, hit-tested against the whole stage: whatever is
        // drawn over the panel counts, what the panel covers does not.
        std::vector<arttest::CoveredPress> covered = arttest::coveredPresses(walk.harness.stage(), pressable);
        std::erase_if(covered, [&shown](const arttest::CoveredPress& f) {
            // The shell's score page stands over the whole level, the level's own score buttons with it.
            return (!shown.empty() && !f.where.starts_with("stage." + shown + ".")) ||
                   f.what.ends_with(".gameMc.MoreGames");
        });
        found += listed(page, covered);
        std::vector<arttest::Finding> named = arttest::shownCaptionsThatAreNames(*root, names);
        // A tile shows its level's name as the grid gives it ("L1").
        std::erase_if(named, [](const arttest::Finding& f) {
            return f.where.find(".TotalLevel.L") != std::string::npos && f.where.ends_with(".Txt");
        });
        found += listed(page, named);
        if (fonts.available()) {
            found += listed(page, arttest::crossedTexts(fonts, *root));
        }
        if (pictures) {
            EXPECT_EQ(
                app::saveScreenshot(walk.harness.stage(), (*pictures / ("shell-" + page + ".png")).string()),
                "");
        }
    };
    // The first start asks for the language before anything else.
    ASSERT_EQ(walk.toTheHomePage([&] { check("first-language", ""); }), "");
    const std::string grid = "MainScreen.gameselection.";
    const std::string level = std::string(apptest::kGamePath) + ".";
    using Step = std::function<std::string()>;
    const auto presses = [&walk](std::vector<std::string> paths, int settle = 600) -> Step {
        return [&walk, paths, settle] {
            for (const std::string& path : paths) {
                if (std::string error = walk.harness.click(path); !error.empty()) {
                    return error;
                }
                walk.harness.wait(settle);
            }
            return std::string();
        };
    };
    const Step none = [] { return std::string(); };
    // The device's back key.
    const Step back = [&walk] {
        walk.harness.back();
        walk.harness.wait(300);
        return std::string();
    };
    // A new game of the level, the first room with nothing open over it.
    const auto newGame = [&walk](int id) -> Step { return [&walk, id] { return walk.newGame(id); }; };
    // Enters the level's view as the game does.
    const auto enter = [&walk](std::string label) -> Step {
        return [&walk, label] {
            engine::GameMc* game = walk.game();
            if (game == nullptr) {
                return std::string("no level runs");
            }
            for (const engine::Scene& scene : game->level().scenes) {
                if (scene.label == label) {
                    return walk.enter(scene);
                }
            }
            return "no view " + label;
        };
    };
    // The level won as a player wins it: every task done, and the task panel that says so closed. Its
    // score page shows, with the reward box over it.
    const Step won = [&walk, &level] {
        engine::GameMc* game = walk.game();
        if (game == nullptr) {
            return std::string("no level runs");
        }
        for (int task : game->settings().tasks()) {
            game->state().set("task" + std::to_string(task), true);
        }
        std::string error = walk.harness.click(level + "task");
        walk.harness.wait(300);
        error = error.empty() ? walk.harness.click(level + "taskpanel.btclose") : error;
        walk.harness.wait(4000);
        if (error.empty() && game->currentLabel() != "cong") {
            error = "winning shows " + game->currentLabel();
        }
        return error;
    };
    // (page, what opens it from the page before, what shows of it, what closes it)
    const std::vector<std::tuple<std::string, Step, std::string, Step>> pages = {
        {"home", none, "", none},
        {"exit-app", back, "MainScreen.Exmc.exit_mc", presses({"MainScreen.Exmc.exit_mc.enter_inside"})},
        {"grid-2", presses({grid + "nextBtn"}), "", presses({grid + "prevBtn"})},
        {"news", presses({grid + "news_btn"}), "MainScreen.news_panel",
         presses({"MainScreen.news_panel.btnClose"})},
        {"more-games", presses({grid + "moregames"}), "MainScreen.promoyes",
         presses({"MainScreen.promoyes.no"})},
        {"earn-coins", presses({grid + "earnbtn"}), "MainScreen.EMc",
         presses({"MainScreen.EMc.store_mc.btnClose"})},
        {"gift", presses({"MainScreen.bonus"}), "MainScreen.mcGiftNotFound",
         presses({"MainScreen.mcGiftNotFound.txt"})},
        {"settings", presses({grid + "settingmc"}), "MainScreen.settMC", none},
        {"settings-mail", presses({"MainScreen.settMC.contact"}), "MainScreen.settMC.mailpop",
         presses({"MainScreen.settMC.mailpop.btnClose"})},
        {"language", presses({"MainScreen.settMC.languag"}), "MainScreen.languagePanel",
         presses(
             {"MainScreen.languagePanel.mcClose", "MainScreen.Titlecontinue5", "MainScreen.settMC.clos"})},
        {"help", presses({grid + "settingmc", "MainScreen.settMC.playbtn"}), "",
         presses({"MainScreen.helpBack"})},
        // The privacy pages, turned one page on.
        {"privacy", presses({grid + "settingmc", "MainScreen.settMC.privacy"}), "MainScreen.PMc.privacyMc",
         none},
        {"privacy-2", presses({"MainScreen.PMc.privacyMc.nxt"}, 1000), "MainScreen.PMc.privacyMc",
         presses({"MainScreen.PMc.privacyMc.cls", "MainScreen.settMC.clos"})},
        {"level", newGame(3), "", none},
        {"pause", presses({level + "pausebut"}), "MainScreen.pauseMc", presses({"MainScreen.pauseMc.MC"})},
        {"walkthrough", presses({level + "walkthrough"}), "MainScreen.mcWalkthrough",
         presses({"MainScreen.mcWalkthrough.btnClose"})},
        {"hint", presses({level + "hint_btn"}), "MainScreen.HMc1",
         presses({"MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnClose"})},
        // A puzzle's skip, asked and then charged, in the close-up of the level's ring board.
        {"skip-question",
         [&] {
             std::string error = enter("zoom12")();
             return error.empty() ? presses({level + "close12.skip"})() : error;
         },
         "MainScreen.mcSkipyes", none},
        {"skip-charge", presses({"MainScreen.mcSkipyes.yes_btn"}), "MainScreen.SkMc",
         presses({"MainScreen.SkMc.skip_mc.mcSkipPuzzle.btnClose"})},
        // The back key in a level asks before leaving it; the level left with a game under way asks
        // on its title page whether to continue it.
        {"exit-level", back, "MainScreen.Exmc.exit_mc", presses({"MainScreen.Exmc.exit_mc.exit_btn"}, 3000)},
        {"continue",
         [&] {
             std::string error = presses({grid + "TotalLevel.L3"}, 4000)();
             return error.empty() ? presses({level + "playbtn"})() : error;
         },
         level + "sharedPopup", presses({level + "sharedPopup.btnContinue"})},
        // The reward box has no close: the score page behind it takes no press until it is claimed.
        {"score-reward",
         [&] {
             std::string error = won();
             const std::string beside =
                 error.empty() ? walk.harness.click(level + "MoreGames.MainMeneumc") : "";
             if (error.empty() && beside.find("rewardMc.backdrop") == std::string::npos) {
                 error = "a press beside the reward box reaches the score page: " + beside;
             }
             return error;
         },
         "MainScreen.RMc", presses({"MainScreen.RMc.rewardMc.clm"}, 4500)},
        // A player not signed in to the game services is asked to, under the reward box.
        {"sign-in", none, "MainScreen.loginpopup", presses({"MainScreen.loginpopup.clbtn"})},
        {"score", none, "", presses({level + "MoreGames.MainMeneumc"}, 4000)},
        // Every fifth level won offers the rate-us panel over its score page.
        {"score-reward-5",
         [&] {
             std::string e = newGame(5)();
             return e.empty() ? won() : e;
         },
         "MainScreen.RMc", presses({"MainScreen.RMc.rewardMc.clm", "MainScreen.loginpopup.clbtn"}, 4500)},
        {"rate-us", none, "MainScreen.rateuspanel",
         presses({"MainScreen.rateuspanel.btnClose", level + "MoreGames.MainMeneumc"}, 4000)},
        // A puzzle's solution video, offered for coins in level 6's swap board.
        {"solution-video",
         [&] {
             std::string error = newGame(6)();
             error = error.empty() ? enter("zoom12")() : error;
             return error.empty() ? presses({level + "close12.video"})() : error;
         },
         "MainScreen.skipvideocontainer",
         [&] {
             std::string error = presses({"MainScreen.skipvideocontainer.btnClose"})();
             back();
             return error.empty() ? presses({"MainScreen.Exmc.exit_mc.exit_btn"}, 3000)() : error;
         }},
        // Every eighth level won asks the player to follow the game's pages.
        {"social",
         [&] {
             std::string e = newGame(8)();
             e = e.empty() ? won() : e;
             return e.empty() ? presses({"MainScreen.RMc.rewardMc.clm"}, 4500)() : e;
         },
         "MainScreen.SMc.socialMc",
         presses({"MainScreen.SMc.socialMc.mcClose", "MainScreen.loginpopup.clbtn",
                  level + "MoreGames.MainMeneumc"},
                 4000)},
        // Signed in, the settings' cloud button looks for a cloud copy of the progress; the first
        // look writes one, the next offers to choose between it and the progress on the device.
        {"cloud-retrieve",
         [&] {
             std::string error = walk.harness.set("gameServices.signedIn", "true");
             walk.harness.wait(1000);
             error = error.empty() ? presses({grid + "settingmc"})() : error;
             return error.empty() ? walk.harness.click("MainScreen.settMC.LoadcloudSave") : error;
         },
         "MainScreen.RT_POP",
         [&] {
             walk.harness.wait(2000);
             return std::string();
         }},
        {"cloud-sync", presses({"MainScreen.settMC.LoadcloudSave"}, 2000), "MainScreen.SyMc.syncpop_mc",
         presses({"MainScreen.SyMc.syncpop_mc.btnClose"})},
    };
    for (const auto& [page, open, shown, close] : pages) {
        if (std::string error = open(); !error.empty()) {
            found += page + ": " + error + "\n";
            continue;
        }
        check(page, shown);
        if (std::string error = close(); !error.empty()) {
            found += page + ": " + error + "\n";
        }
    }
    EXPECT_TRUE(found.empty()) << found;
}

} // namespace
