// Level 10's clips as kit rows: the nine code locks, the pick-ups, the drop targets, the drawer and
// the lids, the clue clips, the computer's stages and handle, the light panels, the wheel door and the boat.
#include "engine/api/kit.h"

#include "engine/api/game_face.h"
#include "engine/api/preset.h"
#include "engine/api/row_lists.h"
#include "levels/level10/level10.h"

namespace level10 {

using namespace engine::kit;
using engine::GameFace;
using engine::Press;

namespace {

constexpr const char* kPickSound = "itemcollect_10";
constexpr Millis kLockDelay = 400;
constexpr Millis kLock6Delay = 300;

const PickupPreset take{{.child = "pt1", .sound = kPickSound, .progress = true, .press = Press::Click}};
// A pick-up the engine alone counts.
const PickupPreset takeNoStep = from(take, [](PickupPreset& p) { p.shared.progress = false; });

// The drawer's cap also hides the hint glows when taken.
Pickup capPickup() {
    Pickup p = take(Cap, "cap_taken1");
    p.hidesGlows = true;
    return p;
}

Place at(const char* view, const std::string& holder, const char* cls) {
    return {view, holder + "." + cls, cls};
}
Place at(const char* view, const std::string& holder, const char* instance, const char* cls) {
    return {view, holder + "." + instance, cls};
}

// A clip of the view moved by its partner there, to a label or a frame.
template <typename Stop> void moveTo(GameFace& g, const char* path, Stop stop) {
    if (auto c = g.child<platform::Clip>(path)) {
        c->gotoAndStop(stop);
    }
}

// A lock that opens in place and offers its item: off, on and end frames of its opening.
DialLock opening(Place place, const char* flag, std::vector<int> code, std::vector<int> start,
                 std::vector<std::string> gate, Solve solve, int off, int on, int end, Pickup item,
                 std::vector<FrameStep> steps = {}) {
    return {.kit = {.at = std::move(place),
                    .press = Press::Click,
                    .pressSound = "ClickSnd1",
                    .doneFlag = flag,
                    .gate = {.flags = std::move(gate)},
                    .solve = std::move(solve),
                    .opening = {.delay = kLockDelay, .sound = "Slide1"},
                    .timeline = {.inputOff = off,
                                 .inputOn = on,
                                 .endFrame = end,
                                 .pickups = {std::move(item)},
                                 .steps = std::move(steps)}},
            .target = std::move(code),
            .start = std::move(start)};
}

// A lock that sends the game to another view, where its opened state shows.
DialLock leading(Place place, const char* flag, std::vector<int> code, std::vector<std::string> gate,
                 Millis delay, const char* view) {
    return {.kit = {.at = std::move(place),
                    .press = Press::Click,
                    .pressSound = "ClickSnd1",
                    .doneFlag = flag,
                    .gate = {.flags = std::move(gate)},
                    .opening = {.delay = delay, .sound = "Slide1", .view = view},
                    .timeline = {.inputOff = 0}},
            .target = std::move(code)};
}

// The silent copy of a lock, under its close-up's hotspot in a room view: the same flags and frames,
// no sounds but the pick-up's, every dial from face 1, input left on until its opening plays, and no
// progress step of its own.
DialLock silent(DialLock sounding, const char* view, const char* cls) {
    DialLock d = std::move(sounding);
    d.kit.at = {view, cls, cls};
    d.kit.pressSound.clear();
    d.kit.solve = {};
    d.kit.opening.sound.clear();
    d.start.clear();
    d.kit.timeline.pickups.front().progress = false;
    return d;
}

Instances locks() {
    const Solve stepAndOff{.progress = true, .inputOff = true};
    const Solve off{.inputOff = true};
    DialLock lock2 = opening(at("zoom3", "close3", "Symbol9_218"), "num2_Corrected", {1, 2, 3, 4}, {2},
                             {"Clue2_Saw"}, off, 2, 14, 15, take(Hammer, "hammer_taken1"));
    DialLock lock3 = opening(at("zoom6", "close6", "Symbol13copy_219"), "num3_Corrected", {1, 4, 3, 4}, {2},
                             {"Clue3_Saw"}, off, 2, 12, 13, take(YellowLever, "lever_taken2"));
    DialLock lock6 = leading(at("zoom16", "close16", "Symbol72copy3_229"), "num6_Corrected", {2, 5, 8, 10},
                             {"Clue9_Saw"}, kLock6Delay, "zoom15");
    DialLock lock7 =
        opening(at("zoom17", "close17", "Symbol40copy_230"), "num7_Corrected", {1, 3, 3}, {2}, {"Clue6_Saw"},
                stepAndOff, 2, 13, 14, take(CommBox, "box_taken1"), {{.frame = 14, .consume = {{Clue, ""}}}});
    // Lock 6 seen from "main2": its dials without input, open once solved.
    DialLock lock6Shown = lock6;
    lock6Shown.kit.at = {"main2", "Symbol72copy_185", "Symbol72copy_185"};
    lock6Shown.kit.display = true;
    lock6Shown.kit.opening = {};
    return {
        opening(at("zoom1", "close1", "Symbol5_45"), "num1_Corrected", {6, 7, 5}, {}, {"Clue1_Saw"},
                stepAndOff, 2, 15, 16, take(Key, "key_taken1")),
        lock2,
        silent(lock2, "main1", "Symbol9copy_42"),
        lock3,
        silent(lock3, "main1", "Symbol13_49"),
        opening(at("zoom10", "close10", "Symbol21_54"), "num4_Corrected", {6, 3, 9}, {}, {"Clue4_Saw"},
                stepAndOff, 0, 12, 13, take(Wheel, "wheel_taken1")),
        // Lock 5 keeps no Cap: its open end takes it from the strip at every showing.
        opening(at("zoom13", "close13", "Symbol27_177"), "num5_Corrected", {8, 10, 5}, {}, {"Clue5_Saw"}, off,
                2, 11, 12, take(Button, "button_taken1"), {{.frame = 12, .consume = {{Cap, ""}}}}),
        lock6,
        lock6Shown,
        lock7,
        silent(lock7, "main2", "Symbol40_200"),
        leading(at("zoom27", "close27", "Symbol67_240"), "num8_Corrected", {4}, {"Clue8_Saw", "lever_hit1"},
                kLockDelay, "zoom19"),
    };
}

// The computer: placed lever ("m1"), lock 8 open ("s1"), the wire powering its dials ("s2"); the
// solved dials run "s3" into the opened "s4", whose handle runs "s5" to the boat.
Instances computer() {
    const Place place = at("zoom19", "close19", "computer", "Symbol56_205");
    auto leverDown = [](GameFace& g) { moveTo(g, "close19.blacklever.i1", 2); };
    // Once the handle was pulled (`open6`, set as the final run starts), every entry runs the final
    // run again on to the boat; the handle's row keeps no done flag, so its entry never jumps to the end.
    auto replayOnceOpen = [leverDown](GameFace& g) {
        if (auto c = g.state().flag("open6") ? g.child<platform::Clip>("close19.computer") : nullptr) {
            leverDown(g);
            // After the entry's own stops are through; the clip's timer goes with the view.
            platform::Clip* computer = c.get();
            c->after(1, [computer] { computer->gotoAndPlay("s5"); });
        }
    };
    return {
        StagedClip{.at = place,
                   .stages = {{.frame = 1},
                              {.label = "m1", .when = {"lever_hit1"}},
                              {.label = "s1", .when = {"lever_hit1", "num8_Corrected"}},
                              {.label = "s2", .when = {"lever_hit1", "num8_Corrected", "wire_hit1"}}},
                   .timeline = {.inputOff = 0}},
        DialLock{
            .kit = {.at = place,
                    .press = Press::Click,
                    .pressSound = "ClickSnd1",
                    .doneFlag = "num9_Corrected",
                    .gate = {.flags = {"Clue7_Saw", "wire_hit1"}},
                    .armAt = "s2",
                    .opening = {.delay = kLockDelay, .playFrom = "s3"},
                    .timeline = {.inputOff = 26,
                                 .inputOn = 32,
                                 .endLabel = "s4",
                                 .steps = {{.frame = 33, .consume = {{Box, ""}}, .run = replayOnceOpen}}}},
            .target = {2, 6, 7, 9}},
        ClickReveal{.kit = {.at = place,
                            .press = Press::Click,
                            .gate = {.flags = {"lever_hit1"}, .armOnly = true},
                            .armAt = "s4",
                            .solve = {.hideOverlays = true},
                            .opening = {.playFrom = "s5"},
                            .timeline = {.inputOff = 34,
                                         .endFrame = 54,
                                         .endView = "zoom24",
                                         .steps = {{.frame = 34, .setFlags = {"open6"}, .run = leverDown}}}},
                    .part = "mc"},
    };
}

Instances mechanisms() {
    return {
        ItemUseClip{.kit = {.at = at("zoom4", "close4", "box", "Symbol11_39"),
                            .doneFlag = "key_hit1",
                            .timeline = {.inputOn = 20,
                                         .endFrame = 21,
                                         .pickups = {take(Lever, "lever_taken1")},
                                         .steps = {soundAt(11, "KeyOpen")}}}},
        ItemUseClip{.kit = {.at = at("zoom11", "close11", "door", "Symbol61_60"),
                            .doneFlag = "hammer_hit1",
                            .timeline = {.inputOn = 21, .endFrame = 22, .steps = {soundAt(2, "Mhammer")}}}},
        ItemUseClip{
            .kit = {.at = at("zoom19", "close19", "blacklever", "Symbol44_213"),
                    .doneFlag = "lever_hit1",
                    .timeline = {.inputOn = 18,
                                 .endFrame = 19,
                                 .steps = {{.frame = 18,
                                            .run =
                                                [](GameFace& g) { moveTo(g, "close19.computer", "m1"); }}}}}},
        // The yellow lever shows the way to lock 8 while it is shut.
        ItemUseClip{
            .kit = {.at = at("zoom19", "close19", "yelowlever", "Symbol45_215"),
                    .doneFlag = "lever_hit2",
                    .timeline = {.inputOn = 8,
                                 .endFrame = 9,
                                 .steps = {{.frame = 9,
                                            .run =
                                                [](GameFace& g) {
                                                    if (auto spot = g.child("close19.yelowlever.zoom27")) {
                                                        spot->setVisible(!g.state().flag("num8_Corrected"));
                                                    }
                                                }}}}}},
        // The socket: the communication box stops it on "s1", the wire runs its cable from "s2".
        StagedClip{.at = at("zoom19", "close19", "box", "Symbol65_212"),
                   .stages = {{.frame = 1},
                              {.label = "s1", .when = {"box_hit1"}},
                              {.frame = 14, .when = {"box_hit1", "wire_hit1"}}},
                   .timeline = {.inputOff = 0,
                                .steps = {{.frame = 3, .inputOff = true},
                                          {.frame = 13,
                                           .inputOn = true,
                                           .run =
                                               [](GameFace& g) {
                                                   if (g.state().flag("num8_Corrected")) {
                                                       moveTo(g, "close19.computer", "s2");
                                                   }
                                               }}}}},
        ItemUseClip{.kit = {.at = at("zoom23", "close23", "pipe", "Symbol50_197"),
                            .doneFlag = "tapepiece_hit1",
                            .timeline = {.inputOn = 18, .endFrame = 19}}},
        ItemUseClip{.kit = {.at = at("iner4", "inner4", "tape", "Symbol48_257"),
                            .doneFlag = "scissor_hit1",
                            .timeline = {.inputOn = 53,
                                         .endFrame = 54,
                                         .pickups = {takeNoStep(TapePiece, "tapepiece_taken1")},
                                         .steps = {soundAt(17, "Mscissor"), soundAt(45, "Mrip")}}}},
        TaskClip{.kit = {.at = at("zoom18", "close18", "door", "Symbol59copy_232"),
                         .doneFlag = "wheel_hit1",
                         .timeline = {.inputOn = 19, .endFrame = 20, .steps = {soundAt(2, "dooropen")}}},
                 .task = 2,
                 .progress = false},
        // The pipe seen from "main2": taped once the tape piece is on it; only its close-up hisses.
        ItemUseClip{.kit = {.at = {"main2", "Symbol50_197", "Symbol50_197"},
                            .doneFlag = "tapepiece_hit1",
                            .display = true,
                            .timeline = {.inputOff = 0, .endFrame = 19}}},
        // The wheel door seen from "main2": open once the wheel turned it.
        ItemUseClip{.kit = {.at = {"main2", "Symbol59_192", "Symbol59_192"},
                            .doneFlag = "wheel_hit1",
                            .display = true,
                            .timeline = {.inputOff = 0, .endFrame = 20}}},
        // The boat leaves at every entry; once task 3 is done its end goes on to "final".
        TaskClip{.kit = {.at = at("zoom24", "close24", "Symbol58_238"),
                         .timeline = {.inputOff = 1, .endFrame = 24, .steps = {soundAt(1, "Mboat")}}},
                 .task = 3,
                 .playsOnEntry = true,
                 .finalWhenDone = true},
    };
}

Instances others() {
    return {
        PickupClip{.at = at("zoom26", "close26", "Symbol23_195"), .pickups = {take(Wire, "wire_taken1")}},
        PickupClip{.at = at("zoom7", "close7", "Symbol65_220"), .pickups = {take(Scissor, "scissor_taken1")}},
        PickupClip{.at = at("zoom20", "close20", "Symbol70_208"), .pickups = {take(Box, "clue_taken2")}},
        PickupClip{.at = at("zoom21", "close21", "Symbol71_235"), .pickups = {take(Tape, "tape_taken1")}},
        // The plain copies in the room views: the same item and flag, no step of their own.
        PickupClip{.at = {"main1", "Symbol65copy_57", "Symbol65copy_57"},
                   .pickups = {takeNoStep(Scissor, "scissor_taken1")}},
        PickupClip{.at = {"main3", "Symbol71copy_210", "Symbol71copy_210"},
                   .pickups = {takeNoStep(Tape, "tape_taken1")}},
        // The two-stage drawer: each press sets its flag and plays on to its next stop; the open one
        // holds the Cap.
        StagedClip{.at = at("zoom12", "close12", "Symbol24_173"),
                   .stages = {{.frame = 1, .part = "mc", .pressSets = {"open1"}},
                              {.label = "s1", .when = {"open1"}, .part = "mc", .pressSets = {"open2"}},
                              {.frame = 70, .when = {"open1", "open2"}, .pickups = {capPickup()}}},
                   .press = Press::Click,
                   .pressHidesOverlays = true,
                   .timeline = {.inputOff = 0}},
        DrawerClip{
            .kit = {.at = at("iner1", "inner1", "Symbol26_255"),
                    .press = Press::Click,
                    .doneFlag = "open3",
                    .timeline = {.inputOff = 2, .inputOn = 17, .endFrame = 18, .endFlags = {"Clue5_Saw"}}},
            .progressPerPress = true},
        DrawerClip{
            .kit = {.at = at("iner3", "inner3", "Symbol42_256"),
                    .press = Press::Click,
                    .doneFlag = "open4",
                    .timeline = {.inputOff = 2, .inputOn = 13, .endFrame = 14, .endFlags = {"Clue7_Saw"}}},
            .progressPerPress = true},
        // Clue 8 shows once the pipe is taped.
        StagedClip{.at = at("zoom22", "close22", "Symbol15_237"),
                   .stages = {{.frame = 1}, {.frame = 2, .when = {"tapepiece_hit1"}, .sets = {"Clue8_Saw"}}},
                   .timeline = {.inputOff = 0}},
        // Clue 8 seen from "main2": the same two states, setting nothing.
        StagedClip{.at = {"main2", "Symbol15copy_190", "Symbol15copy_190"},
                   .stages = {{.frame = 1}, {.frame = 2, .when = {"tapepiece_hit1"}}},
                   .timeline = {.inputOff = 0}},
        // The one-press copy of the light panel on "main2": at "s1" once the Button sits in the
        // close-up's panel; its light `n2` stands lit once clue 9 was seen, and runs with input off when
        // its button is pressed.
        StagedClip{.at = {"main2", "Symbol16copy_222", "Symbol16copy_222"},
                   .stages = {{.frame = 1}, {.label = "s1", .when = {"button_hit1"}}},
                   .timeline = {.inputOff = 0, .steps = {{.frame = 2, .inputOn = true}}}},
        // While clue 9 is unseen and the Button sits in the panel, each press runs the light again and
        // shows clue 9, with the hint overlays hidden.
        PressButton{.at = {"main2", "Symbol16copy_222", "Symbol16copy_222"},
                    .button = "button1",
                    .handler = "clickFun2",
                    .armWhen = {"button_hit1"},
                    .armUnless = {"Clue9_Saw"},
                    .sets = {"Clue9_Saw"},
                    .hidesOverlays = true,
                    .plays = "n2"},
        StagedClip{.at = {"main2", "Symbol16copy_222.n2", "Symbol17copy_224"},
                   .stages = {{.frame = 1}, {.frame = 16, .when = {"Clue9_Saw"}}},
                   .timeline = {.inputOff = 0,
                                .steps = {{.frame = 2, .inputOff = true}, {.frame = 16, .inputOn = true}}}},
        // The compartment behind lock 6 holds the way to it and, once open, the clue paper.
        ItemUseClip{
            .kit = {.at = at("zoom15", "close15", "Symbol35_182"),
                    .doneFlag = "num6_Corrected",
                    .timeline = {.inputOff = 0, .endFrame = 10, .pickups = {take(Clue, "clue_taken1")}}}},
        // The counting panel of "zoom14" once the Button sits in it: the 5th, 8th, 15th and 17th press
        // move its light on a stop, and 3000 ms after the 17th its last run shows clue 9 and the count
        // starts again; a leave in those 3000 ms stores clue 9 at once.
        CountingPanel{.at = {"zoom14", "close14.box", ""},
                      .button = "button1",
                      .handler = "clickFun2",
                      .armWhen = {"button_hit1"},
                      .light = "S1",
                      .counts = {5, 8, 15, 17},
                      .roundWait = 3000,
                      .roundSets = {"Clue9_Saw"}},
        // The light of the counting panel: four stops, then the last run shows clue 9.
        StagedClip{.at = {"zoom14", "close14.box.S1", "Symbol31_180"},
                   .stages = {{.frame = 1}, {.frame = 5}, {.frame = 17}, {.frame = 29}, {.frame = 37}},
                   .timeline = {.inputOff = 0,
                                .steps = {{.frame = 2, .inputOff = true},
                                          {.frame = 4, .inputOn = true},
                                          {.frame = 6, .inputOff = true},
                                          {.frame = 16, .inputOn = true},
                                          {.frame = 18, .inputOff = true},
                                          {.frame = 28, .inputOn = true},
                                          {.frame = 30, .inputOff = true},
                                          {.frame = 36, .inputOn = true},
                                          {.frame = 37, .inputOff = true},
                                          {.frame = 38, .inputOff = true},
                                          {.frame = 40, .inputOn = true},
                                          {.frame = 41,
                                           .setFlags = {"Clue9_Saw"},
                                           .run = [](GameFace& g) { moveTo(g, "close14.box.S1", 1); }}}}},
    };
}

} // namespace

Instances kitRows() {
    return joined({locks(), computer(), mechanisms(), others()});
}

} // namespace level10
