// Level 9's hint table read by the engine's evaluator: for the flags set and the view, which hint a
// request gives and under which key.
#include "engine/hints/hint_rules.h"
#include "hint_query_state.h"
#include "levels/level9/level9.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

using engine::HintKind;
using engine::PreAction;

using hinttest::State;

// The clue views of the hub seen and its three locks open, as after the first strand.
const std::set<std::string> kClues = {"puzzlesolved14", "puzzlesolved15", "puzzlesolved16", "puzzlesolved17"};
// Works on a copy of the base set, so kClues and the sets built from it can be extended row by row
// without affecting each other.
std::set<std::string> with(std::set<std::string> base, std::initializer_list<const char*> more) {
    base.insert(more.begin(), more.end());
    return base;
}
// Must stay below kClues: objects at this scope are built in the order they are written, and this
// one copies kClues while being built. It ends up with 4 + 8 = 12 flags, among them both bow and
// arrow1, so rows for the joined weapon only need to add bowandarrow.
const std::set<std::string> kHubLocks =
    with(kClues, {"puzzlesolved1", "pinksymbol", "puzzlesolved2", "arrow1", "puzzlesolved3", "bladesymbol",
                  "pinksymbol_hit", "bow"});
// Holds none of the hub's flags. In main4, silverkey_hit alone expects hint 21, this whole set
// expects 23, and adding fishhook expects 25.
const std::set<std::string> kFarSide = {"silverkey_hit", "osymbol", "osymbol_hit"};

// There is no column for held items, so item hints here have to follow from the flags: zoom4 with
// pinksymbol set expects item 1.
struct Row {
    const char* what;
    std::string view;
    std::set<std::string> flags;
    HintKind kind;
    std::string room; // go-to
    int number;       // go-to and hotspot: HID; item: frame; clue and spot: page
    std::optional<int> key;
    PreAction pre = PreAction::None;
};

// A key belongs to the view that asks, not to the target. Hint 23 in main4 comes under 38 when
// asked in main4 but under 37 when asked in zoom21, and 38 also covers main4's next step, hint 25.
TEST(Level9, HintRequestsGiveTheStepOfTheView) {
    const engine::HintTable table = level9::hintTable();
    // Several rows check which rule wins when more than one could apply. The iner3 row has the bow
    // but lacks the zoom6 clue, and expects to be sent to main1's hint 1; once bowandarrow is set,
    // the hub expects item 15 and no longer item 2.
    const std::vector<Row> rows = {
        {"the hub: the zoom6 clue first", "main1", {}, HintKind::GoTo, "main1", 1, 8},
        {"the hub with Bow and Arrow both held", "main1", with(kClues, {"bow", "arrow1"}), HintKind::Item, "",
         2, 70},
        {"the hub with the Bow and Arrow made", "main1", with(kHubLocks, {"bowandarrow"}), HintKind::Item, "",
         15, 10},
        {"the hub after the shot: the room scan",
         "main1",
         with(kHubLocks, {"bowandarrow", "bowandarrow_hit"}),
         HintKind::Hotspot,
         "",
         1,
         {}},
        {"main4 before the O symbol", "main4", {"silverkey_hit"}, HintKind::GoTo, "main4", 21, 37},
        {"main4 before the fish hook", "main4", kFarSide, HintKind::GoTo, "main4", 23, 38},
        {"main4 before the door, the same key", "main4", with(kFarSide, {"fishhook"}), HintKind::GoTo,
         "main4", 25, 38},
        {"zoom3 before its clue", "zoom3", {}, HintKind::GoTo, "main1", 5, 3},
        {"zoom3 with its clue: the clue page", "zoom3", kClues, HintKind::Clue, "", 1, 4},
        {"zoom3 open: the Symbol's spot",
         "zoom3",
         with(kClues, {"puzzlesolved1"}),
         HintKind::Spot,
         "",
         1,
         {}},
        {"zoom4 with the Symbol held", "zoom4", with(kClues, {"pinksymbol"}), HintKind::Item, "", 1, 5},
        {"zoom11 with the Bow and Arrow unused: to the hub",
         "zoom11",
         with(kHubLocks, {"bladesymbol_hit", "bowandarrow"}),
         HintKind::Run,
         "",
         0,
         {}},
        {"zoom12 with the Bow and Arrow unused: to the hub",
         "zoom12",
         with(kHubLocks, {"bowandarrow"}),
         HintKind::Run,
         "",
         0,
         {}},
        {"zoom11 with the pattern read: the clue page", "zoom11",
         with(kHubLocks,
              {"bladesymbol_hit", "bowandarrow", "bowandarrow_hit", "cluepaper1", "puzzlesolved30"}),
         HintKind::Clue, "", 4, 21},
        {"iner3 before the zoom6 clue: the slot first",
         "iner3",
         {"bow"},
         HintKind::GoTo,
         "main1",
         1,
         6,
         PreAction::ShowSlot},
        {"iner1 before its reveal", "iner1", {}, HintKind::Spot, "", 15, {}},
        {"zoom16 with the gun used and the key not taken",
         "zoom16",
         {"puzzlesolved20", "pinkball", "gun", "gun_hit"},
         HintKind::Spot,
         "",
         20,
         {}},
        {"zoom16 once the chain is open",
         "zoom16",
         {"puzzlesolved20", "pinkball", "gun", "gun_hit", "silverkey", "silverkey_hit"},
         HintKind::Back,
         "",
         0,
         {}},
        {"zoom21 once the O symbol is in", "zoom21", kFarSide, HintKind::GoTo, "main4", 23, 37},
        {"zoom24 with the yellow key", "zoom24", with(kFarSide, {"fishhook", "fish", "yellowkey"}),
         HintKind::Item, "", 14, 42},
        {"zoom8 has no rules", "zoom8", {}, HintKind::None, "", 0, {}},
        {"zoom55 has no rules", "zoom55", {}, HintKind::None, "", 0, {}},
        {"zoom60 has no rules", "zoom60", {}, HintKind::None, "", 0, {}},
    };
    // Rows carry their flags themselves, so no function for building the state is passed.
    hinttest::expectRows(table, rows);
}

