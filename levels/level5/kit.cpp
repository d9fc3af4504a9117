// Level 5's clips as kit rows: the twelve pick-ups and their taken hiders, the five locks with their
// copies, the reveals the drop rules start (both copies of each), the two socket sets, the fishing rod,
// the clue clips, the gate of zoom16 and the exit door.
#include "engine/api/kit.h"

#include "engine/api/preset.h"
#include "levels/level5/level5.h"

#include <utility>

namespace level5 {

using namespace engine::kit;

namespace {

constexpr const char* kPickSound = "itemcollect_5";
constexpr Millis kOpenDelay = 500;

const PickupPreset take{{.sound = kPickSound}};

// A display copy shows the item while it is not taken, but gives nothing.
// Bound by its art class wherever it stands.
Place placed(const char* cls) {
    return {"", "", cls};
}

// The end of one use of a two-use tool: back in its slot, or gone once both uses are done.
FrameStep giveBack(int frame, int item, std::vector<std::string> both, bool inputOn) {
    return {.frame = frame, .inputOn = inputOn, .lent = {.item = item, .flags = std::move(both)}};
}

Instances pickups() {
    return {
        PickupClip{.at = {"zoom33", "uyg_389", "uyg_389"}, .pickups = {take(Shell1, "shell_taken1")}},
        PickupClip{.at = {"zoom1", "uy_k_394", "uy_k_394"}, .pickups = {take(Shell2, "shell_taken2")}},
        PickupClip{.at = {"zoom2", "iuykcopy2_396", "iuykcopy2_396"},
                   .pickups = {take(Shell3, "shell_taken3")}},
        PickupClip{.at = {"zoom3", "hgjhj_399", "hgjhj_399"}, .pickups = {take(Shell4, "shell_taken4")}},
        PickupClip{.at = {"zoom5", "ijk_407", "ijk_407"}, .pickups = {take(Part6, "tel_taken2")}},
        PickupClip{.at = {"zoom6", "iuycopy_409", "iuycopy_409"}, .pickups = {take(Part7, "tel_taken3")}},
        PickupClip{.at = {"zoom7", "ghjh_42", "ghjh_42"}, .pickups = {take(Part8, "tel_taken4")}},
        PickupClip{.at = {"zoom11", "iujh_432", "iujh_432"}, .pickups = {take(Fish, "fish_taken1")}},
        PickupClip{.at = {"zoom12", "tjhj_434", "tjhj_434"}, .pickups = {take(Stick, "stick_taken1")}},
        PickupClip{.at = {"zoom13", "tyjmhj_437", "tyjmhj_437"},
                   .pickups = {take(WaterTube, "airballon_taken1")}},
        PickupClip{.at = {"zoom17", "uuyk_449", "uuyk_449"}, .pickups = {take(Rod, "stk_taken2")}},
        PickupClip{.at = {"zoom18", "iuhjk_452", "iuhjk_452"},
                   .pickups = {take(UmbrellaPart, "umbrellastk_taken1")}},
        // The room views' copies, hidden once their item is taken (the last once its drop is used).
        TakenHider{.at = placed("Symbol45_86"), .hideWhen = {"shell_taken1"}},
        TakenHider{.at = placed("Symbol46_588"), .hideWhen = {"shell_taken2"}},
        TakenHider{.at = placed("Symbol47_320"), .hideWhen = {"shell_taken3"}},
        TakenHider{.at = placed("Symbol48_322"), .hideWhen = {"shell_taken4"}},
        TakenHider{.at = placed("Symbol49_90"), .hideWhen = {"tel_taken2"}},
        TakenHider{.at = placed("Symbol50_91"), .hideWhen = {"tel_taken3"}},
        TakenHider{.at = placed("Symbol51_93"), .hideWhen = {"fish_taken1"}},
        TakenHider{.at = placed("Symbol52_96"), .hideWhen = {"stick_taken1"}},
        TakenHider{.at = placed("Symbol53_99"), .hideWhen = {"airballon_taken1"}},
        TakenHider{.at = placed("Symbol54_324"), .hideWhen = {"stk_taken2"}},
        TakenHider{.at = placed("Symbol55_385"), .hideWhen = {"umbrellastk_taken1"}},
        TakenHider{.at = placed("Symbol38_126"), .hideWhen = {"i26_Hit"}},
    };
}

// The press copy of a lock, in its close-up: a click on each dial, input off from the solving press,
// "Slide" 500 ms later; its end frame gives the reward.
const DialLock kLock = {.kit = {.pressSound = "ClickSnd1",
                                .solve = {.inputOff = true},
                                .opening = {.delay = kOpenDelay, .sound = "Slide"}}};

// The quiet copy under the close-up's hotspot in a room view, with faces of its own: no sound, input on
// during the wait and back on one frame before the end; the same flags, gate and reward.
DialLock quietCopy(DialLock l, const char* room, const char* cls, std::vector<int> target) {
    l.kit.at = {room, cls, cls};
    l.kit.pressSound.clear();
    l.kit.solve.inputOff = false;
    l.kit.opening.sound.clear();
    l.kit.timeline.inputOn = l.kit.timeline.endFrame - 1;
    l.target = std::move(target);
    return l;
}

Instances locks() {
    const DialLock lock1 = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom9", "ghjgh_429", "ghjgh_429"};
        l.kit.doneFlag = "num1_Corrected";
        l.kit.gate.flags = {"Clue_saw1"};
        l.kit.timeline = {.inputOn = 12, .endFrame = 12, .pickups = {take(Hammer, "hammer_taken1")}};
        l.target = {2, 5, 4, 3};
    });
    const DialLock lock2 = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom20", "hngh_462", "hngh_462"};
        l.kit.doneFlag = "num2_Corrected";
        l.kit.gate.flags = {"Clue_saw2"};
        l.kit.timeline = {.inputOn = 20, .endFrame = 20, .pickups = {take(Key18, "key_taken1")}};
        l.target = {2, 4, 3, 5};
    });
    const DialLock lock3 = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom23", "ghjcopy3_466", "ghjcopy3_466"};
        l.kit.doneFlag = "num3_Corrected";
        l.kit.gate.flags = {"Clue_saw3"};
        l.kit.solve.consume = {{Ball, ""}};
        l.kit.timeline = {.inputOn = 11, .endFrame = 11, .pickups = {take(Paddle, "thoondill_taken1")}};
        l.target = {2, 5, 3, 4};
    });
    const DialLock lock4 = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom26", "iuikcopy2_477", "iuikcopy2_477"};
        l.kit.doneFlag = "num4_Corrected";
        l.kit.gate.flags = {"Clue_saw4", "Clue_saw5"};
        l.kit.solve.consume = {{JapaneseFan, ""}, {Cap, ""}};
        l.kit.timeline = {.inputOn = 15, .endFrame = 15, .pickups = {take(Liquid, "kuduvai_taken1")}};
        l.target = {2, 4, 3, 2};
    });
    // Lock 6: the press copy, the handle copy in main3 (the handle checks) and a display copy in zoom29.
    const DialLock lock6 = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom28", "ghjbg_490", "ghjbg_490"};
        l.kit.doneFlag = "num6_Corrected";
        l.kit.gate.flags = {"Clue_saw6"};
        l.kit.timeline = {.inputOn = 15, .endFrame = 15, .pickups = {take(Key25, "key_taken3")}};
        l.target = {4, 5, 2, 3};
    });
    return {
        lock1,
        quietCopy(lock1, "main1", "ghjghcopy2_33", {1, 4, 3, 2}),
        lock2,
        quietCopy(lock2, "main3", "hnghcopy_351", {1, 3, 2, 4}),
        lock3,
        quietCopy(lock3, "main3", "ghjcopy9_347", {1, 4, 2, 3}),
        lock4,
        quietCopy(lock4, "main3", "iuikcopy_362", {1, 3, 2, 1}),
        lock6,
        from(lock6,
             [](DialLock& l) {
                 l.kit.at = {"main3", "ghjbgcopy_377", "ghjbgcopy_377"};
                 l.handle = "lockMc";
                 l.checkOnPress = false;
             }),
        DialLock{.kit = {.at = {"zoom29", "ghjbgcopy3_493", "ghjbgcopy3_493"},
                         .doneFlag = "num6_Corrected",
                         .display = true,
                         .timeline = {.inputOff = 0,
                                      .endFrame = 15,
                                      .pickups = {take.shown(Key25, "key_taken3")}}},
                 .target = {4, 5, 2, 3}},
    };
}

