// Level 12's hint table read by the engine's evaluator: for the flags set, the view and the held items,
// which hint a request gives, under which key and with which step before it.
#include "engine/hints/hint_rules.h"
#include "hint_query_state.h"
#include "levels/level12/level12.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using engine::HintKind;
using engine::PreAction;
using namespace level12;

// The flags that mark each step of the walkthrough order done, in order.
const std::vector<std::vector<std::string>>& stepFlags() {
    // Built once, on the first call, and handed out by reference after that. doneThrough depends
    // on this: it takes begin() and end() from two separate calls, and the two iterators form a
    // valid range only because both calls name the same vector.
    static const std::vector<std::vector<std::string>> steps = [] {
        // Entry 0 is empty so that an index equals its step number: entry 3 holds ball_taken,
        // entry 22 holds i8_Hit. Position is the only thing that numbers a step, so a group put in
        // or taken out here shifts the later ones and changes what the doneThrough calls in the
        // rows below mean.
        std::vector<std::vector<std::string>> s = {{},
                                                   {"Ahit2", "Ahit3", "Ahit4"},
                                                   {"puzzlesolved3"},
                                                   {"ball_taken"},
                                                   {"battle_taken"},
                                                   {"i5_Hit"},
                                                   {"waterbattle_taken"},
                                                   {"yellowball_taken"},
                                                   {"i1_Hit"},
                                                   {"lavanderball_taken"},
                                                   {"i2_Hit"},
                                                   {"blueball_taken"},
                                                   {"i3_Hit"},
                                                   {"Ahit1"},
                                                   {"redball_taken"},
                                                   {"i4_Hit"},
                                                   {"puzzlesolved1"},
                                                   {"oilbattle_taken"},
                                                   {"i7_Hit"},
                                                   {"Bhit1"},
                                                   {"puzzlesolved2"},
                                                   {"bump_taken"},
                                                   {"i8_Hit"}};
        // The list above fills entries 0 to 22, so these become steps 23 to 28, one triangle each.
        // doneThrough(23) therefore has a single triangle taken and doneThrough(28) has the six of
        // them.
        for (int n = 1; n <= 6; ++n) {
            s.push_back({"triangle" + std::to_string(n) + "_taken"});
        }
        // Step 29 is one step with six flags, so doneThrough never yields a half-filled set: at 28
        // none of the six is set, at 29 they all are.
        s.push_back({"i10_Hit", "i11_Hit", "i12_Hit", "i13_Hit", "i14_Hit", "i15_Hit"});
        // Steps 30 to 35, one flag each: knife_taken is step 30 and eggbox_taken step 35, the
        // point where the iner3 rows stand.
        for (const char* f :
             {"knife_taken", "i16_Hit", "puzzlesolved4", "key1_taken", "i17_Hit", "eggbox_taken"}) {
            s.push_back({f});
        }
        // Step 36, again several flags met together.
        s.push_back({"i21_Hit", "i22_Hit", "i23_Hit", "i24_Hit", "i25_Hit"});
        // Steps 37 to 47. remote_taken lands on 40, which is why the rows after the Remote start
        // at doneThrough(40), and i19_Hit on 47, the last step.
        for (const char* f :
             {"puzzlesolved5", "key2_taken", "i18_Hit", "remote_taken", "Bhit4", "puzzlesolved6",
              "screwdriver_taken", "i27_Hit", "puzzlesolved7", "key3_taken", "i19_Hit"}) {
            s.push_back({f});
        }
        return s;
    }();
    return steps;
}

// Steps 1 to `last` done, and these flags besides.
std::set<std::string> doneThrough(int last, std::initializer_list<const char*> more = {}) {
    // The extra flags let a row describe a player who ran ahead. For example, doneThrough(35,
    // {"Bhit3"}) has iner3 open although no step lists Bhit3. A name given here that a step also
    // sets is simply held once.
    std::set<std::string> flags(more.begin(), more.end());
    // A `last` of 0 leaves just the extra flags. The upper limit is 47, because the index below is
    // not range-checked.
    for (int s = 1; s <= last; ++s) {
        flags.insert(stepFlags()[static_cast<std::size_t>(s)].begin(),
                     stepFlags()[static_cast<std::size_t>(s)].end());
    }
    return flags;
}

// Rows are filled by position, so the order of the fields matters. The first four describe the
// request and the rest the hint expected for it.
struct Row {
    const char* what;
    std::string view;
    std::set<std::string> flags;
    // Order counts: with {BlueBall, LavenderBall} held in iner1 the expected item is BlueBall, the
    // one in slot 1.
    std::vector<int> held; // the visible slots' items, slot 1 first
    HintKind kind;
    std::string room; // go-to
    // Rows that expect Back or None have nothing to number and put 0 here.
    int number;       // go-to and hotspot: HID; item: frame; clue and spot: page
    // Empty in the rows that expect a Spot, Back or None; the GoTo, Item and Clue rows each name a
    // key.
    std::optional<int> key;
    // Kept last with a default so that a row can leave it out, which then means that no step
    // before the hint is expected.
    PreAction pre = PreAction::None;
};

