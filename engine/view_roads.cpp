#include "engine/view_roads.h"

#include <algorithm>
#include <map>
#include <optional>
#include <type_traits>
#include <variant>

namespace engine {

namespace {

void walk(const platform::ClassSpace& art, const std::string& className, std::set<std::string>& seen,
          std::set<std::string>& names) {
    if (!seen.insert(className).second) {
        return;
    }
    const platform::ClassArt* a = art.art(className);
    if (a == nullptr) {
        return;
    }
    for (const platform::ChildArt& child : a->children) {
        if (!child.name.empty()) {
            names.insert(child.name);
        }
        walk(art, child.className, seen, names);
    }
}

// The last part of a dotted path: the instance name a press on it resolves.
std::string lastName(const std::string& path) {
    const auto dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

// A move of the game's own into a view, made by a row placed in `from`.
struct Move {
    std::string from;
    std::string into;
    bool droppable = false; // dropped when its view is left first
    bool owed = true;       // ... and then owed when no press leads in (a delayed move is)
};

struct Rows {
    std::map<std::string, std::set<std::string>> sets; // view -> flags its rows set
    std::vector<Move> moves;
};

void addPickups(std::set<std::string>& flags, const std::vector<kit::Pickup>& pickups) {
    for (const kit::Pickup& p : pickups) {
        if (p.takeable && !p.takenFlag.empty()) {
            flags.insert(p.takenFlag);
        }
    }
}

// Whether the player may press between the timeline's start (frame 2) and `frame`: input is on after
// the steps of some frame before it, taken in the order the kit binds them.
bool inputBackBefore(const kit::Timeline& t, int frame) {
    bool on = true;
    for (int k = 2; k < frame; ++k) {
        on = on && t.inputOff != k;
        on = on || t.inputOn == k;
        for (const kit::FrameStep& s : t.steps) {
            if (s.label.empty() && s.frame == k) {
                on = (on && !s.inputOff) || s.inputOn;
            }
        }
        if (on) {
            return true;
        }
    }
    return false;
}

// A timeline's moves: its end's, at once or after a wait, and its frame steps', after a wait or at once
// on a frame that a press may come before (a step bound by label is taken to come at once).
void addTimelineMoves(std::vector<Move>& moves, const std::string& view, const kit::Timeline& t) {
    if (!t.endView.empty()) {
        moves.push_back({view, t.endView, t.endViewDelay > 0});
    }
    for (const kit::FrameStep& step : t.steps) {
        if (!step.afterView.empty()) {
            if (step.after > 0) {
                moves.push_back({view, step.afterView, true});
            } else if (step.label.empty() && inputBackBefore(t, step.frame)) {
                moves.push_back({view, step.afterView, true, false}); // never due: nothing is owed
            } else {
                moves.push_back({view, step.afterView});
            }
        }
    }
}

// Timed steps' moves: each dies with the visit it began in.
void addTimedMoves(std::vector<Move>& moves, const std::string& view, const std::vector<TimedStep>& steps) {
    for (const TimedStep& t : steps) {
        if (!t.view.empty()) {
            moves.push_back({view, t.view, true});
        }
    }
}

Rows readRows(const LevelDefinition& level) {
    Rows rows;
    for (const kit::Instance& row : level.kit) {
        const std::string& view = kit::placeOf(row).view;
        std::set<std::string>& flags = rows.sets[view];
        std::visit(
            [&](const auto& r) {
                using T = std::decay_t<decltype(r)>;
                if constexpr (requires { r.kit.opening; }) {
                    if (r.kit.display) {
                        return;
                    }
                    if (!r.kit.doneFlag.empty()) {
                        flags.insert(r.kit.doneFlag);
                    }
                    addPickups(flags, r.kit.timeline.pickups);
                    if (!r.kit.opening.view.empty()) {
                        rows.moves.push_back({view, r.kit.opening.view, r.kit.opening.delay > 0});
                    }
                    addTimelineMoves(rows.moves, view, r.kit.timeline);
                }
                if constexpr (std::is_same_v<T, kit::TaskClip>) {
                    flags.insert("task" + std::to_string(r.task));
                }
                if constexpr (std::is_same_v<T, kit::PickupClip>) {
                    addPickups(flags, r.pickups);
                }
                if constexpr (std::is_same_v<T, kit::StagedClip>) {
                    for (const kit::Stage& s : r.stages) {
                        addPickups(flags, s.pickups);
                        flags.insert(s.sets.begin(), s.sets.end());
                    }
                    addTimelineMoves(rows.moves, view, r.timeline);
                }
                if constexpr (std::is_same_v<T, kit::ClueClip>) {
                    addTimelineMoves(rows.moves, view, r.timeline);
                }
            },
            row);
    }
    for (const DropRule& rule : level.dropRules) {
        if (!rule.useFlag.empty()) {
            rows.sets[rule.scene].insert(rule.useFlag);
        }
        addTimedMoves(rows.moves, rule.scene, rule.later);
    }
    for (const Scene& s : level.scenes) {
        addTimedMoves(rows.moves, s.label, s.later);
    }
    return rows;
}

// The views a press on `name` may lead into, whatever the flags: its name routes' views while a route
// may hold, and the usual reading while none need hold; routes of a name read before them never apply.
std::set<std::string> roadsOf(const std::string& name, const LevelDefinition& level, NavTable nav) {
    const std::string routed(1, '\0');
    bool routes = false;
    for (const NameRoute& r : level.nameRoutes) {
        routes = routes || r.name == name;
    }
    if (routes) {
        nav.nameRule = [&routed](const std::string&) { return std::optional<std::string>(routed); };
    }
    std::set<std::string> views;
    NavAction a = resolveNavigation(name, level.settings, nav);
    if (a.label == routed) {
        bool always = false;
        for (const NameRoute& r : level.nameRoutes) {
            if (r.name == name && !always) {
                if (!r.view.empty()) {
                    views.insert(r.view);
                }
                always = r.whileSet.empty() && r.whileUnset.empty();
            }
        }
        nav.nameRule = nullptr;
        a = always ? NavAction{} : resolveNavigation(name, level.settings, nav);
    }
    using K = NavAction::Kind;
    if (a.kind == K::GoTo || a.kind == K::Closeup || a.kind == K::Hotspot) {
        views.insert(a.label);
    }
    return views;
}

} // namespace

std::vector<std::string> artNames(const platform::ClassSpace& art, const std::string& gameClass) {
    std::set<std::string> seen;
    std::set<std::string> names;
    walk(art, gameClass, seen, names);
    return {names.begin(), names.end()};
}

std::set<std::string> pressedViews(const std::vector<std::string>& names, const LevelDefinition& level,
                                   const NavTable& nav) {
    std::set<std::string> views;
    for (const std::string& name : names) {
        const NavAction a = resolveNavigation(name, level.settings, nav);
        using K = NavAction::Kind;
        if (a.kind == K::GoTo || a.kind == K::Closeup || a.kind == K::Hotspot) {
            views.insert(a.label);
        }
    }
    for (const Examine& e : level.examine) {
        views.insert(e.inner);
    }
    return views;
}

std::vector<RoadProblem> checkRoads(const LevelDefinition& level, const std::vector<std::string>& names) {
    NavTable nav;
    for (const Scene& s : level.scenes) {
        if (s.kind == SceneKind::Room) {
            nav.roomViews.push_back(s.label);
        }
    }
    nav.innerViewButtons = level.innerViewButtons;
    nav.leadNowhere = level.leadNowhere;
    std::map<std::string, std::set<std::string>> roads; // art name -> the views a press may lead into
    std::set<std::string> pressed;
    for (const std::string& name : names) {
        roads[name] = roadsOf(name, level, nav);
        pressed.insert(roads[name].begin(), roads[name].end());
    }
    for (const Examine& e : level.examine) {
        pressed.insert(e.inner);
    }
    const Rows rows = readRows(level);

    // A view's business: the flags its rows set. The level needs the view while one of them is set by
    // no other view's rows.
    auto business = [&rows](const std::string& view) {
        const auto found = rows.sets.find(view);
        return found == rows.sets.end() ? std::set<std::string>{} : found->second;
    };
    auto needed = [&rows](const std::string& view, const std::set<std::string>& flags) {
        for (const std::string& f : flags) {
            bool elsewhere = false;
            for (const auto& [other, set] : rows.sets) {
                elsewhere = elsewhere || (other != view && set.count(f) > 0);
            }
            if (!elsewhere) {
                return true;
            }
        }
        return false;
    };
    // A hide rule closes a hotspot for good before the business is done: it waits for nothing (a rule
    // that waits for flags is taken to wait for the view's business, which may lie in a view beyond).
    auto closedEarly = [&level](const std::string& name, const std::set<std::string>&) {
        for (const Scene& s : level.scenes) {
            for (const SceneHide& h : s.hides) {
                if (lastName(h.path) == name && h.allSet.empty() && h.allUnset.empty()) {
                    return true;
                }
            }
        }
        return false;
    };
    // Whether a press still leads into the view while `need` is undone.
    auto openPress = [&](const std::string& view, const std::set<std::string>& need) {
        for (const Examine& e : level.examine) {
            if (e.inner == view) {
                return true;
            }
        }
        for (const auto& [name, views] : roads) {
            if (views.count(view) > 0 && !closedEarly(name, need)) {
                return true;
            }
        }
        return false;
    };

    std::vector<RoadProblem> problems;
    for (const Scene& s : level.scenes) {
        if ((s.kind != SceneKind::Closeup && s.kind != SceneKind::Inner) ||
            std::find(level.closedViews.begin(), level.closedViews.end(), s.label) !=
                level.closedViews.end()) {
            continue;
        }
        const std::set<std::string> need = business(s.label);
        if (!needed(s.label, need) || openPress(s.label, need)) {
            continue;
        }
        bool hasMove = false;
        bool open = false;
        for (const Move& m : rows.moves) {
            if (m.into != s.label || m.from == s.label) {
                continue;
            }
            hasMove = true;
            // A delayed move that a leave dropped is owed, and made by the next entry of its view, only
            // into a view that no press leads into.
            const bool again = !m.droppable || (m.owed && pressed.count(s.label) == 0);
            open = open || (again && openPress(m.from, need));
        }
        if (open) {
            continue;
        }
        const bool hotspots = pressed.count(s.label) > 0;
        problems.push_back({s.label, hasMove    ? "reached only by a move the game may drop, or from a view "
                                                  "whose hotspots close before this view's business is done"
                                     : hotspots ? "its hotspots are hidden by a rule that can hold before "
                                                  "its business is done"
                                                : "no press and no move of the game's own leads into it"});
    }
    return problems;
}

} // namespace engine
