// What a level gives the engine: its settings, its flag table, its tables (item names, scenes, examine
// list, drop rules, navigation names) and its hooks. A packaged level is one of these plus its art;
// the engine is the same for every level.
#pragma once

#include "engine/level_state.h"
#include "engine/settings.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameMc;

enum class SceneKind { Room, Closeup, Inner, End };

// One labelled scene of the game clip. The engine's part of every entry (hint overlays off, the scene
// recorded as the one to resume, the back arrow's target) runs before the level's script.
struct Scene {
    std::string label;
    SceneKind kind = SceneKind::Room;
    std::string backFrame;               // where `downbtn` leads; empty for scenes without one
    std::function<void(GameMc&)> script; // hide rules, messages, clue flags, wiring of its clips
};

// An item on the examine list opens an inner view.
struct Examine {
    int item = 0;
    std::string inner; // "iner" + number
};

// The common form of a drop rule: the item, dropped on the target in its waiting state in this scene,
// is used up, the use flag set and the target plays.
struct DropRule {
    std::string scene;
    int item = 0;
    std::string useFlag;               // `i<k>_Hit` by convention
    std::string target;                // instance path of the target in the game clip
    std::string hitArea = "f";         // the target's child that is its hit area; empty: the target itself
    std::string waitLabel;             // the target waits on this label; empty: on frame 1
    std::string sound;                 // "KeyOpen", "ObjectFix" ...; empty: none
    bool progress = false;             // one progress step
    std::string playFrom;              // the target plays from this label; empty: from frame 2
    std::function<void(GameMc&)> then; // the level's extra steps after the common ones
};

struct LevelDefinition {
    Settings settings;
    FlagTable flags;

    // Item names by item frame ("" at index 0): [0] the default table `strInventoryObject`, [n] the
    // table of language number n (1 .. 25). A missing table or entry falls back to the default.
    std::vector<std::vector<std::string>> itemNames;

    std::vector<Scene> scenes;
    std::vector<Examine> examine;
    std::vector<DropRule> dropRules;
    std::vector<std::string> innerViewButtons;
    // The room hint table `main2Arr`: the close-up label of each hint number ("" at index 0).
    std::vector<std::string> main2Arr;
    // The level's own navigation names (see NavTable::nameRule); it may read the level's flags, as a
    // hotspot that leads elsewhere until a puzzle is solved.
    std::function<std::optional<std::string>(const GameMc&, const std::string& name)> nameRule;

    // Hooks; each may be empty.
    std::function<void(GameMc&)> setUp;      // the level's part of the set-up frame "game"
    std::function<void(GameMc&)> restore;    // restore extras after the generic flag walk
    std::function<void(GameMc&)> hidingHook; // hides examinable items whose contents are used up
    std::function<void(GameMc&)> pickupHook; // OncompleteFunction1: the level's checks after a pick-up
    std::function<void(GameMc&, int item)> closeRules; // on closing the inner view of an examined item
    // Drops that no common rule says: true when the drop was used.
    std::function<bool(GameMc&, int item, int slot)> drop;
    std::function<void(GameMc&)> timerFun;             // each clock tick (clock extras)
    std::function<void(GameMc&)> callApp;              // pause extras
    std::function<void(GameMc&)> tutorial;             // tutorial_fun
    std::function<void(GameMc&)> leaveLevel;           // the in-game menu button's extra steps (empty: none)
    std::function<void(GameMc&, int skipNumber)> skip; // skipcoinfun<n>: the yes answer of a skip question
};

} // namespace engine
