// Level 12's scenes: the hide rules and hint suppressions of the two room views, the door's check on
// main1, the gate and use messages of the close-ups and inner views.
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level12/level12.h"

namespace level12 {

using namespace engine::scene_rows;

namespace {

// The door: the first entry after the last key completes task 2; each later one plays the door, whose
// last frame leads to "final".
void door(GameFace& g) {
    // The use flag of drop 19 gates the whole script, so entering main1 before that drop neither
    // completes the task nor moves the door. The same name is the level's `barFullFlag` and the
    // flag of zoom30's message, and `flags()` builds it with `hit(19)`; a rename has to reach all
    // of them.
    if (!on(g, "i19_Hit")) {
        return;
    }
    // The task is tested before it is completed, which keeps the two entries apart: the entry that
    // completes task 2 leaves the door alone, and a later one finds the task done and plays it.
    // With the completion moved above this test, the first entry would run straight on into the
    // door.
    if (on(g, "task2")) {
        // The clip is looked up on each entry and may be absent; then nothing plays and the script
        // still ends here, without completing the task a second time.
        if (auto d = g.child<platform::Clip>("SS.door")) {
            d->gotoAndPlay(2);
        }
        return;
    }
    // Reached only with drop 19 made and task 2 still open, so the two early returns are what keep
    // this from running twice.
    g.completeTask(2);
}

} // namespace

// Assigns the complete scene list, so rows put into `d.scenes` before this call are lost. The flag
// names used here have to match those declared in `flags()`, and zoom3's hide flag,
// "blueball_taken", is also the one `nameRule` tests before it refuses to open that view, so the
// two must change together.
void addScenes(engine::LevelDefinition& d) {
    // The hide rows follow the order of `kHintZooms`: its first fifteen entries are main1's rows,
    // then comes zoom30, which has no hide row, and the last fourteen are main2's. The numbers in
    // `hintPasses` are not zoom numbers, as zoom9 and zoom15 belong to main2; counted from 1 in
    // `kHintZooms`, 10, 9 and 15 give zoom10, zoom8 and zoom27. A message row waits on its whole
    // flag list: `hits(1, 4)` stands for i1_Hit to i4_Hit, both ends included. Only zoom6 uses
    // 2500 instead of `kMessageTime`.
    d.scenes = {
        roomScene("main1", "",
                  {.script = door,
                   .writesSaved = true,
                   .hides = {{"zoom2", {"lavanderball_taken"}},
                             {"zoom22", {"egg2_taken"}},
                             {"zoom12", {"triangle1_taken"}},
                             {"zoom13", {"triangle2_taken"}},
                             {"zoom1", {"yellowball_taken"}},
                             {"zoom14", {"triangle3_taken"}},
                             {"zoom6", {"waterbattle_taken"}},
                             {"zoom20", {"eggbox_taken"}},
                             {"zoom8", {"puzzlesolved2"}},
                             {"zoom10", {"puzzlesolved3"}},
                             {"zoom18", {"knife_taken"}},
                             {"zoom7", {"oilbattle_taken"}},
                             {"zoom29", {"key3_taken"}},
                             {"zoom11", {"ball_taken"}},
                             {"zoom27", {"puzzlesolved7"}}},
                   .hintPasses = {{10, {"Ahit4"}}, {9, {"Bhit1"}}, {15, {"i27_Hit"}}}}),
        roomScene("main2", "",
                  {.writesSaved = true,
                   .hides = {{"zoom21", {"egg1_taken"}},
                             {"zoom23", {"egg3_taken"}},
                             {"zoom15", {"triangle4_taken"}},
                             {"zoom5", {"battle_taken"}},
                             {"zoom3", {"blueball_taken"}},
                             {"zoom25", {"egg4_taken"}},
                             {"zoom17", {"triangle6_taken"}},
                             {"zoom16", {"triangle5_taken"}},
                             {"zoom4", {"redball_taken"}},
                             {"zoom24", {"egg5_taken"}},
                             {"zoom28", {"screwdriver_taken"}},
                             {"zoom9", {"bump_taken"}},
                             {"zoom19", {"key1_taken"}},
                             {"zoom26", {"key2_taken"}}}}),
        closeupScene(1, "main1"),
        closeupScene(2, "main1"),
        closeupScene(3, "main2"),
        closeupScene(4, "main2"),
        closeupScene(5, "main2"),
        closeupScene(6, "main1", messageHiddenUntilAll(kPageUse, {"i5_Hit"}, 2500)),
        closeupScene(7, "main1", messageHiddenUntilAll(kPageGate, hits(1, 4), kMessageTime)),
        closeupScene(8, "main1", messageHiddenUntilAll(kPageUse, {"i7_Hit"}, kMessageTime)),
        closeupScene(9, "main2", messageHiddenUntilAll(kPageGate, {"Bhit1"}, kMessageTime)),
        closeupScene(10, "main1"),
        closeupScene(11, "main1", messageHiddenUntilAll(kPageGate, {"Ahit4"}, kMessageTime)),
        closeupScene(12, "main1"),
        closeupScene(13, "main1"),
        closeupScene(14, "main1"),
        closeupScene(15, "main2"),
        closeupScene(16, "main2"),
        closeupScene(17, "main2"),
        closeupScene(18, "main1", messageHiddenUntilAll(kPageUse, hits(10, 15), kMessageTime)),
        closeupScene(19, "main2", messageHiddenUntilAll(kPageGate, {"i16_Hit"}, kMessageTime)),
        closeupScene(20, "main1", messageHiddenUntilAll(kPageUse, {"i17_Hit"}, kMessageTime)),
        closeupScene(21, "main2"),
        closeupScene(22, "main1"),
        closeupScene(23, "main2"),
        closeupScene(24, "main2"),
        closeupScene(25, "main2"),
        closeupScene(26, "main2", messageHiddenUntilAll(kPageGate, hits(21, 25), kMessageTime)),
        closeupScene(27, "main1", messageHiddenUntilAll(kPageUse, {"i18_Hit"}, kMessageTime)),
        closeupScene(28, "main2", messageHiddenUntilAll(kPageGate, {"Bhit4"}, kMessageTime)),
        closeupScene(29, "main1", messageHiddenUntilAll(kPageGate, {"i27_Hit"}, kMessageTime)),
        closeupScene(30, "main1", messageHiddenUntilAll(kPageUse, {"i19_Hit"}, kMessageTime)),
        closeupScene(31, "main1", messageHiddenUntilAll(kPageUse, {"i27_Hit"}, kMessageTime)),
        innerScene(1),
        innerScene(2, messageHiddenUntilAll(kPageUse, {"i8_Hit", "i16_Hit"}, kMessageTime)),
        innerScene(3),
        innerScene(4),
    };
}

} // namespace level12
