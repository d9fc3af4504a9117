// Level 7's hint table read by the engine's evaluator: for a state of the game (flags set, the view,
// the stop labels of its clips, the items held in slot order, hidden hotspots, suppressed hints),
// which hint a request gives and under which paid-once number.
#include "engine/hints/hint_rules.h"
#include "hint_query_state.h"
#include "levels/level7/level7.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace {

using engine::HintKind;
using engine::PreAction;

// One row pairs a state of the game with the hint expected from it. Rows fill the fields by
// position, so a new field belongs at the end with a default, as with pre, or every row below
// needs changing.
struct Case {
    const char* what;
    std::string view;
    std::set<std::string> flags;
    // Maps a clip to the label it is stopped at. The lock rows with KAnim at "s1" expect a hint
    // for the lock, while the row with it at "s2" expects Back.
    std::map<std::string, std::string> stops;
    // A vector because slot order decides between items that fit equally: in zoom37, {46, 9, 44}
    // expects 46 and {44, 46} expects 44. Where the flags single out an item the order gives way,
    // as in iner4, where {16, 2} still expects 2.
    std::vector<int> held;
    // Hidden hotspots are given by view name, whereas the suppressed hints in the next field are
    // given by hint number.
    std::set<std::string> hidden;
    std::set<int> seen;
    HintKind kind;
    std::string room; // go-to
    int number;       // go-to and hotspot: HID; item: frame; clue and spot: page
    // Empty means the key is not compared, not that the hint must come without one.
    std::optional<int> key;
    // Compared in every row, so a row that leaves it out asserts that nothing is done before the
    // hint.
    PreAction pre = PreAction::None;
};

const std::set<std::string> kHubDone = {"knife_taken1", "plier_taken1", "steel_taken1", "broomstick_taken1",
                                        "rope_taken2",  "stick_taken1", "steel_taken2", "hook_taken1",
                                        "key_taken1",   "key_hit1"};
// The base set is taken by value, so the shared constants stay unchanged however many rows extend
// them. With kMain2Spots and {"zoom11", "zoom12"}, the result holds 8 + 2 = 10 names.
std::set<std::string> with(std::set<std::string> a, std::initializer_list<const char*> more) {
    // The range insert builds a std::string from each pointer and ignores a name that is already
    // in the set.
    a.insert(more.begin(), more.end());
    return a;
}
// Hiding these pushes main2's room scan on to its later hotspots. With the flags of their rows,
// hiding these alone expects 18; adding zoom11 and zoom12 and suppressing 18 expects 21; adding
// zoom13 as well expects 33; and once zoom35 is hidden too the answer is Back.
const std::set<std::string> kMain2Spots = {"zoom10", "zoom40", "zoom8",  "zoom9",
                                           "zoom19", "zoom20", "zoom32", "zoom17"};

