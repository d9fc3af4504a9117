// Level 13's clips as kit rows: the six handle locks, the 13-press panel, the lamp, the three views
// that combine items, the reveals, the drop targets, the exit door and the plain pick-up.
#include "engine/api/preset.h"
#include "engine/api/row_lists.h"
#include "levels/level13/level13.h"

namespace level13 {

using namespace engine::kit;

namespace {

constexpr const char* kPickSound = "itemcollect_13";
constexpr Millis kHandleDelay = 30;
constexpr Millis kSecondStageDelay = 2500;
constexpr Millis kCopyDelay = 300;
constexpr engine::Press kPress = engine::Press::Click;

const PickupPreset take{{.child = "mc", .sound = kPickSound, .press = kPress}};

// A handle lock in its close-up: each dial press clicks, only the handle `lock1` checks; the solving
// press uses up the clue item, turns input off and, 30 ms later, plays the opening with its sound.
const DialLock kLock = {.kit = {.press = kPress,
                                .pressSound = "ClickSnd1",
                                .solve = {.inputOff = true},
                                .opening = {.delay = kHandleDelay, .sound = "Slide"}},
                        .dialPrefix = "n",
                        .handle = "lock1",
                        .checkOnPress = false};

// The room view's copy of a lock: no handle and no sound; every dial press checks, and a solve turns
// input off and opens from "a2" 300 ms later in silence. A copy without a code only turns its dials,
// with the click, and opens through the flag its close-up's lock sets.
DialLock pressCopy(const DialLock& lock, const char* room, const char* cls, std::vector<int> code) {
    return from(lock, [&](DialLock& d) {
        d.kit.at = {room, cls, cls};
        d.handle.clear();
        d.checkOnPress = !code.empty();
        if (d.checkOnPress) {
            d.target = std::move(code);
            d.kit.pressSound.clear();
        }
        d.kit.solve.inputOff = true;
        d.kit.opening = {.delay = kCopyDelay, .playFrom = "a2"};
    });
}

Instances locks() {
    const DialLock weight = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom10", "close10.Symbol38copy2_309", "Symbol38copy2_309"};
        l.kit.doneFlag = "puzzlesolved6";
        l.kit.gate.flags = {"puzzlesolved13"};
        l.kit.solve.consume = {{CluePaper, ""}};
        l.kit.timeline = {
            .inputOn = 8, .endFrame = 8, .pickups = {take(Weight, "weight1")}, .steps = {inputOnAt(1)}};
        l.target = {4, 9, 1, 6};
    });
    const DialLock remote = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom9", "close9.Symbol23copy3_306", "Symbol23copy3_306"};
        l.kit.doneFlag = "puzzlesolved5";
        l.kit.gate.flags = {"weight_hit"};
        l.kit.opening.sound = "Slide1";
        l.kit.timeline = {
            .inputOn = 15, .endFrame = 15, .pickups = {take(Remote, "remote")}, .steps = {inputOnAt(1)}};
        l.target = {3, 4, 4, 5, 2};
    });
    const DialLock batteries = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom20", "close20.Symbol22copy2_319", "Symbol22copy2_319"};
        l.kit.doneFlag = "puzzlesolved8";
        l.kit.gate.flags = {"puzzlesolved15"};
        l.kit.timeline = {.inputOn = 12,
                          .endFrame = 12,
                          .pickups = {take(Battery, "battery1", "b1"), take(Battery, "battery2", "b2")},
                          .steps = {inputOnAt(1)}};
        l.target = {2, 9, 3, 6};
    });
    const DialLock yellowKey = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom21", "close21.Symbol55_320", "Symbol55_320"};
        l.kit.doneFlag = "puzzlesolved9";
        l.kit.gate.flags = {"puzzlesolved3"};
        l.kit.timeline = {.inputOn = 10,
                          .endFrame = 10,
                          .pickups = {take(YellowKey, "yellowkey")},
                          .steps = {inputOnAt(1)}};
        l.target = {5, 4, 2, 3};
    });
    const DialLock liquid = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom26", "close26.Symbol70copy2_322", "Symbol70copy2_322"};
        l.kit.doneFlag = "puzzlesolved12";
        l.kit.gate.flags = {"puzzlesolved16"};
        l.kit.solve.consume = {{PowerGlass, ""}};
        l.kit.solve.inputOff = false; // the Liquid's lock turns it off at frame 2
        l.kit.timeline = {
            .inputOn = 13, .endFrame = 13, .pickups = {take(Liquid, "keyliquid")}, .steps = {inputOnAt(1)}};
        l.target = {9, 3, 2};
    });
    const DialLock keyMould = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom24", "close24.Symbol65copy2_321", "Symbol65copy2_321"};
        l.kit.doneFlag = "puzzlesolved10";
        l.kit.gate.flags = {"btn_hit"};
        l.kit.timeline = {
            .inputOn = 14, .endFrame = 14, .pickups = {take(KeyMould, "keymould")}, .steps = {inputOnAt(1)}};
        l.target = {9, 7};
    });
    return {
        weight,    pressCopy(weight, "main1", "Symbol38_86", {4, 9, 1, 6}),
        remote,    pressCopy(remote, "main1", "Symbol23_65", {3, 4, 4, 5, 1}),
        batteries, pressCopy(batteries, "main3", "Symbol22_283", {1, 9, 3, 6}),
        yellowKey, pressCopy(yellowKey, "main3", "Symbol55copy_287", {}),
        liquid,    pressCopy(liquid, "main3", "Symbol70_276", {9, 3, 2}),
        keyMould,  pressCopy(keyMould, "main2", "Symbol65_255", {9, 7}),
    };
}