// The room scans pass over suppressed and hidden hotspots; main4's never reaches zoom17 or zoom18.
TEST(Level9, RoomScansSkipSuppressedAndHiddenHotspots) {
    const engine::HintTable table = level9::hintTable();
    // One state serves all three rooms. Each assignment replaces a field whole, and a field not
    // assigned again keeps its value from the room before.
    State state;
    state.at = "main3";
    state.hiddenSpots = {"zoom22", "zoom23"};
    EXPECT_EQ(engine::chooseHint(table, state).hid, 19) << "zoom55 on every request";
    state.at = "main4";
    // These flags put the main4 steps of the table test behind the player, up to the one that
    // expects hint 25 for the door, so that the room scan is what answers.
    state.flags = {"silverkey_hit", "osymbol", "osymbol_hit", "fishhook", "yellowkey_hit"};
    state.hiddenSpots = {"zoom17", "zoom19", "zoom18", "zoom20"};
    // Still in force when main1 is first asked below; it does not disturb that check, which
    // expects 7.
    state.seen = {24};
    EXPECT_EQ(engine::chooseHint(table, state).hid, 25);
    // With these two hidden as well, the scan finds nothing to offer and the answer becomes Back.
    state.hiddenSpots.insert("zoom24");
    state.hiddenSpots.insert("zoom21");
    EXPECT_EQ(engine::chooseHint(table, state).kind, HintKind::Back);
    state.at = "main1";
    state.flags = with(kHubLocks, {"bowandarrow", "bowandarrow_hit"});
    // With the same flags and nothing hidden, the table test expects hint 1 in this room. Hiding
    // these six views takes the scan on to 7.
    state.hiddenSpots = {"zoom6", "zoom7", "zoom9", "zoom10", "zoom2", "zoom4"};
    EXPECT_EQ(engine::chooseHint(table, state).hid, 7) << "zoom60 while the paper lies there";
    // Replaces the 24 left from main4. Suppressing 7, the last hint on offer, leaves Back.
    state.seen = {7};
    EXPECT_EQ(engine::chooseHint(table, state).kind, HintKind::Back);
}

} // namespace
