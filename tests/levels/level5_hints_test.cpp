// Level 5's hint table read by the engine's evaluator: for a state of the game (flags, view, clip
// stops, items in view), which hint a request gives, under which key and with which step first.
#include "engine/hints/hint_rules.h"
#include "hint_query_state.h"
#include "levels/level5/level5.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using engine::HintKind;
using engine::PreAction;
using hinttest::State;

// The walkthrough's flags in order; `doneBefore(n)` holds every flag of the steps before step n.
const std::vector<std::vector<std::string>> kSteps = {
    {"shell_taken1"},
    {"shell_taken2"},
    {"stick_taken1"},
    {"airballon_taken1"},
    {"fish_taken1"},
    {"tel_taken2"},
    {"tel_taken3"},
    {"tel_taken4"},
    {"shell_taken3"},
    {"shell_taken4"},
    {"kinkhit1", "kinkhit2", "kinkhit3", "kinkhit4", "kinksolved1", "tel_taken1"},
    {"binkhit1", "binkhit2", "binkhit3", "binksolved1", "telescope_taken1"},
    {"i26_Hit", "Clue_saw1"},
    {"num1_Corrected"},
    {"hammer_taken1"},
    {"i9_Hit"},
    {"fan_taken1"},
    {"i10_Hit2", "rope_taken1"},
    {"i10_Hit", "hook_taken1"},
    {"i28_Hit", "i27_Hit", "fishnet_taken1"},
    {"i29_Hit"},
    {"grass_taken1"},
    {"i14_Hit"},
    {"wheel_taken1"},
    {"i15_Hit"},
    {"puzzle_solvd2"},
    {"stk_taken2"},
    {"umbrellastk_taken1"},
    {"i16_Hit", "umbrel_taken1"},
    {"i30_Hit", "Clue_saw2"},
    {"num2_Corrected"},
    {"key_taken1"},
    {"i18_Hit"},
    {"watermelon_taken1"},
    {"i19_Hit"},
    {"ball_taken1"},
    {"puzzle_solvd1", "Clue_saw3"},
    {"num3_Corrected"},
    {"thoondill_taken1"},
    {"i21_Hit1"},
    {"hat_taken1"},
    {"i21_Hit2"},
    {"chinese_taken1"},
    {"Clue_saw4"},
    {"Clue_saw5"},
    {"num4_Corrected"},
    {"kuduvai_taken1"},
    {"i24_Hit", "Clue_saw6"},
    {"num6_Corrected"},
    {"key_taken3"},
};

// Steps count from 1 while the list counts from 0. doneBefore(1) holds only the extra flags,
// doneBefore(46) includes Clue_saw5 from step 45, and doneBefore(51) holds all 50 steps. A larger
// number would read past the end of the list.
std::set<std::string> doneBefore(int step, std::initializer_list<const char*> also = {}) {
    // The extra flags allow a step that is only partly done: doneBefore(20, {"i28_Hit"}) has step
    // 20 begun, without its i27_Hit and fishnet_taken1.
    std::set<std::string> flags(also.begin(), also.end());
    // Stops short of the given step, so its own flags stay out.
    for (int s = 1; s < step; ++s) {
        flags.insert(kSteps[static_cast<std::size_t>(s - 1)].begin(),
                     kSteps[static_cast<std::size_t>(s - 1)].end());
    }
    return flags;
}

// Every room hotspot, for a room view with all of them hidden.
std::set<std::string> allSpots() {
    std::set<std::string> spots;
    // Covers zoom1 to zoom33, more than a single room needs; one set can then serve for any room
    // view.
    for (int n = 1; n <= 33; ++n) {
        spots.insert("zoom" + std::to_string(n));
    }
    return spots;
}

// Only the first three fields are needed; a row that expects no hint or the back arrow ends after
// the kind.
struct Row {
    const char* what;
    State state;
    HintKind kind;
    int number = 0; // go-to and hotspot: HID; item: frame; clue and spot: page
    std::optional<int> key = std::nullopt;
    // Rows that go on to a room write {} here, which gives the enumerator of value 0 and not the
    // default on this line. Those rows therefore count on None being that value.
    PreAction pre = PreAction::None;
    std::string room = {};
};

// Held items come before stops, the reverse of the helper for level 4, so rows can't be copied
// between the two tests unchanged.
State at(std::string view, std::set<std::string> flags, std::vector<int> held = {},
         std::map<std::string, std::string> stops = {}) {
    State s;
    s.at = std::move(view);
    s.flags = std::move(flags);
    s.held = std::move(held);
    s.stops = std::move(stops);
    return s;
}

