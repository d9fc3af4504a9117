// Every item hint path of every shipped level, shown on the level's own art: from a slot in each
// window zone the hand starts at that zone's start point and moves to the path's target while the
// slot glows, and once the move ends the hand is gone and the start point is back.
#include "engine/game_mc.h"
#include "engine/hints/hints.h"
#include "engine/level_root.h"
#include "engine/packaged_level.h"
#include "levels/packaged_levels.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/scroll_bar.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/stage.h"
#include "tests/engine/level_stage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

// One shipped level on the virtual clock behind the fake shell, stopped at a view.
struct Shipped : fixture::LevelStage {
    explicit Shipped(const levels::PackagedLevel& shipped) {
        engine::LevelDefinition level = shipped.definition();
        const std::string gameClass = engine::gameClassName(level.settings);
        const std::filesystem::path resources = std::filesystem::path(GAME_SOURCE_DIR) / "resources";
        auto space = std::make_shared<platform::ClassSpace>(engine::moduleName(shipped.id));
        const auto error = engine::loadLevelArt(*space, resources / "engine",
                                                resources / engine::moduleName(shipped.id), gameClass);
        EXPECT_FALSE(error.has_value()) << error->text();
        space->add<platform::ScrollBar>("InvScrollBar");
        shell.current = shipped.id;
        shell.records[shipped.id] = platform::Value::record();
        shell.classes = [space](const std::string& name) { return space->create(name); };
        root = std::make_unique<engine::LevelRoot>(std::move(level), space, gameClass, sound);
        stage.addChild(root->display());
        root->setWalkThrough_url_no(shipped.id);
        root->getAccess(shell, platform::Value::record(), shell.language);
    }

    engine::GameMc& game() { return root->game(); }
};

// The path's frame shown from a slot in the zone, as the engine's hand animation shows it.
void showPath(Shipped& run, const engine::ItemPath& path, int zone) {
    const int item = path.items.empty() ? 1 : path.items.front();
    engine::GameMc& g = run.game();
    g.gotoAndStop(path.view);
    ASSERT_EQ(g.currentLabel(), path.view);
    run.clock.advance(1000); // the view's entry steps are done, as when a player asks
    g.GlowVisFalseFun();
    // The item in the slot of the window zone, other items before it.
    std::vector<int> held(static_cast<std::size_t>(zone - 1), item == 1 ? 2 : 1);
    held.push_back(item);
    g.inventory().load(held);
    g.rearrange();
    auto slot = g.slot(zone);
    auto zoneClip = g.child("mcContent.Hhit" + std::to_string(zone));
    ASSERT_TRUE(slot && zoneClip && zoneClip->hitTestObject(*slot));

    auto overlay = g.child<platform::Clip>("InvenHintpath_mc");
    ASSERT_TRUE(overlay);
    overlay->setVisible(true);
    overlay->gotoAndStop(path.frame);
    engine::Hints& hints = g.hints();
    hints.fields.invDisNo = item;
    hints.fields.GetFinNo = zone;
    hints.fields.FHitHHno = zone;
    hints.fields.ComeId = 1;
    hints.GlowInventory();

    const auto start = overlay->child("ImcHintVis" + std::to_string(zone));
    const auto target = overlay->child("mcHintVis1");
    ASSERT_TRUE(start && target);
    const double x = start->x();
    const double y = start->y();
    EXPECT_TRUE(hints.handMoving());
    EXPECT_EQ(hints.handClip()->parent(), start.get()) << "the hand starts at the zone";
    EXPECT_EQ(hints.ghintGlow()->parent(), g.slot(zone)->child("mj").get()) << "the slot glows";
    const auto distance = [&] { return std::hypot(target->x() - start->x(), target->y() - start->y()); };
    const double away = distance();
    run.clock.advance(450);
    EXPECT_LT(distance(), away) << "the hand is under way to the target";
    run.clock.advance(500);
    EXPECT_FALSE(hints.handMoving());
    EXPECT_FALSE(start->visible()) << "the hand is gone";
    EXPECT_EQ(start->x(), x);
    EXPECT_EQ(start->y(), y);
}

TEST(ShippedLevels, EachItemHintPathMovesTheHandFromTheSlotAndGlowsIt) {
    const auto& levels = levels::packagedLevels();
    if (levels.empty()) {
        GTEST_SKIP() << "no level is packaged";
    }
    for (const auto& shipped : levels) {
        const engine::LevelDefinition level = shipped.definition();
        Shipped run(shipped);
        run.game().gotoAndStop("game");
        run.game().startgame();
        // Each path frame once, from the three zones in turn.
        std::set<std::pair<std::string, int>> seen;
        for (const engine::ItemPath& path : level.hints.paths) {
            if (path.frame <= 0 || !seen.insert({path.view, path.frame}).second) {
                continue;
            }
            const int zone = static_cast<int>((seen.size() - 1) % 3) + 1;
            SCOPED_TRACE("level " + std::to_string(shipped.id) + " " + path.view + " frame " +
                         std::to_string(path.frame) + " zone " + std::to_string(zone));
            showPath(run, path, zone);
        }
    }
}

} // namespace
