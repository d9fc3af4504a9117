// Level 7's scenes: back targets, hide rules, hint suppression, clue flags and entry messages; the
// clips of each view are kit rows (kit.cpp).
#include "engine/game_mc.h"
#include "engine/scene_rules.h"
#include "levels/level7/level7.h"

namespace level7 {

using engine::allOn;
using engine::GameMc;
using engine::hideWhen;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;
using engine::suppressWhen;

namespace {

constexpr platform::Millis kMessageTime = 1500;

void main1(GameMc& g) {
    hideWhen(g, "zoom22", on(g, "eyepumpkin_taken1"));
    hideWhen(g, "zoom2", allOn(g, {"plier_taken1", "knife_taken1"}));
    hideWhen(g, "zoom3", on(g, "steel_taken1"));
    hideWhen(g, "zoom4", allOn(g, {"axe_taken1", "rope_taken1"}));
    hideWhen(g, "zoom1", on(g, "broomstick_taken1"));
    hideWhen(g, "zoom5", on(g, "key_taken1"));
    suppressWhen(g, 7, on(g, "key_hit1"));
    suppressWhen(g, 8, on(g, "key_hit2"));
}

void main2(GameMc& g) {
    hideWhen(g, "zoom20", true);
    hideWhen(g, "zoom11", on(g, "num1_Corrected"));
    hideWhen(g, "zoom19", on(g, "eye_taken4"));
    hideWhen(g, "zoom8", on(g, "crystalball_taken1"));
    hideWhen(g, "zoom17", allOn(g, {"eye_taken7", "eye_taken8", "cluepumpkin_taken2", "cluepumpkin_taken3"}));
    hideWhen(g, "zoom35", on(g, "doorsymbol_taken3"));
    hideWhen(g, "zoom12", on(g, "magicstick_taken1"));
    hideWhen(g, "zoom9", allOn(g, {"chocolate_taken1", "matchbox_taken1"}));
    hideWhen(g, "zoom10", on(g, "camphor_taken1"));
    hideWhen(g, "zoom40", on(g, "chocolate_taken5"));
    hideWhen(g, "zoom32", on(g, "chocolate_taken3"));
    hideWhen(g, "zoom13", allOn(g, {"eye_taken1", "cluepumpkin_taken1", "key_taken2"}));
    suppressWhen(g, 19, on(g, "Clue1_Saw"));
    suppressWhen(g, 18, allOn(g, {"eye_taken1", "cluepumpkin_taken1"}));
}

void main3(GameMc& g) {
    hideWhen(g, "zoom24", on(g, "symbol_taken3"));
    hideWhen(g, "zoom16", on(g, "eye_taken6"));
    hideWhen(g, "zoom33", on(g, "cluepaper_taken1"));
    hideWhen(g, "zoom25", on(g, "symbol_taken4"));
    hideWhen(g, "zoom29", on(g, "doorsymbol_taken1"));
    hideWhen(g, "zoom30", on(g, "chocolate_taken2"));
    hideWhen(g, "zoom18", allOn(g, {"eye_taken2", "symbol_taken1"}));
    hideWhen(g, "zoom21", allOn(g, {"eye_taken5", "symbol_taken2"}));
    hideWhen(g, "zoom28", on(g, "scroll_taken1"));
    hideWhen(g, "zoom34", allOn(g, {"chocolate_taken4", "eye_taken3", "doorsymbol_taken2"}));
    suppressWhen(g, 26, on(g, "symbol_taken3"));
}

std::function<void(GameMc&)> clue(const char* flag) {
    return [flag](GameMc& g) { g.state().set(flag, true); };
}

// Message page shown on entry while the flag is false.
SceneMessage page(int n, const char* whileFalse) {
    return engine::messagePage(n, whileFalse, kMessageTime);
}
const SceneMessage kHide = engine::messageHidden(kMessageTime);
const SceneMessage kKeep = engine::messageKept(kMessageTime);

Scene zoom(int n, const char* back, SceneMessage message = kKeep, std::function<void(GameMc&)> script = {}) {
    return engine::closeupScene(n, back, std::move(message), std::move(script));
}
Scene iner(int n, SceneMessage message = kKeep, std::function<void(GameMc&)> script = {}) {
    return engine::innerScene(n, std::move(message), std::move(script));
}

} // namespace

void addScenes(engine::LevelDefinition& d) {
    const int place = kPagePlaceHere, gate = kPageClueFirst, missing = kPageMissing;
    Scene zoom40 = zoom(40, "main2");
    zoom40.writesSaved = false;
    d.scenes = {
        {.label = "main1", .kind = SceneKind::Room, .backFrame = "", .script = main1, .writesSaved = false, .message = kHide},
        {.label = "main2", .kind = SceneKind::Room, .backFrame = "", .script = main2, .writesSaved = true, .message = kHide},
        {.label = "main3", .kind = SceneKind::Room, .backFrame = "", .script = main3, .writesSaved = true, .message = kHide},
        zoom(1, "main1"),
        zoom(2, "main1"),
        zoom(3, "main1"),
        zoom(4, "main1"),
        zoom(5, "main1", page(place, "axe_hit1")),
        zoom(6, "zoom5", page(missing, "hook_hit1")),
        zoom(7, "main1", page(place, "key_hit1")),
        zoom(8, "main2"),
        zoom(9, "main2"),
        zoom(10, "main2"),
        zoom(11, "main2", page(missing, "crystalball_hit1")),
        zoom(12, "main2", page(gate, "Clue1_Saw")),
        zoom(13, "main2", kKeep, clue("Clue10_Saw")),
        zoom(14, "main1", page(place, "key_hit2")),
        zoom(15, "main3"),
        zoom(16, "main3"),
        zoom(17, "main2"),
        zoom(18, "main3", page(missing, "axe_hit2")),
        zoom(19, "main2", kKeep, clue("Clue11_Saw")),
        zoom(20, "main2"),
        zoom(21, "main3", page(missing, "axe_hit3")),
        zoom(22, "main1"),
        zoom(23, "main1"),
        zoom(24, "main3", page(missing, "axe_hit4"), clue("Clue13_Saw")),
        zoom(25, "main3", page(missing, "axe_hit5")),
        zoom(26, "main3"),
        zoom(27, "main3"),
        zoom(28, "main3", page(gate, "Clue2_Saw")),
        zoom(29, "main3", page(gate, "Clue3_Saw")),
        zoom(30, "main3", kKeep, clue("Clue12_Saw")),
        zoom(31, "main3", kKeep, clue("Clue13_Saw")),
        zoom(32, "main2"),
        // Lock 4's message waits on its first chocolate clue alone.
        zoom(33, "main3", page(gate, "Clue4_Saw")),
        zoom(34, "main3", page(gate, "Clue9_Saw")),
        zoom(35, "main2", page(gate, "Clue14_Saw")),
        zoom(36, "zoom37"),
        zoom(37, "main1", page(missing, "doorsymbolhitsolved")),
        zoom40,
        iner(1, page(missing, "knife_hit1")),
        iner(2, page(missing, "plier_hit1")),
        iner(3, page(missing, "rope_hit1")),
        iner(4, page(missing, "rope_hit2")),
        iner(5),
        iner(6),
        iner(7, kKeep, [](GameMc& g) { hideWhen(g, "Symbol13_399.chocMc", true); }),
        iner(8, kKeep, clue("Clue9_Saw")),
        iner(9, page(missing, "pumpkin_hit2")),
    };
}

} // namespace level7
