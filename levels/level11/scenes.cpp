// Level 11's scenes: hide rules and hint suppression on room-view entry, the clue views' flags, the
// messages of the close-ups that still need an item, and the camera's on button.
#include "engine/game_mc.h"
#include "engine/scene_rules.h"
#include "levels/level11/level11.h"
#include "platform/runtime/clip.h"

namespace level11 {

using engine::GameMc;
using engine::hideWhen;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;
using engine::suppressWhen;

void openShelf(GameMc& g, const std::string& shelf) {
    if (auto btn = g.child<platform::Clip>(shelf + ".btn")) {
        btn->gotoAndStop(2);
    }
    if (auto box = g.child<platform::Clip>(shelf + ".box")) {
        box->gotoAndPlay(2);
    }
}

namespace {

constexpr platform::Millis kMessageTime = 1500;

// The shelf's button opens its box while the bar is not in; the room view's box closes by itself.
void armShelf(GameMc& g, const std::string& shelf) {
    auto btn = g.child<platform::Clip>(shelf + ".btn");
    if (!btn) {
        return;
    }
    if (on(g, "bar_hit1")) {
        btn->gotoAndStop(2);
    }
    btn->setHandCursor(true);
    btn->on(platform::Pointer::Down, "shelf", [&g, shelf] {
        if (!on(g, "bar_hit1")) {
            openShelf(g, shelf);
        }
    });
}

void main1(GameMc& g) {
    hideWhen(g, "zoom6", on(g, "key_taken1"));
    hideWhen(g, "zoom19", on(g, "box_taken2"));
    hideWhen(g, "zoom14", on(g, "bar_taken1"));
    hideWhen(g, "zoom16", on(g, "camera_taken1"));
    hideWhen(g, "zoom4", on(g, "clock_taken1"));
    hideWhen(g, "zoom11", on(g, "clue_taken1"));
}

void main2(GameMc& g) {
    armShelf(g, "room2.kioicopy_222");
    suppressWhen(g, 7, on(g, "Clue1_saw"));
    hideWhen(g, "zoom2", on(g, "puzzlesolved1"));
    hideWhen(g, "zoom10", on(g, "key_taken2"));
    hideWhen(g, "zoom12", on(g, "key_taken3") && on(g, "key_taken4"));
    hideWhen(g, "zoom7", on(g, "hammer_taken1"));
    hideWhen(g, "zoom15", on(g, "screw_taken1") && on(g, "puzzlesolved7"));
    hideWhen(g, "zoom5", on(g, "fan_taken1"));
    hideWhen(g, "zoom17", on(g, "clue_taken2"));
}

void main3(GameMc& g) {
    hideWhen(g, "zoom1", on(g, "toy_taken1"));
    hideWhen(g, "zoom3", on(g, "cutter_taken1"));
    hideWhen(g, "zoom8", on(g, "box_taken1"));
    suppressWhen(g, 17, on(g, "Clue4_saw"));
    hideWhen(g, "zoom9", on(g, "puzzlesolved4"));
    suppressWhen(g, 18, on(g, "key_hit3") && on(g, "key_hit4"));
    suppressWhen(g, 19, on(g, "clue_hit1"));
    hideWhen(g, "zoom13", on(g, "puzzlesolved6"));
    hideWhen(g, "zoom18", on(g, "puzzlesolved9"));
}

// Both key locks need their keys: the message shows while either is still to be found.
void zoom13(GameMc& g) {
    if (!on(g, "key_taken3") || !on(g, "key_taken4")) {
        g.MTxtFun(kPageItemMissing, kMessageTime);
    }
}

// The camera's gallery shows once per visit; the gallery gives input back at its end.
void iner5(GameMc& g) {
    auto button = g.child("inner5.on_btn");
    if (!button) {
        return;
    }
    button->setHandCursor(true);
    platform::DisplayObject* b = button.get();
    button->on(platform::Pointer::Click, "onfun", [&g, b] {
        g.GlowVisFalseFun();
        g.enablefalse();
        if (auto gallery = g.child<platform::Clip>("inner5.gallory")) {
            gallery->gotoAndPlay(2);
        }
        b->off(platform::Pointer::Click, "onfun");
        b->setHandCursor(false);
        g.state().set("Clue8_saw", true);
    });
}

void zoom20(GameMc& g) {
    g.playsound("Slide1");
}

void setsFlag(GameMc& g, const char* flag) {
    g.state().set(flag, true);
}

SceneMessage page(int n, const char* whileFalse) {
    return engine::messagePage(n, whileFalse, kMessageTime);
}
const SceneMessage kHide = engine::messageHidden(kMessageTime);
const SceneMessage kKeep = engine::messageKept(kMessageTime);

Scene room(int n, std::function<void(GameMc&)> script) {
    return {.label = "main" + std::to_string(n), .kind = SceneKind::Room, .backFrame = "", .script = std::move(script), .writesSaved = true, .message = kHide};
}

Scene closeup(int n, const char* back, SceneMessage message = kKeep,
              std::function<void(GameMc&)> script = {}) {
    return engine::closeupScene(n, back, std::move(message), std::move(script));
}

Scene inner(int n, std::function<void(GameMc&)> script = {}) {
    return engine::innerScene(n, kKeep, std::move(script));
}

} // namespace

void addScenes(engine::LevelDefinition& d) {
    d.scenes = {
        room(1, main1),
        room(2, main2),
        room(3, main3),
        closeup(1, "main3"),
        closeup(2, "main2"),
        closeup(3, "main3"),
        closeup(4, "main1", page(kPageItemMissing, "cutter_taken1")),
        closeup(5, "main2"),
        closeup(6, "main1"),
        closeup(7, "main2", page(kPageItemMissing, "key_taken1")),
        closeup(8, "main3"),
        closeup(9, "main3", page(kPageItemMissing, "remote_taken1")),
        closeup(10, "main2"),
        closeup(11, "main1", page(kPageItemMissing, "key_taken2")),
        closeup(12, "main2"),
        closeup(13, "main3", kKeep, zoom13),
        closeup(14, "main1"),
        closeup(15, "main2", page(kPageItemMissing, "bar_taken1"),
                [](GameMc& g) { armShelf(g, "close15.self"); }),
        closeup(16, "main1", page(kPageItemMissing, "screw_taken1")),
        closeup(17, "main2"),
        closeup(18, "main3"),
        closeup(19, "main1"),
        closeup(20, "main2", page(kPageItemMissing, "key_taken5"), zoom20),
        closeup(23, "zoom22"),
        closeup(22, "main3"),
        closeup(26, "main2"),
        closeup(31, "main1"),
        inner(1),
        inner(2, [](GameMc& g) { setsFlag(g, "Clue3_saw"); }),
        inner(3),
        inner(4, [](GameMc& g) { setsFlag(g, "Clue5_saw"); }),
        inner(5, iner5),
        inner(6),
    };
}

} // namespace level11
