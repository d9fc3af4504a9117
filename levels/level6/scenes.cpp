// Level 6's scenes: back targets, hide rules, hint suppression and clue flags on entry, and the
// messages of the views whose clips wait for items; the puzzles of each view are kit rows (kit.cpp).
#include "engine/game_mc.h"
#include "engine/scene_rules.h"
#include "levels/level6/level6.h"

namespace level6 {

using engine::allOn;
using engine::GameMc;
using engine::hideWhen;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;
using engine::suppressWhen;

namespace {

constexpr platform::Millis kMessageTime = 1500;

void main1(GameMc& g) {
    hideWhen(g, "zoom8", on(g, "rose_taken4"));
    hideWhen(g, "zoom7", on(g, "rose_taken3"));
    hideWhen(g, "zoom24", on(g, "wheel_taken3"));
    hideWhen(g, "zoom17", on(g, "wheel_taken2"));
    hideWhen(g, "zoom10", on(g, "torch_taken2"));
    hideWhen(g, "zoom14", on(g, "paper_taken1"));
    hideWhen(g, "zoom3", on(g, "torch_taken1"));
    suppressWhen(g, 3, on(g, "Clue_saw7"));
}

void main2(GameMc& g) {
    hideWhen(g, "zoom5", on(g, "rose_taken1"));
    hideWhen(g, "zoom1", on(g, "Frame_Clicked1"));
    hideWhen(g, "zoom2", on(g, "frame_taken1"));
    hideWhen(g, "zoom18", on(g, "wheel_taken3"));
    hideWhen(g, "zoom11", on(g, "num10_Corrected"));
    hideWhen(g, "zoom16", on(g, "wheel_taken1"));
    hideWhen(g, "zoom13", on(g, "num3_Corrected"));
    hideWhen(g, "zoom30", on(g, "handle_taken1"));
    hideWhen(g, "zoom23", on(g, "num6_Corrected") && on(g, "rose_taken2"));
    suppressWhen(g, 22, on(g, "Clue_saw6"));
    suppressWhen(g, 11, on(g, "Clue_saw10"));
    suppressWhen(g, 13, allOn(g, {"torch_clk1", "torch_clk2", "torch_clk3"}));
    suppressWhen(g, 8, on(g, "flower_Saw1"));
}

void main3(GameMc& g) {
    hideWhen(g, "zoom25", on(g, "wheel_taken3"));
    hideWhen(g, "zoom9", on(g, "num2_Corrected"));
    hideWhen(g, "zoom15", on(g, "wheel_taken1"));
    hideWhen(g, "zoom12", on(g, "torch_taken3"));
    hideWhen(g, "zoom19", on(g, "paper_taken2"));
    suppressWhen(g, 14, on(g, "Clue_saw8"));
    suppressWhen(g, 15, on(g, "Clue_saw2"));
    suppressWhen(g, 16, on(g, "Clue_saw4"));
}

std::function<void(GameMc&)> clue(const char* flag) {
    return [flag](GameMc& g) { g.state().set(flag, true); };
}

// The placed buttons show in the receiver and around the cup; an empty socket is hidden.
std::function<void(GameMc&)> buttons(const char* holder) {
    return [holder](GameMc& g) {
        for (int j = 1; j <= 3; ++j) {
            const std::string n = std::to_string(j);
            if (auto socket = g.child(std::string(holder) + ".i" + n)) {
                socket->setVisible(on(g, "binkhit" + n));
            }
        }
    };
}

// The picture under the board once it is open and its code was seen.
void zoom12(GameMc& g) {
    if (auto picture = g.child("close12.hint12")) {
        picture->setVisible(on(g, "swap_done") && on(g, "Clue_saw10"));
    }
}

// The paper view shows the pieces held.
void iner2(GameMc& g) {
    for (int j = 1; j <= 2; ++j) {
        if (auto piece = g.child("inner2.Symbol39_420.i" + std::to_string(j))) {
            piece->setVisible(on(g, "paper_taken" + std::to_string(j)));
        }
    }
}

// Message page shown on entry while the flag is false.
SceneMessage page(int n, const char* whileFalse) {
    return engine::messagePage(n, whileFalse, kMessageTime);
}
const SceneMessage kKeep = engine::messageKept(kMessageTime);

Scene closeup(int n, const char* back, std::function<void(GameMc&)> script = {},
              SceneMessage message = kKeep) {
    return engine::closeupScene(n, back, std::move(message), std::move(script));
}

} // namespace

void addScenes(engine::LevelDefinition& d) {
    const int item = kPageItemMissing;
    d.scenes = {
        // The hub writes no save marker: a game left there before any close-up is no saved game.
        {.label = "main1", .kind = SceneKind::Room, .backFrame = "", .script = main1, .writesSaved = false, .message = kKeep},
        {.label = "main2", .kind = SceneKind::Room, .backFrame = "main1", .script = main2, .writesSaved = true, .message = kKeep},
        {.label = "main3", .kind = SceneKind::Room, .backFrame = "main1", .script = main3, .writesSaved = true, .message = kKeep},
        closeup(1, "main2", clue("flower_Saw1")),
        closeup(2, "main2", {}, page(item, "i1_Hit")),
        closeup(3, "main1"),
        closeup(4, "main1"),
        closeup(5, "main2"),
        closeup(7, "main1"),
        closeup(8, "main1"),
        closeup(9, "main3", {}, page(item, "minksolved1")),
        closeup(10, "main1"),
        closeup(11, "main2", clue("Clue_saw10")),
        closeup(12, "main3", zoom12),
        closeup(13, "main2"),
        closeup(14, "main1"),
        closeup(15, "main3", clue("Clue_saw4")),
        closeup(16, "main2"),
        closeup(17, "main1"),
        closeup(18, "main2"),
        closeup(19, "main3", buttons("close19.pinkAnim"), page(item, "binksolved1")),
        closeup(20, "main3", buttons("close20.Symbol53_329")),
        closeup(21, "main1"),
        closeup(22, "main3"),
        closeup(23, "main2", clue("Clue_saw6")),
        closeup(24, "main1", clue("Clue_saw7")),
        closeup(25, "main3", clue("Clue_saw8")),
        closeup(30, "main2"),
        engine::innerScene(1, kKeep, clue("Clue_saw1")),
        engine::innerScene(2, kKeep, iner2),
    };
}

} // namespace level6
