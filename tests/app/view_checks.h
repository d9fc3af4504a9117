// The checks of what a level's view shows a player, run on the view the game shows now: nothing a
// player may press is covered; no caption is an inner name of the art or an instruction; every text
// reads whole; a hotspot says what it opens and stands at the room's copy of what it opens; and what a
// player presses or picks up in the play area is drawn as what it is; the level's bar stands where and
// as it does in every level. The view walk runs them as a new game first shows each view (and on
// each room again with each of its copies opened), a level's playthrough at every state its route
// passes through.
#pragma once

#include "app/harness/fonts.h"
#include "art_checks.h"
#include "engine/api/kit.h"
#include "engine/game_mc.h"
#include "engine/level_state.h"
#include "engine/packaged_level.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"
#include "press_checks.h"
#include "view_walk.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace apptest {

// Levels whose objects are not drawn yet: the drawing check passes over them. Remove a level once
// its every pressable thing and item is drawn; the list only shrinks.
inline const std::set<std::string> kNotYetDrawn = {};

// Levels whose captions still tell what to do: the instruction check passes over them while their
// captions are rewritten. The list only shrinks.
inline const std::set<std::string> kCaptionsStillInstructing = {};

// Levels whose playthrough passes through states that fail the checks: their routes are walked
// without the checks until those are mended; the list only shrinks.
inline const std::set<std::string> kStatesNotYetChecked = {};

// Levels whose room copies other than locks, once opened, still lay open something under a hotspot
// or another pressable thing: only their locks' copies are opened by the opened-copy check. The list
// only shrinks.
inline const std::set<std::string> kOnlyLocksOpened = {};

// The level's name as its tile on the level grid reads it ("L1"), which its views may show.
inline std::string tileTitle(const platform::DisplayObject& stage, int levelId) {
    const auto number = stage.child<platform::TextField>("MainScreen.gameselection.TotalLevel.L" +
                                                         std::to_string(levelId) + ".Txt");
    return number ? number->text() : "";
}

// Things that lie under another until it is moved away, as the level plays: (module, the covered
// thing, what covers it).
inline const std::set<std::tuple<std::string, std::string, std::string>> kUncoveredInPlay = {
    {"Game293", "axe_149", "wood.pile"},                   // the axe, until the knife cuts the wood pile
    {"Game12", "Symbol54copy10_251", "Symbol142copy_294"}, // the blue ball, until its cover is lifted
};

// Room clips taken for copies of a close-up's clip that stand apart from the hotspot that opens the
// close-up, each for the reason its row gives: (module, the clip's instance or class name, why). The
// list only shrinks: a copy is laid under its hotspot, a bare hit area, and a row whose copy passes
// is found.
inline const std::set<std::tuple<std::string, std::string, std::string>> kCopiesStillApart = {
    {"Game9", "Symbol32_263",
     "main4's lock 8 has no close-up of its own: zoom18, the symbol painted on the floor, only gives "
     "the same Symbol as the lock, so its hotspot stands on the floor apart from the lock"},
};

// Room copies of a lock whose reward, once the lock is opened in the room, still lies under a
// hotspot: (module, the copy's instance name, what it lays open under which hotspot). The list only
// shrinks: move the reward or the hotspot within the copy and take its row out (a row whose copy
// passes is found).
inline const std::set<std::tuple<std::string, std::string, std::string>> kOpenedStillCovered = {};

class ViewChecker {
public:
    // `title`: the level's name as its tile reads it, which its views may show.
    ViewChecker(engine::GameMc& game, std::string module, std::string title)
        : game_(game), module_(std::move(module)), title_(std::move(title)), space_(module_) {
        const std::filesystem::path resources = std::filesystem::path(GAME_SOURCE_DIR) / "resources";
        loaded_ = !engine::loadLevelArt(space_, resources / "engine", resources / module_,
                                        engine::gameClassName(game.settings()))
                       .has_value();
        names_ = arttest::innerNames(space_);
        for (const engine::Scene& scene : game.level().scenes) {
            views_.insert(scene.label);
        }
    }