// A reveal a drop rule starts: input off at 2, on at `on`, its end gives the item.
ItemUseClip reveal(Place at, const char* flag, int on, int end, std::vector<Pickup> reward,
                   std::vector<FrameStep> steps = {}) {
    return {.kit = {.at = std::move(at),
                    .doneFlag = flag,
                    .timeline = {.inputOn = on,
                                 .endFrame = end,
                                 .pickups = std::move(reward),
                                 .steps = std::move(steps)}}};
}

Instances reveals() {
    const std::vector<std::string> paddle = {"i21_Hit1", "i21_Hit2"};
    const std::vector<std::string> fan = {"i10_Hit", "i10_Hit2"};
    return {
        reveal({"zoom10", "HAnim", "ui_45"}, "i9_Hit", 34, 35, {take(FanBlade, "fan_taken1")}),
        reveal(placed("uicopy_431"), "i9_Hit", 35, 35, {take(FanBlade, "fan_taken1")},
               {soundAt(2, "hammer")}),
        reveal({"zoom14", "NAnim", "Symbol16copy2_105"}, "i29_Hit", 34, 35, {take(Moss, "grass_taken1")}),
        reveal(placed("Symbol16copy_440"), "i29_Hit", 24, 24, {take(Moss, "grass_taken1")}),
        reveal({"zoom15", "GAnim", "uyghcopy_442"}, "i14_Hit", 25, 25, {take(Wheel, "wheel_taken1")}),
        ItemUseClip{.kit = {.at = placed("uyghcopy2_326"),
                            .doneFlag = "i14_Hit",
                            .display = true,
                            .timeline = {.inputOff = 0,
                                         .endFrame = 49,
                                         .pickups = {take.shown(Wheel, "wheel_taken1")}}}},
        reveal({"zoom21", "KAnim", "iuycopy10_78"}, "i18_Hit", 16, 17,
               {take(Watermelon, "watermelon_taken1")}),
        reveal(placed("iuycopy6_464"), "i18_Hit", 17, 17, {take(Watermelon, "watermelon_taken1")},
               {soundAt(9, "Slide")}),
        reveal({"zoom22", "BAnim", "iuy_465"}, "i19_Hit", 14, 14, {take(Ball, "ball_taken1")}),
        reveal(placed("iuycopy11_557"), "i19_Hit", 13, 14, {take(Ball, "ball_taken1")}),
        ItemUseClip{.kit = {.at = {"zoom27", "LAnim", "uyjg_480"},
                            .doneFlag = "i24_Hit",
                            .timeline = {.inputOn = 85, .endFrame = 85, .endFlags = {"Clue_saw6"}}}},
        ItemUseClip{.kit = {.at = {"zoom19", "UAnim", "Symbol18_456"},
                            .doneFlag = "i30_Hit",
                            .timeline = {.inputOn = 22, .endFrame = 22, .endFlags = {"Clue_saw2"}}}},
        // The Paddle digs twice: zoom24 gives the Cap, zoom25 the Japanese Fan.
        reveal({"zoom24", "SAnim", "Symbol19_111"}, "i21_Hit1", 0, 28, {take(Cap, "hat_taken1")},
               {giveBack(27, Paddle, paddle, true)}),
        reveal(placed("Symbol19copy_472"), "i21_Hit1", 28, 28, {take(Cap, "hat_taken1")},
               {soundAt(2, "sand"), giveBack(27, Paddle, paddle, false)}),
        reveal({"zoom25", "SAnim", "Symbol19_119"}, "i21_Hit2", 0, 39, {take(JapaneseFan, "chinese_taken1")},
               {giveBack(38, Paddle, paddle, true)}),
        reveal(placed("Symbol19copy3_474"), "i21_Hit2", 19, 19, {take(JapaneseFan, "chinese_taken1")},
               {soundAt(2, "sand"), giveBack(18, Paddle, paddle, false)}),
        // The Fan Blade cuts twice: the Fish gives the Hook, the Water Tube the Wire.
        reveal({"iner2", "FAnim", "uyicopy_516"}, "i10_Hit", 0, 27, {take(Hook, "hook_taken1")},
               {soundAt(3, "rope"), giveBack(26, FanBlade, fan, true)}),
        reveal({"iner3", "CAnim", "yjh_100"}, "i10_Hit2", 0, 37, {take(Wire, "rope_taken1")},
               {giveBack(36, FanBlade, fan, true)}),
        reveal(placed("yjhcopy_521"), "i10_Hit2", 0, 37, {take(Wire, "rope_taken1")},
               {soundAt(14, "rope"), giveBack(36, FanBlade, fan, true)}),
        reveal({"iner5", "UAnim", "hjkb_524"}, "i16_Hit", 9, 10, {take(Umbrella, "umbrel_taken1")}),
        // The fishing rod: the Wire takes it to "b", the Hook on to its end.
        StagedClip{
            .at = {"iner4", "SAnim", "jcopy2_522"},
            .stages = {{.frame = 1},
                       {.label = "b", .when = {"i28_Hit"}},
                       {.frame = 17, .when = {"i27_Hit"}, .pickups = {take(FishingRod, "fishnet_taken1")}}},
            .timeline = {.inputOff = 0,
                         .steps = {{.frame = 2, .inputOff = true},
                                   {.frame = 7, .inputOn = true},
                                   {.frame = 9, .inputOff = true},
                                   {.frame = 16, .inputOn = true}}}},
    };
}

