// Level 8's puzzles as kit rows: the ten code locks, the key locks and the door, the drawers and
// openers, the battery holder and the coin box, the TV, the flower, the two-dial box and the remote.
#include "engine/api/kit.h"

#include "engine/api/preset.h"
#include "levels/level8/level8.h"

namespace level8 {

using namespace engine::kit;
using engine::Press;

namespace {

constexpr const char* kPickSound = "itemcollect_8";
constexpr const char* kKeySound = "KeyOpen";
constexpr Millis kLockDelay = 300;
constexpr Millis kSetDelay = 500;

// A pick-up part of a clip; the clip's own progress step comes with every one but the two-dial box's.
const PickupPreset take{{.child = "pt1", .sound = kPickSound, .progress = true, .press = Press::Click}};
// A pick-up the engine alone counts.
const PickupPreset takeNoStep = from(take, [](PickupPreset& p) { p.shared.progress = false; });

Place at(const char* view, const char* cls) {
    return {view, cls, cls};
}

// The code locks of their sounding form: every press clicks, the gate is tested only by the check,
// input goes off at the solving press and "Slide1" comes 300 ms later with the opening. A lock hides
// the view's puzzle-hint panel at the solving press or at the opening's frame 2.
const DialLock kLock = {.kit = {.press = Press::Click,
                                .pressSound = "ClickSnd1",
                                .solve = {.inputOff = true},
                                .opening = {.delay = kLockDelay, .sound = "Slide1"}}};

// The silent copy of a lock, under the close-up's hotspot in a room view: it arms its dials only when
// the gate holds as it is shown, presses make no sound, input stays on, the opening comes 300 ms later
// without sound, no step of its own and no panel; it shows the same flags as its sounding copy.
DialLock quietLock(DialLock d, const char* view, const char* cls) {
    d.kit.at = at(view, cls);
    d.kit.pressSound.clear();
    d.kit.gate.armOnly = true;
    d.kit.solve = {.consume = d.kit.solve.consume};
    d.kit.opening.sound.clear();
    d.kit.timeline.steps.clear();
    d.kit.timeline.pickups.front().progress = false;
    return d;
}

// A key lock: its drop rule plays it; input off from frame 2 to one frame before its end, where the
// key leaves the bar and the clip gives its items or sets its clue.
ItemUseClip keyLock(const char* view, const char* path, const char* cls, const char* flag, int key, int last,
                    std::vector<FrameStep> sounds, std::vector<Pickup> pickups,
                    std::vector<std::string> clues = {}) {
    sounds.push_back({.frame = last, .consume = {{key, ""}}});
    return ItemUseClip{.kit = {.at = {view, path, cls},
                               .doneFlag = flag,
                               .timeline = {.inputOff = 2,
                                            .inputOn = last - 1,
                                            .endFrame = last,
                                            .pickups = std::move(pickups),
                                            .endFlags = std::move(clues),
                                            .steps = std::move(sounds)}}};
}

// A drawer or opener: each press of its handle toggles the flag; it opens with input off.
DrawerClip drawer(const char* view, const char* path, const char* cls, const char* flag, int open, Timeline t,
                  const char* sound = "ClickSnd1") {
    t.inputOff = 2;
    t.inputOn = open - 1;
    t.endFrame = open;
    return DrawerClip{
        .kit = {.at = {view, path, cls}, .press = Press::Click, .doneFlag = flag, .timeline = t},
        .sound = sound};
}

// A plain timeline without flags: stop at 1, input off at 2, on one frame before its end.
ItemUseClip plain(const char* view, const char* path, const char* cls, int last,
                  std::vector<FrameStep> steps = {}) {
    return ItemUseClip{
        .kit = {.at = {view, path, cls},
                .timeline = {.inputOff = 2, .inputOn = last - 1, .endFrame = last, .steps = steps}}};
}

// The locks, each followed by its silent copy where it has one (the one-class locks have none).
Instances locks() {
    const DialLock lock1 = from(kLock, [](DialLock& l) {
        l.kit.at = at("zoom5", "DDDDcopy_265");
        l.kit.doneFlag = "puzzlesolved1";
        l.kit.gate.flags = {"Clue1_saw"};
        l.kit.timeline = {.inputOn = 19,
                          .endFrame = 20,
                          .pickups = {take(CluePaper4, "clue_taken1")},
                          .steps = {{.frame = 2, .hide = {"hint25"}}}};
        l.target = {2, 4, 1, 3};
        l.start = {5, 5, 5, 5};
    });
    const DialLock lock3 = from(kLock, [](DialLock& l) {
        l.kit.at = at("zoom9", "gfgfggfgfgfgfcopy4_275");
        l.kit.doneFlag = "puzzlesolved3";
        l.kit.gate.flags = {"Clue3_saw"};
        l.kit.timeline = {.inputOn = 19, .endFrame = 20, .pickups = {take(Battery, "battery_taken1")}};
        l.target = {7, 4, 6, 9};
    });
    const DialLock lock4 = from(kLock, [](DialLock& l) {
        l.kit.at = at("zoom12", "gfgfggfgfgfgfcopy5_289");
        l.kit.doneFlag = "puzzlesolved4";
        l.kit.gate.flags = {"Clue4_saw"};
        l.kit.timeline = {.inputOn = 19,
                          .endFrame = 20,
                          .pickups = {take(CluePaper8, "clue_taken2")},
                          .steps = {{.frame = 2, .hide = {"hint15"}}}};
        l.target = {4, 3, 1, 2};
        l.start = {5, 5, 5, 5};
    });
    const DialLock lock8 = from(kLock, [](DialLock& l) {
        l.kit.at = at("zoom19", "kkokkkkeddkeegcopy3_322");
        l.kit.doneFlag = "puzzlesolved8";
        l.kit.gate.flags = {"Clue8_saw"};
        l.kit.timeline = {.inputOn = 19,
                          .endFrame = 20,
                          .pickups = {take(Coin, "coin_taken2")},
                          .steps = {{.frame = 2, .hide = {"hint8"}}}};
        l.target = {1, 2, 3, 4};
        l.start = {2, 1, 1, 1};
    });
    const DialLock lock10 = from(kLock, [](DialLock& l) {
        l.kit.at = at("zoom26", "kkokkkkeddkeegcopy4_355");
        l.kit.doneFlag = "puzzlesolved10";
        l.kit.gate.flags = {"Clue10_saw", "Clue13_saw"};
        l.kit.solve = {.progress = true, .consume = {{PhoneBook, ""}}, .inputOff = true};
        l.kit.timeline = {.inputOn = 19,
                          .endFrame = 20,
                          .pickups = {take(Key24, "key_taken6")},
                          .steps = {{.frame = 2, .hide = {"hint12"}}}};
        l.target = {5, 2, 3, 4, 1, 6};
    });
    return {
        lock1,
        quietLock(lock1, "main1", "DDDD_65"),
        from(kLock,
             [](DialLock& l) {
                 l.kit.at = at("zoom7", "gfgfggfgfgfgfcopy_209");
                 l.kit.doneFlag = "puzzlesolved2";
                 l.kit.gate.flags = {"Clue2_saw", "Clue12_saw"};
                 l.kit.solve = {
                     .progress = true, .consume = {{CluePaper4, ""}}, .hide = {"hint1"}, .inputOff = true};
                 l.kit.timeline = {.inputOn = 19, .endFrame = 20, .pickups = {take(Key5, "key_taken2")}};
                 l.target = {3, 5, 12, 8, 11};
             }),
        lock3,
        quietLock(lock3, "main2", "gfgfggfgfgfgfcopy2_217"),
        lock4,
        quietLock(lock4, "main2", "gfgfggfgfgfgfcopy3_212"),
        from(kLock,
             [](DialLock& l) {
                 l.kit.at = at("zoom13", "gfgfggfgfgfgf_214");
                 l.kit.doneFlag = "puzzlesolved5";
                 l.kit.gate.flags = {"Clue5_saw"};
                 l.kit.solve = {.consume = {{CluePaper8, ""}}, .hide = {"hint2"}, .inputOff = true};
                 l.kit.timeline = {.inputOn = 15, .endFrame = 16, .pickups = {take(Key9, "key_taken3")}};
                 l.target = {7, 3, 5};
             }),
        from(
            kLock,
            [](DialLock& l) {
                l.kit.at = at("zoom15", "DDDDcopy2_60");
                l.kit.doneFlag = "puzzlesolved6";
                l.kit.gate.flags = {"Clue6_saw"};
                l.kit.solve = {
                    .consume = {{Egg10, ""}, {Egg11, ""}, {Egg12, ""}, {Egg13, ""}, {Egg14, ""}, {Egg15, ""}},
                    .hide = {"hint3"},
                    .inputOff = true};
                l.kit.timeline = {.inputOn = 19, .endFrame = 20, .pickups = {take(Key16, "key_taken4")}};
                l.target = {10, 2, 4};
            }),
        from(kLock,
             [](DialLock& l) {
                 l.kit.at = at("zoom17", "hhhhrthcopy2_241");
                 l.kit.doneFlag = "puzzlesolved7";
                 l.kit.gate.flags = {"Clue7_saw"};
                 l.kit.solve = {.consume = {{CluePaper17, ""}}, .hide = {"hint4"}, .inputOff = true};
                 l.kit.timeline = {.inputOn = 19, .endFrame = 20, .pickups = {take(Coin, "coin_taken1")}};
                 l.target = {2, 3, 2, 4};
             }),
        lock8,
        quietLock(lock8, "main2", "kkokkkkeddkeeg_207"),
        from(kLock,
             [](DialLock& l) {
                 l.kit.at = at("zoom22", "uiuytddd_219");
                 l.kit.doneFlag = "puzzlesolved9";
                 l.kit.gate.flags = {"Clue9_saw"};
                 l.kit.solve.progress = true;
                 l.kit.timeline = {.inputOn = 19,
                                   .endFrame = 20,
                                   .pickups = {take(Coin, "coin_taken3")},
                                   .steps = {{.frame = 2, .hide = {"hint10"}}}};
                 l.target = {3, 6, 9, 2};
             }),
        lock10,
        quietLock(lock10, "main2", "kkokkkkeddkeegcopy_204"),
    };
}

// The second copies of the coin box, the TV, the remote and the battery, and the egg display, each
// under its close-up's hotspot in a room view: they show the same flags, without sound, panel, item
// use or steps of their own (only the battery's pick-up keeps its step).
Instances roomCopies() {
    // Sockets taking no item: this box is filled only through the close-up's.
    std::vector<SocketSet::Socket> sockets = {{"c1", 0}, {"c2", 0}, {"c3", 0}};
    return {
        SocketSet{.kit = {.at = at("main1", "Symbol28copy_68"),
                          .doneFlag = "coin_hit",
                          .timeline = {.inputOff = 2,
                                       .inputOn = 19,
                                       .endFrame = 20,
                                       .pickups = {takeNoStep(Key22, "key_taken5")}}},
                  .sockets = sockets,
                  .prefix = "coin_hit"},
        ItemUseClip{
            .kit = {.at = at("main3", "vgfhj_222"),
                    .doneFlag = "remote_hit1",
                    .timeline = {.inputOff = 2, .inputOn = 29, .endFrame = 30, .endFlags = {"Clue9_saw"}}}},
        PickupClip{.at = at("main1", "aghrhethbtrh_43"), .pickups = {takeNoStep(Remote, "remote_taken1")}},
        PickupClip{.at = at("main1", "Symbol1copy8_55"), .pickups = {take(Battery, "battery_taken2")}},
        StagedClip{.at = at("main3", "eggsss_380"),
                   .timeline = {.inputOff = 0},
                   .pictures = {{"e1", "egg_taken1"}, {"e2", "egg_taken2"}, {"e3", "egg_taken3"}}},
    };
}

} // namespace

Instances kitRows() {
    Instances rows = locks();
    for (Instance& row : roomCopies()) {
        rows.push_back(std::move(row));
    }
    const std::vector<std::string> eggClue = {"open6", "open7", "open8", "open9", "open10", "open11"};
    Instances rest = {
        // The key locks and the exit door.
        keyLock("zoom2", "draw1", "hhhhrth_252", "key_hit1", Key1, 30, {{.frame = 2, .sound = kKeySound}},
                {take(Passport, "pasport_taken1")}),
        keyLock("zoom8", "wall", "kjkjohjdkkd_226", "key_hit2", Key5, 35, {{.frame = 9, .sound = kKeySound}},
                {}, {"Clue3_saw"}),
        keyLock(
            "zoom14", "draw2", "hhhhrthcopy_236", "key_hit3", Key9, 30, {{.frame = 8, .sound = kKeySound}},
            {take(Egg10, "egg_taken1"), take(Egg11, "egg_taken2", "pt2"), take(Egg12, "egg_taken3", "pt3")}),
        keyLock("zoom16", "clock", "hgtkey_197", "key_hit4", Key16, 30, {{.frame = 9, .sound = kKeySound}},
                {take(CluePaper17, "clue_taken3")}),
        keyLock("zoom24", "locker", "aacopy_244", "key_hit5", Key22, 30,
                {{.frame = 8, .sound = kKeySound}, {.frame = 16, .sound = "Slide1"}},
                {take(PhoneBook, "dairy_taken1")}),
        TaskClip{.kit = {.at = {"zoom27", "door", "doorrrrr_257"},
                         .doneFlag = "key_hit6",
                         .timeline = {.inputOff = 2,
                                      .inputOn = 33,
                                      .endFrame = 34,
                                      .steps = {{.frame = 10, .sound = kKeySound},
                                                {.frame = 15, .sound = "dooropen_8"}}}},
                 .task = 3,
                 .consume = Key24,
                 .progress = true},
        // The drawers and openers.
        [] {
            DrawerClip d =
                drawer("zoom1", "YKDXYTKUKUYDSDS_38", "YKDXYTKUKUYDSDS_38", "open1", 20,
                       {.pickups = {take(Key1, "key_taken1")}, .steps = {{.frame = 5, .sound = "Slide1"}}});
            d.progressPerPress = true;
            return d;
        }(),
        [] {
            DrawerClip d = drawer("zoom3", "klkj_200", "klkj_200", "open2", 20,
                                  {.pickups = {take(Button, "button_taken1")}}, "");
            d.kit.gate = {.flags = {"Clue11_saw"}};
            d.progressPerPress = true;
            d.consume = {{Passport, ""}};
            return d;
        }(),
        drawer("iner1", "pass_376", "pass_376", "open5", 25, {.endFlags = {"Clue11_saw"}}),
        drawer("iner4", "Symbol7_381", "Symbol7_381", "open6", 15,
               {.endFlags = {"Clue6_saw"}, .endWhen = eggClue}),
        drawer("iner4", "Symbol8_382", "Symbol8_382", "open7", 15,
               {.endFlags = {"Clue6_saw"}, .endWhen = eggClue}),
        drawer("iner4", "Symbol9_383", "Symbol9_383", "open8", 15,
               {.endFlags = {"Clue6_saw"}, .endWhen = eggClue}),
        drawer("iner6", "pokok_384", "pokok_384", "open12", 15,
               {.endFlags = {"Clue10_saw"}, .steps = {{.frame = 2, .sound = "Mbookpoen"}}}),
        // The battery holder: both sockets filled with the stack used up light it 500 ms later.
        SocketSet{.kit = {.at = {"zoom11", "led", "jhjhjhgggtdmnji_229"},
                          .doneWhenAll = {"battery_hit1", "battery_hit2"},
                          .opening = {.delay = kSetDelay},
                          .timeline = {.inputOff = 2,
                                       .inputOn = 20,
                                       .endFrame = 21,
                                       .endFlags = {"Clue4_saw"},
                                       .steps = {{.frame = 21, .consume = {{Battery, ""}}}}}},
                  .sockets = {{"b1", Battery}, {"b2", Battery}},
                  .prefix = "battery_hit",
                  .stackedItem = Battery,
                  .fillSound = "Mbateery",
                  .usedList = "Tkinkhit11",
                  .socketInputOff = 2,
                  .socketInputOn = 14},
        // The coin box: the third coin sets `coin_hit`; 500 ms later it opens on key 22.
        SocketSet{.kit = {.at = {"zoom23", "box", "Symbol28copy2_347"},
                          .doneFlag = "coin_hit",
                          .opening = {.delay = kSetDelay},
                          .timeline = {.inputOff = 2,
                                       .inputOn = 19,
                                       .endFrame = 20,
                                       .pickups = {take(Key22, "key_taken5")},
                                       .steps = {{.frame = 2, .hide = {"hint11"}},
                                                 {.frame = 20, .consume = {{Coin, ""}}}}}},
                  .sockets = {{"c1", Coin}, {"c2", Coin}, {"c3", Coin}},
                  .prefix = "coin_hit",
                  .stackedItem = Coin,
                  .usedList = "Tkinkhit12",
                  .socketInputOff = 2,
                  .socketInputOn = 14},
        // The TV wakes with the remote and shows its code.
        ItemUseClip{.kit = {.at = {"zoom21", "tv", "vgfhjcopy_331"},
                            .doneFlag = "remote_hit1",
                            .timeline = {.inputOff = 2,
                                         .inputOn = 29,
                                         .endFrame = 30,
                                         .endFlags = {"Clue9_saw"},
                                         .steps = {{.frame = 2, .hide = {"hint9"}},
                                                   {.frame = 3, .sound = "Mtv"},
                                                   {.frame = 15, .sound = "Mtv1"},
                                                   {.frame = 30, .consume = {{Remote, ""}}}}}}},
        // The flower: its button socket ends by sending it to frame 2, where it shows its clue and
        // replays its colours on every entry once the button is in.
        StagedClip{.at = {"zoom4", "flower", "FLOWER_113_223"},
                   .stages = {{.frame = 2,
                               .when = {"button_hit1"},
                               .sets = {"Clue1_saw"},
                               .consume = {{Button, ""}}}},
                   .timeline = {.inputOff = 0, .steps = {{.frame = 2, .play = "btncolor"}}}},
        plain("zoom4", "flower.btn", "Symbol2copy_224", 20, {{.frame = 20, .parentFrame = 2}}),
        plain("zoom4", "flower.btncolor", "Symbol3_225", 20),
        // The two-dial battery box, always found open (main1 and its own view set `open4`).
        DialLock{.kit = {.at = at("zoom10", "Symbol1copy65_132"),
                         .press = Press::Click,
                         .doneFlag = "open4",
                         .opening = {.delay = kLockDelay},
                         .timeline = {.inputOff = 2,
                                      .inputOn = 19,
                                      .endFrame = 20,
                                      .pickups = {takeNoStep(Battery, "battery_taken2")}}},
                 .target = {3, 7}},
        // The remote.
        PickupClip{.at = at("zoom20", "aghrhethbtrhcopy_330"), .pickups = {take(Remote, "remote_taken1")}},
    };
    for (auto& r : rest) {
        rows.push_back(std::move(r));
    }
    return rows;
}

} // namespace level8