    bool loaded() const { return loaded_; }
    bool checks(const engine::GameMc& game) const { return &game == &game_; }
    // The level's own names, as its art gives them: a caption that shows one reads as inner workings.
    const arttest::InnerNames& names() const { return names_; }

    // What is wrong with what the stage shows now, a line each, each led by `where`.
    std::string check(const platform::DisplayObject& stage, const std::string& where) {
        return coveredInView(stage, where) + listed(where, copiesApart()) + shownFaults(where);
    }

    // What the view shown now shows wrongly: captions that are inner names, texts crossed, hotspots
    // that say nothing, instructions, things not drawn.
    std::string shownFaults(const std::string& where) {
        std::string found;
        std::vector<arttest::Finding> named = arttest::shownCaptionsThatAreNames(game_, names_);
        std::erase_if(named, [this](const arttest::Finding& f) {
            return !title_.empty() && f.what.rfind("\"" + title_ + "\" ", 0) == 0;
        });
        found += listed(where, named);
        if (fonts_.available()) {
            std::vector<arttest::Finding> crossed = arttest::crossedTexts(fonts_, game_);
            std::erase_if(crossed, [this](const arttest::Finding& f) { return byTheTaskPanel(f.what); });
            found += listed(where, crossed);
            std::vector<arttest::Finding> silent = arttest::silentHotspots(fonts_, game_, views_);
            std::erase_if(silent, [this](const arttest::Finding& f) { return underTheTaskPanel(f.where); });
            found += listed(where, silent);
        }
        const auto counts = [this](const platform::DisplayObject& o) {
            return pressableInLevel(&game_, o) || isItem(o);
        };
        for (const platform::DisplayObject* part : playArea()) {
            if (kCaptionsStillInstructing.count(module_) == 0) {
                found += listed(where, arttest::shownInstructions(*part));
            }
            if (kNotYetDrawn.count(module_) == 0) {
                found += listed(where, arttest::undrawnThings(*part, counts));
            }
        }
        return found;
    }

    // The pressable things of the view shown now that something else takes the presses of. `opened`:
    // a room copy of a lock shown opened, whose parts are pressed where they lie.
    std::string coveredInView(const platform::DisplayObject& stage, const std::string& where,
                              const platform::DisplayObject* opened = nullptr) const {
        std::vector<arttest::CoveredPress> covered = arttest::coveredPresses(
            stage, [this](const platform::DisplayObject& o) { return pressableInLevel(&game_, o); });
        // A room's copy of a lock wholly under the hotspot that opens its close-up: a press on the copy
        // opens the close-up, where the lock is played. What the copy lays open once opened (a pick-up,
        // a reward) is taken where it lies, so no hotspot may cover it.
        const std::string openedPath = opened != nullptr ? stagePath(*opened) + "." : "";
        std::erase_if(covered, [&](const arttest::CoveredPress& f) {
            const bool laidOpen = opened != nullptr && f.where.starts_with(openedPath);
            return uncoveredInPlay(f) || byTheTaskPanel(f.what) || (f.underAHotspot && !laidOpen);
        });
        return listed(where, covered);
    }

    // The room copies of close-ups the room view shown now shows, by their path in the game clip, each
    // with the flags that show it opened.
    std::vector<std::pair<std::string, std::set<std::string>>> copiesToOpen() const {
        std::vector<std::pair<std::string, std::set<std::string>>> toOpen;
        for (const ShownCopy& shown : shownCopies()) {
            if (!shown.openedBy.empty()) {
                toOpen.emplace_back(pathIn(*shown.copy), shown.openedBy);
            }
        }
        return toOpen;
    }

