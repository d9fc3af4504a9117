// Level 4's hint table read by the engine's evaluator: for a state (flags, view, clip stop labels,
// items held), which hint a request gives, under which key, free or charged, and after which move.
#include "engine/hints/hint_rules.h"
#include "hint_query_state.h"
#include "levels/level4/level4.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::HintKind;
using engine::PreAction;
using hinttest::State;

// Stops come before held items, so a row with items but no clip writes {} in between.
State in(std::string view, std::set<std::string> flags, std::map<std::string, std::string> stops = {},
         std::vector<int> held = {}) {
    State s;
    s.at = std::move(view);
    s.flags = std::move(flags);
    s.stops = std::move(stops);
    s.held = std::move(held);
    return s;
}

// The first set is taken by value, so a shared base such as stoneReady stays as it is for the next
// row. Flags already present are simply kept once.
std::set<std::string> with(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}
// The counterpart of with: it cuts steps out of a later state. Removing a flag that isn't there
// does nothing, so a misspelt name would leave the state unchanged without any error.
std::set<std::string> without(std::set<std::string> a, const std::set<std::string>& b) {
    for (const auto& f : b) {
        a.erase(f);
    }
    return a;
}

// The always-taken pick-ups and the steps up to the Bow, as in a game that reached the arrow target.
std::set<std::string> toTheBow() {
    // Holds star_taken2 but neither star_taken1 nor star_taken3, which is why the zoom7 rows add
    // those two themselves. Rows for earlier points in the game remove flags from this set.
    std::set<std::string> f = {"bow_taken1",  "bow_taken2",  "star_taken2", "shovel_taken",  "worm_shovel",
                               "lever_taken", "box_taken",   "key_taken",   "wheel_taken1",  "i6_Hit",
                               "mush_taken1", "mush_taken3", "mush_taken4", "mush_taken7",   "mush_taken9",
                               "bun_taken",   "i41_Hit",     "can_taken",   "i14_Hit",       "plant_taken",
                               "i42_Hit",     "ball_takne",  "i7_Hit",      "puzzlesolved1", "color_Solved",
                               "bow_taken",   "i46_Hit",     "key_taken3",  "man_Down",      "wod_taken",
                               "cutting_Rod", "wood_rod",    "i45_Hit"};
    // Adds i31_Hit to i40_Hit, one flag for each frame of the mushroom stack.
    for (int k = 31; k <= 40; ++k) {
        f.insert("i" + std::to_string(k) + "_Hit");
    }
    return f;
}

// Expected values for one request. Several of them are compared only for some kinds, so a value
// written in a row isn't checked in every case.
struct Row {
    const char* what;
    State state;
    HintKind kind;
    int number; // hotspot and go-to: HID; item: frame; clue and spot: page
    // With nullopt the key isn't compared at all; it doesn't claim that the choice has none.
    std::optional<int> key;
    // Compared for hotspot rows only. In other rows false just tells the reader that nothing is
    // charged.
    bool charged = true;
    std::string room = "";    // go-to target
    // Empty means that no move may happen, and that is checked as well.
    std::string movedTo = ""; // a free move first
};

