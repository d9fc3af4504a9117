// A level's hints as rows: per view an ordered list of rows (room hint ranges and step rules), each a
// condition over the level's state with an outcome; shared decision lists, item hint paths, clue pages,
// puzzle-hint panels and puzzle skips; and the level's setting of each hint variation point. One
// evaluator (hint_rules.h) reads them; a level's special case is a hook, not a second evaluator.
//
// A level writes, for example:
//   t.main1Arr = {"", "3", "5"};                     // HID 1 opens "zoom3", HID 2 "zoom5"
//   t.lists = {{"door", {{{}, unset("lamp_taken"), goTo("main2", 4)}, ...}}};
//   t.views = {
//       {"main1", {{{}, {}, range(1, 2)}, {{}, {}, hotspot(17)}, {{}, {}, back()}}},
//       {"zoom7", {{{"WAnim", "s1"}, unset("jug_taken"), goTo("main4", 12)},
//                  {{"WAnim", "s1"}, unset("clue_seen"), item(6, 3)},
//                  {{"WAnim", "s2"}, {}, list("door", 1, 16)}}},
//       {"iner2", {{{}, isSet("page_taken"), goTo("main3", 11).showingSlot()}}},
//   };
#pragma once

#include "engine/api/level_settings.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class GameFace;

// What a condition may read of the running level.
class HintQuery {
public:
    virtual ~HintQuery() = default;
    virtual std::string view() const = 0;                      // the game clip's current label
    virtual bool flag(std::string_view name) const = 0;        // a level flag
    virtual int count(std::string_view name) const = 0;        // a level counter
    virtual std::string stop(std::string_view clip) const = 0; // current label of a clip in the view
    virtual std::vector<int> heldVisible() const = 0;          // item frame of each visible slot, 1..30
    virtual bool hotspotVisible(const std::string& name) const = 0;
    virtual bool suppressed(int hid) const = 0; // seeHintArr[hid] is 1
};

// A predicate over the level's state; combine with &&, || and !.
struct Condition {
    std::function<bool(const HintQuery&)> test;

    Condition() = default;
    template <typename F>
    requires std::is_invocable_r_v<bool, F, const HintQuery&> Condition(F f) : test(std::move(f)) {}
    bool operator()(const HintQuery& q) const { return !test || test(q); }
    explicit operator bool() const { return static_cast<bool>(test); }
};
inline Condition operator&&(Condition a, Condition b) {
    return Condition([a, b](const HintQuery& q) { return a(q) && b(q); });
}
inline Condition operator||(Condition a, Condition b) {
    return Condition([a, b](const HintQuery& q) { return a(q) || b(q); });
}
inline Condition operator!(Condition a) {
    return Condition([a](const HintQuery& q) { return !a(q); });
}
inline Condition isSet(std::string flag) {
    return Condition([f = std::move(flag)](const HintQuery& q) { return q.flag(f); });
}
inline Condition unset(std::string flag) {
    return Condition([f = std::move(flag)](const HintQuery& q) { return !q.flag(f); });
}
// True while every one of these flags is set (none: always).
inline Condition allSet(std::vector<std::string> flags) {
    return Condition([f = std::move(flags)](const HintQuery& q) {
        for (const auto& name : f) {
            if (!q.flag(name)) {
                return false;
            }
        }
        return true;
    });
}
// True while any of these flags is unset.
inline Condition anyUnset(std::vector<std::string> flags) {
    return !allSet(std::move(flags));
}
// A visible inventory slot holds the item.
inline Condition holds(int item) {
    return Condition([item](const HintQuery& q) {
        for (int held : q.heldVisible()) {
            if (held == item) {
                return true;
            }
        }
        return false;
    });
}

// The state a row depends on: the stop label of an animated clip of the view; empty: any state.
struct Stop {
    std::string clip;
    std::string label;
};

enum class HintKind {
    None,     // a view or rule that gives nothing
    Range,    // room hint range: hotspot ids first..last
    Hotspot,  // hotspot hint through the step charge (ComeId 0)
    GoTo,     // jump to a room view and glow hotspot `hid`
    Item,     // hand or glow from item `number`
    HeldItem, // item hint on the first visible slot holding one of `items`
    Clue,     // clue panel at page `number` (0: the level's clue page table)
    Spot,     // glow on spot page `number` (free)
    Back,     // back-arrow hint (free)
    List,     // rows first..last (0, 0: all) of the shared decision list `list`
    Run,      // the level's own step for a case no other kind says (free)
    Scan,     // item hint for the lowest visible slot whose item fits a scan row (each with its key)
};

// A scan row: the item, a condition that must hold with it, and the step key of its hint.
struct ScanRow {
    int item = 0;
    Condition when;
    int key = 0;
};