    // The room copies of close-ups that `room` (the view shown now) shows, each as it shows once
    // opened there with its reward not yet taken: the done flags it shares with its close-up set, the
    // room entered anew, what the copy lays open held to the covered-press check and what the room
    // then shows to the caption and drawing checks. The level's flags are put back after each.
    std::string checkOpenedCopies(ViewWalk& walk, const engine::Scene& room, const std::string& where) {
        const auto& scenes = game_.level().scenes;
        const auto away = std::find_if(scenes.begin(), scenes.end(), [&room](const engine::Scene& s) {
            return s.label != room.label && s.kind != engine::SceneKind::End;
        });
        const std::vector<std::pair<std::string, std::set<std::string>>> toOpen = copiesToOpen();
        std::map<std::string, engine::FlagValue> kept;
        const engine::FlagTable engineRows = engine::FlagTable::engineRows(game_.settings());
        for (const engine::FlagTable* table : {&game_.level().flags, &engineRows}) {
            for (const engine::FlagRow& row : table->rows()) {
                if (const auto value = game_.state().value(row.name)) {
                    kept.emplace(row.name, *value);
                }
            }
        }
        std::string found;
        for (const auto& [path, doneFlags] : toOpen) {
            for (const std::string& flag : doneFlags) {
                game_.state().set(flag, true);
            }
            std::string error =
                away != scenes.end() ? walk.enter(*away) : "no view to leave " + room.label + " for";
            error = error.empty() ? walk.enter(room) : error;
            const auto copy = game_.child(path);
            if (!error.empty() || copy == nullptr) {
                found += where + " with " + path +
                         " opened: " + (error.empty() ? "the copy is gone" : error) + "\n";
            } else {
                found += openedFaults(walk.harness.stage(), where, *copy);
            }
            for (const auto& [flag, value] : kept) {
                game_.state().set(flag, value);
            }
        }
        return found;
    }

    // What is wrong with the room shown now with `copy` opened in it: what the copy lays open under a
    // hotspot (unless its row of kOpenedStillCovered says so, which is stale once it is not) and what
    // the room then shows wrongly, each led by `where` and the copy.
    std::string openedFaults(const platform::DisplayObject& stage, const std::string& where,
                             const platform::DisplayObject& copy) {
        const std::string path = pathIn(copy);
        const std::string opened = where + " with " + path + " opened";
        const std::string covered = coveredInView(stage, opened, &copy);
        const bool listed =
            std::any_of(kOpenedStillCovered.begin(), kOpenedStillCovered.end(), [&](const auto& known) {
                return std::get<0>(known) == module_ && std::get<1>(known) == copy.name();
            });
        std::string found;
        if (!listed) {
            found += covered;
        } else if (covered.empty()) {
            found += where + ": " + path + " is listed as covered once opened but passes: take its row out\n";
        }
        return found + shownFaults(opened);
    }

