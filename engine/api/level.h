// What a level gives the engine: its settings, its flag table, its tables (item names, scenes, examine
// list, drop rules, navigation names) and its hooks. A packaged level is one of these plus its art;
// the engine is the same for every level.
#pragma once

#include "engine/api/hint_table.h"
#include "engine/api/kit.h"
#include "engine/api/level_settings.h"
#include "engine/level_state.h"
#include "platform/runtime/scheduler.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class GameFace;

enum class SceneKind { Room, Closeup, Inner, End };

// What entering a scene does to the message clip `Mtxt`: hides it, leaves it as it is ("-"), or shows a
// page for a time while a flag is still false (when the flag is set, `Mtxt` is left as it is), or hides
// it and then shows the page while the flags say so.
struct SceneMessage {
    enum class Rule { Hide, Keep, Page, HideThenPage };
    Rule rule = Rule::Hide;
    int page = 0;
    platform::Millis ms = 3500;
    std::string whileFalse;                 // empty: always
    std::vector<std::string> untilAll = {}; // and while any of these is still false (empty: always)
};

// The message page shown after every pick-up once input is back, or with `atStart` as it begins (page
// 0: none).
struct PickupMessage {
    int page = 0;
    platform::Millis ms = 1500;
    bool atStart = false;
};

// A hotspot hidden on entry while every flag of `allSet` is set and every flag of `allUnset` is not; no
// flags: always hidden. A path that names nothing is left alone.
struct SceneHide {
    SceneHide(std::string p, std::vector<std::string> set = {}, std::vector<std::string> unset = {})
        : path(std::move(p)), allSet(std::move(set)), allUnset(std::move(unset)) {}
    std::string path;
    std::vector<std::string> allSet;
    std::vector<std::string> allUnset;
};

// A room-hint entry passed over from entry on once every flag is set; never cleared here.
struct HintPass {
    int hid = 0;
    std::vector<std::string> allSet;
};

// A step of the game's own `delay` after its moment (a drop, an entry into its view), on the game clip's
// timer, made only while that same visit of the view still shows and only when the flags of `when` all
// hold as it starts: input off, then a clip of the game clip plays from `frame` (or stops on it), or the
// game goes to `view`. A leave first drops a clip's step with the clip (its next entry shows the clip by
// its flags); a move into a view that no press leads into stays owed (engine/owed_steps.h); the move to
// the score page "cong" is made whatever the player leaves meanwhile, at the latest as the level is left.
struct TimedStep {
    platform::Millis delay = 0;
    std::vector<std::string> when = {};
    bool inputOff = false;
    std::string clip = {}; // path in the game clip
    int frame = 2;
    bool stop = false;
    std::string view = {};
};

// A navigation name of the level's own: a press on `name` leads into `view` ("": nowhere) while every
// flag of `whileSet` is set and none of `whileUnset` is. The first route of a name that holds decides;
// a name that none holds for resolves as every other name does.
struct NameRoute {
    NameRoute(std::string n, std::string v, std::vector<std::string> set = {},
              std::vector<std::string> unset = {})
        : name(std::move(n)), view(std::move(v)), whileSet(std::move(set)), whileUnset(std::move(unset)) {}
    std::string name;
    std::string view;
    std::vector<std::string> whileSet;
    std::vector<std::string> whileUnset;
};

// One labelled scene of the game clip. The engine's part of every entry (hint overlays off, the scene
// recorded as the one to resume, the save marker, the back arrow's target, the message rule's hiding,
// then the scene's hides and hint passes, the level's entry step and the scene's flags) runs before the
// level's script, the message rule's page after it.
struct Scene {
    std::string label;
    SceneKind kind = SceneKind::Room;
    std::string backFrame;                 // where `downbtn` leads; empty for scenes without one
    std::function<void(GameFace&)> script; // hide rules, clue flags, wiring of its clips
    // Whether entering writes the save marker; unset: close-ups do, room views as the settings say.
    std::optional<bool> writesSaved;
    SceneMessage message;
    std::vector<SceneHide> hides;
    std::vector<HintPass> hintPasses;
    std::vector<std::string> sets; // flags set on entry (a clue view marks its clue seen)
    std::vector<TimedStep> later;  // started on entry, before the script
};

