// Level 15's clips as kit rows: the nine symbol locks, the slide reveals, the pick-ups, the drop
// targets, the fish and the whale, the ball holes and sockets, the ten coins, the bag and the gate.
#include "engine/api/game_face.h"
#include "engine/api/preset.h"
#include "engine/api/row_lists.h"
#include "levels/level15/level15.h"

namespace level15 {

using namespace engine::kit;

namespace {

constexpr const char* kPickSound = "itemcollect_15";
constexpr Millis kOpenDelay = 300;
constexpr engine::Press kPress = engine::Press::Click;

const PickupPreset take{{.child = "oc", .sound = kPickSound, .progress = true, .press = kPress}};
// A pick-up the engine alone counts.
const PickupPreset takeNoStep = from(take, [](PickupPreset& p) { p.shared.progress = false; });

std::string closeup(const char* view) {
    return std::string("close") + (view + 4);
}

// A handle copy: "ClickSnd1" per dial press, the check on the handle, the opening 300 ms later.
DialLock lock(const char* view, const char* cls, const char* solved, std::vector<std::string> gate,
              std::vector<int> code, std::vector<int> start, int end, const char* openSound,
              std::vector<Pickup> inside, bool handleOnlyInView) {
    DialLock l{.kit = {.at = {view, closeup(view) + "." + cls, cls},
                       .press = kPress,
                       .pressSound = "ClickSnd1",
                       .doneFlag = solved,
                       .gate = {.flags = std::move(gate)},
                       .opening = {.delay = kOpenDelay, .sound = openSound},
                       .timeline = {.inputOn = end, .endFrame = end, .pickups = std::move(inside)}},
               .target = std::move(code),
               .start = std::move(start),
               .dialPrefix = "N",
               .handle = "lockMc",
               .checkOnPress = false};
    if (handleOnlyInView) {
        l.kit.gate.inView = view;
    }
    return l;
}

// A press copy: no handle and no sound; every dial press checks, the opening 300 ms later in silence.
DialLock pressCopy(const char* room, const char* cls, const char* solved, std::vector<std::string> gate,
                   std::vector<int> code, int inputOn, int end, std::vector<Pickup> inside = {}) {
    return {.kit = {.at = {room, cls, cls},
                    .press = kPress,
                    .doneFlag = solved,
                    .gate = {.flags = std::move(gate)},
                    .opening = {.delay = kOpenDelay},
                    .timeline = {.inputOn = inputOn, .endFrame = end, .pickups = std::move(inside)}},
            .target = std::move(code),
            .dialPrefix = "N"};
}

Instances locks() {
    DialLock four = lock("zoom21", "Symbol2copy9_36", "num4_Corrected", {"O_Move"}, {8, 4, 6, 9}, {}, 22,
                         "Slide", {take(Heart3, "heart_taken3")}, false);
    four.kit.gate.test = [](const engine::GameFace& g) { return g.state().flag("Tpan"); };
    return {
        lock("zoom13", "Symbol27copy_400", "num1_Corrected", {"plant_Seen"}, {2, 4, 3}, {}, 20, "Slide",
             {take(Ball, "bal_taken4")}, false),
        lock("zoom17", "Symbol41_372", "num2_Corrected", {"horse_Seen"}, {2, 1, 3}, {1, 2, 1}, 15, "Slide",
             {take(Heart1, "heart_taken1")}, true),
        lock("zoom19", "Symbol12copy_375", "num3_Corrected", {"F_Move"}, {3, 4, 1, 2}, {1, 1, 2, 1}, 18,
             "open", {take(Heart2, "heart_taken2")}, true),
        four,
        lock("zoom24", "Symbol52_46", "num5_Corrected", {"leaf_seen"}, {7, 5}, {}, 25, "Slide", {}, true),
        lock("zoom29", "Symbol53copy_427", "num6_Corrected",
             {"Fish_Seen1", "Fish_Seen2", "Fish_Seen3", "Fish_Seen4"}, {3, 4, 1, 2}, {1, 1, 2, 1}, 24,
             "Slide", {}, false),
        lock("zoom31", "Symbol55copy_428", "num8_Corrected", {"dot_seen"}, {2, 3, 5, 6, 7}, {}, 23, "Slide",
             {}, false),
        lock("zoom32", "Symbol58copy_429", "num9_Corrected", {"num8_Corrected"}, {1, 2, 3}, {3, 1, 1}, 23,
             "Slide", {}, false),
        lock("zoom34", "Symbol27copy_362", "num12_Corrected", {"fungs_Seen"}, {3, 5, 4, 2}, {}, 18, "Slide",
             {}, true),
        // The room views show the press copies of locks 1, 6, 8 and 9, their close-ups' hotspots over the
        // boxes below the dials.
        pressCopy("main3", "Symbol27_357", "num1_Corrected", {"plant_Seen"}, {2, 4, 3}, 19, 20,
                  {takeNoStep(Ball, "bal_taken4")}),
        pressCopy("main1", "Symbol53copy2_50", "num6_Corrected",
                  {"Fish_Seen1", "Fish_Seen2", "Fish_Seen3", "Fish_Seen4"}, {3, 4, 1, 2}, 23, 24),
        pressCopy("main1", "Symbol55_60", "num8_Corrected", {"dot_seen"}, {2, 3, 5, 6, 7}, 22, 23),
        pressCopy("main1", "Symbol58_67", "num9_Corrected", {"num8_Corrected"}, {1, 2, 3}, 22, 23),
    };
}

// A cover slid aside by a press on `mc`, again at every press; its end may offer a Ball.
ClickReveal slide(const char* view, const char* cls, const char* flag, int end, const char* sound,
                  std::vector<Pickup> ball, int inputOn = 0) {
    return {.kit = {.at = {view, closeup(view) + "." + cls, cls},
                    .press = kPress,
                    .pressSound = sound,
                    .doneFlag = flag,
                    .solve = {.hideOverlays = true},
                    .timeline = {.inputOn = inputOn > 0 ? inputOn : end,
                                 .endFrame = end,
                                 .pickups = std::move(ball)}},
            .part = "mc"};
}

PickupClip pickup(const char* view, const char* cls, int item, const char* flag) {
    return {.at = {view, closeup(view) + "." + cls, cls}, .pickups = {take(item, flag)}};
}

// A drop target: its rule plays it from frame 2 to its end.
ItemUseClip target(const char* view, const char* cls, const char* useFlag, int end,
                   std::vector<Pickup> reward, std::vector<FrameStep> steps = {}, const char* endView = "") {
    return {.kit = {.at = {view, closeup(view) + ".B", cls},
                    .doneFlag = useFlag,
                    .timeline = {.inputOn = end,
                                 .endFrame = end,
                                 .pickups = std::move(reward),
                                 .endView = endView,
                                 .steps = std::move(steps)}}};
}

// A socket: empty on frame 1, filled on frame 2 once its use flag holds.
// A crab receiver: each socket's end tests the set, the receiver plays once all four Crabs are in, and
// its end gives the fifth Ball, with no progress step. The drop rules fill the sockets.
SocketSet crabSockets(const char* view, const char* path, const char* cls, int inputOn) {
    return SocketSet{.kit = {.at = {view, path, cls},
                             .doneFlag = "ball_Came",
                             .timeline = {.inputOn = inputOn,
                                          .endFrame = 11,
                                          .pickups = {takeNoStep(Ball, "ball_taken5")},
                                          .endFlags = {"ball_Came"}}},
                     .sockets = {{"B1", Crab1}, {"B2", Crab2}, {"B3", Crab3}, {"B4", Crab4}},
                     .flags = {"i6_Hit", "i7_Hit", "i8_Hit", "i9_Hit"},
                     .form = SocketSet::Form::Clip,
                     .socketInputOff = 2,
                     .socketInputOn = -1,
                     .kitDrops = false};
}

Instances mechanisms() {
    const std::vector<std::string> ballsIn = {"i1_Hit", "i2_Hit", "i3_Hit", "i4_Hit", "i5_Hit"};
    Instances rows = {
        slide("zoom2", "Symbol11_86", "C1_Move", 14, "", {take(Ball, "ball_taken1")}),
        slide("zoom3", "Symbol26_32", "P_Move", 14, "stone", {take(Ball, "ball_taken2")}),
        slide("zoom4", "Symbol70_396", "S_Move", 13, "snail", {take(Ball, "ball_taken3")}),
        slide("zoom18", "Symbol45_316", "F_Move", 29, "", {}, 28),
        slide("zoom20", "Symbol49_258", "O_Move", 29, "", {}),
        pickup("zoom6", "_copy_398", Crab1, "crab_taken1"),
        pickup("zoom7", "Symbol11copy_108", Crab2, "crab_taken2"),
        pickup("zoom8", "Symbol117_267", Crab3, "crab_taken3"),
        pickup("zoom10", "Symbol17copy_386", Crab4, "crab_taken4"),
        pickup("zoom35", "Symbol124_104", Knife, "knife_taken"),
        pickup("zoom39", "Symbol128_434", Anchor, "anchor_taken"),
        target("zoom42", "Symbol109_439", "i16_Hit", 19, {take(Key, "key_taken5")}),
        target("zoom36", "Symbol11copy6_431", "i13_Hit", 20, {}, {{.frame = 5, .sound = "cutting"}},
               "zoom37"),
        target("zoom40", "Symbol62copy2_436", "i15_Hit", 28, {}, {{.frame = 2, .sound = "rock"}}),
        // The key turns and the game goes back to main2, where the gate opens.
        target("zoom43", "Symbol3copy_446", "i17_Hit", 25, {}, {{.frame = 25, .progress = true}}, "main2"),
        ClueClip{.at = {"zoom37", "close37.Symbol59_337", "Symbol59_337"},
                 .flagFrame = 46,
                 .flag = "fish_Came",
                 .playsWhen = {"i13_Hit"},
                 .timeline = {.inputOn = 46, .endFrame = 46}},
        ClueClip{.at = {"zoom41", "close41.Symbol63copy_437", "Symbol63copy_437"},
                 .flagFrame = 20,
                 .flag = "water_Came",
                 .playsWhen = {"coin_taken1", "coin_taken2", "coin_taken3", "coin_taken4", "coin_taken5",
                               "coin_taken6", "coin_taken7", "coin_taken8", "coin_taken9"},
                 .timeline = {.inputOn = 20, .endFrame = 20, .steps = {{.frame = 1, .sound = "whale"}}}},
        // The ball holes: each cover pressed off, then a Ball; with all five in they stand open.
        StagedClip{.at = {"zoom15", "close15.B", "Symbol119_378"},
                   .stages = {{.frame = 1}, {.frame = 2, .when = ballsIn}},
                   .timeline = {.inputOff = 0}},
        // The compartment on the holes' open frame plays as soon as it shows, unless `opened` already
        // holds, and sets it at its end, where coin 1 lies.
        ClueClip{.at = {"zoom15", "close15.B.Symbol40_384", "Symbol40_384"},
                 .flagFrame = 18,
                 .flag = "opened",
                 .playsWhen = ballsIn,
                 .timeline = {.inputOn = 18, .endFrame = 18}},
        // The crab sockets bring out the fifth Ball, the heart sockets coin 2.
        crabSockets("zoom11", "close11.B", "Symbol25copy4_399", 11),
        SocketSet{.kit = {.at = {"zoom22", "close22.B", "Symbol50_327"},
                          .doneFlag = "opened1",
                          .timeline = {.inputOn = 26,
                                       .endFrame = 26,
                                       .endFlags = {"opened1"},
                                       .steps = {soundAt(3, "Slide")}}},
                  .sockets = {{"B1", Heart1}, {"B2", Heart2}, {"B3", Heart3}},
                  .flags = {"i10_Hit", "i11_Hit", "i12_Hit"},
                  .form = SocketSet::Form::Clip,
                  .socketInputOff = 2,
                  .socketInputOn = -1,
                  .kitDrops = false},
        // The gate of main2: the level's main2 script starts it once the key has turned.
        TaskClip{.kit = {.at = {"main2", "Symbol3_253", "Symbol3_253"},
                         .doneFlag = "puzzlesolved3",
                         .timeline = {.endFrame = 63,
                                      .endFlags = {"puzzlesolved3"},
                                      .steps = {{.frame = 2, .sound = "gate"}}}},
                 .task = 3,
                 .progress = false},
        TakenHider{.at = {"zoom38", "close38.Symbol127_433.oc", "Coin9"}, .hideWhen = {"coin_taken9"}},
        // Pictures of the room views: the anchor until it is taken, coin 9 until it is taken.
        TakenHider{.at = {"main1", "Symbol137_106", "Symbol137_106"}, .hideWhen = {"anchor_taken"}},
        TakenHider{.at = {"main4", "Symbol127copy_387.oc", ""}, .hideWhen = {"coin_taken9"}},
        // A splash in the whale's close-up: untouchable, it plays on every entry and hides at its end.
        StagedClip{
            .at = {"zoom41", "close41.Symbol4_273", "Symbol4_273"},
            .stages = {{.frame = 29}},
            .playsAtStart = true,
            .timeline = {.inputOff = 0,
                         .steps = {{.frame = 1, .pointerOff = true}, {.frame = 29, .hideSelf = true}}}},
        // Sand pushed aside at once; the bag under it never shows, since coins are always collected.
        ClickReveal{.kit = {.at = {"main4", "Symbol22copy_401", "Symbol22copy_401"},
                            .press = kPress,
                            .doneFlag = "bag_Move",
                            .opening = {.stopOn = true},
                            .timeline = {.inputOff = 0, .endFrame = 2, .pickups = {[] {
                                                                           Pickup p = take(Bag, "bag_taken");
                                                                           p.takeable = false;
                                                                           return p;
                                                                       }()}}}},
        // The coin bag collects on frame 1 and offers the Bag on frame 2, once full: armed there, so that
        // a game continued with the bag already full still gives it.
        StagedClip{
            .at = {"main1", "bag", "Symbol120_142"},
            .stages = {{.frame = 1},
                       {.frame = 2, .when = {"puzzlesolved1"}, .pickups = {takeNoStep(Bag, "coin_Bags")}}},
            .timeline = {.inputOff = 0}},
    };
    // A hole's cover comes off at the press: the hole stands open, its flag set, in that step.
    const int holeClass[] = {379, 380, 381, 382, 383};
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k);
        rows.push_back(StagedClip{
            .at = {"zoom15", "close15.B.B" + n,
                   "Symbol1copy" + std::to_string(15 + k) + "_" + std::to_string(holeClass[k - 1])},
            .stages = {{.frame = 1, .part = "mc"},
                       {.frame = 2, .when = {"P_Move" + n}, .sets = {"P_Move" + n}},
                       {.frame = 3, .when = {"i" + n + "_Hit"}}},
            .press = kPress,
            .pressSound = "ClickSnd1",
            .pressHidesOverlays = true,
            .pressGoesToNextStop = true,
            .timeline = {.inputOff = 0}});
    }
    return rows;
}

