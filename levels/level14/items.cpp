// Level 14's item rules: the drop rules, the Eye's count at zoom4, the tip as every pick-up begins,
// task 1 and the examinable items that leave once their inner view is used up.
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level14/level14.h"

namespace level14 {

using engine::DropRule;
using engine::GameFace;

namespace {

// A drop on the view's `hit` (or its child) while it stands on its frame 1, played from frame 2.
DropRule use(const char* scene, int item, const char* flag, const char* target, const char* hit = "",
             int steps = 1) {
    DropRule r = engine::useOn(scene, item, flag, target, {.hitArea = hit});
    r.progress = steps > 0;
    if (steps > 1) {
        r.then = [steps](GameFace& g) {
            for (int k = 1; k < steps; ++k) {
                g.NProgresscheck();
            }
        };
    }
    return r;
}

// A drop that waits for the target at one of its stops and plays on from the frame after it.
DropRule at(DropRule r, const char* stop, int from) {
    r.waitLabel = stop;
    r.playFromFrame = from;
    return r;
}

// A placed Eye is listed.
DropRule eye(DropRule r) {
    r.then = [](GameFace& g) { g.state().append("Tkinkhit11", Eye); };
    return r;
}

// The cauldron's ingredients, in this order, each on its child `a` at its stop, two steps each.
DropRule ingredient(int item, const char* flag, const char* stop, int from) {
    return at(use("zoom31", item, flag, "close31.hit", "a", 2), stop, from);
}

} // namespace

void addItemRules(engine::LevelDefinition& d) {
    // The Knife's slot hides while either use plays; the clip then takes it or shows it again.
    DropRule knife = use("zoom14", Knife, "i11_Hit", "close14.hit", "a");
    knife.use = engine::ItemUse::Lent;
    DropRule knife2 = use("iner7", Knife, "i88_Hit", "inner7.hit");
    knife2.use = engine::ItemUse::Lent;
    DropRule mortar = ingredient(Mortar39, "i39_Hit", "end", 16);
    mortar.needs = {"click_3"};
    d.dropRules = {
        use("zoom2", Broom, "i1_Hit", "close2.hit"),
        eye(use("zoom4", Eye, "i30_Hit", "close4.hit")),
        eye(at(use("zoom4", Eye, "i31_Hit", "close4.hit"), "end", 14)),
        use("zoom9", Candle, "i7_Hit", "close9.hit"),
        use("zoom11", MagicStick, "i38_Hit", "close11.hit"),
        knife,
        knife2,
        use("zoom24", FireStick, "i21_Hit", "close24.hit"),
        // The rat waits in the cat clip, before or after the cat's own use.
        use("zoom27", FishBone, "i23_Hit", "close27.hit.a"),
        use("zoom27", Fork, "i8_Hit", "close27.hit"),
        use("iner4", Stone, "i9_Hit", "inner4.hit"),
        use("iner6", Leaf, "i12_Hit", "inner6.hit", "a"),
        mortar,
        ingredient(Spider, "i22_Hit", "end1", 45),
        ingredient(Feather, "i25_Hit", "end2", 59),
        ingredient(CatFeather, "i27_Hit", "end3", 68),
        ingredient(Tail, "i41_Hit", "end4", 75),
        ingredient(Frog, "i42_Hit", "end5", 86),
        ingredient(Bone, "i26_Hit", "end6", 94),
        ingredient(Bottle, "i2_Hit", "end7", 118),
        use("zoom32", Flask, "i29_Hit", "close32.hit", "", 2),
    };
    // Every pick-up shows its tip.
    d.pickupMessage = {.page = kPagePickedUp, .ms = 4000, .atStart = true};
    d.tasksByFlags = {{1, {"grinding_taken"}}};
    // An examined item leaves the strip once what its inner view held is all taken.
    d.usedUp = {
        {BottleWithEye, {"eye1_taken", "eye2_taken"}},
        {Stick, {"wandstick_taken"}},
        {Card,
         {"paper_piece1", "paper_piece2", "paper_piece3", "paper_piece4", "paper_piece5", "paper_piece6"}},
        {Mortar, {"marot_taken"}},
        {RatBone, {"tail_taken"}},
        {FrogBottle, {"frog_taken"}},
    };
}

} // namespace level14
