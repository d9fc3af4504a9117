// Level 8's scenes: back targets, hide rules, hint suppression, clue flags and messages on entry; the
// puzzles of each view are kit rows (kit.cpp) and the panels are set up by the hint table.
#include "engine/api/scene_rules.h"
#include "levels/level8/level8.h"

namespace level8 {

using namespace engine::scene_rows;

namespace {

// Binds the 3500 ms display time once, so a scene row gives only a message page and the one flag
// that goes with it, as in page(kPageNeeded, "key_hit1"). Rows that depend on two flags, zoom7 and
// zoom11, use messageUntilAll instead and have to pass the time themselves.
constexpr MessagePages page{kMessageTime};

} // namespace

// Assigns the whole scene list, so scenes put into the definition before this call are lost. Each
// close-up is described in two places that must agree: its own row names the room its back arrow
// returns to, and that room's hides list names the close-up with the flags that retire it. For
// example, zoom20 returns to main1, and main1 ties zoom20 to remote_taken1. Moving a close-up to
// another room means changing both, as well as its place in main2Arr, which runs through main1's
// close-ups, then main2's, then main3's.
void addScenes(engine::LevelDefinition& d) {
    // The numbers in hintPasses are main2Arr positions, not zoom numbers. In main1, 4 is zoom18
    // and passes on Clue8_saw, the flag that zoom18's own clue row raises, so a clue already
    // looked at is no longer suggested. The same flag also goes with the message of zoom19. Clues
    // read in inner views work alike: zoom7 waits for Clue2_saw from zoom6 and Clue12_saw from
    // iner2. The eggs are split: main1 sets egg_taken4 to egg_taken6 itself, while zoom14 lists
    // just egg_taken1 to egg_taken3.
    d.scenes = {
        roomScene("main1", "",
                  {.writesSaved = true,
                   .message = kKeep,
                   .hides = {{"zoom1", {"key_taken1"}},
                             {"zoom20", {"remote_taken1"}},
                             {"zoom10", {"battery_taken2"}},
                             {"zoom18", {"puzzlesolved8"}},
                             {"zoom6", {"puzzlesolved2"}},
                             {"zoom5", {"clue_taken1"}},
                             {"zoom23", {"key_taken5"}},
                             {"zoom15", {"key_taken4"}}},
                   .hintPasses = {{5, {"Clue2_saw"}}, {4, {"Clue8_saw"}}},
                   .sets = {"open4", "Clue13_saw", "open9", "open10", "open11", "egg_taken5", "egg_taken4",
                            "egg_taken6"}}),
        roomScene("main2", "",
                  {.writesSaved = true,
                   .message = kKeep,
                   .hides = {{"zoom3", {"button_taken1"}},
                             {"zoom19", {"coin_taken2"}},
                             {"zoom22", {"coin_taken3"}},
                             {"zoom7", {"key_taken2"}},
                             {"zoom13", {"key_taken3"}},
                             {"zoom9", {"battery_taken1"}},
                             {"zoom12", {"clue_taken2"}},
                             {"zoom16", {"clue_taken3"}},
                             {"zoom25", {}},
                             {"zoom26", {"key_taken6"}}},
                   .hintPasses = {{17, {"Clue13_saw"}}}}),
        roomScene("main3", "",
                  {.writesSaved = true,
                   .message = kKeep,
                   .hides = {{"zoom21", {"puzzlesolved9"}},
                             {"zoom4", {"puzzlesolved1"}},
                             {"zoom2", {"pasport_taken1"}},
                             {"zoom11", {"puzzlesolved4"}},
                             {"zoom8", {"puzzlesolved3"}},
                             {"zoom14", {"egg_taken1", "egg_taken2", "egg_taken3"}},
                             {"zoom17", {"coin_taken1"}},
                             {"zoom24", {"dairy_taken1"}},
                             {"zoom27", {"key_hit6"}}},
                   .hintPasses =
                       {{22, {"Clue4_saw"}}, {19, {"Clue9_saw"}}, {20, {"Clue1_saw"}}, {23, {"Clue3_saw"}}}}),
        closeupScene(1, "main1"),
        closeupScene(2, "main3", page(kPageNeeded, "key_hit1")),
        closeupScene(3, "main2", page(kPageClue, "Clue11_saw")),
        closeupScene(4, "main3", page(kPagePlace, "button_hit1")),
        closeupScene(5, "main1", page(kPageClue, "Clue1_saw")),
        clueScene(6, "main1", "Clue2_saw", kHide),
        closeupScene(7, "main2", messageUntilAll(kPageClue, {"Clue2_saw", "Clue12_saw"}, kMessageTime)),
        closeupScene(8, "main3", page(kPagePlace, "key_hit2")),
        closeupScene(9, "main2", page(kPageClue, "Clue3_saw")),
        clueScene(10, "main1", "open4", kKeep),
        closeupScene(11, "main3",
                     messageUntilAll(kPagePlace, {"battery_hit1", "battery_hit2"}, kMessageTime)),
        closeupScene(12, "main2", page(kPageClue, "Clue4_saw")),
        closeupScene(13, "main2", page(kPageClue, "Clue5_saw")),
        closeupScene(14, "main3", page(kPageNeeded, "key_hit3")),
        closeupScene(15, "main1", page(kPageClue, "Clue6_saw")),
        closeupScene(16, "main2", page(kPageNeeded, "key_hit4")),
        closeupScene(17, "main3", page(kPageClue, "Clue7_saw")),
        clueScene(18, "main1", "Clue8_saw", kHide),
        closeupScene(19, "main2", page(kPageClue, "Clue8_saw")),
        closeupScene(20, "main1"),
        closeupScene(21, "main3", page(kPagePlace, "remote_hit1")),
        closeupScene(22, "main2", page(kPageClue, "Clue9_saw")),
        closeupScene(23, "main1", page(kPageNeeded, "coin_hit")),
        closeupScene(24, "main3", page(kPageNeeded, "key_hit5")),
        clueScene(25, "main2", "Clue13_saw", kHide),
        closeupScene(26, "main2", page(kPageClue, "Clue10_saw")),
        closeupScene(27, "main3", page(kPageNeeded, "key_hit6")),
        innerScene(1, kKeep),
        innerClueScene(2, "Clue12_saw", kHide),
        innerClueScene(3, "Clue5_saw", kHide),
        {.label = "iner4", .kind = SceneKind::Inner, .sets = {"open9", "open10", "open11"}},
        innerClueScene(5, "Clue7_saw", kHide),
        innerScene(6),
    };
}

} // namespace level8
