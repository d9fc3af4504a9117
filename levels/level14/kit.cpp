// Level 14's puzzles and scene clips as kit rows: the four dial locks, the stepper, the mortar jigsaw,
// the staged clips (smoke, card book, bell, cauldron), the reveals, the drop targets, the pick-ups, the
// scene copies that hide once taken, the clip that ends the second task and the second copies.
#include "engine/api/game_face.h"
#include "engine/api/hints.h"
#include "engine/api/preset.h"
#include "engine/api/row_lists.h"
#include "levels/level14/level14.h"

namespace level14 {

using namespace engine::kit;
using engine::GameFace;
using engine::Press;

namespace {

constexpr const char* kPickSound = "itemcollect";
constexpr Millis kOpenDelay = 300;

// Its rewards that only their close-up gives show on the room copies as `take.shown`.
const PickupPreset take{{.child = "oc", .sound = kPickSound, .press = Press::Click}};

PickupClip pickup(const char* view, const char* path, int item, const char* flag) {
    const std::string p = path;
    return PickupClip{.at = {view, p, p.substr(p.find('.') + 1)}, .pickups = {take(item, flag)}};
}

// The Knife's two uses: after either, it leaves the strip once both are done, else its slot shows again.
FrameStep knifeBack(int frame) {
    return {.frame = frame, .lent = {.item = Knife, .flags = {"i11_Hit", "i88_Hit"}}};
}

std::function<void(GameFace&)> steps(int n) {
    return [n](GameFace& g) {
        for (int k = 0; k < n; ++k) {
            g.NProgresscheck();
        }
    };
}

// A four-dial lock of ten faces: its handle `lockMc` checks the faces and, 300 ms later, the opening
// (its progress steps and sound first) plays to the end frame that offers the reward; the opening sets
// up the view's panel again.
DialLock lock(const char* view, const char* path, const char* done, const char* clue, int panel,
              std::vector<int> code, Pickup reward, Solve solve, Opening opening,
              std::vector<int> start = {}) {
    const std::string p = path;
    opening.delay = kOpenDelay;
    return DialLock{.kit = {.at = {view, p, p.substr(p.find('.') + 1)},
                            .press = Press::Click,
                            .pressSound = "ClickSnd1",
                            .doneFlag = done,
                            .gate = {.flags = {clue}},
                            .solve = std::move(solve),
                            .opening = std::move(opening),
                            .timeline = {.inputOn = 11,
                                         .endFrame = 12,
                                         .pickups = {std::move(reward)},
                                         .steps = {hintPanelAt(2, panel)}}},
                    .target = std::move(code),
                    .start = std::move(start),
                    .handle = "lockMc",
                    .checkOnPress = false};
}

// A drop target: its rule plays it from frame 2 (input off) to its end.
ItemUseClip target(const char* view, const char* path, const char* cls, const char* useFlag, int end,
                   std::vector<Pickup> reward, std::vector<FrameStep> frameSteps = {}) {
    return {.kit = {.at = {view, path, cls},
                    .doneFlag = useFlag,
                    .timeline = {.inputOn = end - 1,
                                 .endFrame = end,
                                 .pickups = std::move(reward),
                                 .steps = std::move(frameSteps)}}};
}

// A clip pressed once on its `top` that plays its reveal and keeps its flag.
ClickReveal reveal(const char* view, const char* path, const char* cls, const char* flag, int end,
                   std::vector<Pickup> reward, const char* sound = "", std::vector<std::string> endFlags = {},
                   bool endProgress = false) {
    std::vector<FrameStep> frameSteps;
    if (*sound != '\0') {
        frameSteps.push_back(soundAt(2, sound));
    }
    return {.kit = {.at = {view, path, cls},
                    .press = Press::Click,
                    .doneFlag = flag,
                    .solve = {.progress = true, .hideOverlays = true},
                    .timeline = {.inputOn = end - 1,
                                 .endFrame = end,
                                 .pickups = std::move(reward),
                                 .endFlags = std::move(endFlags),
                                 .endProgress = endProgress,
                                 .steps = std::move(frameSteps)}},
            .part = "top"};
}

Instances locks() {
    return {
        lock("zoom3", "close3.Symbol17copy_452", "num1_Corrected", "clue1_seen", 1, {8, 3, 7, 2},
             take(BottleWithEye, "bottle_taken"), {}, {.sound = "Slide1"}),
        lock("zoom5", "close5.Symbol18copy2_459", "num2_Corrected", "clue2_seen", 2, {10, 2, 5, 9},
             take(Book, "book_taken"), {.consume = {{Bell, ""}}, .inputOff = true},
             {.progress = 4, .sound = "Slide1"}),
        lock("zoom7", "close7.Symbol26copy_463", "num3_Corrected", "clue3_seen", 3, {6, 4, 3, 5},
             take(Stick, "wand_taken"), {.inputOff = true}, {.progress = 1, .sound = "Slide1"}),
        lock("zoom30", "close30.Symbol33copy_539", "num5_Corrected", "clue6_seen", 5, {2, 3, 1, 4},
             take(FrogBottle, "bottle2_taken"), {.then = steps(9)}, {}, {5, 5, 5, 5}),
        StepperPanel{
            .kit = {.at = {"zoom10", "close10.A", "Symbol39copy6_470"},
                    .press = Press::Click,
                    .doneFlag = "puzzlesolved1",
                    .gate = {.flags = {"clue4_seen"}},
                    .solve = {.inputOff = true},
                    .opening = {.delay = kOpenDelay},
                    .timeline = {.inputOn = 11,
                                 .endFrame = 12,
                                 .pickups = {take(Stone, "wandpiece_taken")},
                                 .steps = {hintPanelAt(2, 4), {.frame = 2, .hide = {"skip1", "skipcoin1"}}}}},
            .target = {3, 5, 7, 4, 5, 3, 7, 5, 4, 3}},
        // The mortar: the eight pieces anywhere on the frame, a progress step each, each holder playing
        // its piece in; the eighth holder's end opens it on the Mortar.
        JigsawFrame{.kit = {.at = {"zoom22", "close22.hit", "Symbol105copy3_506"},
                            .doneFlag = "d_open",
                            .opening = {.sound = "Slide1"},
                            .timeline = {.inputOn = 10,
                                         .endFrame = 11,
                                         .pickups = {take(Mortar, "grinding_taken")},
                                         .endFlags = {"d_open"},
                                         .steps = {hintPanelAt(2, 12)}}},
                    .pieces = {{Piece40, "hit1", "i40_Hit"},
                               {Piece13, "hit2", "i13_Hit"},
                               {Piece14, "hit3", "i14_Hit"},
                               {Piece15, "hit4", "i15_Hit"},
                               {Piece16, "hit5", "i16_Hit"},
                               {Piece17, "hit6", "i17_Hit"},
                               {Piece18, "hit7", "i18_Hit"},
                               {Piece19, "hit8", "i19_Hit"}},
                    .fillSound = "",
                    .pieceProgress = true,
                    .piecesPlay = true},
    };
}

// The card book's stops: each card placed carries it on to the next; the sixth gives the Knife.
std::vector<Stage> bookStages() {
    return {
        {.frame = 1},
        {.label = "end", .when = {"i32_Hit"}},
        {.label = "end1", .when = {"i33_Hit"}},
        {.label = "end2", .when = {"i34_Hit"}},
        {.label = "end3", .when = {"i35_Hit"}},
        {.label = "end4", .when = {"i36_Hit"}},
        {.frame = 53, .when = {"i37_Hit"}, .sets = {"book_click1"}, .pickups = {take(Knife, "knife_taken")}}};
}

// The room copy under main1's hotspot follows the cards placed but leaves the book's opening to the
// close-up: standing in the first room, it would mark the book open before zoom13 is ever entered.
std::vector<Stage> roomBookStages() {
    std::vector<Stage> stages = bookStages();
    stages.back().sets.clear();
    return stages;
}

// The bell's stops: one Eye plays stage 1 to "end", the second stage 2 to the Bell.
std::vector<Stage> bellStages() {
    return {{.frame = 1},
            {.label = "end", .when = {"i30_Hit"}},
            {.frame = 35, .when = {"i31_Hit"}, .pickups = {take(Bell, "bell_taken")}}};
}
std::vector<FrameStep> bellInput() {
    return {{.frame = 2, .inputOff = true},
            {.frame = 12, .inputOn = true},
            {.frame = 14, .inputOff = true},
            {.frame = 34, .inputOn = true}};
}

// The cauldron: the lid (its press marks it open), then one stop per ingredient in order, each reached
// once the one before is in; the end stop is the caller's.
std::vector<Stage> cauldronStages() {
    std::vector<Stage> stages = {{.frame = 1, .part = "top", .pressSets = {"click_11"}}};
    for (const auto& [label, flag] : std::vector<std::pair<const char*, const char*>>{{"end", "click_11"},
                                                                                      {"end1", "i39_Hit"},
                                                                                      {"end2", "i22_Hit"},
                                                                                      {"end3", "i25_Hit"},
                                                                                      {"end4", "i27_Hit"},
                                                                                      {"end5", "i41_Hit"},
                                                                                      {"end6", "i42_Hit"},
                                                                                      {"end7", "i26_Hit"}}) {
        stages.push_back({.label = label, .when = {flag}});
    }
    return stages;
}

Instances staged() {
    std::vector<FrameStep> bell = bellInput();
    bell.push_back(hintPanelAt(14, 9));
    bell.push_back(soundAt(25, "Slide1"));
    std::vector<Stage> cauldron = cauldronStages();
    cauldron.push_back({.frame = 140,
                        .when = {"i2_Hit"},
                        .pickups = {{.child = "oc",
                                     .item = Flask,
                                     .takenFlag = "conical2_taken",
                                     .sound = "Msplash",
                                     .press = Press::Click}},
                        .consume = {{Book, ""}}});
    return {
        // The smoke: four presses on `oc` go round to its first stop, which marks clue 3 seen.
        StagedClip{.at = {"zoom6", "close6.Symbol13copy4_461", "Symbol13copy4_461"},
                   .stages = {{.frame = 1, .part = "oc"},
                              {.frame = 10, .part = "oc"},
                              {.frame = 20, .part = "oc"},
                              {.frame = 30, .part = "oc"}},
                   .press = Press::Click,
                   .pressSound = "Msmoke",
                   .timeline = {.steps = {{.frame = 40, .progress = true, .setFlags = {"clue3_seen"}}}}},
        // The card book takes the six cards in turn and offers the Knife.
        StagedClip{.at = {"zoom13", "close13.hit", "Symbol56copy_481"},
                   .stages = bookStages(),
                   .timeline = {.steps = {hintPanelAt(33, 10)}}},
        StagedClip{.at = {"zoom4", "close4.hit", "Symbol3copy4_456"},
                   .stages = bellStages(),
                   .timeline = {.steps = bell}},
        // The flask at the end.
        StagedClip{.at = {"zoom31", "close31.hit", "Symbol8copy33_550"},
                   .stages = cauldron,
                   .press = Press::Click,
                   .pressSound = "Mcappp",
                   .timeline = {.steps = {{.frame = 2, .progress = true, .hideOverlays = true},
                                          {.frame = 16, .inputOff = true},
                                          {.frame = 43, .inputOn = true},
                                          {.frame = 45, .inputOff = true},
                                          {.frame = 57, .inputOn = true},
                                          {.frame = 59, .inputOff = true},
                                          {.frame = 66, .inputOn = true},
                                          {.frame = 68, .inputOff = true},
                                          {.frame = 73, .inputOn = true},
                                          {.frame = 75, .inputOff = true},
                                          {.frame = 84, .inputOn = true},
                                          {.frame = 86, .inputOff = true},
                                          {.frame = 92, .inputOn = true},
                                          {.frame = 94, .inputOff = true},
                                          soundAt(104, "Mmixing"),
                                          {.frame = 116, .inputOn = true},
                                          {.frame = 118, .inputOff = true},
                                          hintPanelAt(118, 15),
                                          {.frame = 139, .inputOn = true}}}},
    };
}

Instances clips() {
    return {
        pickup("zoom1", "close1.Symbol5copy35_440", Broom, "broom_taken"),
        pickup("zoom1", "close1.Symbol12copy6_442", Bottle, "conical_taken"),
        pickup("zoom8", "close8.Symbol10copy3_465", Candle, "candle_taken"),
        pickup("zoom9", "close9.Symbol15_42", Fork, "fork_taken"),
        pickup("zoom15", "close15.Symbol69copy2_73", Piece13, "piece1_taken"),
        pickup("zoom27", "close27.Symbol67copy2_523", Piece14, "piece2_taken"),
        pickup("zoom17", "close17.Symbol66copy11_497", Piece15, "piece3_taken"),
        pickup("zoom18", "close18.Symbol32copy2_499", Piece16, "piece4_taken"),
        pickup("zoom19", "close19.Symbol31copy5_311", Piece17, "piece5_taken"),
        pickup("zoom20", "close20.Symbol30copy4_302", Piece18, "piece6_taken"),
        pickup("zoom21", "close21.Symbol29copy6_504", Piece19, "piece7_taken"),
        pickup("zoom23", "close23.Symbol1copy52_315", FireStick, "firestick_taken"),
        pickup("zoom25", "close25.Symbol40copy2_517", Spider, "spider_taken"),
        pickup("zoom26", "close26.Symbol73_75", FishBone, "fish_taken"),
        pickup("zoom28", "close28.Symbol16copy12_295", Feather, "feather_taken"),
        pickup("zoom28", "close28.Symbol25copy9_297", Bone, "bone_taken"),
        pickup("zoom9", "close9.Symbol68copy6_71", Piece40, "piece8_taken"),
        TakenHider{.at = {"main1", "Symbol5copy37_38", "Symbol5copy37_38"}, .hideWhen = {"broom_taken"}},
        TakenHider{.at = {"main1", "Symbol12copy7_39", "Symbol12copy7_39"}, .hideWhen = {"conical_taken"}},
        TakenHider{.at = {"main2", "Symbol10copy4_313", "Symbol10copy4_313"}, .hideWhen = {"candle_taken"}},
        TakenHider{.at = {"main2", "Symbol29copy5_270", "Symbol29copy5_270"}, .hideWhen = {"piece7_taken"}},
        TakenHider{.at = {"main1", "Symbol128copy2_29", "Symbol128copy2_29"}, .hideWhen = {"spider_taken"}},
        TakenHider{.at = {"main1", "Symbol169copy_110", "Symbol169copy_110"}, .hideWhen = {"rat_taken"}},
        // Over the fireplace, once the fire is lit and until the spider is taken.
        TakenHider{.at = {"main1", "Symbol148copy3_268", "Symbol148copy3_268"},
                   .hideWhen = {"spider_taken"},
                   .showWhen = {"i21_Hit"}},
        // The clue clips: the Broom, the candle and the magical stick.
        ItemUseClip{.kit = {.at = {"zoom2", "close2.hit", "Symbol9copy8_445"},
                            .doneFlag = "i1_Hit",
                            .timeline = {.inputOn = 28,
                                         .endFrame = 29,
                                         .endFlags = {"clue1_seen"},
                                         .endProgress = true,
                                         .steps = {hintPanelAt(2, 6)}}}},
        ItemUseClip{.kit = {.at = {"zoom9", "close9.hit", "Symbol11copy2_468"},
                            .doneFlag = "i7_Hit",
                            .timeline = {.inputOn = 19,
                                         .endFrame = 20,
                                         .endFlags = {"clue4_seen"},
                                         .steps = {hintPanelAt(2, 7),
                                                   soundAt(10, "Mcandle fire"),
                                                   {.frame = 20, .stopEffect = true}}}}},
        ItemUseClip{.kit = {.at = {"zoom11", "close11.hit", "Symbol55copy5_475"},
                            .doneFlag = "i38_Hit",
                            .timeline = {.inputOn = 47,
                                         .endFrame = 48,
                                         .endFlags = {"clue5_seen"},
                                         .steps = {hintPanelAt(2, 8), soundAt(15, "Mthunder")}}}},
        // The drop targets that reveal a pick-up.
        target("zoom27", "close27.hit.a", "Symbol102copy8_525", "i23_Hit", 40, {take(RatBone, "rat_taken")},
               {soundAt(2, "Mbone")}),
        target("zoom27", "close27.hit", "Symbol6copy3_524", "i8_Hit", 33,
               {take(CatFeather, "catfeather_taken")}, {hintPanelAt(2, 13), soundAt(2, "Mcat")}),
        target("iner4", "inner4.hit", "Symbol28copy2_592", "i9_Hit", 22,
               {take(MagicStick, "wandstick_taken")}, {hintPanelAt(2, 17), soundAt(2, "Mcrystyal")}),
        target("iner6", "inner6.hit", "Symbol71copy_605", "i12_Hit", 42, {take(Mortar39, "marot_taken")},
               {hintPanelAt(2, 18), soundAt(12, "Mswordhit")}),
        target("zoom14", "close14.hit", "Symbol94copy3_483", "i11_Hit", 39, {take(Leaf, "leaf_taken")},
               {hintPanelAt(2, 11), soundAt(22, "Mknife"), knifeBack(38)}),
        target("iner7", "inner7.hit", "Symbol7copy6_610", "i88_Hit", 29, {take(Tail, "tail_taken")},
               {hintPanelAt(2, 19), knifeBack(28)}),
        // The fire: the Stick with fire lights it and the game goes on to zoom25 one frame before the
        // end, which an entry with the fire lit jumps to, so coming back stays in zoom24.
        ItemUseClip{.kit = {.at = {"zoom24", "close24.hit", "Symbol61copy4_508"},
                            .doneFlag = "i21_Hit",
                            .timeline = {.inputOn = 35,
                                         .endFrame = 36,
                                         .steps = {hintPanelAt(2, 20),
                                                   soundAt(7, "Mfire"),
                                                   {.frame = 35, .afterView = "zoom25"}}}}},
        // The reveals.
        reveal("zoom12", "close12.Symbol3copy_307", "Symbol3copy_307", "click_8", 13,
               {take(Card, "cards_taken")}, "Slide1"),
        reveal("iner2", "inner2.Symbol4copy26_588", "Symbol4copy26_588", "click_2", 31, {}, "Mbbell",
               {"clue2_seen"}, true),
        reveal("iner5", "inner5.Symbol50copy2_597", "Symbol50copy2_597", "click_6", 34,
               {take(Card32, "paper_piece1"), take(Card33, "paper_piece2", "oc1"),
                take(Card34, "paper_piece3", "oc2"), take(Card35, "paper_piece4", "oc3"),
                take(Card36, "paper_piece5", "oc4"), take(Card37, "paper_piece6", "oc5")}),
        reveal("iner8", "inner8.Symbol52_613", "Symbol52_613", "click_10", 18, {take(Frog, "frog_taken")}),
        reveal("iner1", "inner1.Symbol22copy7_579", "Symbol22copy7_579", "click_1", 12,
               {take(Eye, "eye1_taken"), take(Eye, "eye2_taken", "oc1")}, "Slide1"),
        reveal("iner3", "inner3.Symbol24copy4_590", "Symbol24copy4_590", "click_3", 12, {}, "Slide1"),
        // The bottle at zoom32: the flask ends the second task half a second after the clip's end.
        TaskClip{.kit = {.at = {"zoom32", "close32.hit", "Symbol87copy3_566"},
                         .doneFlag = "i29_Hit",
                         .timeline = {.inputOn = 65,
                                      .endFrame = 66,
                                      .steps = {hintPanelAt(2, 16), soundAt(25, "Msoldrop"),
                                                soundAt(39, "Mescape")}}},
                 .task = 2,
                 .progress = false,
                 .taskDelay = 500},
    };
}

// The second copy of a dial lock: its dials take presses without a sound and test at once, and 300 ms
// after the code it opens with no sound, progress step or panel of its own.
DialLock quietLock(const char* view, const char* cls, const char* done, const char* clue,
                   std::vector<int> code, Pickup reward, std::vector<FrameStep> frameSteps = {},
                   std::vector<Consume> consume = {}, std::vector<int> start = {}) {
    DialLock d = lock(view, cls, done, clue, 0, std::move(code), std::move(reward),
                      {.consume = std::move(consume)}, {}, std::move(start));
    d.kit.pressSound.clear();
    d.kit.timeline.steps = std::move(frameSteps);
    d.handle.clear();
    d.checkOnPress = true;
    return d;
}

// A drop target's second copy: no rule plays it, so it only takes the state its flag gives it.
ItemUseClip still(const char* view, const char* path, const char* useFlag, int on, int end,
                  std::vector<std::string> endFlags = {}, std::vector<Pickup> reward = {}) {
    const std::string p = path;
    return {.kit = {.at = {view, p, p.substr(p.rfind('.') + 1)},
                    .doneFlag = useFlag,
                    .timeline = {.inputOn = on,
                                 .endFrame = end,
                                 .pickups = std::move(reward),
                                 .endFlags = std::move(endFlags)}}};
}

// The second copies, under their close-ups' hotspots in the room views (the cat's in zoom29): they read
// and set the same flags without sounds, panels or progress steps of their own.
Instances roomCopies() {
    // The cauldron copy's own, longer timeline (its art places the stops), and the input it turns off
    // and on between them.
    StagedClip cauldron{.at = {"main2", "Symbol8copy37_272", "Symbol8copy37_272"},
                        .stages = cauldronStages(),
                        .press = Press::Click};
    cauldron.stages.push_back(
        {.frame = 146, .when = {"i2_Hit"}, .pickups = {take.shown(Flask, "conical2_taken")}});
    for (const auto& [off, on] : std::vector<std::pair<int, int>>{
             {2, 14}, {16, 43}, {45, 58}, {60, 69}, {71, 77}, {79, 88}, {90, 98}, {100, 122}, {124, 145}}) {
        cauldron.timeline.steps.push_back({.frame = off, .inputOff = true});
        cauldron.timeline.steps.push_back({.frame = on, .inputOn = true});
    }
    std::vector<Picture> pieces;
    for (int j = 1; j <= 8; ++j) {
        pieces.push_back(
            {"hit" + std::to_string(j), j == 1 ? "i40_Hit" : "i" + std::to_string(11 + j) + "_Hit"});
    }
    return {
        quietLock("main1", "Symbol17copy5_44", "num1_Corrected", "clue1_seen", {8, 3, 7, 2},
                  take.shown(BottleWithEye, "bottle_taken")),
        quietLock("main1", "Symbol18copy9_47", "num2_Corrected", "clue2_seen", {10, 2, 5, 9},
                  take.shown(Book, "book_taken"), {}, {{Bell, ""}}),
        quietLock("main2", "Symbol26copy5_299", "num3_Corrected", "clue3_seen", {6, 4, 3, 5},
                  take(Stick, "wand_taken"), {hintPanelAt(2, 3)}),
        quietLock("main2", "Symbol33_304", "num5_Corrected", "clue6_seen", {2, 3, 1, 4},
                  take(FrogBottle, "bottle2_taken"), {}, {}, {5, 5, 5, 5}),
        // Select a tile, then step it with its group's button.
        StepperPanel{
            .kit = {.at = {"main2", "Symbol39copy3_318", "Symbol39copy3_318"},
                    .press = Press::Click,
                    .doneFlag = "puzzlesolved1",
                    .gate = {.flags = {"clue4_seen"}},
                    .opening = {.delay = kOpenDelay},
                    .timeline = {.inputOn = 11, .endFrame = 12, .pickups = {take(Stone, "wandpiece_taken")}}},
            .target = {3, 5, 7, 4, 5, 3, 7, 5, 4, 3}},
        // The mortar shows its pieces placed so far, and stands open with the Mortar once done.
        StagedClip{.at = {"main1", "Symbol105copy2_77", "Symbol105copy2_77"},
                   .stages = {{.frame = 1},
                              {.frame = 11, .when = {"d_open"}, .pickups = {take(Mortar, "grinding_taken")}}},
                   .pictures = pieces},
        StagedClip{.at = {"main1", "Symbol56copy9_52", "Symbol56copy9_52"}, .stages = roomBookStages()},
        cauldron,
        StagedClip{.at = {"main1", "Symbol3copy29_522", "Symbol3copy29_522"},
                   .stages = bellStages(),
                   .timeline = {.steps = bellInput()}},
        still("zoom29", "close29.Symbol6copy4_535", "i8_Hit", 32, 33, {},
              {take(CatFeather, "catfeather_taken")}),
        still("main1", "Symbol9_89", "i1_Hit", 28, 29, {"clue1_seen"}),
        still("main1", "Symbol11copy7_30", "i7_Hit", 19, 20, {"clue4_seen"}),
        still("main1", "Symbol55copy3_98", "i38_Hit", 47, 48, {"clue5_seen"}),
        still("main1", "Symbol61copy_25", "i21_Hit", 35, 36),
        // Its own wait before the second task, shorter than the close-up's.
        TaskClip{.kit = {.at = {"main1", "Symbol87copy5_103", "Symbol87copy5_103"},
                         .doneFlag = "i29_Hit",
                         .timeline = {.inputOn = 80, .endFrame = 81}},
                 .task = 2,
                 .progress = false,
                 .taskDelay = 200},
    };
}

} // namespace

Instances kitRows() {
    return joined({locks(), staged(), clips(), roomCopies()});
}

} // namespace level14
