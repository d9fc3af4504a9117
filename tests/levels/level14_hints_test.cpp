// Level 14's hint table read by the engine's evaluator: for a state of the game (flags set, the view,
// the items held, the hotspots hidden), which hint a request gives and under which key.
#include "engine/hints/hint_rules.h"
#include "hint_query_state.h"
#include "levels/level14/level14.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

using engine::HintKind;
using engine::PreAction;

std::set<std::string> allFlags() {
    // Taken from the level's definition, so the rows for a late state only have to name the flags
    // that are still missing.
    return hinttest::allFlags(level14::definition());
}
using hinttest::without;

// A new game: only the start flags.
std::set<std::string> fresh() {
    // The two ends of the range come from two calls, which is valid only as long as startFlags()
    // returns a reference to one and the same container.
    return {level14::startFlags().begin(), level14::startFlags().end()};
}

// Filled by position: view, flags, held and hidden make up the request, and the fields from kind
// on are the hint expected for it.
struct Row {
    const char* what;
    std::string view;
    std::set<std::string> flags;
    std::vector<int> held;
    // Names of the hotspots already gone from a hub. The main2 row uses it; the others leave it
    // empty.
    std::set<std::string> hidden;
    HintKind kind;
    std::string room; // go-to
    int number;       // go-to and hotspot: HID; item: frame; clue and spot: page
    // A key belongs to a request, not to a destination: the cauldron at main2, HID 30, is expected
    // under 464 from zoom32 and under 401 from iner3. In turn, the Eye at the bell and Piece16 at
    // the mortar share key 10.
    std::optional<int> key;
    // Two iner3 rows set this: LastFrame before the Mortar's item hint, ShowSlot before the go-to
    // to the cauldron. The rest leave it out and so expect None.
    PreAction pre = PreAction::None;
};

TEST(Level14, HintRequestsByViewStateAndKey) {
    const engine::HintTable table = level14::hintTable();
    const std::set<std::string> all = allFlags();
    // The state for the iner3 row that goes to the cauldron. It is built upwards from the start
    // flags, whereas the other late states are cut down from `all`, so a flag added to the level
    // later does not slip into it.
    std::set<std::string> bookShut = fresh();
    for (const char* f :
         {"click_11",     "broom_taken",  "i1_Hit",         "clue1_seen",    "num1_Corrected", "bottle_taken",
          "click_1",      "eye1_taken",   "eye2_taken",     "i30_Hit",       "i31_Hit",        "bell_taken",
          "click_2",      "clue2_seen",   "num2_Corrected", "book_taken",    "click_3",        "piece1_taken",
          "piece2_taken", "piece3_taken", "piece4_taken",   "piece5_taken",  "piece6_taken",   "piece7_taken",
          "piece8_taken", "i13_Hit",      "i14_Hit",        "i15_Hit",       "i16_Hit",        "i17_Hit",
          "i18_Hit",      "i19_Hit",      "i40_Hit",        "grinding_taken"}) {
        // Inserting into a set makes it harmless if a name here is also a start flag.
        bookShut.insert(f);
    }
    // The expected item depends on the view as well as on the slots: at zoom22 with {Eye, Piece16}
    // held the answer is Piece16, although the Eye comes first. In zoom4 the flags decide: with
    // eye2_taken, i31_Hit and bell_taken missing, the hint is BottleWithEye under 11 even with
    // nothing held.
    const std::vector<Row> rows = {
        {"a fresh hub: the first hotspot", "main1", fresh(), {}, {}, HintKind::Hotspot, "", 1, {}},
        {"main2 with 19 and 21 to 29 gone: HID 20 before 30",
         "main2",
         fresh(),
         {},
         {"zoom8", "zoom20", "zoom19", "zoom28", "zoom23", "zoom7", "zoom21", "zoom30", "zoom10", "zoom12"},
         HintKind::Hotspot,
         "",
         20,
         {}},
        {"the cauldron shut: its free spot", "zoom31", fresh(), {}, {}, HintKind::Spot, "", 43, {}},
        {"the cauldron shut, at the bottle: go to it",
         "zoom32",
         fresh(),
         {},
         {},
         HintKind::GoTo,
         "main2",
         30,
         464},
        {"an Eye held at the bell",
         "zoom4",
         fresh(),
         {level14::Eye},
         {},
         HintKind::Item,
         "",
         level14::Eye,
         10},
        {"one Eye placed, the second still in its bottle",
         "zoom4",
         without(all, {"eye2_taken", "i31_Hit", "bell_taken"}),
         {},
         {},
         HintKind::Item,
         "",
         level14::BottleWithEye,
         11},
        {"the smoke", "zoom6", fresh(), {}, {}, HintKind::None, "", 0, {}},
        {"zoom16", "zoom16", fresh(), {}, {}, HintKind::None, "", 0, {}},
        {"zoom29", "zoom29", all, {}, {}, HintKind::None, "", 0, {}},
        {"the book's view, the ground Mortar next: its item, back first",
         "iner3",
         without(all, {"marot_taken", "i39_Hit"}),
         {},
         {},
         HintKind::Item,
         "",
         level14::Mortar,
         152,
         PreAction::LastFrame},
        {"the book's view, steps 1 to 34 met and the card book shut: the cauldron under 401",
         "iner3",
         bookShut,
         {},
         {},
         HintKind::GoTo,
         "main2",
         30,
         401,
         PreAction::ShowSlot},
        {"zoom5 before its lock: clue page 2 under 22",
         "zoom5",
         without(all, {"num2_Corrected", "book_taken", "click_3"}),
         {},
         {},
         HintKind::Clue,
         "",
         2,
         22},
        {"the Broom's item hint shares key 2 with the Bell's",
         "zoom2",
         std::set<std::string>{"broom_taken"},
         {},
         {},
         HintKind::Item,
         "",
         level14::Broom,
         2},
        {"zoom2 after lock 1: nothing", "zoom2", all, {}, {}, HintKind::None, "", 0, {}},
        {"a piece held at the mortar",
         "zoom22",
         fresh(),
         {level14::Eye, level14::Piece16},
         {},
         HintKind::Item,
         "",
         level14::Piece16,
         10},
    };
    hinttest::expectRows(table, rows);
}

} // namespace
