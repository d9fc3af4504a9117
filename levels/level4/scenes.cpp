// Level 4's scenes: forced pick-up flags, hide rules and hint suppression on entry; the clips of each
// view are kit rows (kit.cpp), their starts that hang on story flags are here.
#include "engine/game_mc.h"
#include "engine/hints/hints.h"
#include "engine/scene_rules.h"
#include "levels/level4/level4.h"
#include "platform/runtime/text_field.h"

namespace level4 {

using engine::GameMc;
using engine::hideWhen;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;
using engine::suppressWhen;

namespace {

// Plays a story clip from frame 2 when its start condition holds and it still stands on frame 1.
void startWhen(GameMc& g, const std::string& path, bool start) {
    if (auto clip = start ? g.child<platform::Clip>(path) : nullptr; clip && clip->currentFrame() == 1) {
        clip->gotoAndPlay(2);
    }
}

// The clue panel at a page a scene clip opens, without a hint; its close button is bound for it.
void showPanelPage(GameMc& g, int page) {
    if (auto panel = g.child<platform::Clip>("mcHintContainer")) {
        panel->setVisible(true);
        panel->gotoAndStop(page);
        g.hints().hintfuncom();
    }
}

// The hub: the eagle press part, the eagle and the passage into zoom1 (open once the Wheel turns
// the rabbit's hub).
void main1(GameMc& g) {
    if (auto press = g.child("room1.mc")) {
        press->setHandCursor(true);
        press->on(platform::Pointer::Click, "movefun1", [&g] {
            if (g.state().flag("Ssolved")) {
                return;
            }
            g.state().set("Ssolved", true);
            g.GlowVisFalseFun();
            if (auto dd = g.child<platform::Clip>("room1.DD")) {
                dd->gotoAndPlay(2);
            }
        });
    }
    startWhen(g, "room1.Symbol63_192", on(g, "Ssolved") && !on(g, "eagle_Fly"));
    if (auto passage = g.child("room1.Symbol20_242")) {
        passage->setHandCursor(true);
        passage->on(platform::Pointer::Click, "passage", [&g] {
            if (g.state().flag("i45_Hit")) {
                g.navigate("zoom1");
            } else {
                showPanelPage(g, 4);
            }
        });
    }
}

void main2(GameMc& g) {
    forceTaken(g, {"star_taken2", "bow_taken1"});
    hideWhen(g, "room2.zoom8", on(g, "shovel_taken"));
    hideWhen(g, "room2.zoom25", on(g, "bow_taken1"));
    hideWhen(g, "room2.zoom10", on(g, "lever_taken"));
    hideWhen(g, "room2.zoom17", on(g, "num3_Corrected"));
    suppressWhen(g, 4, on(g, "i11_Hit"));
    hideWhen(g, "room2.zoom36", on(g, "star_taken1"));
    hideWhen(g, "room2.zoom35", on(g, "mush_taken1"));
    hideWhen(g, "room2.zoom37", on(g, "wod_taken"));
    startWhen(g, "room2.Symbol53_370", !on(g, "rabbit_Seen"));
}

void main3(GameMc& g) {
    forceTaken(g, {"star_taken4", "bow_taken2", "mush_taken2"});
    hideWhen(g, "room3.zoom15", on(g, "rope_taken"));
    hideWhen(g, "room3.zoom26", on(g, "bow_taken2"));
    hideWhen(g, "room3.zoom16", on(g, "stone_taken"));
    hideWhen(g, "room3.zoom22", on(g, "ball_takne"));
    hideWhen(g, "room3.zoom38", on(g, "star_taken3"));
    hideWhen(g, "room3.zoom39", on(g, "mush_taken3"));
}

void main4(GameMc& g) {
    forceTaken(g, {"star_taken5"});
    hideWhen(g, "room4.zoom27", on(g, "bow_taken3"));
    hideWhen(g, "room4.Symbol2copy16_219.oc", on(g, "bow_taken3"));
    startWhen(g, "room4.B", !on(g, "rabbit_Stopped"));
}

void zoom1(GameMc& g) {
    forceTaken(g, {"star_taken6", "star_taken8"});
    hideWhen(g, "close1.zoom29", on(g, "bow_taken4"));
    hideWhen(g, "close1.zoom11", on(g, "box_taken"));
    hideWhen(g, "close1.zoom13", on(g, "color_Solved"));
    suppressWhen(g, 17, on(g, "puzzlesolved1"));
    hideWhen(g, "close1.zoom40", on(g, "mush_taken4"));
    if (auto mark = g.child("close1.Symbol6_136.mc")) {
        mark->setVisible(on(g, "puzzlesolved1"));
    }
}

void zoom2(GameMc& g) {
    forceTaken(g, {"star_taken7"});
    hideWhen(g, "close2.zoom9", on(g, "worm_shovel"));
    hideWhen(g, "close2.zoom14", on(g, "bow_taken"));
    hideWhen(g, "close2.zoom41", on(g, "cutting_Rod"));
}

void zoom3(GameMc& g) {
    forceTaken(g, {"mush_taken6", "mush_taken5"});
    hideWhen(g, "close3.zoom30", on(g, "bow_taken5"));
    hideWhen(g, "close3.zoom12", on(g, "key_taken"));
    hideWhen(g, "close3.zoom18", on(g, "cutting_plier"));
    hideWhen(g, "close3.zoom19", on(g, "wheel_taken"));
}

void zoom4(GameMc& g) {
    forceTaken(g, {"star_taken9", "mush_taken8"});
    hideWhen(g, "close4.zoom23", on(g, "key_taken3"));
    hideWhen(g, "close4.zoom42", on(g, "mush_taken7"));
    startWhen(g, "close4.M", on(g, "i15_Hit") && !on(g, "man_Down"));
}

void zoom5(GameMc& g) {
    const std::string left = std::to_string(g.state().count("mush"));
    if (auto text = g.child<platform::TextField>("close5.B.mushanim.mushanim")) {
        text->setText(left);
    }
    g.state().set("mush", g.state().count("mush"));
}

// zoom32's hotspot goes once the Arrows were used: until then the open cage still leads to zoom24.
void zoom6(GameMc& g) {
    forceTaken(g, {"mush_taken10"});
    hideWhen(g, "close6.zoom21", on(g, "plant_taken"));
    hideWhen(g, "close6.zoom20", on(g, "can_taken"));
    hideWhen(g, "close6.zoom7", on(g, "arrows_taken"));
    hideWhen(g, "close6.zoom32", on(g, "i43_Hit"));
    hideWhen(g, "close6.zoom43", on(g, "mush_taken9"));
}

// Seven of the star board's ten holes are always filled.
void zoom7(GameMc& g) {
    for (int h = 4; h <= 10; ++h) {
        if (auto hole = g.child<platform::Clip>("close7.A.H" + std::to_string(h))) {
            hole->gotoAndStop(2);
        }
    }
}

SceneMessage page(int n, const char* whileFalse) {
    return {SceneMessage::Rule::Page, n, kMessageTime, whileFalse};
}
const SceneMessage kHide{SceneMessage::Rule::Hide, 0, kMessageTime, ""};

Scene room(int n, const char* back, std::function<void(GameMc&)> script) {
    return {.label = "main" + std::to_string(n),
            .kind = SceneKind::Room,
            .backFrame = back,
            .script = std::move(script),
            .writesSaved = true,
            .message = kHide};
}

Scene closeup(int n, const char* back, SceneMessage message = kHide,
              std::function<void(GameMc&)> script = {}) {
    return {.label = "zoom" + std::to_string(n),
            .kind = SceneKind::Closeup,
            .backFrame = back,
            .script = std::move(script),
            .writesSaved = true,
            .message = message};
}

Scene inner(const char* label, const char* back, SceneMessage message = kHide) {
    return {.label = label,
            .kind = SceneKind::Inner,
            .backFrame = back,
            .writesSaved = false,
            .message = message};
}

} // namespace

void addScenes(engine::LevelDefinition& d) {
    d.scenes = {
        room(1, "", main1),
        room(2, "main1", main2),
        room(3, "main1", main3),
        room(4, "main1", main4),
        closeup(1, "main1", kHide, zoom1),
        closeup(2, "main1", kHide, zoom2),
        closeup(3, "main2", kHide, zoom3),
        closeup(4, "main2", kHide, zoom4),
        closeup(5, "main2", kHide, zoom5),
        closeup(6, "main1", kHide, zoom6),
        closeup(7, "zoom6", page(3, "Bsolved"), zoom7),
        closeup(8, "main2"),
        closeup(9, "zoom2"),
        closeup(10, "main2", page(3, "i2_Hit")),
        closeup(11, "zoom1", page(3, "i3_Hit")),
        closeup(12, "zoom3"),
        closeup(13, "zoom1", page(3, "i7_Hit")),
        closeup(14, "zoom2", page(3, "i6_Hit")),
        closeup(15, "main3"),
        closeup(16, "main3"),
        closeup(17, "main2", page(5, "i11_Hit")),
        closeup(18, "zoom3", page(2, "i11_Hit")),
        closeup(19, "zoom3", page(6, "i12_Hit")),
        closeup(20, "zoom6"),
        closeup(21, "zoom6", page(6, "i14_Hit")),
        closeup(22, "main3", page(6, "i42_Hit")),
        closeup(23, "zoom4"),
        closeup(24, "zoom32", page(3, "i43_Hit")),
        closeup(25, "main2"),
        closeup(26, "main3"),
        closeup(27, "main4"),
        closeup(28, "main4"),
        closeup(29, "zoom1"),
        closeup(30, "zoom3"),
        closeup(31, "main2"),
        closeup(32, "zoom6", page(3, "i46_Hit")),
        closeup(33, "main4"),
        closeup(34, "main4"),
        closeup(35, "main2"),
        closeup(36, "main2"),
        closeup(37, "main2"),
        closeup(38, "main3"),
        closeup(39, "main3"),
        closeup(40, "zoom1"),
        closeup(41, "zoom2"),
        closeup(42, "zoom4"),
        closeup(43, "zoom6"),
        inner("iner1", "", page(3, "i5_Hit")),
        inner("iner2", ""),
        inner("iner3", ""),
        inner("iner8", "main4"),
    };
    d.innerViewButtons = {"iner8"};
}

} // namespace level4
