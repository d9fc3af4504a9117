// Level 10's hint table: the room ranges in hotspot order, each close-up's and inner view's rules in
// walkthrough order with their paid keys, the item paths and the clue page of each lock.
#include "engine/api/hint_table.h"
#include "levels/bundle_a/bundle_a.h"
#include "levels/level10/level10.h"

namespace level10 {

using namespace engine;

namespace {

using Rows = HintRows;

// Set and unset flags, all of them.
Condition all(std::initializer_list<const char*> set, std::initializer_list<const char*> notSet = {}) {
    // Starts from a condition that is true, so two empty lists give one that holds at every query.
    // Each flag then narrows it through the engine's `&&`, which yields a new condition to be
    // asked later; no flag is read while the table is built. For example `all({"Clue1_Saw"},
    // {"num1_Corrected"})` holds from the moment clue 1 is seen until lock 1 is solved.
    Condition c = [](const HintQuery&) { return true; };
    for (const char* f : set) {
        c = c && isSet(f);
    }
    for (const char* f : notSet) {
        c = c && unset(f);
    }
    return c;
}
// `hid` is a position in `main1Arr`, set in `hintTable()`, not a close-up's number: `to1(3, 2)`
// means entry 3, which is "1", so it leads to "zoom1". The three helpers share that one numbering;
// "main1" has positions 1 to 11.
Hint to1(int hid, int key) {
    return goTo("main1", hid, key);
}
// Positions 12 to 20 of `main1Arr` belong to "main2": `to2(13, ...)` is entry 13, "12", the drawer
// with the Cap.
Hint to2(int hid, int key) {
    return goTo("main2", hid, key);
}
// Positions 21 to 23 belong to "main3": `to3(23, ...)` is entry 23, "19", the computer.
Hint to3(int hid, int key) {
    return goTo("main3", hid, key);
}

// A close-up whose item lies there: its spot until taken, then the back arrow.
Rows lying(const char* taken, int spotPage) {
    // Both rows test the same flag in opposite ways, so exactly one of them holds at any time.
    return {row(unset(taken), spot(spotPage)), row(isSet(taken), back())};
}

// A code lock's close-up: the clue's way, the clue page, the item's spot, then the back arrow.
Rows lock(const char* clue, Hint toClue, const char* solved, int clueKey, const char* taken, int spotPage) {
    // The parameter `clue` hides the function of that name, hence the `engine::` in front of the
    // call. The first row does not look at `solved`, because the locks in kit.cpp are gated by
    // their clue flag. For "zoom1" the rows run: "Clue1_Saw" unset, go to entry 2 ("25"); seen but
    // unsolved, the clue page with key 4; solved with the key still there, spot 2; key taken,
    // back.
    return {row(unset(clue), std::move(toClue)), row(all({clue}, {solved}), engine::clue(0, clueKey)),
            row(all({solved}, {taken}), spot(spotPage)), row(all({solved, taken}), back())};
}

// The cap, button and light panel steps that zoom15 and zoom16 share (their keys 31 to 35 and 1).
Rows towardsClue9() {
    // A chain: the flag a row waits for is the one the next row requires, so normal play moves
    // down one row at a time. Once "Clue9_Saw" is set the chain has nothing left to offer, and the
    // caller has to append the rows for lock 6 and the clue paper.
    return {row(unset("cap_taken1"), to2(13, 31)),
            row(all({"cap_taken1"}, {"Clue5_Saw"}), item(Cap, 32)),
            row(all({"Clue5_Saw"}, {"num5_Corrected"}), to2(14, 1)),
            row(all({"num5_Corrected"}, {"button_taken1"}), to2(14, 33)),
            row(all({"button_taken1"}, {"button_hit1"}), to2(15, 34)),
            row(all({"button_hit1"}, {"Clue9_Saw"}), to2(15, 35))};
}

// The wheel and tape steps that zoom22 and zoom23 share up to the tape piece.
Rows towardsTapePiece(int k1, int k2, int k3, int k5, int k6) {
    // The keys differ by view, except for the wheel step, which uses 517 in both; that is why the
    // parameters skip from `k3` to `k5`. With "zoom22"'s arguments, fetching the tape has key 51
    // and cutting it has key 103. The rows end at "tapepiece_taken1", and callers append what
    // follows.
    return {row(unset("Clue4_Saw"), to1(9, k1)),
            row(all({"Clue4_Saw"}, {"num4_Corrected"}), to1(11, k2)),
            row(all({"num4_Corrected"}, {"wheel_taken1"}), to1(11, k3)),
            row(all({"wheel_taken1"}, {"wheel_hit1"}), to2(20, 517)),
            row(all({"wheel_hit1"}, {"tape_taken1"}), to3(21, k5)),
            row(all({"tape_taken1"}, {"tapepiece_taken1"}), item(Tape, k6))};
}

// A view that needs an item repeats the whole way to it. In "zoom4", with lock 1 solved but the
// key not taken, only the row to entry 3 holds, which leads back to "zoom1". The clue views
// "zoom25", "zoom2", "zoom5" and "zoom9" have a single row that points at their lock and lapses
// once it is solved. "zoom3" differs from `lock()` only in its last row, which asks for
// "hammer_taken1" alone.
std::vector<ViewHints> closeUps1() {
    return {
        {"zoom7", lying("scissor_taken1", 6)},
        {"zoom25", {row(unset("num1_Corrected"), to1(3, 2))}},
        {"zoom1", lock("Clue1_Saw", to1(2, 3), "num1_Corrected", 4, "key_taken1", 2)},
        {"zoom2", {row(unset("num2_Corrected"), to1(5, 5))}},
        {"zoom3",
         Rows{row(unset("Clue2_Saw"), to1(4, 6)), row(all({"Clue2_Saw"}, {"num2_Corrected"}), clue(0, 7)),
              row(all({"num2_Corrected"}, {"hammer_taken1"}), spot(3)), row(isSet("hammer_taken1"), back())}},
        {"zoom5", {row(unset("num3_Corrected"), to1(7, 12))}},
        {"zoom6", lock("Clue3_Saw", to1(6, 13), "num3_Corrected", 14, "lever_taken2", 5)},
        {"zoom4",
         {row(unset("Clue1_Saw"), to1(2, 8)), row(all({"Clue1_Saw"}, {"num1_Corrected"}), to1(3, 9)),
          row(all({"num1_Corrected"}, {"key_taken1"}), to1(3, 10)),
          row(all({"key_taken1"}, {"key_hit1"}), item(Key, 11)),
          row(all({"key_hit1"}, {"lever_taken1"}), spot(4)), row(all({"key_hit1", "lever_taken1"}), back())}},
        {"zoom8", {always(spot(7))}},
        {"zoom9", {row(unset("num4_Corrected"), to1(11, 15))}},
        {"zoom11",
         {row(unset("Clue2_Saw"), to1(4, 18)), row(all({"Clue2_Saw"}, {"num2_Corrected"}), to1(5, 19)),
          row(all({"num2_Corrected"}, {"hammer_taken1"}), to1(5, 20)),
          row(all({"hammer_taken1"}, {"hammer_hit1"}), item(Hammer, 21)),
          row(isSet("hammer_hit1"), spot(9))}},
        {"zoom10", lock("Clue4_Saw", to1(9, 16), "num4_Corrected", 17, "wheel_taken1", 8)},
    };
}

// "zoom14" and "zoom17" spell out steps similar to `towardsClue9()` because their keys differ, and
// "zoom14" is itself the place where the Button is used, so it has an item and a spot row instead
// of go-tos. In "zoom15" the closing row only asks that "num6_Corrected" is unset, which is also
// true during the earlier steps, so it has to stay behind them.
std::vector<ViewHints> closeUps2() {
    return {
        {"zoom26", lying("wire_taken1", 17)},
        {"zoom12", lying("cap_taken1", 10)},
        {"zoom13",
         {row(unset("cap_taken1"), to2(13, 22)), row(all({"cap_taken1"}, {"Clue5_Saw"}), item(Cap, 23)),
          row(all({"Clue5_Saw"}, {"num5_Corrected"}), clue(0, 24)),
          row(all({"num5_Corrected"}, {"button_taken1"}), spot(11)),
          row(all({"num5_Corrected", "button_taken1"}), back())}},
        {"zoom14",
         {row(unset("cap_taken1"), to2(13, 25)), row(all({"cap_taken1"}, {"Clue5_Saw"}), item(Cap, 26)),
          row(all({"Clue5_Saw"}, {"num5_Corrected"}), to2(14, 27)),
          row(all({"num5_Corrected"}, {"button_taken1"}), to2(14, 28)),
          row(all({"button_taken1"}, {"button_hit1"}), item(Button, 29)),
          row(all({"button_hit1"}, {"Clue9_Saw"}), spot(12)),
          row(all({"Clue9_Saw"}, {"num6_Corrected"}), to2(16, 30))}},
        {"zoom15", towardsClue9() + Rows{row(all({"num6_Corrected"}, {"clue_taken1"}), spot(13)),
                                         row(all({"num6_Corrected", "clue_taken1"}), back()),
                                         row(unset("num6_Corrected"), spot(35))}},
        {"zoom16", towardsClue9() + Rows{row(all({"Clue9_Saw"}, {"num6_Corrected"}), clue(0, 36)),
                                         row(all({"num6_Corrected"}, {"clue_taken1"}), spot(13)),
                                         row(all({"num6_Corrected", "clue_taken1"}), back())}},
        {"zoom17",
         {row(unset("cap_taken1"), to2(13, 37)), row(all({"cap_taken1"}, {"Clue5_Saw"}), item(Cap, 38)),
          row(all({"Clue5_Saw"}, {"num5_Corrected"}), to2(14, 39)),
          row(all({"num5_Corrected"}, {"button_taken1"}), to2(14, 40)),
          row(all({"button_taken1"}, {"button_hit1"}), to2(15, 41)),
          row(all({"button_hit1"}, {"Clue9_Saw"}), to2(15, 42)),
          row(all({"Clue9_Saw"}, {"num6_Corrected"}), to2(16, 431)),
          row(all({"num6_Corrected"}, {"clue_taken1"}), to2(16, 44)),
          row(all({"clue_taken1"}, {"Clue6_Saw"}), item(Clue, 45)),
          row(all({"Clue6_Saw"}, {"num7_Corrected"}), clue(0, 46)),
          row(all({"num7_Corrected"}, {"box_taken1"}), spot(14)), row(isSet("box_taken1"), back())}},
        {"zoom22", towardsTapePiece(91, 92, 93, 51, 103) +
                       Rows{row(all({"tapepiece_taken1"}, {"tapepiece_hit1"}), to2(19, 105)),
                            row(all({"tapepiece_hit1"}, {"num8_Corrected"}), to3(23, 140))}},
        {"zoom23", towardsTapePiece(95, 96, 97, 54, 104) +
                       Rows{row(all({"tapepiece_taken1"}, {"tapepiece_hit1"}), item(TapePiece, 55)),
                            row(all({"tapepiece_hit1"}, {"Clue8_Saw"}), to2(18, 54))}},
        {"zoom18",
         {row(unset("Clue4_Saw"), to1(9, 47)), row(all({"Clue4_Saw"}, {"num4_Corrected"}), to1(11, 48)),
          row(all({"num4_Corrected"}, {"wheel_taken1"}), to1(11, 49)),
          row(all({"wheel_taken1"}, {"wheel_hit1"}), item(Wheel, 50)),
          row(all({"wheel_taken1", "wheel_hit1"}), spot(15))}},
    };
}

// The computer needs results from all three rooms, so its chain is the longest. A row tests only
// its own step and the one before, so with steps done out of order several rows can hold together:
// with clue 1 seen, lock 1 shut and clue 3 unseen, both the first row and the one to entry 3 do.
// Row order then expresses the priority, the yellow lever's branch before the black lever's. Lock
// 8 appears only as spot 18; the way to its clue is in the rows of "zoom27".
Rows computer() {
    return {
        row(unset("Clue3_Saw"), to1(6, 71)),
        row(all({"Clue3_Saw"}, {"num3_Corrected"}), to1(7, 72)),
        row(all({"num3_Corrected"}, {"lever_taken2"}), to1(7, 73)),
        row(all({"lever_taken2"}, {"lever_hit2"}), item(YellowLever, 74)),
        row(all({"lever_hit2"}, {"Clue1_Saw"}), to1(2, 65)),
        row(all({"Clue1_Saw"}, {"num1_Corrected"}), to1(3, 66)),
        row(all({"num1_Corrected"}, {"key_taken1"}), to1(3, 67)),
        row(all({"key_taken1"}, {"key_hit1"}), to1(8, 68)),
        row(all({"key_hit1"}, {"lever_taken1"}), to1(8, 69)),
        row(all({"lever_taken1"}, {"lever_hit1"}), item(Lever, 70)),
        row(all({"lever_hit1"}, {"num8_Corrected"}), spot(18)),
        row(all({"num8_Corrected"}, {"cap_taken1"}), to2(13, 75)),
        row(all({"cap_taken1"}, {"Clue5_Saw"}), item(Cap, 88)),
        row(all({"Clue5_Saw"}, {"num5_Corrected"}), to2(14, 76)),
        row(all({"num5_Corrected"}, {"button_taken1"}), to2(14, 77)),
        row(all({"button_taken1"}, {"button_hit1"}), to2(15, 78)),
        row(all({"button_hit1"}, {"Clue9_Saw"}), to2(15, 79)),
        row(all({"Clue9_Saw"}, {"num6_Corrected"}), to2(16, 80)),
        row(all({"num6_Corrected"}, {"clue_taken1"}), to2(16, 81)),
        row(all({"clue_taken1"}, {"Clue6_Saw"}), item(Clue, 82)),
        row(all({"Clue6_Saw"}, {"num7_Corrected"}), to2(17, 83)),
        row(all({"num7_Corrected"}, {"box_taken1"}), to2(17, 84)),
        row(all({"box_taken1"}, {"box_hit1"}), item(CommBox, 85)),
        row(all({"box_hit1"}, {"wire_taken1"}), to2(12, 86)),
        row(all({"wire_taken1"}, {"wire_hit1"}), item(Wire, 87)),
        row(all({"wire_hit1"}, {"clue_taken2"}), to3(22, 111)),
        row(all({"clue_taken2"}, {"Clue7_Saw"}), item(Box, 88)),
        row(all({"Clue7_Saw"}, {"num9_Corrected"}), clue(0, 89)),
        row(all({"num9_Corrected"}, {"open6"}), spot(25)),
    };
}

// The last row of "zoom27" does not test "num8_Corrected", since solving lock 8 sends the game on
// to "zoom19". For "iner1" and "iner3" the hint points at the drawer until its end sets the clue
// flag, then at the lock that clue opens: entry 14 is lock 5 in "zoom13", entry 23 the computer.
std::vector<ViewHints> closeUps3() {
    return {
        {"zoom21", lying("tape_taken1", 16)},
        {"zoom20", lying("clue_taken2", 15)},
        {"zoom19", computer()},
        {"zoom27",
         {row(unset("Clue3_Saw"), to1(6, 57)), row(all({"Clue3_Saw"}, {"num3_Corrected"}), to1(7, 58)),
          row(all({"num3_Corrected"}, {"lever_taken2"}), to1(7, 59)),
          row(all({"lever_taken2"}, {"tape_taken1"}), to3(21, 60)),
          row(all({"tape_taken1"}, {"tapepiece_taken1"}), item(Tape, 106)),
          row(all({"tapepiece_taken1"}, {"tapepiece_hit1"}), to2(19, 107)),
          row(all({"tapepiece_hit1"}, {"Clue8_Saw"}), to2(18, 63)), row(isSet("Clue8_Saw"), clue(0, 64))}},
        {"iner1", {row(unset("Clue5_Saw"), spot(19)), row(isSet("Clue5_Saw"), to2(14, 86).showingSlot())}},
        {"iner2", {always(to2(17, 86).showingSlot())}},
        {"iner3", {row(unset("Clue7_Saw"), spot(20)), row(isSet("Clue7_Saw"), to3(23, 86).showingSlot())}},
        {"iner4",
         {row(unset("scissor_taken1"), to1(1, 86).showingSlot()),
          row(all({"scissor_taken1"}, {"scissor_hit1"}), item(Scissor, 1)),
          row(all({"scissor_hit1"}, {"tapepiece_taken1"}), spot(21)),
          row(all({"scissor_hit1", "tapepiece_taken1"}), back())}},
    };
}

// The ranges cover entries 1 to 23 of `main1Arr` without a gap or overlap. Reordering that array
// means changing these ranges and the position in each go-to with it.
std::vector<ViewHints> views() {
    std::vector<ViewHints> v = {
        {"main1", {row({}, range(1, 11)), row({}, back())}},
        {"main2", {row({}, range(12, 20)), row({}, back())}},
        {"main3", {row({}, range(21, 23)), row({}, back())}},
    };
    // Appends the close-up groups behind the rooms. Elements of a braced list are const, so their
    // rows are copied, not moved.
    for (auto part : {closeUps1(), closeUps2(), closeUps3()}) {
        v.insert(v.end(), part.begin(), part.end());
    }
    return v;
}

// The view and item pairs are the same ten as the drop rules in items.cpp, so a change to where an
// item is used belongs in both. "zoom19" has a row for each of its four items.
std::vector<ItemPath> paths() {
    return {
        {"zoom4", {}, {}, {Key}, 9},           {"zoom11", {}, {}, {Hammer}, 10},
        {"zoom14", {}, {}, {Button}, 11},      {"zoom18", {}, {}, {Wheel}, 12},
        {"zoom23", {}, {}, {TapePiece}, 13},   {"zoom19", {}, {}, {Lever}, 14},
        {"zoom19", {}, {}, {YellowLever}, 15}, {"zoom19", {}, {}, {CommBox}, 16},
        {"zoom19", {}, {}, {Wire}, 17},        {"iner4", {}, {}, {Scissor}, 17},
    };
}

// Page K is the card of lock K while it is shut.
std::vector<CluePage> cluePages() {
    // Lock 6 has two rows, because "zoom15" shows the compartment behind the dials of "zoom16";
    // both stop offering page 6 when "num6_Corrected" is set.
    return {
        {"zoom1", unset("num1_Corrected"), 1},  {"zoom3", unset("num2_Corrected"), 2},
        {"zoom6", unset("num3_Corrected"), 3},  {"zoom10", unset("num4_Corrected"), 4},
        {"zoom13", unset("num5_Corrected"), 5}, {"zoom15", unset("num6_Corrected"), 6},
        {"zoom16", unset("num6_Corrected"), 6}, {"zoom17", unset("num7_Corrected"), 7},
        {"zoom27", unset("num8_Corrected"), 8}, {"zoom19", unset("num9_Corrected"), 9},
    };
}

} // namespace

HintTable hintTable() {
    HintTable t;
    // The bundle's settings come first, since assigning them later would overwrite the level's own
    // values below.
    t.settings = bundle_a::hintSettings();
    // A reference, so the assignments through `s` land in the table that is returned.
    HintSettings& s = t.settings;
    s.hidingStopsGlowSound = true;
    s.noticeClip = "Hintnot_mc";
    s.cluePages = CluePageChoice::Table;
    s.clueClose = ClueClose::Both;
    s.menuSound = "ClickSnd1";
    s.menuSoundFirst = true;
    s.languageSound = ""; // the instructions' language button only calls the shell
    s.clueHidesMessage = true;
    s.walkthroughUrl = "https://video.example/escape-10";
    s.socialUrl = "https://social.example.invalid/page-a";
    s.socialPress = Press::Click;
    // Entry 0 is an empty filler that keeps the positions counting from 1. Each row of this list
    // holds twelve entries, so the second starts at position 12, "26", the first hotspot of
    // "main2".
    t.main1Arr = {"",   "7",  "25", "1",  "2",  "3",  "5",  "6",  "4",  "8",  "11", "10",
                  "26", "12", "13", "14", "15", "17", "22", "23", "18", "21", "20", "19"};
    t.views = views();
    t.paths = paths();
    t.cluePages = cluePages();
    return t;
}

} // namespace level10
