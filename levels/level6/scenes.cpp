// Level 6's scenes: back targets, hide rules, hint suppression and clue flags on entry, and the
// messages of the views whose clips wait for items; the puzzles of each view are kit rows (kit.cpp).
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level6/level6.h"

namespace level6 {

using namespace engine::scene_rows;

namespace {

constexpr platform::Millis kMessageTime = 1500;

// The placed buttons show in the receiver and around the cup; an empty socket is hidden.
std::function<void(GameFace&)> buttons(const char* holder) {
    return [holder](GameFace& g) {
        for (int j = 1; j <= 3; ++j) {
            const std::string n = std::to_string(j);
            if (auto socket = g.child(std::string(holder) + ".i" + n)) {
                socket->setVisible(on(g, "binkhit" + n));
            }
        }
    };
}

// The picture under the board once it is open and its code was seen.
void zoom12(GameFace& g) {
    if (auto picture = g.child("close12.hint12")) {
        picture->setVisible(on(g, "swap_done") && on(g, "Clue_saw10"));
    }
}

// The paper view shows the pieces held.
void iner2(GameFace& g) {
    for (int j = 1; j <= 2; ++j) {
        if (auto piece = g.child("inner2.Symbol39_420.i" + std::to_string(j))) {
            piece->setVisible(on(g, "paper_taken" + std::to_string(j)));
        }
    }
}

constexpr MessagePages page{kMessageTime};

} // namespace

void addScenes(engine::LevelDefinition& d) {
    const int item = kPageItemMissing;
    d.scenes = {
        // The hub writes no save marker: a game left there before any close-up is no saved game.
        roomScene("main1", "",
                  {.writesSaved = false,
                   .message = kKeep,
                   .hides = {{"zoom8", {"rose_taken4"}},
                             {"zoom7", {"rose_taken3"}},
                             {"zoom24", {"wheel_taken3"}},
                             {"zoom17", {"wheel_taken2"}},
                             {"zoom10", {"torch_taken2"}},
                             {"zoom14", {"paper_taken1"}},
                             {"zoom3", {"torch_taken1"}}},
                   .hintPasses = {{3, {"Clue_saw7"}}}}),
        roomScene("main2", "main1",
                  {.writesSaved = true,
                   .message = kKeep,
                   .hides = {{"zoom5", {"rose_taken1"}},
                             {"zoom1", {"Frame_Clicked1"}},
                             {"zoom2", {"frame_taken1"}},
                             {"zoom18", {"wheel_taken3"}},
                             {"zoom11", {"num10_Corrected"}},
                             {"zoom16", {"wheel_taken1"}},
                             {"zoom13", {"num3_Corrected"}},
                             {"zoom30", {"handle_taken1"}},
                             {"zoom23", {"num6_Corrected", "rose_taken2"}}},
                   .hintPasses = {{22, {"Clue_saw6"}},
                                  {11, {"Clue_saw10"}},
                                  {13, {"torch_clk1", "torch_clk2", "torch_clk3"}},
                                  {8, {"flower_Saw1"}}}}),
        roomScene("main3", "main1",
                  {.writesSaved = true,
                   .message = kKeep,
                   .hides = {{"zoom25", {"wheel_taken3"}},
                             {"zoom9", {"num2_Corrected"}},
                             {"zoom15", {"wheel_taken1"}},
                             {"zoom12", {"torch_taken3"}},
                             {"zoom19", {"paper_taken2"}}},
                   .hintPasses = {{14, {"Clue_saw8"}}, {15, {"Clue_saw2"}}, {16, {"Clue_saw4"}}}}),
        clueScene(1, "main2", "flower_Saw1", kKeep),
        closeupScene(2, "main2", page(item, "i1_Hit")),
        closeupScene(3, "main1", kKeep),
        closeupScene(4, "main1", kKeep),
        closeupScene(5, "main2", kKeep),
        closeupScene(7, "main1", kKeep),
        closeupScene(8, "main1", kKeep),
        closeupScene(9, "main3", page(item, "minksolved1")),
        closeupScene(10, "main1", kKeep),
        clueScene(11, "main2", "Clue_saw10", kKeep),
        closeupScene(12, "main3", kKeep, zoom12),
        closeupScene(13, "main2", kKeep),
        closeupScene(14, "main1", kKeep),
        clueScene(15, "main3", "Clue_saw4", kKeep),
        closeupScene(16, "main2", kKeep),
        closeupScene(17, "main1", kKeep),
        closeupScene(18, "main2", kKeep),
        closeupScene(19, "main3", page(item, "binksolved1"), buttons("close19.pinkAnim")),
        closeupScene(20, "main3", kKeep, buttons("close20.Symbol53_329")),
        closeupScene(21, "main1", kKeep),
        closeupScene(22, "main3", kKeep),
        clueScene(23, "main2", "Clue_saw6", kKeep),
        clueScene(24, "main1", "Clue_saw7", kKeep),
        clueScene(25, "main3", "Clue_saw8", kKeep),
        closeupScene(30, "main2", kKeep),
        engine::innerClueScene(1, "Clue_saw1", kKeep),
        engine::innerScene(2, kKeep, iner2),
    };
}

} // namespace level6
