// Level 1's item rules: drop rules, the set of symbol sockets, the pick-up and hiding hooks and the
// close of an inner view.
#include "levels/level1/level1.h"
#include "levels/level1/puzzles.h"

namespace level1 {

using engine::DropRule;
using engine::GameMc;

namespace {

// When the three sockets are filled the receiver shows the wheel lock's code, 500 ms later.
void socketSetCheck(GameMc& g) {
    if (!g.state().checkvariables(3, "minkhit") || g.state().flag("minksolved1")) {
        return;
    }
    g.state().set("minksolved1", true);
    auto receiver = clipAt(g, "close18.pinkAnim");
    if (!receiver) {
        return;
    }
    receiver->after(500, [&g, weak = std::weak_ptr<platform::Clip>(receiver)] {
        if (auto self = weak.lock()) {
            g.playsound("Wheel");
            self->gotoAndPlay(2);
        }
    });
}

DropRule socket(int item, int k) {
    return {.scene = "zoom18",
            .item = item,
            .useFlag = "minkhit" + std::to_string(k),
            .target = "close18.pinkAnim.i" + std::to_string(k),
            .hitArea = "",
            .sound = "ObjectFix",
            .receiver = "close18.pinkAnim",
            .then = socketSetCheck};
}

} // namespace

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
         .then = [](GameMc& g) { g.enablefalse(); }},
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
        socket(Symbol8, 1),
        socket(Symbol13, 2),
        socket(Symbol12, 3),
    };
    d.pickupHook = [](GameMc& g) {
        g.enabletrue();
        if (g.state().flag("net_taken1")) {
            g.completeTask(1);
        }
        if (g.state().flag("key_taken4")) {
            g.completeTask(2);
        }
        if (g.state().flag("symbol_taken3")) {
            g.visiblefalse(Book);
        }
    };
    d.hidingHook = [](GameMc& g) {
        if (g.state().flag("symbol_taken3")) {
            g.visiblefalse(Book);
        }
        if (g.state().flag("key_taken3") && g.state().flag("elepuzzlesolved1")) {
            g.visiblefalse(Keychain);
        }
    };
    d.closeRules = [](GameMc& g, int item) {
        if (item == Book && g.state().flag("symbol_taken3")) {
            g.visiblefalse(Book);
        }
        if (item == Keychain && g.state().flag("key_taken3") && g.state().flag("elepuzzlesolved1")) {
            g.visiblefalse(Keychain);
        }
    };
}

} // namespace level1
