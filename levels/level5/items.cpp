// Level 5's item rules: the drop rules in the order they are tested (the two socket sets among them),
// the arrival of a picked-up item and the removal of parts that combining has used up.
#include "engine/api/scene_rules.h"
#include "levels/level5/level5.h"

namespace level5 {

using engine::DropRule;
using engine::ItemUse;

namespace {

// A drop that plays its target from frame 2, with one progress step; the target's kit row turns input
// off and on and gives what it reveals.
DropRule use(const char* scene, int item, const char* flag, const char* target, const char* sound = "",
             const char* hitArea = "f") {
    return engine::useOn(scene, item, flag, target, {.hitArea = hitArea, .sound = sound, .progress = true});
}

// A tool with two uses: hidden while its target plays, back in its slot or gone at the target's end.
DropRule lend(const char* scene, int item, const char* flag, const char* target) {
    DropRule r = use(scene, item, flag, target);
    r.use = ItemUse::Lent;
    return r;
}

// A shell socket of zoom4 (any order) or a binocular socket of iner1 (in order).
DropRule socket(const char* scene, int item, const char* prefix, int n, int count, const char* solved,
                const char* sound, std::vector<std::string> needs) {
    const std::string j = std::to_string(n);
    return {.scene = scene,
            .item = item,
            .useFlag = prefix + j,
            .target = "pinkAnim.i" + j,
            .hitArea = "",
            .sound = sound,
            .progress = true,
            .receiver = "pinkAnim",
            .needs = std::move(needs),
            .set = engine::SetCheck{.prefix = prefix,
                                    .count = count,
                                    .setFlag = solved,
                                    .receiver = "pinkAnim",
                                    .delay = 500,
                                    .inputOff = true}};
}

} // namespace

void addItemRules(engine::LevelDefinition& d) {
    DropRule binocular = use("zoom8", Binocular, "i26_Hit", "BAnim");
    binocular.action = engine::TargetAction::StopAt;
    binocular.stopFrame = 2; // its frame 2 sets clue 1
    DropRule wire = use("iner4", Wire, "i28_Hit", "SAnim", "ObjectFix");
    DropRule hook = use("iner4", Hook, "i27_Hit", "SAnim", "ObjectFix");
    hook.waitLabel = "b";
    hook.playFrom = "b1";
    DropRule wheel = use("zoom16", Wheel, "i15_Hit", "CAnim.C", "", "");
    wheel.receiver = "CAnim";
    d.dropRules = {
        use("zoom10", Hammer, "i9_Hit", "HAnim"),
        use("zoom14", FishingRod, "i29_Hit", "NAnim", "drag"),
        use("zoom15", Moss, "i14_Hit", "GAnim", "wheel"),
        wheel,
        use("zoom19", Umbrella, "i30_Hit", "UAnim"),
        use("zoom21", Key18, "i18_Hit", "KAnim"),
        use("zoom27", Liquid, "i24_Hit", "LAnim", "water", ""),
        lend("zoom24", Paddle, "i21_Hit1", "SAnim"),
        lend("zoom25", Paddle, "i21_Hit2", "SAnim"),
        use("zoom29", Key25, "i25_Hit", "KAnim"),
        use("zoom22", Watermelon, "i19_Hit", "BAnim", "ball"),
        binocular,
        lend("iner2", FanBlade, "i10_Hit", "FAnim"),
        lend("iner3", FanBlade, "i10_Hit2", "CAnim"),
        wire,
        hook,
        use("iner5", Rod, "i16_Hit", "UAnim", "ObjectFix"),
        socket("zoom4", Shell4, "kinkhit", 1, 4, "kinksolved1", "ObjectFix", {}),
        socket("zoom4", Shell3, "kinkhit", 2, 4, "kinksolved1", "ObjectFix", {}),
        socket("zoom4", Shell1, "kinkhit", 3, 4, "kinksolved1", "ObjectFix", {}),
        socket("zoom4", Shell2, "kinkhit", 4, 4, "kinksolved1", "ObjectFix", {}),
        // Each binocular fill is heard as "big": it stops the "ObjectFix" before it at once.
        socket("iner1", Part7, "binkhit", 1, 3, "binksolved1", "big", {}),
        socket("iner1", Part6, "binkhit", 2, 3, "binksolved1", "big", {"binkhit1"}),
        socket("iner1", Lens, "binkhit", 3, 3, "binksolved1", "big", {"binkhit2"}),
    };
    d.pickupMessage = {5};
    d.tasksByFlags = {{2, {"key_taken3"}}};
    // A part goes once what it made is taken; at game start a tool whose two uses are both done is gone
    // too, though a game left mid-animation saved it as held.
    d.usedUp = {
        {.item = Part8, .when = {"telescope_taken1"}, .anyView = true, .onPickUp = true},
        {.item = Fish, .when = {"hook_taken1"}, .anyView = true, .onPickUp = true},
        {.item = WaterTube, .when = {"rope_taken1"}, .anyView = true, .onPickUp = true},
        {.item = Stick, .when = {"fishnet_taken1"}, .anyView = true, .onPickUp = true},
        {.item = UmbrellaPart, .when = {"umbrel_taken1"}, .anyView = true, .onPickUp = true},
        {Paddle, {"i21_Hit1", "i21_Hit2"}},
        {FanBlade, {"i10_Hit", "i10_Hit2"}},
    };
}

} // namespace level5
