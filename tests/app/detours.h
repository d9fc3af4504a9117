// A level's winning route played again with detours: after each step inside a close-up or inner view
// that changed the level record, the game leaves (the view by its back arrow, or the level by the back
// key, then continued from its tile) and comes back the way the route came, and the route plays on to
// the score page. The detours of one kind are taken in one run, one after the other; a failure names
// the level, the view and the step of the last detour taken before it.
#pragma once

#include "level_run.h"
#include "view_checks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace apptest {

using Route = std::vector<LevelRun::Step>;

enum class Detour {
    LeaveTheView,  // the view left by its back arrow while the level takes input
    LeaveTheLevel, // the level left by the back key at once, input on or off, and continued
};

// A step after which a detour loses what the level's rules say is lost (a lock that resets its dials,
// a count not remembered): no detour is taken there. `line` is a part of the step's line.
struct Refusal {
    std::string view;
    std::string line;
    const char* why;
};

namespace detours {

inline engine::SceneKind kindOf(LevelRun& run, const std::string& label) {
    for (const engine::Scene& s : run.game()->level().scenes) {
        if (s.label == label) {
            return s.kind;
        }
    }
    return engine::SceneKind::End;
}

inline bool inside(LevelRun& run, const std::string& label) {
    const engine::SceneKind k = kindOf(run, label);
    return k == engine::SceneKind::Closeup || k == engine::SceneKind::Inner;
}

// Back arrows and close buttons until a room view shows, each pressed once the level takes input, as
// a player can.
inline ::testing::AssertionResult toARoom(LevelRun& run) {
    for (int k = 0; k < 6 && inside(run, run.view()); ++k) {
        for (int w = 0; w < 100 && !run.game()->mouseChildren(); ++w) {
            APP_STEP(run.playExpanded("wait 100\n"));
        }
        if (!inside(run, run.view())) {
            break;
        }
        const bool inner = kindOf(run, run.view()) == engine::SceneKind::Inner;
        const std::string from = run.view();
        const auto shown = run.game()->children();
        run.game()->navigate(inner ? "closeBtn" : "downbtn");
        // Left and at once entered again (its clips made anew): the room sends the game straight back
        // (the copy of a solved exit door), so this view is where the room leads now.
        const bool againAtOnce = run.view() == from && run.game()->children() != shown;
        APP_STEP(run.playExpanded("wait 100\n"));
        if (againAtOnce && run.view() == from) {
            return ::testing::AssertionSuccess();
        }
    }
    if (inside(run, run.view())) {
        return ::testing::AssertionFailure() << "no way back to a room view from " << run.view();
    }
    return ::testing::AssertionSuccess();
}

// The path of a shown hotspot named after the view, on the game clip or on one of its room clips.
inline std::string hotspotInto(LevelRun& run, const std::string& view) {
    engine::GameMc* g = run.game();
    if (g == nullptr || g->child(view) != nullptr) {
        return view;
    }
    for (const auto& room : g->children()) {
        if (auto spot = room != nullptr ? room->child(view) : nullptr;
            spot && spot->visible() && room->visible()) {
            return room->name() + "." + view;
        }
    }
    return view;
}

// A press of an item in the strip (that opens its inner view): it can be made again at any time.
inline bool examines(const LevelRun::Step& step) {
    return step.item != 0 && step.line.rfind("click", 0) == 0;
}

// The route's own way into the view that step `at` is played in, from the view that shows now: the
// view-changing steps since the route last left this view, played until that view shows (one that
// changed the record only where it is played again: an entry whose flags already hold).
inline void comeBack(LevelRun& run, const Route& route, std::size_t at) {
    const std::string target = route[at].before;
    std::size_t from = at;
    while (from > 0 &&
           !(route[from - 1].before == run.view() && route[from - 1].before != route[from - 1].after)) {
        --from;
    }
    for (std::size_t k = from == 0 ? at : from - 1; k < at && run.view() != target; ++k) {
        if (route[k].before != route[k].after && route[k].before == run.view() &&
            (!route[k].progress || examines(route[k]) || route[k].heldIn(run.record()))) {
            // A move that showed only in the wait after a press of an item in the strip: that press
            // made it.
            if (k > 0 && route[k].line.rfind("wait", 0) == 0 && examines(route[k - 1]) &&
                route[k - 1].before == run.view() && !run.playStep(route[k - 1])) {
                break;
            }
            if (!run.playStep(route[k])) {
                break;
            }
        }
    }
    // A room's own hotspot into the view (hotspots bear the names of the views they open), where the
    // route came in another way: through a move the detour lost.
    if (run.view() != target && !inside(run, run.view())) {
        (void)run.playExpanded("click MainScreen.MC1.root.gameMc." + hotspotInto(run, target) +
                               "\nwait 100\n");
    }
    // An item's inner view opens from its slot in any view, where the view the route opened it from
    // lets the player in no more.
    if (run.view() != target && kindOf(run, target) == engine::SceneKind::Inner) {
        for (std::size_t k = at; k-- > 0;) {
            const LevelRun::Step& s = route[k];
            if (s.after == target && s.before != target &&
                (s.item != 0 || s.line.find(" slot:") != std::string::npos)) {
                (void)run.playStep(s);
                break;
            }
        }
    }
    // Or from the slot of another item the view examines, where the route's item is held no more.
    if (run.view() != target && kindOf(run, target) == engine::SceneKind::Inner) {
        for (const engine::Examine& e : run.game()->level().examine) {
            if (e.inner == target && run.view() != target &&
                run.slot(e.item) != "G.mcContent.mcContainer.none") {
                (void)run.play("click " + run.slot(e.item) + "\nwait 100\n");
            }
        }
    }
}

// A press of a view's close button or back arrow that leads out of it.
inline bool closes(const LevelRun::Step& step) {
    const auto ends = [&step](const std::string& button) {
        return step.line.size() > button.size() &&
               step.line.compare(step.line.size() - button.size(), button.size(), button) == 0;
    };
    return step.line.rfind("click", 0) == 0 && (ends(".closeBtn") || ends(".downbtn"));
}

// The level's own end sequence ("final" plays on to the score page by itself): waited for where the
// game is already on it.
inline ::testing::AssertionResult onToTheScorePage(LevelRun& run) {
    const std::string& final = run.game()->level().settings.finalLabel;
    for (int w = 0; w < 200 && run.view() == final; ++w) {
        APP_STEP(run.playExpanded("wait 100\n"));
    }
    return ::testing::AssertionSuccess();
}

// After a detour the route goes on from step `at` in the view that step is played in, entered the way
// the route came. A view that no longer lets the player in has had its business done: its steps are
// played where the game is or passed over; one that changed more than the view and fails there is a
// dead end.
inline ::testing::AssertionResult rejoin(LevelRun& run, const Route& route, std::size_t& at) {
    for (; at < route.size() && run.view() != "cong"; ++at) {
        if (run.view() == route[at].before) {
            return ::testing::AssertionSuccess();
        }
        // A move the level makes by itself (the view a wait ended in), made already on the way back (a
        // solved clip that moves on at once on its entry): the route goes on from that view, once the
        // wait has passed there too, for what the level plays on in it (an exit door that opens, then
        // the task panel the route closes next).
        if (route[at].line.rfind("wait", 0) == 0 && route[at].before != route[at].after &&
            run.view() == route[at].after) {
            APP_STEP(run.playStep(route[at]));
            continue;
        }
        APP_STEP(onToTheScorePage(run));
        if (run.view() == "cong") {
            return ::testing::AssertionSuccess();
        }
        // A close of a view already shut (the game came back to the room it leads to) is passed over.
        if (closes(route[at]) && !inside(run, run.view())) {
            continue;
        }
        APP_STEP(toARoom(run));
        comeBack(run, route, at);
        APP_STEP(onToTheScorePage(run));
        if (run.view() == route[at].before || run.view() == "cong") {
            return ::testing::AssertionSuccess();
        }
        // A press of what shows over every view (the task panel's close) or a wait is played where
        // the game is; what fails there is lost with the view unless it was needed.
        if (auto ok = run.playStep(route[at]); !ok && !route[at].heldIn(run.record())) {
            return ::testing::AssertionFailure()
                   << "no way back into " << route[at].before << " (ends on " << run.view() << ") for step "
                   << at << " (" << route[at].line << "): " << ok.message();
        }
    }
    return ::testing::AssertionSuccess();
}

// The items in the strip, by slot: frame, and whether the slot shows.
inline std::string held(LevelRun& run) {
    std::string text;
    for (int k = 1; run.game() != nullptr && k <= 30; ++k) {
        auto s = run.game()->slot(k);
        if (s && run.game()->inventoryModel().slot(k).held) {
            text += " " + std::to_string(k) + ":" + std::to_string(s->currentFrame()) +
                    (s->visible() ? "" : "(hidden)");
        }
    }
    return text;
}

inline bool refused(const std::vector<Refusal>& refusals, const LevelRun::Step& step) {
    for (const Refusal& r : refusals) {
        if (r.view == step.before && step.line.find(r.line) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace detours

// Plays the route (recorded from the same start) with the detours of one kind, to the score page. A
// move the level makes on its own and that the detour lost (an expected view that does not show) is
// made up by going round by the hotspots, as a player would.
inline ::testing::AssertionResult winsWithDetours(LevelRun& run, int levelId, const Route& route, Detour how,
                                                  const std::vector<Refusal>& refusals = {}) {
    using namespace detours;
    std::string last = "before any detour";
    int taken = 0;
    for (std::size_t k = 0; k < route.size(); ++k) {
        auto ok = ::testing::AssertionSuccess();
        if (taken > 0 && run.view() != route[k].before) {
            ok = rejoin(run, route, k);
        }
        if (ok && (k == route.size() || run.view() == "cong")) {
            break;
        }
        if (ok) {
            ok = run.playStep(route[k]);
            // What the detour changed (a move it lost, a clip that now shows its end) is gone round
            // by the hotspots, as a player would, once for the step.
            if (!ok && taken > 0) {
                const std::size_t was = k;
                ok = toARoom(run);
                if (ok) {
                    ok = rejoin(run, route, k);
                }
                if (ok && (k == route.size() || run.view() == "cong")) {
                    break;
                }
                if (ok && k != was) {
                    --k; // the route goes on from the step it rejoined at
                    continue;
                }
                if (ok) {
                    ok = run.playStep(route[k]);
                    // A move the game makes another way now, or a task panel that is not up again.
                    if (!ok && (route[k].heldIn(run.record()) || route[k].before != route[k].after ||
                                route[k].line.find(".taskpanel.btclose") != std::string::npos)) {
                        ok = ::testing::AssertionSuccess();
                    }
                }
            }
        }
        const LevelRun::Step& step = route[k];
        if (ok && step.progress && taken > 0 && step.lostIn(run.record()) && run.view() == step.before) {
            // The detour took back what the last press or drag here did (a pick-up left in its
            // flight): it is done again, as a player would, and what it sets off waited for.
            std::size_t press = k;
            // The route's looks at the flight between its waits are passed over on the way back too.
            const auto waitsOrLooks = [](const LevelRun::Step& s) {
                return s.line.rfind("wait", 0) == 0 || s.line.rfind("expect", 0) == 0;
            };
            while (press > 0 && waitsOrLooks(route[press]) && route[press - 1].before == step.before) {
                --press;
            }
            std::size_t again = press;
            while (again <= k && run.playStep(route[again])) {
                ++again;
            }
            // A view whose clip starts afresh at each entry (pages that lie on the first again) takes
            // the press no more: the route's steps here since it came in are played again, as a
            // player turns the pages again.
            if (again == press) {
                std::size_t entry = press;
                while (entry > 0 && route[entry - 1].before == step.before) {
                    --entry;
                }
                for (std::size_t j = entry; j <= k && run.playStep(route[j]); ++j) {
                }
            }
            // Where the press no longer shows, what it did is made some other way: the route goes on.
        }
        if (ok && step.progress && inside(run, step.before) && inside(run, step.after) &&
            run.view() == step.after && !refused(refusals, step)) {
            const bool input = run.game()->mouseChildren();
            const std::string here = "after the detour at step " + std::to_string(k) + " in " + step.before +
                                     " (" + step.line + ")";
            if (how == Detour::LeaveTheLevel) {
                last = here;
                ++taken;
                ok = leaveByTheBackKey(run);
                if (ok) {
                    ok = continueFromTheTile(run, levelId);
                }
            } else if (input) {
                last = here;
                ++taken;
                ok = toARoom(run);
            }
        }
        if (!ok) {
            return ::testing::AssertionFailure()
                   << "level " << levelId << ", " << last << ": step " << k << " ("
                   << route[std::min(k, route.size() - 1)].line << "): " << ok.message() << " [input "
                   << (run.game() != nullptr && run.game()->mouseChildren()) << ", slots" << held(run) << "]";
        }
    }
    if (run.view() != "cong") {
        return ::testing::AssertionFailure()
               << "level " << levelId << ", " << last << ": the route ends on " << run.view();
    }
    if (taken == 0) {
        return ::testing::AssertionFailure() << "level " << levelId << ": the route took no detour";
    }
    return ::testing::AssertionSuccess();
}

// The route that `win` plays from `start` (the way into a new game), recorded with the view checks
// run on each state it passes through (each view once per level record), then played again with each
// kind of detour, each from a fresh app-storage folder.
template <class Run, class Win>
void expectWinsWithDetours(int levelId, const std::string& start, Win win,
                           const std::vector<Refusal>& refusals = {}) {
    Route route;
    {
        ScratchFolder folder;
        Run run(folder.path() + "/data");
        ASSERT_TRUE(run.play(start));
        run.record(&route);
        std::unique_ptr<ViewChecker> checker;
        std::set<std::string> seen;
        std::string found;
        const std::string module = engine::moduleName(levelId);
        const std::string title = tileTitle(run.stage(), levelId);
        run.watch([&] {
            engine::GameMc* game = run.game();
            if (game == nullptr || kStatesNotYetChecked.count(module) != 0 ||
                detours::kindOf(run, run.view()) == engine::SceneKind::End ||
                !seen.insert(run.view() + run.record().dump()).second) {
                return;
            }
            if (checker == nullptr || !checker->checks(*game)) {
                checker = std::make_unique<ViewChecker>(*game, module, title);
            }
            found += checker->check(run.stage(), module + " " + run.view());
        });
        ASSERT_TRUE(win(run)) << run.view();
        ASSERT_EQ(run.view(), "cong");
        EXPECT_TRUE(found.empty()) << found;
    }
    for (const Detour how : {Detour::LeaveTheView, Detour::LeaveTheLevel}) {
        SCOPED_TRACE(how == Detour::LeaveTheView ? "each view left and entered again"
                                                 : "the level left by the back key and continued");
        ScratchFolder folder;
        Run run(folder.path() + "/data");
        ASSERT_TRUE(run.play(start));
        EXPECT_TRUE(winsWithDetours(run, levelId, route, how, refusals));
    }
}

} // namespace apptest
