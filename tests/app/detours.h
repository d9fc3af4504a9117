// A level's winning route played again with detours, as a player takes them: after each step inside a
// close-up or inner view that changed the level record, and at the first moment of each of the
// route's waits in such a view at which the player can press while what the wait brings is still
// owed, the game leaves (the view by what the player presses there: its back arrow, close button or a
// room arrow, hit-tested as the stage does, else the back key; or the level by the back key, then
// continued from its tile) and comes back the way the route came, and the route plays on to the score
// page. A step is passed over only where what it would do holds already, or, a look at a clip's frame,
// where the leave played the clip on and the route's next wait still makes what it ends in, or where
// the clip stands stopped on its end (a look at an earlier frame, a press of a part no longer shown); a press
// that a view shown afresh hides (pages on their first again) is reached through the view's earlier
// steps, as a player turns the pages again; each run prints what it took, passed over and reached
// again. A failure names the level, the step and the last detour taken before it.
#pragma once

#include "engine/navigation.h"
#include "level_run.h"
#include "view_checks.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace apptest {

using Route = std::vector<LevelRun::Step>;

enum class Detour {
    LeaveTheView,  // the view left by its back arrow while the level takes input
    LeaveTheLevel, // the level left by the back key at once, input on or off, and continued
};

// A step after which a detour loses what the level's rules say is lost (a lock that resets its dials,
// a count not remembered), or what the game still drops: no detour is taken there, neither after the
// step nor while it is owed. `line` is a part of the step's line.
struct Refusal {
    std::string view;
    std::string line;
    const char* why;
};

