// Level 6's hint table read by the engine's evaluator: for a state of the game (flags set, the view,
// the stop label of its clip, the items held, the hotspots hidden), which hint a request gives and
// under which key.
#include "engine/hints/hint_rules.h"
#include "hint_query_state.h"
#include "levels/level6/level6.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace {

using engine::HintKind;
using engine::PreAction;
using hinttest::without;

// Keeps the parts of the state as separate fields, and the loop below assembles them. Everything
// up to the key is written out in each row, with {} for what doesn't matter.
struct Row {
    const char* what;
    // The view the request is made from; the go-to target has its own field further down.
    std::string view;
    std::set<std::string> flags;
    std::map<std::string, std::string> stops;
    // In slot order, which counts where several held items would fit.
    std::vector<int> held;
    // Close-ups whose hotspots can't be offered, which is how a row gets past the hotspots to a
    // later rule.
    std::set<std::string> hidden;
    HintKind kind;
    std::string room; // go-to
    int number;       // go-to and hotspot: HID; item: frame; clue and spot: page
    // {} leaves it without a value, as in the hotspot, spot, back and no-hint rows.
    std::optional<int> key;
    PreAction pre = PreAction::None;
};

// Checks the answers together with their keys, because different hints can share one: the go-to of
// zoom15 and the clue page of zoom17 both expect 3.
TEST(Level6, HintRequestsByViewStateAndKey) {
    const engine::HintTable table = level6::hintTable();
    // Taken from the level's definition and used as the state with every step done. Rows then
    // remove the few flags they are about: without Clue_saw51 and num5_Corrected, and with item 7
    // held, zoom22 gives that item under 300, where the full set gives nothing.
    const std::set<std::string> all = hinttest::allFlags(level6::definition());
    // Hiding these four leaves the three main3 rows to differ in flags only. No flag gives the
    // go-to 21, Frame_Clicked gives 23 under the same key 150, and paper_taken2 on top of it gives
    // hotspot 18.
    const std::set<std::string> main3Spots = {"zoom25", "zoom9", "zoom15", "zoom12"};
    // In zoom9 the held items {8, 13, 11} give 13: 8 is passed over and 13 stands before 11. The
    // keys there are 644 for 11, 666 for 13 and 667 for 14, so they can't be worked out from the
    // frame and are listed one by one. In zoom2 the stop label picks the rule: "s1" gives item 1
    // or a go-to, depending on the Handle, "a" with the flower seen gives clue page 1, and an
    // empty label gives nothing.
    const std::vector<Row> rows = {
        {"a fresh hub: the first hotspot", "main1", {}, {}, {}, {}, HintKind::Hotspot, "", 1, {}},
        {"the hub's four first hotspots gone: lock 1 under key 147",
         "main1",
         {},
         {},
         {},
         {"zoom8", "zoom7", "zoom24", "zoom17"},
         HintKind::GoTo,
         "main1",
         19,
         147},
        {"main2 with rose 1 taken: rose 2 under key 149",
         "main2",
         {"rose_taken1"},
         {},
         {},
         {"zoom5"},
         HintKind::GoTo,
         "main2",
         22,
         149},
        {"main3: the button sockets under key 150",
         "main3",
         {},
         {},
         {},
         main3Spots,
         HintKind::GoTo,
         "main3",
         21,
         150},
        {"main3: the paper's way shares key 150",
         "main3",
         {"Frame_Clicked"},
         {},
         {},
         main3Spots,
         HintKind::GoTo,
         "main3",
         23,
         150},
        {"main3 with all else done: the door's hotspot",
         "main3",
         {"Frame_Clicked", "paper_taken2"},
         {},
         {},
         main3Spots,
         HintKind::Hotspot,
         "",
         18,
         {}},
        {"zoom9: the first rose held in slot order, 666",
         "zoom9",
         {},
         {},
         {8, 13, 11},
         {},
         HintKind::Item,
         "",
         13,
         666},
        {"zoom9: rose 11 under 644", "zoom9", {}, {}, {11}, {}, HintKind::Item, "", 11, 644},
        {"zoom9: rose 14 under 667", "zoom9", {}, {}, {14, 12}, {}, HintKind::Item, "", 14, 667},
        {"zoom2 at s1 with the Handle",
         "zoom2",
         {"handle_taken1"},
         {{"close2.HAnim", "s1"}},
         {1},
         {},
         HintKind::Item,
         "",
         1,
         5},
        {"zoom2 at s1 without it",
         "zoom2",
         {},
         {{"close2.HAnim", "s1"}},
         {},
         {},
         HintKind::GoTo,
         "main2",
         20,
         4},
        {"zoom2 at a with the flower seen",
         "zoom2",
         {"flower_Saw1"},
         {{"close2.HAnim", "a"}},
         {},
         {},
         HintKind::Clue,
         "",
         1,
         7},
        {"zoom2 at no label of the three",
         "zoom2",
         {},
         {{"close2.HAnim", ""}},
         {},
         {},
         HintKind::None,
         "",
         0,
         {}},
        {"zoom15: lock 4 under key 3", "zoom15", {}, {}, {}, {}, HintKind::GoTo, "main2", 12, 3},
        {"zoom17 at s1: its clue page shares key 3",
         "zoom17",
         {},
         {{"close17.D", "s1"}},
         {},
         {},
         HintKind::Clue,
         "",
         6,
         3},
        {"zoom23 with its rose: the free spot", "zoom23", {}, {}, {}, {}, HintKind::Spot, "", 5, {}},
        {"zoom24 once lock 6 is open: the back arrow",
         "zoom24",
         {"Clue_saw6", "Clue_saw8", "num6_Corrected"},
         {},
         {},
         {},
         HintKind::Back,
         "",
         0,
         {}},
        {"iner1: lock 1 under 555",
         "iner1",
         {},
         {},
         {},
         {},
         HintKind::GoTo,
         "main1",
         19,
         555,
         PreAction::ShowSlot},
        {"iner2 with every step done: the door under key 2",
         "iner2",
         all,
         {},
         {},
         {},
         HintKind::GoTo,
         "main3",
         18,
         2,
         PreAction::ShowSlot},
        {"iner2 at step 5: back first, then the Photo frame",
         "iner2",
         {"handle_taken1", "i1_Hit", "flower_Saw1", "frame_taken1", "num4_Corrected", "wheel_taken1",
          "wheel_taken2", "Puzzle_true", "wheel_taken3", "num6_Corrected", "Clue_saw6", "Clue_saw7",
          "Clue_saw8", "paper_taken2"},
         {},
         {},
         {},
         HintKind::Item,
         "",
         2,
         539,
         PreAction::BackFrame},
        {"zoom22 after the door lock: nothing", "zoom22", all, {}, {}, {}, HintKind::None, "", 0, {}},
        {"zoom22 with the joined paper unseen: the paper's item hint under 300",
         "zoom22",
         without(all, {"Clue_saw51", "num5_Corrected"}),
         {},
         {7},
         {},
         HintKind::Item,
         "",
         7,
         300},
        {"zoom19 with steps 27 to 35 done and no Button: nothing",
         "zoom19",
         all,
         {},
         {},
         {},
         HintKind::None,
         "",
         0,
         {}},
        {"zoom13 with a Torch held", "zoom13", {}, {}, {3}, {}, HintKind::Item, "", 3, 64},
        {"zoom13 with torch 1 unlit: its spot",
         "zoom13",
         without(all, {"torch_clk1", "num3_Corrected"}),
         {},
         {},
         {},
         HintKind::Spot,
         "",
         15,
         {}},
        {"zoom3 after torch 1: the back arrow", "zoom3", all, {}, {}, {}, HintKind::Back, "", 0, {}},
        {"zoom21: no rule", "zoom21", {}, {}, {}, {}, HintKind::None, "", 0, {}},
    };
    // Rows are independent of each other, so their order only groups the views.
    for (const Row& row : rows) {
        // Puts the row's text into any failure message from within this pass.
        SCOPED_TRACE(row.what);
        // Built anew for each row, so flags, stops or items of an earlier row can't leak into this
        // one.
        hinttest::State state;
        state.at = row.view;
        state.flags = row.flags;
        state.stops = row.stops;
        state.held = row.held;
        // The state's remaining fields keep their defaults; no row here suppresses entries by
        // number.
        state.hiddenSpots = row.hidden;
        // Asks the evaluator directly, with no app running, so a failure lies in the level's
        // table, the evaluator or the expected values.
        const engine::HintChoice choice = engine::chooseHint(table, state);
        // Passes the first step for every row, so rows that leave it out hand over None as their
        // expectation.
        hinttest::expectChoice(choice, row.kind, row.room, row.number, row.key, row.pre);
    }
}

} // namespace
