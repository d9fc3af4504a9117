/*
 * Builds a level definition full of small puzzles and runs it as a playable level for tests. The
 * definition declares its views and flags first, then the kit rows that refer to them by name.
 * Each opening makes a fresh definition, lets the test's tweak change it and moves it into a new
 * LevelRoot on the stage; leaving and continuing goes through the same opening, with the stored
 * record read back. The helpers for pressing and looking find objects by path on the running game
 * clip, so the view that holds an object has to be entered first.
 */
#include "kit_fixture.h"

#include "stage_press.h"

#include <gtest/gtest.h>

namespace kitfixture {

using namespace engine::kit;
using engine::SceneKind;

namespace {
const std::string kPickSound = "itemcollect_98";

// Short form for a pick-up with the usual sound. It leaves the other fields at their defaults, so
// the rows that need their own progress step or the pickupFirst order are written out in full in
// the PickupClip row below.
Pickup pickup(const std::string& child, int item, const std::string& flag) {
    return {.child = child, .item = item, .takenFlag = flag, .sound = kPickSound};
}
} // namespace

engine::LevelDefinition level() {
    engine::LevelDefinition d;
    d.settings.levelId = 98;
    // The item constants in the header run from 1 to 12, so this has to grow with them. The empty
    // slot frame, 31, lies outside that range and can't be taken for an item.
    d.settings.itemFrames = 12;
    d.settings.emptySlotFrame = 31;
    // A row placed in a view needs that view in this list. vOther doubles as the neutral page that
    // tests enter to leave a puzzle and come back to it.
    for (const char* v :
         {"vLock",   "vLockCopy", "vWheel",   "vKeypad",  "vWord",     "vPanel", "vTiles",  "vFaces",
          "vHex",    "vRing",     "vTokens",  "vStepper", "vPick",     "vUse",   "vReveal", "vStaged",
          "vDrawer", "vTask",     "vSockets", "vJigsaw",  "vKeyPanel", "vOther", "vCount"}) {
        d.scenes.push_back({.label = v, .kind = SceneKind::Closeup});
        d.closedViews.push_back(v); // the rig enters each view itself: no press leads into one
    }
    // Flags that kit rows name have to be declared, or the level reports the row as a problem; a
    // test checks that each row's flags are known. minkhit1 to minkhit3 belong to the socket row,
    // which gives only the prefix minkhit and has three sockets. A test that needs a further flag
    // declares it in its tweak.
    for (const char* f :
         {"clue1",     "clue2",     "lockDone",   "gemTaken",    "wheelDone",  "keypadDone", "wordDone",
          "panelDone", "tilesDone", "facesDone",  "hexDone",     "ringDone",   "tokensDone", "stepperDone",
          "keyTaken",  "coinTaken", "useHit",     "useClue",     "tokenTaken", "revealDone", "starTaken",
          "stagedMid", "stagedEnd", "open1",      "drawerSeen",  "bookTaken",  "doorHit",    "minkhit1",
          "minkhit2",  "minkhit3",  "socketsSet", "socketsClue", "piece1",     "piece2",     "jigsawDone",
          "keyHit",    "bookPanel", "bookCame",   "book2Taken",  "countClue"}) {
        d.flags.flag(f);
    }
    // Shared by the lock and its display copy. Because both pick-ups use the same taken flag, the
    // gem taken in one view is gone in the other as well.
    const Timeline lockTimeline{.inputOn = 4, .pickups = {pickup("oc", kGem, "gemTaken")}};
    // The order of the rows matters to the tests. They take the front row as the lock in vLock,
    // index 5 as the press-order panel and index 8 as the hex board, and rowOf picks the first row
    // of a kind, so the staged clip of vStaged must stay ahead of the light in vCount. New rows
    // belong at the end, or behind the last row of their kind and after index 8.
    d.kit = {
        DialLock{.kit = {.at = {"vLock", "lock", "KitDial"},
                         .pressSound = "ClickSnd1",
                         .doneFlag = "lockDone",
                         .gate = {.flags = {"clue1"}, .message = true},
                         .solve = {.progress = true},
                         .opening = {.delay = 500, .sound = "Slide"},
                         .timeline = lockTimeline},
                 .target = {3, 2, 4}},
        DialLock{.kit = {.at = {"vLockCopy", "lock", "KitDialCopy"},
                         .doneFlag = "lockDone",
                         .display = true,
                         .timeline = lockTimeline},
                 .target = {3, 2, 4}},
        DialLock{.kit = {.at = {"vWheel", "wheel", "KitWheel"},
                         .doneFlag = "wheelDone",
                         .opening = {.view = "vLockCopy"},
                         .timeline = {.inputOff = 0}},
                 .target = {2, 3},
                 .stepPrefix = "S",
                 .handle = "lockMc",
                 .checkOnPress = false},
        KeypadLock{.kit = {.at = {"vKeypad", "keypad", "KitKeypad"},
                           .doneFlag = "keypadDone",
                           .opening = {.delay = 200},
                           .timeline = {.inputOn = 3}},
                   .code = "103",
                   .emptyOnWrong = true,
                   .showCodeWhenSolved = true},
        WordLock{
            .kit = {.at = {"vWord", "word", "KitWord"}, .doneFlag = "wordDone", .opening = {.delay = 200}},
            .letters = {"C", "A", "T", "D", "O", "G", "E", "S"},
            .answer = "CAT"},
        PressOrderPanel{.kit = {.at = {"vPanel", "panel", "KitPanel"},
                                .pressSound = "ClickSnd1",
                                .doneFlag = "panelDone",
                                .gate = {.flags = {"clue1"}},
                                .solve = {.hide = {"hint1"}},
                                .timeline = {.inputOn = 3, .endLabel = "ends"}},
                        .buttons = {"S1", "S2", "S3"},
                        .target = {"S2", "S1", "S2", "S3"},
                        .progressClip = "loadMc"},
        TileSwapBoard{.kit = {.at = {"vTiles", "tiles", "KitTiles"},
                              .doneFlag = "tilesDone",
                              .gate = {.flags = {"clue1"}},
                              .solve = {.progress = true},
                              .opening = {.delay = 500},
                              .timeline = {.endLabel = "a", .hideAtInputOff = {"skip", "video"}}},
                      .target = {9, 8, 4, 7, 2, 5, 3, 6, 1},
                      .feedback = true},
        TileSwapBoard{.kit = {.at = {"vFaces", "faces", "KitFaces"},
                              .pressSound = "ClickSnd1",
                              .doneFlag = "facesDone",
                              .opening = {.delay = 500, .sound = "Slide1"}},
                      .form = TileSwapBoard::Form::Face,
                      .target = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                      .start = {2, 1, 3, 4, 5, 6, 7, 8, 9},
                      .tilePrefix = "M"},
        HexSlideBoard{
            .kit = {.at = {"vHex", "hex", "KitHex"}, .doneFlag = "hexDone", .opening = {.delay = 300}},
            .start = {2},
            .target = {1, 1, 1, 1, 1, 1, 2},
            .glow = true},
        RingRotationBoard{
            .kit = {.at = {"vRing", "ring", "KitRing"}, .doneFlag = "ringDone", .opening = {.delay = 500}},
            .start = {2},
            .target = {1, 2},
            .ringSound = "ClickSnd1"},
        TokenGrid{.kit = {.at = {"vTokens", "tokens", "KitTokens"},
                          .doneFlag = "tokensDone",
                          .solve = {.hideOverlays = true, .inputOff = true},
                          .opening = {.delay = 1000, .sound = "Slide1"}},
                  .start = {2, 3, 3, 3, 2, 3, 3, 3, 3, 3, 3, 3, 1, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 3, 2}},
        StepperPanel{.kit = {.at = {"vStepper", "stepper", "KitStepper"},
                             .pressSound = "ClickSnd1",
                             .doneFlag = "stepperDone",
                             .opening = {.delay = 300}},
                     .target = {2, 1, 1, 1, 1, 3, 1, 1, 1, 1}},
        PickupClip{.at = {"vPick", "pick", "KitPick"},
                   .pickups = {{.child = "oc",
                                .item = kKey,
                                .takenFlag = "keyTaken",
                                .sound = kPickSound,
                                .progress = true},
                               {.child = "oc1",
                                .item = kCoin,
                                .takenFlag = "coinTaken",
                                .sound = kPickSound,
                                .pickupFirst = true}}},
        ItemUseClip{.kit = {.at = {"vUse", "use", "KitUse"},
                            .doneFlag = "useHit",
                            .timeline = {.inputOn = 3,
                                         .pickups = {pickup("oc", kToken, "tokenTaken")},
                                         .endFlags = {"useClue"},
                                         .steps = {{.frame = 3, .sound = "Splash"}}}}},
        ClickReveal{.kit = {.at = {"vReveal", "reveal", "KitReveal"},
                            .pressSound = "Move",
                            .doneFlag = "revealDone",
                            .gate = {.flags = {"clue1"}, .inView = "vReveal"},
                            .solve = {.progress = true, .hideOverlays = true},
                            .opening = {.delay = 200},
                            .timeline = {.inputOn = 3,
                                         .endFrame = 4,
                                         .pickups = {pickup("oc", kStar, "starTaken")}}}},
        StagedClip{.at = {"vStaged", "staged", "KitStaged"},
                   .stages = {{.label = "s1", .part = "mc"},
                              {.label = "s2", .when = {"stagedMid"}, .part = "mc", .sets = {"stagedMid"}},
                              {.label = "s3", .when = {"stagedEnd"}, .sets = {"stagedEnd"}}},
                   .pressSound = "ClickSnd1"},
        DrawerClip{.kit = {.at = {"vDrawer", "drawer", "KitDrawer"},
                           .doneFlag = "open1",
                           .timeline = {.inputOn = 3,
                                        .pickups = {pickup("oc", kBook, "bookTaken")},
                                        .endFlags = {"drawerSeen"}}},
                   .progressPerPress = true,
                   .sound = "Drawer"},
        ClueClip{.at = {"vOther", "clue", ""}, .flag = "clue2", .returnsToStart = true},
        TakenHider{.at = {"vOther", "hider", "KitHider"}, .hideWhen = {"gemTaken"}},
        TaskClip{.kit = {.at = {"vTask", "task", "KitTask"},
                         .doneFlag = "doorHit",
                         .timeline = {.steps = {{.frame = 2, .sound = "KeyOpen"}}}},
                 .task = 3},
        SocketSet{.kit = {.at = {"vSockets", "sockets", "KitSockets"},
                          .doneFlag = "socketsSet",
                          .opening = {.delay = 500, .sound = "Wheel"},
                          .timeline = {.endFlags = {"socketsClue"}}},
                  .sockets = {{"i1", kSym1}, {"i2", kSym2}, {"i3", kSym3}},
                  .prefix = "minkhit"},
        JigsawFrame{.kit = {.at = {"vJigsaw", "jigsaw", "KitJigsaw"}, .doneFlag = "jigsawDone"},
                    .pieces = {{kPiece1, "p1", "piece1"}, {kPiece2, "p2", "piece2"}}},
        // One clip, three rows: a key lock whose end stop is a press-order panel that opens a compartment.
        ItemUseClip{.kit = {.at = {"vKeyPanel", "keypanel", "KitKeyPanel"},
                            .doneFlag = "keyHit",
                            .timeline = {.inputOn = 4}}},
        PressOrderPanel{.kit = {.at = {"vKeyPanel", "keypanel", "KitKeyPanel"},
                                .doneFlag = "bookPanel",
                                .gate = {.flags = {"clue1"}},
                                .armAt = "s2",
                                .solve = {.consume = {{.item = kCoin}}},
                                .opening = {.delay = 200, .other = "bk"},
                                .timeline = {.inputOff = 0, .endLabel = "ends"}},
                        .buttons = {"S1", "S2"},
                        .target = {"S1", "S2"}},
        ItemUseClip{.kit = {.at = {"vKeyPanel", "keypanel.bk", "KitBook"},
                            .doneFlag = "bookCame",
                            .doneAlso = {"bookPanel"},
                            .timeline = {.endLabel = "ends",
                                         .pickups = {pickup("oc", kBook2, "book2Taken")},
                                         .endFlags = {"bookCame"}}}},
        // A counting panel: the 2nd press ends the round, whose last run of the light stores its clue.
        CountingPanel{.at = {"vCount", "count", "KitCount"},
                      .button = "button1",
                      .handler = "clickFun2",
                      .light = "S1",
                      .counts = {2},
                      .roundWait = 500,
                      .roundSets = {"countClue"}},
        StagedClip{.at = {"vCount", "count.S1", "KitLight"},
                   .stages = {{.frame = 1}, {.frame = 4}},
                   .timeline = {.inputOff = 0,
                                .steps = {{.frame = 2, .inputOff = true},
                                          {.frame = 3, .inputOn = true},
                                          {.frame = 4, .inputOff = true},
                                          {.frame = 5, .inputOn = true},
                                          {.frame = 6, .setFlags = {"countClue"}, .stop = true}}}},
    };
    // The drop of the key in vUse sets the same flag that the use clip has as its done flag. Tests
    // that only care about the clip's timeline set the flag and start the clip by hand instead.
    d.dropRules.push_back({.scene = "vUse", .item = kKey, .useFlag = "useHit", .target = "use"});
    return d;
}

// Both arguments are stored before open runs, because open reads them. They are kept as members so
// that leaveAndContinue can build the same level a second time.
Rig::Rig(const std::function<void(engine::LevelDefinition&)>& tweak, bool flights)
    : tweak_(tweak), flights_(flights) {
    open(false);
}

// Goes from the title page into the game and gives the clock 10 ms, so what is due right after the
// change has run before the test acts.
void Rig::startGame() {
    enter("game");
    wait(10);
}

// The order carries the meaning here. The game settles what it still owes the record before the
// record is read and stored, and the display is taken off the stage while root still exists to
// name it. Only then is the old level destroyed and a new one opened. References from game() or
// state() taken before this call belong to the old level and must be fetched again.
void Rig::leaveAndContinue() {
    game().leaving();
    shell.storeData1(game().sharedobjData());
    game().clearClock();
    stage.removeChild(root->display());
    root.reset();
    open(true);
    game().continuefun();
    wait(10);
}

// Each opening loads the art into a new class space and starts from a new definition, so nothing
// the previous level changed in either one carries over. What survives a reopening is what the rig
// itself holds: the stage, the clock, the shell with its stored record, and the sound recorder.
void Rig::open(bool again) {
    auto space = std::make_shared<platform::ClassSpace>("kit98");
    // A failed load is reported with its text, but the opening goes on, so later failures in the
    // same test may only follow from this one.
    const auto error = space->loadArt(std::string(GAME_SOURCE_DIR) + "/tests/engine/fixture/kit/kit98.json");
    EXPECT_FALSE(error.has_value()) << (error ? error->text() : "");
    engine::LevelDefinition d = level();
    // The tweak works on the finished definition, before the level binds it: rows, flags and
    // scenes can all still be changed. After the move below the definition belongs to the
    // LevelRoot.
    if (tweak_) {
        tweak_(d);
    }
    root = std::make_unique<engine::LevelRoot>(std::move(d), space, "GameMc_98", sound);
    stage.addChild(root->display());
    // The flying copy is an ordinary Slot clip under the name _tween12. It is added before the
    // shell gives access, so the game clip already has it when play begins.
    if (flights_) {
        auto copy = space->create("Slot");
        copy->setName("_tween12");
        game().addChild(copy);
    }
    if (again) {
        root->setWalkThrough_url_no(shell.current); // the stored record is read back
    }
    root->getAccess(shell, platform::Value::record(), shell.language);
}

// Frames count from 1, so 0 for a missing clip can't equal a frame a test expects, and the failure
// shows up at the comparison instead of as a null access.
int Rig::face(const std::string& path) {
    auto c = clip(path);
    return c ? c->currentFrame() : 0;
}

// The path is looked up afresh on each press, because a clip that changes frame or a view entered
// again may hold another object under the same name.
bool Rig::press(const std::string& path) {
    return fixture::pressCentre(stage, game().child(path));
}

// Results of the single presses are dropped, so a press on a missing object goes unnoticed here.
// Tests that depend on a hit use the form that returns bool.
void Rig::press(const std::string& path, int times) {
    for (int i = 0; i < times; ++i) {
        press(path);
    }
}

bool Rig::played(const std::string& name) const {
    for (const auto& line : recorder.log()) {
        // A match at position 0 means the line starts with the text. The closing space keeps names
        // apart that begin alike: a line for Slide1 does not count as Slide. The log runs from the
        // rig's start, over a reopening too, until a test clears it.
        if (line.rfind("play " + name + " ", 0) == 0) {
            return true;
        }
    }
    return false;
}

// Moves only the slot's picture, which is what a drag would leave behind; the caller makes the
// drop itself. The item must already be in that slot, and slots count from 1.
void Rig::hold(int slot, const std::string& over) {
    auto s = game().slot(slot);
    auto target = game().child(over);
    // A failed ASSERT leaves only this helper. The calling test carries on, with the slot still in
    // its old place.
    ASSERT_TRUE(s && target) << over;
    // Aims one unit inside the top left corner of the target's bounds, so the slot does not merely
    // touch the edge. With bounds starting at (200, 100) the point is (201, 101) on the stage,
    // which is then turned into the coordinates of the slot's parent, since a position is relative
    // to the parent.
    const platform::Point at = s->parent()->globalToLocal({target->bounds().x + 1, target->bounds().y + 1});
    s->setPosition(at.x, at.y);
}

} // namespace kitfixture
