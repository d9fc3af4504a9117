// Level 15's scenes: the hide rules and hint suppression of the four room views, the clue flags and
// messages of the close-ups, the leaf hand of main2, and the coin bag brought up to date on every entry.
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level15/level15.h"
#include "platform/runtime/clip.h"

namespace level15 {

using namespace engine::scene_rows;

namespace {

// Ends the life of Tpan. The zoom21 row sets the flag when that close-up is entered, and zoom21
// belongs to main1, so the flag holds from that visit until the room is shown again.
void main1(GameFace& g) {
    g.state().set("Tpan", false);
}

// Rebuilds what the room shows from the flags alone, since a visit can begin in any saved state.
// The leaf hand and the gate are handled independently, and each part is skipped when its clip is
// not found in the view.
void main2(GameFace& g) {
    if (auto hand = g.child<platform::Clip>("lfhand")) {
        // Stopping and hiding come first, so the hand ends up at rest and unseen unless lfhandvar
        // is on. Moving these two calls below the test would undo the branch that shows it.
        hand->stop();
        hand->setVisible(false);
        if (on(g, "lfhandvar")) {
            hand->setVisible(true);
            // Frame 1 is named outright so that each entry replays the movement from its
            // beginning, wherever the clip was stopped before.
            hand->gotoAndPlay(1);
        }
    }
    // The key has turned in zoom43: the gate opens (again, when the game was left while it opened).
    if (on(g, "i17_Hit") && !on(g, "puzzlesolved3")) {
        // Of the flag states, only i17_Hit on with puzzlesolved3 off gets here. Nothing in this
        // function sets puzzlesolved3, so each entry before it is set starts the opening again.
        if (auto gate = g.child<platform::Clip>("Symbol3_253")) {
            // Input goes off before the gate starts to move, and only once the clip has been
            // found, so a missing gate cannot leave the player locked out with nothing playing.
            // This function does not turn input back on; that has to happen when the opening ends.
            g.enablefalse();
            gate->gotoAndPlay(2);
        }
    }
}

// Called like a function in the rows below: unless(kPageItemMissing, "ball_Came") gives page 7 for
// 3500 ms as long as ball_Came is off. messageUntilAll does not go through this object, so its
// rows pass kMessageTime themselves.
constexpr MessagePages unless{kMessageTime};

} // namespace

// Assigns both the entry hook and the whole scene list, so anything stored in either of them
// earlier is replaced.
void addScenes(engine::LevelDefinition& d) {
    // Every play page brings the coin bag up to date with the coin flags first.
    d.sceneEntry = followCoins;
    // Clue rows and message rows work in pairs, often across rooms: zoom12 in main4 sets
    // plant_Seen, which silences the message of zoom13 in main3. The zoom29 message needs all four
    // Fish_Seen flags, so with three seen it still appears. In a hide rule the second list names
    // flags that must still be off: before i13_Hit main3 offers zoom36 and hides zoom37,
    // afterwards it is the reverse, until coin_taken7 hides zoom37 too.
    d.scenes = {
        roomScene("main1", "",
                  {.script = main1,
                   .writesSaved = false,
                   .message = kKeep,
                   .hides = {{"zoom35", {"knife_taken"}},
                             {"zoom7", {"crab_taken2"}},
                             {"zoom39", {"anchor_taken"}},
                             {"zoom2", {"ball_taken1"}},
                             {"zoom3", {"ball_taken2"}},
                             {"zoom26", {"num6_Corrected"}},
                             {"zoom27", {"num6_Corrected"}},
                             {"zoom25", {"num6_Corrected"}},
                             {"zoom31", {"num9_Corrected"}},
                             {"zoom32", {"coin_taken5"}},
                             {"zoom21", {"heart_taken3"}},
                             {"zoom24", {"coin_taken3"}},
                             {"zoom29", {"coin_taken4"}},
                             {"zoom41", {"coin_taken10"}}},
                   .hintPasses = {{6, {"Fish_Seen2"}},
                                  {7, {"Fish_Seen3"}},
                                  {8, {"Fish_Seen1"}},
                                  {9, {"num8_Corrected"}}}}),
        roomScene("main2", "main1",
                  {.script = main2,
                   .message = kKeep,
                   .hides = {{"zoom6", {"crab_taken1"}},
                             {"zoom8", {"crab_taken3"}},
                             {"zoom4", {"ball_taken3"}},
                             {"zoom20", {"num4_Corrected"}},
                             {"zoom16", {"num2_Corrected"}},
                             {"zoom33", {"num12_Corrected"}},
                             {"zoom42", {"key_taken5"}}},
                   .hintPasses = {{18, {"O_Move"}}, {19, {"horse_Seen"}}, {20, {"fungs_Seen"}}},
                   .sets = {"leaf_seen"}}),
        roomScene("main3", "main2",
                  {.message = kKeep,
                   .hides = {{"zoom30", {"num8_Corrected"}},
                             {"zoom28", {"num6_Corrected"}},
                             {"zoom18", {"num3_Corrected"}},
                             {"zoom40", {"coin_taken8"}},
                             {"zoom37", {}, {"i13_Hit"}},
                             {"zoom37", {"coin_taken7"}},
                             {"zoom36", {"i13_Hit"}},
                             {"zoom34", {"coin_taken6"}},
                             {"zoom13", {"bal_taken4"}},
                             {"zoom11", {"ball_taken5"}},
                             {"zoom22", {"coin_taken2"}}},
                   .hintPasses = {{25, {"F_Move"}}, {24, {"Fish_Seen4"}}}}),
        roomScene("main4", "main2",
                  {.message = kKeep,
                   .hides = {{"zoom10", {"crab_taken4"}},
                             {"zoom38", {"coin_taken9"}},
                             {"zoom12", {"num1_Corrected"}},
                             {"zoom17", {"heart_taken1"}},
                             {"zoom19", {"heart_taken2"}},
                             {"zoom15", {"coin_taken1"}}},
                   .hintPasses = {{35, {"plant_Seen"}}}}),
        closeupScene(2, "main1", kHide),
        closeupScene(3, "main1", kHide),
        closeupScene(4, "main2", kHide),
        closeupScene(6, "main2", kHide),
        closeupScene(7, "main1", kHide),
        closeupScene(8, "main2", kHide),
        closeupScene(10, "main4", kHide),
        closeupScene(11, "main3", unless(kPageItemMissing, "ball_Came")),
        clueScene(12, "main4", "plant_Seen", kHide),
        closeupScene(13, "main3", unless(kPageClueMissing, "plant_Seen")),
        closeupScene(15, "main4",
                     messageUntilAll(kPageItemMissing, {"i1_Hit", "i2_Hit", "i3_Hit", "i4_Hit", "i5_Hit"},
                                     kMessageTime)),
        clueScene(16, "main2", "horse_Seen", kKeep),
        closeupScene(17, "main4", unless(kPageClueMissing, "horse_Seen")),
        closeupScene(18, "main3", kKeep),
        closeupScene(19, "main4", unless(kPageClueMissing, "F_Move")),
        closeupScene(20, "main2", kKeep),
        closeupScene(21, "main1", {.message = unless(kPageClueMissing, "O_Move"), .sets = {"Tpan"}}),
        closeupScene(22, "main3", unless(kPageSocketsWaiting, "opened1")),
        closeupScene(24, "main1", unless(kPageClueMissing, "leaf_seen")),
        clueScene(25, "main1", "Fish_Seen1", kKeep),
        clueScene(26, "main1", "Fish_Seen2", kKeep),
        clueScene(27, "main1", "Fish_Seen3", kKeep),
        clueScene(28, "main3", "Fish_Seen4", kKeep),
        closeupScene(29, "main1",
                     messageUntilAll(kPageClueMissing,
                                     {"Fish_Seen1", "Fish_Seen2", "Fish_Seen3", "Fish_Seen4"}, kMessageTime)),
        clueScene(30, "main3", "dot_seen", kKeep),
        closeupScene(31, "main1", unless(kPageClueMissing, "dot_seen")),
        closeupScene(32, "main1", unless(kPageClueMissing, "num8_Corrected")),
        clueScene(33, "main2", "fungs_Seen", kKeep),
        closeupScene(34, "main3", unless(kPageClueMissing, "fungs_Seen")),
        closeupScene(35, "main1", kKeep),
        closeupScene(36, "main3", unless(kPageItemMissing, "i13_Hit")),
        closeupScene(37, "main3", kKeep),
        closeupScene(38, "main4", kKeep),
        closeupScene(39, "main1", kKeep),
        closeupScene(40, "main3", unless(kPageItemMissing, "i15_Hit")),
        closeupScene(41, "main1", kKeep),
        closeupScene(42, "main2", kKeep),
        closeupScene(43, "main2", unless(kPageSocketsWaiting, "i17_Hit")),
    };
}

} // namespace level15
