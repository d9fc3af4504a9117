// Level 11's scenes: hide rules and hint suppression on room-view entry, the clue views' flags, the
// messages of the close-ups that still need an item.
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level11/level11.h"
#include "platform/runtime/clip.h"

namespace level11 {

using namespace engine::scene_rows;

// Works on two children of the shelf, so for a shelf path "a.b" it looks up "a.b.btn" and
// "a.b.box". Each lookup has its own test: if one clip is absent, the other still moves. No flag
// is set here, so a caller that needs the open state remembered has to record it itself.
void openShelf(GameFace& g, const std::string& shelf) {
    if (auto btn = g.child<platform::Clip>(shelf + ".btn")) {
        btn->gotoAndStop(2);
    }
    // The box plays on from frame 2, while the button above is held still on its frame 2.
    if (auto box = g.child<platform::Clip>(shelf + ".box")) {
        box->gotoAndPlay(2);
    }
}

namespace {

// Shared by the one-flag messages made through `page` and by zoom13's two-flag message, so both
// kinds stay up for the same 1.5 seconds.
constexpr platform::Millis kMessageTime = 1500;

// Handed to closeupScene(20) as an extra argument, next to that view's message rule rather than in
// place of it.
void zoom20(GameFace& g) {
    g.playsound("Slide1");
}

// Holds the message time, so a scene row gives just the page and the flag that ends the message.
// For example, zoom7 names key_taken1, the same flag that hides zoom6 in main1.
constexpr MessagePages page{kMessageTime};

} // namespace

// The second argument of a close-up is the view it belongs to, and it agrees with the room whose
// `hides` list names that close-up. Close-up 23 differs: it belongs to zoom22, which itself
// belongs to main3. The clue flags of the inner views don't follow the view numbers: view 2 goes
// with Clue3_saw and view 4 with Clue5_saw.
void addScenes(engine::LevelDefinition& d) {
    // This assignment replaces the whole scene list, so scenes put into the definition earlier
    // would be lost.
    d.scenes = {
        roomScene("main1", "",
                  {.writesSaved = true,
                   .hides = {{"zoom6", {"key_taken1"}},
                             {"zoom19", {"box_taken2"}},
                             {"zoom14", {"bar_taken1"}},
                             {"zoom16", {"camera_taken1"}},
                             {"zoom4", {"clock_taken1"}},
                             {"zoom11", {"clue_taken1"}}}}),
        roomScene("main2", "",
                  {.writesSaved = true,
                   .hides = {{"zoom2", {"puzzlesolved1"}},
                             {"zoom10", {"key_taken2"}},
                             {"zoom12", {"key_taken3", "key_taken4"}},
                             {"zoom7", {"hammer_taken1"}},
                             {"zoom15", {"screw_taken1", "puzzlesolved7"}},
                             {"zoom5", {"fan_taken1"}},
                             {"zoom17", {"clue_taken2"}}},
                   .hintPasses = {{7, {"Clue1_saw"}}}}),
        roomScene("main3", "",
                  {.writesSaved = true,
                   .hides = {{"zoom1", {"toy_taken1"}},
                             {"zoom3", {"cutter_taken1"}},
                             {"zoom8", {"box_taken1"}},
                             {"zoom9", {"puzzlesolved4"}},
                             {"zoom13", {"puzzlesolved6"}},
                             {"zoom18", {"puzzlesolved9"}}},
                   .hintPasses = {{17, {"Clue4_saw"}}, {18, {"key_hit3", "key_hit4"}}, {19, {"clue_hit1"}}}}),
        closeupScene(1, "main3", kKeep),
        closeupScene(2, "main2", kKeep),
        closeupScene(3, "main3", kKeep),
        closeupScene(4, "main1", page(kPageItemMissing, "cutter_taken1")),
        closeupScene(5, "main2", kKeep),
        closeupScene(6, "main1", kKeep),
        closeupScene(7, "main2", page(kPageItemMissing, "key_taken1")),
        closeupScene(8, "main3", kKeep),
        closeupScene(9, "main3", page(kPageItemMissing, "remote_taken1")),
        closeupScene(10, "main2", kKeep),
        closeupScene(11, "main1", page(kPageItemMissing, "key_taken2")),
        closeupScene(12, "main2", kKeep),
        // Both key locks need their keys: the message shows while either is still to be found.
        closeupScene(13, "main3",
                     messageUntilAll(kPageItemMissing, {"key_taken3", "key_taken4"}, kMessageTime)),
        closeupScene(14, "main1", kKeep),
        closeupScene(15, "main2", page(kPageItemMissing, "bar_taken1")),
        closeupScene(16, "main1", page(kPageItemMissing, "screw_taken1")),
        closeupScene(17, "main2", kKeep),
        closeupScene(18, "main3", kKeep),
        closeupScene(19, "main1", kKeep),
        closeupScene(20, "main2", page(kPageItemMissing, "key_taken5"), zoom20),
        closeupScene(23, "zoom22", kKeep),
        closeupScene(22, "main3", kKeep),
        closeupScene(26, "main2", kKeep),
        closeupScene(31, "main1", kKeep),
        innerScene(1, kKeep),
        innerClueScene(2, "Clue3_saw", kKeep),
        innerScene(3, kKeep),
        innerClueScene(4, "Clue5_saw", kKeep),
        innerScene(5, kKeep),
        innerScene(6, kKeep),
    };
}

} // namespace level11
