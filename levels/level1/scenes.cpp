// Level 1's scenes: hide rules, hint suppression and clue flags on entry; the puzzles of each view are
// kit rows (kit.cpp).
#include "engine/api/game_face.h"
#include "engine/api/hints.h"
#include "engine/api/scene_rules.h"
#include "levels/level1/level1.h"

namespace level1 {

using namespace engine::scene_rows;

namespace {

// One duration for the message pages below: `page` carries it, so a change here reaches each row
// that uses `page`.
constexpr platform::Millis kMessageTime = 3500;
constexpr int kClueMissing = 4; // message page: a lock whose clue was not seen yet
constexpr int kItemMissing = 5; // message page: an item still has to be used here
constexpr platform::Millis kCaptionTime = 2000;

// Runs as the entry script of "main1". The arrows lose pointer input as well as visibility, and a
// view without that clip is passed over by the null test.
void main1(GameFace& g) {
    if (auto arrows = g.child("room1.DownHintpath_mc1")) {
        arrows->setVisible(false);
        arrows->setPointerInput(false);
    }
}

// The fish tank is lock 1's clue; right after a go-to hint its caption shows for a while, input off.
void zoom1(GameFace& g) {
    // The caption may be absent; the flag at the end is set either way. Its frame is the shell's
    // language number, and with no shell it stays on the frame it has.
    if (auto caption = g.child<platform::Clip>("close1.txt")) {
        if (auto* shell = g.Mc_root()) {
            caption->gotoAndStop(shell->languge());
        }
        // Hidden first, so that an ordinary visit shows nothing. Only an arrival with `comeId()` 2
        // while "Clue_saw1" is still unset brings it back, together with the input lock.
        caption->setVisible(false);
        if (g.hints().comeId() == 2 && !on(g, "Clue_saw1")) {
            caption->setVisible(true);
            g.enablefalse();
            // The timer belongs to the caption, so its callback holds the caption weakly; a shared
            // pointer would make the clip keep itself alive. Input is given back before the lock
            // is tried, so that step does not depend on the caption still existing.
            caption->after(kCaptionTime, [&g, weak = std::weak_ptr<platform::Clip>(caption)] {
                g.enabletrue();
                if (auto self = weak.lock()) {
                    self->setVisible(false);
                }
            });
        }
    }
    // Must stay after the test above: set earlier, the flag would suppress the caption even on the
    // first visit. It also ends the missing-clue message of "zoom3", whose row names the same
    // flag.
    g.state().set("Clue_saw1", true);
}

constexpr MessagePages page{kMessageTime};

} // namespace

// Assigns the whole list, so scenes put into `d` earlier are replaced. The number in a close-up's
// row is the N of its "zoomN" and the name after it is the room it belongs to: `closeupScene(3,
// "main2", ...)` is "zoom3", which "main2" also lists among its hide rules.
void addScenes(engine::LevelDefinition& d) {
    d.scenes = {
        roomScene("main1", "",
                  {.script = main1,
                   .writesSaved = false,
                   .hides = {{"zoom1", {"key_taken1"}},
                             {"zoom8", {"keychain_taken1"}},
                             {"zoom12", {"Frame_Clicked", "mirror_saw"}}}}),
        roomScene("main2", "main1",
                  {.writesSaved = true,
                   .hides = {{"zoom10", {"star_taken1"}},
                             {"zoom9", {"symbol_taken1"}},
                             {"zoom3", {"food_taken1", "scroll_taken1"}},
                             {"zoom18", {"num5_Corrected", "wheel_done"}}},
                   .hintPasses = {{5, {"Clue_saw5"}}}}),
        roomScene("main3", "main1",
                  {.writesSaved = true,
                   .hides = {{"zoom7", {"num2_Corrected"}},
                             {"zoom17", {"symbol_taken2"}},
                             {"zoom11", {"spray_taken1"}},
                             {"zoom5", {"book_taken6"}}},
                   .hintPasses = {{8, {"Clue_saw2"}}}}),
        roomScene("main4", "main1",
                  {.writesSaved = true,
                   .hides = {{"zoom6", {"jug_taken1"}},
                             {"zoom4", {"net_taken1"}},
                             {"zoom16", {"num3_Corrected"}},
                             {"zoom20", {"key_taken4"}},
                             {"zoom15", {"mirror_taken1"}}},
                   .hintPasses = {{14, {"Clue_saw3"}}}}),
        closeupScene(1, "main1", kHide, zoom1),
        closeupScene(2, "main1"),
        closeupScene(3, "main2", page(kClueMissing, "Clue_saw1")),
        closeupScene(4, "main4"),
        closeupScene(5, "main3", page(kItemMissing, "i1_Hit")),
        closeupScene(6, "main4"),
        closeupScene(7, "main3", kKeep),
        closeupScene(8, "main1", page(kClueMissing, "Clue_saw2")),
        closeupScene(9, "main2", page(kClueMissing, "key_clue")),
        closeupScene(10, "main2"),
        closeupScene(11, "main3", page(kItemMissing, "i9_Hit")),
        closeupScene(12, "main1", kKeep),
        clueScene(13, "main1", "flower_Saw", kHide),
        closeupScene(14, "main4"),
        closeupScene(15, "main4"),
        closeupScene(16, "main4"),
        closeupScene(17, "main3", page(kClueMissing, "Clue_saw3")),
        closeupScene(18, "main2", kKeep),
        closeupScene(19, "main4", page(kClueMissing, "Clue_saw5")),
        closeupScene(20, "main4"),
        closeupScene(21, "main1"),
        closeupScene(22, "main1", page(kItemMissing, "i15_Hit")),
        closeupScene(23, "main2", kKeep),
        closeupScene(24, "main2", kKeep),
        innerScene(1, kKeep),
        innerScene(2, kKeep),
        innerScene(3, kKeep),
    };
}

} // namespace level1