// Steps run before the hint shows.
enum class PreAction {
    None,
    ShowSlot,  // the examined item's slot is shown again (the hint leaves the inner view)
    LastFrame, // back to the view the inner view was opened from
    BackFrame, // the examined slot shown again, then to the view in `backFrame`
    RoomFirst, // the examined slot shown again and the game sent to `room` before the hint shows there
    Move,      // the game goes to `moveTo` at once (free, no visited hotspot), the hint follows there
};

struct Hint {
    HintKind kind = HintKind::None;
    int hid = 0;
    std::string room; // GoTo: `backGoLabel` ("" leaves it as it is)
    int number = 0;   // Item: invDisNo; Clue: page; Spot: DummyNo
    int first = 0, last = 0;
    std::vector<int> items;
    std::string list;
    std::optional<int> key; // `zoomID` of a step hint; unset: the value it holds
    PreAction pre = PreAction::None;
    std::string moveTo;                    // Move
    std::function<void(GameFace&)> action; // Run
    std::vector<ScanRow> scan;             // Scan
    bool free = false;                     // Hotspot: shown at once, never charged
    bool hidKey = false; // Hotspot: charged once per HID in `SarrShownHint`, as a range's hotspot

    Hint showingSlot() const {
        Hint h = *this;
        h.pre = PreAction::ShowSlot;
        return h;
    }
    Hint inRoomFirst(std::string roomView) const {
        Hint h = *this;
        h.pre = PreAction::RoomFirst;
        h.room = std::move(roomView);
        return h;
    }
    Hint returningToLastFrame() const {
        Hint h = *this;
        h.pre = PreAction::LastFrame;
        return h;
    }
    Hint goingToBackFrame() const {
        Hint h = *this;
        h.pre = PreAction::BackFrame;
        return h;
    }
    Hint afterMovingTo(std::string view) const {
        Hint h = *this;
        h.pre = PreAction::Move;
        h.moveTo = std::move(view);
        return h;
    }
    Hint freeOfCharge() const {
        Hint h = *this;
        h.free = true;
        return h;
    }
    Hint chargedByHotspot() const {
        Hint h = *this;
        h.hidKey = true;
        return h;
    }
    Hint underKey(int k) const {
        Hint h = *this;
        h.key = k;
        return h;
    }
};

inline Hint range(int first, int last) {
    return {.kind = HintKind::Range, .first = first, .last = last};
}
inline Hint hotspot(int hid, std::optional<int> key = std::nullopt) {
    return {.kind = HintKind::Hotspot, .hid = hid, .key = key};
}
inline Hint goTo(std::string room, int hid, std::optional<int> key = std::nullopt) {
    return {.kind = HintKind::GoTo, .hid = hid, .room = std::move(room), .key = key};
}
inline Hint item(int frame, std::optional<int> key = std::nullopt) {
    return {.kind = HintKind::Item, .number = frame, .key = key};
}
inline Hint heldItem(std::vector<int> frames, std::optional<int> key = std::nullopt) {
    return {.kind = HintKind::HeldItem, .items = std::move(frames), .key = key};
}
inline Hint clue(int page = 0, std::optional<int> key = std::nullopt) {
    return {.kind = HintKind::Clue, .number = page, .key = key};
}
inline Hint spot(int page) {
    return {.kind = HintKind::Spot, .number = page};
}
inline Hint back() {
    return {.kind = HintKind::Back};
}
inline Hint nothing() {
    return {.kind = HintKind::None};
}
inline Hint list(std::string name, int first = 0, int last = 0) {
    return {.kind = HintKind::List, .first = first, .last = last, .list = std::move(name)};
}

inline Hint scan(std::vector<ScanRow> rows) {
    return {.kind = HintKind::Scan, .scan = std::move(rows)};
}

// Only the move: the game goes to the view and nothing else shows.
inline Hint move(std::string view) {
    return nothing().afterMovingTo(std::move(view));
}

inline Hint run(std::function<void(GameFace&)> action) {
    return {.kind = HintKind::Run, .action = std::move(action)};
}

// One row: when the view's clip stands at `stop` and `when` holds, `hint` decides. A range or list
// row that yields nothing falls through to the next row.
struct HintRow {
    Stop stop;
    Condition when;
    Hint hint;
};

// A view's or a list's rows, in order.
using HintRows = std::vector<HintRow>;

// Row builders: `hint` decides at `stop` when `when` holds; `always` decides whatever holds.
inline HintRow row(Stop stop, Condition when, Hint hint) {
    return {std::move(stop), std::move(when), std::move(hint)};
}
inline HintRow row(Condition when, Hint hint) {
    return {{}, std::move(when), std::move(hint)};
}
inline HintRow always(Hint hint) {
    return {{}, {}, std::move(hint)};
}

