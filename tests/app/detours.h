// A level's winning route played again with detours: after each step inside a close-up or inner view
// that changed the level record, the game leaves (the view by its back arrow, or the level by the back
// key, then continued from its tile) and comes back the way the route came, and the route plays on to
// the score page. The detours of one kind are taken in one run, one after the other; a failure names
// the level, the view and the step of the last detour taken before it.
#pragma once

#include "level_run.h"

#include <gtest/gtest.h>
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

// Back arrows and close buttons until a room view shows.
inline ::testing::AssertionResult toARoom(LevelRun& run) {
    for (int k = 0; k < 6 && inside(run, run.view()); ++k) {
        const bool inner = kindOf(run, run.view()) == engine::SceneKind::Inner;
        run.game()->navigate(inner ? "closeBtn" : "downbtn");
        APP_STEP(run.playExpanded("wait 100\n"));
    }
    if (inside(run, run.view())) {
        return ::testing::AssertionFailure() << "no way back to a room view from " << run.view();
    }
    return ::testing::AssertionSuccess();
}

// The route's own way from its last room view into the view after step `at`: the steps since then that
// changed the view, played until that view shows.
inline ::testing::AssertionResult comeBack(LevelRun& run, const Route& route, std::size_t at) {
    const std::string target = route[at].after;
    std::size_t from = at;
    while (from > 0 && !(!inside(run, route[from].before) && inside(run, route[from].after))) {
        --from;
    }
    for (std::size_t k = from; k <= at && run.view() != target; ++k) {
        if (route[k].before != route[k].after && route[k].before == run.view()) {
            APP_STEP(run.playStep(route[k]));
        }
    }
    if (run.view() != target) {
        return ::testing::AssertionFailure() << "the route's way back ends on " << run.view();
    }
    return ::testing::AssertionSuccess();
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

// Plays the route (recorded from the same start) with the detours of one kind, to the score page.
inline ::testing::AssertionResult winsWithDetours(LevelRun& run, int levelId, const Route& route, Detour how,
                                                  const std::vector<Refusal>& refusals = {}) {
    using namespace detours;
    std::string last = "before any detour";
    int taken = 0;
    for (std::size_t k = 0; k < route.size(); ++k) {
        const LevelRun::Step& step = route[k];
        auto ok = run.playStep(step);
        if (ok && step.changed && inside(run, step.before) && inside(run, step.after) &&
            run.view() == step.after && !refused(refusals, step)) {
            const bool input = run.game()->mouseChildren();
            if (how == Detour::LeaveTheLevel) {
                last = "after the detour at step " + std::to_string(k) + " in " + step.before + " (" +
                       step.line + ")";
                ++taken;
                ok = leaveByTheBackKey(run);
                if (ok) {
                    ok = continueFromTheTile(run, levelId);
                }
                if (ok && run.view() != step.after) {
                    ok = toARoom(run);
                    if (ok) {
                        ok = comeBack(run, route, k);
                    }
                }
            } else if (input) {
                last = "after the detour at step " + std::to_string(k) + " in " + step.before + " (" +
                       step.line + ")";
                ++taken;
                ok = toARoom(run);
                if (ok) {
                    ok = comeBack(run, route, k);
                }
            }
        }
        if (!ok) {
            return ::testing::AssertionFailure() << "level " << levelId << ", " << last << ": step " << k
                                                 << " (" << step.line << "): " << ok.message();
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

// The route that `win` plays from `start` (the way into a new game), recorded, then played again with
// each kind of detour, each from a fresh app-storage folder.
template <class Run, class Win>
void expectWinsWithDetours(int levelId, const std::string& start, Win win,
                           const std::vector<Refusal>& refusals = {}) {
    Route route;
    {
        ScratchFolder folder;
        Run run(folder.path() + "/data");
        ASSERT_TRUE(run.play(start));
        run.record(&route);
        ASSERT_TRUE(win(run)) << run.view();
        ASSERT_EQ(run.view(), "cong");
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
