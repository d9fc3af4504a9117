// Level 13's scenes: the hide rules and hint suppression of the three room views, the clue view of
// zoom13, the back targets of the close-ups and the page shown while a close-up waits for its item.
#include "engine/game_mc.h"
#include "engine/scene_rules.h"
#include "levels/level13/level13.h"

namespace level13 {

using engine::GameMc;
using engine::hideWhen;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;
using engine::suppressWhen;

namespace {

// The hub. zoom12 shows only between the Weight's drop and the five-dial lock.
void main1(GameMc& g) {
    hideWhen(g, "zoom9", on(g, "remote"));
    hideWhen(g, "zoom22", on(g, "btn"));
    hideWhen(g, "zoom11", on(g, "weight_hit"));
    suppressWhen(g, 7, on(g, "weight_hit"));
    hideWhen(g, "zoom12", !on(g, "weight_hit") || on(g, "puzzlesolved5"));
    hideWhen(g, "zoom14", on(g, "puzzlesolved7"));
    hideWhen(g, "zoom10", on(g, "weight1"));
    hideWhen(g, "zoom1", on(g, "screwdriver"));
    suppressWhen(g, 3, on(g, "puzzlesolved15"));
    hideWhen(g, "zoom13", on(g, "puzzlesolved8"));
    suppressWhen(g, 10, on(g, "puzzlesolved3"));
    hideWhen(g, "zoom18", on(g, "puzzlesolved9"));
    hideWhen(g, "zoom5", on(g, "silverkey"));
    hideWhen(g, "zoom4", on(g, "rope"));
    // The television's dial lock once it is on: its hotspot is gone by then.
    suppressWhen(g, 8, on(g, "remote_hit"));
}

void main2(GameMc& g) {
    hideWhen(g, "zoom2", on(g, "magnet"));
    hideWhen(g, "zoom7", on(g, "cluepaper"));
    hideWhen(g, "zoom17", on(g, "bulb"));
    hideWhen(g, "zoom24", on(g, "keymould"));
}

void main3(GameMc& g) {
    hideWhen(g, "zoom3", on(g, "rod"));
    hideWhen(g, "zoom20", on(g, "battery1") && on(g, "battery2"));
    hideWhen(g, "zoom21", on(g, "yellowkey"));
    hideWhen(g, "zoom26", on(g, "keyliquid"));
    suppressWhen(g, 20, on(g, "btn_hit"));
    hideWhen(g, "zoom23", on(g, "puzzlesolved10"));
}

const SceneMessage kKeep = engine::messageKept(kMessageTime);

// Page 2 on entry while the close-up still waits for its item.
SceneMessage waitsFor(const char* used) {
    return engine::messagePage(kPageNeeded, used, kMessageTime);
}

Scene room(int n, const char* back, std::function<void(GameMc&)> script) {
    return {.label = "main" + std::to_string(n), .kind = SceneKind::Room, .backFrame = back, .script = std::move(script), .writesSaved = true, .message = kKeep};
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
        room(1, "", main1),
        room(2, "main1", main2),
        room(3, "main1", main3),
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