// A drop target: its rule plays it from "a2" (input off at frame 2) to its end.
ItemUseClip target(const char* view, const char* path, const char* cls, const char* used, int end,
                   std::vector<Pickup> reward, std::vector<FrameStep> steps = {}) {
    steps.push_back(inputOnAt(1));
    return {.kit = {.at = {view, path, cls},
                    .doneFlag = used,
                    .timeline = {.inputOn = end,
                                 .endFrame = end,
                                 .pickups = std::move(reward),
                                 .steps = std::move(steps)}}};
}

// A clip pressed once as a whole: it plays its reveal and keeps its flag.
ClickReveal reveal(const char* view, const char* path, const char* cls, const char* flag, int end,
                   const char* sound, std::vector<Pickup> inside = {}, std::vector<FrameStep> steps = {}) {
    steps.push_back(inputOnAt(1));
    return {.kit = {.at = {view, path, cls},
                    .press = kPress,
                    .pressSound = sound,
                    .doneFlag = flag,
                    .solve = {.hideOverlays = true, .inputOff = true},
                    .timeline = {.inputOn = end,
                                 .endFrame = end,
                                 .pickups = std::move(inside),
                                 .steps = std::move(steps)}},
            .part = ""};
}

// The television's panel: 13 presses in order, the gate tested at the full entry. Its room copy has no
// click, no progress strip and no sound of its own at the solve.
std::pair<PressOrderPanel, PressOrderPanel> panels() {
    const std::vector<std::string> order = {"n1", "n2", "n2", "n2", "n3", "n3", "n3",
                                            "n3", "n4", "n4", "n4", "n4", "n4"};
    PressOrderPanel panel{.kit = {.at = {"zoom17", "close17.Symbol42copy2_314", "Symbol42copy2_314"},
                                  .press = kPress,
                                  .pressSound = "ClickSnd1",
                                  .doneFlag = "puzzlesolved7",
                                  .gate = {.flags = {"remote_hit"}},
                                  .solve = {.inputOff = true},
                                  .opening = {.sound = "Slide", .playFrom = "a2"},
                                  .timeline = {.inputOn = 14,
                                               .endFrame = 14,
                                               .pickups = {take(Bulb, "bulb")},
                                               .steps = {inputOnAt(1)}}},
                          .buttons = {"n1", "n2", "n3", "n4"},
                          .target = order,
                          .gateEveryPress = false,
                          .faces = false,
                          .progressClip = "loadMc",
                          .progressFrames = 10,
                          .secondSound = "arrowsnd_13"};
    PressOrderPanel copy = panel;
    copy.kit.at = {"main2", "Symbol42_257", "Symbol42_257"};
    copy.kit.pressSound.clear();
    copy.kit.solve = {};
    copy.kit.opening.sound.clear();
    copy.progressClip.clear();
    copy.progressFrames = 0;
    return {panel, copy};
}

