// L3's item use: the second Bond opens its inner view; nine drop rules, each once per game. The
// Knife serves two targets and leaves the inventory at the second.
#include "engine/api/game_face.h"
#include "engine/api/hints.h"
#include "levels/starter/starter.h"
#include "levels/starter3/starter3.h"

namespace starter3 {

void addItemRules(engine::LevelDefinition& d) {
    using starter::dropOn;
    engine::DropRule knifeOnWood = dropOn("main1", Knife, "knife2_hit", "wood");
    knifeOnWood.keptUnless = "knife_hit";
    // The hint button stops answering until the wood pile's last frame gives it back.
    knifeOnWood.then = [](engine::GameFace& g) {
        g.enablefalse();
        g.hints().wireButton(false);
    };
    engine::DropRule knifeOnSack = dropOn("zoom2", Knife, "knife_hit", "mc2");
    knifeOnSack.keptUnless = "knife2_hit";
    // The later stops: it stands there, so it plays on without running the stop's script again.
    const auto atStop = [](engine::DropRule r, const char* label) {
        r.waitLabel = label;
        r.playFrom = label;
        return r;
    };
    engine::DropRule wheel = dropOn("zoom5", Wheel, "wheel_hit", "mc5");
    wheel.sound = "ObjectFix";
    engine::DropRule bucket = dropOn("zoom6", Bucket, "bucket_hit", "mc6");
    bucket.sound = "ObjectFix";
    d.dropRules = {
        dropOn("zoom4", Axe, "axe_hit", "mc4"),
        knifeOnWood,
        knifeOnSack,
        atStop(dropOn("zoom2", Bond, "bond_hit", "mc2"), "start"),
        atStop(dropOn("zoom2", Trowel, "karandi_hit", "mc2"), "start1"),
        wheel,
        bucket,
        dropOn("iner1", BucketOfWater, "bucket2_hit", "imc1"),
        atStop(dropOn("iner1", Stone, "stone_hit", "imc1"), "start"),
    };
}

} // namespace starter3
