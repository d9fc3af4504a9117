// L3's clips as kit rows, by the walkthrough's groups: the loose items, the wood pile, the brick
// wall, the box, the valves, the tap, the sack, the bowls, the keypad and the door. Most come as a
// pair: the close-up's working clip and a room-view copy that shows the same flags and arms nothing.
#include "engine/api/kit.h"

#include "engine/api/preset.h"
#include "levels/starter/starter.h"
#include "levels/starter3/starter3.h"

namespace starter3 {

using namespace engine::kit;

namespace {

const PickupPreset take = starter::pickups(kLevelId);
const PickupPreset takeStep = starter::pickups(kLevelId, true);

// What a room-view copy shows of an item until it is taken.
Pickup shown(const char* child, const char* flag) {
    return {.child = child, .takenFlag = flag, .takeable = false};
}

PickupClip loose(const char* view, const char* cls, int item, const char* flag, bool progress,
                 bool inputOn = true) {
    return PickupClip{.at = {view, cls, cls},
                      .pickups = {(progress ? takeStep : take)(item, flag, "")},
                      .inputOn = inputOn};
}

// A copy that goes from stop to stop as far as the flags allow.
StagedClip copy(const char* cls, std::vector<Stage> stages) {
    return StagedClip{.at = {"main1", cls, cls}, .stages = std::move(stages)};
}

} // namespace

Instances kitRows() {
    const std::vector<int> valves = {3, 4, 2};
    Pickup wheel = takeStep(Wheel, "wheel_taken", "oc");
    wheel.area = "oc1";
    return {
        // 1. The loose items; the axe lies under the wood pile until the knife has cut it.
        loose("zoom9", "bricks11_144", Stone, "stone_taken", true),
        loose("zoom10", "bowl_121", Bond, "bond1_taken", true),
        loose("zoom8", "bucket_140", Bucket, "bucket1_taken", true),
        loose("zoom11", "cemenhand_119", Trowel, "karandi_taken", false),
        loose("zoom1", "knife1_180", Knife, "knife_taken", true),
        loose("main1", "axe_149", Axe, "axe_taken", true, false),
        TakenHider{.at = {"main1", "knife1copy_152", "knife1copy_152"}, .hideWhen = {"knife_taken"}},
        // 2. The wood pile: the knife's drop plays it; its last frame gives the hint button back.
        ItemUseClip{.kit = {.at = {"main1", "wood", "woodpieces_145"},
                            .doneFlag = "knife2_hit",
                            .timeline = {.endFrame = 60,
                                         .steps = {{.frame = 27, .sound = "knife", .inputOff = true},
                                                   {.frame = 39, .sound = "woodr", .inputOff = true},
                                                   {.frame = 60, .inputOn = true, .wireHintButton = true}}}}},
        // 3. The brick wall: the axe breaks it; the wheel is taken by its press area.
        ItemUseClip{.kit = {.at = {"zoom4", "mc4", "bricks_192"},
                            .doneFlag = "axe_hit",
                            .timeline = {.inputOn = 48,
                                         .endFrame = 49,
                                         .pickups = {wheel},
                                         .steps = {soundAt(19, "hammer"), inputOnAt(49)}}}},
        ItemUseClip{.kit = {.at = {"main1", "bricks_120", "bricks_120"},
                            .doneFlag = "axe_hit",
                            .display = true,
                            .timeline = {.inputOff = 0, .pickups = {shown("wheel", "wheel_taken")}}}},
        // 4. The box: one click opens it 50 ms later; its flag is the valves' clue gate.
        starter::reveal({"zoom3", "boxclue_188", "boxclue_188"}, "puzzle_solvd5", 50, {soundAt(9, "wood")},
                        19, {}),
        ItemUseClip{.kit = {.at = {"main1", "boxclue_122", "boxclue_122"},
                            .doneFlag = "puzzle_solvd5",
                            .display = true,
                            .timeline = {.inputOff = 0}}},
        // 5. The valves: the wheel's drop stops them on "hit1", where three valves turn on clicks; set
        // behind the box, they play on and send the game to the tap.
        StagedClip{.at = {"zoom5", "mc5", "walves_196"},
                   .stages = {{.label = "hit1", .when = {"wheel_hit"}}},
                   .timeline = {.inputOn = 9}},
        DialLock{.kit = {.at = {"zoom5", "mc5", "walves_196"},
                         .press = engine::Press::Click,
                         .pressSound = "ClickSnd1",
                         .doneFlag = "num4_Corrected",
                         .gate = {.flags = {"puzzle_solvd5"}},
                         .armAt = "hit1",
                         .solve = {.inputOff = true},
                         .opening = {.playFrom = "hit1"},
                         .timeline =
                             {.inputOff = 0, .endFrame = 14, .endView = "zoom6", .steps = {inputOnAt(14)}}},
                 .target = valves,
                 .dialPrefix = "S"},
        StagedClip{.at = {"main1", "walves_136", "walves_136"},
                   .stages = {{.label = "hit1", .when = {"wheel_hit"}}}},
        DialLock{.kit = {.at = {"main1", "walves_136", "walves_136"},
                         .doneFlag = "num4_Corrected",
                         .armAt = "hit1",
                         .display = true,
                         .timeline = {.inputOff = 0}},
                 .target = valves,
                 .dialPrefix = "S"},
        // 6. The tap: the bucket's drop stops it on "start"; the tap, once the valves are set, fills
        // the bucket 200 ms after its click.
        StagedClip{.at = {"zoom6", "mc6", "tapcopy_207"},
                   .stages = {{.label = "start", .when = {"bucket_hit"}}},
                   .timeline = {.inputOn = 11}},
        ClickReveal{.kit = {.at = {"zoom6", "mc6", "tapcopy_207"},
                            .press = engine::Press::Click,
                            .pressSound = "ClickSnd1",
                            .doneFlag = "tape_piece",
                            .gate = {.flags = {"bucket_hit", "num4_Corrected"}, .inView = "zoom6"},
                            .armAt = "start",
                            .solve = {.progress = true, .hideOverlays = true, .inputOff = true},
                            .opening = {.delay = 200, .sound = "water", .playFrom = "start"},
                            .timeline = {.inputOff = 13,
                                         .inputOn = 37,
                                         .endFrame = 38,
                                         .pickups = {take(BucketOfWater, "bucket2_taken", "oc")},
                                         .steps = {inputOnAt(38)}}},
                    .part = "tape"},
        copy("tap_139", {{.frame = 24, .when = {"bucket_hit"}},
                         {.when = {"tape_piece"}, .pickups = {shown("oc", "bucket2_taken")}}}),
        // 7. The sack: the knife, the first Bond and the trowel, each from its stop; then the second Bond.
        StagedClip{
            .at = {"zoom2", "mc2", "saakku_181"},
            .stages = {{.label = "start", .when = {"knife_hit"}},
                       {.label = "start1", .when = {"bond_hit"}},
                       {.when = {"karandi_hit"}, .pickups = {takeStep(SecondBond, "bond2_taken", "oc")}}},
            .timeline = {.inputOff = 2,
                         .steps = {soundAt(22, "knife"), inputOnAt(37), inputOffAt(39),
                                   soundAt(45, "ObjectFix"), inputOnAt(55), inputOffAt(57),
                                   soundAt(63, "shovel"), soundAt(81, "shovel"), soundAt(98, "shovel"),
                                   soundAt(117, "shovel"), inputOnAt(132), inputOnAt(133)}}},
        copy("saakku_127", {{.label = "start", .when = {"knife_hit"}},
                            {.label = "start1", .when = {"bond_hit"}},
                            {.when = {"karandi_hit"}, .pickups = {shown("oc", "bond2_taken")}}}),
        // 8. The bowls: the water, then the stone, which leaves the inventory at the end.
        StagedClip{
            .at = {"iner1", "imc1", "bowls_241"},
            .stages = {{.label = "start", .when = {"bucket2_hit"}},
                       {.when = {"stone_hit"}, .consume = {{Stone, ""}}}},
            .timeline = {.inputOff = 2,
                         .steps = {soundAt(9, "water"), soundAt(24, "shovel"), soundAt(38, "shovel"),
                                   inputOnAt(45), inputOffAt(47), soundAt(53, "boxshake"), inputOnAt(68)}}},
        // 9. The keypad behind the valves.
        starter::keypad({"zoom7", "numberlock_211", "numberlock_211"}, "148", 11, "num4_Corrected"),
        // 10. The door plays on every showing of the room view once the code was typed; input stays on.
        TaskClip{.kit = {.at = {"main1", "door_153", "door_153"},
                         .doneFlag = "num_Typed1",
                         .timeline = {.inputOff = 0,
                                      .endFrame = 32,
                                      .steps = {{.frame = 2, .progress = true, .consume = {{SecondBond, ""}}},
                                                soundAt(14, "dooropen")}}},
                 .task = 2,
                 .replayOnEntry = true},
    };
}

} // namespace starter3
