// Level 8's item rules: the single-item drop rules, the pick-up hook (the stacks' count badges
// redrawn) and tasks 1 and 2 that rest on items; the batteries and coins go into their sockets through
// the kit's socket sets (kit.cpp).
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level8/level8.h"

namespace level8 {

using engine::DropRule;
using engine::GameFace;

namespace {

// The item, dropped on the target (or its hit part) on its frame 1, plays it from frame 2.
DropRule use(const char* scene, int item, const char* flag, const char* target, const char* hit = "") {
    return engine::useOn(scene, item, flag, target, {.hitArea = hit, .sound = "ObjectFix"});
}

} // namespace

void addItemRules(engine::LevelDefinition& d) {
    DropRule button = use("zoom4", Button, "button_hit1", "flower", "btn");
    button.action = engine::TargetAction::None;
    button.alsoPlay = "flower.btn";
    d.dropRules = {
        use("zoom2", Key1, "key_hit1", "draw1"),
        button,
        use("zoom8", Key5, "key_hit2", "wall"),
        use("zoom14", Key9, "key_hit3", "draw2"),
        use("zoom16", Key16, "key_hit4", "clock"),
        use("zoom21", Remote, "remote_hit1", "tv"),
        use("zoom24", Key22, "key_hit5", "locker", "hit"),
        use("zoom27", Key24, "key_hit6", "door", "hit"),
    };
    d.pickupHook = [](GameFace& g) { g.GroupObjShow(); };
    d.tasksByFlags = {{1, {"coin_taken1", "coin_taken2", "coin_taken3"}}, {2, {"dairy_taken1"}}};
}

} // namespace level8
