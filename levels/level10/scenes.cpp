// Level 10's scenes: hide rules, hint suppression, clue flags and messages on entry; the clips of each
// view are kit rows (kit.cpp).
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level10/level10.h"

namespace level10 {

using namespace engine::scene_rows;

namespace {

// The pipe hisses until the tape piece is on it.
void zoom23(GameFace& g) {
    // The row for close-up 23 passes this function as its last argument, so the test belongs to
    // that view alone. The same flag stands in main2's hide rule for "zoom23", so a renamed flag
    // has to change in both places and in the level's flag table.
    if (!on(g, "tapepiece_hit1")) {
        // Nothing here remembers an earlier call, so each call made while the flag is unset asks
        // for the sound again.
        g.playsound("Mair");
    }
}

// One shared maker gives the message rows below the same 3500 ms; a row adds just its page and the
// flag it depends on, as in page(4, "Clue1_Saw") for close-up 1.
constexpr MessagePages page{kMessageTime};

} // namespace

// The assignment replaces the whole scene list, so rows put into d.scenes before this call are
// lost. Rows are tied together by flag names alone: close-up 2 carries "Clue2_Saw", close-up 3
// names it for message page 4, and main1 lists it under hint 4. The spelling must match the flag
// table, which builds "Clue1_Saw" to "Clue9_Saw" with a capital S. Close-up 16 names "zoom15"
// where its neighbours name a room, because it belongs to another close-up. Main1 is the one room
// with writesSaved off.
void addScenes(engine::LevelDefinition& d) {
    d.scenes = {
        roomScene("main1", "",
                  {.writesSaved = false,
                   .hides = {{"zoom25", {"num1_Corrected"}},
                             {"zoom1", {"key_taken1"}},
                             {"zoom2", {"num2_Corrected"}},
                             {"zoom3", {"hammer_taken1"}},
                             {"zoom5", {"num3_Corrected"}},
                             {"zoom6", {"lever_taken2"}},
                             {"zoom4", {"lever_taken1"}},
                             {"zoom8", {"num4_Corrected"}},
                             {"zoom10", {"wheel_taken1"}},
                             {"zoom7", {"scissor_taken1"}}},
                   .hintPasses = {{10, {"hammer_hit1"}},
                                  {2, {"Clue1_Saw"}},
                                  {4, {"Clue2_Saw"}},
                                  {6, {"Clue3_Saw"}},
                                  {9, {"Clue4_Saw"}}}}),
        roomScene("main2", "",
                  {.writesSaved = true,
                   .hides = {{"zoom26", {"wire_taken1"}},
                             {"zoom12", {"cap_taken1"}},
                             {"zoom13", {"button_taken1"}},
                             {"zoom14", {"num6_Corrected"}},
                             {"zoom15", {"clue_taken1"}},
                             {"zoom17", {"box_taken1"}},
                             {"zoom23", {"tapepiece_hit1"}},
                             {"zoom22", {"num8_Corrected"}}},
                   .hintPasses = {{15, {"Clue9_Saw"}}, {18, {"Clue8_Saw"}}}}),
        roomScene("main3", "",
                  {.writesSaved = true, .hides = {{"zoom21", {"tape_taken1"}}, {"zoom20", {"clue_taken2"}}}}),
        clueScene(25, "main1", "Clue1_Saw", kKeep),
        closeupScene(1, "main1", page(kPageClueMissing, "Clue1_Saw")),
        clueScene(2, "main1", "Clue2_Saw", kHide),
        closeupScene(3, "main1", page(kPageClueMissing, "Clue2_Saw")),
        closeupScene(4, "main1", page(kPageItemMissing, "key_hit1")),
        clueScene(5, "main1", "Clue3_Saw", kHide),
        closeupScene(6, "main1", page(kPageClueMissing, "Clue3_Saw")),
        closeupScene(7, "main1"),
        closeupScene(8, "main1"),
        clueScene(9, "main1", "Clue4_Saw", kHide),
        closeupScene(10, "main1", page(kPageClueMissing, "Clue4_Saw")),
        closeupScene(11, "main1", page(kPageItemMissing, "hammer_hit1")),
        closeupScene(12, "main2"),
        closeupScene(13, "main2", page(kPageClueMissing, "Clue5_Saw")),
        closeupScene(14, "main2", kHide),
        closeupScene(15, "main2"),
        closeupScene(16, "zoom15", page(kPageClueMissing, "Clue9_Saw")),
        closeupScene(17, "main2", page(kPageClueMissing, "Clue6_Saw")),
        closeupScene(18, "main2", page(kPageItemMissing, "wheel_hit1")),
        closeupScene(19, "main3"),
        closeupScene(20, "main3"),
        closeupScene(21, "main3"),
        closeupScene(22, "main2"),
        closeupScene(23, "main2", kHide, zoom23),
        closeupScene(24, "", kKeep),
        closeupScene(26, "main2", kKeep),
        closeupScene(27, "main3", kKeep),
        innerScene(1),
        innerClueScene(2, "Clue6_Saw", kHide),
        innerScene(3),
        innerScene(4),
    };
}

} // namespace level10