// The lamp: a press opens it to "end", the Bulb lights it on to "end2". Only the close-up's copy
// sounds, hides the glows and sets the lit flag; the room's copy is pressed on its `light`.
Instances lamps() {
    ClickReveal copy = reveal("main1", "Symbol53_28", "Symbol53_28", "puzzlesolved2", 28, "", {},
                              {{.frame = 29, .inputOff = true}, {.frame = 91, .inputOn = true}});
    copy.kit.solve = {};
    copy.part = "light";
    return {
        reveal("zoom18", "close18.banim", "Symbol53copy2_316", "puzzlesolved2", 28, "lamp", {},
               {{.frame = 29, .inputOff = true, .setFlags = {"puzzlesolved3"}},
                soundAt(29, "bulb"),
                soundAt(53, "lamp"),
                inputOnAt(77),
                {.frame = 91, .inputOn = true}}),
        // Lit, the lamp stops on frame 77 and shows its end "end2" at once.
        StagedClip{.at = {"zoom18", "close18.banim", "Symbol53copy2_316"},
                   .stages = {{.frame = 77},
                              {.label = "end2", .when = {"puzzlesolved3"}, .sets = {"puzzlesolved3"}}},
                   .timeline = {.inputOff = 0}},
        copy,
        StagedClip{.at = {"main1", "Symbol53_28", "Symbol53_28"},
                   .stages = {{.label = "end1", .when = {"bulb_hit"}},
                              {.label = "end2", .when = {"bulb_hit", "puzzlesolved3"}}},
                   .timeline = {.inputOff = 0}},
    };
}

// The drop targets' copies under their close-ups' hotspots: no rule starts them, so they show their use
// flags' ends; the Magnet's copy gives it as well.
Instances targetCopies() {
    return {
        target("main2", "Symbol12copy3_242", "Symbol12copy3_242", "screwdriver_hit", 139,
               {take(Magnet, "magnet")}),
        target("main1", "Symbol15copy_53", "Symbol15copy_53", "weight_hit", 44, {}, {soundAt(17, "Slide1")}),
        target("main1", "Symbol41_44", "Symbol41_44", "remote_hit", 29, {}),
        target("main3", "Symbol72_291", "Symbol72_291", "goldkey_hit", 197, {},
               {soundAt(2, "KeyOpen"), soundAt(12, "Slide1")}),
    };
}