// Most states are named by a step of the walkthrough, so moving a step in the list shifts the
// meaning of every later number used here.
TEST(Level5, HintRequestsGiveTheStepOfTheView) {
    const engine::HintTable table = level5::hintTable();
    // A main1 in which no hotspot can be offered: all spots are hidden and entry 10 is suppressed.
    // What is left to find comes from flags and items alone.
    State bare = at("main1", {});
    bare.hiddenSpots = allSpots();
    bare.seen = {10};
    // Copied after the hiding is set up, so it differs from the bare state only in the flag and in
    // item 26. That turns "no hint" into the go-to 31 under key 20.
    State bareBinocular = bare;
    bareBinocular.flags = {"telescope_taken1"};
    bareBinocular.held = {26};
    // The order of held items matters in some views and not in others. In zoom4 the items {2, 1}
    // give 2, the one in the first slot. In iner1 the items {6, 7} give 7, and once binkhit1 is
    // set {5, 6} give 6, so there the sockets set the order. Both iner1 rows expect key 13,
    // although the frames differ.
    const std::vector<Row> rows = {
        {"main1 with the Binocular held and clue 1 unseen",
         bareBinocular,
         HintKind::GoTo,
         31,
         20,
         {},
         "main1"},
        {"main1 with nothing left and no Binocular", bare, HintKind::None},
        {"main1 fresh: the first hotspot", at("main1", {}), HintKind::Hotspot, 1},
        {"zoom4 fresh", at("zoom4", {}), HintKind::GoTo, 2, 1, {}, "main1"},
        {"zoom4 with Shell 2 in slot 1", at("zoom4", doneBefore(11), {2, 1}), HintKind::Item, 2, 13},
        {"zoom4 with the shells placed", at("zoom4", doneBefore(11, {"kinksolved1"})), HintKind::Spot, 5},
        {"zoom8 once the Binocular was used",
         at("zoom8", doneBefore(50)),
         HintKind::GoTo,
         11,
         9,
         {},
         "main1"},
        {"zoom16 after the gate opened", at("zoom16", doneBefore(40)), HintKind::Spot, 16},
        {"zoom19 once clue 2 was seen", at("zoom19", doneBefore(31)), HintKind::GoTo, 25, 117, {}, "main3"},
        {"zoom20 before the Umbrella Part", at("zoom20", {}), HintKind::GoTo, 24, 118, {}, "main3"},
        {"zoom26 with one of its clues", at("zoom26", doneBefore(45)), HintKind::Item, 23, 261},
        {"zoom29 with Key 25 held", at("zoom29", doneBefore(51), {25}), HintKind::Item, 25, 311},
        {"iner1 with parts 6 and 7, no socket filled", at("iner1", doneBefore(12), {6, 7}), HintKind::Item, 7,
         13},
        {"iner1 after part 7", at("iner1", doneBefore(12, {"binkhit1"}), {5, 6}), HintKind::Item, 6, 13},
        {"iner1 before part 7 was taken", at("iner1", doneBefore(7)), HintKind::GoTo, 5, 312,
         PreAction::ShowSlot, "main1"},
        {"iner2 up to the Lens", at("iner2", doneBefore(12)), HintKind::Back},
        {"iner3 up to the Lens", at("iner3", doneBefore(12)), HintKind::Item, 8, 370, PreAction::BackFrame},
        {"iner4 before the Wire was made", at("iner4", doneBefore(18)), HintKind::Item, 13, 372,
         PreAction::LastFrame},
        {"iner4 with the Wire on", at("iner4", doneBefore(20, {"i28_Hit"}), {27}, {{"SAnim", "b"}}),
         HintKind::Item, 27, 365},
        {"iner7 with clue 5 unseen", at("iner7", doneBefore(45)), HintKind::Item, 23, 261,
         PreAction::LastFrame},
        {"iner7 with clue 5 seen", at("iner7", doneBefore(46)), HintKind::GoTo, 27, 276, {}, "main3"},
    };
    // No lambdas are needed here, as these rows have the fields the shared helper reads itself.
    hinttest::expectRows(table, rows);
    // The nested close-ups of zoom24 have no list: no hint, no charge.
    for (const char* nested : {"zoom30", "zoom31", "zoom32"}) {
        // The view's name goes into the message, since no row text identifies a failure in this
        // loop.
        EXPECT_EQ(engine::chooseHint(table, at(nested, doneBefore(20))).kind, HintKind::None) << nested;
    }
}

} // namespace