Instances sockets() {
    Instances out = {
        // zoom4: four shell sockets, then the receiver gives the Lens.
        reveal({"zoom4", "pinkAnim", "uyk_68"}, "kinksolved1", 10, 11, {take(Lens, "tel_taken1")}),
        reveal(placed("uykcopy_402"), "kinksolved1", 10, 11, {take(Lens, "tel_taken1")},
               {soundAt(2, "Slide")}),
        // iner1: three binocular sockets, then the Binocular.
        ItemUseClip{.kit = {.at = {"iner1", "pinkAnim", "Symbol5_498"},
                            .doneFlag = "binksolved1",
                            .timeline = {.inputOff = 0,
                                         .inputOn = 2,
                                         .endFrame = 2,
                                         .pickups = {take(Binocular, "telescope_taken1")}}}},
    };
    const char* shells[] = {"Symbol1_570", "Symbol2_572", "Symbol3_74", "Symbol4_76"};
    for (int j = 0; j < 4; ++j) {
        out.push_back(ItemUseClip{.kit = {.at = placed(shells[j]),
                                          .doneFlag = "kinkhit" + std::to_string(j + 1),
                                          .timeline = {.inputOn = 10, .endFrame = 10}}});
    }
    const char* parts[] = {"Symbol7_501", "Symbol8_503", "Symbol9_505"};
    for (int j = 0; j < 3; ++j) {
        out.push_back(ItemUseClip{.kit = {.at = placed(parts[j]),
                                          .doneFlag = "binkhit" + std::to_string(j + 1),
                                          .timeline = {.inputOff = 0, .endFrame = 12}}});
    }
    return out;
}

