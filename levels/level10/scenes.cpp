// Level 10's scenes: hide rules, hint suppression, clue flags and messages on entry, and the light
// panel's counting button; the other clips of each view are kit rows (kit.cpp).
#include "engine/game_mc.h"
#include "engine/scene_rules.h"
#include "levels/level10/level10.h"

namespace level10 {

using engine::GameMc;
using engine::hideWhen;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;
using engine::suppressWhen;

namespace {

constexpr platform::Millis kLightWait = 3000;

// The light panel's copy on "main2": while clue 9 is unseen and the Button sits in the panel, each
// press of its button runs the light `n2` again and shows clue 9, with the hint overlays hidden.
void armOnePressPanel(GameMc& g) {
    auto panel = g.child<platform::Clip>("Symbol16copy_222");
    auto button = panel ? panel->child("button1") : nullptr;
    if (!button || !on(g, "button_hit1") || on(g, "Clue9_Saw")) {
        return;
    }
    platform::Clip* p = panel.get();
    button->setHandCursor(true);
    button->on(platform::Pointer::Click, "clickFun2", [&g, p] {
        if (auto light = p->child<platform::Clip>("n2")) {
            light->gotoAndPlay(2);
        }
        g.state().set("Clue9_Saw", true);
        g.GlowVisFalseFun();
    });
}

void main1(GameMc& g) {
    hideWhen(g, "zoom25", on(g, "num1_Corrected"));
    hideWhen(g, "zoom1", on(g, "key_taken1"));
    hideWhen(g, "zoom2", on(g, "num2_Corrected"));
    hideWhen(g, "zoom3", on(g, "hammer_taken1"));
    hideWhen(g, "zoom5", on(g, "num3_Corrected"));
    hideWhen(g, "zoom6", on(g, "lever_taken2"));
    hideWhen(g, "zoom4", on(g, "lever_taken1"));
    hideWhen(g, "zoom8", on(g, "num4_Corrected"));
    hideWhen(g, "zoom10", on(g, "wheel_taken1"));
    hideWhen(g, "zoom7", on(g, "scissor_taken1"));
    suppressWhen(g, 10, on(g, "hammer_hit1"));
    suppressWhen(g, 2, on(g, "Clue1_Saw"));
    suppressWhen(g, 4, on(g, "Clue2_Saw"));
    suppressWhen(g, 6, on(g, "Clue3_Saw"));
    suppressWhen(g, 9, on(g, "Clue4_Saw"));
}

void main2(GameMc& g) {
    hideWhen(g, "zoom26", on(g, "wire_taken1"));
    hideWhen(g, "zoom12", on(g, "cap_taken1"));
    hideWhen(g, "zoom13", on(g, "button_taken1"));
    hideWhen(g, "zoom14", on(g, "num6_Corrected"));
    hideWhen(g, "zoom15", on(g, "clue_taken1"));
    hideWhen(g, "zoom17", on(g, "box_taken1"));
    hideWhen(g, "zoom23", on(g, "tapepiece_hit1"));
    hideWhen(g, "zoom22", on(g, "num8_Corrected"));
    suppressWhen(g, 15, on(g, "Clue9_Saw"));
    suppressWhen(g, 18, on(g, "Clue8_Saw"));
    armOnePressPanel(g);
}

void main3(GameMc& g) {
    hideWhen(g, "zoom21", on(g, "tape_taken1"));
    hideWhen(g, "zoom20", on(g, "clue_taken2"));
}

// A clue view marks its clue seen.
std::function<void(GameMc&)> sees(const char* clue) {
    return [clue](GameMc& g) { g.state().set(clue, true); };
}

// The pipe hisses until the tape piece is on it.
void zoom23(GameMc& g) {
    if (!on(g, "tapepiece_hit1")) {
        g.playsound("Mair");
    }
}

void zoom14(GameMc& g) {
    if (on(g, "button_hit1")) {
        armLightPanel(g);
    }
}

SceneMessage page(int n, const char* whileFalse) {
    return engine::messagePage(n, whileFalse, kMessageTime);
}
const SceneMessage kHide = engine::messageHidden(kMessageTime);
const SceneMessage kKeep = engine::messageKept(kMessageTime);

Scene room(int n, std::function<void(GameMc&)> script) {
    // "main1" writes no save marker on entry; the other two do.
    return {.label = "main" + std::to_string(n), .kind = SceneKind::Room, .backFrame = "", .script = std::move(script), .writesSaved = n != 1, .message = kHide};
}

Scene closeup(int n, const char* back, SceneMessage message = kHide,
              std::function<void(GameMc&)> script = {}) {
    return engine::closeupScene(n, back, std::move(message), std::move(script));
}

Scene inner(int n, std::function<void(GameMc&)> script = {}) {
    return engine::innerScene(n, kHide, std::move(script));
}

} // namespace

// Presses on the panel's button count; at 5, 8, 15 and 17 the light moves on one stop, and 3000 ms
// after the 17th (input off meanwhile) its last run shows clue 9 and the count starts again.
void armLightPanel(GameMc& g) {
    auto box = g.child<platform::Clip>("close14.box");
    auto button = box ? box->child("button1") : nullptr;
    if (!button) {
        return;
    }
    box->gotoAndStop(2);
    g.enabletrue();
    auto count = std::make_shared<int>(0);
    platform::Clip* panel = box.get();
    button->setHandCursor(true);
    button->on(platform::Pointer::Click, "clickFun2", [&g, panel, count] {
        auto light = panel->child<platform::Clip>("S1");
        const int n = ++*count;
        if (light && (n == 5 || n == 8 || n == 15 || n == 17)) {
            light->play();
        }
        if (n == 17) {
            g.enablefalse();
            panel->after(kLightWait, [panel, count] {
                *count = 0;
                if (auto l = panel->child<platform::Clip>("S1")) {
                    l->play();
                }
            });
        }
    });
}

void addScenes(engine::LevelDefinition& d) {
    d.scenes = {
        room(1, main1),
        room(2, main2),
        room(3, main3),
        closeup(25, "main1", kKeep, sees("Clue1_Saw")),
        closeup(1, "main1", page(kPageClueMissing, "Clue1_Saw")),
        closeup(2, "main1", kHide, sees("Clue2_Saw")),
        closeup(3, "main1", page(kPageClueMissing, "Clue2_Saw")),
        closeup(4, "main1", page(kPageItemMissing, "key_hit1")),
        closeup(5, "main1", kHide, sees("Clue3_Saw")),
        closeup(6, "main1", page(kPageClueMissing, "Clue3_Saw")),
        closeup(7, "main1"),
        closeup(8, "main1"),
        closeup(9, "main1", kHide, sees("Clue4_Saw")),
        closeup(10, "main1", page(kPageClueMissing, "Clue4_Saw")),
        closeup(11, "main1", page(kPageItemMissing, "hammer_hit1")),
        closeup(12, "main2"),
        closeup(13, "main2", page(kPageClueMissing, "Clue5_Saw")),
        closeup(14, "main2", kHide, zoom14),
        closeup(15, "main2"),
        closeup(16, "zoom15", page(kPageClueMissing, "Clue9_Saw")),
        closeup(17, "main2", page(kPageClueMissing, "Clue6_Saw")),
        closeup(18, "main2", page(kPageItemMissing, "wheel_hit1")),
        closeup(19, "main3"),
        closeup(20, "main3"),
        closeup(21, "main3"),
        closeup(22, "main2"),
        closeup(23, "main2", kHide, zoom23),
        closeup(24, "", kKeep),
        closeup(26, "main2", kKeep),
        closeup(27, "main3", kKeep),
        inner(1),
        inner(2, sees("Clue6_Saw")),
        inner(3),
        inner(4),
    };
}

} // namespace level10
