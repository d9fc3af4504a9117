// Level 13's scenes: the hide rules and hint suppression of the three room views, the clue view of
// zoom13, the back targets of the close-ups and the page shown while a close-up waits for its item.
#include "engine/api/scene_rules.h"
#include "levels/level13/level13.h"

namespace level13 {

using namespace engine::scene_rows;

namespace {

// Page 2 on entry while the close-up still waits for its item.
SceneMessage waitsFor(const char* used) {
    return engine::messagePage(kPageNeeded, used, kMessageTime);
}

} // namespace

void addScenes(engine::LevelDefinition& d) {
    d.scenes = {
        roomScene("main1", "",
                  {.writesSaved = true,
                   .message = kKeep,
                   .hides = {{"zoom9", {"remote"}},
                             {"zoom22", {"btn"}},
                             {"zoom11", {"weight_hit"}},
                             // zoom12 shows only between the Weight's drop and the five-dial lock.
                             {"zoom12", {}, {"weight_hit"}},
                             {"zoom12", {"puzzlesolved5"}},
                             {"zoom14", {"puzzlesolved7"}},
                             {"zoom10", {"weight1"}},
                             {"zoom1", {"screwdriver"}},
                             {"zoom13", {"puzzlesolved8"}},
                             {"zoom18", {"puzzlesolved9"}},
                             {"zoom5", {"silverkey"}},
                             {"zoom4", {"rope"}}},
                   .hintPasses = {{7, {"weight_hit"}},
                                  {3, {"puzzlesolved15"}},
                                  {10, {"puzzlesolved3"}},
                                  // the television's dial lock once it is on: its hotspot is gone by then
                                  {8, {"remote_hit"}}}}),
        roomScene("main2", "main1",
                  {.writesSaved = true,
                   .message = kKeep,
                   .hides = {{"zoom2", {"magnet"}},
                             {"zoom7", {"cluepaper"}},
                             {"zoom17", {"bulb"}},
                             {"zoom24", {"keymould"}}}}),
        roomScene("main3", "main1",
                  {.writesSaved = true,
                   .message = kKeep,
                   .hides = {{"zoom3", {"rod"}},
                             {"zoom20", {"battery1", "battery2"}},
                             {"zoom21", {"yellowkey"}},
                             {"zoom26", {"keyliquid"}},
                             {"zoom23", {"puzzlesolved10"}}},
                   .hintPasses = {{20, {"btn_hit"}}}}),
        closeupScene(1, "main1", kKeep),
        closeupScene(2, "main2", waitsFor("screwdriver_hit")),
        closeupScene(3, "main3", kKeep),
        closeupScene(4, "main1", kKeep),
        closeupScene(5, "main1", kKeep),
        closeupScene(7, "main2", waitsFor("silverkey_hit")),
        closeupScene(9, "main1", kKeep),
        closeupScene(10, "main1", kKeep),
        closeupScene(11, "main1", waitsFor("weight_hit")),
        closeupScene(12, "main1", kKeep),
        closeupScene(13, "main1", {.message = kKeep, .sets = {"puzzlesolved15"}}),
        closeupScene(14, "main1", kKeep),
        closeupScene(17, "main2", kKeep),
        closeupScene(18, "main1", kKeep),
        closeupScene(20, "main3", kKeep),
        closeupScene(21, "main3", kKeep),
        closeupScene(22, "main1", waitsFor("yellowkey_hit")),
        closeupScene(23, "main3", kKeep),
        closeupScene(24, "main2", kKeep),
        closeupScene(26, "main3", kKeep),
        closeupScene(28, "main3", waitsFor("goldkey_hit")),
        innerScene(1, kKeep),
        innerScene(2, kKeep),
        innerScene(3, kKeep),
        innerScene(4, kKeep),
        innerScene(5, kKeep),
    };
}

} // namespace level13
