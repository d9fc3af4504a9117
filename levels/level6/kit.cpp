// Level 6's puzzles as kit rows: the seven dial locks and the eye, the press-order panel, the receivers
// and their sockets, the cup, the handle compartment, the boards, the pick-ups, the joined paper and
// the exit door.
#include "engine/api/kit.h"

#include "engine/api/preset.h"
#include "levels/level6/level6.h"

#include <utility>

namespace level6 {

using namespace engine::kit;
using engine::Press;

namespace {

constexpr const char* kPickSound = "itemcollect_6";
constexpr const char* kPressSound = "ClickSnd1";
constexpr const char* kOpenSound = "Slide1";
constexpr Millis kOpenDelay = 500;

const PickupPreset take{{.child = "oc", .sound = kPickSound, .press = Press::Click}};

// The dial locks: open 500 ms after the right faces with their gate, with "Slide1" unless they say
// otherwise, show the entry message while the gate is shut and leave their reward (if any) on their
// end frame.
const DialLock kLock = {.kit = {.press = Press::Click,
                                .pressSound = kPressSound,
                                .gate = {.message = true},
                                .solve = {.inputOff = true},
                                .opening = {.delay = kOpenDelay, .sound = kOpenSound}}};

// A socket clip that jumps to its last frame once its flag is set; a drop rule plays it.
ItemUseClip filledSocket(const char* view, const std::string& path, const std::string& flag) {
    return ItemUseClip{.kit = {.at = {view, path, ""}, .doneFlag = flag, .timeline = {.inputOff = 0}}};
}

// A torch socket: placed, it waits on "a" for the press that lights it.
StagedClip torchSocket(int n) {
    const std::string j = std::to_string(n);
    return StagedClip{
        .at = {"zoom13", "close13.pinkAnim.i" + j, ""},
        .stages = {{.label = "a", .when = {"tinkhit" + j}, .part = "mc"},
                   {.frame = 28, .when = {"torch_clk" + j}}},
        .press = Press::Click,
        .pressSound = "Mtorch",
        .timeline = {
            .inputOff = n == 3 ? 2 : 0,
            .inputOn = 27,
            .steps = {{.frame = 10, .inputOn = n == 3},
                      {.frame = 12, .inputOff = true, .hideOverlays = true, .setFlags = {"torch_clk" + j}}}}};
}

// The second copy of socket 2 under the hotspot of "zoom13": silent, and the hint overlays stay.
StagedClip torchSocketCopy() {
    StagedClip copy = torchSocket(2);
    copy.at = {"main2", "Symbol84copy_276", "Symbol84copy_276"};
    copy.pressSound.clear();
    copy.timeline.steps = {{.frame = 12, .inputOff = true, .setFlags = {"torch_clk2"}}};
    return copy;
}

PickupClip rose(const char* view, const char* path, int item, const char* flag, Press press = Press::Click) {
    return PickupClip{.at = {view, path, ""},
                      .pickups = {from(take(item, flag), [press](Pickup& p) { p.press = press; })}};
}

// A lock's second copy under its close-up's hotspot in a room view: the same flags and reward, no
// entry message.
DialLock secondCopy(DialLock l, const char* room, const char* path, const char* cls) {
    l.kit.at = {room, path, cls};
    l.kit.gate.message = false;
    return l;
}

// The same, silent, leaving input on after the right faces and opening without "Slide1".
DialLock quietCopy(DialLock l, const char* room, const char* path, const char* cls) {
    l = secondCopy(std::move(l), room, path, cls);
    l.kit.pressSound = "";
    l.kit.solve = {};
    l.kit.opening = {.delay = kOpenDelay};
    return l;
}

Instances locks() {
    const std::vector<std::string> lit = {"torch_clk1", "torch_clk2", "torch_clk3"};
    const std::vector<std::string> clues = {"Clue_saw6", "Clue_saw7", "Clue_saw8"};
    // Lock 1 takes the Photo frame and sends the game on to the eye, which gives the Torch.
    const DialLock lock1 = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom4", "close4.Symbol1copy_371", "Symbol1copy_371"};
        l.kit.doneFlag = "num1_Corrected";
        l.kit.gate.flags = {"Clue_saw1"};
        l.kit.solve = {.consume = {{PhotoFrame, ""}}, .hideOverlays = true, .inputOff = true};
        l.kit.opening.view = "zoom3";
        l.kit.timeline = {.inputOff = 0, .endFrame = 13};
        l.target = {5, 4, 3, 2};
    });
    const DialLock lock2 = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom10", "close10.B", "Symbol24copy2_379"};
        l.kit.doneFlag = "num2_Corrected";
        l.kit.gate.flags = {"Clue_saw2"};
        l.kit.timeline = {.inputOn = 15, .endFrame = 16, .pickups = {take(Torch, "torch_taken2")}};
        l.target = {2, 3, 4, 5};
    });
    // Lock 10 lies on the open board's end frame.
    const DialLock lock10 = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom12", "close12.A.B", "Symbol27copy2_382"};
        l.kit.doneFlag = "num10_Corrected";
        l.kit.gate.flags = {"Clue_saw10"};
        l.kit.timeline = {.inputOn = 14, .endFrame = 15, .pickups = {take(Torch, "torch_taken3")}};
        l.target = {5, 3, 7, 4};
    });
    const DialLock lock3 = from(kLock, [&lit](DialLock& l) {
        l.kit.at = {"zoom14", "close14.Symbol37copy_392", "Symbol37copy_392"};
        l.kit.doneFlag = "num3_Corrected";
        l.kit.gate.flags = lit;
        l.kit.gate.messageWhileNone = true;
        l.kit.timeline = {.inputOn = 12, .endFrame = 13, .pickups = {take(Paper6, "paper_taken1")}};
        l.target = {3, 2, 1};
    });
    const DialLock lock4 = from(kLock, [](DialLock& l) {
        l.kit.at = {"zoom16", "close16.B", "Symbol42copy_394"};
        l.kit.doneFlag = "num4_Corrected";
        l.kit.gate.flags = {"Clue_saw4"};
        l.kit.solve.hideOverlays = true;
        l.kit.timeline = {.inputOn = 15, .endFrame = 16, .pickups = {take(Button, "wheel_taken1")}};
        l.target = {3, 5, 2, 7};
    });
    const DialLock lock6 = from(kLock, [&clues](DialLock& l) {
        l.kit.at = {"zoom18", "close18.B", "Symbol51_399"};
        l.kit.doneFlag = "num6_Corrected";
        l.kit.gate.flags = clues;
        l.kit.gate.messageWhileNone = true;
        l.kit.solve.hideOverlays = true;
        l.kit.timeline = {.inputOn = 14, .endFrame = 15, .pickups = {take(Button, "wheel_taken3")}};
        l.target = {4, 3, 2};
    });
    // Lock 1's copy has its own faces, keeps the Photo frame and gives the eye's Torch itself.
    DialLock copy1 = quietCopy(lock1, "main1", "Symbol1_37", "Symbol1_37");
    copy1.target = {4, 3, 4, 4};
    copy1.kit.timeline = {.inputOn = 12, .endFrame = 13, .pickups = {take(Torch, "torch_taken1")}};
    return {
        lock1,
        StagedClip{.at = {"zoom3", "close3.Symbol1copy3_369", "Symbol1copy3_369"},
                   .stages = {{.frame = 13,
                               .when = {"eye_Corrected"},
                               .sets = {"eye_Corrected"},
                               .pickups = {take(Torch, "torch_taken1")}}},
                   .playsAtStart = true,
                   .timeline = {.inputOff = 2, .inputOn = 12}},
        lock2,
        lock10,
        lock3,
        lock4,
        lock6,
        // The door lock takes both Paper pieces, steps the bar and leads to the door.
        from(kLock,
             [](DialLock& l) {
                 l.kit.at = {"zoom22", "close22.Symbol54copy3_411", "Symbol54copy3_411"};
                 l.kit.doneFlag = "num5_Corrected";
                 l.kit.gate.flags = {"Clue_saw51"};
                 l.kit.solve = {.progress = true, .consume = {{Paper6, ""}, {Paper7, ""}}, .inputOff = true};
                 l.kit.opening = {.delay = kOpenDelay, .sound = "dooropen", .view = "zoom21"};
                 l.kit.timeline = {.inputOff = 0, .endFrame = 2};
                 l.target = {4, 8, 8, 9};
             }),
        copy1,
        secondCopy(lock2, "main1", "Symbol24_28", "Symbol24_28"),
        // Lock 10's copy lies on the end frame of the board's copy.
        quietCopy(lock10, "main3", "Symbol25_305.B", "Symbol27_321"),
        secondCopy(lock3, "main1", "Symbol37_52", "Symbol37_52"),
        secondCopy(lock4, "main2", "Symbol42copy2_265", "Symbol42copy2_265"),
        secondCopy(lock6, "main2", "Symbol51copy3_268", "Symbol51copy3_268"),
    };
}

