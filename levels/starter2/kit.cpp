// L2's clips as kit rows, in the order the player meets them: the towel and the oil can, five click
// reveals, the wooden box, the dirty picture, the jigsaw frame, the clue box, the wheel lock with its
// cupboard, the weight machine, the keypad and the door.
#include "engine/api/kit.h"

#include "engine/api/preset.h"
#include "levels/starter/starter.h"
#include "levels/starter2/starter2.h"

namespace starter2 {

using namespace engine::kit;

namespace {

const PickupPreset take = starter::pickups(kLevelId);
const PickupPreset takeStep = starter::pickups(kLevelId, true);

// A click reveal of its own close-up: 200 ms after the click it plays; its end gives the pick-ups.
ClickReveal reveal(const char* view, const char* cls, const char* flag, std::vector<FrameStep> steps, int end,
                   std::vector<Pickup> pickups) {
    return starter::reveal({view, cls, cls}, flag, 200, std::move(steps), end, std::move(pickups));
}

} // namespace

Instances kitRows() {
    return {
        PickupClip{.at = {"main1", "cloth2_159", "cloth2_159"},
                   .pickups = {take(Towel, "towel_taken1", "")},
                   .inputOn = true},
        PickupClip{.at = {"zoom3", "spray_160", "spray_160"},
                   .pickups = {take(OilCan, "oil_taken1", "")},
                   .inputOn = true},
        reveal("zoom4", "ticopy_142", "puzzle_solvd2",
               {{.frame = 15, .sound = "bookfall"}, {.frame = 34, .stopEffect = true}}, 34,
               {takeStep(Hammer, "hammer", "oc")}),
        reveal("zoom6", "ston_161", "puzzle_solvd3", {{.frame = 3, .sound = "brickmove"}}, 19,
               {takeStep(Dirty1 + 2, "puzz_piece3", "oc1"), takeStep(Dirty1 + 3, "puzz_piece4", "oc2")}),
        reveal("zoom7", "paper2_151", "puzzle_solvd4", {{.frame = 4, .sound = "paperfall"}}, 36,
               {take(Dirty1 + 4, "puzz_piece5", "oc")}),
        reveal("zoom2", "papers_150", "puzzle_solvd5", {{.frame = 2, .sound = "Slide"}}, 15,
               {takeStep(Dirty1 + 5, "puzz_piece6", "oc1")}),
        reveal("zoom3", "box_141", "puzzle_solvd1", {{.frame = 3, .sound = "boxshake"}}, 12,
               {takeStep(Statue, "doll_taken1", "oc")}),
        // The wooden box: the hammer's drop plays it; it gives dirty pieces 5 and 6.
        ItemUseClip{.kit = {.at = {"zoom5", "SAnim", "woodbox_154"},
                            .doneFlag = "hammer_hit",
                            .timeline = {.inputOff = 0,
                                         .inputOn = 58,
                                         .endFrame = 58,
                                         .pickups = {takeStep(Dirty1, "puzz_piece1", "oc1"),
                                                     takeStep(Dirty1 + 1, "puzz_piece2", "oc2")},
                                         .steps = {{.frame = 24, .sound = "hammer"}}}}},
        // The dirty picture: the pieces held so far; the oil stops it on "a2", the towel on "a3", where
        // the six clean pieces wait (only the fourth steps the bar).
        StagedClip{.at = {"iner2", "SAnim", "Symbol40_222"},
                   .stages = {{.label = "a2", .when = {"oil_hit1"}},
                              {.label = "a3",
                               .when = {"towel_hit1"},
                               .pickups = {take(Clean1, "puzz_piece7", "oc1"),
                                           take(Clean1 + 1, "puzz_piece8", "oc2"),
                                           take(Clean1 + 2, "puzz_piece9", "oc3"),
                                           takeStep(Clean1 + 3, "puzz_piece10", "oc4"),
                                           take(Clean1 + 4, "puzz_piece11", "oc5"),
                                           take(Clean1 + 5, "puzz_piece12", "oc6")}}},
                   .timeline = {.inputOff = 0,
                                .steps = {{.frame = 2, .sound = "spray"},
                                          {.frame = 118, .inputOn = true},
                                          {.frame = 121, .sound = "clean"},
                                          {.frame = 213, .inputOn = true}}},
                   .pictures = {{"p1", "puzz_piece1"},
                                {"p2", "puzz_piece2"},
                                {"p3", "puzz_piece3"},
                                {"p4", "puzz_piece4"},
                                {"p5", "puzz_piece5"},
                                {"p6", "puzz_piece6"}}},
        // The picture frame: each clean piece has its socket; the sixth sends the game to the clue box.
        JigsawFrame{.kit = {.at = {"zoom9", "SAnim", "frame_163"},
                            .doneFlag = "num1_Corrected",
                            .timeline = {.inputOff = 0, .endFrame = 2, .endView = "zoom8"}},
                    .pieces = {{Clean1, "p1", "puzz_hit1"},
                               {Clean1 + 1, "p2", "puzz_hit2"},
                               {Clean1 + 2, "p3", "puzz_hit3"},
                               {Clean1 + 3, "p4", "puzz_hit4"},
                               {Clean1 + 4, "p5", "puzz_hit5"},
                               {Clean1 + 5, "p6", "puzz_hit6"}}},
        ClueClip{.at = {"zoom8", "box1_162", "box1_162"},
                 .flagFrame = 36,
                 .flag = "Clue_saw1",
                 .playsWhen = {"num1_Corrected"},
                 .timeline = {.inputOff = 0,
                              .inputOn = 36,
                              .endFrame = 36,
                              .steps = {{.frame = 20, .sound = "Slide1"}}}},
        // The wheel lock: each wheel turns on a click and plays its press animation; 10, 2, 6, 9 behind
        // the jigsaw hide the lock and open the cupboard beside it.
        DialLock{.kit = {.at = {"zoom1", "lock2copy_194", "lock2copy_194"},
                         .press = engine::Press::Click,
                         .pressSound = "ClickSnd1",
                         .doneFlag = "num4_Corrected",
                         .gate = {.flags = {"num1_Corrected"}},
                         .hiddenWhenDone = true,
                         .solve = {.progress = true, .inputOff = true},
                         .opening = {.delay = 300, .inGame = "box"},
                         .timeline = {.inputOff = 0}},
                 .target = {10, 2, 6, 9},
                 .dialPrefix = "S",
                 .pressPrefix = "N"},
        ItemUseClip{.kit = {.at = {"zoom1", "box", "cup1_136"},
                            .doneFlag = "num4_Corrected",
                            .timeline = {.inputOff = 0,
                                         .inputOn = 19,
                                         .endFrame = 19,
                                         .pickups = {take(WeightMachine, "stand_taken1", "oc1")},
                                         .steps = {{.frame = 3, .sound = "Slide1"}}}}},
        ItemUseClip{.kit = {.at = {"iner1", "SAnim", "machine_219"},
                            .doneFlag = "doll_hit1",
                            .timeline = {.inputOff = 0,
                                         .inputOn = 17,
                                         .endFrame = 17,
                                         .steps = {{.frame = 3, .sound = "boxshake"}}}}},
        starter::keypad({"zoom10", "numberlock_195", "numberlock_195"}, "551", 3, "num4_Corrected"),
        // The door plays on every entry once the code was typed; the task and its panel come once.
        TaskClip{
            .kit = {.at = {"main1", "door_185", "door_185"},
                    .doneFlag = "num_Typed1",
                    .timeline = {.inputOff = 0, .endFrame = 31, .steps = {{.frame = 2, .sound = "door"}}}},
            .task = 2,
            .consume = WeightMachine,
            .replayOnEntry = true,
            .inputOffOnReplay = true,
            .clearsHoverName = true},
    };
}

} // namespace starter2
