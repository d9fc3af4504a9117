// Level 9's item rules: the twelve drop rules, what a pick-up does (the clue paper's hint entry passed
// over, tasks 1 and 2, the Bow leaving once the Bow and Arrow is made) and the Bow's removal at the game
// start and on closing its inner view.
#include "engine/api/scene_rules.h"
#include "levels/level9/level9.h"

namespace level9 {

using engine::DropRule;

namespace {

// A drop that plays its target from frame 2; `hit` is the target's overlap child ("" the whole clip).
DropRule use(const char* scene, int item, const char* flag, const char* target, const char* hit,
             const char* sound = "") {
    return engine::useOn(scene, item, flag, target, {.hitArea = hit, .sound = sound});
}

// A target that takes the item anywhere in its opening stretch, playing or not, and plays on from the
// frame after it.
DropRule window(const char* scene, int item, const char* flag, const char* target, int lastFrame) {
    DropRule r = use(scene, item, flag, target, "");
    r.atOrBelow = lastFrame;
    r.whilePlaying = true;
    r.playFromFrame = lastFrame + 1;
    return r;
}

} // namespace

void addItemRules(engine::LevelDefinition& d) {
    d.dropRules = {
        use("zoom4", PinkSymbol, "pinksymbol_hit", "close4.panim", "hit", "ObjectFix"),
        use("main1", BowAndArrow, "bowandarrow_hit", "banim", ""),
        use("zoom11", BladeSymbol, "bladesymbol_hit", "close11.banim", "", "ObjectFix"),
        window("zoom12", Coin, "coin_hit", "close12.canim", 65),
        use("zoom15", Ball, "pinkball_hit", "close15.panim", "", "ObjectFix"),
        use("zoom16", Gun, "gun_hit", "close16.ganim", "", "ObjectFix"),
        use("zoom16", SilverKey, "silverkey_hit", "close16.kanim", "hit", "KeyOpen"),
        use("zoom21", OSymbol, "osymbol_hit", "close21.oanim", ""),
        use("zoom22", FishHook, "fishhook_hit", "close22.hanim", "hit"),
        window("zoom23", Fish, "fish_hit", "close23.fanim", 48),
        use("iner3", Arrow, "arrow_hit", "inner3.aanim", "bhit", "ObjectFix"),
        use("zoom24", YellowKey, "yellowkey_hit", "close24.kanim", ""),
    };
    // The clue paper taken from main1: the room hint passes over zoom60 from now on.
    d.pickupHintPasses = {{7, {"cluepaper1"}}};
    d.tasksByFlags = {{1, {"coin"}}, {2, {"gun"}}};
    // The Bow leaves once combined with the arrow.
    d.usedUp = {{.item = Bow, .when = {"bowandarrow"}, .onPickUp = true}};
}

} // namespace level9