    // The level's bar stands at one place with one look in every level: each of its things, found by
    // instance name or by UI kind, where the table puts it and drawn as the table says. A line for each
    // that stands or looks otherwise, or that a level lacks.
    std::string barOutOfPlace(const std::string& where) const {
        struct Place {
            const char* thing; // an instance name, or a UI kind ("kind:WalkthroughButton")
            platform::Rect at;
            const char* drawing;
            bool everyLevel;
        };
        static const Place kBar[] = {
            {"task", {20, 20, 100, 48}, "hud-tasks", true},
            {"btnMute", {130, 20, 120, 48}, "hud-effects-on", true},
            {"btnSound", {260, 20, 120, 48}, "hud-music-on", true},
            {"pausebut", {390, 20, 80, 48}, "hud-pause", true},
            {"hint_btn", {480, 20, 100, 48}, "hud-hint", true},
            {"timeText", {600, 20, 120, 40}, "hud-clock", true},
            {"prog", {860, 20, 160, 50}, "", true},
            {"kind:WalkthroughButton", {1160, 600, 120, 48}, "hud-walkthrough", true},
            {"kind:MenuButton", {1160, 660, 120, 48}, "hud-button", false},
            {"kind:PlayMenuButton", {1160, 660, 120, 48}, "", false},
        };
        const auto kindOf = [this](const platform::DisplayObject& o) {
            const auto& aliases = game_.level().uiClasses;
            const auto alias = aliases.find(o.className());
            return alias != aliases.end() ? alias->second : o.className();
        };
        std::string found;
        for (const Place& place : kBar) {
            const std::string thing = place.thing;
            const bool byKind = thing.rfind("kind:", 0) == 0;
            const std::string kind = byKind ? thing.substr(5) : "";
            std::vector<const platform::DisplayObject*> shown;
            for (const auto& child : game_.children()) {
                if (child->visible() && (byKind ? kindOf(*child) == kind : child->name() == thing)) {
                    shown.push_back(child.get());
                }
            }
            if (shown.empty() && place.everyLevel) {
                found += where + ": the bar has no " + thing + "\n";
            }
            for (const platform::DisplayObject* o : shown) {
                const platform::Rect r = o->localTransform().apply(o->localBounds());
                if (std::abs(r.x - place.at.x) > 0.5 || std::abs(r.y - place.at.y) > 0.5 ||
                    std::abs(r.width - place.at.width) > 0.5 || std::abs(r.height - place.at.height) > 0.5) {
                    const auto n = [](double v) { return std::to_string(std::lround(v)); };
                    found += where + ": " + o->name() + " (" + thing + ") stands at " + n(r.x) + "," +
                             n(r.y) + " " + n(r.width) + "x" + n(r.height) + "\n";
                }
                const std::string drawn = std::filesystem::path(o->drawing()).stem().string();
                if (*place.drawing != '\0' && drawn != place.drawing) {
                    found += where + ": " + o->name() + " (" + thing + ") is drawn as \"" + drawn + "\"\n";
                }
            }
        }
        return found;
    }

