// Level 3's puzzles as kit rows: the dial locks, the switch panel, the press panels, the ring board, the
// socket sets, the drop targets, the reveals, the falling circle and the pick-ups.
#include "engine/api/kit.h"

#include "engine/api/preset.h"
#include "levels/level3/level3.h"

namespace level3 {

using namespace engine::kit;

namespace {

// Reaches the rows through the take preset alone, so a change here alters the sound of the items
// that locks, sockets, targets and reveals give, and of the plain pick-ups too.
constexpr const char* kPickSound = "itemcollect_3";
// Shared by the dial locks, the switch panel, both press panels and the reveals of zoom14 and
// zoom31. The Scroll roll of "iner1" names no press sound; its opening carries "ScrollOpn"
// instead.
constexpr const char* kPressSound = "ClickSnd1";
// The diamond rule in items.cpp writes "Slide1" as its own literal for the same opening of zoom13,
// so a change here has to be made there too.
constexpr const char* kOpenSound = "Slide1";
// In milliseconds, between the solve and the opening clip. The diamond rule in items.cpp repeats
// the 500 as a literal, and the Scroll panel of zoom7 uses 200 instead.
constexpr Millis kOpenDelay = 500;
// Rows mostly use it twice, as the frame that gives input back and as the end frame, so the player
// regains control just as the clip finishes. Rows that differ spell out their numbers: the Scroll
// panel ends on 1, the Scroll roll and the falling circle work with 10. If a clip gets a new
// length, its row needs its own number, since this value is shared.
constexpr int kEnd = 12; // the last frame of every lock, panel and target clip

// Called like a function, take(item, flag) makes a Pickup with this child and sound filled in. The
// flag is the item's own "taken" flag, which the hide rules and tasks of other files read by the
// same name.
const PickupPreset take{{.child = "oc", .sound = kPickSound}};

// A dial lock behind its clue: the code opens it and gives the item inside.
DialLock dialLock(const char* view, const char* path, const char* cls, const char* done, const char* gate,
                  std::vector<int> code, Pickup inside) {
    // The gate flag must be the one that the close-up's scene in scenes.cpp names for its message:
    // zoom4 uses "Clue_saw1" in both places, zoom16 "Clue_saw2". Once the code matches, input goes
    // off, the opening waits 500 ms, and frame 12 turns input on again, so the wait and the clip
    // are both covered. The done flag marks the lock as solved, but the room hides a lock's
    // close-up by the taken flag of the item inside, so a player who leaves before picking it up
    // can come back. The code needs one value per dial, in dial order.
    return DialLock{.kit = {.at = {view, path, cls},
                            .pressSound = kPressSound,
                            .doneFlag = done,
                            .gate = {.flags = {gate}},
                            .solve = {.inputOff = true},
                            .opening = {.delay = kOpenDelay, .sound = kOpenSound},
                            .timeline = {.inputOn = kEnd, .endFrame = kEnd, .pickups = {std::move(inside)}}},
                    .target = std::move(code)};
}

// A drop target: the drop rule plays it, input off until its end, which gives an item or a clue.
ItemUseClip target(const char* view, const char* path, const char* cls, const char* useFlag, Timeline t) {
    // Path and flag must equal those of the drop rule in items.cpp: dropping the Star uses
    // "i3_Hit" and plays "close5.SAnim", and the zoom5 row here answers to the same pair. With
    // either one changed alone, the drop and its result come apart. No gate or solve is set,
    // because the drop rule decides which item is accepted. The zoom7 door is the exception: no
    // drop rule names it, and the Scroll panel's opening starts it through "dr".
    return ItemUseClip{.kit = {.at = {view, path, cls}, .doneFlag = useFlag, .timeline = std::move(t)}};
}

// The clip at the path is the item itself, so the class stays empty and take gets an explicit
// empty third argument that the other rows leave out. zoom16 has such a row for Sword 24 beside
// its dial lock, which is why its room hides it by two taken flags, not one.
PickupClip pickup(const char* view, const char* path, int item, const char* flag) {
    return PickupClip{.at = {view, path, ""}, .pickups = {take(item, flag, "")}};
}

// The ring board: three rings of stones with three gold pieces, the centre empty.
std::vector<int> ringBoard(std::initializer_list<int> gold) {
    // Face 2 is a plain stone. All 25 cells start with it, so the steps below only write the
    // exceptions.
    std::vector<int> faces(25, 2);
    // Cell 25, the centre, is index 24 and gets face 1 for empty. The gold is written afterwards,
    // so a 25 in the list would replace the empty centre.
    faces[24] = 1;
    // Cells are counted from 1, so each must lie in 1 to 25; a 0 would turn into a huge index and
    // write outside the vector. A repeated cell just writes the same face again and leaves the
    // board one gold piece short.
    for (int cell : gold) {
        // For the start board {22, 7, 11} this sets indices 21, 6 and 10 to face 3, which leaves
        // 21 plain stones and the empty centre.
        faces[static_cast<std::size_t>(cell - 1)] = 3;
    }
    // Both boards of the zoom12 row come from here, so they share size and centre and differ only
    // in where the gold lies. Give both lists the same number of cells.
    return faces;
}

} // namespace

// The rows are linked by flags and items, not by their order of play. The first chain shows it:
// the lit torch in zoom1 ends with "Clue_saw1", which opens the gate of the zoom4 lock; its code
// 2, 7, 4, 1 gives the Star, the Star in zoom5 gives the ChestKey, and that key in zoom6 gives the
// Scroll. Reading the Scroll in "iner1" sets "flower_Saw", the gate of the zoom7 panel, which uses
// the Scroll up. A renamed flag therefore has to change in the flag table, the scenes and the drop
// rules as well.
Instances kitRows() {
    // Some clips have two rows that must agree. The zoom7 panel turns input off and names no frame
    // to turn it on; the door row does that on frame 12. In zoom35 the socket set counts the
    // progress, so the task row has progress false. The sword stand's second row is armed at "a",
    // the label its drop rule waits for. Sockets must keep the numbers used in items.cpp:
    // Diamond17 is "i2" and Diamond16 is "i3", not in item order.
    return {
        // The dial locks and the switch panel.
        dialLock("zoom4", "close4.FAnim", "Lock4", "num1_Corrected", "Clue_saw1", {2, 7, 4, 1},
                 take(Star, "star_taken1")),
        dialLock("zoom16", "close16.KAnim", "Lock3a", "num2_Corrected", "Clue_saw2", {5, 3, 8},
                 take(Diamond16, "dia_taken2")),
        dialLock("zoom17", "close17.KAnim", "Lock4a", "num3_Corrected", "Clue_saw3", {6, 1, 9, 4},
                 take(Diamond17, "dia_taken3")),
        dialLock("zoom22", "close22.KAnim", "Lock3b", "num4_Corrected", "Clue_saw4", {4, 2, 7},
                 take(Circle12, "coin_taken2")),
        dialLock("zoom24", "close24.KAnim", "Lock4b", "num6_Corrected", "Clue_saw6", {8, 5, 2, 6},
                 take(Circle13, "coin_taken3")),
        dialLock("zoom29", "close29.KAnim", "Lock4c", "num7_Corrected", "Clue_saw7", {3, 9, 6, 1},
                 take(DoorKey20, "pkey_taken1")),
        dialLock("zoom32", "close32.KAnim", "Lock3c", "num8_Corrected", "Clue_saw8", {7, 4, 5},
                 take(DoorKey22, "gkey_taken1")),
        dialLock("zoom34", "close34.KAnim", "SwitchPanel", "num9_Corrected", "Clue_saw9",
                 {2, 1, 1, 2, 1, 2, 2, 1, 2, 1, 1, 2}, take(DoorKey23, "ckey_taken1")),
        // The Scroll's panel takes the Scroll and opens the door to "main2"; the door is its own clip.
        PressOrderPanel{.kit = {.at = {"zoom7", "close7.FAnim", "ScrollPanel"},
                                .pressSound = kPressSound,
                                .doneFlag = "Frame_Clicked",
                                .gate = {.flags = {"flower_Saw"}},
                                .solve = {.consume = {{Scroll, ""}}, .inputOff = true},
                                .opening = {.delay = 200, .sound = kOpenSound, .other = "dr"},
                                .timeline = {.inputOff = 0, .endFrame = 1}},
                        .buttons = {"S1", "S2", "S3", "S4", "S5", "S6"},
                        .target = {"S3", "S1", "S5", "S2", "S6", "S4"}},
        target("zoom7", "close7.FAnim.dr", "Door7", "Frame_Clicked",
               {.inputOff = 0, .inputOn = kEnd, .endFrame = kEnd}),
        PressOrderPanel{.kit = {.at = {"zoom30", "close30.KAnim", "Panel6"},
                                .pressSound = kPressSound,
                                .doneFlag = "Frame_Clicked1",
                                .gate = {.flags = {"flower_Saw1"}},
                                .solve = {.inputOff = true},
                                .opening = {.delay = kOpenDelay, .sound = kOpenSound},
                                .timeline = {.inputOn = kEnd,
                                             .endFrame = kEnd,
                                             .pickups = {take(DoorKey21, "mkey_taken1")}}},
                        .buttons = {"S1", "S2", "S3", "S4", "S5", "S6"},
                        .target = {"S2", "S5", "S1", "S6", "S3", "S4"}},
        // The ring board: one turn of ring 1 and of ring 2, two of ring 3, puts the gold in place.
        // Its opening sounds on frame 2, so a paid skip opens it the same way.
        RingRotationBoard{.kit = {.at = {"zoom12", "close12.mc", "RingBoard"},
                                  .doneFlag = "rotation_puz",
                                  .solve = {.inputOff = true},
                                  .opening = {.delay = kOpenDelay},
                                  .timeline = {.inputOn = kEnd,
                                               .endFrame = kEnd,
                                               .pickups = {take(Handle9, "liver_taken1")},
                                               .hideAtEnd = {"skip"},
                                               .steps = {{.frame = 2, .sound = kOpenSound}}}},
                          .start = ringBoard({22, 7, 11}),
                          .target = ringBoard({1, 8, 13})},
        // The socket sets. The Handle sockets show only once their Handle is in, and take it silently.
        SocketSet{.kit = {.at = {"zoom21", "close21.pinkAnim", "HandleSockets"},
                          .doneFlag = "minksolved1",
                          .opening = {.delay = kOpenDelay, .sound = "lever"},
                          .timeline = {.inputOn = kEnd,
                                       .endFrame = kEnd,
                                       .steps = {{.frame = 1, .sockets = {"minkhit", 2}},
                                                 {.frame = 6, .sound = "Wall"}}}},
                  .sockets = {{"i1", Handle9}, {"i2", Handle10}},
                  .prefix = "minkhit",
                  .fillSound = ""},
        SocketSet{.kit = {.at = {"zoom27", "close27.pinkAnim", "CircleSockets"},
                          .doneFlag = "cinksolved1",
                          .opening = {.delay = kOpenDelay, .sound = "Wall"},
                          .timeline = {.inputOn = kEnd, .endFrame = kEnd, .endFlags = {"Clue_saw5"}}},
                  .sockets = {{"i1", Circle11}, {"i2", Circle12}, {"i3", Circle13}, {"i4", Circle14}},
                  .prefix = "cinkhit"},
        SocketSet{.kit = {.at = {"zoom35", "close35.pinkAnim", "KeySockets"},
                          .doneFlag = "kinksolved1",
                          .solve = {.progress = true, .inputOff = true},
                          .opening = {.delay = kOpenDelay, .sound = "Wall"},
                          .timeline = {.inputOn = kEnd, .endFrame = kEnd}},
                  .sockets = {{"i1", DoorKey20}, {"i2", DoorKey21}, {"i3", DoorKey22}, {"i4", DoorKey23}},
                  .prefix = "kinkhit",
                  .fillSound = "KeyOpen"},
        TaskClip{.kit = {.at = {"zoom35", "close35.pinkAnim", "KeySockets"},
                         .doneFlag = "kinksolved1",
                         .timeline = {.inputOff = 0, .endFrame = kEnd}},
                 .task = 3,
                 .progress = false},
        SocketSet{.kit = {.at = {"zoom13", "close13.pinkAnim", "DiamondSockets"},
                          .doneFlag = "dinksolved1",
                          .opening = {.delay = kOpenDelay, .sound = kOpenSound},
                          .timeline = {.inputOn = kEnd,
                                       .endFrame = kEnd,
                                       .pickups = {take(Handle10, "liver_taken2")}}},
                  .sockets = {{"i1", Diamond15}, {"i2", Diamond17}, {"i3", Diamond16}},
                  .prefix = "dinkhit"},
        // The drop targets.
        target("zoom1", "close1.FAnim", "TorchFrame1", "i2_Hit",
               {.inputOn = kEnd,
                .endFrame = kEnd,
                .endFlags = {"Clue_saw1"},
                .steps = {{.frame = 2, .sound = "firetorch"}}}),
        target("zoom2", "close2.FAnim", "TorchFrame2", "i1_Hit",
               {.inputOn = 5,
                .endFrame = kEnd,
                .pickups = {take(TorchLit, "fire_taken1")},
                .steps = {{.frame = 3, .sound = "firetorch"}}}),
        target("zoom5", "close5.SAnim", "StarSlot", "i3_Hit",
               {.inputOn = kEnd, .endFrame = kEnd, .pickups = {take(ChestKey, "key_taken1")}}),
        target("zoom6", "close6.KAnim", "KeyChest", "i4_Hit",
               {.inputOn = kEnd, .endFrame = kEnd, .pickups = {take(Scroll, "scroll_taken1")}}),
        target("zoom11", "close11.SAnim", "StoneBasin", "i8_Hit",
               {.inputOn = kEnd,
                .endFrame = kEnd,
                .endFlags = {"Clue_saw2"},
                .steps = {{.frame = 2, .sound = "stonehit"}, {.frame = 6, .sound = "water"}}}),
        target("zoom15", "close15.KAnim", "DiamondChest", "i19_Hit",
               {.inputOn = kEnd, .endFrame = kEnd, .pickups = {take(Diamond15, "dia_taken1")}}),
        // The rod hole waits on "a" for the Stick once the Rod is in.
        StagedClip{.at = {"zoom19", "close19.RAnim", "RodHole"},
                   .stages = {{.label = "a", .when = {"i18_Hit"}},
                              {.frame = kEnd, .when = {"i6_Hit"}, .pickups = {take(RodKey, "skey_taken1")}}},
                   .timeline = {.inputOff = 2,
                                .inputOn = 6,
                                .steps = {{.frame = 7, .inputOff = true}, {.frame = kEnd, .inputOn = true}}}},
        // The sword stand takes Sword 24, waits on "a" for Sword 7, then leads on to zoom26.
        target("zoom25", "close25.SAnim", "SwordStand", "i24_Hit", {.inputOn = 6, .endLabel = "a"}),
        ItemUseClip{
            .kit = {.at = {"zoom25", "close25.SAnim", "SwordStand"},
                    .doneFlag = "i7_Hit",
                    .armAt = "a",
                    .timeline = {.inputOff = 7, .inputOn = kEnd, .endFrame = kEnd, .endView = "zoom26"}}},
        // The circle falls by itself on the first visit.
        StagedClip{.at = {"zoom26", "close26.Symbol8_572", "Symbol8_572"},
                   .stages = {{.frame = 10,
                               .when = {"circle_fall"},
                               .sets = {"circle_fall"},
                               .pickups = {take(Circle14, "coin_taken4")}}},
                   .playsAtStart = true,
                   .timeline = {.inputOff = 2, .inputOn = 10}},
        // The reveals.
        ClickReveal{.kit = {.at = {"zoom14", "close14.CAnim", "CoinBox"},
                            .pressSound = kPressSound,
                            .doneFlag = "puzzle_solvd2",
                            .timeline = {.inputOn = kEnd,
                                         .endFrame = kEnd,
                                         .pickups = {take(Circle11, "coin_taken1")}}}},
        ClickReveal{.kit = {.at = {"zoom31", "close31.RAnim", "CarvedStone"},
                            .pressSound = kPressSound,
                            .doneFlag = "Clue_saw8",
                            .timeline = {.inputOn = kEnd, .endFrame = kEnd}}},
        ClickReveal{.kit = {.at = {"iner1", "inner1.mc", "ScrollRoll"},
                            .doneFlag = "puzzle_solvd1",
                            .solve = {.hideOverlays = true, .inputOff = true},
                            .opening = {.sound = "ScrollOpn"},
                            .timeline = {.inputOn = 10, .endFrame = 10, .endFlags = {"flower_Saw"}}}},
        // The plain pick-ups.
        pickup("zoom1", "close1.torch1", TorchUnlit, "kuduvai_taken1"),
        pickup("zoom8", "close8.stick1", Stick, "stick_taken1"),
        pickup("zoom9", "close9.sword1", Sword9, "sword_taken1"),
        pickup("zoom10", "close10.stone1", Stone, "stone_taken1"),
        pickup("zoom16", "close16.sword2", Sword24, "sword_taken2"),
        pickup("zoom18", "close18.rod1", Rod, "rod_taken1"),
    };
}

} // namespace level3
