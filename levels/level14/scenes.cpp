// Level 14's scenes: back targets, hide rules and hint suppression of the room views, the messages of
// the views whose step is still open, the entry sounds and zoom21's clue; the puzzles of each view are
// kit rows (kit.cpp).
#include "levels/level14/level14.h"

#include "engine/game_mc.h"
#include "engine/scene_rules.h"

namespace level14 {

using engine::GameMc;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;

namespace {

constexpr platform::Millis kMessageTime = 4000;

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
        {.label = "main1",
         .kind = SceneKind::Room,
         .message = kHide,
         .hides = {{"zoom17", {"piece3_taken"}},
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
                        {14, {"clue3_seen"}}}},
        {.label = "main2",
         .kind = SceneKind::Room,
         .backFrame = "main1",
         .message = kHide,
         .hides = {{"zoom8", {"candle_taken"}},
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
         .hintPasses = {{26, {"clue6_seen"}}}},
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
