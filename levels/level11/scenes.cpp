// Level 11's scenes: hide rules and hint suppression on room-view entry, the clue views' flags, the
// messages of the close-ups that still need an item, and the camera's on button.
#include "engine/game_mc.h"
#include "engine/scene_rules.h"
#include "levels/level11/level11.h"
#include "platform/runtime/clip.h"

namespace level11 {

using engine::GameMc;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;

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

void main2(GameMc& g) {
    armShelf(g, "room2.kioicopy_222");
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
        {.label = "main1",
         .kind = SceneKind::Room,
         .writesSaved = true,
         .message = kHide,
         .hides = {{"zoom6", {"key_taken1"}},
                   {"zoom19", {"box_taken2"}},
                   {"zoom14", {"bar_taken1"}},
                   {"zoom16", {"camera_taken1"}},
                   {"zoom4", {"clock_taken1"}},
                   {"zoom11", {"clue_taken1"}}}},
        {.label = "main2",
         .kind = SceneKind::Room,
         .script = main2,
         .writesSaved = true,
         .message = kHide,
         .hides = {{"zoom2", {"puzzlesolved1"}},
                   {"zoom10", {"key_taken2"}},
                   {"zoom12", {"key_taken3", "key_taken4"}},
                   {"zoom7", {"hammer_taken1"}},
                   {"zoom15", {"screw_taken1", "puzzlesolved7"}},
                   {"zoom5", {"fan_taken1"}},
                   {"zoom17", {"clue_taken2"}}},
         .hintPasses = {{7, {"Clue1_saw"}}}},
        {.label = "main3",
         .kind = SceneKind::Room,
         .writesSaved = true,
         .message = kHide,
         .hides = {{"zoom1", {"toy_taken1"}},
                   {"zoom3", {"cutter_taken1"}},
                   {"zoom8", {"box_taken1"}},
                   {"zoom9", {"puzzlesolved4"}},
                   {"zoom13", {"puzzlesolved6"}},
                   {"zoom18", {"puzzlesolved9"}}},
         .hintPasses = {{17, {"Clue4_saw"}}, {18, {"key_hit3", "key_hit4"}}, {19, {"clue_hit1"}}}},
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
