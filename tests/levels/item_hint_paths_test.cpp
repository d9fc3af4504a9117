// Every item hint path of every shipped level, shown on the level's own art: from a slot in each
// window zone the hand starts at that zone's start point and moves to the path's target while the
// slot glows, and once the move ends the hand is gone and the start point is back.
#include "engine/api/kit.h"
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
#include "tests/levels/hint_query_state.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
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

// The glows a level's hint rows show, each with its view: a hotspot glow (frame HID of
// `BGHintpath_mc`), a spot glow (frame n of `FreeZoomHintpath_mc`) and a path's target (`mcHintVis1`
// of an `InvenHintpath_mc` frame).
struct Glow {
    enum class Kind { Hotspot, Spot, Path } kind;
    std::string view;
    int frame = 0;
    std::vector<int> items; // Path: the items it leads
    engine::Condition when; // Spot: the row's condition
};

void glowsOf(const engine::HintTable& t, const std::string& view, const engine::HintRows& rows,
             std::vector<Glow>& out, std::set<std::string>& listsSeen) {
    using K = engine::HintKind;
    for (const engine::HintRow& r : rows) {
        const engine::Hint& h = r.hint;
        if (h.kind == K::Range) {
            for (int hid = h.first; hid <= h.last; ++hid) {
                out.push_back({Glow::Kind::Hotspot, view, hid, {}, {}});
            }
        } else if (h.kind == K::GoTo && !h.room.empty()) {
            out.push_back({Glow::Kind::Hotspot, h.room, h.hid, {}, {}});
        } else if (h.kind == K::Spot) {
            out.push_back({Glow::Kind::Spot,
                           h.pre == engine::PreAction::Move        ? h.moveTo
                           : h.pre == engine::PreAction::RoomFirst ? h.room
                                                                   : view,
                           h.number,
                           {},
                           r.when});
        } else if (h.kind == K::List && listsSeen.insert(view + "/" + h.list).second) {
            for (const engine::HintList& l : t.lists) {
                if (l.name == h.list) {
                    glowsOf(t, view, l.rows, out, listsSeen);
                }
            }
        }
    }
}

