// Level 8's hint table read by the engine's evaluator: for a state of the game (the walkthrough step
// the player is at, the view, the items held), which hint a request gives and under which key.
#include "engine/hints/hint_rules.h"
#include "hint_query_state.h"
#include "levels/level8/level8.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using engine::HintKind;
using engine::PreAction;

// What each of the 56 walkthrough steps sets when it is done.
const std::vector<std::vector<std::string>>& stepFlags() {
    // Built once, on the first call, and handed out by reference afterwards. The position is the
    // step number less one, so a step inserted in the middle renumbers every later one and shifts
    // the steps written in the rows of the test below. A step may set several flags, as step 4
    // does with Clue11_saw and open5.
    static const std::vector<std::vector<std::string>> steps = {
        {"key_taken1"},
        {"key_hit1"},
        {"pasport_taken1"},
        {"Clue11_saw", "open5"},
        {"button_taken1"},
        {"button_hit1"},
        {"Clue1_saw"},
        {"puzzlesolved1"},
        {"clue_taken1"},
        {"Clue2_saw"},
        {"Clue12_saw"},
        {"puzzlesolved2"},
        {"key_taken2"},
        {"key_hit2"},
        {"Clue3_saw"},
        {"puzzlesolved3"},
        {"battery_taken1"},
        {"open4"},
        {"battery_taken2"},
        {"battery_hit1"},
        {"battery_hit2"},
        {"Clue4_saw"},
        {"puzzlesolved4"},
        {"clue_taken2"},
        {"Clue5_saw"},
        {"puzzlesolved5"},
        {"key_taken3"},
        {"key_hit3"},
        {"egg_taken1", "egg_taken2", "egg_taken3"},
        {"Clue6_saw", "open6", "open7", "open8"},
        {"puzzlesolved6"},
        {"key_taken4"},
        {"key_hit4"},
        {"clue_taken3"},
        {"Clue7_saw"},
        {"puzzlesolved7"},
        {"coin_taken1"},
        {"Clue8_saw"},
        {"puzzlesolved8"},
        {"coin_taken2"},
        {"remote_taken1"},
        {"remote_hit1"},
        {"Clue9_saw"},
        {"puzzlesolved9"},
        {"coin_taken3"},
        {"coin_hit1"},
        {"coin_hit2"},
        {"coin_hit3", "coin_hit"},
        {"key_taken5"},
        {"key_hit5"},
        {"dairy_taken1"},
        {"Clue10_saw", "open12"},
        {"Clue13_saw"},
        {"puzzlesolved10"},
        {"key_taken6"},
        {"key_hit6"},
    };
    return steps;
}

// The flags of a player who did every step before `step` in order, after the first entry of "main1".
std::set<std::string> doneBefore(int step) {
    // Two of these belong to steps as well: open4 to step 18 and Clue13_saw to step 53. Those
    // steps therefore count as done from the start, and adding their flags again later changes
    // nothing in the set.
    std::set<std::string> flags = {"open4",      "open9",      "open10",     "open11",
                                   "Clue13_saw", "egg_taken4", "egg_taken5", "egg_taken6"};
    // Steps count from 1 and `step` itself is left out: 1 adds nothing, 5 adds the flags of steps
    // 1 to 4, and 57 adds all 56, which is how the last exit door row gets a finished walkthrough.
    // A number above 57 would index past the end of the list.
    for (int s = 1; s < step; ++s) {
        const auto& set = stepFlags()[static_cast<std::size_t>(s - 1)];
        flags.insert(set.begin(), set.end());
    }
    return flags;
}

// A row gives a walkthrough step instead of listing flags; the test turns the step into flags
// through doneBefore. It has no column for hidden hotspots or suppressed hints, so the room scans
// that need them build their states by hand in the second test.
struct Row {
    const char* what;
    int step;
    std::string view;
    // Independent of the step: the zoom11 row holds item 7 at step 1, long before the battery
    // steps. Several rows expect an item hint with nothing held, such as item 4 in zoom6 at step
    // 11, so there the flags decide and not the slots.
    std::vector<int> held;
    HintKind kind;
    std::string room; // go-to
    int number;       // go-to and hotspot: HID; item: frame; clue and spot: page
    std::optional<int> key;
    PreAction pre = PreAction::None;
};