namespace detours {

// Whether the record holds the value a step gave `key` (null: the key removed), as a detour may
// lawfully leave it: the progress count at that value or above (a level that steps the bar at each
// start or at each entry of a view takes that step again after a detour), every other key exactly.
inline bool holdsAfterADetour(const std::string& key, const json& value, const json& record) {
    const bool has = record.contains(key);
    if (value.is_null()) {
        return !has;
    }
    if (key == "pcount" && has && value.is_number() && record[key].is_number()) {
        return record[key].get<int>() >= value.get<int>();
    }
    return has && record[key] == value;
}

// Whether the record holds all that the step changed.
inline bool heldAfterADetour(const LevelRun::Step& step, const json& record) {
    for (auto it = step.changes.begin(); it != step.changes.end(); ++it) {
        if (!holdsAfterADetour(it.key(), it.value(), record)) {
            return false;
        }
    }
    return true;
}

// Whether the record holds nothing of what the step changed. A count that ran ahead shows nothing of
// the step itself, so where the step changed more than the count, the rest decides.
inline bool lostAfterADetour(const LevelRun::Step& step, const json& record) {
    bool judged = false;
    for (auto it = step.changes.begin(); it != step.changes.end(); ++it) {
        if (it.key() == "pcount" && step.changes.size() > 1) {
            continue;
        }
        judged = true;
        if (holdsAfterADetour(it.key(), it.value(), record)) {
            return false;
        }
    }
    return judged;
}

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

// What a detour took and what the route passed over after one, for the level's report.
struct Tally {
    int afterAStep = 0;   // detours after a step that changed the record
    int whilePending = 0; // detours while a delayed consequence of the view was still owed
    int byTheBackKey = 0; // views left by the back key: nothing in them a player can press leads out
    std::vector<std::string> passedOver;  // "step N (line): why"
    std::vector<std::string> turnedAgain; // "step N (line)": the view's steps since its entry played again
    std::vector<std::string> dropped;     // what a detour dropped, made up as a player would
};

// Levels (by id) in which a detour still drops a delayed consequence: there each is printed and made
// up as a player would (the press made again, the lost move gone round by the hotspots); in every
// other level a dropped consequence fails the run. The list only shrinks.
inline const std::set<int> kLevelsStillDropping = {};

inline bool droppedConsequencesFail(int levelId) {
    return kLevelsStillDropping.count(levelId) == 0;
}

// The shown objects of the game clip whose press leads out of the view as the navigation reads their
// names (a back arrow, a close button, a room arrow), as stage paths, the back arrow and close buttons
// first.
inline std::vector<std::string> waysOut(LevelRun& run) {
    engine::GameMc* g = run.game();
    std::vector<std::string> first;
    std::vector<std::string> then;
    if (g == nullptr) {
        return first;
    }
    const auto& rooms = g->navTable().roomViews;
    std::vector<const platform::DisplayObject*> open{g};
    while (!open.empty()) {
        const platform::DisplayObject* at = open.back();
        open.pop_back();
        for (const auto& c : at->children()) {
            if (c == nullptr || !c->visible()) {
                continue;
            }
            using K = engine::NavAction::Kind;
            const engine::NavAction a = engine::resolveNavigation(c->name(), g->settings(), g->navTable());
            if (a.kind == K::Back || a.kind == K::CloseInner || a.kind == K::LeaveInner) {
                first.push_back(app::pathOf(*c));
            } else if (a.kind == K::GoTo && std::find(rooms.begin(), rooms.end(), a.label) != rooms.end()) {
                then.push_back(app::pathOf(*c));
            }
            open.push_back(c.get());
        }
    }
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The view left as a player leaves it, once the level takes input: a press of a way out that takes the
// press where the stage hit-tests it and leads somewhere; where none does, the back key and the exit
// panel, and the level continued from its tile.
inline ::testing::AssertionResult leaveTheView(LevelRun& run, int levelId, Tally& tally, bool& byTheBackKey) {
    for (int w = 0; w < 100 && !run.game()->mouseChildren(); ++w) {
        APP_STEP(run.playExpanded("wait 100\n"));
    }
    const std::string from = run.view();
    const auto shown = run.game()->children();
    for (const std::string& path : waysOut(run)) {
        if (run.playExpanded("click " + path + "\n") &&
            (run.view() != from || run.game()->children() != shown)) {
            return ::testing::AssertionSuccess();
        }
    }
    ++tally.byTheBackKey;
    byTheBackKey = true;
    APP_STEP(leaveByTheBackKey(run));
    return continueFromTheTile(run, levelId);
}

// Ways out pressed until a room view shows.
inline ::testing::AssertionResult toARoom(LevelRun& run, int levelId, Tally& tally) {
    for (int k = 0; k < 6 && inside(run, run.view()); ++k) {
        const std::string from = run.view();
        const auto shown = run.game()->children();
        bool byTheBackKey = false;
        APP_STEP(leaveTheView(run, levelId, tally, byTheBackKey));
        if (byTheBackKey) {
            return ::testing::AssertionSuccess(); // the level was left: it goes on where it continues
        }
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
            (!route[k].progress || examines(route[k]) || heldAfterADetour(route[k], run.record()))) {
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

// Whether the step looks at a stop of a clip (`expect frame:PATH N`), or presses the part of a clip
// that plays it on from such a stop (`click PATH.part`), where the clip has lawfully run past it:
// entered again after the detour, it stands on its last frame (a solved lock shown open at once, as
// its entry shows it) and the part is gone with the stop.
inline bool ranOnToItsEnd(LevelRun& run, const LevelRun::Step& step) {
    std::istringstream words(step.line);
    std::string verb, target, frame;
    words >> verb >> target >> frame;
    const std::string look = "frame:";
    const std::string game = "gameMc.";
    if (verb == "expect" && target.rfind(look, 0) == 0) {
        target.erase(0, look.size());
    } else if (verb != "click" && verb != "down") {
        return false;
    }
    const auto in = target.find(game);
    if (in == std::string::npos || run.game() == nullptr) {
        return false;
    }
    std::string path = target.substr(in + game.size());
    if (verb != "expect") {
        const auto part = run.game()->child(path);
        const auto dot = path.rfind('.');
        if ((part != nullptr && part->visible()) || dot == std::string::npos) {
            return false;
        }
        path.erase(dot);
    }
    const auto clip = run.game()->child<platform::Clip>(path);
    return clip != nullptr && !clip->isPlaying() && clip->currentFrame() == clip->totalFrames() &&
           (verb != "expect" || clip->currentFrame() > std::atoi(frame.c_str()));
}

// Whether what the step would do holds already, so that it may be passed over after a detour: its
// changes of the record hold, or, where it changes nothing of the record, it would lead to the view
// that shows now or out of a view already left, or it looks for a stop its clip has run past.
inline bool doneAlready(LevelRun& run, const LevelRun::Step& step) {
    if (step.progress) {
        return heldAfterADetour(step, run.record());
    }
    if (step.line.rfind("wait", 0) == 0 || ranOnToItsEnd(run, step)) {
        return true;
    }
    return (step.before != step.after && run.view() == step.after) ||
           (closes(step) && !inside(run, run.view()));
}

inline void passOver(Tally& tally, std::size_t at, const LevelRun::Step& step, const std::string& why) {
    tally.passedOver.push_back("step " + std::to_string(at) + " (" + step.line + "): " + why);
}

// A view whose clip starts afresh at each entry (pages that lie on the first again) shows the step's
// press no more: the route's steps in the view since it came in, all of whose doings the record holds
// already, are played again, then the step, as a player turns the pages again.
inline bool playedAgainSinceTheEntry(LevelRun& run, const Route& route, std::size_t at) {
    const std::string& view = route[at].before;
    std::size_t entry = at;
    while (entry > 0 && route[entry - 1].before == view) {
        --entry;
    }
    if (entry == at || run.view() != view) {
        return false;
    }
    for (std::size_t j = entry; j < at; ++j) {
        if (!heldAfterADetour(route[j], run.record())) {
            return false; // the detour lost what they did: not a face shown afresh
        }
    }
    for (std::size_t j = entry; j < at; ++j) {
        if (!run.playStep(route[j])) {
            return false;
        }
    }
    return static_cast<bool>(run.playStep(route[at]));
}

// After a detour the route goes on from step `at` in the view that step is played in, entered the way
// the route came. A view that no longer lets the player in has had its business done: its steps are
// passed over where what they would do holds already; any other is a dead end.
inline ::testing::AssertionResult rejoin(LevelRun& run, const Route& route, std::size_t& at, int levelId,
                                         Tally& tally) {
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
            passOver(tally, at, route[at], "its view was shut already");
            continue;
        }
        APP_STEP(toARoom(run, levelId, tally));
        comeBack(run, route, at);
        APP_STEP(onToTheScorePage(run));
        if (run.view() == route[at].before || run.view() == "cong") {
            return ::testing::AssertionSuccess();
        }
        // A press of what shows over every view (the task panel's close) or a wait is played where
        // the game is; a step that fails there is passed over only where what it would do holds.
        // One that changes nothing of the record is lost with the view, where the view lets the player
        // in no more.
        if (auto ok = run.playStep(route[at]); !ok) {
            if (route[at].progress && !doneAlready(run, route[at])) {
                return ::testing::AssertionFailure()
                       << "no way back into " << route[at].before << " (ends on " << run.view()
                       << ") for step " << at << " (" << route[at].line << "): " << ok.message();
            }
            passOver(tally, at, route[at],
                     "no way back into " + route[at].before + (route[at].progress ? ", done already" : ""));
        }
    }
    return ::testing::AssertionSuccess();
}

// A wait of the route in which the level made a delayed consequence of the view (it changed the
// record), played in slices up to the first moment the player can press while it is still owed: true
// when that moment came (the rest of the wait is not played), false when the whole wait was played.
inline bool pendingMoment(LevelRun& run, const LevelRun::Step& step, ::testing::AssertionResult& ok) {
    constexpr int kSlice = 10;
    int left = std::stoi(step.line.substr(5));
    for (; left > 0 && ok; left -= kSlice) {
        if (run.game()->mouseChildren() && run.view() == step.before) {
            if (!heldAfterADetour(step, run.record())) {
                return true;
            }
            break; // made while input was off
        }
        ok = run.playExpanded("wait " + std::to_string(std::min(left, kSlice)) + "\n");
    }
    if (ok && left > 0) {
        ok = run.playExpanded("wait " + std::to_string(left) + "\n");
    }
    return false;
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

// Whether the record holds what the step makes, once a detour was taken while it was owed: every
// flag and item it gave, and the progress count it reached or more (a level that steps the bar at
// each start or at each entry of a view takes that step again after a detour). The strip's order is
// not compared: a detour may lawfully have taken a used-up item out of the strip sooner (its inner
// view closed, the level started again); the item the step gave shows in its slot entry.
inline bool madeAfterADetour(const LevelRun::Step& step, const json& record) {
    for (auto it = step.changes.begin(); it != step.changes.end(); ++it) {
        if (it.key() != "invFrameHint" && !holdsAfterADetour(it.key(), it.value(), record)) {
            return false;
        }
    }
    return true;
}

// The record's values of the keys the step changed (null: absent).
inline json heldOf(const LevelRun::Step& step, const json& record) {
    json held = json::object();
    for (auto it = step.changes.begin(); it != step.changes.end(); ++it) {
        held[it.key()] = record.contains(it.key()) ? record[it.key()] : json(nullptr);
    }
    return held;
}

// Whether the route's look at a clip's frame (step `at`: "expect frame:PATH N") failed because the
// detour's leave played the clip on (a holder that waited for its last piece, a receiver before its
// end, now on a later frame), while what that play ends in is still the route's next wait in the
// view to make: that wait is then checked as any step.
inline bool playedOnByTheLeave(LevelRun& run, const Route& route, std::size_t at) {
    std::istringstream words(route[at].line);
    std::string verb, look;
    int frame = 0;
    if (!(words >> verb >> look >> frame) || verb != "expect" || look.rfind("frame:", 0) != 0 ||
        run.view() != route[at].before) {
        return false;
    }
    const json now = run.answer(look);
    if (!now.is_number_integer() || now.get<int>() <= frame) {
        return false;
    }
    for (std::size_t k = at + 1; k < route.size() && route[k].before == route[at].before; ++k) {
        const LevelRun::Step& s = route[k];
        if (s.line.rfind("wait", 0) == 0 && s.progress) {
            return true;
        }
        if (s.line.rfind("wait", 0) != 0 && s.line.rfind("expect", 0) != 0) {
            break;
        }
    }
    return false;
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

// Plays the route (recorded from the same start) with the detours of one kind, to the score page: one
// after each step inside a view that changed the record, and one at the first moment of each of the
// route's waits in a view at which the player can press while what the level makes in that wait is
// still owed. A move the level makes on its own and that the detour lost (an expected view that does
// not show) is made up by going round by the hotspots, as a player would.
inline ::testing::AssertionResult winsWithDetours(LevelRun& run, int levelId, const Route& route, Detour how,
                                                  std::size_t from, std::size_t to,
                                                  const std::vector<Refusal>& refusals,
                                                  detours::Tally& tally) {
    using namespace detours;
    std::string last = "before any detour";
    int taken = 0;
    const auto detour = [&](const std::string& here) {
        last = here;
        ++taken;
        if (how == Detour::LeaveTheLevel) {
            APP_STEP(leaveByTheBackKey(run));
            return continueFromTheTile(run, levelId);
        }
        return toARoom(run, levelId, tally);
    };
    for (std::size_t k = 0; k < route.size(); ++k) {
        auto ok = ::testing::AssertionSuccess();
        if (taken > 0 && run.view() != route[k].before) {
            ok = rejoin(run, route, k, levelId, tally);
        }
        if (ok && (k == route.size() || run.view() == "cong")) {
            break;
        }
        const LevelRun::Step& step = route[k];
        const std::string at = "step " + std::to_string(k) + " in " + step.before + " (" + step.line + ")";
        bool played = false;
        bool owed = false; // a detour was taken while what the step makes was owed
        const bool mine = k >= from && k < to;
        if (ok && mine && step.progress && step.line.rfind("wait ", 0) == 0 && inside(run, step.before) &&
            run.view() == step.before && !refused(refusals, step)) {
            played = !pendingMoment(run, step, ok);
            if (ok && !played) {
                ++tally.whilePending;
                ok = detour("the detour while " + at + " was still owed");
                if (ok && run.view() != step.before) {
                    const std::size_t was = k;
                    ok = rejoin(run, route, k, levelId, tally);
                    if (ok && k != was) {
                        --k; // the route goes on from the step it rejoined at
                        continue;
                    }
                }
                if (ok && run.view() == step.before) {
                    ok = run.playStep(step);
                }
                // A move into a view that a press of the player's leads into is not owed: the solved
                // view stays, and the player goes there by its hotspot, where the wait plays on.
                if (ok && step.before != step.after && run.view() == step.before &&
                    !madeAfterADetour(step, run.record())) {
                    ok = toARoom(run, levelId, tally);
                    if (ok && run.view() != step.after && !inside(run, run.view())) {
                        (void)run.playExpanded("click MainScreen.MC1.root.gameMc." +
                                               hotspotInto(run, step.after) + "\nwait 100\n");
                    }
                    if (ok && run.view() == step.after) {
                        ok = run.playStep(step);
                    }
                }
                owed = true;
                played = true;
            }
        }
        if (ok && !played) {
            ok = run.playStep(step);
            if (!ok && taken > 0 && playedOnByTheLeave(run, route, k)) {
                passOver(tally, k, step, "the detour's leave played its clip on");
                ok = ::testing::AssertionSuccess();
            }
            // A press while what the detour's entry plays again keeps input off (an exit door that
            // opens on every entry): the player waits for input to come back.
            if (!ok && taken > 0 && step.line.rfind("wait", 0) != 0 && !run.game()->mouseChildren()) {
                for (int w = 0; w < 100 && !run.game()->mouseChildren(); ++w) {
                    APP_STEP(run.playExpanded("wait 100\n"));
                }
                ok = run.playStep(step);
            }
            // What the detour changed (a move it lost, a clip that now shows its end) is gone round
            // by the hotspots, as a player would, once for the step.
            if (!ok && taken > 0) {
                const std::size_t was = k;
                ok = toARoom(run, levelId, tally);
                if (ok) {
                    ok = rejoin(run, route, k, levelId, tally);
                }
                if (ok && (k == route.size() || run.view() == "cong")) {
                    break;
                }
                if (ok && k != was) {
                    --k; // the route goes on from the step it rejoined at
                    continue;
                }
                if (ok) {
                    if (auto again = run.playStep(step); !again) {
                        if (doneAlready(run, step)) {
                            passOver(tally, k, step,
                                     ranOnToItsEnd(run, step) ? "its clip ran on to its end"
                                                              : "done already");
                        } else if (playedAgainSinceTheEntry(run, route, k)) {
                            tally.turnedAgain.push_back("step " + std::to_string(k) + " (" + step.line + ")");
                        } else if (!droppedConsequencesFail(levelId) &&
                                   (step.before != step.after ||
                                    step.line.find(".taskpanel.btclose") != std::string::npos)) {
                            // A move the game no longer makes, or a task panel that is not up again.
                            tally.dropped.push_back(at + ": " + again.message());
                        } else {
                            ok = again;
                        }
                    }
                }
            }
        }
        if (ok && step.progress && taken > 0 && lostAfterADetour(step, run.record()) &&
            run.view() == step.before && !(droppedConsequencesFail(levelId) && owed)) {
            // The detour took back what the last press or drag here did (a pick-up left in its
            // flight): it is done again, as a player would, and what it sets off waited for.
            tally.dropped.push_back(at + ": lost by the detour, pressed again");
            if (droppedConsequencesFail(levelId)) {
                ok = ::testing::AssertionFailure()
                     << "what " << at << " did was lost by the detour: " << step.changes.dump()
                     << " (the record holds " << heldOf(step, run.record()).dump() << ")";
            }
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
        if (ok && owed && !madeAfterADetour(step, run.record())) {
            tally.dropped.push_back(at + ": never came after the detour: " + step.changes.dump());
            if (droppedConsequencesFail(levelId)) {
                ok = ::testing::AssertionFailure()
                     << "what " << at << " makes never came after the detour: " << step.changes.dump()
                     << " (the record holds " << heldOf(step, run.record()).dump() << ")";
            }
        }
        if (ok && mine && step.progress && inside(run, step.before) && inside(run, step.after) &&
            run.view() == step.after && !refused(refusals, step) &&
            (how == Detour::LeaveTheLevel || run.game()->mouseChildren())) {
            ++tally.afterAStep;
            ok = detour("the detour after " + at);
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
    if (taken == 0 && from == 0 && to == route.size()) {
        return ::testing::AssertionFailure() << "level " << levelId << ": the route took no detour";
    }
    return ::testing::AssertionSuccess();
}

// A share of a level's detours, one test each: the kind, and the part of the route (the steps from
// part/parts to (part+1)/parts of it) in which they are taken; the route is played whole.
struct DetourPart {
    Detour how = Detour::LeaveTheView;
    int part = 0;
    int parts = 1;
};
// The view detours in one part, the level detours (each a leave, the tile and the title page) in
// `levelParts`.
inline std::vector<DetourPart> detourParts(int levelParts) {
    std::vector<DetourPart> all{{Detour::LeaveTheView, 0, 1}};
    for (int p = 0; p < levelParts; ++p) {
        all.push_back({Detour::LeaveTheLevel, p, levelParts});
    }
    return all;
}
inline void PrintTo(const DetourPart& d, std::ostream* os) {
    *os << (d.how == Detour::LeaveTheView ? "view" : "level") << " detours, part " << d.part + 1 << " of "
        << d.parts;
}
inline std::string detourPartName(const ::testing::TestParamInfo<DetourPart>& info) {
    const DetourPart& d = info.param;
    const std::string kind = d.how == Detour::LeaveTheView ? "TheViewLeft" : "TheLevelLeft";
    return d.parts == 1 ? kind : kind + std::to_string(d.part + 1) + "of" + std::to_string(d.parts);
}

// The route that `win` plays from `start` (the way into a new game), recorded with the view checks run
// on each state it passes through (each view once per level record), then played again from a fresh
// app-storage folder with the detours of one share; what they took and passed over is printed.
template <class Run, class Win>
void expectWinsWithDetours(const DetourPart& share, int levelId, const std::string& start, Win win,
                           const std::vector<Refusal>& refusals = {}) {
    Route route;
    {
        ScratchFolder folder;
        Run run(folder.path() + "/data");
        // The level's name as its tile reads it, taken while the level grid shows.
        std::string title;
        if (start.rfind(kToTheGameSelection, 0) == 0) {
            ASSERT_TRUE(run.play(kToTheGameSelection));
            title = tileTitle(run.stage(), levelId);
            ASSERT_TRUE(run.play(start.substr(kToTheGameSelection.size())));
        } else {
            ASSERT_TRUE(run.play(start));
            title = tileTitle(run.stage(), levelId);
        }
        run.record(&route);
        std::unique_ptr<ViewChecker> checker;
        std::set<std::string> seen;
        std::string found;
        const std::string module = engine::moduleName(levelId);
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
    const std::size_t from =
        route.size() * static_cast<std::size_t>(share.part) / static_cast<std::size_t>(share.parts);
    const std::size_t to =
        route.size() * static_cast<std::size_t>(share.part + 1) / static_cast<std::size_t>(share.parts);
    const std::string kind =
        std::string(share.how == Detour::LeaveTheView ? "each view left and entered again"
                                                      : "the level left by the back key and continued") +
        ", steps " + std::to_string(from) + " to " + std::to_string(to);
    SCOPED_TRACE(kind);
    ScratchFolder folder;
    Run run(folder.path() + "/data");
    ASSERT_TRUE(run.play(start));
    detours::Tally tally;
    EXPECT_TRUE(winsWithDetours(run, levelId, route, share.how, from, to, refusals, tally));
    std::cout << "level " << levelId << ", " << kind << ": " << tally.afterAStep << " detours after a step, "
              << tally.whilePending << " while a delayed consequence was owed, " << tally.byTheBackKey
              << " views left by the back key (no way out to press); " << tally.passedOver.size()
              << " steps passed over, " << tally.turnedAgain.size()
              << " presses reached again through their view's earlier steps, " << tally.dropped.size()
              << " consequences dropped\n";
    for (const std::string& s : tally.passedOver) {
        std::cout << "  passed over " << s << "\n";
    }
    for (const std::string& s : tally.turnedAgain) {
        std::cout << "  reached again through the view's earlier steps: " << s << "\n";
    }
    for (const std::string& s : tally.dropped) {
        std::cout << "  DROPPED by a detour: " << s << "\n";
    }
}

} // namespace apptest
