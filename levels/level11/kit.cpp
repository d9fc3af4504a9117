// Level 11's clips as kit rows: the nine code locks, the pick-ups, the drop targets and the clue clips
// with their room-view copies, the shelf and its buttons, the gallery and the camera's on button, and
// the two exit doors.
#include "engine/api/kit.h"

#include "engine/api/game_face.h"
#include "engine/api/preset.h"
#include "engine/api/row_lists.h"
#include "levels/level11/level11.h"
#include "platform/runtime/clip.h"

namespace level11 {

using namespace engine::kit;
using engine::GameFace;

namespace {

constexpr const char* kPickSound = "itemcollect_11";
constexpr Millis kOpenDelay = 300;
constexpr Millis kDoorBackDelay = 500;

const PickupPreset take{{.child = "pt1", .sound = kPickSound, .press = engine::Press::Click}};

// The close-up copies of the code locks: the dials turn only with the clue seen, the handle checks
// and stays armed; a second press in the opening's delay opens once more.
const DialLock kCloseLock = {.kit = {.press = engine::Press::Click,
                                     .pressSound = "ClickSnd1",
                                     .gate = {.message = true, .armOnly = true},
                                     .opening = {.delay = kOpenDelay, .sound = "Slide"}},
                             .handle = "lockMc",
                             .checkOnPress = false,
                             .handlePress = engine::Press::Down,
                             .handleSolvesAgain = true};

// The close-up copies of locks 1 to 6, 8 and 9, in that order.
std::vector<DialLock> closeLocks() {
    return {
        from(kCloseLock,
             [](DialLock& l) {
                 l.kit.at = {"zoom3", "close3.KAnim", "aacopy5_284"};
                 l.kit.doneFlag = "puzzlesolved1";
                 l.kit.gate.flags = {"Clue1_saw"};
                 l.kit.opening.sound = "Slide1";
                 l.kit.timeline = {.inputOn = 15, .endFrame = 15, .pickups = {take(Plier, "cutter_taken1")}};
                 l.target = {2, 7, 6, 4};
             }),
        from(kCloseLock,
             [](DialLock& l) {
                 l.kit.at = {"zoom5", "close5.KAnim", "sthsssscopy11_290"};
                 l.kit.doneFlag = "puzzlesolved2";
                 l.kit.gate.flags = {"Clue2_saw"};
                 l.kit.solve.consume = {{Clock, ""}};
                 l.kit.timeline = {.inputOn = 10, .endFrame = 10, .pickups = {take(Fan, "fan_taken1")}};
                 l.target = {4, 7, 6, 9};
             }),
        from(kCloseLock,
             [](DialLock& l) {
                 l.kit.at = {"zoom6", "close6.KAnim", "ililcopy_291"};
                 l.kit.doneFlag = "puzzlesolved3";
                 l.kit.gate.flags = {"Clue3_saw"};
                 l.kit.solve.consume = {{Fan, ""}};
                 l.kit.timeline = {.inputOn = 10, .endFrame = 10, .pickups = {take(Key5, "key_taken1")}};
                 l.target = {5, 2, 3, 4};
             }),
        from(kCloseLock,
             [](DialLock& l) {
                 l.kit.at = {"zoom10", "close10.KAnim", "sthsssscopy4_296"};
                 l.kit.doneFlag = "puzzlesolved4";
                 l.kit.gate.flags = {"Clue4_saw"};
                 l.kit.timeline = {.inputOn = 11, .endFrame = 11, .pickups = {take(Key9, "key_taken2")}};
                 l.target = {5, 4, 3, 2};
             }),
        from(kCloseLock,
             [](DialLock& l) {
                 l.kit.at = {"zoom12", "close12.KAnim", "sthsssscopy5_300"};
                 l.kit.doneFlag = "puzzlesolved5";
                 l.kit.gate.flags = {"Clue5_saw"};
                 l.kit.solve.consume = {{CluePaper, ""}};
                 l.kit.timeline = {.inputOn = 9,
                                   .endFrame = 9,
                                   .pickups = {take(Key11, "key_taken3"), take(Key12, "key_taken4", "pt2")}};
                 l.target = {3, 4, 5, 2};
                 l.handleSolvedFace = 1; // the handle stays on its first face
             }),
        from(kCloseLock,
             [](DialLock& l) {
                 l.kit.at = {"zoom14", "close14.KAnim", "dredreddredcopy_304"};
                 l.kit.doneFlag = "puzzlesolved6";
                 l.kit.gate.flags = {"key_hit3", "key_hit4"};
                 l.kit.timeline = {.inputOn = 12, .endFrame = 12, .pickups = {take(SteelBar, "bar_taken1")}};
                 l.target = {2, 3, 6, 9};
             }),
        from(kCloseLock,
             [](DialLock& l) {
                 l.kit.at = {"zoom17", "close17.KAnim", "sthsssscopy12_310"};
                 l.kit.doneFlag = "puzzlesolved8";
                 l.kit.gate.flags = {"Clue8_saw"};
                 l.kit.solve.consume = {{Camera, ""}};
                 l.kit.timeline = {.inputOn = 15, .endFrame = 15, .pickups = {take(Sheet, "clue_taken2")}};
                 l.target = {5, 4, 2, 3};
             }),
        from(kCloseLock,
             [](DialLock& l) {
                 l.kit.at = {"zoom19", "close19.KAnim", "hgyhtuhfgdnjhcopy_313"};
                 l.kit.doneFlag = "puzzlesolved9";
                 l.kit.gate.flags = {"Clue9_saw"};
                 l.kit.timeline = {.inputOn = 15, .endFrame = 15, .pickups = {take(Box17, "box_taken2")}};
                 l.target = {5, 7, 3};
             }),
    };
}

// The second copy of each close-up lock, in the same order: the same flags, items and removals, but
// silent, checked at every click, without handle or message, giving input back a frame before its end.
struct SecondCopy {
    const char* view; // a close-up of the room the lock's close-up belongs to, that holds nothing else
    const char* className;
    bool oneLower = false;         // its dials open one face lower than the close-up copy's
    std::vector<std::string> gate; // empty: the close-up copy's
};
const std::vector<SecondCopy>& secondCopies() {
    static const std::vector<SecondCopy> rows = {
        {"zoom23", "aacopy_263", false, {}},       {"zoom26", "sthsssscopy9_208", false, {}},
        {"zoom31", "ilil_63", true, {}},           {"zoom26", "sthsssscopy6_212", true, {}},
        {"zoom26", "sthsssscopy8_196", true, {}},  {"zoom31", "dredreddred_74", false, {"Clue6_saw"}},
        {"zoom26", "sthsssscopy10_217", true, {}}, {"zoom31", "hgyhtuhfgdnjh_77", false, {}},
    };
    return rows;
}

DialLock secondCopy(DialLock lock, const SecondCopy& copy) {
    const std::string view = copy.view;
    lock.kit.at = {view, "close" + view.substr(4) + "." + copy.className, copy.className};
    lock.kit.pressSound.clear();
    lock.kit.gate.message = false;
    if (!copy.gate.empty()) {
        lock.kit.gate.flags = copy.gate;
    }
    lock.kit.opening.sound.clear();
    lock.kit.timeline.inputOn = lock.kit.timeline.endFrame - 1;
    if (copy.oneLower) {
        for (int& face : lock.target) {
            --face;
        }
    }
    lock.handle.clear();
    lock.checkOnPress = true;
    lock.handlePress.reset();
    lock.handleSolvesAgain = false;
    return lock;
}

Instances locks() {
    Instances rows;
    const std::vector<DialLock> close = closeLocks();
    for (std::size_t k = 0; k < close.size(); ++k) {
        rows.push_back(close[k]);
        rows.push_back(secondCopy(close[k], secondCopies().at(k)));
    }
    // Lock 7, alone in the Box's inner view: every click checks.
    rows.push_back(
        DialLock{.kit = {.at = {"iner6", "inner6.dukduldkjkjiugjfjfjjf_327", "dukduldkjkjiugjfjfjjf_327"},
                         .press = engine::Press::Click,
                         .pressSound = "ClickSnd1",
                         .doneFlag = "puzzlesolved7",
                         .gate = {.flags = {"Clue7_saw"}, .armOnly = true},
                         .opening = {.delay = kOpenDelay, .sound = "Slide"},
                         .timeline = {.inputOn = 20, .endFrame = 20, .pickups = {take(Key18, "key_taken5")}}},
                 .target = {3, 2, 4, 5}});
    return rows;
}

// A drop target that plays to its end: input off at 2, on at the end.
ItemUseClip target(const char* view, const std::string& path, const char* cls, const char* flag, int end,
                   std::vector<Pickup> gives = {}, std::vector<FrameStep> steps = {},
                   std::vector<std::string> endFlags = {}) {
    return {.kit = {.at = {view, path, cls},
                    .doneFlag = flag,
                    .timeline = {.inputOn = end,
                                 .endFrame = end,
                                 .pickups = std::move(gives),
                                 .endFlags = std::move(endFlags),
                                 .steps = std::move(steps)}}};
}

// A room-view copy: the same flags, no input of its own, no sound.
ItemUseClip copy(const char* cls, const char* flag, int end, std::vector<Pickup> gives = {},
                 std::vector<std::string> endFlags = {}) {
    return {.kit = {.at = {"", "", cls},
                    .doneFlag = flag,
                    .display = true,
                    .timeline = {.inputOff = 0,
                                 .endFrame = end,
                                 .pickups = std::move(gives),
                                 .endFlags = std::move(endFlags)}}};
}

// The books: the Toy opens them at frame 2, four presses lead to the clue on frame 6. The close-up copy
// sounds and hides the hint glows at each press; the room view's copy does neither.
StagedClip books(const Place& at, bool closeUp) {
    return {.at = at,
            .stages = {{.frame = 1},
                       {.frame = 2, .when = {"toy_hit1"}, .part = "mc"},
                       {.frame = 3, .part = "mc"},
                       {.frame = 4, .part = "mc"},
                       {.frame = 5, .part = "mc"},
                       {.frame = 6, .sets = {"Clue1_saw"}}},
            .press = engine::Press::Click,
            .pressSound = closeUp ? "box" : "",
            .pressHidesOverlays = closeUp,
            .timeline = {.inputOff = 0}};
}

// A key lock of zoom13: the key turns it to frame 13, where a press on `mc` turns it on to its end;
// with both keys in, the end shows the sixth clue. The room-view copy only shows the state.
Instances keyLock(const Place& at, const char* flag, bool closeUp) {
    FrameStep end{.frame = 30, .run = [](GameFace& g) {
                      if (g.state().flag("key_hit3") && g.state().flag("key_hit4")) {
                          g.state().set("Clue6_saw", true);
                      }
                  }};
    if (!closeUp) {
        return {ItemUseClip{.kit = {.at = at,
                                    .doneFlag = flag,
                                    .display = true,
                                    .timeline = {.inputOff = 0, .endFrame = 30, .steps = {end}}}}};
    }
    return {
        ItemUseClip{.kit = {.at = at,
                            .doneFlag = flag,
                            .timeline = {.inputOn = 30,
                                         .endFrame = 30,
                                         .steps = {{.frame = 12, .inputOn = true},
                                                   soundAt(13, "Slide"),
                                                   {.frame = 14, .inputOff = true},
                                                   end}}}},
        StagedClip{.at = at,
                   .stages = {{.frame = 1}, {.frame = 13, .part = "mc"}, {.frame = 30}},
                   .press = engine::Press::Click,
                   .timeline = {.inputOff = 0}},
    };
}

Instances targets() {
    return {
        PickupClip{.at = {"zoom1", "close1.doll_1copy2_261", "doll_1copy2_261"},
                   .pickups = {take(Toy, "toy_taken1")}},
        books({"zoom2", "close2.books", "boooookcopy2_283"}, true),
        books({"", "", "boooookcopy5_239"}, false),
        // The cupboard stops on frame 2, where its cutting animation plays and moves it on to the Clock.
        ItemUseClip{
            .kit = {.at = {"zoom4", "close4.cupboard", "aegagaegwkjhgkhgcopy_289"},
                    .doneFlag = "cutter_hit1",
                    .timeline = {.inputOff = 0, .endFrame = 3, .pickups = {take(Clock, "clock_taken1")}}}},
        copy("aegagaegwkjhgkhgcopy3_49", "cutter_hit1", 3, {take(Clock, "clock_taken1")}),
        StagedClip{.at = {"zoom4", "close4.cupboard.Symbol3_51", "Symbol3_51"},
                   .stages = {{.frame = 30}},
                   .playsAtStart = true,
                   .timeline = {.inputOff = 0,
                                .steps = {{.frame = 1, .inputOff = true},
                                          {.frame = 30,
                                           .inputOn = true,
                                           .run =
                                               [](GameFace& g) {
                                                   if (auto c = g.child<platform::Clip>("close4.cupboard")) {
                                                       c->gotoAndStop(3);
                                                   }
                                               }}}}},
        target("zoom7", "close7.locker", "sameena_215", "key_hit1", 19, {take(Hammer, "hammer_taken1")},
               {soundAt(11, "Slide")}),
        target("zoom8", "close8.meter", "Symbol8copy6_293", "hammer_hit1", 60, {take(Box7, "box_taken1")},
               {soundAt(2, "hammer")}),
        copy("Symbol8_253", "hammer_hit1", 60, {take(Box7, "box_taken1")}),
        target("zoom9", "close9.screen", "Symbol64copy2_295", "remote_hit1", 30, {}, {soundAt(3, "cloth")},
               {"Clue4_saw"}),
        copy("Symbol64_268", "remote_hit1", 30, {}, {"Clue4_saw"}),
        target("zoom11", "close11.cub", "popoiuiygfbv_59", "key_hit2", 17, {take(CluePaper, "clue_taken1")},
               {soundAt(10, "Slide1")}),
        target("zoom16", "close16.photo", "Symbol1copy4_69", "screw_hit1", 56,
               {take(Camera, "camera_taken1")}, {soundAt(2, "drill")}),
        ItemUseClip{.kit = {.at = {"zoom18", "close18.plate", "Symbol1copy52_271"},
                            .doneFlag = "clue_hit1",
                            .timeline = {.inputOff = 0, .endFrame = 2, .endFlags = {"Clue9_saw"}}}},
        // The exit door: the Key's drop unlocks it (frame 2, where it stops); an entry once it is
        // unlocked shows it open. Either way it sends the game back to main2 while it still shows.
        ItemUseClip{.kit = {.at = {"zoom20", "close20.door", "dmtm_317"},
                            .doneFlag = "key_hit5",
                            .timeline = {.inputOff = 0,
                                         .endFrame = 25,
                                         .endView = "main2",
                                         .endViewDelay = kDoorBackDelay,
                                         .steps = {{.frame = 2,
                                                    .after = kDoorBackDelay,
                                                    .afterView = "main2",
                                                    .stop = true}}}}},
        TaskClip{.kit = {.at = {"main2", "dmtmcopy_234", "dmtmcopy_234"},
                         .doneFlag = "key_hit5",
                         .timeline = {.inputOff = 2, .inputOn = 20, .endFrame = 21}},
                 .task = 3,
                 .progress = false,
                 .replayOnEntry = true},
    };
}

// The Box of iner3, the clock of iner1 and the camera's gallery.
Instances clues() {
    return {
        ClickReveal{
            .kit = {.at = {"iner3", "inner3.ggraga_256", "ggraga_256"},
                    .press = engine::Press::Click,
                    .pressSound = "box",
                    .doneFlag = "open1",
                    .solve = {.hideOverlays = true},
                    .timeline = {.inputOn = 18, .endFrame = 18, .pickups = {take(Remote, "remote_taken1")}}}},
        StagedClip{
            .at = {"iner1", "inner1.Clocopy_321", "Clocopy_321"},
            .stages = {{.frame = 1, .part = "clock_btn"},
                       {.frame = 2, .part = "clock_btn"},
                       {.frame = 3, .when = {"Clue2_saw"}, .part = "clock_btn", .sets = {"Clue2_saw"}}},
            .press = engine::Press::Click,
            .pressSound = "clock",
            .pressHidesOverlays = true,
            .pressGoesToNextStop = true,
            .timeline = {.inputOff = 0}},
        StagedClip{.at = {"iner5", "inner5.gallory", "ploagfdd_326"},
                   .stages = {{.frame = 1},
                              {.frame = 2, .sets = {"Clue8_saw"}},
                              {.frame = 3},
                              {.frame = 4},
                              {.frame = 5, .sets = {"Clue8_saw"}}},
                   .timeline = {.inputOff = 0,
                                .steps = {{.frame = 2, .after = 1300},
                                          {.frame = 3, .after = 1300},
                                          {.frame = 4, .after = 1300},
                                          {.frame = 5, .inputOn = true, .after = 1300, .afterFrame = 1}}}},
        // The camera's on button shows the gallery once per visit; the gallery gives input back at its end.
        PressButton{.at = {"iner5", "inner5", ""},
                    .button = "on_btn",
                    .handler = "onfun",
                    .sets = {"Clue8_saw"},
                    .hidesOverlays = true,
                    .inputOff = true,
                    .plays = "gallory",
                    .once = true},
    };
}

// A shelf's button opens its box while the bar is not in; once it is, the button stays down.
PressButton shelfButton(const char* view, const char* shelf) {
    return {.at = {view, shelf, ""},
            .button = "btn",
            .handler = "shelf",
            .press = engine::Press::Down,
            .pressUnless = {"bar_hit1"},
            .pressedFace = 2,
            .plays = "box"};
}

// The shelf of zoom15: its box opens a moment at each button press and stays open once the bar is in.
Instances shelf() {
    FrameStep closesAgain{.frame = 20, .setFlags = {"Clue7_saw"}, .run = [](GameFace& g) {
                              if (!g.state().flag("bar_hit1")) {
                                  if (auto box = g.child<platform::Clip>("close15.self.box")) {
                                      box->gotoAndStop(1);
                                  }
                              }
                          }};
    return {
        ItemUseClip{.kit = {.at = {"zoom15", "close15.self.box", "strrsjjtttstj_227"},
                            .doneFlag = "bar_hit1",
                            .timeline = {.inputOn = 20,
                                         .endFrame = 20,
                                         .pickups = {take(ScrewDriver, "screw_taken1")},
                                         .endFlags = {"Clue7_saw"},
                                         .steps = {closesAgain}}}},
        ItemUseClip{.kit = {.at = {"zoom15", "close15.self.bar", "Symbol12copy3_224"},
                            .doneFlag = "bar_hit1",
                            .timeline = {.inputOn = 14, .endFrame = 15}}},
        // The room view's box only opens a moment; once the bar is in it stands open.
        StagedClip{.at = {"", "", "sjtrjythythsrcopy4_223"},
                   .stages = {{.frame = 1}, {.frame = 2}, {.frame = 20, .when = {"bar_hit1"}}},
                   .timeline = {.inputOff = 0, .steps = {{.frame = 2, .after = 500, .afterFrame = 1}}}},
        copy("ShelfBarCopy", "bar_hit1", 15),
        shelfButton("zoom15", "close15.self"),
        shelfButton("main2", "room2.kioicopy_222"),
    };
}

} // namespace

Instances kitRows() {
    return joined({locks(), targets(), clues(), shelf(),
                   keyLock({"zoom13", "close13.lock1", "eminemcopy_301"}, "key_hit3", true),
                   keyLock({"zoom13", "close13.lock2", "eminemcopy_302"}, "key_hit4", true),
                   keyLock({"", "", "eminemcopy2_273"}, "key_hit3", false),
                   keyLock({"", "", "eminemcopy2_275"}, "key_hit4", false)});
}

} // namespace level11
