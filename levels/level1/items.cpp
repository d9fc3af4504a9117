// Level 1's item rules: the drop rules, the tasks that rest on items and the Book and Keychain that leave
// the strip once used up.
#include "engine/api/game_face.h"
#include "levels/level1/level1.h"

namespace level1 {

using engine::GameFace;

void addItemRules(engine::LevelDefinition& d) {
    d.dropRules = {
        {.scene = "zoom5", .item = Key1, .useFlag = "i1_Hit", .target = "close5.KAnim", .sound = "KeyOpen"},
        {.scene = "zoom1",
         .item = FishFood,
         .useFlag = "i2_Hit",
         .target = "close1.TAnim",
         .sound = "L1Snd3"},
        {.scene = "zoom1",
         .item = Net,
         .useFlag = "i4_Hit",
         .target = "close1.TAnim.T",
         .sound = "L1Snd4",
         .waitLabel = "a",
         .playFrom = "a1"},
        {.scene = "zoom7", .item = WaterJug, .useFlag = "i6_Hit", .target = "close7.WAnim"},
        {.scene = "zoom11",
         .item = Star,
         .useFlag = "i9_Hit",
         .target = "close11.SAnim",
         .sound = "ObjectFix",
         .then = [](GameFace& g) { g.enablefalse(); }},
        {.scene = "zoom12", .item = WaterSpray, .useFlag = "i10_Hit", .target = "close12.PAnim"},
        {.scene = "zoom16", .item = Mirror, .useFlag = "i11_Hit", .target = "close16.MAnim"},
        {.scene = "zoom9",
         .item = Key14,
         .useFlag = "i14_Hit",
         .target = "close9.KAnim",
         .sound = "KeyOpen",
         .waitLabel = "a",
         .playFrom = "a1"},
        {.scene = "zoom22",
         .item = Key15,
         .useFlag = "i15_Hit",
         .target = "close22.KAnim",
         .sound = "KeyOpen"},
    };
    d.tasksByFlags = {{1, {"net_taken1"}}, {2, {"key_taken4"}}};
    // The Book goes once its symbol is taken, the Keychain once its key is and the elephant solved.
    d.usedUp = {
        {.item = Book, .when = {"symbol_taken3"}, .onPickUp = true},
        {.item = Keychain, .when = {"key_taken3", "elepuzzlesolved1"}},
    };
}

} // namespace level1