// One step of a level's walkthrough: while `when` holds it is the step due, and `hint` points at it.
// A level lists its steps in order once; its views take rows from the list.
struct WalkStep {
    Condition when;
    Hint hint;
};

// Where walkthrough rows stand: at a clip stop, while a further condition holds, and under keys from
// `key` on, `by` more per step (no key: each hint keeps its own).
struct WalkRows {
    Stop at;
    Condition also;
    std::optional<int> key;
    int by = 1;
    // Each row but the first also needs the step of the row before it passed (its condition no longer
    // holding), so the view hints one step after another rather than the first one open.
    bool chained = false;
    std::optional<std::size_t> after;      // the step the first row needs passed
    std::function<Hint(const Hint&)> form; // the view's form of each hint (an inner view's slot shown first)
};

// A step a view takes out of the walkthrough's order: the step, its key in the view (none: the run's
// key, if any), and the view's own hint for it (none: the step's).
struct WalkPick {
    std::size_t step = 0;
    std::optional<int> key = std::nullopt;
    std::optional<Hint> hint = std::nullopt;
};

// Rows for the picked steps in the order given.
inline HintRows walkRows(const std::vector<WalkStep>& steps, const std::vector<WalkPick>& picks,
                         const WalkRows& how = {}) {
    HintRows rows;
    std::optional<int> key = how.key;
    for (std::size_t i = 0; i < picks.size(); ++i) {
        const WalkPick& p = picks[i];
        const WalkStep& s = steps.at(p.step);
        Condition when = how.also ? (s.when && how.also) : s.when;
        const std::optional<std::size_t> before =
            i == 0 ? how.after : (how.chained ? std::optional<std::size_t>(picks[i - 1].step) : std::nullopt);
        if (before) {
            when = !steps.at(*before).when && when;
        }
        Hint h = p.hint ? *p.hint : s.hint;
        if (const std::optional<int> k = p.key ? p.key : key) {
            h = h.underKey(*k);
        }
        rows.push_back({how.at, std::move(when), how.form ? how.form(h) : std::move(h)});
        if (key) {
            *key += how.by;
        }
    }
    return rows;
}

// Rows for steps[first] .. steps[last] in order.
inline HintRows walkRows(const std::vector<WalkStep>& steps, std::size_t first, std::size_t last,
                         const WalkRows& how = {}) {
    std::vector<WalkPick> picks;
    for (std::size_t n = first; n <= last; ++n) {
        picks.push_back({.step = n});
    }
    return walkRows(steps, picks, how);
}