// Rows for the same view sit together and differ in a flag, a held item or a stop label, so a
// failing one points to the condition that went wrong.
TEST(Level4, HintRequestsGiveTheRowOfTheViewStateAndClipLabel) {
    const engine::HintTable table = level4::hintTable();
    // The base of the two main4 rows. As it stands, with item 10 held, it gives that item's hint;
    // with stone_Rope and i11_Hit added it gives a go-to to zoom3. Both expect key 12.
    const std::set<std::string> stoneReady = {"stone_taken", "rope_taken", "rabbit_Stopped"};
    // Keys are written out because they don't follow from the frame: items 31 in zoom5, 21 in
    // zoom7 and 16 in zoom24 all expect 10, while item 16 asked for in zoom7 expects 524 and a
    // move to zoom24 first. Some rows expect a move and no hint, such as zoom14 at "end" before
    // i45_Hit, which goes to main4 with kind None.
    const std::vector<Row> rows = {
        {"main1 before the eagle: a free glow", in("main1", {}), HintKind::Hotspot, 50, std::nullopt, false},
        {"main1 once the eagle flew: nothing", in("main1", {"eagle_Fly"}), HintKind::None, 0, std::nullopt,
         false},
        {"main2 with Mushroom 1 there: its pick-up glow, charged as hotspot 25", in("main2", {}),
         HintKind::Hotspot, 25, std::nullopt},
        {"main2 with its pick-ups gone: the first hotspot of its range",
         in("main2", {"mush_taken1", "star_taken1", "wod_taken"}), HintKind::Hotspot, 1, std::nullopt},
        {"zoom4 with the Wood held: its item hint, not the range",
         in("zoom4", {"wood_rod", "mush_taken7"}, {}, {15}), HintKind::Item, 15, 288},
        {"zoom4 with the Wood taken but not held: the range", in("zoom4", {"wood_rod", "mush_taken7"}),
         HintKind::Hotspot, 14, std::nullopt},
        {"zoom5 with a Mushroom held", in("zoom5", {}, {}, {31}), HintKind::Item, 31, 10},
        {"zoom5 without: the first mushroom left", in("zoom5", {"mush_taken1"}), HintKind::GoTo, 32, 32, true,
         "main3"},
        {"main4, rabbit at end, Stone to be roped", in("main4", stoneReady, {{"room4.B", "end"}}, {10}),
         HintKind::Item, 10, 12},
        {"main4 later: the lock's hotspot under the same key 12",
         in("main4", with(stoneReady, {"stone_Rope", "i11_Hit"}), {{"room4.B", "end"}}), HintKind::GoTo, 12,
         12, true, "zoom3"},
        {"zoom14 at end before the hub turned: a move to main4 only",
         in("zoom14", {}, {{"close14.B", "end"}}), HintKind::None, 0, std::nullopt, false, "", "main4"},
        {"zoom14 at end once the hub turned: the garden run",
         in("zoom14", {"i45_Hit"}, {{"close14.B", "end"}}), HintKind::GoTo, 25, 109, true, "main2"},
        {"zoom14 at end, the garden done: the clue page 2",
         in("zoom14", without(toTheBow(), {"color_Solved", "bow_taken"}), {{"close14.B", "end"}}),
         HintKind::Clue, 2, 127},
        {"zoom18 with its gate open: clue page 1",
         in("zoom18", {"stone_taken", "rope_taken", "stone_Rope", "i11_Hit"}, {{"close18.B", "s1"}}),
         HintKind::Clue, 1, 48},
        {"zoom18 while its lock plays: nothing", in("zoom18", {"i11_Hit"}, {{"close18.B", ""}}),
         HintKind::None, 0, std::nullopt, false},
        {"zoom7, Bow set, Stars 1 and 3 placed, no Arrow held: nothing",
         in("zoom7", with(toTheBow(), {"star_taken1", "star_taken3", "Bhit1", "Bhit2", "i8_Hit"})),
         HintKind::None, 0, std::nullopt, false},
        {"zoom7 with an Arrow held: to zoom24 for the first shot",
         in("zoom7", with(toTheBow(), {"star_taken1", "star_taken3", "i8_Hit"}), {}, {16}), HintKind::Item,
         16, 524, true, "", "zoom24"},
        {"zoom7 with a Star held: the Star, whatever else is missing", in("zoom7", {}, {}, {21}),
         HintKind::Item, 21, 10},
        {"zoom24 at end with an Arrow held", in("zoom24", {"i8_Hit"}, {{"close24.B", "end"}}, {16}),
         HintKind::Item, 16, 10},
        {"zoom24 at end without: arrow 3 first", in("zoom24", {"i8_Hit"}, {{"close24.B", "end"}}),
         HintKind::GoTo, 9, 9, true, "main4"},
        {"iner3 before the Rod: its slot shown, to zoom2", in("iner3", {"wod_taken"}, {{"inner3.B", "s1"}}),
         HintKind::GoTo, 38, 38, true, "zoom2"},
        {"zoom21 with the Seed held",
         in("zoom21", without(toTheBow(), {"i41_Hit", "can_taken", "i14_Hit", "plant_taken"}),
            {{"close21.B", "s1"}}, {41}),
         HintKind::Item, 41, 69},
        {"zoom21 before the feeding: a move to zoom5",
         in("zoom21", {"mush_taken1", "mush_taken3", "mush_taken4", "mush_taken7", "mush_taken9"},
            {{"close21.B", "s1"}}),
         HintKind::None, 0, std::nullopt, false, "", "zoom5"},
        {"zoom8 with the Shovel there: its spot", in("zoom8", {}), HintKind::Spot, 11, std::nullopt, false},
        {"zoom8 once taken: the back arrow", in("zoom8", {"shovel_taken"}), HintKind::Back, 0, std::nullopt,
         false},
    };
    // The whole Row is passed on to the check, since which fields count depends on its kind.
    hinttest::expectRows(
        table, rows, [](const Row& row) { return row.state; },
        [](const engine::HintChoice& choice, const Row& row) {
            // A wrong kind ends the checks of this row only, because ASSERT returns from the
            // lambda.
            ASSERT_EQ(choice.kind, row.kind);
            // Compared in every row that gets here, so an unexpected move fails even where the
            // hint itself is right.
            EXPECT_EQ(choice.moveTo, row.movedTo);
            // Ties the two fields together: a move is announced exactly when a target is given.
            // Any other first step, such as ShowSlot, passes here as "not a move".
            EXPECT_EQ(choice.pre == PreAction::Move, !row.movedTo.empty());
            hinttest::expectTarget(choice, row.kind, row.room, row.number);
            if (row.kind == HintKind::Hotspot) {
                // The two marks are opposites in these rows. The glow in main1 before the eagle
                // has charged false, so free must be true and scanned false; hotspot 25 in main2
                // is the other way round.
                EXPECT_EQ(choice.free, !row.charged);
                EXPECT_EQ(choice.scanned, row.charged) << "charged under the hotspot list's key";
            }
            if (row.key) {
                EXPECT_EQ(choice.key, row.key);
            }
        });
}

// Asks for paths directly, so the item is an argument and the state needs no held items.
TEST(Level4, ItemHintPathsAndTheHandOverOfTheInnerViews) {
    const engine::HintTable table = level4::hintTable();
    const engine::ItemPath* path = engine::itemPathFor(table, in("zoom5", {}), 31);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->frame, 27);
    // The pointer is used again for a second view, hence the second null check before it is read.
    path = engine::itemPathFor(table, in("zoom14", {"wheel_taken1"}, {{"close14.B", "s1"}}), 6);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->frame, 22);
    // The view is spelt "iner1" but its clip "inner1.B"; a state needs both spellings.
    EXPECT_EQ(engine::chooseHint(table, in("iner1", {}, {{"inner1.B", "s1"}})).pre, PreAction::ShowSlot);
    // The same view without a stop label gives nothing, so the label alone decides between the two
    // results.
    EXPECT_EQ(engine::chooseHint(table, in("iner1", {}, {{"inner1.B", ""}})).kind, HintKind::None);
}

} // namespace
