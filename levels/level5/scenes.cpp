// Level 5's scenes: hotspot hide rules and hint suppression of the room views, the close-ups' back
// arrows and entry messages, and the clue flags of the Cap's and the Japanese Fan's inner views.
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level5/level5.h"

namespace level5 {

using namespace engine::scene_rows;

namespace {

// The room's own zoom8 shows once the Binocular stands there (until then Symbol37_124 opens it) and
// goes once lock 1 is open.
void main1(GameFace& g) {
    if (auto spot = g.child("zoom8")) {
        spot->setVisible(on(g, "i26_Hit") && !on(g, "num1_Corrected"));
    }
}

// Lock 4's close-up waits only while neither of its two clues was seen.
void zoom26(GameFace& g) {
    if (!on(g, "Clue_saw4") && !on(g, "Clue_saw5")) {
        g.MTxtFun(4, kEntryMessageTime);
    }
}

constexpr MessagePages page{kEntryMessageTime};

} // namespace

// A close-up's entry shows its page or leaves the message clip as it is: a message shown before stays
// to its end.
void addScenes(engine::LevelDefinition& d) {
    d.scenes = {
        roomScene("main1", "",
                  {.script = main1,
                   .writesSaved = false,
                   .hides = {{"zoom12", {"stick_taken1"}},
                             {"zoom33", {"shell_taken1"}},
                             {"zoom13", {"airballon_taken1"}},
                             {"zoom7", {"tel_taken4"}},
                             {"zoom6", {"tel_taken3"}},
                             {"zoom5", {"tel_taken2"}},
                             {"zoom11", {"fish_taken1"}},
                             {"zoom1", {"shell_taken2"}},
                             {"zoom4", {"tel_taken1"}},
                             {"zoom9", {"hammer_taken1"}},
                             {"zoom10", {"fan_taken1"}},
                             {"zoom14", {"grass_taken1"}},
                             {"zoom19", {"num2_Corrected"}},
                             {"zoom21", {"watermelon_taken1"}},
                             {"zoom22", {"ball_taken1"}},
                             {"zoom24", {"hat_taken1"}},
                             {"zoom25", {"chinese_taken1"}}},
                   .hintPasses = {{10, {}}, {14, {"Clue_saw2"}}}}),
        roomScene("main2", "main1",
                  {.writesSaved = true,
                   .hides = {{"zoom3", {"shell_taken4"}},
                             {"zoom2", {"shell_taken3"}},
                             {"zoom15", {"wheel_taken1"}},
                             {"zoom17", {"stk_taken2"}}}}),
        roomScene("main3", "main2",
                  {.writesSaved = true,
                   .hides = {{"zoom18", {"umbrellastk_taken1"}},
                             {"zoom20", {"key_taken1"}},
                             {"zoom23", {"thoondill_taken1"}},
                             {"zoom26", {"kuduvai_taken1"}},
                             {"zoom27", {"num6_Corrected"}},
                             {"zoom28", {"key_taken3"}}},
                   .hintPasses = {{28, {"Clue_saw6"}}}}),
        closeupScene(33, "main1", kKeep),
        closeupScene(1, "main1", kKeep),
        closeupScene(2, "main2", kKeep),
        closeupScene(3, "main2", kKeep),
        closeupScene(4, "main1", page(2, "kinksolved1")),
        closeupScene(5, "main1", kKeep),
        closeupScene(6, "main1", kKeep),
        closeupScene(7, "main1", kKeep),
        closeupScene(8, "main1", page(2, "i26_Hit")),
        closeupScene(9, "main1", page(4, "num1_Corrected")),
        closeupScene(10, "main1", page(2, "i9_Hit")),
        closeupScene(11, "main1", kKeep),
        closeupScene(12, "main1", kKeep),
        closeupScene(13, "main1", kKeep),
        closeupScene(14, "main1", page(2, "i29_Hit")),
        closeupScene(15, "main2", page(2, "i14_Hit")),
        closeupScene(16, "main2", page(2, "i15_Hit")),
        closeupScene(17, "main2", kKeep),
        closeupScene(18, "main3", kKeep),
        closeupScene(19, "main1", page(2, "i30_Hit")),
        closeupScene(20, "main3", page(4, "Clue_saw2")),
        closeupScene(21, "main1", page(2, "i18_Hit")),
        closeupScene(22, "main1", page(2, "i19_Hit")),
        closeupScene(23, "main3", page(4, "Clue_saw3")),
        closeupScene(24, "main1", page(2, "i21_Hit1")),
        closeupScene(25, "main1", page(2, "i21_Hit2")),
        closeupScene(26, "main3", kKeep, zoom26),
        closeupScene(27, "main3", page(2, "i24_Hit")),
        closeupScene(28, "main3", page(4, "Clue_saw6")),
        closeupScene(29, "main3", page(2, "i25_Hit")),
        // The nested close-ups of zoom24: scenery only.
        closeupScene(30, "zoom24", kKeep),
        closeupScene(31, "zoom24", kKeep),
        closeupScene(32, "zoom24", kKeep),
        innerScene(1),
        innerScene(2),
        innerScene(3),
        innerScene(4),
        innerScene(5),
        innerScene(6),
        innerClueScene(7, "Clue_saw4", kHide),
        innerClueScene(8, "Clue_saw5", kHide),
    };
}

} // namespace level5