// A view's rows built from parts, joined in order.
inline HintRows operator+(HintRows a, const HintRows& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ViewHints {
    std::string view;
    HintRows rows;
};

struct HintList {
    std::string name;
    HintRows rows;
};

// Where the hand of an item hint goes: path frame (9 and on) of `InvenHintpath_mc`; 0 glows the
// item's slot alone.
struct ItemPath {
    std::string view;
    Stop stop;
    Condition when;
    std::vector<int> items; // empty: any item
    int frame = 0;
    bool glowSound = false; // "glSound" with a slot glow
};

// A clue page by view and state (levels whose showHint holds the table).
struct CluePage {
    std::string view;
    Condition when;
    int page = 0;
};

// A puzzle-hint panel `hint<n>` in its view.
struct PuzzlePanel {
    int number = 0;
    std::string view; // set up on each entry of this view; empty: the level calls hintfun itself
    Condition shown;  // its visibility at set-up (hidden once solved, shown once its clues were seen)
};

// A skippable puzzle: its buttons, the numbers passed to the shell and what the solve does.
struct PuzzleSkip {
    std::string view;   // armed on each entry of this view; empty: the level calls armSkip
    int skipNumber = 1; // n: the shell answers yes through skipcoinfun<n>
    int puzzle = 1;     // k: the charge's callback is Puzzle<k>
    std::string skipButton = "skip";
    std::string videoButton = "video"; // "" : none
    std::vector<std::string> badges;   // price badges hidden with the buttons
    Condition gate;                    // the clue gate of the puzzle
    std::string solvedFlag;
    std::string testFlag; // the flag tested before charging; empty: the solved flag
    bool alwaysPay = false;
    std::string clip; // the puzzle's animation clip, played from frame 2 500 ms after the solve
    std::function<void(GameFace&)> solve; // the level's steps at the solve; the clip still plays after
    std::function<void(GameFace&)> play;  // replaces playing `clip` (the kit's board side)
    int video = 1;
    std::string videoUrl;
};

enum class CluePageChoice { Field, Table, Fixed }; // `hintId` by the rules; table in showHint; fixed and free
enum class ClueClose { BtnClose, But, Both };
enum class GoToTarget { BackGoLabel, BackFrame };
enum class BackArrowForm { Glow, Frame2Holder, Frame1Holder };
enum class PanelForm { None, Free, Paid };
// The click before the request (or inside it), after it, or both (the chooser's own and the button's).
enum class HintButtonSound { Before, After, Both };

struct HintSettings {
    bool showOnce = false; // show-once guard `ShowEnter`
    // Hiding the overlays also stops the glow sound and puts this notice clip back to frame 1.
    bool hidingStopsGlowSound = false;
    std::string noticeClip;     // "Hintnot_mc"; empty: none
    bool chargeReset = false;   // each request clears the shell's `hintvar`
    bool keyDerivation = false; // zoomID from the kind: go-to HID, item 100 + item, clue 150 + page
    bool freeHints = false;     // no request to the shell at all
    bool hideFirst = true;      // a request first hides earlier hint overlays
    CluePageChoice cluePages = CluePageChoice::Field;
    int clueFallbackPage = 0; // a table without a row opens this page (0: none)
    ClueClose clueClose = ClueClose::BtnClose;
    std::string hintcloseSound = "ClickSnd1";
    std::string hideHintSound = "CloseBtn";
    bool closeShowsCoinButton = false;
    bool clueHidesCoinButton = false;
    bool clueDimsCoinButton = false; // while hidden it is also at alpha 0.8 and takes no input
    bool clueHidesMessage = false;
    GoToTarget goToTarget = GoToTarget::BackGoLabel;
    bool goToShowsSlot = false; // showHint shows the examined slot again before a jump
    // Before a go-to hint jumps, `backFrame` is set from its hotspot id by this table (HID, label).
    std::vector<std::pair<int, std::string>> goToBackFrames;
    // A go-to rule writes its room into `backFrame` before the charge, so a declined charge leaves the
    // back arrow leading there (with the BackFrame target the jump then goes there too).
    bool goToSetsBackFrame = false;
    int coinFlightMs = 600;
    bool inputOffDuringFlight = false;
    bool refreshBeforeShow = false;
    BackArrowForm backArrow = BackArrowForm::Glow;
    bool itemHidesHotspot = false;
    bool inputOffDuringHand = false;
    bool itemSound = true; // "glSound1" with the hand
    // The item hint's scroll-arrow glow and its glow on the slot alone play "glSound" too.
    bool itemGlowSound = false;
    PanelForm panels = PanelForm::None;
    Press panelPress = Press::Click;
    HintButtonSound buttonSound = HintButtonSound::Before;
    std::string counter = "Nearnbtn1";
    // `seeHintArr` has at least this many entries (index 0 included), so entries past the room hint
    // table's hotspot ids can be marked too; 0: as many as `main1Arr`.
    std::size_t suppressionEntries = 0;
    // Level UI clips.
    std::string walkthroughUrl;
    Press languagePress = Press::Click;
    std::string languageSound = "ClickSnd1";       // empty: the language button is silent
    std::string silentLanguageSound = "ClickSnd1"; // the click of the title page's silent form
    bool languageOwnPlayer = false;     // the language button clicks through `playsound1`, not `playsound`
    bool languageSoundFirst = false;    // the language button clicks before the shell's panel opens
    std::string menuSound = "CloseBtn"; // after the play screen's menu button left the level
    Press menuPress = Press::Click;     // the event the play screen's menu button acts on
    bool menuSoundFirst = false;        // the menu button clicks before it leaves rather than after
    std::string socialUrl;              // the maker's social page; empty: the social link opens nothing
    Press socialPress = Press::Down;    // the event the social link acts on
};

struct HintTable {
    HintSettings settings;
    std::vector<std::string> main1Arr; // by HID: the close-up number its hotspot "zoom" + n opens
    std::vector<ViewHints> views;
    std::vector<HintList> lists;
    std::vector<ItemPath> paths;
    std::vector<CluePage> cluePages;
    std::vector<PuzzlePanel> panels;
    std::vector<PuzzleSkip> skips;
    // Special cases: the back-arrow hint's own form (true: shown; false: the engine's form), and a
    // press of the hint button the level takes itself (true: taken, no click and no rows).
    std::function<bool(GameFace&)> backArrow;
    std::function<bool(GameFace&)> request;
    // The path in the game clip of a hotspot of a view, for a level whose views hold their hotspots
    // in a clip of their own; unset: the hotspot's name.
    std::function<std::string(const std::string& view, const std::string& hotspot)> hotspotPath;
    // After a hotspot, spot, back-arrow or item hint is shown (a tutorial's lock, for one).
    std::function<void(GameFace&, HintKind)> shown;
};

} // namespace engine