Instances mechanisms() {
    auto [panel, panelCopy] = panels();
    Instances rows = lamps();
    for (Instance& row : targetCopies()) {
        rows.push_back(std::move(row));
    }
    Instances rest = {
        panel,
        panelCopy,
        // The remote: its cover opened by a press, then a Battery to "end1" and the second to "end2".
        reveal("iner1", "inner1.ranim", "Symbol15copy3_327", "puzzlesolved4", 17, "", {},
               {soundAt(10, "cover"),
                {.frame = 18, .inputOff = true},
                soundAt(18, "ObjectFix"),
                {.frame = 31, .inputOn = true},
                {.frame = 32, .inputOff = true},
                soundAt(32, "ObjectFix"),
                {.frame = 51, .inputOn = true}}),
        StagedClip{.at = {"iner1", "inner1.ranim", "Symbol15copy3_327"},
                   .stages = {{.label = "end1", .when = {"battery_hit1"}},
                              {.label = "end2",
                               .when = {"battery_hit2"},
                               .pickups = {take(RemoteWithBattery, "remotewithbattery")}}},
                   .timeline = {.inputOff = 0}},
        // The rod: the Magnet to "end", the Rope on to "end1".
        StagedClip{.at = {"iner2", "inner2.ranim", "Symbol32_334"},
                   .stages = {{.label = "end", .when = {"magnet_hit"}},
                              {.label = "end1",
                               .when = {"rope_hit"},
                               .pickups = {take(RodWithMagnet, "rodwithmagnet")}}},
                   .timeline = {.inputOff = 0,
                                .steps = {inputOnAt(1),
                                          {.frame = 2, .inputOff = true},
                                          soundAt(2, "metal"),
                                          {.frame = 11, .inputOn = true},
                                          {.frame = 12, .inputOff = true},
                                          soundAt(12, "rope"),
                                          {.frame = 52, .inputOn = true}}}},
        // The key mould filled with the Liquid.
        target("iner4", "inner4.lanim", "Symbol66_344", "liquid_hit", 50, {take(GoldKey, "goldkey")},
               {soundAt(9, "water")}),
        // The reveals.
        reveal("zoom1", "close1.Symbol1copy4_75", "Symbol1copy4_75", "puzzlesolved1", 16, "box",
               {take(ScrewDriver, "screwdriver")}),
        reveal("zoom4", "close4.Symbol33_82", "Symbol33_82", "puzzlesolved14", 17, "Slide1",
               {take(Rope, "rope")}),
        [] {
            ClickReveal paper =
                reveal("iner3", "inner3.Symbol29copy_340", "Symbol29copy_340", "puzzlesolved13", 12, "paper");
            paper.kit.solve.inputOff = false;
            return paper;
        }(),
        [] {
            ClickReveal glass =
                reveal("iner5", "inner5._5rebgfvcyerbgfvcrthbfg_346", "_5rebgfvcyerbgfvcrthbfg_346",
                       "puzzlesolved16", 86, "", {}, {soundAt(13, "sand")});
            glass.kit.solve.inputOff = false;
            return glass;
        }(),
        PickupClip{.at = {"zoom3", "close3.tgfnbtgfb_279", "tgfnbtgfb_279"},
                   .pickups = {take(Rod, "rod")},
                   .inputOn = true},
        // The drop targets.
        target("zoom2", "close2.sanim", "Symbol12copy5_303", "screwdriver_hit", 139, {take(Magnet, "magnet")},
               {{.frame = 2, .inputOff = true},
                soundAt(2, "drill"),
                soundAt(36, "drill"),
                soundAt(60, "drill")}),
        target("zoom5", "close5.ranim", "Symbol16copy_98", "rodwithmagnet_hit", 57,
               {take(SilverKey, "silverkey")}, {soundAt(2, "metal")}),
        target("zoom7", "close7.kanim", "Symbol36_250", "silverkey_hit", 23, {take(CluePaper, "cluepaper")},
               {soundAt(6, "KeyOpen"), soundAt(12, "Slide1")}),
        // The Weight's end moves the game on to zoom12.
        target("zoom11", "close11.wanim", "rtfbgverbgfgvc_310", "weight_hit", 65, {},
               {soundAt(17, "chain"), {.frame = 64, .inputOn = true, .afterView = "zoom12"}}),
        target("zoom14", "close14.ranim", "Symbol41copy2_312", "remote_hit", 29, {},
               {soundAt(2, "button"), soundAt(21, "tvon")}),
        // The yellow Key's box: the Power Glass at "end", then the Button at "end1".
        [] {
            Pickup glass = take(PowerGlass, "ancienttime");
            glass.playOnFrom = "a3";
            glass.playOnDelay = kSecondStageDelay;
            return target("zoom22", "close22.yanim", "Symbol58_36", "yellowkey_hit", 126, {glass},
                          {{.frame = 127, .inputOff = true}, {.frame = 215, .inputOn = true}});
        }(),
        StagedClip{
            .at = {"zoom22", "close22.yanim", "Symbol58_36"},
            .stages = {{.label = "end1", .when = {"ancienttime"}, .pickups = {take(Button, "btn", "mc1")}}},
            .timeline = {.inputOff = 0}},
        target("zoom23", "close23.banim", "Symbol61_290", "btn_hit", 26, {}, {soundAt(4, "ObjectFix")}),
        // The exit door: its end completes task 3.
        TaskClip{.kit = {.at = {"zoom28", "close28.kanim", "Symbol72copy2_323"},
                         .doneFlag = "goldkey_hit",
                         .timeline = {.inputOn = 26,
                                      .endFrame = 26,
                                      .steps = {inputOnAt(1), soundAt(2, "KeyOpen"), soundAt(12, "Slide1")}}},
                 .task = 3,
                 .progress = false},
    };
    for (Instance& row : rest) {
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

Instances kitRows() {
    return joined({locks(), mechanisms()});
}

} // namespace level13
