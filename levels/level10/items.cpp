// Level 10's item rules: the ten drop rules, the hammer's task at its landing and the Tape that leaves
// the strip once its piece was cut off.
#include "engine/api/scene_rules.h"
#include "levels/level10/level10.h"

namespace level10 {

using engine::DropRule;
using engine::TargetAction;

namespace {

// A used item on its target, which plays from frame 2 (the target's own frames switch input).
DropRule use(const char* scene, int item, const char* flag, const char* target, bool step) {
    return engine::useOn(scene, item, flag, target, {.hitArea = "", .sound = "ObjectFix", .progress = step});
}

} // namespace

void addItemRules(engine::LevelDefinition& d) {
    DropRule wheel = use("zoom18", Wheel, "wheel_hit1", "close18.door", false);
    wheel.hitArea = "m";
    DropRule button = use("zoom14", Button, "button_hit1", "close14.box", true);
    button.action = TargetAction::StopAt;
    button.stopFrame = 2;
    DropRule commBox = use("zoom19", CommBox, "box_hit1", "close19.box", true);
    commBox.action = TargetAction::StopAt;
    commBox.stopFrame = 2;
    // The wire fits only once the communication box sits in the socket.
    DropRule wire = use("zoom19", Wire, "wire_hit1", "close19.box", false);
    wire.waitLabel = "s1";
    wire.playFrom = "s2";
    d.dropRules = {
        use("zoom4", Key, "key_hit1", "close4.box", true),
        use("zoom11", Hammer, "hammer_hit1", "close11.door", false),
        button,
        wheel,
        use("zoom19", Lever, "lever_hit1", "close19.blacklever", true),
        use("zoom19", YellowLever, "lever_hit2", "close19.yelowlever", false),
        commBox,
        wire,
        use("zoom23", TapePiece, "tapepiece_hit1", "close23.pipe", true),
        use("iner4", Scissor, "scissor_hit1", "inner4.tape", true),
    };
    d.tasksByFlags = {{1, {"hammer_taken1"}}};
    // The Tape goes once its piece is taken.
    d.usedUp = {{.item = Tape, .when = {"tapepiece_taken1"}, .anyView = true, .onPickUp = true}};
}

} // namespace level10