    template <class Found>
    static std::string listed(const std::string& where, const std::vector<Found>& findings) {
        std::string out;
        for (const auto& f : findings) {
            out += where + ": " + f.where + ": " + f.what + "\n";
        }
        return out;
    }

private:
    // A room copy shown now of a close-up's clip: the close-ups its rows open and the done flags its
    // rows share with the close-up's rows (set, the copy shows as it does once opened), but for a flag
    // that completes a task (set on entry it would open the task panel over the room) and, in a level
    // of kOnlyLocksOpened, for rows other than locks played in the room.
    struct ShownCopy {
        const platform::DisplayObject* copy;
        std::set<std::string> opens;
        std::set<std::string> openedBy;
    };
    // A lock or puzzle a player plays where it stands, not a copy that only shows its state.
    static bool playedLock(const engine::kit::Instance& row) {
        using namespace engine::kit;
        const bool lock =
            std::holds_alternative<DialLock>(row) || std::holds_alternative<KeypadLock>(row) ||
            std::holds_alternative<WordLock>(row) || std::holds_alternative<PressOrderPanel>(row) ||
            std::holds_alternative<TileSwapBoard>(row) || std::holds_alternative<HexSlideBoard>(row) ||
            std::holds_alternative<RingRotationBoard>(row) || std::holds_alternative<TokenGrid>(row) ||
            std::holds_alternative<StepperPanel>(row);
        return lock && !std::visit(
                           [](const auto& k) {
                               if constexpr (requires { k.kit.display; }) {
                                   return k.kit.display;
                               }
                               return false;
                           },
                           row);
    }
    // The flag a kit row holds once done: its done flag, or the flag a clue clip sets at its end.
    static const std::string& doneFlag(const engine::kit::Instance& row) {
        const auto* clue = std::get_if<engine::kit::ClueClip>(&row);
        return clue != nullptr && !clue->flag.empty() ? clue->flag : engine::kit::doneFlagOf(row);
    }
    // The kit rows shown in the room view the game shows now that copy a close-up's clip (their done
    // flag is that of the close-up's rows, or they share a flag with the rows of that close-up only),
    // each copy once, in the order of its first row.
    std::vector<ShownCopy> shownCopies() const {
        const std::string room = game_.currentLabel();
        const auto& scenes = game_.level().scenes;
        const auto kindOf = [&scenes](const std::string& label) {
            const auto s = std::find_if(scenes.begin(), scenes.end(), [&label](const engine::Scene& scene) {
                return scene.label == label;
            });
            return s != scenes.end() ? std::optional(s->kind) : std::nullopt;
        };
        if (kindOf(room) != engine::SceneKind::Room) {
            return {};
        }
        // Flag -> the close-ups whose rows use it, and whose rows it is the done flag of.
        std::map<std::string, std::set<std::string>> closeUpsOf;
        std::map<std::string, std::set<std::string>> doneIn;
        for (const engine::kit::Instance& row : game_.level().kit) {
            const std::string& view = engine::kit::placeOf(row).view;
            if (kindOf(view) == engine::SceneKind::Closeup) {
                for (const std::string& flag : engine::kit::flagsOf(row)) {
                    closeUpsOf[flag].insert(view);
                }
                doneIn[doneFlag(row)].insert(view);
            }
        }
        doneIn.erase("");
        // The flags that complete a task: a pick-up's, or a task clip's done flag.
        std::set<std::string> taskFlags;
        for (const engine::TaskByFlags& task : game_.level().tasksByFlags) {
            taskFlags.insert(task.flags.begin(), task.flags.end());
        }
        for (const engine::kit::Instance& row : game_.level().kit) {
            if (std::holds_alternative<engine::kit::TaskClip>(row)) {
                taskFlags.insert(engine::kit::doneFlagOf(row));
            }
        }
        std::vector<ShownCopy> copies;
        for (const engine::kit::Instance& row : game_.level().kit) {
            const engine::kit::Place& at = engine::kit::placeOf(row);
            const platform::DisplayObject* copy =
                at.view == room || at.view.empty() ? drawnCopy(at) : nullptr;
            if (copy == nullptr) {
                continue;
            }
            auto seen =
                std::find_if(copies.begin(), copies.end(), [copy](const auto& c) { return c.copy == copy; });
            if (seen == copies.end()) {
                seen = copies.insert(copies.end(), {copy, {}, {}});
            }
            if (const auto done = doneIn.find(doneFlag(row)); done != doneIn.end()) {
                seen->opens.insert(done->second.begin(), done->second.end());
                const bool opened = playedLock(row) || kOnlyLocksOpened.count(module_) == 0;
                if (opened && taskFlags.count(done->first) == 0) {
                    seen->openedBy.insert(done->first);
                }
            }
            for (const std::string& flag : engine::kit::flagsOf(row)) {
                const auto views = closeUpsOf.find(flag);
                if (views != closeUpsOf.end() && views->second.size() == 1) {
                    seen->opens.insert(*views->second.begin());
                }
            }
        }
        return copies;
    }