Instances clues() {
    return {
        // zoom8: the Binocular's drop stops its place on frame 2, which shows clue 1.
        ClueClip{.at = {"zoom8", "BAnim", "iuycopy9_415"}, .flagFrame = 2, .flag = "Clue_saw1"},
        ItemUseClip{.kit = {.at = {"zoom8", "BAnim", "iuycopy9_415"},
                            .doneFlag = "i26_Hit",
                            .timeline = {.inputOff = 0, .endFrame = 2}}},
        // The Binocular's place on main1: its own hotspot zoom8 until the Binocular stands there.
        StagedClip{.at = placed("Symbol37_124"),
                   .stages = {{.frame = 1}, {.frame = 2, .when = {"i26_Hit"}}},
                   .timeline = {.inputOff = 0}},
        // iner6: the Ball's clue shows at once, each time the Ball is examined.
        StagedClip{.at = {"iner6", "uimj_527", "uimj_527"},
                   .stages = {{.frame = 1, .sets = {"puzzle_solvd1"}},
                              {.frame = 10, .when = {"puzzle_solvd1"}, .sets = {"Clue_saw3"}}},
                   .timeline = {.inputOff = 0}},
    };
}

Instances gateAndDoor() {
    return {
        // zoom16: the Wheel's mount moves the gate to its second stop, the pressed part to the open one.
        StagedClip{.at = {"zoom16", "CAnim", "uykcopy2_448"},
                   .stages = {{.frame = 1}, {.frame = 2, .when = {"i15_Hit"}}},
                   .timeline = {.inputOff = 0}},
        TaskClip{.kit = {.at = {"zoom16", "CAnim", "uykcopy2_448"},
                         .doneFlag = "puzzle_solvd2",
                         .timeline = {.inputOff = 0, .endFrame = 3}},
                 .task = 1,
                 .progress = false},
        ItemUseClip{
            .kit = {.at = placed("Symbol17copy3_314"),
                    .doneFlag = "i15_Hit",
                    .timeline = {.inputOn = 14, .endFrame = 15, .steps = {{.frame = 15, .parentFrame = 2}}}}},
        ClickReveal{
            .kit = {.at = {"zoom16", "CAnim.Symbol17_316", "Symbol17_316"},
                    .pressSound = "move",
                    .doneFlag = "puzzle_solvd2",
                    .solve = {.hideOverlays = true, .inputOff = true},
                    .timeline = {.inputOn = 15, .endFrame = 15, .steps = {{.frame = 15, .parentFrame = 3}}}}},
        // The gate's display copy on main2.
        StagedClip{.at = placed("uykcopy_312"),
                   .stages = {{.frame = 1},
                              {.frame = 2, .when = {"i15_Hit"}},
                              {.frame = 3, .when = {"puzzle_solvd2"}}},
                   .timeline = {.inputOff = 0}},
        // zoom29: the exit door, task 3.
        TaskClip{.kit = {.at = {"zoom29", "KAnim", "hjl_491"},
                         .doneFlag = "i25_Hit",
                         .timeline = {.endFrame = 34, .steps = {soundAt(12, "Slide")}}},
                 .task = 3,
                 .progress = true,
                 .stopsGame = true,
                 .clearsRecord = true},
    };
}

} // namespace

Instances kitRows() {
    Instances rows = pickups();
    for (Instances part : {locks(), reveals(), sockets(), clues(), gateAndDoor()}) {
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

} // namespace level5
