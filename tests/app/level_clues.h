// The clues each shipped level gives in its views (a code, an order, a picture, a count), as a
// player must find them drawn there: the view, the flags that hold when it shows the clue (a drawer
// opened, an item used there), the presses in the view that lead to it, and the words a text or
// caption shows, or the thing drawn.
#pragma once

#include "art_checks.h"

#include <string>
#include <vector>

namespace apptest {

// Holds a fixed table of expected clues, one row for each thing to be seen, so that a check can
// put a level into a given state and compare what is drawn with what the row says. A row reads in
// the order it is to be carried out: the module and view to go to, the flags to set first, the
// presses to make once there, then the expected sight. Rows are filled by position, so the order
// of the fields here is part of the table's format. `words` builds the expected sight from plain
// text, the shared flag lists serve rows that need the same state, and `levelClues` hands out the
// one table.
struct LevelClue {
    // The number in the name is not always the level's own: levels 1 to 15 use names such as
    // "Game12", while the rows under L1, L2 and L3 use "Game291", "Game292" and "Game293".
    std::string module;
    // A label as the game spells it, "iner" included, and not the name of the clip inside it: the
    // presses for view "zoom10" start at `close10`, and those for "iner5" at `inner5`. Module and
    // view together do not identify a row, since one view may show several clues; "zoom10" of
    // Game12 has four rows, one for each page of its book.
    std::string view;
    // Tells apart rows that share a module, a view and even their flags, as the four ball rows of
    // Game12 do, so keep it distinct within a view. It names the clue and often the lock it
    // serves; the value to be found belongs in `shown`.
    std::string what;                 // the clue in a player's words
    // Each row lists the whole state it needs and takes nothing from the row above it, which is
    // why the five egg rows all name the same list. Empty means that the view shows the clue
    // without any flag being set for it. Where there are several names, the clue needs them
    // together: the joined paper of Game6 takes both `paper_taken1` and `paper_taken2`.
    std::vector<std::string> state;   // flags set before the view is entered
    // Order and repeats both count. A row starts from the view as entered, not from where an
    // earlier row stopped, so the last page of Game12's book lists `b1`, `b2` and `b3`, although
    // the row before it already lists the first two. A control pressed several times is listed
    // that many times: four entries for the books of Game11, seventeen for the light panel of
    // Game10. The paths carry no "G." prefix.
    std::vector<std::string> presses; // paths under the game clip pressed in the view, in turn
    // Every row of the table fills this through `words`, so each clue is expected as text, even
    // where a player sees it on an object such as an egg or a ball.
    arttest::ShownClue shown;
};

// Makes the expectation for a clue that is read as text, leaving the instance name empty and the
// frame 0, so that the text is the only part that carries anything. The string is kept exactly as
// written, spaces, dots and underscores included: "8 10 5" is three numbers, and the spaces are
// what keep the 10 from reading as a 1 and a 0.
inline arttest::ShownClue words(std::string text) {
    // The fields are named, so they must stay in the order in which `ShownClue` declares them;
    // swapping two of them there stops this line from compiling. `text` is taken by value and
    // moved on, so a literal in the table is turned into a string once.
    return {.text = std::move(text), .instance = "", .frame = 0};
}

// The state shared by the five wrapper rows of Game7's "iner7". All five flags are set for each of
// these rows, so the flags do not choose the wrapper; the row's single press does, `N1` to `N5`,
// giving 5, 8, 3, 6 and 10 for the five-dial lock. A name changed here changes all five rows.
inline const std::vector<std::string> kChocolates = {
    "chocolate_taken1", "chocolate_taken2", "chocolate_taken3", "chocolate_taken4", "chocolate_taken5"};

// Level 12's four balls set in the water bottle, and its egg box opened with the five eggs in.
inline const std::vector<std::string> kBalls = {"i1_Hit", "i2_Hit", "i3_Hit", "i4_Hit"};
// Six names for five eggs: `Bhit3` comes on top of the five numbered flags `i21_Hit` to `i25_Hit`.
// Unlike the chocolate rows, the egg rows make no press, so this state alone must bring all five
// digits into sight; in egg order they are 8 2 7 1 3.
inline const std::vector<std::string> kEggs = {"Bhit3",   "i21_Hit", "i22_Hit",
                                               "i23_Hit", "i24_Hit", "i25_Hit"};

// The table is built on the first call and kept until the program ends, so callers may hold the
// reference and need not copy it. The shared lists are copied into their rows at that moment. Both
// brace pairs must stay in a row even when empty, as they hold the places of the flags and the
// presses. A code split over several views has a row for each part, with dots for the places not
// shown there: Game8's "3 5 12 . ." and ". . . 8 11" together give 3 5 12 8 11, and Game5's "2 4 .
// ." and ". . 3 2" give 2 4 3 2.
inline const std::vector<LevelClue>& levelClues() {
    // clang-format off
    static const std::vector<LevelClue> clues = {
        // Level 1.
        {"Game1", "zoom1", "the fish tank's code of the first lock", {}, {}, words("4 3 4 4")},
        {"Game1", "zoom7", "the jug's code of the second lock", {"i6_Hit"}, {}, words("3 4 2 5")},
        {"Game1", "zoom16", "the mirror's code of the third lock", {"i11_Hit"}, {}, words("3 2 4")},
        {"Game1", "zoom18", "the sockets' code of the wheel lock", {"minksolved1"}, {}, words("6 3 9")},
        {"Game1", "iner1", "the scroll's order of the scroll panel",
         {"puzzle_solvd2"}, {}, words("1 2 3 4 5")},
        {"Game1", "zoom12", "the misted glass's order of the mirror panel",
         {"i10_Hit"}, {}, words("1 2 3 4")},
        {"Game1", "zoom13", "the flower picture's order of the mirror panel", {}, {}, words("1 2 3 4")},
        {"Game1", "iner3", "the keychain's places of the tile picture",
         {"puzzle_solvd4"}, {}, words("1>9 2>8 3>4 4>7 5>2 6>5 7>3 8>6 9>1")},
        // Level 3.
        {"Game3", "zoom1", "the torch frame's code of the first lock",
         {"fire_taken1", "i2_Hit"}, {}, words("2 7 4 1")},
        {"Game3", "zoom11", "the basin's code of the sword lock", {"i8_Hit"}, {}, words("5 3 8")},
        {"Game3", "main2", "the hall wall's code of the dial box", {}, {}, words("6 1 9 4")},
        {"Game3", "main3", "the hall wall's order", {}, {}, words("2 5 1 6 3 4")},
        {"Game3", "zoom20", "the dust's code", {}, {}, words("4 2 7")},
        {"Game3", "zoom23", "the carving's code", {}, {}, words("8 5 2 6")},
        {"Game3", "zoom28", "the mural's code", {}, {}, words("3 9 6 1")},
        {"Game3", "zoom31", "the carved stone's code", {"Clue_saw8"}, {}, words("7 4 5")},
        {"Game3", "zoom33", "the switches of the switch panel",
         {}, {}, words("switches up: the 1st, 4th, 6th, 7th, 9th and 12th")},
        {"Game3", "iner1", "the scroll's order", {"puzzle_solvd1"}, {}, words("3 1 5 2 6 4")},
        // Level 4.
        {"Game4", "zoom13", "the stone slab's colour order",
         {"i7_Hit"}, {}, words("red, green, blue, yellow")},
        {"Game4", "zoom17", "the well wheel's code of the wheel lock", {"i11_Hit"}, {}, words("3 4 1 2")},
        {"Game4", "zoom5", "the mushrooms still to feed", {}, {}, words("5")},
        // Level 5.
        {"Game5", "zoom8", "the lookout's code of the first lock", {"i26_Hit"}, {}, words("2 5 4 3")},
        {"Game5", "zoom19", "the sunny spot's code of the second lock", {"i30_Hit"}, {}, words("2 4 3 5")},
        {"Game5", "iner6", "the ball's code of the third lock", {}, {}, words("2 5 3 4")},
        {"Game5", "iner7", "the cap's half of the fourth lock's code", {}, {}, words("2 4 . .")},
        {"Game5", "iner8", "the fan's half of the fourth lock's code", {}, {}, words(". . 3 2")},
        {"Game5", "zoom27", "the dry stone's code of the last lock", {"i24_Hit"}, {}, words("4 5 2 3")},
        // Level 6.
        {"Game6", "zoom1", "the petals' order of the press panel", {}, {}, words("1 4 5 3 2")},
        {"Game6", "iner1", "the photo's code of the first lock", {}, {}, words("5 4 3 2")},
        {"Game6", "zoom9", "the roses' code of the second lock", {"minksolved1"}, {}, words("2 3 4 5")},
        {"Game6", "zoom11", "the wall's code of the torch lock", {}, {}, words("5 3 7 4")},
        {"Game6", "zoom13", "the lit torches' code",
         {"torch_clk1", "torch_clk2", "torch_clk3"}, {}, words("3 2 1")},
        {"Game6", "zoom15", "the note's code of the fourth lock", {}, {}, words("3 5 2 7")},
        {"Game6", "zoom23", "the first dial of the three-dial lock", {}, {}, words("first dial: 4")},
        {"Game6", "zoom24", "the second dial of the three-dial lock", {}, {}, words("second dial: 3")},
        {"Game6", "zoom25", "the third dial of the three-dial lock", {}, {}, words("third dial: 2")},
        {"Game6", "iner2", "the joined paper's code of the door",
         {"paper_taken1", "paper_taken2"}, {}, words("4 8 8 9")},
        // Level 7.
        {"Game7", "zoom11", "the ritual fire's code of the first lock",
         {"camphor_hit1", "matchbox_hit1", "crystalball_hit1"}, {}, words("7 5 6 8")},
        {"Game7", "iner5", "the symbols' code of the second lock",
         {"symbol_taken1", "symbol_taken2", "symbol_taken3", "symbol_taken4"}, {}, words("3 4 5 6")},
        {"Game7", "iner6", "the scroll's code of the third lock", {"open1"}, {}, words("8 10 5")},
        {"Game7", "iner7", "the first wrapper's number of the five-dial lock", kChocolates,
         {"Symbol163_395.N1"}, words("5")},
        {"Game7", "iner7", "the second wrapper's number of the five-dial lock", kChocolates,
         {"Symbol163_395.N2"}, words("8")},
        {"Game7", "iner7", "the third wrapper's number of the five-dial lock", kChocolates,
         {"Symbol163_395.N3"}, words("3")},
        {"Game7", "iner7", "the fourth wrapper's number of the five-dial lock", kChocolates,
         {"Symbol163_395.N4"}, words("6")},
        {"Game7", "iner7", "the fifth wrapper's number of the five-dial lock", kChocolates,
         {"Symbol163_395.N5"}, words("10")},
        {"Game7", "iner8", "the paper's code of the fifth lock", {}, {}, words("2 4 5 6")},
        {"Game7", "iner9", "the pumpkins' code of the sixth lock",
         {"pumpkin_hit1", "pumpkin_hit2"}, {}, words("2 5 1")},
        // Level 8.
        {"Game8", "zoom4", "the flower's code", {"button_hit1"}, {}, words("2 4 1 3")},
        {"Game8", "zoom6", "the first part of the five-dial code", {}, {}, words("3 5 12 . .")},
        {"Game8", "iner2", "the paper's last part of the five-dial code", {}, {}, words(". . . 8 11")},
        {"Game8", "zoom8", "the wall's code", {"key_hit2"}, {}, words("7 4 6 9")},
        {"Game8", "zoom11", "the battery holder's code",
         {"battery_hit1", "battery_hit2"}, {}, words("4 3 1 2")},
        {"Game8", "iner3", "the paper's code of the three-dial lock", {}, {}, words("7 3 5")},
        {"Game8", "iner4", "the first egg's number of the three-dial lock", {"open6"}, {}, words("10")},
        {"Game8", "iner4", "the second egg's number of the three-dial lock", {"open7"}, {}, words("2")},
        {"Game8", "iner4", "the third egg's number of the three-dial lock", {"open8"}, {}, words("4")},
        {"Game8", "iner5", "the paper's code", {}, {}, words("2 3 2 4")},
        {"Game8", "zoom18", "the note's code", {}, {}, words("1 2 3 4")},
        {"Game8", "zoom21", "the TV's code", {"remote_hit1"}, {}, words("3 6 9 2")},
        {"Game8", "iner6", "the phone book's code", {"open12"}, {}, words("5 2 3 4 1 6")},
        // Level 9.
        {"Game9", "zoom2", "the yellow note's code of the first lock", {}, {}, words("4 3 2")},
        {"Game9", "zoom6", "the note's code of the second lock", {}, {}, words("8 7 6 4")},
        {"Game9", "zoom9", "the note's code of the third lock", {}, {}, words("5 3 4 2")},
        {"Game9", "zoom13", "the note's code of the ball lock", {}, {}, words("3 7 5 4")},
        {"Game9", "zoom21", "the lit socket's code of the six-dial lock",
         {"osymbol_hit"}, {}, words("5 4 3 7 6 2")},
        {"Game9", "iner1", "the clue paper's switches of the switch grid",
         {"puzzlesolved30"}, {}, words("3 6 8 9 11 12 15")},
        // Level 10.
        {"Game10", "zoom25", "the wall's code of the brass lock", {}, {}, words("6 7 5")},
        {"Game10", "zoom2", "the floor's code of the iron lock", {}, {}, words("1 2 3 4")},
        {"Game10", "zoom5", "the sign's code of the copper lock", {}, {}, words("1 4 3 4")},
        {"Game10", "zoom9", "the code behind the panel of the silver lock", {}, {}, words("6 3 9")},
        {"Game10", "iner1", "the cap's code", {"open3"}, {}, words("8 10 5")},
        {"Game10", "iner2", "the clue paper's code of the tin lock", {}, {}, words("1 3 3")},
        {"Game10", "iner3", "the box's code", {"open4"}, {}, words("2 6 7 9")},
        {"Game10", "zoom22", "the taped wall's number of the gold lock",
         {"tapepiece_hit1"}, {}, words("the gold lock 4")},
        {"Game10", "zoom14", "the light panel's code of the bronze lock",
         {"button_hit1"}, std::vector<std::string>(17, "close14.box.button1"), words("2 5 8 10")},
        // Level 11.
        {"Game11", "zoom2", "the books' code of the first lock",
         {"toy_hit1"}, {"close2.books.mc", "close2.books.mc", "close2.books.mc", "close2.books.mc"},
         words("2 7 6 4")},
        {"Game11", "iner1", "the clock's code of the second lock", {"Clue2_saw"}, {}, words("4 7 6 9")},
        {"Game11", "iner2", "the hand fan's code of the copper lock", {}, {}, words("5 2 3 4")},
        {"Game11", "zoom9", "the screen's code", {"remote_hit1"}, {}, words("5 4 3 2")},
        {"Game11", "iner4", "the clue paper's code of the steel lock", {}, {}, words("3 4 5 2")},
        {"Game11", "zoom13", "the key locks' code", {"key_hit3", "key_hit4"}, {}, words("2 3 6 9")},
        {"Game11", "zoom15", "the shelf box's code", {"bar_hit1"}, {}, words("3 2 4 5")},
        {"Game11", "iner5", "the camera's first picture", {}, {"inner5.on_btn"}, words("5")},
        {"Game11", "zoom18", "the plate's code", {"clue_hit1"}, {}, words("5 7 3")},
        // Level 12.
        {"Game12", "zoom10", "the book's first page", {}, {}, words("2 _ _ _")},
        {"Game12", "zoom10", "the book's second page", {}, {"close10.fghjuiobcopy_340.b1"}, words("_ 5 _ _")},
        {"Game12", "zoom10", "the book's third page",
         {}, {"close10.fghjuiobcopy_340.b1", "close10.fghjuiobcopy_340.b2"}, words("3 4")},
        {"Game12", "zoom10", "the book's last page",
         {}, {"close10.fghjuiobcopy_340.b1", "close10.fghjuiobcopy_340.b2", "close10.fghjuiobcopy_340.b3"},
         words("2 5 3 4")},
        {"Game12", "iner4", "the remote's code of the steel lock", {"Bhit4"}, {}, words("4 3 2 1")},
        {"Game12", "zoom8", "the turned wheel's code of the iron lock", {"i7_Hit", "Bhit1"}, {}, words("4 3 10 7")},
        {"Game12", "iner2", "the cut ball's code of the silver lock", {"i8_Hit", "i16_Hit"}, {}, words("5 7 4 8")},
        {"Game12", "zoom31", "the unscrewed plate's code of the two-dial lock", {"i27_Hit"}, {}, words("6 10")},
        {"Game12", "iner1", "the yellow ball's digit of the brass lock", kBalls, {}, words("2")},
        {"Game12", "iner1", "the lavender ball's digit of the brass lock", kBalls, {}, words("9")},
        {"Game12", "iner1", "the blue ball's digit of the brass lock", kBalls, {}, words("4")},
        {"Game12", "iner1", "the red ball's digit of the brass lock", kBalls, {}, words("6")},
        {"Game12", "iner3", "egg 1's digit of the five-dial lock", kEggs, {}, words("8")},
        {"Game12", "iner3", "egg 2's digit of the five-dial lock", kEggs, {}, words("2")},
        {"Game12", "iner3", "egg 3's digit of the five-dial lock", kEggs, {}, words("7")},
        {"Game12", "iner3", "egg 4's digit of the five-dial lock", kEggs, {}, words("1")},
        {"Game12", "iner3", "egg 5's digit of the five-dial lock", kEggs, {}, words("3")},
        // Level 13.
        {"Game13", "zoom18", "the lamp's code",
         {"puzzlesolved2", "puzzlesolved3", "bulb_hit"}, {}, words("5 4 2 3")},
        {"Game13", "zoom12", "the code behind the weight", {}, {}, words("3 4 4 5 2")},
        {"Game13", "zoom13", "the note's code", {}, {}, words("2 9 3 6")},
        {"Game13", "zoom14", "the television's presses of the button panel",
         {"remote_hit"}, {}, words("1: once 2: three times 3: four times 4: five times")},
        {"Game13", "zoom23", "the button socket's code", {"btn_hit"}, {}, words("9 7")},
        {"Game13", "iner3", "the clue paper's code", {"puzzlesolved13"}, {}, words("4 9 1 6")},
        {"Game13", "iner5", "the power glass's code", {"puzzlesolved16"}, {}, words("9 3 2")},
        // Level 14.
        {"Game14", "zoom2", "the dusty wall's code of the first lock", {"i1_Hit"}, {}, words("8 3 7 2")},
        {"Game14", "iner2", "the bell's code of the second lock", {"click_2"}, {}, words("10 2 5 9")},
        {"Game14", "zoom9", "the candle holder's codes", {"i7_Hit"}, {}, words("3 5 7 4 / 5 3 / 7 5 4 3")},
        {"Game14", "zoom21", "the wall of signs' code of the fifth lock", {}, {}, words("2 3 1 4")},
        // Level 15.
        {"Game15", "zoom12", "the plant's code of the first lock", {}, {}, words("2 4 3")},
        {"Game15", "zoom16", "the horse's code of the second lock", {}, {}, words("2 1 3")},
        {"Game15", "zoom18", "the code under the moved stone", {"F_Move"}, {}, words("3 4 1 2")},
        {"Game15", "zoom20", "the code under the moved shell", {"O_Move"}, {}, words("8 4 6 9")},
        {"Game15", "main2", "the leaves' code", {}, {}, words("7 5")},
        {"Game15", "zoom25", "the first fish's number", {}, {}, words("3")},
        {"Game15", "zoom26", "the second fish's number", {}, {}, words("4")},
        {"Game15", "zoom27", "the third fish's number", {}, {}, words("1")},
        {"Game15", "zoom28", "the fourth fish's number", {}, {}, words("2")},
        {"Game15", "zoom30", "the dots' code", {}, {}, words("2 3 5 6 7")},
        {"Game15", "zoom31", "the opened lock's code of the next lock",
         {"num8_Corrected"}, {}, words("1 2 3")},
        {"Game15", "zoom33", "the mushrooms' code", {}, {}, words("3 5 4 2")},
        // L1.
        {"Game291", "zoom2", "the panel's code of the three-dial lock",
         {"hammer_hit", "puzzle_solvd2", "towel_hit2"}, {}, words("7 8 5")},
        // L2.
        {"Game292", "zoom8", "the clue box's code of the wheel lock",
         {"num1_Corrected", "Clue_saw1"}, {}, words("10 2 6 9")},
        // L3.
        {"Game293", "zoom3", "the box's code of the valves", {"puzzle_solvd5"}, {}, words("3 4 2")},
    };
    // clang-format on
    return clues;
}

} // namespace apptest
