// Level 7's scenes: back targets, hide rules, hint suppression, clue flags and entry messages; the
// clips of each view are kit rows (kit.cpp).
#include "engine/api/scene_rules.h"
#include "levels/level7/level7.h"

namespace level7 {

using namespace engine::scene_rows;

namespace {

// In milliseconds; it reaches the message rows below through `page`, so one change here retimes
// them all.
constexpr platform::Millis kMessageTime = 1500;

// Called with a message page and the flag that settles the matter. Where a view takes several
// drops, the flag is that of the last one: the fire in zoom11 names crystalball_hit1, after
// camphor and matchbox, and iner4 names rope_hit2, after the knife and the eyes. A new final stage
// in such a clip therefore needs its flag here too.
constexpr MessagePages page{kMessageTime};

} // namespace

// Replaces d.scenes as a whole, one row per view. The second argument of a close-up is its back
// target, which need not be a room: zoom6 goes back to zoom5 and zoom36 to zoom37. The clue rows
// name the flag their view sets, for clues that no kit clip sets: Clue9_Saw from iner8, which lock
// 5 is gated on, and Clue10_Saw to Clue13_Saw, the last shared by zoom24 and zoom31.
void addScenes(engine::LevelDefinition& d) {
    // `place` serves the wall and the two room doors, `gate` the dial locks, with a clue flag from
    // the lock's own gate, and `missing` the other targets.
    const int place = kPagePlaceHere, gate = kPageClueFirst, missing = kPageMissing;
    // A hides entry pairs a hotspot with the flags that retire it, mostly those of the items to be
    // taken there: zoom2 lists both plier_taken1 and knife_taken1. A pick-up added to a close-up
    // needs its flag here as well, or the hotspot can go while the item is still inside. Some
    // entries wait on later progress instead: zoom11 stays until lock 1 is solved, since the fire
    // gives that lock's clue, and zoom5 until the key in the niche is taken. An empty list, as for
    // zoom20, hides without any condition.
    d.scenes = {
        roomScene("main1", "",
                  {.writesSaved = false,
                   .hides = {{"zoom22", {"eyepumpkin_taken1"}},
                             {"zoom2", {"plier_taken1", "knife_taken1"}},
                             {"zoom3", {"steel_taken1"}},
                             {"zoom4", {"axe_taken1", "rope_taken1"}},
                             {"zoom1", {"broomstick_taken1"}},
                             {"zoom5", {"key_taken1"}}},
                   .hintPasses = {{7, {"key_hit1"}}, {8, {"key_hit2"}}}}),
        roomScene(
            "main2", "",
            {.writesSaved = true,
             .hides = {{"zoom20", {}},
                       {"zoom11", {"num1_Corrected"}},
                       {"zoom19", {"eye_taken4"}},
                       {"zoom8", {"crystalball_taken1"}},
                       {"zoom17", {"eye_taken7", "eye_taken8", "cluepumpkin_taken2", "cluepumpkin_taken3"}},
                       {"zoom35", {"doorsymbol_taken3"}},
                       {"zoom12", {"magicstick_taken1"}},
                       {"zoom9", {"chocolate_taken1", "matchbox_taken1"}},
                       {"zoom10", {"camphor_taken1"}},
                       {"zoom40", {"chocolate_taken5"}},
                       {"zoom32", {"chocolate_taken3"}},
                       {"zoom13", {"eye_taken1", "cluepumpkin_taken1", "key_taken2"}}},
             .hintPasses = {{19, {"Clue1_Saw"}}, {18, {"eye_taken1", "cluepumpkin_taken1"}}}}),
        roomScene("main3", "",
                  {.writesSaved = true,
                   .hides = {{"zoom24", {"symbol_taken3"}},
                             {"zoom16", {"eye_taken6"}},
                             {"zoom33", {"cluepaper_taken1"}},
                             {"zoom25", {"symbol_taken4"}},
                             {"zoom29", {"doorsymbol_taken1"}},
                             {"zoom30", {"chocolate_taken2"}},
                             {"zoom18", {"eye_taken2", "symbol_taken1"}},
                             {"zoom21", {"eye_taken5", "symbol_taken2"}},
                             {"zoom28", {"scroll_taken1"}},
                             {"zoom34", {"chocolate_taken4", "eye_taken3", "doorsymbol_taken2"}}},
                   .hintPasses = {{26, {"symbol_taken3"}}}}),
        closeupScene(1, "main1", kKeep),
        closeupScene(2, "main1", kKeep),
        closeupScene(3, "main1", kKeep),
        closeupScene(4, "main1", kKeep),
        closeupScene(5, "main1", page(place, "axe_hit1")),
        closeupScene(6, "zoom5", page(missing, "hook_hit1")),
        closeupScene(7, "main1", page(place, "key_hit1")),
        closeupScene(8, "main2", kKeep),
        closeupScene(9, "main2", kKeep),
        closeupScene(10, "main2", kKeep),
        closeupScene(11, "main2", page(missing, "crystalball_hit1")),
        closeupScene(12, "main2", page(gate, "Clue1_Saw")),
        clueScene(13, "main2", "Clue10_Saw", kKeep),
        closeupScene(14, "main1", page(place, "key_hit2")),
        closeupScene(15, "main3", kKeep),
        closeupScene(16, "main3", kKeep),
        closeupScene(17, "main2", kKeep),
        closeupScene(18, "main3", page(missing, "axe_hit2")),
        clueScene(19, "main2", "Clue11_Saw", kKeep),
        closeupScene(20, "main2", kKeep),
        closeupScene(21, "main3", page(missing, "axe_hit3")),
        closeupScene(22, "main1", kKeep),
        closeupScene(23, "main1", kKeep),
        clueScene(24, "main3", "Clue13_Saw", page(missing, "axe_hit4")),
        closeupScene(25, "main3", page(missing, "axe_hit5")),
        closeupScene(26, "main3", kKeep),
        closeupScene(27, "main3", kKeep),
        closeupScene(28, "main3", page(gate, "Clue2_Saw")),
        closeupScene(29, "main3", page(gate, "Clue3_Saw")),
        clueScene(30, "main3", "Clue12_Saw", kKeep),
        clueScene(31, "main3", "Clue13_Saw", kKeep),
        closeupScene(32, "main2", kKeep),
        // Lock 4's message waits on its first chocolate clue alone.
        closeupScene(33, "main3", page(gate, "Clue4_Saw")),
        closeupScene(34, "main3", page(gate, "Clue9_Saw")),
        closeupScene(35, "main2", page(gate, "Clue14_Saw")),
        closeupScene(36, "zoom37", kKeep),
        closeupScene(37, "main1", page(missing, "doorsymbolhitsolved")),
        closeupScene(40, "main2", {.writesSaved = false, .message = kKeep}),
        innerScene(1, page(missing, "knife_hit1")),
        innerScene(2, page(missing, "plier_hit1")),
        innerScene(3, page(missing, "rope_hit1")),
        innerScene(4, page(missing, "rope_hit2")),
        innerScene(5, kKeep),
        innerScene(6, kKeep),
        {.label = "iner7", .kind = SceneKind::Inner, .message = kKeep, .hides = {{"Symbol13_399.chocMc"}}},
        innerClueScene(8, "Clue9_Saw", kKeep),
        innerScene(9, page(missing, "pumpkin_hit2")),
    };
}

} // namespace level7
