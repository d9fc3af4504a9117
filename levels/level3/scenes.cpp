// Level 3's scenes: back targets, hide rules, hint suppression, clue flags and messages on entry, and
// the door's own end of the level; the puzzles of each view are kit rows (kit.cpp).
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level3/level3.h"

namespace level3 {

using namespace engine::scene_rows;

namespace {

constexpr platform::Millis kMessageTime = 1500;
constexpr platform::Millis kDoorEndDelay = 500;

void main1(GameFace& g) {
    if (on(g, "Clue_saw1")) {
        engine::setHintSuppressed(g, 4, true);
    }
    if (on(g, "Frame_Clicked") && !on(g, "num6_Corrected")) {
        engine::setHintSuppressed(g, 9, true);
    }
    if (on(g, "num6_Corrected")) {
        engine::setHintSuppressed(g, 9, false);
        engine::setHintSuppressed(g, 10, true);
    }
    if (on(g, "Clue_saw6")) {
        engine::setHintSuppressed(g, 10, true);
    }
}

void main2(GameFace& g) {
    engine::setHintSuppressed(g, 21, true);
    engine::setHintSuppressed(g, 22, true);
    if (on(g, "num4_Corrected")) {
        engine::setHintSuppressed(g, 22, false);
    }
    if (on(g, "Clue_saw9")) {
        engine::setHintSuppressed(g, 22, true);
    }
    if (on(g, "num9_Corrected")) {
        engine::setHintSuppressed(g, 23, false);
    }
    if (on(g, "Clue_saw2")) {
        engine::setHintSuppressed(g, 15, true);
    }
    if (on(g, "sword_taken2")) {
        engine::setHintSuppressed(g, 11, true);
    }
    if (on(g, "minksolved1")) {
        engine::setHintSuppressed(g, 21, false);
        engine::setHintSuppressed(g, 23, true);
    }
    if (on(g, "Clue_saw4")) {
        engine::setHintSuppressed(g, 21, true);
    }
}

void main3(GameFace& g) {
    if (on(g, "Clue_saw7")) {
        engine::setHintSuppressed(g, 28, true);
    }
    if (on(g, "Clue_saw8")) {
        engine::setHintSuppressed(g, 27, true);
    }
}

// The torch frame stays dark until the lit torch is at hand.
void zoom1(GameFace& g) {
    if (auto frame = g.child("close1.FAnim")) {
        frame->setVisible(on(g, "fire_taken1"));
    }
}

// The skip button: its caption in the player's language, gone once paid; the board open once solved.
void zoom12(GameFace& g) {
    auto skip = g.child<platform::Clip>("close12.skip");
    if (!skip) {
        return;
    }
    if (auto caption = g.child<platform::Clip>("close12.skip.skip"); caption && g.Mc_root() != nullptr) {
        caption->gotoAndStop(g.Mc_root()->languge());
    }
    if (on(g, "roll29")) {
        skip->setVisible(false);
    }
    g.state().setUnsaved("roll30", true); // this visit's mark, never saved
}

// The panel opens its own clue gate on each visit, for the visit alone (the wall of "main3" opens it
// for good).
void zoom30(GameFace& g) {
    g.state().setUnsaved("flower_Saw1", true);
}

// The door of the Key set: shown with the set complete, it ends the level itself (the scene's timed
// step) and clears the record at once; a game left before the score page is won all the same (the
// engine makes the score page's move at the leave) and its tile starts anew.
void zoom35(GameFace& g) {
    auto door = g.child<platform::Clip>("close35.iyucopy2_476");
    if (!door) {
        return;
    }
    door->gotoAndStop(1);
    if (!on(g, "kinksolved1")) {
        return;
    }
    door->gotoAndStop(door->totalFrames());
    g.enabletrue();
    g.removel();
    g.clean();
}

constexpr MessagePages page{kMessageTime};

} // namespace

void addScenes(engine::LevelDefinition& d) {
    const int item = kPageItemMissing, clueGate = kPageClueMissing, missing = kPageSomethingMissing;
    d.scenes = {
        roomScene("main1", "",
                  {.script = main1,
                   .writesSaved = false,
                   .hides = {{"zoom9", {"sword_taken1"}},
                             {"zoom8", {"stick_taken1"}},
                             {"zoom10", {"stone_taken1"}},
                             {"zoom4", {"star_taken1"}},
                             {"zoom1", {"num1_Corrected"}},
                             {"zoom2", {"fire_taken1"}},
                             {"zoom6", {"scroll_taken1"}},
                             {"zoom5", {"key_taken1"}},
                             {"zoom23", {"num6_Corrected"}}}}),
        roomScene("main2", "main1",
                  {.script = main2,
                   .writesSaved = true,
                   .hides = {{"zoom17", {"dia_taken3"}},
                             {"zoom14", {"coin_taken1"}},
                             {"zoom18", {"rod_taken1"}},
                             {"zoom12", {"liver_taken1"}},
                             {"zoom11", {"num2_Corrected"}},
                             {"zoom16", {"dia_taken2", "sword_taken2"}},
                             {"zoom19", {"skey_taken1"}},
                             {"zoom15", {"dia_taken1"}},
                             {"zoom13", {"liver_taken2"}},
                             {"zoom20", {"num4_Corrected"}},
                             {"zoom33", {"num9_Corrected"}}},
                   .sets = {"Clue_saw3"}}), // the wall of this room is the zoom17 lock's clue
        roomScene("main3", "main2",
                  {.script = main3,
                   .writesSaved = true,
                   .hides = {{"zoom22", {"coin_taken2"}},
                             {"zoom24", {"coin_taken3"}},
                             {"zoom25", {"coin_taken4"}},
                             {"zoom31", {"num8_Corrected"}},
                             {"zoom28", {"num7_Corrected"}}},
                   .sets = {"flower_Saw1"}}), // the wall of this room is the zoom30 panel's clue
        roomScene("main4", "main3",
                  {.writesSaved = true,
                   .message = kKeep,
                   .hides = {{"zoom29", {"pkey_taken1"}},
                             {"zoom34", {"ckey_taken1"}},
                             {"zoom30", {"mkey_taken1"}},
                             {"zoom32", {"gkey_taken1"}}}}),
        closeupScene(1, "main1", page(missing, "i2_Hit"), zoom1),
        closeupScene(2, "main1", page(missing, "i1_Hit")),
        closeupScene(3, "main1", kKeep),
        closeupScene(4, "main1", page(clueGate, "Clue_saw1")),
        closeupScene(5, "main1", page(item, "i3_Hit")),
        closeupScene(6, "main1", page(item, "i4_Hit")),
        closeupScene(7, "main1", page(clueGate, "flower_Saw")),
        closeupScene(8, "main1", kKeep),
        closeupScene(9, "main1", kKeep),
        closeupScene(10, "main1", kKeep),
        closeupScene(11, "main2", page(missing, "i8_Hit")),
        closeupScene(12, "main2", kKeep, zoom12),
        closeupScene(13, "main2", page(item, "dinksolved1")),
        closeupScene(14, "main2", kKeep),
        closeupScene(15, "main2", page(item, "i19_Hit")),
        closeupScene(16, "main2", page(clueGate, "Clue_saw2")),
        closeupScene(17, "main2", page(clueGate, "Clue_saw3")),
        closeupScene(18, "main2", kKeep),
        closeupScene(19, "main2", page(missing, "i6_Hit")),
        clueScene(20, "main2", "Clue_saw4", kKeep),
        closeupScene(21, "main2", page(missing, "minksolved1")),
        closeupScene(22, "main3", page(clueGate, "Clue_saw4")),
        clueScene(23, "main1", "Clue_saw6", kKeep),
        closeupScene(24, "main3", page(clueGate, "Clue_saw6")),
        closeupScene(25, "main3", page(missing, "i7_Hit")),
        closeupScene(26, "main3", kKeep),
        closeupScene(27, "main3", page(item, "cinksolved1")),
        clueScene(28, "main3", "Clue_saw7", kKeep),
        closeupScene(29, "main4", page(clueGate, "Clue_saw7")),
        closeupScene(30, "main4", kKeep, zoom30), // its gate is open on every visit: no message
        closeupScene(31, "main3", kKeep),
        closeupScene(32, "main4", page(clueGate, "Clue_saw8")),
        clueScene(33, "main2", "Clue_saw9", kKeep),
        closeupScene(34, "main4", page(clueGate, "Clue_saw9")),
        closeupScene(35, "main4",
                     {.script = zoom35,
                      .message = page(item, "kinksolved1"),
                      .later = {{.delay = kDoorEndDelay, .when = {"kinksolved1"}, .view = "cong"}}}),
        {.label = "iner1", .kind = SceneKind::Inner, .message = kKeep},
    };
}

} // namespace level3
