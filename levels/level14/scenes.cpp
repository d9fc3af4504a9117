// Level 14's scenes: back targets, hide rules and hint suppression of the room views, the messages of
// the views whose step is still open, the entry sounds and zoom21's clue; the puzzles of each view are
// kit rows (kit.cpp).
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level14/level14.h"

namespace level14 {

using namespace engine::scene_rows;

namespace {

// One duration for every message built through `page` below.
constexpr platform::Millis kMessageTime = 4000;

std::function<void(GameFace&)> sound(const char* name, const char* whileFalse = "") {
    // The closure keeps the two pointers, not copies of the text, so both must outlive the scene
    // table. String literals, as used below, do.
    return [name, whileFalse](GameFace& g) {
        // Without a second argument the sound plays at each run: sound("Mcat") has no condition.
        // sound("Mdrone", "i29_Hit") plays only until i29_Hit is set. The first character is read
        // here, so whileFalse may be empty but not null.
        if (*whileFalse == '\0' || !on(g, whileFalse)) {
            g.playsound(name);
        }
    };
}

// zoom21 steps progress on every entry.
void zoom21(GameFace& g) {
    // The scene row, not this script, sets clue6_seen, the flag that zoom30's message and main2's
    // hint pass 26 depend on.
    g.NProgresscheck();
}

// Called with a page number and a flag, it gives a view the message shown while that flag is still
// unset. page(item, "i1_Hit") on zoom2 therefore shows page 3 until i1_Hit is set.
constexpr MessagePages page{kMessageTime};

} // namespace

// Each close-up row names its number and the room its back arrow leads to. That room should agree
// with the half of main2Arr in which the view stands. zoom16 and zoom29 are in neither main2Arr
// nor the rooms' hide rules, but still need their rows here.
void addScenes(engine::LevelDefinition& d) {
    // The page follows the kind of flag: the clueN_seen flags go with the clue page, the use flags
    // and d_open with the item page.
    const int clue = kPageClueMissing;
    const int item = kPageItemMissing;
    // In hintPasses the number is a position in main2Arr: 12 is zoom25, 10 zoom11, 6 zoom9, 7
    // zoom2, 14 zoom6 and 26 zoom21. Some flags tested in these rows are already set by
    // startFlags(), among them clue3_seen, clue4_seen, i7_Hit, i9_Hit, i37_Hit and i38_Hit. After
    // a game start the messages of zoom7, zoom10, zoom9, iner4, zoom13 and zoom11 thus have
    // nothing left to wait for. zoom27 and zoom29 share i8_Hit, so one use settles both.
    d.scenes = {
        roomScene("main1", "",
                  {.hides = {{"zoom17", {"piece3_taken"}},
                             {"zoom18", {"piece4_taken"}},
                             {"zoom1", {"broom_taken", "conical_taken"}},
                             {"zoom26", {"fish_taken"}},
                             {"zoom15", {"piece1_taken"}},
                             {"zoom9", {"piece8_taken", "fork_taken", "puzzlesolved1"}},
                             {"zoom2", {"num1_Corrected"}},
                             {"zoom27", {"piece2_taken", "catfeather_taken", "rat_taken"}},
                             {"zoom4", {"bell_taken"}},
                             {"zoom11", {"book_click1"}},
                             {"zoom24", {"i21_Hit"}},
                             {"zoom25", {"spider_taken"}},
                             {"zoom5", {"book_taken"}},
                             {"zoom6", {"num3_Corrected"}},
                             {"zoom3", {"bottle_taken"}},
                             {"zoom22", {"grinding_taken"}},
                             {"zoom13", {"knife_taken"}}},
                   .hintPasses = {{12, {"spider_taken"}},
                                  {10, {"clue5_seen"}},
                                  {6, {"piece8_taken", "fork_taken", "clue4_seen"}},
                                  {7, {"clue1_seen"}},
                                  {14, {"clue3_seen"}}}}),
        roomScene("main2", "main1",
                  {.hides = {{"zoom8", {"candle_taken"}},
                             {"zoom14", {"leaf_taken"}},
                             {"zoom20", {"piece6_taken"}},
                             {"zoom19", {"piece5_taken"}},
                             {"zoom28", {"feather_taken", "bone_taken"}},
                             {"zoom23", {"firestick_taken"}},
                             {"zoom7", {"wand_taken"}},
                             {"zoom21", {"piece7_taken", "num5_Corrected"}},
                             {"zoom30", {"bottle2_taken"}},
                             {"zoom10", {"wandpiece_taken"}},
                             {"zoom12", {"cards_taken"}},
                             {"zoom31", {"conical2_taken"}}},
                   .hintPasses = {{26, {"clue6_seen"}}}}),
        closeupScene(1, "main1"),
        closeupScene(2, "main1", page(item, "i1_Hit")),
        closeupScene(3, "main1", page(clue, "clue1_seen")),
        closeupScene(4, "main1", page(item, "i31_Hit")),
        closeupScene(5, "main1", page(clue, "clue2_seen")),
        closeupScene(6, "main1"),
        closeupScene(7, "main2", page(clue, "clue3_seen")),
        closeupScene(8, "main2"),
        closeupScene(9, "main1", page(item, "i7_Hit")),
        closeupScene(10, "main2", page(clue, "clue4_seen")),
        closeupScene(11, "main1", page(item, "i38_Hit")),
        closeupScene(12, "main2"),
        closeupScene(13, "main1", page(item, "i37_Hit")),
        closeupScene(14, "main2", page(item, "i11_Hit")),
        closeupScene(15, "main1"),
        closeupScene(16, "main1"),
        closeupScene(17, "main1"),
        closeupScene(18, "main1"),
        closeupScene(19, "main2"),
        closeupScene(20, "main2"),
        closeupScene(21, "main2", {.script = zoom21, .sets = {"clue6_seen"}}),
        closeupScene(22, "main1", page(item, "d_open")),
        closeupScene(23, "main2", kHide, sound("Msmoke")),
        closeupScene(24, "main1", page(item, "i21_Hit")),
        closeupScene(25, "main1"),
        closeupScene(26, "main1"),
        closeupScene(27, "main1", page(item, "i8_Hit"), sound("Mcat")),
        closeupScene(28, "main2", kHide, sound("Mcrow")),
        closeupScene(29, "main1", page(item, "i8_Hit")),
        closeupScene(30, "main2", page(clue, "clue6_seen")),
        closeupScene(31, "main2", page(item, "i2_Hit")),
        closeupScene(32, "main1", page(item, "i29_Hit"), sound("Mdrone", "i29_Hit")),
        innerScene(1),
        innerScene(2),
        innerScene(3),
        innerScene(4, page(item, "i9_Hit")),
        innerScene(5),
        innerScene(6, page(item, "i12_Hit")),
        innerScene(7, page(item, "i88_Hit")),
        innerScene(8),
    };
}

} // namespace level14
