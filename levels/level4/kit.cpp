// Level 4's clips as kit rows: pick-ups, taken hiders, drop targets and their second copies, the press
// reveals, the five puzzles, the story clips, the hub's press and passage, and the task clip.
#include "engine/api/kit.h"

#include "engine/api/preset.h"
#include "engine/api/row_lists.h"
#include "levels/level4/level4.h"

namespace level4 {

using namespace engine::kit;

namespace {

constexpr const char* kPickSound = "itemcollect_4";
// Read as `opening.delay` by the colour panel and by both rows of the wheel lock, so the lock and
// its copy in zoom3 open after the same wait. The star board leaves `opening` empty and does not
// use it.
constexpr Millis kOpenDelay = 300;

// Called like a function: `take(item, flag)` builds one pick-up with the child, sound and press
// set here. A third argument such as "C" or "oc1" names another child than "oc". `take.shown(...)`
// is the form the second copies use for a reward that the main clip also gives under the same
// flag.
const PickupPreset take{{.child = "oc", .sound = kPickSound, .press = engine::Press::Click}};

// A pick-up clip that lies in its close-up under the clip's own class name.
PickupClip pickup(const char* view, const char* container, const char* cls, int item, const char* flag) {
    // `cls` goes in twice, as the last part of the path and as the class. `pickup("zoom8",
    // "close8", "Symbol62_196", ...)` gives the path "close8.Symbol62_196". The `std::string`
    // around `container` is needed because two plain C strings cannot be joined with `+`.
    return {.at = {view, std::string(container) + "." + cls, cls}, .pickups = {take(item, flag)}};
}

// Leaves view and path empty, so the class name is all that ties such a row to its clip. A class
// name changed in the artwork has to be changed here too.
Place placed(const char* cls) {
    return {"", "", cls};
}

// The puzzle-hint panel of a clip's step, hidden as its animation starts (its step is done then).
std::vector<std::string> panel(int n) {
    // `panel(2)` gives {"hint2"}. Zero is not checked here, so `panel(0)` would name "hint0";
    // `target` tests for it before calling.
    return {"hint" + std::to_string(n)};
}

// A drop target `B` of its view: input off at 2 (its panel hidden), on at `on`, the end frame gives
// `item`.
ItemUseClip target(const char* view, const char* path, const char* cls, const char* flag, int on, int end,
                   std::vector<Pickup> reward, int hint, std::vector<FrameStep> steps = {}) {
    // `on` and `end` go straight into the timeline. The worm target passes 14 and 15, gives
    // `WormShovel` on its end frame and hides "hint2". A `hint` of 0 means the clip has no panel
    // and gives an empty list, spelled out as a typed vector because `{}` cannot stand as a branch
    // of `?:`. `inputOff` is not set, so the timeline's default applies.
    return {.kit = {.at = {view, path, cls},
                    .doneFlag = flag,
                    .timeline = {.inputOn = on,
                                 .endFrame = end,
                                 .pickups = std::move(reward),
                                 .steps = std::move(steps),
                                 .hideAtInputOff = hint > 0 ? panel(hint) : std::vector<std::string>{}}}};
}

// A second copy: the same flags, no input of its own, no sound.
ItemUseClip copy(const char* cls, const char* flag, int end, std::vector<Pickup> reward = {}) {
    // `flag` must be the one of the main target, since it is what keeps both clips in the same
    // state. `end` belongs to the copy's own artwork and often differs: for "i3_Hit" the main clip
    // ends on 18 and the copy on 61. `inputOff = 0` departs from the default that `target` keeps.
    return {.kit = {.at = placed(cls),
                    .doneFlag = flag,
                    .display = true,
                    .timeline = {.inputOff = 0, .endFrame = end, .pickups = std::move(reward)}}};
}

// Finds of one kind share an item but need a flag each, or taking one would mark the others taken:
// the three Arrow rows use "bow_taken3" to "bow_taken5". Only two Stars lie here; the third that
// the star board needs comes from the arrow target. The five Mushrooms match the "mush" counter's
// start value in `flags()`. `BigStone` and `Jug` name two children under one flag, so either
// counts as the same find.
Instances pickups() {
    Instances rows = {
        pickup("zoom8", "close8", "Symbol62_196", Shovel, "shovel_taken"),
        pickup("zoom15", "close15", "Symbol69copy_414", Rope, "rope_taken"),
        pickup("zoom37", "close37", "Symbol189copy_194", Stick, "wod_taken"),
        pickup("zoom27", "close27", "Symbol19_456", Arrow, "bow_taken3"),
        pickup("zoom29", "close29", "Symbol14copy3_461", Arrow, "bow_taken4"),
        pickup("zoom30", "close30", "Symbol12copy2_464", Arrow, "bow_taken5"),
        pickup("zoom36", "close36", "ghghghghghghghghghghghghghghghghgh_176", Star, "star_taken1"),
        pickup("zoom38", "close38", "Symbol192copy2_202", Star, "star_taken3"),
        pickup("zoom35", "close35", "Symbol188_193", Mushroom, "mush_taken1"),
        pickup("zoom39", "close39", "Symbol197_209", Mushroom, "mush_taken3"),
        pickup("zoom40", "close40", "Symbol198_261", Mushroom, "mush_taken4"),
        pickup("zoom42", "close42", "Symbol201_325", Mushroom, "mush_taken7"),
        pickup("zoom43", "close43", "Symbol203_364", Mushroom, "mush_taken9"),
        PickupClip{.at = {"zoom16", "close16.Symbol167_206", "Symbol167_206"},
                   .pickups = {take(BigStone, "stone_taken"), take(BigStone, "stone_taken", "C")}},
        PickupClip{.at = {"zoom20", "close20.Symbol185_426", "Symbol185_426"},
                   .pickups = {take(Jug, "can_taken"), take(Jug, "can_taken", "C")}},
        // The Lever shows in the tribesman's last frame and in zoom23; zoom23's waits for his fall.
        PickupClip{.at = placed("dfdfdfdfdfdfdfdfdfdfdfdfcopy2_328"),
                   .pickups = {take(CageLever, "key_taken3")}},
    };
    // Pick-ups whose flags every start forces: they never show.
    const std::vector<std::pair<const char*, std::pair<int, const char*>>> never = {
        {"Symbol17_452", {Arrow, "bow_taken1"}},
        {"Symbol18_454", {Arrow, "bow_taken2"}},
        {"ghghghghghghghghghghghghghghghghghcopy_173", {22, "star_taken2"}},
        {"Symbol191copy_205", {24, "star_taken4"}},
        {"ghghghghghghghghghghghghghghghghghcopy3_221", {25, "star_taken5"}},
        {"Symbol193copy_252", {26, "star_taken6"}},
        {"Symbol194copy_269", {27, "star_taken7"}},
        {"Symbol195copy_254", {28, "star_taken8"}},
        {"Symbol192copy3_324", {29, "star_taken9"}},
        {"Symbol196copy_208", {32, "mush_taken2"}},
        {"Symbol199_320", {35, "mush_taken5"}},
        {"Symbol200_321", {36, "mush_taken6"}},
        {"Symbol202_351", {38, "mush_taken8"}},
        {"Symbol204_365", {40, "mush_taken10"}},
    };
    // The raw numbers are frames inside the stack ranges: "star_taken2" goes with 22 and
    // "mush_taken10" with 40, while live finds use `Star` (21) and `Mushroom` (31). These fourteen
    // flags are the same ones `alwaysTaken()` lists, and both lists must change together. A flag
    // dropped only there would no longer be forced, and its row here could give a frame that is
    // not a stack.
    for (const auto& [cls, given] : never) {
        rows.push_back(PickupClip{.at = placed(cls), .pickups = {take(given.first, given.second)}});
    }
    // Clips that only show an item and give nothing; each goes once the flag of the matching
    // pick-up is set. "bow_taken1" and "bow_taken2" are among the forced flags, so those two are
    // gone from the start of play.
    for (const auto& [cls, flag] :
         std::vector<std::pair<const char*, const char*>>{{"Symbol211copy_171", "bow_taken1"},
                                                          {"Symbol8copy12_200", "bow_taken2"},
                                                          {"Symbol10copy_251", "bow_taken4"},
                                                          {"Symbol5copy6_322", "bow_taken5"},
                                                          {"Symbol69copy_203", "rope_taken"},
                                                          {"Symbol77_363", "can_taken"}}) {
        rows.push_back(TakenHider{.at = placed(cls), .hideWhen = {flag}});
    }
    return rows;
}

// In the `target` rows input comes back one frame before the end frame, as in 14 and 15; only
// zoom32 uses 16 for both. A main clip and its copy name the same reward flag, so an item taken in
// one counts as taken in the other. Flag names are keys shared with `flags()` and the hide rules
// in `addScenes`, so a spelling changed here alone breaks that link.
Instances targets() {
    // Staged rows run from an unconditional first stage to the most advanced one, and each later
    // condition repeats the earlier flags. The plant pot stands at "s1" with no flag, at "end"
    // with "i41_Hit", and at "s4" with "i14_Hit" as well, where the Plant can be taken. Its copy
    // follows the same two flags but uses its own frame, 68, for the last stage. Input goes off at
    // 13 as the Jug's run begins and returns at 67.
    return {
        target("zoom9", "close9.B", "www_376", "i1_Hit", 14, 15, {take(WormShovel, "worm_shovel")}, 2),
        target("zoom10", "close10.B", "Symbol52_182", "i2_Hit", 39, 40, {take(Lever, "lever_taken")}, 6,
               {soundAt(37, "Msanddig")}),
        target("zoom11", "close11.B", "Symbol58copy3_383", "i3_Hit", 17, 18, {take(Box, "box_taken")}, 3,
               {soundAt(6, "Mlever")}),
        target("iner1", "inner1.B", "Symbol10copy8_474", "i5_Hit", 34, 35, {take(Wheel, "wheel_taken1")}, 0,
               {soundAt(2, "KeyOpen")}),
        target("iner2", "inner2.B", "Symbol27_479", "i9_Hit", 17, 18, {take(RopeStone, "stone_Rope")}, 12),
        target("iner3", "inner3.B", "Symbol77_482", "i13_Hit", 17, 18, {take(Wood, "wood_rod")}, 13),
        target("zoom17", "close17.B", "Symbol70_177", "i11_Hit", 26, 27, {}, 8, {soundAt(12, "Mwheel")}),
        target("zoom19", "close19.B", "Symbol3copy_420", "i12_Hit", 38, 39,
               {take(HubWheel, "wheel_taken", "oc1")}, 7, {soundAt(3, "Mgear")}),
        target("zoom22", "close22.B", "Symbol41_430", "i42_Hit", 40, 41, {take(Stone, "ball_takne")}, 10,
               {soundAt(2, "Mpalnt")}),
        target("zoom32", "close32.B", "Symbol1copy31_353", "i46_Hit", 16, 16, {}, 11, {soundAt(8, "Mcage")}),
        // The plant pot: the Seed takes it to "end", the Jug on to the Plant.
        StagedClip{.at = {"zoom21", "close21.B", "Symbol74_428"},
                   .stages = {{.label = "s1"},
                              {.label = "end", .when = {"i41_Hit"}},
                              {.label = "s4",
                               .when = {"i41_Hit", "i14_Hit"},
                               .pickups = {take(Plant, "plant_taken")}}},
                   .timeline = {.inputOn = 11,
                                .steps = {soundAt(2, "Mnuts"),
                                          {.frame = 13, .inputOff = true, .hide = panel(9)},
                                          soundAt(23, "Mwater"),
                                          soundAt(54, "Mpalnt"),
                                          {.frame = 67, .inputOn = true}}}},
        copy("dfdfdfdfdfdfdfdfdfdfdfdfdfdfdfdfdfdfdfdfdfdf_298", "i1_Hit", 27,
             {take(WormShovel, "worm_shovel")}),
        copy("Symbol58_255", "i3_Hit", 61, {take(Box, "box_taken")}),
        copy("Symbol3copy15_306", "i12_Hit", 39, {take.shown(HubWheel, "wheel_taken", "oc1")}),
        copy("Symbol41copy_211", "i42_Hit", 79, {take.shown(Stone, "ball_takne")}),
        StagedClip{.at = placed("Symbol74copy2_366"),
                   .stages = {{.frame = 1},
                              {.label = "end", .when = {"i41_Hit"}},
                              {.frame = 68,
                               .when = {"i41_Hit", "i14_Hit"},
                               .pickups = {take.shown(Plant, "plant_taken")}}},
                   .timeline = {.inputOff = 0}},
        ClickReveal{.kit = {.at = {"zoom12", "close12.Symbol64_316", "Symbol64_316"},
                            .doneFlag = "w_Move",
                            .timeline = {.inputOn = 8,
                                         .endFrame = 9,
                                         .pickups = {take(Key, "key_taken")},
                                         .steps = {soundAt(2, "Mkeytap")}}}},
        ClickReveal{
            .kit = {.at = {"zoom41", "close41.Symbol4_274", "Symbol4_274"},
                    .doneFlag = "Dhit8",
                    .timeline = {.inputOn = 9, .endFrame = 10, .pickups = {take(Rod, "cutting_Rod")}}}},
    };
}

// The colour panel needs two rows on one clip. "i6_Hit" first brings it to "end", the label where
// the second row arms its buttons, so the two must agree on that label. Presses also wait for
// "puzzlesolved1", which the stone clue in zoom13 sets. Of the eight buttons, S1 to S4 in that
// order solve it; the clip then plays from "ss" to frame 46, where the Bow is. Both wheel-lock
// rows must keep the same target, start, gate and flags, or the copy would open under other terms
// than the lock.
Instances puzzles() {
    // The arrow target advances by flags that feed each other. The "i18_Hit" stage sets "i19_Hit",
    // whose stage sets "i20_Hit", whose stage offers the last Star, so those links need no further
    // item. "i43_Hit" is then used three times: as the last stage, as the done flag of the row
    // that ends on the same frame 224 and leaves for zoom31, and for the flight clip there. The
    // star board lists only H1 to H3, since `zoom7()` fills H4 to H10.
    Instances rows = {
        // The colour panel behind the Wheel: armed at "end", gated by the stone clue every press.
        ItemUseClip{
            .kit = {.at = {"zoom14", "close14.B", "Symbol54copy3_401"},
                    .doneFlag = "i6_Hit",
                    .timeline = {.inputOn = 32, .endLabel = "end", .steps = {soundAt(2, "Mrotate")}}}},
        PressOrderPanel{.kit = {.at = {"zoom14", "close14.B", "Symbol54copy3_401"},
                                .press = engine::Press::Click,
                                .pressSound = "ClickSnd1",
                                .doneFlag = "color_Solved",
                                .gate = {.flags = {"puzzlesolved1"}},
                                .armAt = "end",
                                .solve = {.inputOff = true},
                                .opening = {.delay = kOpenDelay, .sound = "Slide1", .playFrom = "ss"},
                                .timeline = {.inputOff = 34,
                                             .inputOn = 45,
                                             .endFrame = 46,
                                             .pickups = {take(Bow, "bow_taken")},
                                             .hideAtInputOff = panel(5)}},
                        .buttons = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"},
                        .target = {"S1", "S2", "S3", "S4"}},
        StagedClip{.at = placed("Symbol54_270"),
                   .stages = {{.frame = 1},
                              {.frame = 2, .when = {"i6_Hit"}},
                              {.frame = 3,
                               .when = {"i6_Hit", "color_Solved"},
                               .pickups = {take.shown(Bow, "bow_taken")}}},
                   .timeline = {.inputOff = 0}},
        // The stone clue opens the panel's gate at frame 9, or at "s2" when a game was left before it.
        ItemUseClip{
            .kit = {.at = {"zoom13", "close13.B", "Symbol1copy8_389"},
                    .doneFlag = "i7_Hit",
                    .timeline = {.inputOn = 9,
                                 .endLabel = "s2",
                                 .endFlags = {"puzzlesolved1", "left_Click"},
                                 .steps = {{.frame = 9, .setFlags = {"puzzlesolved1", "left_Click"}}}}}},
        StagedClip{.at = placed("Symbol1copy27_262"),
                   .stages = {{.frame = 1},
                              {.label = "end", .when = {"i7_Hit"}},
                              {.frame = 22, .when = {"i7_Hit", "puzzlesolved1"}}},
                   .timeline = {.inputOff = 0}},
        // The wheel lock: every visit starts on face 5. Its copy in zoom3 opens the same way, silently.
        DialLock{.kit = {.at = {"zoom18", "close18.B", "Symbol71copy_418"},
                         .press = engine::Press::Click,
                         .pressSound = "ClickSnd1",
                         .doneFlag = "num3_Corrected",
                         .gate = {.flags = {"i11_Hit"}},
                         .solve = {.inputOff = true},
                         .opening = {.delay = kOpenDelay, .sound = "Slide1"},
                         .timeline = {.inputOn = 9,
                                      .endFrame = 10,
                                      .pickups = {take(Screw, "cutting_plier")},
                                      .hideAtInputOff = panel(14)}},
                 .target = {3, 4, 1, 2},
                 .start = {5, 5, 5, 5}},
        DialLock{
            .kit = {.at = {"zoom3", "close3.Symbol71copy2_313", "Symbol71copy2_313"},
                    .press = engine::Press::Click,
                    .doneFlag = "num3_Corrected",
                    .gate = {.flags = {"i11_Hit"}},
                    .opening = {.delay = kOpenDelay},
                    .timeline = {.inputOn = 9, .endFrame = 10, .pickups = {take(Screw, "cutting_plier")}}},
            .target = {3, 4, 1, 2},
            .start = {5, 5, 5, 5}},
        // The star board: three stars into the first empty holes.
        SocketSet{.kit = {.at = {"zoom7", "close7.A", "Symbol46copy31_371"},
                          .doneFlag = "Bsolved",
                          .opening = {},
                          .timeline = {.inputOn = 11,
                                       .endFrame = 12,
                                       .pickups = {take(Arrows, "arrows_taken")},
                                       .hideAtInputOff = panel(1)}},
                  .sockets = {{"H1", Star}, {"H2", Star}, {"H3", Star}},
                  .prefix = "Bhit",
                  .stackedItem = Star},
        ItemUseClip{.kit = {.at = placed("Symbol46copy_358"),
                            .doneFlag = "Bsolved",
                            .display = true,
                            .timeline = {.inputOff = 0, .endFrame = 12}}},
        // The arrow target: the Bow, three Arrows, then the bundle; its last frame opens zoom31 (also on
        // every entry after the finale).
        StagedClip{
            .at = {"zoom24", "close24.B", "Symbol15copy_437"},
            .stages = {{.label = "s1"},
                       {.label = "end", .when = {"i8_Hit"}},
                       {.label = "end1", .when = {"i16_Hit"}},
                       {.label = "end2", .when = {"i17_Hit"}},
                       {.label = "end3", .when = {"i18_Hit"}, .sets = {"i19_Hit"}},
                       {.label = "end4", .when = {"i19_Hit"}, .sets = {"i20_Hit"}},
                       {.label = "end5", .when = {"i20_Hit"}, .pickups = {take(Star, "star_taken10")}},
                       {.frame = 224, .when = {"i43_Hit"}}},
            .timeline = {.steps = {{.frame = 16, .inputOn = true},
                                   {.frame = 18, .sound = "Marrow", .inputOff = true},
                                   {.frame = 41, .inputOn = true},
                                   {.frame = 43, .sound = "Marrow", .inputOff = true},
                                   {.frame = 67, .inputOn = true},
                                   {.frame = 69, .sound = "Marrow", .inputOff = true},
                                   {.frame = 94, .inputOn = true},
                                   {.frame = 151, .sound = "Mfull", .inputOff = true, .hide = panel(15)},
                                   {.frame = 166, .sound = "Meagle"}}}},
        ItemUseClip{.kit = {.at = {"zoom24", "close24.B", "Symbol15copy_437"},
                            .doneFlag = "i43_Hit",
                            .timeline = {.inputOff = 0, .endFrame = 224, .endView = "zoom31"}}},
        // The Arrows' flight plays on every entry; the task comes half a second after its end.
        TaskClip{.kit = {.at = {"zoom31", "close31.Symbol9copy_469", "Symbol9copy_469"},
                         .doneFlag = "i43_Hit",
                         .timeline = {.endFrame = 157}},
                 .task = 3,
                 .progress = false,
                 .replayOnEntry = true,
                 .taskDelay = 500},
        // The feeding sequence: each fed mushroom moves it on; the fifth completes it with the Seed.
        // Every move past a fed step (an entry's included) sounds once.
        StagedClip{.at = {"zoom5", "close5.B", "Symbol88_333"},
                   .stages = {{.frame = 1},
                              {.frame = 2, .when = {"i31_Hit"}},
                              {.frame = 3, .when = {"i31_Hit", "i32_Hit"}},
                              {.frame = 4, .when = {"i31_Hit", "i32_Hit", "i33_Hit"}},
                              {.frame = 5, .when = {"i31_Hit", "i32_Hit", "i33_Hit", "i34_Hit"}},
                              {.frame = 26,
                               .when = {"i35_Hit"},
                               .sets = {"i36_Hit", "i37_Hit", "i38_Hit", "i39_Hit", "i40_Hit", "i55_Hit"},
                               .pickups = {take(Seed, "bun_taken")}}},
                   .passSound = "Mladuy",
                   .timeline = {.inputOff = 0}},
    };
    // The order matters: the place in this array picks the flag in the loop below, so swapping two
    // names would tie those clips to the wrong feeding step.
    const char* const steps[] = {"Symbol20copy12_338", "Symbol20copy2_340",  "Symbol20copy_341",
                                 "Symbol20copy4_342",  "Symbol20copy5_343",  "Symbol20copy6_344",
                                 "Symbol20copy10_345", "Symbol20copy11_346", "Symbol20copy8_347",
                                 "Symbol20copy13_348"};
    // Ten clips take "i31_Hit" (k = 0) to "i40_Hit" (k = 9), so the bound must stay equal to the
    // array's length. Only the first five flags come from single feedings. The last stage of the
    // feeding sequence, reached with "i35_Hit", sets "i36_Hit" to "i40_Hit" together, which
    // completes the other five clips at once.
    for (int k = 0; k < 10; ++k) {
        const std::string flag = "i" + std::to_string(31 + k) + "_Hit";
        rows.push_back(ItemUseClip{
            .kit = {.at = placed(steps[k]), .doneFlag = flag, .timeline = {.inputOn = 18, .endFrame = 19}}});
    }
    return rows;
}

// Several rows name one flag in both `when` and `sets`: reaching the frame records the flag, and
// with the flag set a later visit stands on that frame instead of playing again. These clips rest
// on frame 1 until something starts them, either the entry scripts through `startWhen` or another
// row. Input goes off at frame 2 and must come back before the end, as at 49 of 50, because no
// other step in the row restores it.
Instances story() {
    // In zoom4 a used item sets "i15_Hit" and plays "close4.B"; its frame 10 starts "close4.M"
    // unless "man_Down" is already set. That clip sets "man_Down" on frame 33, which opens the
    // Lever's gate in zoom23. The clip in main4 has two runs: the first stops at "end" with
    // "rabbit_Stopped", the second waits for "i45_Hit" and finishes on 158. The same "i45_Hit"
    // turns the hub's passage from a clue page into a way to zoom1.
    return {
        // The eagle cut-scene of the hub, played once by the hub's press: its end moves the game to main2;
        // a later entry stands on "end". The move's row has no done flag, so no entry replays it.
        // The hub's press sets the eagle off once; the passage beside it leads into zoom1 once the Wheel
        // turned the rabbit's hub, and opens the clue panel's page 4 before.
        PressButton{.at = {"main1", "room1", ""},
                    .button = "mc",
                    .handler = "movefun1",
                    .pressUnless = {"Ssolved"},
                    .sets = {"Ssolved"},
                    .hidesOverlays = true,
                    .plays = "DD"},
        PressButton{.at = {"main1", "room1", ""},
                    .button = "Symbol20_242",
                    .handler = "passage",
                    .goTo = "zoom1",
                    .goToWhen = {"i45_Hit"},
                    .cluePageElse = 4},
        StagedClip{.at = {"main1", "room1.DD", "Symbol9_27"},
                   .stages = {{.frame = 1}, {.label = "end", .when = {"Ssolved"}}},
                   .timeline = {.steps = {{.frame = 2, .inputOff = true},
                                          soundAt(71, "Meagle"),
                                          {.frame = 110, .inputOn = true}}}},
        ItemUseClip{.kit = {.at = {"main1", "room1.DD", "Symbol9_27"},
                            .doneFlag = "",
                            .timeline = {.inputOff = 0,
                                         .endFrame = 111,
                                         .endFlags = {"rabbit_Run"},
                                         .endView = "main2"}}},
        StagedClip{.at = placed("Symbol63_192"),
                   .stages = {{.frame = 1}, {.frame = 50, .when = {"eagle_Fly"}, .sets = {"eagle_Fly"}}},
                   .timeline = {.steps = {{.frame = 2, .inputOff = true}, {.frame = 49, .inputOn = true}}}},
        StagedClip{.at = placed("Symbol53_370"),
                   .stages = {{.frame = 1}, {.frame = 48, .when = {"rabbit_Seen"}, .sets = {"rabbit_Seen"}}},
                   .timeline = {.steps = {{.frame = 2, .inputOff = true}, {.frame = 47, .inputOn = true}}}},
        StagedClip{
            .at = {"main4", "room4.B", "Symbol10copy_222"},
            .stages = {{.frame = 1},
                       {.label = "end", .when = {"rabbit_Stopped"}, .sets = {"rabbit_Stopped"}},
                       {.frame = 158, .when = {"i45_Hit"}}},
            .timeline = {.steps = {{.frame = 2, .inputOff = true},
                                   {.frame = 55, .inputOn = true},
                                   {.frame = 57, .sound = "Mrotate", .inputOff = true, .hide = panel(17)},
                                   {.frame = 157, .inputOn = true}}}},
        ItemUseClip{
            .kit = {.at = {"zoom4", "close4.B", "Symbol91copy_326"},
                    .doneFlag = "i15_Hit",
                    .timeline = {.inputOn = 9,
                                 .endFrame = 10,
                                 .steps = {{.frame = 10, .start = "close4.M", .startUntil = "man_Down"}},
                                 .hideAtInputOff = panel(16)}}},
        StagedClip{.at = {"zoom4", "close4.M", "Tribe_Man_Axe_329"},
                   .stages = {{.frame = 1}, {.frame = 33, .when = {"man_Down"}, .sets = {"man_Down"}}},
                   .timeline = {.steps = {{.frame = 2, .sound = "Mcoconut", .inputOff = true},
                                          {.frame = 32, .inputOn = true}}}},
    };
}

} // namespace

// Handed to `engine::addParts` in `definition()`. It joins the four groups and then adds the one
// pick-up that needs a gate, which `pickup` has no argument for.
Instances kitRows() {
    Instances rows = joined({pickups(), targets(), puzzles(), story()});
    // zoom23's Lever only gives once the tribesman has fallen.
    Pickup lever = take(CageLever, "key_taken3");
    // Set on this local pick-up only. The other Lever row, in `pickups()`, has the same
    // "key_taken3" flag without a gate, because it shows in the last frame of the fall itself. One
    // flag for both means that taking either Lever uses up the other.
    lever.gate = {"man_Down"};
    rows.push_back(PickupClip{
        .at = {"zoom23", "close23.dfdfdfdfdfdfdfdfdfdfdfdfcopy_433", "dfdfdfdfdfdfdfdfdfdfdfdfcopy_433"},
        .pickups = {lever}});
    return rows;
}

} // namespace level4