platform::Point centre(const platform::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// What a glow of the view may stand over: its drop targets (of the item alone, where it has some), its
// kit instances and its hotspots.
std::vector<std::shared_ptr<platform::DisplayObject>>
targetsOf(engine::GameMc& g, const engine::LevelDefinition& level, const std::string& view, int item) {
    std::vector<std::shared_ptr<platform::DisplayObject>> out;
    for (const engine::DropRule& d : level.dropRules) {
        if (d.scene == view && (item == 0 || d.item == item)) {
            if (auto o = g.child(d.target)) {
                out.push_back(o);
            }
        }
    }
    if (item != 0 && !out.empty()) {
        return out;
    }
    for (const auto& k : level.kit) {
        const auto& place = engine::kit::placeOf(k);
        if (place.view == view) {
            if (auto o = g.child(place.path)) {
                out.push_back(o);
            }
        }
    }
    for (std::size_t hid = 1; hid < level.hints.main1Arr.size(); ++hid) {
        const std::string name = "zoom" + level.hints.main1Arr[hid];
        if (auto o = g.child(level.hints.hotspotPath ? level.hints.hotspotPath(view, name) : name)) {
            out.push_back(o);
        }
    }
    return out;
}

// The kit instances and drop targets of the view that a spot row's condition names: the row holds with
// every flag set but one of theirs (or with none set) and no longer does once that one is set too.
std::vector<std::shared_ptr<platform::DisplayObject>> namedBy(engine::GameMc& g,
                                                              const engine::LevelDefinition& level,
                                                              const std::string& view,
                                                              const engine::Condition& when) {
    std::vector<std::pair<std::string, std::shared_ptr<platform::DisplayObject>>> byFlag;
    for (const auto& k : level.kit) {
        if (auto o = engine::kit::placeOf(k).view == view ? g.child(engine::kit::placeOf(k).path) : nullptr) {
            for (const std::string& flag : engine::kit::flagsOf(k)) {
                byFlag.emplace_back(flag, o);
            }
        }
    }
    for (const engine::DropRule& d : level.dropRules) {
        if (auto o = d.scene == view ? g.child(d.target) : nullptr) {
            byFlag.emplace_back(d.useFlag, o);
        }
    }
    hinttest::State all;
    all.at = view;
    for (const auto& row : level.flags.rows()) {
        all.flags.insert(row.name);
    }
    std::vector<std::shared_ptr<platform::DisplayObject>> out;
    if (!static_cast<bool>(when)) {
        return out;
    }
    hinttest::State none;
    none.at = view;
    for (const auto& [flag, target] : byFlag) {
        hinttest::State but = all;
        but.flags.erase(flag);
        hinttest::State only = none;
        only.flags.insert(flag);
        if (!flag.empty() && ((when(but) && !when(all)) || (when(none) && !when(only)))) {
            out.push_back(target);
        }
    }
    return out;
}

// Every glow the hint rows can show stands, with its centre, over what it names in its view: a hotspot
// glow over the hotspot of its HID, a path's target over the item's drop target (the paths of one item
// in one view over its drop targets in their order), a spot glow over the pick-up or drop target its
// row names, else over one of the view's drop targets, kit instances or hotspots.
TEST(ShippedLevels, EachHintGlowStandsOverWhatItNames) {
    const auto& levels = levels::packagedLevels();
    if (levels.empty()) {
        GTEST_SKIP() << "no level is packaged";
    }
    for (const auto& shipped : levels) {
        const engine::LevelDefinition level = shipped.definition();
        Shipped run(shipped);
        engine::GameMc& g = run.game();
        g.gotoAndStop("game");
        g.startgame();
        std::vector<Glow> glows;
        std::set<std::string> listsSeen;
        for (const engine::ViewHints& v : level.hints.views) {
            glowsOf(level.hints, v.view, v.rows, glows, listsSeen);
        }
        // The paths of one item in one view lead, in their order, to its drop targets there in theirs.
        std::map<std::pair<std::string, int>, int> pathsOf;
        std::map<int, int> pathIndex;
        for (const engine::ItemPath& p : level.hints.paths) {
            if (p.frame > 0) {
                const int item = p.items.empty() ? 0 : p.items.front();
                pathIndex[p.frame] = pathsOf[{p.view, item}]++;
                glows.push_back({Glow::Kind::Path, p.view, p.frame, p.items, {}});
            }
        }
        std::set<std::tuple<int, std::string, int>> seen;
        for (const Glow& glow : glows) {
            if (!seen.insert({static_cast<int>(glow.kind), glow.view, glow.frame}).second) {
                continue;
            }
            const char* overlayName = glow.kind == Glow::Kind::Hotspot ? "BGHintpath_mc"
                                      : glow.kind == Glow::Kind::Spot  ? "FreeZoomHintpath_mc"
                                                                       : "InvenHintpath_mc";
            SCOPED_TRACE("level " + std::to_string(shipped.id) + " " + glow.view + " " + overlayName +
                         " frame " + std::to_string(glow.frame));
            g.gotoAndStop(glow.view);
            if (g.currentLabel() != glow.view) {
                continue;
            }
            auto overlay = g.child<platform::Clip>(overlayName);
            ASSERT_TRUE(overlay);
            overlay->gotoAndStop(glow.frame);
            auto holder = overlay->child(glow.kind == Glow::Kind::Path ? "mcHintVis1" : "mcHintVis");
            if (!holder) {
                continue; // a frame without a holder shows no glow
            }
            const platform::Point at = centre(holder->bounds());
            std::vector<std::shared_ptr<platform::DisplayObject>> targets;
            if (glow.kind == Glow::Kind::Hotspot) {
                if (glow.frame <= 0 || static_cast<std::size_t>(glow.frame) >= level.hints.main1Arr.size()) {
                    continue;
                }
                const std::string name = "zoom" + level.hints.main1Arr[static_cast<std::size_t>(glow.frame)];
                if (auto o =
                        g.child(level.hints.hotspotPath ? level.hints.hotspotPath(glow.view, name) : name)) {
                    targets.push_back(o);
                }
            } else {
                const int item = glow.items.empty() ? 0 : glow.items.front();
                targets = targetsOf(g, level, glow.view, item);
                if (glow.kind == Glow::Kind::Spot) {
                    if (auto named = namedBy(g, level, glow.view, glow.when); !named.empty()) {
                        targets = named;
                    }
                }
                if (glow.kind == Glow::Kind::Path && pathsOf[{glow.view, item}] > 1 &&
                    static_cast<int>(targets.size()) == pathsOf[{glow.view, item}]) {
                    targets = {targets[static_cast<std::size_t>(pathIndex[glow.frame])]};
                }
            }
            if (targets.empty()) {
                continue;
            }
            const bool over = std::any_of(targets.begin(), targets.end(),
                                          [&at](const auto& t) { return t->bounds().contains(at); });
            const auto nearest =
                *std::min_element(targets.begin(), targets.end(), [&at](const auto& a, const auto& b) {
                    const auto da = centre(a->bounds());
                    const auto db = centre(b->bounds());
                    return std::hypot(da.x - at.x, da.y - at.y) < std::hypot(db.x - at.x, db.y - at.y);
                });
            const platform::Point to = centre(nearest->bounds());
            EXPECT_TRUE(over) << "the glow at " << at.x << "," << at.y
                              << " stands over nothing it names; the nearest, " << nearest->name()
                              << ", lies " << to.x - at.x << "," << to.y - at.y << " away";
        }
    }
}

} // namespace
