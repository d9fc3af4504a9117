// Level 12's clips as kit rows: the seven code locks (both copies of six), the flip clue, the press panel
// and its sockets, the drop targets, the reveals, the socket clips of the balls and eggs, the pick-ups,
// the exit door and the second copies in the room views.
#include "engine/api/hints.h"
#include "engine/api/preset.h"
#include "engine/api/row_lists.h"
#include "levels/level12/level12.h"

#include <string>
#include <utility>

namespace level12 {

using namespace engine::kit;

namespace {

constexpr const char* kPickSound = "itemcollect_12";

// Every pick-up but the second copies steps progress itself; the engine counts none.
const PickupPreset take{{.child = "mc", .sound = kPickSound, .progress = true}};

PickupClip pickup(int zoom, const char* cls, int item, const char* flag) {
    const std::string view = "zoom" + std::to_string(zoom);
    return {.at = {view, "close" + std::to_string(zoom) + "." + cls, cls}, .pickups = {take(item, flag, "")}};
}

// A pick-up after whose take its clip plays on, 200 ms later, from `from` to `stop` (a cover closing).
Pickup closingAfter(Pickup p, int from, int stop) {
    p.playOnFromFrame = from;
    p.playOnDelay = 200;
    p.playOnStop = stop;
    return p;
}

Place at(int zoom, const char* child, const char* cls) {
    return {"zoom" + std::to_string(zoom), "close" + std::to_string(zoom) + "." + child, cls};
}

Place inner(int n, const char* child, const char* cls) {
    return {"iner" + std::to_string(n), "inner" + std::to_string(n) + "." + child, cls};
}

// A lock of dials `n1` .. checked at its handle `lockMc`: "ClickSnd1" on each press, input off at the
// opening, "Slide1" and the opening 300 ms later; its end frame offers the reward.
const DialLock kLock = {.kit = {.pressSound = "ClickSnd1",
                                .solve = {.progress = true, .inputOff = true},
                                .opening = {.delay = 300, .sound = "Slide1"}},
                        .dialPrefix = "n",
                        .handle = "lockMc",
                        .checkOnPress = false,
                        .handleAfterDial = true};

// The copy without a handle, under the close-up's hotspot in its room view, checks at every dial
// press; all else is its handle lock's.
DialLock roomCopy(const DialLock& lock, const char* room, const char* cls) {
    return from(lock, [&](DialLock& d) {
        d.kit.at = {room, cls, cls};
        d.handle.clear();
        d.checkOnPress = true;
        d.handleAfterDial = false;
    });
}

Instances locks() {
    const DialLock lock1 = from(kLock, [](DialLock& l) {
        l.kit.at = at(7, "Symbol7copy10_314", "Symbol7copy10_314");
        l.kit.doneFlag = "puzzlesolved1";
        l.kit.gate.flags = hits(1, 4);
        l.kit.solve.consume = {{WaterBottle, ""}}; // the examined item whose view held the gate
        l.kit.solve.hideOverlays = true;
        l.kit.timeline = {.inputOn = 22,
                          .endFrame = 22,
                          .pickups = {take(OilBottle, "oilbattle_taken", "Symbol52copy9_78.mc")},
                          .steps = {hintPanelAt(2, 1)}};
        l.target = {2, 9, 4, 6};
        l.start = {1, 1, 1, 1};
    });
    const DialLock lock2 = from(kLock, [](DialLock& l) {
        l.kit.at = at(9, "Symbol11copy10_336", "Symbol11copy10_336");
        l.kit.doneFlag = "puzzlesolved2";
        l.kit.gate.flags = {"Bhit1"};
        l.kit.timeline = {.inputOn = 22,
                          .endFrame = 22,
                          .pickups = {closingAfter(take(AirPump, "bump_taken"), 23, 31)},
                          .steps = {hintPanelAt(2, 2)}};
        l.target = {4, 3, 10, 7};
        l.start = {1, 1, 1, 1};
    });
    const DialLock lock3 = from(kLock, [](DialLock& l) {
        l.kit.at = at(11, "Symbol34copy2_341", "Symbol34copy2_341");
        l.kit.doneFlag = "puzzlesolved3";
        l.kit.gate.flags = {"Ahit4"};
        l.kit.timeline = {.inputOn = 16,
                          .endFrame = 16,
                          .pickups = {take(Ball, "ball_taken")},
                          .steps = {hintPanelAt(2, 3)}};
        l.target = {2, 5, 3, 4};
        l.start = {1, 1, 1, 1};
    });
    const DialLock lock4 = from(kLock, [](DialLock& l) {
        l.kit.at = at(19, "Symbol14copy11_361", "Symbol14copy11_361");
        l.kit.doneFlag = "puzzlesolved4";
        l.kit.gate.flags = {"i16_Hit"};
        l.kit.solve.consume = {{Ball, ""}};
        l.kit.timeline = {.inputOn = 16,
                          .endFrame = 16,
                          .pickups = {take(Key17, "key1_taken")},
                          .steps = {hintPanelAt(2, 9)}};
        l.target = {5, 7, 4, 8};
        l.start = {1, 1, 1, 1};
    });
    const DialLock lock5 = from(kLock, [](DialLock& l) {
        l.kit.at = at(26, "Symbol19copy8_375", "Symbol19copy8_375");
        l.kit.doneFlag = "puzzlesolved5";
        l.kit.gate.flags = hits(21, 25);
        l.kit.solve.consume = {{EggBox, ""}};
        l.kit.timeline = {.inputOn = 18,
                          .endFrame = 18,
                          .pickups = {take(Key18, "key2_taken")},
                          .steps = {hintPanelAt(2, 5)}};
        l.target = {8, 2, 7, 1, 3};
        l.start = {4, 4, 4, 4, 4};
    });
    const DialLock lock6 = from(kLock, [](DialLock& l) {
        l.kit.at = at(28, "Symbol22copy8_394", "Symbol22copy8_394");
        l.kit.doneFlag = "puzzlesolved6";
        l.kit.gate.flags = {"Bhit4"};
        l.kit.solve.progress = false;
        l.kit.solve.consume = {{Remote, ""}};
        l.kit.timeline = {.inputOn = 16,
                          .endFrame = 16,
                          .pickups = {take(Screwdriver, "screwdriver_taken", "mc1")},
                          .steps = {hintPanelAt(2, 6)}};
        l.target = {4, 3, 2, 1};
        l.start = {5, 5, 5, 5};
    });
    // The seventh lock has no room-view copy.
    const DialLock lock7 = from(kLock, [](DialLock& l) {
        l.kit.at = at(29, "hjkdubvg_399", "hjkdubvg_399");
        l.kit.doneFlag = "puzzlesolved7";
        l.kit.gate.flags = {"i27_Hit"};
        l.kit.solve.progress = false;
        l.kit.timeline = {.inputOn = 20,
                          .endFrame = 20,
                          .pickups = {take(Key19, "key3_taken")},
                          .steps = {hintPanelAt(2, 12)}};
        l.target = {6, 10};
        l.start = {1, 1};
    });
    return {
        roomCopy(lock1, "main1", "Symbol7copy3_76"),
        lock1,
        roomCopy(lock2, "main2", "Symbol11copy5_270"),
        lock2,
        roomCopy(lock3, "main1", "Symbol34copy_66"),
        lock3,
        roomCopy(lock4, "main2", "Symbol14copy_259"),
        lock4,
        roomCopy(lock5, "main2", "Symbol19copy_275"),
        lock5,
        roomCopy(lock6, "main2", "Symbol22copy_279"),
        lock6,
        lock7,
    };
}

// A drop target: its rule plays it from frame 2 (input off) to its end.
ItemUseClip target(Place where, const char* useFlag, int end, std::vector<Pickup> reward,
                   std::vector<FrameStep> steps = {}) {
    return {.kit = {.at = std::move(where),
                    .doneFlag = useFlag,
                    .timeline = {.inputOn = end,
                                 .endFrame = end,
                                 .pickups = std::move(reward),
                                 .steps = std::move(steps)}}};
}

// A socket clip: filled at entry once its flag is set, its fill played by the drop rule.
ItemUseClip socket(Place where, const char* flag, int end, bool inputOff, std::vector<FrameStep> steps = {}) {
    return {.kit = {.at = std::move(where),
                    .doneFlag = flag,
                    .timeline = {.inputOff = inputOff ? 2 : 0,
                                 .inputOn = inputOff ? end : 0,
                                 .endFrame = end,
                                 .steps = std::move(steps)}}};
}

// A part pressed once that plays its opening and keeps its flag; `inputOnAt` is the end frame that gives
// input back after an opening played with input off (0: input stays on).
ClickReveal reveal(Place where, const char* flag, const char* sound, int inputOnAt,
                   std::vector<Pickup> inside = {}, std::vector<FrameStep> steps = {}) {
    return {.kit = {.at = std::move(where),
                    .pressSound = sound,
                    .doneFlag = flag,
                    .solve = {.hideOverlays = true, .inputOff = inputOnAt != 0},
                    .timeline = {.inputOff = 0,
                                 .inputOn = inputOnAt,
                                 .endLabel = "end",
                                 .pickups = std::move(inside),
                                 .steps = std::move(steps)}},
            .part = ""};
}

Instances scenery() {
    Instances rows = {
        // The flip clue: each press turns a page, input left on, and sets its flag; every visit starts
        // on page 1.
        StagedClip{
            .at = at(10, "fghjuiobcopy_340", "fghjuiobcopy_340"),
            .stages = {{.frame = 1, .part = "b1"},
                       {.frame = 22, .part = "b2"},
                       {.frame = 45, .part = "b3"},
                       {.frame = 64}},
            .pressSound = "ClickSnd1",
            .pressKeepsInput = true,
            .timeline =
                {.inputOff = 0,
                 .steps = {soundAt(1, "Mflip"),
                           {.frame = 2, .hideOverlays = true, .setFlags = {"Ahit2"}},
                           {.frame = 23, .sound = "Mflip", .hideOverlays = true, .setFlags = {"Ahit3"}},
                           {.frame = 46, .sound = "Mflip", .hideOverlays = true, .setFlags = {"Ahit4"}}}}},
        // The press panel fills to "end", sets its flag and stands open on "end1" with the Knife.
        StagedClip{.at = at(18, "A", "Symbol6copy_351"),
                   .stages = {{.label = "end", .when = hits(10, 15), .sets = {"puzzlesolved10"}},
                              {.label = "end1",
                               .when = {"puzzlesolved10"},
                               .pickups = {take(Knife, "knife_taken")}}},
                   .timeline = {.inputOff = 0, .inputOn = 42, .steps = {hintPanelAt(3, 4)}}},
        // The rusty wheel: oiled to "end", where a press on `oc` frees it; the press saves the freeing
        // at once, so a game left before "end1" comes back there and never steps its progress again.
        StagedClip{.at = at(8, "A", "Symbol8copy12_329"),
                   .stages = {{.label = "end", .when = {"i7_Hit"}, .part = "oc", .pressSets = {"Bhit1"}},
                              {.label = "end1", .when = {"Bhit1"}, .sets = {"Bhit1"}}},
                   .timeline = {.inputOn = 26,
                                .steps = {hintPanelAt(2, 8),
                                          {.frame = 27, .progress = true, .hideOverlays = true},
                                          soundAt(28, "Msqueaky")}}},
        // The flat ball: pumped up to "end", cut open by the Knife from frame 106.
        StagedClip{.at = inner(2, "A", "Symbol23copy6_450"),
                   .stages = {{.label = "end", .when = {"i8_Hit"}}, {.frame = 227, .when = {"i16_Hit"}}},
                   .timeline = {.steps = {soundAt(5, "Mpump"),
                                          {.frame = 104, .inputOn = true},
                                          {.frame = 106, .inputOff = true},
                                          hintPanelAt(106, 16),
                                          {.frame = 227, .inputOn = true}}}},
        target(at(6, "A", "Symbol2copy25_38"), "i5_Hit", 32, {take(WaterBottle, "waterbattle_taken")},
               {soundAt(2, "Mcan"), hintPanelAt(2, 7)}),
        target(at(20, "A", "Symbol15copy7_58"), "i17_Hit", 28, {[] {
                   Pickup p = take(EggBox, "eggbox_taken");
                   p.area = "mc1";
                   return p;
               }()},
               {hintPanelAt(2, 10), soundAt(10, "KeyOpen"), soundAt(13, "Slide1")}),
        target(at(27, "A", "Symbol20copy7_380"), "i18_Hit", 36, {take(Remote, "remote_taken")},
               {hintPanelAt(2, 11), soundAt(22, "KeyOpen")}),
        // The door lock sends the game back to main1, whose door completes task 2.
        target(at(30, "A", "Symbol1copy46_26"), "i19_Hit", 26, {},
               {hintPanelAt(2, 13),
                soundAt(12, "KeyOpen"),
                {.frame = 25, .inputOn = true, .afterView = "main1"}}),
        target(at(31, "A", "Symbol29copy8_381"), "i27_Hit", 60, {},
               {hintPanelAt(2, 14),
                soundAt(5, "Mscrew"),
                {.frame = 8, .stopEffect = true},
                soundAt(16, "Mscrew"),
                {.frame = 20, .stopEffect = true},
                soundAt(30, "Mscrew"),
                {.frame = 33, .stopEffect = true},
                soundAt(42, "Mscrew"),
                {.frame = 50, .stopEffect = true}}),
        // The exit door on main1: played by the room's script; its end leads to "final".
        ItemUseClip{.kit = {.at = {"main1", "SS.door", "Symbol1copy41_74"},
                            .timeline = {.inputOn = 26,
                                         .endFrame = 26,
                                         .steps = {soundAt(2, "dooropen_12"),
                                                   {.frame = 26,
                                                    .afterView = "final",
                                                    .afterViewWhen = {"i19_Hit", "task2_show"}}}}}},
        reveal(at(4, "Symbol4copy10_252", "Symbol4copy10_252"), "Ahit1", "Slide1", 15,
               {closingAfter(take(RedBall, "redball_taken"), 16, 22)}),
        reveal(at(24, "Symbol18copy7_265", "Symbol18copy7_265"), "Ahit5", "Slide1", 0,
               {closingAfter(take(Egg, "egg5_taken"), 18, 25)}),
        // The egg box: its panel shows once the lid is open.
        reveal(inner(3, "A", "Symbol9copy12_462"), "Bhit3", "", 0, {}, {hintPanelAt(16, 17)}),
        reveal(inner(4, "Symbol29copy5_474", "Symbol29copy5_474"), "Bhit4", "Mapnel", 26),
    };
    const std::pair<const char*, const char*> balls[] = {{"y1", "Symbol48copy6_428"},
                                                         {"l", "Symbol50copy4_434"},
                                                         {"b", "Symbol51copy4_437"},
                                                         {"r", "Symbol49copy4_431"}};
    const int ballEnds[] = {44, 45, 57, 48};
    const int ballSounds[] = {0, 7, 8, 10};
    for (int j = 0; j < 4; ++j) {
        std::vector<FrameStep> steps = {hintPanelAt(2, 15)};
        if (ballSounds[j] != 0) {
            steps.push_back(soundAt(ballSounds[j], "Mbottlecap"));
        }
        rows.push_back(socket(inner(1, (std::string("A.") + balls[j].first).c_str(), balls[j].second),
                              hit(j + 1).c_str(), ballEnds[j], true, steps));
    }
    const char* eggs[] = {"Symbol72copy6_466", "Symbol72copy3_464", "Symbol72copy4_468", "Symbol72copy_467",
                          "Symbol72copy2_469"};
    for (int j = 0; j < 5; ++j) {
        rows.push_back(socket(inner(3, ("A.b" + std::to_string(j + 1)).c_str(), eggs[j]), hit(21 + j).c_str(),
                              18, true, {hintPanelAt(2, 17)}));
    }
    const char* triangles[] = {"Symbol58copy3_48", "Symbol58copy4_50", "Symbol58copy5_51",
                               "Symbol58copy9_52", "Symbol58copy7_53", "Symbol58copy8_54"};
    for (int j = 0; j < 6; ++j) {
        rows.push_back(socket(at(18, ("A.b" + std::to_string(j + 1)).c_str(), triangles[j]),
                              hit(10 + j).c_str(), 16, false));
    }
    return rows;
}

const PickupPreset second = from(take, [](PickupPreset& p) { p.shared.progress = false; });

// A pick-up standing on its shelf in a room view, whose front holds the hotspot of its close-up.
Place onShelf(const char* room, const char* shelf, const char* cls) {
    return {room, std::string(shelf) + "." + cls, cls};
}

// A pick-up's second copy, at its close-up's hotspot in the room view: the same flag, no step of
// its own.
PickupClip secondCopy(PickupClip clip, Place at) {
    clip.at = std::move(at);
    for (Pickup& p : clip.pickups) {
        p.progress = false;
    }
    return clip;
}

// The simple pick-ups, the close-up's copy (stepping progress) with its second copy.
Instances pickups() {
    const std::pair<PickupClip, Place> rows[] = {
        {pickup(1, "Symbol54copy10_298", YellowBall, "yellowball_taken"),
         onShelf("main1", "yellowBallShelf", "Symbol54copy11_36")},
        {pickup(2, "Symbol54copy7_302", LavenderBall, "lavanderball_taken"),
         onShelf("main1", "lavenderBallShelf", "Symbol54copy8_37")},
        {pickup(3, "Symbol54copy9_303", BlueBall, "blueball_taken"),
         onShelf("main2", "stand3", "Symbol54copy10_251")},
        {pickup(5, "Symbol3copy23_306", Bottle, "battle_taken"),
         onShelf("main2", "stand5", "Symbol3copy24_268")},
        {pickup(12, "Symbol5copy24_345", Triangle, "triangle1_taken"),
         onShelf("main1", "triangleShelf1", "Symbol5copy25_44")},
        {pickup(13, "Symbol5copy26_346", Triangle, "triangle2_taken"),
         onShelf("main1", "triangleShelf2", "Symbol5copy27_34")},
        {pickup(14, "Symbol5copy28_347", Triangle, "triangle3_taken"),
         onShelf("main1", "triangleShelf3", "Symbol5copy29_45")},
        {pickup(15, "Symbol5copy34_348", Triangle, "triangle4_taken"),
         onShelf("main2", "stand15", "Symbol5copy38_250")},
        {pickup(16, "Symbol5copy39_349", Triangle, "triangle5_taken"),
         onShelf("main2", "stand16", "Symbol5copy40_257")},
        {pickup(17, "Symbol5copy41_350", Triangle, "triangle6_taken"),
         onShelf("main2", "stand17", "Symbol5copy42_258")},
        {pickup(21, "Symbol16copy12_370", Egg, "egg1_taken"),
         onShelf("main2", "stand21", "Symbol16copy2_263")},
        {pickup(22, "Symbol8copy17_371", Egg, "egg2_taken"),
         onShelf("main1", "eggShelf", "Symbol8copy18_65")},
        {pickup(23, "Symbol8copy19_373", Egg, "egg3_taken"),
         onShelf("main2", "stand23", "Symbol8copy20_264")},
        {pickup(25, "Symbol8copy21_374", Egg, "egg4_taken"), onShelf("main2", "stand25", "Symbol8copy_269")},
    };
    Instances out;
    for (const auto& [clip, copy] : rows) {
        out.emplace_back(clip);
        out.emplace_back(secondCopy(clip, copy));
    }
    return out;
}

// The other second copies, at their close-ups' hotspots in the room views (the screw's under the
// hotspot of its close-up in the keyhole box's): the same flags, quieter and without steps of their own.
Instances roomCopies() {
    Instances rows = {
        TakenHider{.at = onShelf("main2", "stand3", "Symbol142copy_294"), .hideWhen = {"blueball_taken"}},
        // The press panel without its bar: filled only through the close-up's; its Knife takes no step.
        StagedClip{.at = {"main1", "Symbol6copy9_46", "Symbol6copy9_46"},
                   .stages = {{.label = "end", .when = hits(10, 15), .sets = {"puzzlesolved10"}},
                              {.label = "end1",
                               .when = {"puzzlesolved10"},
                               .pickups = {second(Knife, "knife_taken")}}},
                   .timeline = {.inputOff = 0, .inputOn = 42}},
        // The flip clue turns only in its close-up: here it shows its first page.
        StagedClip{.at = {"main1", "fghjuiob_100", "fghjuiob_100"},
                   .stages = {{.frame = 1}},
                   .timeline = {.inputOff = 0}},
        // The wheel freed quietly: no overlays, no step, no squeak.
        StagedClip{.at = {"main1", "Symbol8copy23_84", "Symbol8copy23_84"},
                   .stages = {{.label = "end", .when = {"i7_Hit"}, .part = "oc", .pressSets = {"Bhit1"}},
                              {.label = "end1", .when = {"Bhit1"}}},
                   .timeline = {.inputOn = 76}},
        ItemUseClip{.kit = {.at = {"main1", "Symbol20copy14_89", "Symbol20copy14_89"},
                            .doneFlag = "i18_Hit",
                            .timeline = {.inputOn = 36,
                                         .endFrame = 36,
                                         .pickups = {second(Remote, "remote_taken")}}}},
        StagedClip{
            .at = {"main1", "Symbol25copy6_29", "Symbol25copy6_29"},
            .stages = {{.label = "end", .when = {"puzzlesolved7"}, .pickups = {second(Key19, "key3_taken")}}},
            .timeline = {.inputOff = 0}},
        StagedClip{.at = at(27, "Symbol29copy6_90", "Symbol29copy6_90"),
                   .stages = {{.frame = 340, .when = {"i27_Hit"}}},
                   .timeline = {.inputOff = 0}},
    };
    return rows;
}

} // namespace

Instances kitRows() {
    return joined({locks(), scenery(), pickups(), roomCopies()});
}

} // namespace level12
