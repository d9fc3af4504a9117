// Level 1's hint table read by the engine's evaluator: for a state of the game (flags set, the view,
// the stop label of its clip, the items held), which hint a request gives and under which key.
#include "engine/hints/hint_rules.h"
#include "hint_query_state.h"
#include "level1_run.h"
#include "levels/level1/level1.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace {

using engine::HintKind;

using State = hinttest::State;

// The flags of every walkthrough step before `step` (1 .. 21), as a player who went in order has them.
std::set<std::string> doneBefore(int step) {
    // Twenty groups, one for each of the steps 1 to 20, with step 1 at index 0. Step 21 has no
    // group of its own: it is the state in which the other twenty are done. A group holds whatever
    // its step sets, so moving a flag to another group changes which rows see it.
    static const std::vector<std::vector<std::string>> steps = {
        {"jug_taken1"},
        {"i6_Hit", "Clue_saw2"},
        {"num2_Corrected", "keychain_taken1"},
        {"puzzle_solvd4", "key_clue", "key_taken3"},
        {"elepuzzlesolved1", "i14_Hit", "symbol_taken1"},
        {"puzzle_solvd1", "star_taken1"},
        {"i9_Hit", "spray_taken1"},
        {"i10_Hit", "flower_Saw"},
        {"Frame_Clicked", "mirror_saw", "mirror_taken1"},
        {"i11_Hit", "Clue_saw3"},
        {"num3_Corrected", "symbol_taken2"},
        {"Clue_saw1"},
        {"num1_Corrected", "food_taken1", "scroll_taken1"},
        {"net_taken1"},
        {"i2_Hit", "fish_ate", "i4_Hit", "key_taken1"},
        {"puzzle_solvd2", "sym_Saw"},
        {"i1_Hit", "Frame_Clicked1", "book_came", "book_taken6"},
        {"puzzle_solvd3", "symbol_taken3"},
        {"minkhit1", "minkhit2", "minkhit3", "minksolved1", "Clue_saw5"},
        {"num5_Corrected", "wheel_done", "key_taken4"},
    };
    std::set<std::string> flags;
    // Stops before `step` itself: doneBefore(3) gives jug_taken1, i6_Hit and Clue_saw2, and
    // doneBefore(1) gives an empty set. The second condition caps the index, so a step past 21
    // yields the same flags as 21.
    for (int s = 1; s < step && s <= static_cast<int>(steps.size()); ++s) {
        flags.insert(steps[static_cast<std::size_t>(s - 1)].begin(),
                     steps[static_cast<std::size_t>(s - 1)].end());
    }
    return flags;
}

// This Row carries a step number instead of a set of flags, and the test turns it into flags for
// each row. The fields up to `held` describe the request, the later ones the hint expected.
struct Row {
    const char* what;
    int step; // the walkthrough step the player is at
    std::string view;
    // Clip name to the label it stands at. It matters in zoom9, for example: at "s1" in step 4 the
    // hint is item 7, at "a" in step 5 it is item 14.
    std::map<std::string, std::string> stops;
    std::vector<int> held;
    HintKind kind;
    std::string room; // go-to
    int number;       // go-to and hotspot: HID; item: frame; clue and spot: page
    // The Item rows expect 3, or 644 for the symbol in zoom18. The other rows leave this empty.
    std::optional<int> key;
};

TEST(Level1, HintRequestsGiveTheStepOfTheView) {
    const engine::HintTable table = level1::hintTable();
    // Some views answer by the step and not by what their clip shows: zoom15 stands at "st" in
    // both of its rows, yet step 6 sends the player to main2 and step 9 gives clue page 5. The
    // zoom22 rows walk the door list itself: a go-to at step 3, item 5 at step 18 with nothing
    // held, item 15 at step 21.
    const std::vector<Row> rows = {
        {"room hub: the fish tank first", 1, "main1", {}, {}, HintKind::Hotspot, "", 1, {}},
        {"zoom3 before the tank was seen", 1, "zoom3", {}, {}, HintKind::GoTo, "main1", 1, {}},
        {"zoom3 with its clue: the free clue page", 13, "zoom3", {}, {}, HintKind::Clue, "", 1, {}},
        {"zoom6: the jug's spot", 1, "zoom6", {}, {}, HintKind::Spot, "", 5, {}},
        {"zoom7 with the jug held", 2, "zoom7", {{"close7.WAnim", "s1"}}, {6}, HintKind::Item, "", 6, 3},
        {"zoom7 once its clue played",
         3,
         "zoom7",
         {{"close7.WAnim", "s2"}},
         {},
         HintKind::GoTo,
         "main1",
         2,
         {}},
        {"zoom9 before the Keychain was opened",
         4,
         "zoom9",
         {{"close9.KAnim", "s1"}},
         {7},
         HintKind::Item,
         "",
         7,
         3},
        {"zoom9 at the keyhole with Key 14",
         5,
         "zoom9",
         {{"close9.KAnim", "a"}},
         {14},
         HintKind::Item,
         "",
         14,
         3},
        {"iner3 opened, Key 14 still there",
         4,
         "iner3",
         {{"inner3.PAnim", "s2"}},
         {},
         HintKind::Spot,
         "",
         18,
         {}},
        {"zoom15 before the spray was used",
         6,
         "zoom15",
         {{"close15.GAnim", "st"}},
         {},
         HintKind::GoTo,
         "main2",
         4,
         {}},
        {"zoom15 with its clue", 9, "zoom15", {{"close15.GAnim", "st"}}, {}, HintKind::Clue, "", 5, {}},
        {"zoom16 goes by the door list",
         6,
         "zoom16",
         {{"close16.MAnim", "s1"}},
         {},
         HintKind::GoTo,
         "main2",
         4,
         {}},
        {"zoom1 with Fish Food held", 15, "zoom1", {}, {2, 4}, HintKind::Item, "", 2, 3},
        {"zoom5 with Key 1", 17, "zoom5", {{"close5.KAnim", "s1"}}, {1}, HintKind::Item, "", 1, 3},
        {"zoom18 with a symbol held, whatever else",
         1,
         "zoom18",
         {{"close18.pinkAnim", "s1"}},
         {13},
         HintKind::Item,
         "",
         13,
         644},
        {"zoom18 with nothing held",
         1,
         "zoom18",
         {{"close18.pinkAnim", "s1"}},
         {},
         HintKind::GoTo,
         "main4",
         12,
         {}},
        {"zoom20 before the sockets: the door list",
         19,
         "zoom20",
         {{"close20.AAnim", "s1"}},
         {},
         HintKind::GoTo,
         "main2",
         5,
         {}},
        {"zoom20 with its clue: the free clue page",
         20,
         "zoom20",
         {{"close20.AAnim", "s1"}},
         {},
         HintKind::Clue,
         "",
         7,
         {}},
        {"the door list's first open row", 3, "zoom22", {}, {}, HintKind::GoTo, "main1", 2, {}},
        {"the door list after the book", 18, "zoom22", {}, {}, HintKind::Item, "", 5, 3},
        {"the door list at its end", 21, "zoom22", {}, {15}, HintKind::Item, "", 15, 3},
    };
    // expectRows takes a function here because a Row of this level has no flags to copy; the
    // lambda builds the state for each row.
    hinttest::expectRows(table, rows, [](const Row& row) {
        State state = hinttest::stateOf(row);
        // Set after stateOf, so the flags that count are the ones worked out from the row's step.
        state.flags = doneBefore(row.step);
        return state;
    });
}