    // The room copies drawn apart from every shown hotspot that opens their close-up, or drawn again
    // by one: a player sees the thing in one place and opens it in another, or sees it twice.
    std::vector<arttest::Finding> copiesApart() const {
        std::vector<arttest::Finding> found;
        for (const auto& [copy, opens, doneFlags] : shownCopies()) {
            std::vector<HotspotAt> hotspots;
            for (const std::string& closeUp : opens) {
                const auto hotspot = game_.child(closeUp);
                if (hotspot && shows(*hotspot)) {
                    hotspots.push_back({closeUp, stageRect(*hotspot), hotspot->drawing()});
                }
            }
            for (const std::string& fault : copyFaults(stageRect(*copy), hotspots, knownApart(*copy))) {
                found.push_back({arttest::pathOf(game_.name(), *copy), fault});
            }
        }
        return found;
    }

public:
    // A shown hotspot that opens a room copy's close-up: its name, where it stands on the stage and
    // the drawing it shows.
    struct HotspotAt {
        std::string name;
        platform::Rect at;
        std::string drawing;
    };
    // What is wrong with a room copy standing at `copy` and the hotspots that open its close-up: the
    // copy is seen and pressed in one place only when a hotspot lies over most of it (their overlap is
    // at least half the smaller of the two), and a hotspot over or along the copy draws nothing of its
    // own, so that the thing is not shown twice. A copy `listed` as still apart reports nothing while
    // it is, and that its row is stale once it is not.
    static std::vector<std::string> copyFaults(const platform::Rect& copy,
                                               const std::vector<HotspotAt>& hotspots, bool listed) {
        if (hotspots.empty()) {
            return {};
        }
        std::vector<std::string> faults;
        std::string names;
        bool over = false;
        for (const HotspotAt& hotspot : hotspots) {
            names += (names.empty() ? "" : ", ") + hotspot.name;
            over = over || liesOver(copy, hotspot.at);
            const std::string drawn = std::filesystem::path(hotspot.drawing).stem().string();
            if (byIt(copy, hotspot.at) && !drawn.empty() && drawn != "hit-area") {
                faults.push_back("is drawn again by its hotspot " + hotspot.name + " (\"" + drawn + "\")");
            }
        }
        if (!over) {
            faults.insert(faults.begin(),
                          "is drawn apart from the hotspot that opens its close-up (" + names + ")");
        }
        if (listed) {
            return faults.empty()
                       ? std::vector<std::string>{"is listed as apart from its hotspot but stands at "
                                                  "it: take its row out"}
                       : std::vector<std::string>{};
        }
        return faults;
    }

private:
    // The drawn thing a kit row puts in the view shown now: its clip (by path, else by class), or what
    // holds it there short of the view's own backdrop.
    const platform::DisplayObject* drawnCopy(const engine::kit::Place& at) const {
        const platform::DisplayObject* object = nullptr;
        if (!at.path.empty()) {
            object = game_.child(at.path).get();
        } else if (!at.className.empty()) {
            object = shownOfClass(game_, at.className);
        }
        if (object == nullptr || !shows(*object)) {
            return nullptr;
        }
        while (object->parent() != nullptr && object->parent() != &game_ &&
               object->parent()->size().width * object->parent()->size().height <
                   platform::Stage::kWidth * platform::Stage::kHeight * 0.6) {
            object = object->parent();
        }
        return object;
    }
    static const platform::DisplayObject* shownOfClass(const platform::DisplayObject& in,
                                                       const std::string& className) {
        for (const auto& child : in.children()) {
            if (!child->visible()) {
                continue;
            }
            if (child->className() == className) {
                return child.get();
            }
            if (const auto* deeper = shownOfClass(*child, className)) {
                return deeper;
            }
        }
        return nullptr;
    }
    bool shows(const platform::DisplayObject& object) const {
        for (const platform::DisplayObject* at = &object; at != nullptr && at != &game_; at = at->parent()) {
            if (!at->visible()) {
                return false;
            }
        }
        return true;
    }
    // A hotspot over the thing or laid along its edge (as a label strip would be).
    static bool byIt(const platform::Rect& thing, const platform::Rect& hotspot) {
        constexpr double kAlong = 8;
        const double dx = std::max({0.0, hotspot.x - thing.right(), thing.x - hotspot.right()});
        const double dy = std::max({0.0, hotspot.y - thing.bottom(), thing.y - hotspot.bottom()});
        return dx <= kAlong && dy <= kAlong;
    }
    // A hotspot over most of the thing, or the thing within most of the hotspot: their overlap is at
    // least half the smaller of the two.
    static bool liesOver(const platform::Rect& thing, const platform::Rect& hotspot) {
        const double w = std::min(thing.right(), hotspot.right()) - std::max(thing.x, hotspot.x);
        const double h = std::min(thing.bottom(), hotspot.bottom()) - std::max(thing.y, hotspot.y);
        const double smaller = std::min(thing.width * thing.height, hotspot.width * hotspot.height);
        return w > 0 && h > 0 && w * h >= smaller / 2;
    }
    static platform::Rect stageRect(const platform::DisplayObject& object) {
        return object.globalTransform().apply(
            platform::Rect{0, 0, object.size().width, object.size().height});
    }
    // The object's path from the stage, as the covered-press check names it.
    static std::string stagePath(const platform::DisplayObject& object) {
        return arttest::pathOf(object.parent() != nullptr ? stagePath(*object.parent()) : "", object);
    }
    // The object's path from the game clip.
    std::string pathIn(const platform::DisplayObject& object) const {
        return object.parent() != nullptr && object.parent() != &game_
                   ? pathIn(*object.parent()) + "." + object.name()
                   : object.name();
    }
    bool knownApart(const platform::DisplayObject& copy) const {
        return std::any_of(kCopiesStillApart.begin(), kCopiesStillApart.end(), [&](const auto& known) {
            return std::get<0>(known) == module_ &&
                   (std::get<1>(known) == copy.name() || std::get<1>(known) == copy.className());
        });
    }

