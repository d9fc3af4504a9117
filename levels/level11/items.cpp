// Level 11's item rules: the twelve drop rules, message page 5 after every pick-up, the tasks that rest
// on items and the removal of the two boxes once emptied.
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level11/level11.h"

namespace level11 {

using engine::DropRule;
using engine::GameFace;

namespace {

// A drop whose target plays from frame 2; hit area the target itself unless named.
DropRule use(const char* scene, int item, const char* flag, const char* target, const char* sound = "",
             const char* hit = "") {
    return engine::useOn(scene, item, flag, target, {.hitArea = hit, .sound = sound, .progress = true});
}

// A drop whose target goes to frame 2 and stops there.
DropRule stopAt2(DropRule rule) {
    rule.action = engine::TargetAction::StopAt;
    rule.stopFrame = 2;
    return rule;
}

} // namespace

void addItemRules(engine::LevelDefinition& d) {
    // The shelf: the bar goes in, the button stays down and the box opens for good.
    DropRule bar = use("zoom15", SteelBar, "bar_hit1", "close15.self");
    bar.action = engine::TargetAction::None;
    bar.alsoPlay = "close15.self.bar";
    bar.then = [](GameFace& g) { openShelf(g, "close15.self"); };
    // The exit door plays from its frame 2, where it stops; half a second later the game is back in main2.
    DropRule door = use("zoom20", Key18, "key_hit5", "close20.door", "KeyOpen");
    d.dropRules = {
        stopAt2(use("zoom2", Toy, "toy_hit1", "close2.books", "", "hit")),
        stopAt2(use("zoom4", Plier, "cutter_hit1", "close4.cupboard", "metal", "hit")),
        use("zoom7", Key5, "key_hit1", "close7.locker", "KeyOpen"),
        use("zoom8", Hammer, "hammer_hit1", "close8.meter"),
        use("zoom9", Remote, "remote_hit1", "close9.screen"),
        use("zoom11", Key9, "key_hit2", "close11.cub", "KeyOpen", "hit"),
        use("zoom13", Key11, "key_hit3", "close13.lock1", "KeyOpen"),
        use("zoom13", Key12, "key_hit4", "close13.lock2", "KeyOpen"),
        bar,
        use("zoom16", ScrewDriver, "screw_hit1", "close16.photo"),
        use("zoom18", Sheet, "clue_hit1", "close18.plate"),
        door,
    };
    d.pickupMessage = {kPagePickedUp};
    d.tasksByFlags = {{1, {"clock_taken1"}}, {2, {"camera_taken1"}}};
    // A box whose contents were taken leaves the inventory.
    d.usedUp = {{Box7, {"remote_taken1"}}, {Box17, {"key_taken5"}}};
}

} // namespace level11
