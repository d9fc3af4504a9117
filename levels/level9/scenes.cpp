// Level 9's scenes: the hide rules and hint suppression of the four room views, the clue flags and
// gate messages of the close-ups, the touch panel of zoom12 and the views nothing leads to.
#include "engine/game_mc.h"
#include "engine/scene_rules.h"
#include "levels/level9/level9.h"

namespace level9 {

using engine::GameMc;
using engine::hideWhen;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;
using engine::setHintSuppressed;
using engine::suppressWhen;

namespace {

void seen(GameMc& g, const char* clue) {
    g.state().set(clue, true);
}

// A message page for the usual time.
void page(GameMc& g, int n) {
    g.MTxtFun(n, kMessageTime);
}

// The hub. The doors to main3 and main4 stand behind the chain of zoom16.
void main1(GameMc& g) {
    setHintSuppressed(g, 7, true);
    seen(g, "puzzlesolved15");
    hideWhen(g, "zoom10", on(g, "bladesymbol"));
    if (on(g, "bowandarrow")) {
        setHintSuppressed(g, 7, false);
    }
    hideWhen(g, "zoom7", on(g, "arrow1"));
    suppressWhen(g, 5, on(g, "puzzlesolved14"));
    hideWhen(g, "zoom6", on(g, "puzzlesolved2"));
    hideWhen(g, "zoom4", on(g, "bow"));
    hideWhen(g, "zoom60", on(g, "cluepaper1"));
    suppressWhen(g, 7, on(g, "cluepaper1"));
    hideWhen(g, "zoom9", on(g, "puzzlesolved3"));
    hideWhen(g, "zoom2", on(g, "puzzlesolved1"));
    hideWhen(g, "popbow", on(g, "bowandarrow_hit"));
    hideWhen(g, "main3", !on(g, "silverkey_hit"));
    hideWhen(g, "main4", !on(g, "silverkey_hit"));
}

void main2(GameMc& g) {
    hideWhen(g, "zoom5", true);
    hideWhen(g, "zoom1", true);
    seen(g, "puzzlesolved15");
    setHintSuppressed(g, 8, true);
    suppressWhen(g, 9, on(g, "puzzlesolved13"));
    hideWhen(g, "zoom3", on(g, "pinksymbol"));
    hideWhen(g, "zoom11", on(g, "coin"));
    const bool fed = on(g, "coin_hit");
    hideWhen(g, "zoom12", fed);
    suppressWhen(g, 12, fed);
    for (const char* spot : {"zoom13", "zoom14", "zoom15", "zoom16"}) {
        hideWhen(g, spot, !fed);
    }
    suppressWhen(g, 13, on(g, "puzzlesolved20"));
    hideWhen(g, "zoom13", on(g, "puzzlesolved5"));
    hideWhen(g, "zoom14", on(g, "pinkball"));
    hideWhen(g, "zoom15", on(g, "gun"));
}

void main3(GameMc& g) {
    hideWhen(g, "zoom22", on(g, "fish"));
    hideWhen(g, "zoom23", on(g, "yellowkey"));
}

void main4(GameMc& g) {
    hideWhen(g, "zoom17", true);
    hideWhen(g, "zoom19", true);
    hideWhen(g, "zoom18", on(g, "osymbol"));
    suppressWhen(g, 22, on(g, "puzzlesolved7"));
    suppressWhen(g, 23, on(g, "osymbol"));
    hideWhen(g, "zoom20", on(g, "fishhook"));
    if (on(g, "osymbol_hit")) {
        setHintSuppressed(g, 24, true);
        setHintSuppressed(g, 23, false);
    }
    hideWhen(g, "zoom21", on(g, "puzzlesolved9"));
}

// The blade symbol's cover, then the clue paper's pattern.
void zoom11(GameMc& g) {
    if (!on(g, "bladesymbol_hit")) {
        page(g, kPageItemMissing);
    } else if (!on(g, "puzzlesolved30")) {
        page(g, kPageClueMissing);
    }
}

// The touch panel answers until the coin is in the machine.
void zoom12(GameMc& g) {
    auto panel = g.child("close12.Symbol5_247");
    if (!panel || on(g, "coin_hit")) {
        return;
    }
    panel->setHandCursor(true);
    panel->on(platform::Pointer::Click, "touchpanel", [&g] {
        g.GlowVisFalseFun();
        page(g, kPageTouchPanel);
    });
}

// The gun's target, then the chain.
void zoom16(GameMc& g) {
    if (!on(g, "gun_hit")) {
        page(g, kPageSomethingMissing);
    } else if (!on(g, "silverkey_hit")) {
        page(g, kPageItemMissing);
    }
}

SceneMessage unless(int n, const char* flag) {
    return engine::messagePage(n, flag, kMessageTime);
}
const SceneMessage kHide = engine::messageHidden(kMessageTime);

Scene room(int n, const char* back, std::function<void(GameMc&)> script) {
    return {.label = "main" + std::to_string(n), .kind = SceneKind::Room, .backFrame = back, .script = std::move(script), .writesSaved = true, .message = kHide};
}

Scene zoom(int n, const char* back, SceneMessage message = kHide, std::function<void(GameMc&)> script = {}) {
    return engine::closeupScene(n, back, std::move(message), std::move(script));
}

// A clue view: entering it shows the clue, and its flag opens the clue gate.
Scene clue(int n, const char* back, const char* flag) {
    return zoom(n, back, kHide, [flag](GameMc& g) { seen(g, flag); });
}

Scene inner(int n) {
    return engine::innerScene(n, kHide);
}

} // namespace

void addScenes(engine::LevelDefinition& d) {
    d.scenes = {
        room(1, "", main1),
        room(2, "main1", main2),
        room(3, "main1", main3),
        room(4, "main1", main4),
        clue(1, "main2", "puzzlesolved13"),
        clue(2, "main1", "puzzlesolved14"),
        zoom(3, "main2", unless(kPageClueMissing, "puzzlesolved14")),
        zoom(4, "main1", unless(kPageItemMissing, "pinksymbol_hit")),
        clue(5, "main2", "puzzlesolved15"),
        clue(6, "main1", "puzzlesolved16"),
        zoom(7, "main1", unless(kPageClueMissing, "puzzlesolved16")),
        zoom(8, "main1"),
        clue(9, "main1", "puzzlesolved17"),
        zoom(10, "main1", unless(kPageClueMissing, "puzzlesolved17")),
        zoom(11, "main2", kHide, zoom11),
        zoom(12, "main2", unless(kPageSomethingMissing, "coin_hit"), zoom12),
        clue(13, "main2", "puzzlesolved20"),
        zoom(14, "main2", unless(kPageClueMissing, "puzzlesolved20")),
        zoom(15, "main2", unless(kPageItemMissing, "pinkball_hit")),
        zoom(16, "main2", kHide, zoom16),
        zoom(17, "main4"),
        zoom(18, "main4"),
        zoom(19, "main4"),
        zoom(20, "main4", unless(kPageClueMissing, "osymbol_hit")),
        zoom(21, "main4", unless(kPageSomethingMissing, "osymbol_hit")),
        zoom(22, "main3", unless(kPageSomethingMissing, "fishhook_hit")),
        zoom(23, "main3", unless(kPageSomethingMissing, "fish_hit")),
        zoom(24, "main4", unless(kPageItemMissing, "yellowkey_hit")),
        // Four close-ups that no hotspot leads to; each keeps a clue flag that no rule reads.
        clue(25, "main2", "puzzlesolved33"),
        clue(26, "main2", "puzzlesolved34"),
        clue(27, "main2", "puzzlesolved35"),
        clue(28, "main2", "puzzlesolved36"),
        zoom(55, "main3"),
        zoom(60, "main1"),
        inner(1),
        inner(2),
        inner(3),
    };
}

} // namespace level9