// Checks both the hint and the number it is paid under. The zoom5, zoom18 and zoom28 rows without
// the axe all expect main1's hint 5 under key 1, so the same missing step keeps one number
// whichever view asks. The reverse does not hold: key 644 appears for different items in different
// views, so a key alone does not tell which item is meant.
TEST(Level7, HintRequestsGiveTheStepOfTheViewUnderItsSharedNumber) {
    // Copied out by value, so the table does not depend on how long the definition it came from
    // lives.
    const engine::HintTable table = level7::definition().hints;
    // The wall still at its first label. The row that puts the same clip at "s3" instead expects a
    // spot on page 16 in the same view, with no flag set.
    const std::map<std::string, std::string> wallWhole = {{"wall", "s1"}};
    const std::map<std::string, std::string> locked = {{"KAnim", "s1"}};
    // Rows set just the state their rule needs and need not describe a whole game: the broken wall
    // row has no flag at all, not even the axe's. When a rule gains a condition, the rows that
    // reach it may need that flag or label added.
    const Case cases[] = {
        {"hub at the start", "main1", {}, {}, {}, {}, {}, HintKind::Hotspot, "", 1, {}},
        {"wooden wall without the axe", "zoom5", {}, wallWhole, {}, {}, {}, HintKind::GoTo, "main1", 5, 1},
        {"a pumpkin without the axe shares it",
         "zoom18",
         {"eye_taken2"},
         {},
         {},
         {},
         {},
         HintKind::GoTo,
         "main1",
         5,
         1},
        {"lock 2 without the axe shares it", "zoom28", {}, locked, {}, {}, {}, HintKind::GoTo, "main1", 5, 1},
        {"wooden wall with the axe",
         "zoom5",
         {"axe_taken1"},
         wallWhole,
         {6},
         {},
         {},
         HintKind::Item,
         "",
         6,
         2},
        {"broken wall with its key", "zoom5", {}, {{"wall", "s3"}}, {}, {}, {}, HintKind::Spot, "", 16, {}},
        {"key wall before the table", "zoom6", {}, wallWhole, {}, {}, {}, HintKind::GoTo, "main1", 2, 3},
        {"first door before the table", "zoom7", {}, {}, {}, {}, {}, HintKind::GoTo, "main1", 2, 3},
        {"first door open", "zoom7", {"key_hit1"}, {}, {}, {}, {}, HintKind::Spot, "", 8, {}},
        {"broom without the knife",
         "iner1",
         {},
         {},
         {},
         {},
         {},
         HintKind::GoTo,
         "main1",
         2,
         3,
         PreAction::ShowSlot},
        {"fire with camphor held", "zoom11", {}, {}, {11, 10}, {}, {}, HintKind::Item, "", 11, 644},
        {"fire with the matchbox after camphor",
         "zoom11",
         {"camphor_hit1"},
         {},
         {10},
         {},
         {},
         HintKind::Item,
         "",
         10,
         655},
        {"fire with the ball after the matchbox",
         "zoom11",
         {"camphor_hit1", "matchbox_hit1"},
         {},
         {8},
         {},
         {},
         HintKind::Item,
         "",
         8,
         666},
        {"fire done points at lock 1",
         "zoom11",
         {"camphor_taken1", "matchbox_taken1", "crystalball_taken1", "camphor_hit1", "matchbox_hit1",
          "crystalball_hit1", "magicstick_taken1"},
         {},
         {},
         {},
         {},
         HintKind::GoTo,
         "main2",
         20,
         19},
        {"lock 1 with its clue",
         "zoom12",
         {"camphor_taken1", "matchbox_taken1", "crystalball_taken1", "Clue1_Saw"},
         locked,
         {},
         {},
         {},
         HintKind::Clue,
         "",
         1,
         21},
        {"magic stick held, asked on main2",
         "main2",
         {"magicstick_taken1"},
         {},
         {12},
         {},
         {},
         HintKind::Item,
         "",
         12,
         22},
        {"magic stick held, asked in zoom14",
         "zoom14",
         with(kHubDone,
              {"camphor_taken1", "matchbox_taken1", "crystalball_taken1", "Clue1_Saw", "magicstick_taken1"}),
         {},
         {12},
         {},
         {},
         HintKind::Run,
         "",
         0,
         {}},
        {"cauldron's first spot", "main2", {}, {}, {}, kMain2Spots, {}, HintKind::Hotspot, "", 18, {}},
        {"cauldron's second spot",
         "main2",
         {"eye_taken1", "cluepumpkin_taken1"},
         {},
         {},
         with(kMain2Spots, {"zoom11", "zoom12"}),
         {18},
         HintKind::Hotspot,
         "",
         21,
         {}},
        {"lock 6 on main2 once the range is done",
         "main2",
         {"magicstick_hit1", "key_taken2"},
         {},
         {},
         with(kMain2Spots, {"zoom13", "zoom11", "zoom12"}),
         {},
         HintKind::Hotspot,
         "",
         33,
         {}},
        {"main2 done, lock 6 gone",
         "main2",
         {"magicstick_hit1", "key_taken2"},
         {},
         {},
         with(kMain2Spots, {"zoom13", "zoom11", "zoom12", "zoom35"}),
         {},
         HintKind::Back,
         "",
         0,
         {}},
        {"exit door: the lowest slot wins",
         "zoom37",
         {},
         {},
         {46, 9, 44},
         {},
         {},
         HintKind::Item,
         "",
         46,
         666},
        {"exit door with the pumpkin with eyes first",
         "zoom37",
         {},
         {},
         {44, 46},
         {},
         {},
         HintKind::Item,
         "",
         44,
         644},
        {"symbols examined before the first",
         "iner5",
         {},
         {},
         {},
         {},
         {},
         HintKind::GoTo,
         "main3",
         22,
         40,
         PreAction::ShowSlot},
        {"paper examined", "iner8", {}, {}, {}, {}, {}, HintKind::GoTo, "main3", 29, 40, PreAction::ShowSlot},
        {"lock 4 without the fourth chocolate",
         "zoom33",
         {"chocolate_taken2"},
         locked,
         {},
         {},
         {},
         HintKind::GoTo,
         "main3",
         29,
         41},
        {"lock 4 without the first chocolate",
         "zoom33",
         {"chocolate_taken2", "chocolate_taken4"},
         locked,
         {},
         {},
         {},
         HintKind::GoTo,
         "main2",
         13,
         41},
        {"carved pumpkin: the knife before the eyes",
         "iner4",
         {},
         {},
         {16, 2},
         {},
         {},
         HintKind::Item,
         "",
         2,
         644},
        {"carved pumpkin: the eyes once cut",
         "iner4",
         {"knife_hit2"},
         {},
         {2, 16},
         {},
         {},
         HintKind::Item,
         "",
         16,
         644},
        {"clue pumpkins: the second after the first",
         "iner9",
         {"pumpkin_hit1"},
         {},
         {23},
         {},
         {},
         HintKind::Item,
         "",
         23,
         644},
        {"hook: the broom before its parts",
         "iner3",
         {"broomstick_taken1", "knife_taken1"},
         {},
         {},
         {},
         {},
         HintKind::Item,
         "",
         1,
         77,
         PreAction::LastFrame},
        {"lock 6 with its clue",
         "zoom35",
         {"cluepumpkin_taken1", "cluepumpkin_taken2", "cluepumpkin_taken3", "Clue14_Saw"},
         locked,
         {},
         {},
         {},
         HintKind::Clue,
         "",
         6,
         223},
        {"lock 5 open, its symbol taken",
         "zoom34",
         {"chocolate_taken4", "eye_taken3", "doorsymbol_taken2"},
         {{"KAnim", "s2"}},
         {},
         {},
         {},
         HintKind::Back,
         "",
         0,
         {}},
    };
    // The checks in the loop are EXPECTs, so a row that fails does not keep the later ones from
    // running.
    for (const Case& c : cases) {
        // Puts the row's name into each failure message; without it, failures from different rows
        // would all point at the same few lines below.
        SCOPED_TRACE(c.what);
        // Built anew for each row, so flags, stops or suppressed hints of one row cannot leak into
        // the next.
        hinttest::State s;
        s.at = c.view;
        s.flags = c.flags;
        s.stops = c.stops;
        s.held = c.held;
        s.hiddenSpots = c.hidden;
        s.seen = c.seen;
        // The choice is one struct for every kind of hint, and the kind says which of its fields
        // count. The checks below therefore branch on the expected kind.
        const engine::HintChoice got = engine::chooseHint(table, s);
        EXPECT_EQ(got.kind, c.kind);
        if (c.kind == HintKind::GoTo) {
            EXPECT_EQ(got.room, c.room);
        }
        // Go-to and hotspot hints both carry a hint number; a go-to hint also names the room,
        // compared above. The row for lock 4 without the fourth chocolate thus expects room main3
        // and number 29.
        if (c.kind == HintKind::GoTo || c.kind == HintKind::Hotspot) {
            EXPECT_EQ(got.hid, c.number);
        } else if (c.kind == HintKind::Item) {
            EXPECT_EQ(got.item, c.number);
        } else if (c.kind == HintKind::Clue || c.kind == HintKind::Spot) {
            // Run and Back match none of these branches, so the 0 in the number column of their
            // rows is a filler that is not compared.
            EXPECT_EQ(got.page, c.number);
        }
        // Rows with {} skip this check. Give a row a number here whenever its key matters, since
        // otherwise a changed key goes unnoticed.
        if (c.key) {
            EXPECT_EQ(got.key, c.key);
        }
        EXPECT_EQ(got.pre, c.pre);
    }
}

} // namespace