TEST(Level1, TheHubPointsAtTheNextOpenHotspotAndPassesOverShownClues) {
    const engine::HintTable table = level1::hintTable();
    State state;
    state.at = "main1";
    state.hiddenSpots = {"zoom1"}; // Key 1 taken
    // With zoom1 hidden the hub moves on from HID 1, its answer in a new game, to HID 2.
    EXPECT_EQ(engine::chooseHint(table, state).hid, 2);
    state.hiddenSpots = {"zoom1", "zoom8", "zoom12"};
    EXPECT_EQ(engine::chooseHint(table, state).kind, HintKind::Hotspot);
    // Hiding zoom8 and zoom12 as well takes the hint to HID 17: the order of the scan is the
    // table's, not a count upwards by one.
    EXPECT_EQ(engine::chooseHint(table, state).hid, 17);
    state.at = "main3";
    // The hidden set from main1 is still in place here; what changes is the view and this list of
    // shown clues. A shown clue is passed over although its hotspot has not been hidden.
    state.seen = {8}; // the jug target's clue was shown
    EXPECT_EQ(engine::chooseHint(table, state).hid, 9);
}

} // namespace

namespace {

// Through the shell: the first go-to hint is charged once under its key, clue pages are free.
TEST(Level1, AGoToHintIsChargedOnceAndClueHintsAreFree) {
    // Declared before the run so that it is destroyed after it: the folder has to outlast the game
    // that keeps its record there.
    level1test::ScratchFolder folder;
    level1test::LevelRun run(folder.data());
    ASSERT_TRUE(run.play(level1test::script("to_level1")));
    // The price is checked as a difference, so the test does not depend on how many coins a new
    // record starts with.
    const int before = run.answer("field:totalCoins").get<int>();
    // The first request needs its price confirmed, hence the click on btnConfirm. It then leaves
    // zoom3 for main1, the same go-to that the table test expects there at step 1.
    ASSERT_TRUE(run.play("click level.room1.bmain2\n"
                         "click level.zoom3\n"
                         "click level.hint_btn\n"
                         "click MainScreen.HMc1.hintMc1.mcHint11Puzzle.btnConfirm\n"
                         "wait 1000\n"
                         "expect levellabel main1\n"
                         "expect frame:level.BGHintpath_mc 1\n"));
    // Read again after the paid hint and used as the reference for the rest of the test, so that a
    // wrong price fails once here and not again in the checks at the end.
    const int wallet = run.answer("field:totalCoins").get<int>();
    EXPECT_EQ(wallet, before - 5);
    // The fish tank right after a go-to hint shows its caption for 2000 ms.
    ASSERT_TRUE(run.play("click level.zoom1\n"
                         "expect visible:level.close1.txt true\n"
                         "wait 2100\n"
                         "expect visible:level.close1.txt false\n"
                         "click level.close1.downbtn\n"
                         "click level.room1.bmain2\n"
                         "click level.zoom3\n"
                         "click level.hint_btn\n"
                         "wait 1000\n"
                         "expect visible:level.mcHintContainer true\n"
                         "expect frame:level.mcHintContainer 1\n"
                         "click level.mcHintContainer.btnclose\n"
                         "click level.close3.downbtn\n"
                         "click level.room2.downbtn\n"
                         "click level.zoom8\n"
                         "click level.hint_btn\n"
                         "wait 1000\n"
                         "expect levellabel main4\n"));
    // Two more hints were asked for in between: the clue page in zoom3, and a go-to from zoom8
    // that ended in main4. Neither needed a confirming click and neither may change the wallet,
    // although the second go-to led to another room than the first.
    EXPECT_EQ(run.answer("field:totalCoins"), wallet);
    // The saved record has to agree with the running game; otherwise the coins could differ after
    // a restart.
    EXPECT_EQ(run.answer("file:Quorvex_01.conf")["tcoin"], wallet);
}

} // namespace
