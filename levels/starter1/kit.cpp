// L1's clips as kit rows: the towel, the cone, the wooden box and its panel, the door, the bricks,
// the bucket, the lock with its box, the tape, the electric box and the card reader, each room-view
// copy beside its working clip. The tutorial's guide waits while a clip plays and is armed again at
// its stops: those are the rows' own steps.
#include "engine/api/kit.h"

#include "engine/api/game_face.h"
#include "engine/api/preset.h"
#include "levels/starter/starter.h"
#include "levels/starter1/starter1.h"

namespace starter1 {

using namespace engine::kit;
using engine::GameFace;

namespace {

const PickupPreset take = starter::pickups(kLevelId);
const PickupPreset takeStep = starter::pickups(kLevelId, true);

} // namespace

Instances kitRows(const std::shared_ptr<Guide>& guide) {
    const auto hold = [guide](GameFace&) { guide->hintcheck = false; };
    const auto arm = [guide](GameFace&) { guide->hintcheck = true; };
    const auto armAt = [arm](int frame) { return FrameStep{.frame = frame, .run = arm}; };
    // Stops of the panel: input back and the guide armed.
    const auto stopAt = [arm](const char* label) {
        return FrameStep{.inputOn = true, .run = arm, .label = label};
    };
    const auto orFreePlay = [](const char* flag) {
        return [flag = std::string(flag)](const GameFace& g) { return freePlay(g) || g.state().flag(flag); };
    };

    ClickReveal cone =
        starter::reveal({"main1", "trafficcone_50", ""}, "puzzle_solvd1", 200,
                        {{.frame = 2, .sound = "cone"}}, 7, {takeStep(Hammer, "hammer", "oc")});
    cone.kit.gate.test = orFreePlay("towel_taken1");
    // The box's own hotspot shows once it has fallen (the room view hides it once the lock is open).
    ClickReveal woodenBox = starter::reveal({"main1", "woodani_35", ""}, "Frame_Clicked1", 200,
                                            {{.frame = 3, .sound = "boxfall"}}, 10, {});
    woodenBox.kit.gate.test = orFreePlay("towel_taken2");
    ClickReveal bricks =
        starter::reveal({"zoom4", "bricks_71", ""}, "puzzle_solvd3", 200,
                        {{.frame = 2, .sound = "brick"}, armAt(6)}, 6, {takeStep(Tape, "tape_taken", "oc")});
    bricks.kit.solve.progress = true;
    bricks.kit.solve.then = hold;
    ClickReveal cellotape = starter::reveal({"iner1", "cellotape_234", ""}, "puzzle_solvd4", 200,
                                            {{.frame = 2, .sound = "tape"}, armAt(6)}, 6,
                                            {takeStep(TapePiece, "tape_piece", "oc")});
    cellotape.kit.solve.then = hold;

    return {
        PickupClip{
            .at = {"main1", "cloth_49", ""}, .pickups = {take(Towel, "towel_taken1", "")}, .inputOn = true},
        cone,
        woodenBox,
        // The box's small panel shows the finished panel once the Hammer was used on it.
        ItemUseClip{.kit = {.at = {"main1", "woodani_35.WAnim", ""},
                            .doneFlag = "hammer_hit",
                            .display = true,
                            .timeline = {.inputOff = 0}}},
        TaskClip{.kit = {.at = {"main1", "door_73", ""},
                         .doneFlag = "card_hit",
                         .timeline = {.endFrame = 37, .steps = {{.frame = 2, .sound = "door"}}}},
                 .task = 2,
                 .progress = false,
                 .replayOnEntry = true},
        bricks,
        // The bucket and its copy: the dipped Towel waits at the end frame.
        ItemUseClip{.kit = {.at = {"zoom1", "SAnim", ""},
                            .doneFlag = "towel_hit1",
                            .timeline = {.inputOff = 0,
                                         .inputOn = 23,
                                         .endFrame = 23,
                                         .pickups = {takeStep(DippedTowel, "towel_taken2", "oc")},
                                         .steps = {{.frame = 3, .sound = "toweldip"}, armAt(23)}}}},
        ItemUseClip{.kit = {.at = {"main1", "bucket_52", ""},
                            .doneFlag = "towel_hit1",
                            .timeline = {.inputOff = 0,
                                         .inputOn = 40,
                                         .endFrame = 40,
                                         .pickups = {take(DippedTowel, "towel_taken2", "oc")}}}},
        // The wooden panel: stops "a2" (after the Hammer), "a3" (pressed open) and the end (the dipped
        // Towel); the press on "a2" opens it.
        StagedClip{.at = {"zoom2", "WAnim", ""},
                   .stages = {{.label = "a2", .when = {"hammer_hit"}},
                              {.label = "a3", .when = {"puzzle_solvd2"}},
                              {.when = {"towel_hit2"}}},
                   .timeline = {.inputOff = 0,
                                .steps = {{.frame = 17, .sound = "screw"},
                                          {.frame = 34, .sound = "screw"},
                                          {.frame = 51, .sound = "brick"},
                                          {.frame = 68, .sound = "towel"},
                                          stopAt("a2"),
                                          stopAt("a3"),
                                          {.frame = 112, .inputOn = true, .run = arm}}}},
        ClickReveal{.kit = {.at = {"zoom2", "WAnim", ""},
                            .press = engine::Press::Click,
                            .pressSound = "ClickSnd1",
                            .doneFlag = "puzzle_solvd2",
                            .gate = {.flags = {"hammer_hit"}},
                            .armAt = "a2",
                            .solve = {.hideOverlays = true, .inputOff = true, .then = hold},
                            .opening = {.delay = 200, .playFrom = "a2"},
                            .timeline = {.inputOff = 0, .endLabel = "a3"}},
                    .part = ""},
        // The three-dial lock: dial S<k> turned by its button N<k>; faces 7, 8, 5 behind the panel's
        // towel stage open it. The room view's copy checks the same and its dials stop on their last face.
        DialLock{.kit = {.at = {"zoom3", "lock1_61", ""},
                         .press = engine::Press::Click,
                         .pressSound = "ClickSnd1",
                         .doneFlag = "num4_Corrected",
                         .gate = {.flags = {"towel_hit2"}},
                         .hiddenWhenDone = true,
                         .solve = {.progress = true, .hide = {"puzhint"}, .inputOff = true, .then = hold},
                         .opening = {.delay = 300, .inGame = "box"},
                         .timeline = {.inputOff = 0}},
                 .target = {7, 8, 5},
                 .dialPrefix = "S",
                 .stepPrefix = "N"},
        DialLock{.kit = {.at = {"main1", "lock1_211", ""},
                         .press = engine::Press::Click,
                         .pressSound = "ClickSnd1",
                         .doneFlag = "num4_Corrected",
                         .gate = {.flags = {"towel_hit2"}},
                         .solve = {.hide = {"lock1_211"},
                                   .inputOff = true,
                                   .then = [](GameFace& g) { g.after(300, [&g] { g.enabletrue(); }); }},
                         .opening = {.none = true},
                         .timeline = {.inputOff = 0}},
                 .target = {7, 8, 5},
                 .dialPrefix = "S",
                 .stepPrefix = "N",
                 .clampAtLast = true},
        ItemUseClip{.kit = {.at = {"zoom3", "box", ""},
                            .doneFlag = "num4_Corrected",
                            .timeline = {.inputOff = 0,
                                         .inputOn = 28,
                                         .endFrame = 28,
                                         .pickups = {take(AccessCard, "rem_taken2", "oc")},
                                         .steps = {{.frame = 3, .sound = "Slide1"}, armAt(28)}}}},
        ItemUseClip{.kit = {.at = {"main1", "locker_59", ""},
                            .doneFlag = "num4_Corrected",
                            .timeline = {.inputOff = 0,
                                         .inputOn = 28,
                                         .endFrame = 28,
                                         .pickups = {{.child = "oc",
                                                      .takenFlag = "rem_taken2",
                                                      .takeable = false}}}}},
        cellotape,
        // The electric box and the card reader send the game back to the room view 100 ms after their
        // end; input stays off until it shows.
        ItemUseClip{.kit = {.at = {"zoom5", "SAnim", ""},
                            .doneFlag = "tape_hit",
                            .timeline = {.inputOff = 0,
                                         .endFrame = 10,
                                         .endView = "main1",
                                         .endViewDelay = 100,
                                         .steps = {{.frame = 6, .sound = "tape"}}}}},
        ItemUseClip{.kit = {.at = {"zoom6", "SAnim", ""},
                            .doneFlag = "card_hit",
                            .timeline = {.inputOff = 0,
                                         .endFrame = 31,
                                         .endProgress = true,
                                         .endView = "main1",
                                         .endViewDelay = 100,
                                         .steps = {{.frame = 11, .sound = "cardscan"}}}}},
        // Its light shows once the box is powered.
        ItemUseClip{.kit = {.at = {"zoom6", "SAnim.light", ""},
                            .doneFlag = "tape_hit",
                            .display = true,
                            .timeline = {.inputOff = 0}}},
        // The spark beside the electric box loops while its close-up shows.
        LoopClip{.at = {"zoom5", "Symbol5copy2_69", ""}},
    };
}

} // namespace starter1
