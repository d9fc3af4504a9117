// Level 14's scenes: back targets, hide rules and hint suppression of the room views, the messages of
// the views whose step is still open, the entry sounds and zoom21's clue; the puzzles of each view are
// kit rows (kit.cpp).
#include "engine/game_mc.h"
#include "engine/scene_rules.h"
#include "levels/level14/level14.h"

namespace level14 {

using engine::allOn;
using engine::GameMc;
using engine::hideWhen;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;
using engine::suppressWhen;

namespace {

constexpr platform::Millis kMessageTime = 4000;

void main1(GameMc& g) {
    hideWhen(g, "zoom17", on(g, "piece3_taken"));
    hideWhen(g, "zoom18", on(g, "piece4_taken"));
    hideWhen(g, "zoom1", allOn(g, {"broom_taken", "conical_taken"}));
    hideWhen(g, "zoom26", on(g, "fish_taken"));
    hideWhen(g, "zoom15", on(g, "piece1_taken"));
    hideWhen(g, "zoom9", allOn(g, {"piece8_taken", "fork_taken", "puzzlesolved1"}));
    hideWhen(g, "zoom2", on(g, "num1_Corrected"));
    hideWhen(g, "zoom27", allOn(g, {"piece2_taken", "catfeather_taken", "rat_taken"}));
    hideWhen(g, "zoom4", on(g, "bell_taken"));
    hideWhen(g, "zoom11", on(g, "book_click1"));
    hideWhen(g, "zoom24", on(g, "i21_Hit"));
    suppressWhen(g, 12, on(g, "spider_taken"));
    hideWhen(g, "zoom25", on(g, "spider_taken"));
    hideWhen(g, "zoom5", on(g, "book_taken"));
    hideWhen(g, "zoom6", on(g, "num3_Corrected"));
    hideWhen(g, "zoom3", on(g, "bottle_taken"));
    hideWhen(g, "zoom22", on(g, "grinding_taken"));
    hideWhen(g, "zoom13", on(g, "knife_taken"));
    suppressWhen(g, 10, on(g, "clue5_seen"));
    suppressWhen(g, 6, allOn(g, {"piece8_taken", "fork_taken", "clue4_seen"}));
    suppressWhen(g, 7, on(g, "clue1_seen"));
    suppressWhen(g, 14, on(g, "clue3_seen"));
}

void main2(GameMc& g) {
    hideWhen(g, "zoom8", on(g, "candle_taken"));
    hideWhen(g, "zoom14", on(g, "leaf_taken"));
    hideWhen(g, "zoom20", on(g, "piece6_taken"));
    hideWhen(g, "zoom19", on(g, "piece5_taken"));
    hideWhen(g, "zoom28", allOn(g, {"feather_taken", "bone_taken"}));
    hideWhen(g, "zoom23", on(g, "firestick_taken"));
    hideWhen(g, "zoom7", on(g, "wand_taken"));
    hideWhen(g, "zoom21", allOn(g, {"piece7_taken", "num5_Corrected"}));
    hideWhen(g, "zoom30", on(g, "bottle2_taken"));
    hideWhen(g, "zoom10", on(g, "wandpiece_taken"));
    hideWhen(g, "zoom12", on(g, "cards_taken"));
    hideWhen(g, "zoom31", on(g, "conical2_taken"));
    suppressWhen(g, 26, on(g, "clue6_seen"));
}

std::function<void(GameMc&)> sound(const char* name, const char* whileFalse = "") {
    return [name, whileFalse](GameMc& g) {
        if (*whileFalse == '\0' || !on(g, whileFalse)) {
            g.playsound(name);
        }
    };
}

// zoom21 marks clue 6 seen and steps progress on every entry.
void zoom21(GameMc& g) {
    g.state().set("clue6_seen", true);
    g.NProgresscheck();
}

SceneMessage page(int n, const char* whileFalse) {
    return engine::messagePage(n, whileFalse, kMessageTime);
}
const SceneMessage kHide = engine::messageHidden(kMessageTime);

Scene closeup(int n, const char* back, SceneMessage message = kHide,
              std::function<void(GameMc&)> script = {}) {
    return engine::closeupScene(n, back, std::move(message), std::move(script));
}
Scene inner(int n, SceneMessage message = kHide) {
    return engine::innerScene(n, std::move(message));
}

} // namespace

void addScenes(engine::LevelDefinition& d) {
    const int clue = kPageClueMissing;
    const int item = kPageItemMissing;
    d.scenes = {
        {.label = "main1", .kind = SceneKind::Room, .backFrame = "", .script = main1, .writesSaved = std::nullopt, .message = kHide},
        {.label = "main2", .kind = SceneKind::Room, .backFrame = "main1", .script = main2, .writesSaved = std::nullopt, .message = kHide},
        closeup(1, "main1"),
        closeup(2, "main1", page(item, "i1_Hit")),
        closeup(3, "main1", page(clue, "clue1_seen")),
        closeup(4, "main1", page(item, "i31_Hit")),
        closeup(5, "main1", page(clue, "clue2_seen")),
        closeup(6, "main1"),
        closeup(7, "main2", page(clue, "clue3_seen")),
        closeup(8, "main2"),
        closeup(9, "main1", page(item, "i7_Hit")),
        closeup(10, "main2", page(clue, "clue4_seen")),
        closeup(11, "main1", page(item, "i38_Hit")),
        closeup(12, "main2"),
        closeup(13, "main1", page(item, "i37_Hit")),
        closeup(14, "main2", page(item, "i11_Hit")),
        closeup(15, "main1"),
        closeup(16, "main1"),
        closeup(17, "main1"),
        closeup(18, "main1"),
        closeup(19, "main2"),
        closeup(20, "main2"),
        closeup(21, "main2", kHide, zoom21),
        closeup(22, "main1", page(item, "d_open")),
        closeup(23, "main2", kHide, sound("Msmoke")),
        closeup(24, "main1", page(item, "i21_Hit")),
        closeup(25, "main1"),
        closeup(26, "main1"),
        closeup(27, "main1", page(item, "i8_Hit"), sound("Mcat")),
        closeup(28, "main2", kHide, sound("Mcrow")),
        closeup(29, "main1", page(item, "i8_Hit")),
        closeup(30, "main2", page(clue, "clue6_seen")),
        closeup(31, "main2", page(item, "i2_Hit")),
        closeup(32, "main1", page(item, "i29_Hit"), sound("Mdrone", "i29_Hit")),
        inner(1),
        inner(2),
        inner(3),
        inner(4, page(item, "i9_Hit")),
        inner(5),
        inner(6, page(item, "i12_Hit")),
        inner(7, page(item, "i88_Hit")),
        inner(8),
    };
}

} // namespace level14