// An item on the examine list opens an inner view.
struct Examine {
    int item = 0;
    std::string inner; // "iner" + number
};

// What a matching drop does with the item.
enum class ItemUse {
    UsedUp,  // its slot is emptied and the strip closes up (a stackable item: one of the stack)
    Lent,    // its slot is hidden until `returnLent` gives it back, or takes it for good once the
             // rule's lent-until flags are all set (an axe for five strokes)
    Counted, // the rule's counter rises by one per drop, one item used up each time; the use flag is
             // set when the counter reaches `count`
};

// What the target does on a matching drop.
enum class TargetAction {
    Play,        // plays from `playFrom`, or from frame 2
    StopAt,      // stops on `stopFrame`
    StopAtCount, // stops on the frame after the counter (a meter showing how many went in)
    PlayOn,      // plays on from the stop it waits at, without running that frame's action again
    None,        // the level's `then` moves it
};

// A set of sockets filled by several rules: once the flags prefix + 1 .. prefix + count are all set,
// the set flag is set and saved and, `delay` later, the receiver plays with its sound.
struct SetCheck {
    std::string prefix;
    int count = 0;
    std::string setFlag;
    std::string receiver; // instance path in the game clip
    std::string playFrom; // empty: from frame 2
    platform::Millis delay = 500;
    std::string sound;
    bool stop = false;     // the receiver goes to `playFrom` and stops there rather than playing
    bool inputOff = false; // input off from the completing drop until the receiver turns it on
    bool progress = false; // one progress step when the set completes
};

// A drop rule: the item, dropped on the target's hit area in this scene while the rule's use flag is
// false and its state tests hold, is used as the rule says, the use flag set and the target acts.
struct DropRule {
    std::string scene;
    int item = 0;
    std::string useFlag;       // `i<k>_Hit` by convention, or a socket flag
    std::string target;        // instance path of the target in the game clip
    std::string hitArea = "f"; // the target's child that is its hit area; empty: the target itself
    std::string sound;         // "KeyOpen", "ObjectFix" ...; empty: none
    bool progress = false;     // one progress step

    // State tests: the target waits on `waitLabel` (empty: frame 1), or on any frame up to
    // `atOrBelow` when that is set, and is not playing; a receiver, when named, stands on its frame.
    std::string waitLabel;
    int atOrBelow = 0;
    bool whilePlaying = false; // with atOrBelow: the target may be playing through that window
    std::string receiver;
    int receiverFrame = 1;
    std::vector<std::string> needs; // flags that must all be set besides the use flag

    // UsedUp: the item stays in the inventory until this flag is set too (one item, two targets).
    std::string keptUnless;

    ItemUse use = ItemUse::UsedUp;
    std::string lentUntilPrefix; // Lent: the item is used up once these flags are all set
    int lentUntilCount = 0;
    std::string counter; // Counted: the level's counter flag
    int count = 0;

    TargetAction action = TargetAction::Play;
    std::string playFrom; // Play: the label; empty: playFromFrame
    int playFromFrame = 2;
    int stopFrame = 0;    // StopAt
    std::string alsoPlay; // another clip that plays from frame 2 (a socket's fill, a reveal)
    std::string show;     // a child of the target shown (the placed piece in its socket)
    // Sockets filled in order: the drop takes the lowest j whose flag socketPrefix + j is unset, sets
    // it and shows the target's child `i<j>`; the rule's use flag is then left empty.
    std::string socketPrefix;
    int socketCount = 0;
    std::optional<SetCheck> set;

    std::function<void(GameFace&)> then; // the level's extra steps after the common ones
    std::vector<TimedStep> later;        // started last (a target that opens a moment after the drop)
};

// An item that leaves the strip once its flags are all set (what its inner view held was taken, its
// product was made): checked at every start of play and on closing its own inner view, or any inner
// view with `anyView`, and after every pick-up too with `onPickUp`.
struct UsedUpItem {
    int item = 0;
    std::vector<std::string> when;
    bool anyView = false;
    bool onPickUp = false;
};

