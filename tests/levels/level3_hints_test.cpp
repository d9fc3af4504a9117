// Level 3's hint table read by the engine's evaluator: for a state (flags, view, clip stop labels,
// items held, hidden hotspots, suppressed entries), which hint a request gives, under which charge
// number, or that it is free.
#include "engine/hints/hint_rules.h"
#include "hint_query_state.h"
#include "levels/level3/level3.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::HintKind;
using hinttest::State;

// One request and its expected answer. The fields are filled by position, so a new one belongs at
// the end or in every row.
struct Row {
    const char* what;
    State state;
    HintKind kind;
    std::string room; // go-to
    int number;       // hotspot and go-to: HID; item: frame; clue and spot: page
    // Not compared for hotspot rows, where the test looks at the scanned mark instead.
    int key;          // the charge number; 0: free (spot, back arrow, nothing)
};

// The defaults can only be dropped from the end: a row that needs suppressed entries alone still
// writes {} for stops, held and hidden, as the main2 rows do.
State in(std::string view, std::set<std::string> flags, std::map<std::string, std::string> stops = {},
         std::vector<int> held = {}, std::set<std::string> hidden = {}, std::set<int> seen = {}) {
    State s;
    s.at = std::move(view);
    s.flags = std::move(flags);
    s.stops = std::move(stops);
    s.held = std::move(held);
    s.hiddenSpots = std::move(hidden);
    s.seen = std::move(seen);
    return s;
}

// Every hotspot of "main1" hidden or suppressed, as after its close-ups were done in order.
State main1Done() {
    // Two separate means empty the view: seven close-ups are hidden by name, and entries 4, 9 and
    // 10 are suppressed by number. The flags cover the steps that would otherwise give a hint of
    // their own.
    return in("main1",
              {"sword_taken1", "stick_taken1", "stone_taken1", "star_taken1", "fire_taken1", "scroll_taken1",
               "key_taken1", "Clue_saw1", "Frame_Clicked", "Clue_saw6"},
              {}, {}, {"zoom9", "zoom8", "zoom10", "zoom4", "zoom2", "zoom6", "zoom5"}, {4, 9, 10});
}

// Each row isolates one condition. In main2, suppressing 21 and 22 gives hotspot 11, and adding 11
// to them moves the answer on to 12.
TEST(Level3, HintRequestsGiveTheRowOfTheViewStateAndClipLabel) {
    const engine::HintTable table = level3::hintTable();
    // A shared base of main1 progress, so that rows for other views differ only in what they are
    // about. The iner1 rows show its effect: with flower_Saw in it the answer is the go-to 9,
    // while scroll_taken1 alone gives the spot on page 26.
    const std::set<std::string> main1Route = {
        "stick_taken1", "stone_taken1", "kuduvai_taken1", "fire_taken1",   "Clue_saw1",
        "star_taken1",  "key_taken1",   "scroll_taken1",  "Frame_Clicked", "flower_Saw"};
    const std::vector<Row> rows = {
        {"main2 with zoom16's Sword still there", in("main2", main1Route, {}, {}, {}, {21, 22}),
         HintKind::Hotspot, "", 11, 11},
        {"main2 once that Sword is taken: the hotspots after it",
         in("main2", main1Route, {}, {}, {}, {11, 21, 22}), HintKind::Hotspot, "", 12, 12},
        {"zoom1 with the lit torch held", in("zoom1", {"kuduvai_taken1", "fire_taken1"}, {}, {2}),
         HintKind::Item, "", 2, 102},
        {"zoom1 once clue 1 is seen", in("zoom1", {"kuduvai_taken1", "fire_taken1", "Clue_saw1"}),
         HintKind::GoTo, "main1", 6, 6},
        {"iner1 after the flower", in("iner1", main1Route), HintKind::GoTo, "main1", 9, 9},
        {"iner1 before the flower", in("iner1", {"scroll_taken1"}), HintKind::Spot, "", 26, 0},
        {"zoom17 unsolved", in("zoom17", main1Route, {{"close17.KAnim", "s1"}}), HintKind::Clue, "", 5, 155},
        {"zoom12 unsolved", in("zoom12", main1Route, {{"close12.mc", ""}}), HintKind::Spot, "", 9, 0},
        {"zoom25 with both Swords set", in("zoom25", {"i24_Hit", "i7_Hit"}, {{"close25.SAnim", "a"}}),
         HintKind::None, "", 0, 0},
        {"zoom25 with Sword 24 set: Sword 7 next", in("zoom25", {"i24_Hit"}, {}, {7, 24}), HintKind::Item, "",
         7, 107},
        {"zoom3", in("zoom3", main1Route), HintKind::None, "", 0, 0},
        {"zoom21 with both Handles set, its wall still opening",
         in("zoom21", {"minkhit1", "minkhit2", "liver_taken1", "liver_taken2"}, {{"close21.pinkAnim", ""}}),
         HintKind::Back, "", 0, 0},
        {"main1 with every hotspot hidden or suppressed: the back arrow", main1Done(), HintKind::Back, "", 0,
         0},
    };
    // The first lambda hands over the state to ask about, the second judges the answer.
    hinttest::expectRows(
        table, rows, [](const Row& row) { return row.state; },
        [](const engine::HintChoice& choice, const Row& row) {
            // The kind comes first because the other fields mean different things for each kind.
            // ASSERT leaves only this lambda, so it skips the rest of this row's checks.
            ASSERT_EQ(choice.kind, row.kind);
            hinttest::expectTarget(choice, row.kind, row.room, row.number);
            if (row.kind == HintKind::Hotspot) {
                EXPECT_TRUE(choice.scanned) << "a room hint: charged under the hotspot list's key";
            }
            if (row.kind != HintKind::Hotspot) {
                // The number follows from the choice itself: item 2 gives 102, item 7 gives 107,
                // clue page 5 gives 155, a go-to keeps its HID (6 gives 6), and a spot, the back
                // arrow or no hint gives 0.
                EXPECT_EQ(engine::derivedKey(choice.kind, choice.hid, choice.item, choice.page), row.key);
            }
        });
}

// Covers what the rows above don't compare: the step made before a hint is shown, and the path
// along which an item hint moves.
TEST(Level3, TheInnerViewsGoToHintShowsTheSlotAndZoom1sItemHintTakesPath9) {
    const engine::HintTable table = level3::hintTable();
    EXPECT_EQ(engine::chooseHint(table, in("iner1", {"flower_Saw"})).pre, engine::PreAction::ShowSlot);
    // The same state as the torch row above, which expects item 2 under 102; here its path is
    // looked up.
    const State zoom1 = in("zoom1", {"kuduvai_taken1", "fire_taken1"}, {}, {2});
    const engine::ItemPath* path = engine::itemPathFor(table, zoom1, 2);
    // Has to stop the test, since the next line reads through the pointer.
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->frame, 9);
    // A null path is a valid answer for an item without a route in that view.
    EXPECT_EQ(engine::itemPathFor(table, in("zoom7", {}), 5), nullptr) << "zoom7: the slot glows alone";
}

} // namespace
