// Level 8's scenes: back targets, hide rules, hint suppression, clue flags and messages on entry; the
// puzzles of each view are kit rows (kit.cpp) and the panels are set up by the hint table.
#include "engine/game_mc.h"
#include "engine/scene_rules.h"
#include "levels/level8/level8.h"

namespace level8 {

using engine::allOn;
using engine::GameMc;
using engine::hideWhen;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;
using engine::suppressWhen;

namespace {

void set(GameMc& g, std::initializer_list<const char*> flags) {
    for (const char* f : flags) {
        g.state().set(f, true);
    }
}

void main1(GameMc& g) {
    set(g, {"open4", "Clue13_saw", "open9", "open10", "open11", "egg_taken5", "egg_taken4", "egg_taken6"});
    hideWhen(g, "zoom1", on(g, "key_taken1"));
    hideWhen(g, "zoom20", on(g, "remote_taken1"));
    hideWhen(g, "zoom10", on(g, "battery_taken2"));
    hideWhen(g, "zoom18", on(g, "puzzlesolved8"));
    hideWhen(g, "zoom6", on(g, "puzzlesolved2"));
    hideWhen(g, "zoom5", on(g, "clue_taken1"));
    hideWhen(g, "zoom23", on(g, "key_taken5"));
    hideWhen(g, "zoom15", on(g, "key_taken4"));
    suppressWhen(g, 5, on(g, "Clue2_saw"));
    suppressWhen(g, 4, on(g, "Clue8_saw"));
}

void main2(GameMc& g) {
    hideWhen(g, "zoom3", on(g, "button_taken1"));
    hideWhen(g, "zoom19", on(g, "coin_taken2"));
    hideWhen(g, "zoom22", on(g, "coin_taken3"));
    hideWhen(g, "zoom7", on(g, "key_taken2"));
    hideWhen(g, "zoom13", on(g, "key_taken3"));
    hideWhen(g, "zoom9", on(g, "battery_taken1"));
    hideWhen(g, "zoom12", on(g, "clue_taken2"));
    hideWhen(g, "zoom16", on(g, "clue_taken3"));
    hideWhen(g, "zoom25", true);
    hideWhen(g, "zoom26", on(g, "key_taken6"));
    suppressWhen(g, 17, on(g, "Clue13_saw"));
}

void main3(GameMc& g) {
    hideWhen(g, "zoom21", on(g, "puzzlesolved9"));
    hideWhen(g, "zoom4", on(g, "puzzlesolved1"));
    hideWhen(g, "zoom2", on(g, "pasport_taken1"));
    hideWhen(g, "zoom11", on(g, "puzzlesolved4"));
    hideWhen(g, "zoom8", on(g, "puzzlesolved3"));
    hideWhen(g, "zoom14", allOn(g, {"egg_taken1", "egg_taken2", "egg_taken3"}));
    hideWhen(g, "zoom17", on(g, "coin_taken1"));
    hideWhen(g, "zoom24", on(g, "dairy_taken1"));
    hideWhen(g, "zoom27", on(g, "key_hit6"));
    suppressWhen(g, 22, on(g, "Clue4_saw"));
    suppressWhen(g, 19, on(g, "Clue9_saw"));
    suppressWhen(g, 20, on(g, "Clue1_saw"));
    suppressWhen(g, 23, on(g, "Clue3_saw"));
}

// A page shown on entry while the flag is false, hidden 3500 ms later.
SceneMessage page(int n, const char* whileFalse) {
    return engine::messagePage(n, whileFalse, kMessageTime);
}
const SceneMessage kHide = engine::messageHidden(kMessageTime);
const SceneMessage kKeep = engine::messageKept(kMessageTime);

// A page shown on entry unless both flags hold.
std::function<void(GameMc&)> pageUnlessBoth(int n, const char* a, const char* b) {
    return [n, a, b](GameMc& g) {
        if (!allOn(g, {a, b})) {
            g.MTxtFun(n, kMessageTime);
        }
    };
}

std::function<void(GameMc&)> sets(const char* flag) {
    return [flag](GameMc& g) { g.state().set(flag, true); };
}

Scene closeup(int n, const char* back, SceneMessage message = kKeep,
              std::function<void(GameMc&)> script = {}) {
    return engine::closeupScene(n, back, std::move(message), std::move(script));
}

Scene inner(int n, SceneMessage message, std::function<void(GameMc&)> script = {}) {
    return engine::innerScene(n, std::move(message), std::move(script));
}

} // namespace

void addScenes(engine::LevelDefinition& d) {
    d.scenes = {
        {.label = "main1", .kind = SceneKind::Room, .backFrame = "", .script = main1, .writesSaved = true, .message = kKeep},
        {.label = "main2", .kind = SceneKind::Room, .backFrame = "", .script = main2, .writesSaved = true, .message = kKeep},
        {.label = "main3", .kind = SceneKind::Room, .backFrame = "", .script = main3, .writesSaved = true, .message = kKeep},
        closeup(1, "main1", kHide),
        closeup(2, "main3", page(kPageNeeded, "key_hit1")),
        closeup(3, "main2", page(kPageClue, "Clue11_saw")),
        closeup(4, "main3", page(kPagePlace, "button_hit1")),
        closeup(5, "main1", page(kPageClue, "Clue1_saw")),
        closeup(6, "main1", kHide, sets("Clue2_saw")),
        closeup(7, "main2", kKeep, pageUnlessBoth(kPageClue, "Clue2_saw", "Clue12_saw")),
        closeup(8, "main3", page(kPagePlace, "key_hit2")),
        closeup(9, "main2", page(kPageClue, "Clue3_saw")),
        closeup(10, "main1", kKeep, sets("open4")),
        closeup(11, "main3", kKeep, pageUnlessBoth(kPagePlace, "battery_hit1", "battery_hit2")),
        closeup(12, "main2", page(kPageClue, "Clue4_saw")),
        closeup(13, "main2", page(kPageClue, "Clue5_saw")),
        closeup(14, "main3", page(kPageNeeded, "key_hit3")),
        closeup(15, "main1", page(kPageClue, "Clue6_saw")),
        closeup(16, "main2", page(kPageNeeded, "key_hit4")),
        closeup(17, "main3", page(kPageClue, "Clue7_saw")),
        closeup(18, "main1", kHide, sets("Clue8_saw")),
        closeup(19, "main2", page(kPageClue, "Clue8_saw")),
        closeup(20, "main1", kHide),
        closeup(21, "main3", page(kPagePlace, "remote_hit1")),
        closeup(22, "main2", page(kPageClue, "Clue9_saw")),
        closeup(23, "main1", page(kPageNeeded, "coin_hit")),
        closeup(24, "main3", page(kPageNeeded, "key_hit5")),
        closeup(25, "main2", kHide, sets("Clue13_saw")),
        closeup(26, "main2", page(kPageClue, "Clue10_saw")),
        closeup(27, "main3", page(kPageNeeded, "key_hit6")),
        inner(1, kKeep),
        inner(2, kHide, sets("Clue12_saw")),
        inner(3, kHide, sets("Clue5_saw")),
        inner(4, kHide,
              [](GameMc& g) {
                  set(g, {"open9", "open10", "open11"});
              }),
        inner(5, kHide, sets("Clue7_saw")),
        inner(6, kHide),
    };
}

} // namespace level8