// A task completed by pick-ups: after every pick-up, task `task` is completed once its flags are all set.
struct TaskByFlags {
    int task = 0;
    std::vector<std::string> flags;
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
    std::vector<UsedUpItem> usedUp;
    std::vector<TaskByFlags> tasksByFlags;
    // The puzzle-kit instances of the level's views, one row each (engine/api/kit.h).
    kit::Instances kit;
    std::vector<std::string> innerViewButtons;
    // The level's own art classes of the engine's level UI kinds (class name -> kind, such as
    // "LanguageButton"), so its art keeps its class names.
    std::map<std::string, std::string> uiClasses;
    // The room hint table `main2Arr`: the close-up label of each hint number ("" at index 0).
    std::vector<std::string> main2Arr;
    // Its hints: settings, room hint ranges, step rules, item paths, clue pages, panels and skips.
    HintTable hints;
    // The level's own navigation names, tested before the close-up rules (see NavTable::nameRule): a
    // hotspot that leads elsewhere until a puzzle is solved, a second room arrow.
    std::vector<NameRoute> nameRoutes;
    // Navigation names that lead nowhere (hotspots with no scene of their own).
    std::vector<std::string> leadNowhere;
    // Close-ups the level keeps out of reach on purpose (their hotspots hidden on every entry, and the
    // level won without them): the check of the roads passes over them.
    std::vector<std::string> closedViews;

    PickupMessage pickupMessage;

    // Hooks; each may be empty.
    std::function<void(GameFace&)> setUp; // the level's part of the set-up frame "game"
    std::function<void(GameFace&)>
        gameStart;                          // the level's last steps of `startgame`, before the bar is drawn
    std::function<void(GameFace&)> restore; // restore extras after the generic flag walk
    std::function<void(GameFace&)> hidingHook; // at every start of play, before the used-up rows
    std::function<void(GameFace&)> pickupHook; // OncompleteFunction1: the level's checks after a pick-up,
                                               // after its message and before the task and used-up rows
    std::vector<HintPass> pickupHintPasses;    // after every pick-up, after its hook
    std::function<void(GameFace&)> sceneEntry; // on entering any scene, before the scene's flags and script
    std::function<void(GameFace&, int item)> closeRules; // on closing an examined item's inner view
    // Drops that no common rule says: true when the drop was used.
    std::function<bool(GameFace&, int item, int slot)> drop;
    std::function<void(GameFace&)> timerFun;   // each clock tick, after the clock extras
    std::function<void(GameFace&)> callApp;    // pause extras
    std::function<void(GameFace&)> tutorial;   // tutorial_fun
    std::function<void(GameFace&)> leaveLevel; // the in-game menu button's extra steps (empty: none)
    std::function<void(GameFace&)> scorePage;  // the level's part of entering "cong", before the score clip

    // Tutorial hooks of a level with a guide; each may be empty.
    std::function<void(GameFace&)> pickupStart;          // first step of a pick-up, after its start message
    std::function<void(GameFace&)> onRearrange;          // the first step of every compaction of the strip
    std::function<bool(const GameFace&)> taskButtonGate; // the task button opens the panel only while true
    std::function<bool(const GameFace&)> backGate;       // downbtn and closeBtn act only while true
    std::function<void(GameFace&)> slotPress;            // a slot is pressed (before examine or drag)
    std::function<void(GameFace&)> slotRelease;          // the pressed slot is released, after the drop rules
    // The game start also opens the task panel while this holds (a guided game never left its panel).
    std::function<bool(const GameFace&)> taskPanelAtStart;
};

// The parts a level writes in a file each, added to its definition in one place: the scenes, then the
// item rules, the hint table and the kit rows. A level whose parts share something of one definition
// (a tutorial's guide) hands it to each of them: `addParts<const Guide&>(d, {...}, guide)`.
template <class... Shared> struct LevelParts {
    void (*scenes)(LevelDefinition&, Shared...);
    void (*itemRules)(LevelDefinition&, Shared...);
    HintTable (*hints)(Shared...);
    kit::Instances (*kit)(Shared...);
};

template <class... Shared>
void addParts(LevelDefinition& d, const std::type_identity_t<LevelParts<Shared...>>& parts,
              std::type_identity_t<Shared>... shared) {
    parts.scenes(d, shared...);
    parts.itemRules(d, shared...);
    d.hints = parts.hints(shared...);
    d.kit = parts.kit(shared...);
}

} // namespace engine
