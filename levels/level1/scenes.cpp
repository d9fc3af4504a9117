// Level 1's scenes: hide rules, hint suppression and clue flags on entry; the puzzles of each view are
// kit rows (kit.cpp).
#include "engine/game_mc.h"
#include "engine/hints/hints.h"
#include "engine/scene_rules.h"
#include "levels/level1/level1.h"

namespace level1 {

using engine::GameMc;
using engine::hideWhen;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;
using engine::suppressWhen;

namespace {

constexpr platform::Millis kMessageTime = 3500;
constexpr int kClueMissing = 4; // message page: a lock whose clue was not seen yet
constexpr int kItemMissing = 5; // message page: an item still has to be used here
constexpr platform::Millis kCaptionTime = 2000;

void main1(GameMc& g) {
    hideWhen(g, "zoom1", on(g, "key_taken1"));
    hideWhen(g, "zoom8", on(g, "keychain_taken1"));
    hideWhen(g, "zoom12", on(g, "Frame_Clicked") && on(g, "mirror_saw"));
    if (auto arrows = g.child("room1.DownHintpath_mc1")) {
        arrows->setVisible(false);
        arrows->setPointerInput(false);
    }
}

void main2(GameMc& g) {
    hideWhen(g, "zoom10", on(g, "star_taken1"));
    hideWhen(g, "zoom9", on(g, "symbol_taken1"));
    hideWhen(g, "zoom3", on(g, "food_taken1") && on(g, "scroll_taken1"));
    hideWhen(g, "zoom18", on(g, "num5_Corrected") && on(g, "wheel_done"));
    suppressWhen(g, 5, on(g, "Clue_saw5"));
}

void main3(GameMc& g) {
    hideWhen(g, "zoom7", on(g, "num2_Corrected"));
    hideWhen(g, "zoom17", on(g, "symbol_taken2"));
    hideWhen(g, "zoom11", on(g, "spray_taken1"));
    hideWhen(g, "zoom5", on(g, "book_taken6"));
    suppressWhen(g, 8, on(g, "Clue_saw2"));
}

void main4(GameMc& g) {
    hideWhen(g, "zoom6", on(g, "jug_taken1"));
    hideWhen(g, "zoom4", on(g, "net_taken1"));
    hideWhen(g, "zoom16", on(g, "num3_Corrected"));
    hideWhen(g, "zoom20", on(g, "key_taken4"));
    hideWhen(g, "zoom15", on(g, "mirror_taken1"));
    suppressWhen(g, 14, on(g, "Clue_saw3"));
}

// The fish tank is lock 1's clue; right after a go-to hint its caption shows for a while, input off.
void zoom1(GameMc& g) {
    if (auto caption = g.child<platform::Clip>("close1.txt")) {
        if (auto* shell = g.Mc_root()) {
            caption->gotoAndStop(shell->languge());
        }
        caption->setVisible(false);
        if (g.hints().fields.ComeId == 2 && !on(g, "Clue_saw1")) {
            caption->setVisible(true);
            g.enablefalse();
            caption->after(kCaptionTime, [&g, weak = std::weak_ptr<platform::Clip>(caption)] {
                g.enabletrue();
                if (auto self = weak.lock()) {
                    self->setVisible(false);
                }
            });
        }
    }
    g.state().set("Clue_saw1", true);
}

// Message page shown for 3500 ms on entry while the flag is false.
SceneMessage page(int n, const char* whileFalse) {
    return {SceneMessage::Rule::Page, n, kMessageTime, whileFalse};
}
const SceneMessage kHide{SceneMessage::Rule::Hide, 0, kMessageTime, ""};
const SceneMessage kKeep{SceneMessage::Rule::Keep, 0, kMessageTime, ""};

Scene closeup(int n, const char* back, SceneMessage message = kHide,
              std::function<void(GameMc&)> script = {}) {
    return {.label = "zoom" + std::to_string(n), .kind = SceneKind::Closeup, .backFrame = back, .script = std::move(script), .writesSaved = std::nullopt, .message = message};
}

Scene inner(int n) {
    return {.label = "iner" + std::to_string(n), .kind = SceneKind::Inner, .backFrame = "", .writesSaved = std::nullopt, .message = kKeep};
}

} // namespace

void addScenes(engine::LevelDefinition& d) {
    d.scenes = {
        {.label = "main1", .kind = SceneKind::Room, .backFrame = "", .script = main1, .writesSaved = false, .message = kHide},
        {.label = "main2", .kind = SceneKind::Room, .backFrame = "main1", .script = main2, .writesSaved = true, .message = kHide},
        {.label = "main3", .kind = SceneKind::Room, .backFrame = "main1", .script = main3, .writesSaved = true, .message = kHide},
        {.label = "main4", .kind = SceneKind::Room, .backFrame = "main1", .script = main4, .writesSaved = true, .message = kHide},
        closeup(1, "main1", kHide, zoom1),
        closeup(2, "main1"),
        closeup(3, "main2", page(kClueMissing, "Clue_saw1")),
        closeup(4, "main4"),
        closeup(5, "main3", page(kItemMissing, "i1_Hit")),
        closeup(6, "main4"),
        closeup(7, "main3", kKeep),
        closeup(8, "main1", page(kClueMissing, "Clue_saw2")),
        closeup(9, "main2", page(kClueMissing, "key_clue")),
        closeup(10, "main2"),
        closeup(11, "main3", page(kItemMissing, "i9_Hit")),
        closeup(12, "main1", kKeep),
        closeup(13, "main1", kHide, [](GameMc& g) { g.state().set("flower_Saw", true); }),
        closeup(14, "main4"),
        closeup(15, "main4"),
        closeup(16, "main4"),
        closeup(17, "main3", page(kClueMissing, "Clue_saw3")),
        closeup(18, "main2", kKeep),
        closeup(19, "main4", page(kClueMissing, "Clue_saw5")),
        closeup(20, "main4"),
        closeup(21, "main1"),
        closeup(22, "main1", page(kItemMissing, "i15_Hit")),
        closeup(23, "main2", kKeep),
        closeup(24, "main2", kKeep),
        inner(1),
        inner(2),
        inner(3),
    };
    d.setUp = [](GameMc& g) {
        if (auto link = g.child("linkbtn")) {
            link->setHandCursor(true);
            link->on(platform::Pointer::Down, "linkFun", [&g] {
                if (auto* shell = g.Mc_root()) {
                    shell->openStorePage();
                }
            });
        }
    };
}

} // namespace level1