// The key depends on the view as well as on the step. At step 1 the hint is main1's number 2 in
// each of the views zoom27, zoom26, zoom2 and zoom3, yet the keys are 440, 386, 1 and 3. One key
// can also cover several steps: in zoom6, key 1 serves steps 7 and 9 with different targets.
TEST(Level8, HintRequestsGiveTheFirstStepNotDoneUnderTheirSharedKeys) {
    const engine::HintTable table = level8::hintTable();
    // Shorthand for the rows in the iner views that expect the item's slot to be shown before the
    // hint.
    const auto slot = PreAction::ShowSlot;
    // Neighbouring steps in one view show where a hint changes. In zoom5, step 1 expects main1's
    // number 2 under key 1. Step 2 adds key_taken1, so key_hit1 is the first flag missing, and the
    // row expects main3's number 21 under key 14.
    const std::vector<Row> rows = {
        {"a fresh game in the exit door's view", 1, "zoom27", {}, HintKind::GoTo, "main1", 2, 440},
        {"then in lock 10's view, under its own key", 1, "zoom26", {}, HintKind::GoTo, "main1", 2, 386},
        {"key 1 in zoom2", 1, "zoom2", {}, HintKind::GoTo, "main1", 2, 1},
        {"key 1 in zoom5", 1, "zoom5", {}, HintKind::GoTo, "main1", 2, 1},
        {"key 1 for step 7 in zoom6", 7, "zoom6", {}, HintKind::GoTo, "main3", 20, 1},
        {"key 1 for step 9 in zoom6", 9, "zoom6", {}, HintKind::GoTo, "main1", 6, 1},
        {"zoom6 with lock 1 shut after its clue", 8, "zoom6", {}, HintKind::GoTo, "main1", 6, 512},
        {"key 3 in zoom3", 1, "zoom3", {}, HintKind::GoTo, "main1", 2, 3},
        {"key 3 for the clue paper in zoom6", 11, "zoom6", {}, HintKind::Item, "", 4, 3},
        {"key 3 for the passport in zoom7", 4, "zoom7", {}, HintKind::Item, "", 2, 3},
        {"key 3 in the opened passport", 5, "iner1", {}, HintKind::GoTo, "main2", 9, 3, slot},
        {"key 3 in the opened phone book", 54, "iner6", {}, HintKind::GoTo, "main2", 18, 3, slot},
        {"key 14 in zoom5", 2, "zoom5", {}, HintKind::GoTo, "main3", 21, 14},
        {"key 14 in zoom6", 2, "zoom6", {}, HintKind::GoTo, "main3", 21, 14},
        {"key 18 in zoom6", 6, "zoom6", {}, HintKind::GoTo, "main3", 20, 18},
        {"lock 1's clue page", 8, "zoom5", {}, HintKind::Clue, "", 1, 19},
        {"key 29 in zoom7", 10, "zoom7", {}, HintKind::GoTo, "main1", 5, 29},
        {"key 29 in the first clue paper", 10, "iner2", {}, HintKind::GoTo, "main1", 5, 29, slot},
        {"key 29 in the second clue paper", 26, "iner3", {}, HintKind::GoTo, "main2", 13, 29, slot},
        {"key 29 in the eggs before they are all taken",
         29,
         "iner4",
         {},
         HintKind::GoTo,
         "main3",
         24,
         29,
         slot},
        {"the eggs' first opener", 30, "iner4", {}, HintKind::Spot, "", 27, {}},
        {"key 29 in the opened eggs", 31, "iner4", {}, HintKind::GoTo, "main1", 8, 29, slot},
        {"key 29 in the third clue paper", 36, "iner5", {}, HintKind::GoTo, "main3", 25, 29, slot},
        {"key 44 for step 13 in zoom8", 13, "zoom8", {}, HintKind::GoTo, "main2", 12, 44},
        {"key 44 for the key in zoom8", 14, "zoom8", {}, HintKind::Item, "", 5, 44},
        {"key 159 in zoom14", 26, "zoom14", {}, HintKind::GoTo, "main2", 13, 159},
        {"key 159 in the first clue paper", 12, "iner2", {}, HintKind::GoTo, "main2", 12, 159, slot},
        {"key 644 for a battery, whatever the step", 1, "zoom11", {7}, HintKind::Item, "", 7, 644},
        {"key 644 for a coin, whatever the step", 41, "zoom23", {19}, HintKind::Item, "", 19, 644},
        {"the coin box with no coin held", 47, "zoom23", {}, HintKind::Back, "", 0, {}},
        {"zoom1 before its key", 1, "zoom1", {}, HintKind::Spot, "", 2, {}},
        {"zoom1 after its key", 2, "zoom1", {}, HintKind::Back, "", 0, {}},
        {"the two-dial box in play", 19, "zoom10", {}, HintKind::Spot, "", 8, {}},
        {"the exit door once its key is in", 57, "zoom27", {}, HintKind::None, "", 0, {}},
        {"the remote first in the TV's view", 20, "zoom21", {}, HintKind::GoTo, "main1", 1, 270},
        {"a fresh room view", 1, "main1", {}, HintKind::Hotspot, "", 1, {}},
    };
    // The function passed here makes the state for each row, because the flags have to be worked
    // out from the step.
    hinttest::expectRows(table, rows, [](const Row& row) {
        hinttest::State state = hinttest::stateOf(row);
        // Assigned after stateOf, so the computed flags replace whatever that state held and are
        // not merged with it.
        state.flags = doneBefore(row.step);
        return state;
    });
}

// The room hint passes over a hotspot whose clue was seen, and "main2" never offers zoom25.
TEST(Level8, RoomHintsSkipSeenCluesAndTheHiddenNote) {
    // Only the view, the hidden hotspots and the suppressed hints are filled in, so the scans run
    // with no flags set by the test.
    const engine::HintTable table = level8::hintTable();
    hinttest::State main1;
    main1.at = "main1";
    main1.hiddenSpots = {"zoom20", "zoom1", "zoom10", "zoom18"};
    // Suppression goes by hint number, hiding by view name. With the four views above hidden and 5
    // suppressed, the scan is expected to move on to 6; the fresh main1 row, with nothing hidden
    // or suppressed, expects 1.
    main1.seen = {5};
    EXPECT_EQ(engine::chooseHint(table, main1).hid, 6);
    hinttest::State main2;
    main2.at = "main2";
    main2.hiddenSpots = {"zoom3", "zoom19", "zoom22", "zoom7", "zoom13",
                         "zoom9", "zoom12", "zoom16", "zoom25"};
    EXPECT_EQ(engine::chooseHint(table, main2).hid, 18);
    // One more hidden view in the same state turns the answer from 18 to Back, which shows that 18
    // came from zoom26 and that the scan had nothing left after it.
    main2.hiddenSpots.insert("zoom26");
    EXPECT_EQ(engine::chooseHint(table, main2).kind, HintKind::Back);
}

} // namespace
