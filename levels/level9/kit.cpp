// Level 9's clips as kit rows: both copies of the code locks and the switch grid, the drop
// targets, the exit door, the click reveals, the free pick-up, the scene objects that hide once used
// and the touch panel.
#include "engine/api/kit.h"

#include "engine/api/preset.h"
#include "engine/api/row_lists.h"
#include "levels/level9/level9.h"

namespace level9 {

using namespace engine::kit;

namespace {

constexpr const char* kPickSound = "itemcollect_9";
constexpr Millis kOpenDelay = 300;
constexpr engine::Press kPress = engine::Press::Click;

const PickupPreset take{{.child = "mc", .sound = kPickSound, .press = kPress}};

// A lock of dials `n1` ..: "ClickSnd1" on each press, input off at the solving press (unless
// `inputStays`), "Slide" and the opening 300 ms later; its last frame offers the item.
DialLock lock(const char* view, const char* path, const char* cls, const char* solved,
              std::vector<std::string> gate, std::vector<int> code, int end, Pickup inside,
              bool inputStays = false) {
    return DialLock{.kit = {.at = {view, path, cls},
                            .press = kPress,
                            .pressSound = "ClickSnd1",
                            .doneFlag = solved,
                            .gate = {.flags = std::move(gate)},
                            .solve = {.inputOff = !inputStays},
                            .opening = {.delay = kOpenDelay, .sound = "Slide"},
                            .timeline = {.inputOn = end,
                                         .endFrame = end,
                                         .pickups = {std::move(inside)},
                                         .steps = {inputOnAt(1)}}},
                    .target = std::move(code),
                    .dialPrefix = "n"};
}

// A drop target: its rule plays it from frame 2 (input off) to its end.
ItemUseClip target(const char* view, const char* path, const char* cls, const char* useFlag, int end,
                   std::vector<Pickup> reward, std::vector<FrameStep> steps = {}, const char* endView = "") {
    steps.push_back(inputOnAt(1));
    return {.kit = {.at = {view, path, cls},
                    .doneFlag = useFlag,
                    .timeline = {.inputOn = end,
                                 .endFrame = end,
                                 .pickups = std::move(reward),
                                 .endView = endView,
                                 .steps = std::move(steps)}}};
}

// A clip pressed once that plays its reveal and keeps its flag.
ClickReveal reveal(const char* view, const char* path, const char* cls, const char* flag, int end,
                   const char* sound = "", std::vector<Consume> used = {}) {
    return {.kit = {.at = {view, path, cls},
                    .press = kPress,
                    .pressSound = sound,
                    .doneFlag = flag,
                    .solve = {.hideOverlays = true},
                    .timeline = {.inputOn = end,
                                 .endFrame = end,
                                 .steps = {inputOnAt(1), {.frame = 2, .consume = std::move(used)}}}},
            .part = ""};
}

// The silent copy of a lock: no press sound, input stays on at the solving press, no "Slide".
DialLock quiet(DialLock l) {
    l.kit.pressSound.clear();
    l.kit.solve.inputOff = false;
    l.kit.opening.sound.clear();
    return l;
}

constexpr int kGridOpen = 17, kGridEnd = 30;

// The switch grid behind its cover: the blade symbol opens the cover (to "end"), the pattern the grid
// (to "end1"), which uses up the clue paper and offers the Coin. The silent copy has no sounds and
// leaves input on at the solving press.
ItemUseClip gridCover(const Place& at, bool silent) {
    ItemUseClip cover{.kit = {.at = at,
                              .doneFlag = "bladesymbol_hit",
                              .timeline = {.inputOn = kGridOpen,
                                           .endLabel = "end",
                                           .steps = {inputOnAt(1), soundAt(9, "Slide")}}}};
    if (silent) {
        cover.kit.timeline.steps.pop_back();
    }
    return cover;
}

SwitchGrid grid(const Place& at, bool silent) {
    SwitchGrid g{.kit = {.at = at,
                         .press = kPress,
                         .pressSound = "ClickSnd1",
                         .doneFlag = "puzzlesolved12",
                         .gate = {.flags = {"puzzlesolved30"}},
                         .armAt = "end",
                         .solve = {.consume = {{CluePaper, ""}}, .inputOff = true},
                         .opening = {.delay = kOpenDelay, .sound = "Slide", .playFromFrame = kGridOpen + 1},
                         .timeline = {.inputOff = kGridOpen + 1,
                                      .inputOn = kGridEnd,
                                      .endLabel = "end1",
                                      .pickups = {take(Coin, "coin")}}},
                 .target = {1, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 2, 1, 1, 2, 1},
                 .dialPrefix = "n"};
    return silent ? quiet(g) : g;
}

Instances locks() {
    return {
        lock("zoom3", "close3.Symbol25copy2_295", "Symbol25copy2_295", "puzzlesolved1", {"puzzlesolved14"},
             {4, 3, 2}, 10, take(PinkSymbol, "pinksymbol")),
        lock("zoom7", "close7.Symbol6copy2_298", "Symbol6copy2_298", "puzzlesolved2",
             {"puzzlesolved15", "puzzlesolved16"}, {8, 7, 6, 4}, 9, take(Arrow, "arrow1")),
        lock("zoom10", "close10.Symbol27copy2_304", "Symbol27copy2_304", "puzzlesolved3", {"puzzlesolved17"},
             {5, 3, 4, 2}, 9, take(BladeSymbol, "bladesymbol"), true),
        [] {
            DialLock l = lock("zoom14", "close14.Symbol35copy_313", "Symbol35copy_313", "puzzlesolved5",
                              {"puzzlesolved20"}, {3, 7, 5, 4}, 11, take(Ball, "pinkball"));
            l.kit.gate.armWhen = {"coin_hit"};
            return l;
        }(),
        lock("zoom20", "close20.Symbol33copy5_322", "Symbol33copy5_322", "puzzlesolved9", {"osymbol_hit"},
             {5, 4, 3, 7, 6, 2}, 11, take(FishHook, "fishhook")),
        gridCover({"zoom11", "close11.banim", "Symbol1copy51_307"}, false),
        grid({"zoom11", "close11.banim", "Symbol1copy51_307"}, false),
    };
}

// The silent copies, each under its close-up's hotspot in a room view, showing the same flags; lock 8
// stands under the hotspot of the close-up that offers its Symbol.
Instances roomCopies() {
    auto at = [](const char* view, const char* cls) { return Place{view, cls, cls}; };
    return {
        quiet(lock("main2", "Symbol25_217", "Symbol25_217", "puzzlesolved1",
                   {"puzzlesolved13", "puzzlesolved14"}, {4, 3, 2}, 10, take(PinkSymbol, "pinksymbol"))),
        quiet(lock("main1", "Symbol6_53", "Symbol6_53", "puzzlesolved2", {"puzzlesolved15", "puzzlesolved16"},
                   {4, 6, 7, 8}, 9, take(Arrow, "arrow1"))),
        quiet(lock("main1", "Symbol27_45", "Symbol27_45", "puzzlesolved3", {"puzzlesolved17"}, {4, 2, 3, 1},
                   9, take(BladeSymbol, "bladesymbol"))),
        [] {
            DialLock l = quiet(lock("main2", "Symbol35_225", "Symbol35_225", "puzzlesolved5",
                                    {"puzzlesolved17"}, {3, 7, 5, 4}, 11, take(Ball, "pinkball")));
            l.kit.gate.armWhen = {"coin_hit"};
            return l;
        }(),
        quiet(lock("main4", "Symbol32_263", "Symbol32_263", "puzzlesolved8", {"puzzlesolved7"}, {7, 3, 8, 4},
                   10, take(OSymbol, "osymbol"))),
        quiet(lock("main4", "Symbol33_267", "Symbol33_267", "puzzlesolved9", {"osymbol_hit"},
                   {4, 3, 2, 6, 5, 1}, 11, take(FishHook, "fishhook"))),
        gridCover(at("main2", "Symbol1copy2_181"), true),
        grid(at("main2", "Symbol1copy2_181"), true),
    };
}

Instances mechanisms() {
    return {
        target("zoom4", "close4.panim", "Symbol3_61", "pinksymbol_hit", 11, {take(Bow, "bow")}),
        [] {
            ItemUseClip shot = target("main1", "banim", "Symbol42_23", "bowandarrow_hit", 47,
                                      {take(CluePaper, "cluepaper1")});
            shot.kit.timeline.hideAtInputOff = {"popbow"};
            return shot;
        }(),
        target("zoom15", "close15.panim", "Symbol37_177", "pinkball_hit", 18, {take(Gun, "gun")},
               {soundAt(11, "Slide")}),
        // Its frame 21 has the view's cover `m1` test its flag again: it goes.
        target("zoom16", "close16.ganim", "Symbol42_233", "gun_hit", 22, {take(SilverKey, "silverkey")},
               {{.frame = 21, .hide = {"m1"}}}),
        target("zoom16", "close16.kanim", "Symbol41_204", "silverkey_hit", 44, {},
               {soundAt(18, "chain"), soundAt(37, "Slide1")}, "main3"),
        target("zoom21", "close21.oanim", "Symbol40copy_328", "osymbol_hit", 17, {},
               {soundAt(2, "ObjectFix")}),
        // The fishing line: taking the fish leaves it on "end1", as every later entry shows it.
        [] {
            Pickup fish = take(Fish, "fish");
            fish.playOnFrom = "end1";
            fish.playOnStop = 62;
            return target("zoom22", "close22.hanim", "Symbol38copy_329", "fishhook_hit", 61, {fish},
                          {soundAt(2, "fish")});
        }(),
        target("iner3", "inner3.aanim", "Symbol86copy2_343", "arrow_hit", 13,
               {take(BowAndArrow, "bowandarrow")}),
        // The coin machine takes the coin up to frame 65 and sends the game back to main2 at its end.
        ItemUseClip{.kit = {.at = {"zoom12", "close12.canim", "Symbol6copy2_236"},
                            .doneFlag = "coin_hit",
                            .timeline = {.inputOff = 66,
                                         .inputOn = 105,
                                         .endLabel = "end1",
                                         .endView = "main2",
                                         .steps = {inputOnAt(1)}}}},
        // The bear idles through frames 1 to 48 on every visit until it has the fish; its frame 117 has
        // the view's fence `f1` test its flag again.
        StagedClip{
            .at = {"zoom23", "close23.fanim", "Symbol2copy8_281"},
            .stages = {{.frame = 48},
                       {.label = "end", .when = {"fish_hit"}, .pickups = {take(YellowKey, "yellowkey")}}},
            .playsAtStart = true,
            .timeline = {.inputOff = 49,
                         .steps = {soundAt(2, "bear"),
                                   {.frame = 48, .inputOn = true},
                                   {.frame = 117, .hide = {"f1"}},
                                   {.frame = 118, .inputOn = true}}}},
        // The exit door: its end stops the clock and the input handlers, steps progress and ends task 3.
        TaskClip{.kit = {.at = {"zoom24", "close24.kanim", "Symbol51_271"},
                         .doneFlag = "yellowkey_hit",
                         .timeline = {.endFrame = 59, .steps = {inputOnAt(1)}}},
                 .task = 3,
                 .progress = true,
                 .stopsGame = true},
        reveal("zoom19", "close19.Symbol2copy24_320", "Symbol2copy24_320", "puzzlesolved7", 10, "zip",
               {{CluePaper2, ""}}),
        reveal("iner1", "inner1.Symbol4copy19_336", "Symbol4copy19_336", "puzzlesolved30", 10),
        reveal("iner2", "inner2.Symbol31_340", "Symbol31_340", "puzzlesolved11", 9),
        PickupClip{.at = {"zoom18", "close18.Symbol76copy2_258", "Symbol76copy2_258"},
                   .pickups = {take(OSymbol, "osymbol", "")}},
        TakenHider{.at = {"main1", "Symbol111_77", "Symbol111_77"}, .hideWhen = {"bowandarrow_hit"}},
        TakenHider{.at = {"zoom16", "close16.m1", "Symbol111copy_318"}, .hideWhen = {"gun_hit"}},
        TakenHider{.at = {"zoom23", "close23.f1", "Symbol111copy_332"}, .hideWhen = {"fish_hit"}},
        // The touch panel answers with its message until the coin is in the machine.
        PressButton{.at = {"zoom12", "close12.Symbol5_247", ""},
                    .handler = "touchpanel",
                    .armUnless = {"coin_hit"},
                    .hidesOverlays = true,
                    .message = kPageTouchPanel,
                    .messageTime = kMessageTime},
    };
}

} // namespace

Instances kitRows() {
    return joined({locks(), roomCopies(), mechanisms()});
}

} // namespace level9
