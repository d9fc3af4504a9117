// Level 15's hint table read by the engine's evaluator: for the flags set, the items held and the
// view, which hint a request gives and under which key.
#include "engine/hints/hint_rules.h"
#include "hint_query_state.h"
#include "levels/level15/level15.h"

#include <gtest/gtest.h>

namespace {

using engine::HintKind;
using namespace level15;

// Filled by position, with the request first and the expected hint from `kind` on. There is no
// field for a step before the hint, so these rows state nothing about one.
struct Row {
    const char* what;
    std::string view;
    std::set<std::string> flags;
    // In slot order. With {Knife, Crab3, Crab1} held, zoom11 expects Crab3: the Knife is passed
    // over, and the crab held first wins over the one with the lower number.
    std::vector<int> held;
    HintKind kind;
    std::string room; // go-to
    int number;       // go-to and hotspot: HID; item: frame; clue and spot: page
    // One key can serve two kinds of hint: zoom40 expects 51 both for the go-to before the anchor
    // and for the Anchor's item hint after it.
    std::optional<int> key;
};

// Gives the flags of a finished walkthrough minus the ones named, so a row can stand just before a
// late step.
std::set<std::string> allSteps(std::initializer_list<const char*> except) {
    // P_Move1 to P_Move5, the covers of zoom15, are not in this list, so the rows about them spell
    // their flags out.
    std::set<std::string> s = {
        "ball_taken1",  "ball_taken2", "ball_taken3",    "plant_Seen",   "bal_taken4",   "crab_taken1",
        "crab_taken3",  "crab_taken2", "crab_taken4",    "ball_taken5",  "coin_taken1",  "horse_Seen",
        "heart_taken1", "F_Move",      "heart_taken2",   "O_Move",       "heart_taken3", "coin_taken2",
        "leaf_seen",    "coin_taken3", "Fish_Seen1",     "Fish_Seen2",   "Fish_Seen3",   "Fish_Seen4",
        "coin_taken4",  "dot_seen",    "num8_Corrected", "coin_taken5",  "fungs_Seen",   "coin_taken6",
        "knife_taken",  "i13_Hit",     "coin_taken7",    "anchor_taken", "coin_taken9",  "coin_taken8",
        "coin_taken10", "coin_Bags",   "key_taken5"};
    for (const char* e : except) {
        // Erasing a name that is not in the set does nothing and reports nothing, so a misspelt
        // exception would leave the step done.
        s.erase(e);
    }
    return s;
}

TEST(Level15, HintRequestsGiveTheStepOfTheView) {
    const engine::HintTable table = hintTable();
    // The zoom15 rows show a hint moving with the flags: spot 29 with no cover off, spot 31 with
    // P_Move1 and P_Move2 set, and the held Ball once the five are set. zoom43 shows the two ends
    // of the level: a go-to under 12 with no flags, the Key under 73 with every step of allSteps
    // done.
    const std::vector<Row> rows = {
        {"a fresh main1 scans to the knife", "main1", {}, {}, HintKind::Hotspot, "", 1, std::nullopt},
        {"zoom24 before main2: the leaf hand", "zoom24", {}, {}, HintKind::Run, "", 0, std::nullopt},
        {"zoom24 after main2: clue page 5", "zoom24", {"leaf_seen"}, {}, HintKind::Clue, "", 5, 34},
        {"zoom11 with crabs held: the first held",
         "zoom11",
         {},
         {Knife, Crab3, Crab1},
         HintKind::Item,
         "",
         Crab3,
         644},
        {"zoom11 with none held: the next crab's way", "zoom11", {}, {}, HintKind::GoTo, "main2", 15, 1},
        {"zoom40 before the anchor", "zoom40", {}, {}, HintKind::GoTo, "main1", 3, 51},
        {"zoom40 with the anchor", "zoom40", {"anchor_taken"}, {Anchor}, HintKind::Item, "", Anchor, 51},
        {"zoom15 all covered", "zoom15", {}, {}, HintKind::Spot, "", 29, std::nullopt},
        {"zoom15 two covers off", "zoom15", {"P_Move1", "P_Move2"}, {}, HintKind::Spot, "", 31, std::nullopt},
        {"zoom15 uncovered, a Ball held",
         "zoom15",
         {"P_Move1", "P_Move2", "P_Move3", "P_Move4", "P_Move5"},
         {Ball},
         HintKind::Item,
         "",
         Ball,
         644},
        {"zoom13 before the plant", "zoom13", {}, {}, HintKind::GoTo, "main4", 35, 10},
        {"zoom13 after the plant", "zoom13", {"plant_Seen"}, {}, HintKind::Clue, "", 1, 11},
        {"zoom32 before lock 8", "zoom32", {"dot_seen"}, {}, HintKind::GoTo, "main1", 9, 44},
        {"zoom43 at the start: the first step", "zoom43", {}, {}, HintKind::GoTo, "main1", 4, 12},
        {"zoom42 with the bag waiting",
         "zoom42",
         allSteps({"coin_Bags", "key_taken5"}),
         {},
         HintKind::Spot,
         "",
         27,
         std::nullopt},
        {"zoom43 with the key held", "zoom43", allSteps({}), {Key}, HintKind::Item, "", Key, 73},
        {"the title page: nothing", "start", {}, {}, HintKind::None, "", 0, std::nullopt},
    };
    hinttest::expectRows(table, rows);
}

} // namespace
