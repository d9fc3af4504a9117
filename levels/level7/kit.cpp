// Level 7's clips as kit rows: the pick-ups, the drop targets and their stages, the scroll and the
// drawer, the witch, the chocolates, the exit door and the six dial locks with their room copies.
#include "engine/api/kit.h"

#include "engine/api/preset.h"
#include "levels/level7/level7.h"

namespace level7 {

using namespace engine::kit;

namespace {

constexpr const char* kPickSound = "itemcollect_7";
constexpr const char* kPressSound = "ClickSnd1";
constexpr Millis kLockDelay = 400;

const PickupPreset take{{.child = "pt1", .sound = kPickSound, .press = engine::Press::Click}};

// A clip of the view named by its class, holding its item as `pt1`.
PickupClip lying(const char* view, const char* cls, int item, const char* flag) {
    return PickupClip{.at = {view, cls, ""}, .pickups = {take(item, flag)}};
}

// The key in the key wall and its second picture, which goes with it.
Pickup key() {
    Pickup p = take(Key7, "key_taken1");
    p.hidesWith = {"pt2"};
    return p;
}

LentReturn axeBack() {
    return {Axe, "axe_hit", 5, {}};
}
LentReturn knifeBack() {
    return {Knife, "knife_hit", 2, {}};
}

// A drop target: input off from frame 2, on at its end frame, which may give items.
ItemUseClip target(const char* view, const char* path, const char* useFlag, int end,
                   std::vector<Pickup> pickups, std::vector<FrameStep> steps = {}, int inputOn = 0) {
    return ItemUseClip{.kit = {.at = {view, path, ""},
                               .doneFlag = useFlag,
                               .timeline = {.inputOff = 2,
                                            .inputOn = inputOn == 0 ? end : inputOn,
                                            .endFrame = end,
                                            .pickups = std::move(pickups),
                                            .steps = std::move(steps)}}};
}

// One of the four pumpkins of "main3": the axe splits it and it offers a symbol.
ItemUseClip pumpkin(const char* view, const char* useFlag, int end, int symbol, const char* taken) {
    return target(view, "pumpkin", useFlag, end, {take(symbol, taken)},
                  {{.frame = 2, .sound = "miss"}, {.frame = end, .lent = axeBack()}});
}

std::vector<Consume> consumed(std::initializer_list<int> items) {
    std::vector<Consume> c;
    for (int item : items) {
        c.push_back({item, ""});
    }
    return c;
}

// A dial lock's close-up copy `KAnim`: "ClickSnd1" on each press, input off at once on success and
// "Slide" 400 ms later; input back at its end frame, which uses up the clue items and offers one.
DialLock lock(const char* view, const char* done, std::vector<std::string> gate, std::vector<int> code,
              int end, Pickup inside, std::initializer_list<int> uses) {
    return DialLock{.kit = {.at = {view, "KAnim", ""},
                            .press = engine::Press::Click,
                            .pressSound = kPressSound,
                            .doneFlag = done,
                            .gate = {.flags = std::move(gate)},
                            .solve = {.inputOff = true},
                            .opening = {.delay = kLockDelay, .sound = "Slide"},
                            .timeline = {.inputOff = 2,
                                         .inputOn = end,
                                         .endFrame = end,
                                         .pickups = {std::move(inside)},
                                         .steps = {{.frame = end, .consume = consumed(uses)}}}},
                    .target = std::move(code)};
}

// The same lock shown in its room view: silent, input unchanged until frame 2 and back one frame
// before the end; its dials may sit elsewhere and want other faces.
DialLock roomCopy(DialLock closeup, const char* view, const char* cls, std::vector<int> code,
                  int firstDial = 1) {
    DialLock copy = std::move(closeup);
    copy.firstDial = firstDial;
    copy.kit.at = {view, cls, ""};
    copy.kit.pressSound.clear();
    copy.kit.solve.inputOff = false;
    copy.kit.opening.sound.clear();
    copy.kit.timeline.inputOn = copy.kit.timeline.endFrame - 1;
    copy.target = std::move(code);
    return copy;
}

// A wrapped chocolate of the panel: shown once taken, unwrapped by a press (its clue), wrapped again.
ClueClip chocolate(int j) {
    const std::string n = std::to_string(j);
    return ClueClip{.at = {"iner7", "Symbol163_395.N" + n, ""},
                    .flagFrame = 2,
                    .flag = "Clue" + std::to_string(j + 3) + "_Saw",
                    .returnsToStart = true,
                    .pressAdvances = true,
                    .pressSound = "candy",
                    .shownWhen = "chocolate_taken" + n};
}

} // namespace

Instances kitRows() {
    const DialLock lock2 = lock("zoom28", "num2_Corrected", {"Clue2_Saw"}, {3, 4, 5, 6}, 15,
                                take(Scroll, "scroll_taken1"), {Symbol24, Symbol25, Symbol29, Symbol30});
    const DialLock lock3 = lock("zoom29", "num3_Corrected", {"Clue3_Saw"}, {8, 10, 5}, 13,
                                take(Symbol32, "doorsymbol_taken1"), {Scroll});
    const DialLock lock4 =
        lock("zoom33", "num4_Corrected", {"Clue4_Saw", "Clue5_Saw", "Clue6_Saw", "Clue7_Saw", "Clue8_Saw"},
             {5, 8, 3, 6, 10}, 11, take(Paper, "cluepaper_taken1"),
             {Chocolate9, Chocolate33, Chocolate34, Chocolate37, Chocolate45});
    // Lock 6's close-up has the dials N3 to N5; the room copies of locks 3 and 6 have N2 to N4.
    DialLock lock6 =
        lock("zoom35", "num6_Corrected", {"Clue14_Saw"}, {2, 5, 1}, 14, take(Symbol38, "doorsymbol_taken3"),
             {Pumpkin13, Pumpkin22, Pumpkin23, Pumpkin26, Pumpkin27});
    lock6.firstDial = 3;
    Instances rows = {
        // The items lying in the close-ups.
        lying("zoom1", "Symbol5_55", Broomstick, "broomstick_taken1"),
        lying("zoom2", "Symbol7_84", Knife, "knife_taken1"),
        lying("zoom2", "Symbol8_59", Plier, "plier_taken1"),
        lying("zoom3", "Symbol9_87", Steel, "steel_taken1"),
        lying("zoom4", "Symbol10_89", Rope5, "rope_taken1"),
        lying("zoom4", "Symbol11_91", Axe, "axe_taken1"),
        lying("zoom22", "Symbol98_93", Pumpkin28, "eyepumpkin_taken1"),
        lying("zoom8", "Symbol15_275", Ball, "crystalball_taken1"),
        lying("zoom9", "Symbol16_279", Chocolate9, "chocolate_taken1"),
        lying("zoom9", "Symbol24copy3_277", Matchbox, "matchbox_taken1"),
        lying("zoom10", "Symbol20_281", Camphor, "camphor_taken1"),
        lying("zoom13", "Symbol22_285", Eye, "eye_taken1"),
        lying("zoom13", "Symbol21_300", Pumpkin13, "cluepumpkin_taken1"),
        lying("zoom17", "Symbol55_293", Eye, "eye_taken7"),
        lying("zoom17", "Symbol78_295", Eye, "eye_taken8"),
        lying("zoom17", "Symbol42copy_291", Pumpkin22, "cluepumpkin_taken2"),
        lying("zoom17", "Symbol38copy2_289", Pumpkin23, "cluepumpkin_taken3"),
        lying("zoom19", "Symbol40_296", Eye, "eye_taken4"),
        lying("zoom20", "Symbol43copy2_364", Pumpkin27, "cluepumpkin_taken5"),
        lying("zoom32", "Symbol136_298", Chocolate34, "chocolate_taken3"),
        lying("zoom40", "Symbol160_287", Chocolate45, "chocolate_taken5"),
        lying("zoom18", "Symbol23_329", Eye, "eye_taken2"),
        lying("zoom21", "Symbol43_333", Eye, "eye_taken5"),
        lying("zoom30", "Symbol101_312", Chocolate33, "chocolate_taken2"),
        lying("zoom34", "Symbol157_345", Chocolate37, "chocolate_taken4"),
        lying("zoom34", "Symbol26_331", Eye, "eye_taken3"),

        // The broom, the steel and the hook assembly of the inner views.
        target("iner1", "broomstick", "knife_hit1", 82,
               {take(Stick, "stick_taken1"), take(Rope41, "rope_taken2", "pt2")},
               {{.frame = 82, .lent = knifeBack()}}),
        target("iner2", "steel", "plier_hit1", 24, {take(Hook42, "steel_taken2")},
               {{.frame = 2, .sound = "gear"}}),
        StagedClip{.at = {"iner3", "hook", ""},
                   .stages = {{.label = "s3", .when = {"stick_hit1"}},
                              {.frame = 37, .when = {"rope_hit1"}, .pickups = {take(Hook43, "hook_taken1")}}},
                   .timeline = {.inputOff = 2,
                                .steps = {{.frame = 13, .inputOn = true},
                                          {.frame = 14, .sound = "rope", .inputOff = true},
                                          {.frame = 37, .inputOn = true}}}},
        // The wooden wall (the axe's first stroke) and the key wall behind it.
        target("zoom5", "wall", "axe_hit1", 68, {},
               {{.frame = 10, .sound = "wood"},
                {.frame = 15, .sound = "wood"},
                {.frame = 30, .sound = "wood"},
                {.frame = 68, .lent = axeBack()}}),
        target("zoom6", "wall", "hook_hit1", 36, {key()}),
        // Their copies, silent, no messages: the hub's wall under the hotspot of "zoom5", its key niche
        // below the hole; the wooden wall's close-up shows the niche too, a key wall copy in each view
        // so that one key is offered once in each.
        target("main1", "Symbol142_95", "axe_hit1", 68, {}, {{.frame = 68, .lent = axeBack()}}, 67),
        target("main1", "Symbol67_354", "hook_hit1", 36, {key()}),
        target("zoom5", "Symbol67_98", "hook_hit1", 36, {key()}, {}, 35),
        // The doors to "main2" and "main3".
        target("zoom7", "door", "key_hit1", 35, {}, {{.frame = 22, .sound = "Slide1"}}),
        target("zoom14", "door", "key_hit2", 33, {}, {{.frame = 21, .sound = "Slide1"}}),
        // The ritual fire: camphor, matchbox, ball; its end is lock 1's clue.
        StagedClip{.at = {"zoom11", "fire", ""},
                   .stages = {{.label = "s3", .when = {"camphor_hit1"}},
                              {.label = "s5", .when = {"matchbox_hit1"}},
                              {.frame = 138, .when = {"crystalball_hit1"}, .sets = {"Clue1_Saw"}}},
                   .timeline = {.inputOff = 2,
                                .steps = {{.frame = 26, .inputOn = true},
                                          {.frame = 27, .sound = "fire", .inputOff = true},
                                          {.frame = 94, .inputOn = true},
                                          {.frame = 95, .inputOff = true},
                                          {.frame = 138, .inputOn = true}}}},
        // The pot, in its room and in its close-up.
        target("main2", "pot", "magicstick_hit1", 134, {take(Key47, "key_taken2")},
               {{.frame = 18, .sound = "ghost"}}),
        target("zoom13", "pot", "magicstick_hit1", 134, {take(Key47, "key_taken2")}),
        // The carved pumpkin: the knife, eight eyes, the rope.
        StagedClip{
            .at = {"iner4", "pumpkin", ""},
            .stages = {{.label = "s3", .when = {"knife_hit2"}},
                       {.label = "s4", .when = {"eyehitsolved"}},
                       {.frame = 163,
                        .when = {"rope_hit2"},
                        .pickups = {take(PumpkinWithEyes, "pumpkinwitheye_taken1")}}},
            .timeline = {.inputOff = 2,
                         .steps =
                             {{.frame = 1, .sockets = {"eye_hit", 8}},
                              {.frame = 5, .sound = "knife"},
                              {.frame = 134, .inputOn = true, .lent = knifeBack(), .sockets = {"eye_hit", 8}},
                              {.frame = 135, .inputOn = true},
                              {.frame = 136, .inputOff = true},
                              {.frame = 163, .inputOn = true}}}},
        pumpkin("zoom18", "axe_hit2", 36, Symbol24, "symbol_taken1"),
        pumpkin("zoom21", "axe_hit3", 36, Symbol25, "symbol_taken2"),
        pumpkin("zoom24", "axe_hit4", 35, Symbol29, "symbol_taken3"),
        pumpkin("zoom25", "axe_hit5", 37, Symbol30, "symbol_taken4"),
        // The four symbols together are lock 2's clue.
        StagedClip{.at = {"iner5", "Symbol162_393", ""},
                   .stages = {{.frame = 2,
                               .when = {"symbol_taken1", "symbol_taken2", "symbol_taken3", "symbol_taken4"},
                               .sets = {"Clue2_Saw"}}},
                   .timeline = {.inputOff = 0, .steps = {{.frame = 1, .sockets = {"symbol_taken", 4}}}}},
        // The clue pumpkins: pumpkin 22, then 23; their end is lock 6's clue.
        StagedClip{.at = {"iner9", "pumpkin", ""},
                   .stages = {{.label = "s3", .when = {"pumpkin_hit1"}},
                              {.label = "s5", .when = {"pumpkin_hit2"}, .sets = {"Clue14_Saw"}}},
                   .timeline = {.inputOff = 2,
                                .steps = {{.frame = 15, .inputOn = true},
                                          {.frame = 16, .inputOff = true},
                                          {.frame = 30, .inputOn = true}}}},
        // The scroll (lock 3's clue) and the drawer with the sixth eye.
        DrawerClip{
            .kit = {.at = {"iner6", "Symbol14copy_394", ""},
                    .press = engine::Press::Click,
                    .doneFlag = "open1",
                    .timeline = {.inputOff = 2, .inputOn = 16, .endFrame = 16, .endFlags = {"Clue3_Saw"}}},
            .sets = {"Clue3_Saw"}},
        DrawerClip{.kit = {.at = {"zoom16", "Symbol61_337", ""},
                           .press = engine::Press::Click,
                           .doneFlag = "open2",
                           .timeline = {.inputOff = 2,
                                        .inputOn = 53,
                                        .endFrame = 53,
                                        .pickups = {take(Eye, "eye_taken6")}}}},
        // The witch: the pumpkin with eyes buys the fourth symbol; her copy in "main1" shows the same.
        [] {
            ItemUseClip witch =
                target("zoom37", "beldam", "eyes_hit1", 38, {take(Symbol46, "doorsymbol_taken4")});
            witch.pressPlays = {.part = "mc", .plays = "m1"};
            return witch;
        }(),
        target("main1", "Symbol71copy_43", "eyes_hit1", 38, {take(Symbol46, "doorsymbol_taken4")}, {}, 37),
        // The exit door: four symbols, then it opens (again on every entry) and completes task 3 once.
        TaskClip{.kit = {.at = {"zoom37", "door", ""},
                         .doneFlag = "doorsymbolhitsolved",
                         .opening = {.playFromFrame = 2},
                         .timeline = {.inputOff = 2,
                                      .endFrame = 55,
                                      .steps = {{.frame = 1, .sockets = {"doorsymbol_hit", 4}}}}},
                 .task = 3,
                 .progress = false,
                 .replayOnEntry = true},
        // Its copy under the hub's hotspot of "zoom37": once the door is solved, entering the hub
        // sends the game to the door's close-up, where the opening plays.
        ClueClip{.at = {"main1", "Symbol70copy_371", ""},
                 .playsWhen = {"doorsymbolhitsolved"},
                 .timeline = {.inputOff = 2,
                              .endFrame = 25,
                              .steps = {{.frame = 1, .sockets = {"doorsymbol_hit", 4}},
                                        {.frame = 2, .afterView = "zoom37"}}}},
        // The dial locks.
        lock("zoom12", "num1_Corrected", {"Clue1_Saw"}, {7, 5, 6, 8}, 14,
             take(MagicStick, "magicstick_taken1"), {}),
        lock2,
        roomCopy(lock2, "main3", "Symbol12copy_71", {3, 4, 5, 6}),
        lock3,
        roomCopy(lock3, "main3", "Symbol27_320", {6, 10, 6}, 2),
        lock4,
        roomCopy(lock4, "main3", "Symbol24_316", {1, 2, 4, 5, 3}),
        lock("zoom34", "num5_Corrected", {"Clue9_Saw"}, {2, 4, 5, 6}, 12, take(Symbol36, "doorsymbol_taken2"),
             {Paper}),
        lock6,
        roomCopy(lock6, "main2", "Symbol44_257", {4, 2, 5}, 2),
    };
    for (int j = 1; j <= 5; ++j) {
        rows.push_back(chocolate(j));
    }
    return rows;
}

} // namespace level7