    bool uncoveredInPlay(const arttest::CoveredPress& f) const {
        const auto endsWith = [](const std::string& text, const std::string& end) {
            return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
        };
        return std::any_of(kUncoveredInPlay.begin(), kUncoveredInPlay.end(), [&](const auto& known) {
            return std::get<0>(known) == module_ && endsWith(f.where, "." + std::get<1>(known)) &&
                   endsWith(f.what, "." + std::get<2>(known));
        });
    }

    // The task panel while it is up and takes every press over its rectangle, so that nothing under
    // it can be pressed through it: what it lies over waits for it to close.
    std::optional<platform::Rect> taskPanelUp() const {
        const auto panel = game_.child("taskpanel");
        for (const platform::DisplayObject* at = panel.get(); at != nullptr; at = at->parent()) {
            if (!at->visible()) {
                return std::nullopt;
            }
        }
        if (panel == nullptr || !panel->mouseEnabled()) {
            return std::nullopt;
        }
        return panel->globalTransform().apply(
            platform::Rect{0, 0, panel->size().width, panel->size().height});
    }
    // A finding whose cover (what takes the presses, the box that cuts a text) is the task panel up.
    bool byTheTaskPanel(const std::string& what) const {
        const std::string panel = game_.name() + ".taskpanel";
        const std::size_t at = what.find(panel);
        return at != std::string::npos &&
               (at + panel.size() == what.size() || what[at + panel.size()] == '.') &&
               taskPanelUp().has_value();
    }
    // A thing (by its path from the game clip) that the task panel up lies over.
    bool underTheTaskPanel(const std::string& path) const {
        const auto panel = taskPanelUp();
        const std::size_t dot = path.find('.');
        const auto thing = panel && dot != std::string::npos ? game_.child(path.substr(dot + 1)) : nullptr;
        return thing != nullptr && arttest::overlaps(thing->globalTransform().apply(platform::Rect{
                                                         0, 0, thing->size().width, thing->size().height}),
                                                     *panel);
    }

    // An item the strip holds: a shown slot's frame.
    bool isItem(const platform::DisplayObject& object) const {
        const auto strip = game_.child("mcContent.mcContainer");
        return strip != nullptr && object.parent() == strip.get() && !object.caption().empty();
    }

    // What of the game clip is the view's own (placed for its frames, not over the whole game as the
    // bar, the strip and the panels are), and the strip's slots.
    std::vector<const platform::DisplayObject*> playArea() const {
        std::vector<const platform::DisplayObject*> parts;
        const int first = game_.frameOf("game");
        const int last = game_.frameOf("final");
        for (const auto& child : game_.children()) {
            const bool wholeGame = first != 0 && last != 0 && game_.placesAt(child->name(), first) &&
                                   game_.placesAt(child->name(), last);
            if (!wholeGame) {
                parts.push_back(child.get());
            }
        }
        if (const auto strip = game_.child("mcContent.mcContainer")) {
            parts.push_back(strip.get());
        }
        return parts;
    }

    engine::GameMc& game_;
    std::string module_;
    std::string title_;
    platform::ClassSpace space_;
    bool loaded_ = false;
    arttest::InnerNames names_;
    std::set<std::string> views_;
    app::Fonts fonts_;
};

} // namespace apptest