// Coin k: a press while coins are collected takes it into the bag. The copies in the room views'
// press locks take it quietly (`cls` names their coin's class).
ClickReveal coin(int k, const char* view, const std::string& path, bool progress, bool hideGlows = true,
                 const std::string& cls = "") {
    const std::string flag = "coin_taken" + std::to_string(k);
    ClickReveal c{
        .kit = {.at = {view, path, cls.empty() ? "Coin" + std::to_string(k) : cls},
                .press = kPress,
                .pressSound = kPickSound,
                .doneFlag = flag,
                .gate = {.flags = {"bag_taken"},
                         .test = [flag](const engine::GameFace& g) { return !g.state().flag(flag); }},
                .solve = {.progress = progress, .hideOverlays = hideGlows},
                .timeline = {.inputOff = 0, .endFrame = 2, .steps = {{.frame = 2, .run = followCoins}}}},
        .part = ""};
    return c;
}

// Coin 9 lies in the open and leaves the view half a second after its press.
ClickReveal coin9() {
    ClickReveal c = coin(9, "zoom38", "close38.Symbol127_433.oc", true);
    c.kit.timeline.steps.push_back({.frame = 2, .hideSelf = true, .hideAfter = 500});
    return c;
}

Instances coins() {
    return {
        coin(1, "zoom15", "close15.B.Symbol40_384.oc", false),
        coin(2, "zoom22", "close22.B.oc", true),
        coin(3, "zoom24", "close24.Symbol52_46.oc", true),
        coin(4, "zoom29", "close29.Symbol53copy_427.oc", true),
        coin(5, "zoom32", "close32.Symbol58copy_429.oc", false),
        coin(6, "zoom34", "close34.Symbol27copy_362.oc", true),
        coin(7, "zoom37", "close37.Symbol59_337.oc", true),
        coin(8, "zoom40", "close40.B.oc", true),
        coin9(),
        coin(10, "zoom41", "close41.Symbol63copy_437.oc", false),
        coin(4, "main1", "Symbol53copy2_50.oc", false, false, "QuietCoin4"),
        coin(5, "main1", "Symbol58_67.oc", false, false, "QuietCoin5"),
        coin(8, "main3", "Symbol62_342.oc", false, false, "QuietCoin8"),
    };
}

