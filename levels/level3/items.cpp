// Level 3's item rules: the drop rules and the tasks that rest on items.
#include "engine/api/scene_rules.h"
#include "levels/level3/level3.h"

namespace level3 {

using engine::DropRule;

namespace {

// A drop that plays its target from frame 2 (or a label); the target's kit row turns input off.
DropRule use(const char* scene, int item, const char* flag, const char* target, const char* sound = "") {
    return engine::useOn(scene, item, flag, target, {.sound = sound});
}

// One Diamond of zoom13: dropped on the board, it fills the socket its item belongs to.
DropRule diamond(int item, int socket) {
    const std::string n = std::to_string(socket);
    return {.scene = "zoom13",
            .item = item,
            .useFlag = "dinkhit" + n,
            .target = "close13.pinkAnim",
            .sound = "ObjectFix",
            .action = engine::TargetAction::None,
            .alsoPlay = "close13.pinkAnim.i" + n,
            .set = engine::SetCheck{.prefix = "dinkhit",
                                    .count = 3,
                                    .setFlag = "dinksolved1",
                                    .receiver = "close13.pinkAnim",
                                    .delay = 500,
                                    .sound = "Slide1"}};
}

} // namespace

void addItemRules(engine::LevelDefinition& d) {
    DropRule rod = use("zoom19", Rod, "i18_Hit", "close19.RAnim");
    DropRule stick = use("zoom19", Stick, "i6_Hit", "close19.RAnim");
    stick.waitLabel = "a";
    stick.playFrom = "a1";
    DropRule sword24 = use("zoom25", Sword24, "i24_Hit", "close25.SAnim");
    DropRule sword7 = use("zoom25", Sword9, "i7_Hit", "close25.SAnim");
    sword7.waitLabel = "a";
    sword7.playFrom = "a1";
    DropRule torch = use("zoom2", TorchUnlit, "i1_Hit", "close2.FAnim", "firetorch");
    torch.playFrom = "p3";
    d.dropRules = {
        torch,
        use("zoom1", TorchLit, "i2_Hit", "close1.FAnim"),
        use("zoom5", Star, "i3_Hit", "close5.SAnim"),
        use("zoom6", ChestKey, "i4_Hit", "close6.KAnim"),
        use("zoom11", Stone, "i8_Hit", "close11.SAnim"),
        use("zoom15", RodKey, "i19_Hit", "close15.KAnim"),
        rod,
        stick,
        sword24,
        sword7,
        diamond(Diamond15, 1),
        diamond(Diamond17, 2),
        diamond(Diamond16, 3),
    };
    // The Handles, Circles and Keys go into their sockets through the kit's socket sets (kit.cpp).
    d.tasksByFlags = {{1, {"scroll_taken1"}}, {2, {"liver_taken1", "liver_taken2"}}};
}

} // namespace level3