// The board's, the panel's, the torch socket's and the rose's copies under their hotspots.
Instances otherCopies() {
    return {
        TileSwapBoard{.kit = {.at = {"main3", "Symbol25_305", "Symbol25_305"},
                              .press = Press::Click,
                              .doneFlag = "swap_done",
                              .opening = {.delay = kOpenDelay},
                              .timeline = {.inputOn = 17, .endFrame = 18}},
                      .form = TileSwapBoard::Form::Face,
                      .target = {2, 2, 2, 3, 3, 3, 4, 4, 4},
                      .start = {3, 4, 2, 2, 4, 3, 4, 3, 2},
                      .tilePrefix = "M"},
        StagedClip{.at = {"main2", "Symbol7copy_242", "Symbol7copy_242"},
                   .stages = {{.label = "a", .when = {"i1_Hit"}},
                              {.label = "ends",
                               .when = {"Frame_Clicked1"},
                               .pickups = {take(PhotoFrame, "frame_taken1")}}},
                   .timeline = {.inputOff = 3, .inputOn = 20}},
        torchSocketCopy(),
        TakenHider{.at = {"main1", "Symbol122_50", "Symbol122_50"}, .hideWhen = {"rose_taken3"}},
    };
}

} // namespace

Instances kitRows() {
    Instances rows = locks();
    const Instances others = {
        // The panel of zoom2: the Handle (drop rule) arms it on "a"; the flower's order opens it.
        ItemUseClip{.kit = {.at = {"zoom2", "close2.HAnim", "Symbol7copy_338"},
                            .doneFlag = "i1_Hit",
                            .timeline = {.inputOff = 0, .endFrame = 2}}},
        PressOrderPanel{.kit = {.at = {"zoom2", "close2.HAnim", "Symbol7copy_338"},
                                .press = Press::Click,
                                .pressSound = kPressSound,
                                .doneFlag = "Frame_Clicked1",
                                .gate = {.flags = {"flower_Saw1"}, .message = true},
                                .armAt = "a",
                                .solve = {.inputOff = true},
                                .opening = {.delay = 1000, .sound = kOpenSound, .playFromFrame = 3},
                                .timeline = {.inputOff = 3,
                                             .inputOn = 20,
                                             .endLabel = "ends",
                                             .pickups = {take(PhotoFrame, "frame_taken1")}}},
                        .buttons = {"S1", "S2", "S3", "S4", "S5"},
                        .target = {"S1", "S4", "S5", "S3", "S2"},
                        .links = {{"S4", "S1"}, {"S5", "S4"}, {"S3", "S5"}, {"S2", "S3"}},
                        .linkSound = "Mgear"},
        // The rose holder: the drop rules fill its sockets; its end shows the code of lock 2.
        ItemUseClip{.kit = {.at = {"zoom9", "close9.pinkAnim", "Symbol18_294"},
                            .doneFlag = "minksolved1",
                            .timeline = {.inputOn = 16, .endFrame = 17, .endFlags = {"Clue_saw2"}}}},
        filledSocket("zoom9", "close9.pinkAnim.i1", "minkhit1"),
        filledSocket("zoom9", "close9.pinkAnim.i2", "minkhit2"),
        filledSocket("zoom9", "close9.pinkAnim.i3", "minkhit3"),
        filledSocket("zoom9", "close9.pinkAnim.i4", "minkhit4"),
        // The torch stand shows its code on the entry after the third torch is lit.
        StagedClip{.at = {"zoom13", "close13.pinkAnim", "Symbol3_275"},
                   .stages = {{.frame = 24,
                               .when = {"torch_clk1", "torch_clk2", "torch_clk3"},
                               .sets = {"Clue_saw5"}}},
                   .timeline = {.inputOff = 0}},
        torchSocket(1),
        torchSocket(2),
        torchSocket(3),
        // The button receiver: its frame "a" passes the game on to the cup.
        ItemUseClip{.kit = {.at = {"zoom19", "close19.pinkAnim", "Symbol53copy2_402"},
                            .doneFlag = "binksolved1",
                            .timeline = {.inputOff = 0,
                                         .endLabel = "a",
                                         .endFlags = {"Frame_Clicked"},
                                         .endView = "zoom20"}}},
        StagedClip{.at = {"zoom20", "close20.Symbol53_329", "Symbol53_329"},
                   .stages = {{.label = "a", .when = {"binksolved1"}, .playOnWhen = {"Frame_Clicked"}},
                              {.frame = 16,
                               .when = {"cup_opnd"},
                               .sets = {"cup_opnd"},
                               .pickups = {take(Paper7, "paper_taken2")}}},
                   .timeline = {.inputOff = 3, .inputOn = 15, .steps = {{.frame = 3, .sound = kOpenSound}}}},
        // The handle compartment opens at a press.
        ClickReveal{.kit = {.at = {"zoom30", "close30.Symbol8_260", "Symbol8_260"},
                            .press = Press::Click,
                            .doneFlag = "puzzle_solvd1",
                            .solve = {.hideOverlays = true},
                            .timeline = {.inputOn = 12,
                                         .endFrame = 13,
                                         .pickups = {take(Handle, "handle_taken1")},
                                         .steps = {{.frame = 2, .sound = kOpenSound}}}}},
        // The boards; their skips are the hint table's.
        TileSwapBoard{
            .kit = {.at = {"zoom12", "close12.A", "Symbol25copy2_381"},
                    .press = Press::Click,
                    .pressSound = kPressSound,
                    .doneFlag = "swap_done",
                    .solve = {.inputOff = true},
                    .opening = {.delay = kOpenDelay},
                    .timeline = {.inputOn = 17,
                                 .endFrame = 18,
                                 .steps = {{.frame = 2, .sound = kOpenSound},
                                           {.frame = 18, .show = {"hint12"}, .showWhen = {"Clue_saw10"}}},
                                 .hideAtInputOff = {"skip1", "video", "skipcoin1"}}},
            .form = TileSwapBoard::Form::Face,
            .target = {2, 2, 2, 3, 3, 3, 4, 4, 4},
            .start = {3, 4, 2, 2, 4, 3, 4, 3, 2},
            .tilePrefix = "M"},
        TokenGrid{.kit = {.at = {"zoom17", "close17.D", "Symbol44_60"},
                          .press = Press::Down,
                          .doneFlag = "Puzzle_true",
                          .solve = {.hideOverlays = true, .inputOff = true},
                          .opening = {.delay = 1000},
                          .timeline = {.inputOn = 13,
                                       .endFrame = 14,
                                       .pickups = {take(Button, "wheel_taken2")},
                                       .steps = {{.frame = 2, .sound = kOpenSound}},
                                       .hideAtInputOff = {"skip", "video1", "skipcoin2"}}},
                  .start = {2, 3, 3, 3, 2, 3, 3, 3, 3, 3, 3, 3, 1, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 3, 2},
                  .tokens = 4},
        // The pick-ups: three Roses on click, the fourth on pointer down.
        rose("zoom5", "close5.Symbol16_263", Rose11, "rose_taken1"),
        rose("zoom23", "close23.Symbol17_374", Rose12, "rose_taken2"),
        rose("zoom7", "close7.Symbol113_375", Rose13, "rose_taken3"),
        rose("zoom8", "close8.zxszxcszczsc_47", Rose14, "rose_taken4", Press::Down),
        // Both Paper pieces held: the joined paper shows the door's code.
        StagedClip{.at = {"iner2", "inner2.Symbol39_420", "Symbol39_420"},
                   .stages = {{.frame = 2, .when = {"paper_taken1", "paper_taken2"}, .sets = {"Clue_saw51"}}},
                   .timeline = {.inputOff = 0}},
        // The exit door plays on every entry of zoom21; its end disarms the game and completes task 3.
        TaskClip{.kit = {.at = {"zoom21", "close21.Symbol54copy4_410", "Symbol54copy4_410"},
                         .doneFlag = "num5_Corrected",
                         .timeline = {.inputOff = 0,
                                      .endFrame = 77,
                                      .steps = {{.frame = 2, .sound = "dooropen"}}}},
                 .task = 3,
                 .progress = false,
                 .replayOnEntry = true,
                 .inputOffOnReplay = true,
                 .stopsGame = true},
    };
    rows.insert(rows.end(), others.begin(), others.end());
    const Instances copies = otherCopies();
    rows.insert(rows.end(), copies.begin(), copies.end());
    return rows;
}

} // namespace level6