// A picture of what a clip holds: shown while not taken, never given.
// Second copies under their close-ups' hotspots in the room views (beside the hotspot, what takes a
// copy's own press): they show the state of the same flags, without sound or progress steps.
Instances roomCopies() {
    auto use = [](const char* room, const char* cls, const char* flag, int on, int end,
                  std::vector<Pickup> inside = {}) {
        return ItemUseClip{
            .kit = {.at = {room, cls, cls},
                    .doneFlag = flag,
                    .timeline = {.inputOn = on, .endFrame = end, .pickups = std::move(inside)}}};
    };
    auto cover = [](const char* room, const char* cls, const char* flag, int on, int end,
                    std::vector<Pickup> inside = {}) {
        return ClickReveal{
            .kit = {.at = {room, cls, cls},
                    .press = kPress,
                    .doneFlag = flag,
                    .solve = {.hideOverlays = true},
                    .timeline = {.inputOn = on, .endFrame = end, .pickups = std::move(inside)}},
            .part = "mc"};
    };
    return {
        PickupClip{.at = {"main2", "__272", "__272"}, .pickups = {takeNoStep(Crab1, "crab_taken1")}},
        PickupClip{.at = {"main4", "Symbol17copy3_301", "Symbol17copy3_301"},
                   .pickups = {takeNoStep(Crab4, "crab_taken4")}},
        cover("main2", "Symbol70copy_268", "S_Move", 31, 32, {take.shown(Ball, "ball_taken3")}),
        cover("main3", "Symbol45copy_403", "F_Move", 12, 12),
        use("main2", "Symbol109_240", "i16_Hit", 81, 82, {take.shown(Key, "key_taken5")}),
        use("main3", "Symbol11copy3_332", "i13_Hit", 101, 102),
        use("main3", "Symbol62_342", "i15_Hit", 27, 28),
        use("main1", "Symbol63copy3_72", "water_Came", 67, 68),
        StagedClip{.at = {"main1", "Symbol63copy3_72.oc", "ShownCoin10"},
                   .stages = {{.frame = 1}, {.frame = 2, .when = {"coin_taken10"}}},
                   .timeline = {.inputOff = 0}},
        crabSockets("main3", "Symbol25copy_274", "Symbol25copy_274", 10),
    };
}

} // namespace

void followCoins(engine::GameFace& g) {
    int taken = 0;
    for (int k = 1; k <= kCoins; ++k) {
        taken += g.state().flag("coin_taken" + std::to_string(k)) ? 1 : 0;
    }
    for (int k = 1; k <= taken; ++k) {
        const std::string stop = "Ghit" + std::to_string(k);
        if (!g.state().flag(stop)) {
            g.state().set(stop, true);
        }
    }
    if (taken == kCoins && !g.state().flag("puzzlesolved1")) {
        g.state().set("puzzlesolved1", true);
    }
    auto bag = g.child<platform::Clip>("bag");
    if (!bag) {
        return;
    }
    const bool full = g.state().flag("puzzlesolved1");
    bag->gotoAndStop(full ? 2 : 1);
    if (auto counter = g.child<platform::Clip>("bag.SS")) {
        counter->gotoAndStop(taken + 1);
    }
    if (auto bagItem = g.child("bag.oc")) {
        bagItem->setVisible(full && !g.state().flag("coin_Bags"));
    }
}

Instances kitRows() {
    return joined({locks(), mechanisms(), roomCopies(), coins()});
}

} // namespace level15
