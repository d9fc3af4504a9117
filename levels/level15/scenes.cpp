// Level 15's scenes: the hide rules and hint suppression of the four room views, the clue flags and
// messages of the close-ups, the leaf hand of main2, and the coin bag brought up to date on every entry.
#include "engine/game_mc.h"
#include "engine/scene_rules.h"
#include "levels/level15/level15.h"
#include "platform/runtime/clip.h"

namespace level15 {

using engine::GameMc;
using engine::hideWhen;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;
using engine::suppressWhen;

namespace {

void main1(GameMc& g) {
    g.state().set("Tpan", false);
    hideWhen(g, "zoom35", on(g, "knife_taken"));
    hideWhen(g, "zoom7", on(g, "crab_taken2"));
    hideWhen(g, "zoom39", on(g, "anchor_taken"));
    hideWhen(g, "zoom2", on(g, "ball_taken1"));
    hideWhen(g, "zoom3", on(g, "ball_taken2"));
    suppressWhen(g, 6, on(g, "Fish_Seen2"));
    suppressWhen(g, 7, on(g, "Fish_Seen3"));
    suppressWhen(g, 8, on(g, "Fish_Seen1"));
    for (const char* spot : {"zoom26", "zoom27", "zoom25"}) {
        hideWhen(g, spot, on(g, "num6_Corrected"));
    }
    suppressWhen(g, 9, on(g, "num8_Corrected"));
    hideWhen(g, "zoom31", on(g, "num9_Corrected"));
    hideWhen(g, "zoom32", on(g, "coin_taken5"));
    hideWhen(g, "zoom21", on(g, "heart_taken3"));
    hideWhen(g, "zoom24", on(g, "coin_taken3"));
    hideWhen(g, "zoom29", on(g, "coin_taken4"));
    hideWhen(g, "zoom41", on(g, "coin_taken10"));
}

void main2(GameMc& g) {
    hideWhen(g, "zoom6", on(g, "crab_taken1"));
    hideWhen(g, "zoom8", on(g, "crab_taken3"));
    hideWhen(g, "zoom4", on(g, "ball_taken3"));
    hideWhen(g, "zoom20", on(g, "num4_Corrected"));
    suppressWhen(g, 18, on(g, "O_Move"));
    suppressWhen(g, 19, on(g, "horse_Seen"));
    suppressWhen(g, 20, on(g, "fungs_Seen"));
    hideWhen(g, "zoom16", on(g, "num2_Corrected"));
    hideWhen(g, "zoom33", on(g, "num12_Corrected"));
    hideWhen(g, "zoom42", on(g, "key_taken5"));
    if (auto hand = g.child<platform::Clip>("lfhand")) {
        hand->stop();
        hand->setVisible(false);
        if (on(g, "lfhandvar")) {
            hand->setVisible(true);
            hand->gotoAndPlay(1);
        }
    }
    g.state().set("leaf_seen", true);
    // The key has turned in zoom43: the gate opens (again, when the game was left while it opened).
    if (on(g, "i17_Hit") && !on(g, "puzzlesolved3")) {
        if (auto gate = g.child<platform::Clip>("Symbol3_253")) {
            g.enablefalse();
            gate->gotoAndPlay(2);
        }
    }
}

void main3(GameMc& g) {
    hideWhen(g, "zoom30", on(g, "num8_Corrected"));
    suppressWhen(g, 25, on(g, "F_Move"));
    suppressWhen(g, 24, on(g, "Fish_Seen4"));
    hideWhen(g, "zoom28", on(g, "num6_Corrected"));
    hideWhen(g, "zoom18", on(g, "num3_Corrected"));
    hideWhen(g, "zoom40", on(g, "coin_taken8"));
    hideWhen(g, "zoom37", true);
    if (on(g, "i13_Hit")) {
        hideWhen(g, "zoom37", false);
        hideWhen(g, "zoom36", true);
    }
    hideWhen(g, "zoom37", on(g, "coin_taken7"));
    hideWhen(g, "zoom34", on(g, "coin_taken6"));
    hideWhen(g, "zoom13", on(g, "bal_taken4"));
    hideWhen(g, "zoom11", on(g, "ball_taken5"));
    hideWhen(g, "zoom22", on(g, "coin_taken2"));
}

void main4(GameMc& g) {
    hideWhen(g, "zoom10", on(g, "crab_taken4"));
    hideWhen(g, "zoom38", on(g, "coin_taken9"));
    suppressWhen(g, 35, on(g, "plant_Seen"));
    hideWhen(g, "zoom12", on(g, "num1_Corrected"));
    hideWhen(g, "zoom17", on(g, "heart_taken1"));
    hideWhen(g, "zoom19", on(g, "heart_taken2"));
    hideWhen(g, "zoom15", on(g, "coin_taken1"));
}

SceneMessage unless(int page, const char* flag) {
    return engine::messagePage(page, flag, kMessageTime);
}
const SceneMessage kHide = engine::messageHidden(kMessageTime);
const SceneMessage kKeep = engine::messageKept(kMessageTime);

// Every play page brings the coin bag up to date with the coin flags first.
std::function<void(GameMc&)> withBag(std::function<void(GameMc&)> script) {
    return [script = std::move(script)](GameMc& g) {
        followCoins(g);
        if (script) {
            script(g);
        }
    };
}

Scene room(int n, const char* back, std::function<void(GameMc&)> script) {
    Scene s{.label = "main" + std::to_string(n),
            .kind = SceneKind::Room,
            .backFrame = back,
            .script = withBag(std::move(script)),
            .message = kKeep};
    // main1 writes its label but not `saved`.
    if (n == 1) {
        s.writesSaved = false;
    }
    return s;
}

Scene zoom(int n, const char* back, SceneMessage message = kKeep, std::function<void(GameMc&)> script = {}) {
    return engine::closeupScene(n, back, message, withBag(std::move(script)));
}

// A clue view: entering it marks the clue seen.
Scene clue(int n, const char* back, const char* flag, SceneMessage message = kKeep) {
    return zoom(n, back, message, [flag](GameMc& g) { g.state().set(flag, true); });
}

// A message while any of the flags is still false.
Scene untilAll(int n, const char* back, int page, std::vector<std::string> flags) {
    return zoom(n, back, kKeep, [page, flags = std::move(flags)](GameMc& g) {
        for (const std::string& f : flags) {
            if (!on(g, f)) {
                g.MTxtFun(page, kMessageTime);
                return;
            }
        }
    });
}

} // namespace

void addScenes(engine::LevelDefinition& d) {
    d.scenes = {
        room(1, "", main1),
        room(2, "main1", main2),
        room(3, "main2", main3),
        room(4, "main2", main4),
        zoom(2, "main1", kHide),
        zoom(3, "main1", kHide),
        zoom(4, "main2", kHide),
        zoom(6, "main2", kHide),
        zoom(7, "main1", kHide),
        zoom(8, "main2", kHide),
        zoom(10, "main4", kHide),
        zoom(11, "main3", unless(kPageItemMissing, "ball_Came")),
        clue(12, "main4", "plant_Seen", kHide),
        zoom(13, "main3", unless(kPageClueMissing, "plant_Seen")),
        untilAll(15, "main4", kPageItemMissing, {"i1_Hit", "i2_Hit", "i3_Hit", "i4_Hit", "i5_Hit"}),
        clue(16, "main2", "horse_Seen"),
        zoom(17, "main4", unless(kPageClueMissing, "horse_Seen")),
        zoom(18, "main3"),
        zoom(19, "main4", unless(kPageClueMissing, "F_Move")),
        zoom(20, "main2"),
        zoom(21, "main1", unless(kPageClueMissing, "O_Move"), [](GameMc& g) { g.state().set("Tpan", true); }),
        zoom(22, "main3", unless(kPageSocketsWaiting, "opened1")),
        zoom(24, "main1", unless(kPageClueMissing, "leaf_seen")),
        clue(25, "main1", "Fish_Seen1"),
        clue(26, "main1", "Fish_Seen2"),
        clue(27, "main1", "Fish_Seen3"),
        clue(28, "main3", "Fish_Seen4"),
        untilAll(29, "main1", kPageClueMissing, {"Fish_Seen1", "Fish_Seen2", "Fish_Seen3", "Fish_Seen4"}),
        clue(30, "main3", "dot_seen"),
        zoom(31, "main1", unless(kPageClueMissing, "dot_seen")),
        zoom(32, "main1", unless(kPageClueMissing, "num8_Corrected")),
        clue(33, "main2", "fungs_Seen"),
        zoom(34, "main3", unless(kPageClueMissing, "fungs_Seen")),
        zoom(35, "main1"),
        zoom(36, "main3", unless(kPageItemMissing, "i13_Hit")),
        zoom(37, "main3"),
        zoom(38, "main4"),
        zoom(39, "main1"),
        zoom(40, "main3", unless(kPageItemMissing, "i15_Hit")),
        zoom(41, "main1"),
        zoom(42, "main2"),
        zoom(43, "main2", unless(kPageSocketsWaiting, "i17_Hit")),
    };
}

} // namespace level15
