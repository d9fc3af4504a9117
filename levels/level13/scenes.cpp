// Level 13's scenes: the hide rules and hint suppression of the three room views, the clue view of
// zoom13, the back targets of the close-ups and the page shown while a close-up waits for its item.
#include "engine/game_mc.h"
#include "engine/scene_rules.h"
#include "levels/level13/level13.h"

namespace level13 {

using engine::GameMc;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;

namespace {

const SceneMessage kKeep = engine::messageKept(kMessageTime);

// Page 2 on entry while the close-up still waits for its item.
SceneMessage waitsFor(const char* used) {
    return engine::messagePage(kPageNeeded, used, kMessageTime);
}

Scene zoom(int n, const char* back, SceneMessage message = kKeep, std::function<void(GameMc&)> script = {}) {
    return engine::closeupScene(n, back, std::move(message), std::move(script));
}

Scene inner(int n) {
    return engine::innerScene(n, kKeep);
}

} // namespace

void addScenes(engine::LevelDefinition& d) {
    d.scenes = {
        {.label = "main1",
         .kind = SceneKind::Room,
         .writesSaved = true,
         .message = kKeep,
         .hides = {{"zoom9", {"remote"}},
                   {"zoom22", {"btn"}},
                   {"zoom11", {"weight_hit"}},
                   // zoom12 shows only between the Weight's drop and the five-dial lock.
                   {"zoom12", {}, {"weight_hit"}},
                   {"zoom12", {"puzzlesolved5"}},
                   {"zoom14", {"puzzlesolved7"}},
                   {"zoom10", {"weight1"}},
                   {"zoom1", {"screwdriver"}},
                   {"zoom13", {"puzzlesolved8"}},
                   {"zoom18", {"puzzlesolved9"}},
                   {"zoom5", {"silverkey"}},
                   {"zoom4", {"rope"}}},
         .hintPasses = {{7, {"weight_hit"}},
                        {3, {"puzzlesolved15"}},
                        {10, {"puzzlesolved3"}},
                        // the television's dial lock once it is on: its hotspot is gone by then
                        {8, {"remote_hit"}}}},
        {.label = "main2",
         .kind = SceneKind::Room,
         .backFrame = "main1",
         .writesSaved = true,
         .message = kKeep,
         .hides = {{"zoom2", {"magnet"}},
                   {"zoom7", {"cluepaper"}},
                   {"zoom17", {"bulb"}},
                   {"zoom24", {"keymould"}}}},
        {.label = "main3",
         .kind = SceneKind::Room,
         .backFrame = "main1",
         .writesSaved = true,
         .message = kKeep,
         .hides = {{"zoom3", {"rod"}},
                   {"zoom20", {"battery1", "battery2"}},
                   {"zoom21", {"yellowkey"}},
                   {"zoom26", {"keyliquid"}},
                   {"zoom23", {"puzzlesolved10"}}},
         .hintPasses = {{20, {"btn_hit"}}}},
        zoom(1, "main1"),
        zoom(2, "main2", waitsFor("screwdriver_hit")),
        zoom(3, "main3"),
        zoom(4, "main1"),
        zoom(5, "main1"),
        zoom(7, "main2", waitsFor("silverkey_hit")),
        zoom(9, "main1"),
        zoom(10, "main1"),
        zoom(11, "main1", waitsFor("weight_hit")),
        zoom(12, "main1"),
        zoom(13, "main1", kKeep, [](GameMc& g) { g.state().set("puzzlesolved15", true); }),
        zoom(14, "main1"),
        zoom(17, "main2"),
        zoom(18, "main1"),
        zoom(20, "main3"),
        zoom(21, "main3"),
        zoom(22, "main1", waitsFor("yellowkey_hit")),
        zoom(23, "main3"),
        zoom(24, "main2"),
        zoom(26, "main3"),
        zoom(28, "main3", waitsFor("goldkey_hit")),
        inner(1),
        inner(2),
        inner(3),
        inner(4),
        inner(5),
    };
}

} // namespace level13