TEST(Level12, HintRequestsGiveTheStepOfTheView) {
    const engine::HintTable table = level12::hintTable();
    // Many rows come in pairs that differ in one thing. iner1 after step 10 gives an item hint
    // under 100 with balls held, but a go-to to main2 under 7 with none. zoom30 gives key 376 at
    // step 3, 372 at step 22 and no hint after step 47. An Item row may have nothing in `held`, as
    // zoom26 does: the item then follows from the flags, not from the slots.
    const std::vector<Row> rows = {
        {"zoom1 with its ball", "zoom1", {}, {}, HintKind::Spot, "", 2, {}},
        {"zoom2 once its ball is taken", "zoom2", {"lavanderball_taken"}, {}, HintKind::Back, "", 0, {}},
        {"zoom3 with its ball", "zoom3", {}, {}, HintKind::Spot, "", 4, {}},
        {"iner1 with two balls held: the last taken",
         "iner1",
         doneThrough(10),
         {BlueBall, LavenderBall},
         HintKind::Item,
         "",
         BlueBall,
         100},
        {"iner1 with no ball held and ball 3 to fetch: the slot first",
         "iner1",
         doneThrough(10),
         {},
         HintKind::GoTo,
         "main2",
         21,
         7,
         PreAction::ShowSlot},
        {"zoom18 with triangles held",
         "zoom18",
         doneThrough(23),
         {Triangle},
         HintKind::Item,
         "",
         Triangle,
         100},
        {"iner2 with the triangles to place: the same key",
         "iner2",
         doneThrough(28),
         {},
         HintKind::GoTo,
         "main1",
         11,
         100,
         PreAction::ShowSlot},
        {"iner2 with ball 1 not placed: back to the view first",
         "iner2",
         doneThrough(7),
         {},
         HintKind::Item,
         "",
         WaterBottle,
         79,
         PreAction::LastFrame},
        {"zoom7 in a new game", "zoom7", {}, {}, HintKind::GoTo, "main2", 20, 13},
        {"zoom19 in a new game", "zoom19", {}, {}, HintKind::GoTo, "main1", 10, 104},
        {"zoom9 with its clue: page 2 of the table", "zoom9", doneThrough(19), {}, HintKind::Clue, "", 2, 58},
        {"zoom26 at step 8", "zoom26", doneThrough(7), {}, HintKind::Item, "", WaterBottle, 188},
        {"zoom27 at step 8: charged again",
         "zoom27",
         doneThrough(7),
         {},
         HintKind::Item,
         "",
         WaterBottle,
         224},
        {"zoom27 after the Remote: spot 35", "zoom27", doneThrough(40), {}, HintKind::Spot, "", 35, {}},
        {"zoom27 after the Remote, steps done out of order too",
         "zoom27",
         doneThrough(43),
         {},
         HintKind::Spot,
         "",
         35,
         {}},
        {"zoom30 at step 22 with the triangles taken early",
         "zoom30",
         doneThrough(21, {"triangle1_taken", "triangle2_taken", "triangle3_taken", "triangle4_taken",
                          "triangle5_taken", "triangle6_taken"}),
         {},
         HintKind::Item,
         "",
         Ball,
         372},
        {"zoom30 at step 3: a key of its own",
         "zoom30",
         doneThrough(2),
         {},
         HintKind::GoTo,
         "main1",
         14,
         376},
        {"zoom26 at step 31: a key of its own", "zoom26", doneThrough(30), {}, HintKind::Item, "", Ball, 331},
        {"zoom30 once the door key is in: nothing", "zoom30", doneThrough(47), {}, HintKind::None, "", 0, {}},
        {"zoom18 with the sockets full and the panel shut: nothing",
         "zoom18",
         doneThrough(29),
         {},
         HintKind::None,
         "",
         0,
         {}},
        {"iner3 shut", "iner3", doneThrough(35), {Egg}, HintKind::Spot, "", 36, {}},
        {"iner3 open with an egg held",
         "iner3",
         doneThrough(35, {"Bhit3"}),
         {Egg},
         HintKind::Item,
         "",
         Egg,
         150454},
        {"iner3 open, egg 3 to fetch",
         "iner3",
         doneThrough(35, {"Bhit3", "egg1_taken", "egg2_taken"}),
         {},
         HintKind::GoTo,
         "main2",
         18,
         172,
         PreAction::ShowSlot},
        {"iner4 with its panel open",
         "iner4",
         doneThrough(41),
         {},
         HintKind::GoTo,
         "main2",
         27,
         256,
         PreAction::ShowSlot},
        {"zoom31 before the Remote", "zoom31", doneThrough(39), {}, HintKind::GoTo, "main1", 15, 299},
    };
    hinttest::expectRows(table, rows);
}

// main1's scan ends on zoom30's hotspot, which never hides: no back-arrow hint there.
TEST(Level12, Main1AlwaysFindsAHotspot) {
    const engine::HintTable table = level12::hintTable();
    hinttest::State state;
    state.at = "main1";
    // With nothing hidden the scan stops at its first hotspot, HID 1.
    EXPECT_EQ(engine::chooseHint(table, state).hid, 1);
    // Fifteen hotspots are hidden, and zoom30 is deliberately not among them, which leaves the
    // scan one place to end.
    for (const char* spot : {"zoom2", "zoom22", "zoom12", "zoom13", "zoom1", "zoom14", "zoom6", "zoom20",
                             "zoom8", "zoom10", "zoom18", "zoom7", "zoom29", "zoom11", "zoom27"}) {
        state.hiddenSpots.insert(spot);
    }
    EXPECT_EQ(engine::chooseHint(table, state).kind, HintKind::Hotspot);
    EXPECT_EQ(engine::chooseHint(table, state).hid, 16);
    state.at = "main2";
    // The assignment replaces the set, so none of main1's names carry over. With these fourteen
    // hidden main2 has no hotspot left to point at, and the answer turns into Back, which main1
    // never reaches above.
    state.hiddenSpots = {"zoom21", "zoom23", "zoom15", "zoom5",  "zoom3", "zoom25", "zoom17",
                         "zoom16", "zoom4",  "zoom24", "zoom28", "zoom9", "zoom19", "zoom26"};
    EXPECT_EQ(engine::chooseHint(table, state).kind, HintKind::Back);
}

} // namespace
