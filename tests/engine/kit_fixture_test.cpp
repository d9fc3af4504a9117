// The puzzle kit bound to clips: one instance of each kind in the kit fixture level, played through
// the stage on the virtual clock.
#include "engine/kit/binding.h"
#include "kit_fixture.h"
#include "platform/runtime/text_field.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using kitfixture::Rig;

// A dial starts on face 1 and each press moves it one face on, so the face wanted is one more than
// the number of presses: two presses show face 3.
void turn(Rig& rig, const std::string& dial, int times) {
    rig.press(dial, times);
}

// The fixture's one row of a kind.
template <class K> K& rowOf(engine::LevelDefinition& d) {
    // Where a kind has several rows the first one is returned: the lock in vLock for DialLock, the
    // clip in vStaged for StagedClip. The reference points into d.kit and is lost when a row is
    // added. Tests after a later row search by flag, view or path instead.
    for (auto& row : d.kit) {
        if (auto* k = std::get_if<K>(&row)) {
            return *k;
        }
    }
    throw std::logic_error("no such row");
}

// The flag is set before the view is entered, which is the state a returning player brings. The
// clip must then stand on its end frame at once, with input on.
TEST(KitFixture, ASolvedClipShowsItsEndStateAtEntryWithoutAnimation) {
    struct Case {
        const char* view;
        const char* path;
        const char* flag;
        int frame;
    };
    const Case cases[] = {
        {"vLock", "lock", "lockDone", 5},          {"vLockCopy", "lock", "lockDone", 5},
        {"vKeypad", "keypad", "keypadDone", 3},    {"vWord", "word", "wordDone", 3},
        {"vPanel", "panel", "panelDone", 4},       {"vTiles", "tiles", "tilesDone", 3},
        {"vFaces", "faces", "facesDone", 3},       {"vHex", "hex", "hexDone", 3},
        {"vRing", "ring", "ringDone", 3},          {"vTokens", "tokens", "tokensDone", 3},
        {"vStepper", "stepper", "stepperDone", 3}, {"vUse", "use", "useHit", 4},
        {"vReveal", "reveal", "revealDone", 4},    {"vDrawer", "drawer", "open1", 4},
        {"vTask", "task", "doorHit", 4},           {"vSockets", "sockets", "socketsSet", 4},
        {"vJigsaw", "jigsaw", "jigsawDone", 3},
    };
    for (const Case& c : cases) {
        // A new rig for each case keeps flags and sounds apart. Two cases share lockDone, and a
        // flag left over from one would hide a failure in the other.
        Rig rig;
        rig.set(c.flag);
        // Slide is the opening sound of the lock in vLock, so hearing it after this entry would
        // mean that a solved lock had run its opening again.
        rig.enter(c.view);
        auto clip = rig.clip(c.path);
        ASSERT_TRUE(clip) << c.path;
        EXPECT_EQ(clip->currentFrame(), c.frame) << c.view;
        EXPECT_FALSE(clip->isPlaying()) << c.view;
        EXPECT_FALSE(rig.played("Slide")) << c.view;
        EXPECT_TRUE(rig.inputOn()) << c.view;
    }
}

TEST(KitFixture, EveryRowNamesDeclaredFlagsAndExistingPaths) {
    Rig rig;
    for (const auto& p : rig.root->problems()) {
        ADD_FAILURE() << p.text();
    }
    // Breaks the first row in two ways. The target becomes 3, 2, 4, 1, which asks for a dial N4,
    // and the done flag is one nobody declared. The display copy is a row of its own and stays
    // correct, so exactly two problems are expected, the flag before the path.
    Rig wrong([](engine::LevelDefinition& d) {
        auto& dial = std::get<engine::kit::DialLock>(d.kit.front());
        dial.target.push_back(1); // a fourth dial the art lacks
        dial.kit.doneFlag = "undeclared";
    });
    std::vector<std::string> names;
    for (const auto& p : wrong.root->problems()) {
        EXPECT_EQ(p.table, "kit");
        names.push_back(p.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"undeclared", "lock.N4"}));
    // The rows of the unchanged level must name only flags that its state knows, including those a
    // row needs beyond its done flag.
    for (const auto& row : rig.game().level().kit) {
        for (const auto& flag : engine::kit::flagsOf(row)) {
            EXPECT_TRUE(rig.state().knows(flag)) << flag;
        }
    }
    const auto& lock = rig.game().level().kit.front();
    // The clip itself comes first, then one path per dial. The pick-up inside the lock is not
    // listed.
    EXPECT_EQ(engine::kit::pathsOf(lock),
              (std::vector<std::string>{"lock", "lock.N1", "lock.N2", "lock.N3"}));
    const auto flags = engine::kit::flagsOf(lock);
    // Looks for one flag from each source: the done flag, the gate and the pick-up of the
    // timeline. The list is not compared as a whole, so a row may gain flags without breaking this
    // test.
    for (const char* f : {"lockDone", "clue1", "gemTaken"}) {
        EXPECT_NE(std::find(flags.begin(), flags.end(), f), flags.end()) << f;
    }
}

TEST(KitFixture, DialLockNeedsItsGateAndOpensAfterItsDelay) {
    Rig rig;
    rig.enter("vLock");
    EXPECT_EQ(rig.face("Mtxt"), 4) << "message page 4 while the clue is missing";
    // The target is 3, 2, 4 and the dials start on 1, so 2, 1 and 3 presses set the right code.
    // Only the gate's missing clue keeps the lock shut.
    turn(rig, "lock.N1", 2);
    turn(rig, "lock.N2", 1);
    turn(rig, "lock.N3", 3);
    EXPECT_EQ(rig.face("lock.N3"), 4);
    EXPECT_TRUE(rig.played("ClickSnd1"));
    EXPECT_FALSE(rig.flag("lockDone")) << "right faces without the gate do nothing";

    // The view is left and entered again, which puts the dials back on face 1. The presses are
    // therefore counted from the start once more, this time stopping N3 one face short.
    rig.set("clue1");
    rig.enter("vOther");
    rig.enter("vLock");
    EXPECT_EQ(rig.face("lock.N1"), 1) << "faces are per visit";
    turn(rig, "lock.N1", 2);
    turn(rig, "lock.N2", 1);
    turn(rig, "lock.N3", 2);
    // N1 stands on 3 and passes 4, 5, 1 and 2 before it is back on 3. The code stays incomplete
    // all the while because N3 is on 3 and not on 4; the single press after this completes it.
    turn(rig, "lock.N1", 5); // once round: a dial past its last face comes back through face 1
    EXPECT_FALSE(rig.flag("lockDone"));
    turn(rig, "lock.N3", 1);
    EXPECT_TRUE(rig.flag("lockDone"));
    EXPECT_EQ(rig.state().count("pcount"), 1);
    // The flag is set on the solving press, but the opening comes later. In between the dials must
    // be dead, or a press could change the faces of a lock that already counts as solved.
    turn(rig, "lock.N1", 1);
    EXPECT_EQ(rig.face("lock.N1"), 3) << "disarmed at solving";
    // The opening's delay is 500 ms: one millisecond before it nothing has sounded, and at 500 the
    // sound starts and the clip leaves frame 1. The timeline gives input back at frame 4, and the
    // clip comes to rest on frame 5.
    rig.wait(499);
    EXPECT_FALSE(rig.played("Slide"));
    rig.wait(1);
    EXPECT_TRUE(rig.played("Slide"));
    EXPECT_FALSE(rig.inputOn()) << "input off from frame 2";
    rig.wait(500);
    EXPECT_TRUE(rig.inputOn());
    EXPECT_EQ(rig.face("lock"), 5);
    ASSERT_TRUE(rig.press("lock.oc"));
    EXPECT_TRUE(rig.flag("gemTaken"));
    EXPECT_TRUE(rig.played("itemcollect_98"));

    // The display copy in another view shares the flags and no longer shows the taken gem.
    rig.enter("vLockCopy");
    EXPECT_EQ(rig.face("lock"), 5);
    EXPECT_FALSE(rig.clip("lock.oc")->visible());
    rig.enter("vOther");
    EXPECT_FALSE(rig.game().child("hider")->visible()) << "the taken hider";
}

// The solve is saved with the press and not with the animation, so leaving early loses only the
// show. The wait is twice the delay of 500 ms: an opening still pending would have sounded by
// then, and would have taken input away in the wrong view.
TEST(KitFixture, AnOpeningLeftWithinItsDelayIsDroppedAndTheEndShowsNextTime) {
    Rig rig;
    rig.set("clue1");
    rig.enter("vLock");
    turn(rig, "lock.N1", 2);
    turn(rig, "lock.N2", 1);
    turn(rig, "lock.N3", 3);
    ASSERT_TRUE(rig.flag("lockDone"));
    rig.enter("vOther");
    rig.wait(1000);
    EXPECT_FALSE(rig.played("Slide"));
    EXPECT_TRUE(rig.inputOn());
    rig.enter("vLock");
    EXPECT_EQ(rig.face("lock"), 5);
    EXPECT_TRUE(rig.clip("lock.oc")->visible());
}

// S1 turns N1 and S2 turns N2, so one press and two presses reach the target 2, 3. The row has
// checkOnPress off: reaching the code changes no flag until lockMc is pressed. Its opening has a
// view and no delay, so the game is in that view right after the press.
TEST(KitFixture, StepButtonsTurnTheWheelsAndOnlyTheHandleChecks) {
    Rig rig;
    rig.enter("vWheel");
    rig.press("wheel.N1");
    EXPECT_EQ(rig.face("wheel.N1"), 1) << "the wheels take no presses";
    rig.press("wheel.S1");
    rig.press("wheel.S2", 2);
    EXPECT_EQ(rig.face("wheel.N2"), 3);
    EXPECT_FALSE(rig.flag("wheelDone")) << "no check before the handle";
    rig.press("wheel.lockMc");
    EXPECT_TRUE(rig.flag("wheelDone"));
    EXPECT_EQ(rig.game().currentLabel(), "vLockCopy") << "the opening goes to the view of the open copy";
}

// A handle that solves again: pressed while the opening waits, it solves once more and the opening
// starts that delay after the second press too; the handle keeps its solved face.
TEST(KitFixture, AHandleThatSolvesAgainRestartsTheOpeningFromItsSecondPress) {
    Rig rig([](engine::LevelDefinition& d) {
        // rowOf would return the lock in vLock, so the wheel is found by its done flag. Replacing
        // the opening as a whole also removes its view; the game stays in vWheel, where the handle
        // can be pressed again.
        for (auto& row : d.kit) {
            if (auto* lock = std::get_if<engine::kit::DialLock>(&row);
                lock && lock->kit.doneFlag == "wheelDone") {
                lock->kit.opening = {.delay = 300, .sound = "Slide"};
                lock->kit.solve.progress = true;
                lock->handleSolvesAgain = true;
                lock->handleSolvedFace = 1;
            }
        }
    });
    // played only tells whether a sound occurred. Here the number matters, since each solve must
    // bring its own start of the opening.
    const auto slides = [&rig] {
        return std::count_if(rig.recorder.log().begin(), rig.recorder.log().end(),
                             [](const std::string& line) { return line.rfind("play Slide ", 0) == 0; });
    };
    rig.enter("vWheel");
    rig.press("wheel.S1");
    rig.press("wheel.S2", 2);
    rig.press("wheel.lockMc");
    ASSERT_TRUE(rig.flag("wheelDone"));
    EXPECT_EQ(rig.face("wheel.lockMc"), 1);
    // The presses fall at 0 and 200 ms and the delay is 300 ms, so the sound is due at 300 and at
    // 500. After the waits of 100 and 200 ms that follow, the count is 1 and then 2.
    rig.wait(200);
    ASSERT_TRUE(rig.press("wheel.lockMc")) << "still armed";
    EXPECT_EQ(rig.state().count("pcount"), 2) << "the solve's steps ran again";
    rig.wait(100);
    EXPECT_EQ(slides(), 1);
    EXPECT_GT(rig.face("wheel"), 1);
    rig.wait(200);
    EXPECT_EQ(slides(), 2) << "300 ms after the second press";
    rig.press("wheel.lockMc");
    EXPECT_EQ(rig.state().count("pcount"), 2) << "an opening under way is not solved again";
}

TEST(KitFixture, KeypadComparesItsDisplayAndEmptiesAWrongCode) {
    Rig rig;
    rig.enter("vKeypad");
    // The field is looked up on each call, so the last check reads the one on the page after the
    // view was entered again.
    auto text = [&rig] { return rig.game().child<platform::TextField>("keypad.password_txt")->text(); };
    for (const char* key : {"Le9", "Le9"}) {
        rig.press(std::string("keypad.") + key);
    }
    rig.press("keypad.ok");
    EXPECT_EQ(text(), "") << "emptied on a wrong code";
    // Le10 types the 0 of the code 103. The fourth key, Le5, must add nothing once three digits
    // stand, or the display would no longer equal the code.
    for (const char* key : {"Le1", "Le10", "Le3", "Le5"}) {
        rig.press(std::string("keypad.") + key);
    }
    EXPECT_EQ(text(), "103");
    rig.press("keypad.ok");
    EXPECT_TRUE(rig.flag("keypadDone"));
    // The opening waits 200 ms, so after 250 ms the clip has left frame 1. On the next entry
    // nothing has been typed; the code is shown because the row asks for it when solved.
    rig.wait(250);
    EXPECT_GT(rig.face("keypad"), 1);
    rig.enter("vOther");
    rig.enter("vKeypad");
    EXPECT_EQ(text(), "103") << "the solved keypad shows its code";
}

// The keys follow the row's letters in order: a4 types D, and a1, a2 and a3 type C, A and T. A
// wrong word is judged and emptied at submit, and the verdict must be gone once new letters are
// typed, so that Incorrect does not stand beside a fresh attempt.
TEST(KitFixture, WordLockGivesItsVerdict) {
    Rig rig;
    rig.enter("vWord");
    auto text = [&rig](const char* f) {
        return rig.game().child<platform::TextField>(std::string("word.") + f)->text();
    };
    rig.press("word.a4");
    rig.press("word.btn_submit");
    EXPECT_EQ(text("feedback_txt"), "Incorrect.");
    EXPECT_EQ(text("password_txt"), "");
    for (const char* k : {"word.a1", "word.a2", "word.a3"}) {
        rig.press(k);
    }
    EXPECT_EQ(text("feedback_txt"), "");
    EXPECT_EQ(text("password_txt"), "CAT");
    rig.press("word.btn_submit");
    EXPECT_EQ(text("feedback_txt"), "Correct.");
    EXPECT_TRUE(rig.flag("wordDone"));
}

// The order is S2, S1, S2, S3. The first round presses exactly that without the clue, so the gate
// alone explains why nothing happens. The clue is then set and the view entered again before the
// panel is tried once more.
TEST(KitFixture, PressOrderPanelResetsOnAWrongPressAndSolvesInOrder) {
    Rig rig;
    rig.enter("vPanel");
    for (const char* b : {"panel.S2", "panel.S1", "panel.S2", "panel.S3"}) {
        rig.press(b);
    }
    EXPECT_FALSE(rig.flag("panelDone")) << "the gate is missing";
    EXPECT_EQ(rig.face("panel.S2"), 1) << "nothing visible changes without the gate";

    rig.set("clue1");
    rig.enter("vOther");
    rig.enter("vPanel");
    rig.press("panel.S2");
    rig.press("panel.S1");
    EXPECT_EQ(rig.face("panel.S1"), 2);
    // The progress clip shows one frame more than the number of right presses: frame 3 after two.
    EXPECT_EQ(rig.face("panel.loadMc"), 3);
    // S2 was due here, so S3 is wrong. The round is dropped as a whole, and the full order must
    // follow from its first button; had progress survived, the next presses would no longer fit.
    rig.press("panel.S3");
    EXPECT_EQ(rig.face("panel.S1"), 1) << "a wrong press resets every face";
    EXPECT_EQ(rig.face("panel.S2"), 1);
    EXPECT_EQ(rig.face("panel.loadMc"), 1);
    for (const char* b : {"panel.S2", "panel.S1", "panel.S2", "panel.S3"}) {
        rig.press(b);
    }
    EXPECT_TRUE(rig.flag("panelDone"));
    EXPECT_FALSE(rig.game().child("hint1")->visible()) << "the puzzle-hint button is hidden";
    // This row has no opening delay, so the clip already plays after the last press without the
    // clock moving.
    EXPECT_TRUE(rig.clip("panel")->isPlaying());
}

TEST(KitFixture, TileBoardArmsOnlyWithItsGateAndSwapsPositions) {
    Rig rig;
    rig.enter("vTiles");
    // Read before any press, so the swap can be checked as a trade of places whatever the art's
    // coordinates are.
    const double x1 = rig.game().child("tiles.s1")->x();
    const double x9 = rig.game().child("tiles.s9")->x();
    rig.press("tiles.s1");
    rig.press("tiles.s9");
    EXPECT_EQ(rig.game().child("tiles.s1")->x(), x1) << "no tile is armed without the gate";

    // Tiles are armed as the view is entered. Setting the clue alone would not be enough, hence
    // the way out through vOther and back.
    rig.set("clue1");
    rig.enter("vOther");
    rig.enter("vTiles");
    rig.press("tiles.s1");
    EXPECT_TRUE(rig.game().child("tiles.s1")->glow());
    rig.press("tiles.s9");
    EXPECT_EQ(rig.game().child("tiles.s1")->x(), x9);
    EXPECT_FALSE(rig.game().child("tiles.s1")->glow()) << "the check clears every glow";
    // The rest of the target along its cycles (positions follow the tiles' ids, not their screen places).
    for (auto [a, b] : std::vector<std::pair<int, int>>{{2, 8}, {8, 6}, {6, 5}, {3, 4}}) {
        rig.press("tiles.s" + std::to_string(a));
        rig.press("tiles.s" + std::to_string(b));
    }
    EXPECT_FALSE(rig.flag("tilesDone"));
    rig.press("tiles.s4");
    rig.press("tiles.s7");
    EXPECT_TRUE(rig.flag("tilesDone"));
    // After the delay of 500 ms the clip is on frame 2, where skip and video disappear. Another
    // 200 ms carry it to the end stop labelled a.
    rig.wait(500);
    EXPECT_FALSE(rig.game().child("skip")->visible()) << "frame 2 hides skip and video";
    rig.wait(200);
    EXPECT_EQ(rig.clip("tiles")->currentLabel(), "a");
}

TEST(KitFixture, SkipSolvesTheBoardAndPlaysItHalfASecondLater) {
    Rig rig;
    rig.enter("vHex");
    // Taken by index, and the next line makes sure it is still the hex board. Inserting a row
    // earlier in the kit fails there and not in some later, puzzling check.
    const auto& row = rig.game().level().kit.at(8);
    ASSERT_EQ(engine::kit::placeOf(row).path, "hex");
    engine::kit::solve(rig.game(), row);
    EXPECT_TRUE(engine::kit::solved(rig.state(), row));
    EXPECT_FALSE(rig.game().child("skip")->visible());
    EXPECT_FALSE(rig.game().child("video")->visible());
    // Solving by skip uses a wait of its own. The row's opening has a delay of 300 ms, yet the
    // clip must still be on frame 1 at 499 and move at 500.
    rig.wait(499);
    EXPECT_EQ(rig.face("hex"), 1);
    rig.wait(1);
    EXPECT_GT(rig.face("hex"), 1);
    rig.wait(200);
    // Row 5 is the press-order panel in another view. While its clip is not on the page it has no
    // stop, and the answer is an empty label.
    EXPECT_EQ(engine::kit::stopLabel(rig.game(), rig.game().level().kit.at(5)), "");
}

TEST(KitFixture, BoardsSolveByTheirMoves) {
    struct Case {
        const char* view;
        std::vector<const char*> presses;
        const char* flag;
        platform::Millis swapWait;
    };
    // The flag must stay unset before each press, so every list is a solution in which the last
    // press is the one that counts. The ring board shows why: n1 already brings the 2 to its
    // target cell, but only the next cell press, on i9, checks. swapWait is needed for the face
    // board alone, whose swap takes effect after 500 ms; the others set their flag within the
    // press.
    const std::vector<Case> cases = {
        {"vFaces", {"faces.M1", "faces.M2"}, "facesDone", 500},
        {"vHex", {"hex.g1", "hex.g19", "hex.g1", "hex.g7"}, "hexDone", 0},
        {"vRing", {"ring.n1", "ring.i9"}, "ringDone", 0},
        {"vStepper", {"stepper.n1", "stepper.b", "stepper.q2", "stepper.b1", "stepper.b1"}, "stepperDone", 0},
        {"vTokens",
         {"tokens.i1",  "tokens.i2",  "tokens.i7",  "tokens.i8",  "tokens.i13", "tokens.i5",  "tokens.i10",
          "tokens.i9",  "tokens.i14", "tokens.i13", "tokens.i21", "tokens.i22", "tokens.i17", "tokens.i18",
          "tokens.i13", "tokens.i25", "tokens.i20", "tokens.i15", "tokens.i14", "tokens.i13"},
         "tokensDone",
         0},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.enter(c.view);
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            EXPECT_FALSE(rig.flag(c.flag)) << c.view << " before " << c.presses[i];
            ASSERT_TRUE(rig.press(c.presses[i])) << c.presses[i];
        }
        rig.wait(c.swapWait);
        EXPECT_TRUE(rig.flag(c.flag)) << c.view;
    }
}

TEST(KitFixture, BoardDetails) {
    {
        Rig rig; // the face swap waits, ignores presses meanwhile, and clears both markers
        rig.enter("vFaces");
        rig.press("faces.M3");
        rig.press("faces.M3");
        // The second press on the same tile starts a swap of M3 with itself. During its wait the
        // marker is still on and the press on M1 must have no effect, so afterwards M1 shows its
        // starting face 2 and has no marker.
        EXPECT_EQ(rig.face("faces.M3.m"), 2);
        rig.press("faces.M1");
        rig.wait(500);
        EXPECT_EQ(rig.face("faces.M3.m"), 1);
        EXPECT_EQ(rig.face("faces.M1"), 2);
        EXPECT_EQ(rig.face("faces.M1.m"), 1) << "the press during the wait was ignored";
    }
    {
        Rig rig; // a turn alone does not check: the next cell press does
        rig.enter("vRing");
        rig.press("ring.n1");
        // The 2 that starts on cell i1 has been carried to i2, which matches the target 1, 2. The
        // flag is still unset because turning a ring checks nothing.
        EXPECT_EQ(rig.face("ring.i2"), 2);
        EXPECT_FALSE(rig.flag("ringDone"));
    }
    {
        Rig rig; // the token grid solves, then opens a second later with its sound
        rig.enter("vTokens");
        rig.press("tokens.i1");
        EXPECT_EQ(rig.face("tokens.i1.mc"), 2);
        rig.press("tokens.i2");
        // Face 3 is a free cell. The token has left i1 and the marker went with it to i2, so it
        // can be moved on without being picked again.
        EXPECT_EQ(rig.face("tokens.i1"), 3);
        EXPECT_EQ(rig.face("tokens.i2.mc"), 2);
    }
}

TEST(KitFixture, PickupsGiveTheirItemOnce) {
    Rig rig;
    rig.enter("vPick");
    ASSERT_TRUE(rig.press("pick.oc"));
    EXPECT_TRUE(rig.flag("keyTaken"));
    // The key's row sets progress, so this one take counts twice. The coin has no such field and
    // adds one, which makes 3 below.
    EXPECT_EQ(rig.state().count("pcount"), 2) << "its own progress step besides the engine's";
    EXPECT_FALSE(rig.press("pick.oc")) << "hidden at once";
    ASSERT_TRUE(rig.press("pick.oc1"));
    EXPECT_TRUE(rig.flag("coinTaken"));
    EXPECT_EQ(rig.state().count("pcount"), 3) << "the engine's step only";
    rig.enter("vOther");
    rig.enter("vPick");
    EXPECT_FALSE(rig.game().child("pick.oc")->visible());
    EXPECT_FALSE(rig.game().child("pick.oc1")->visible());
}

// The press still hits the object and returns true, as the pick-up stays visible; what must not
// happen is the take. The long waits let anything delayed come out before the check. No view is
// entered again after the clue is set, so the gate has to be read at the press and not when the
// clip is bound.
TEST(KitFixture, AGatedPickupIgnoresPressesUntilItsGateOpensAndStaysArmed) {
    Rig rig([](engine::LevelDefinition& d) {
        for (auto& row : d.kit) {
            if (auto* pick = std::get_if<engine::kit::PickupClip>(&row); pick && pick->at.view == "vPick") {
                pick->pickups[1].gate = {"clue1"};
            }
        }
    });
    rig.enter("vPick");
    ASSERT_TRUE(rig.press("pick.oc1"));
    rig.wait(3000);
    EXPECT_FALSE(rig.flag("coinTaken"));
    EXPECT_TRUE(rig.game().child("pick.oc1")->visible());
    rig.set("clue1");
    ASSERT_TRUE(rig.press("pick.oc1")) << "the same handler, still armed";
    rig.wait(3000);
    EXPECT_TRUE(rig.flag("coinTaken"));
}

// The flag and the start at frame 2 stand in for a drop, so no item is needed. Input goes off on
// frame 2 at once. Frame 3 plays Splash and gives input back, and the clip rests on frame 4, where
// the end flag is set and the pick-up can be seen.
TEST(KitFixture, ItemUseClipRunsItsTimelineFromTheDrop) {
    Rig rig;
    rig.enter("vUse");
    rig.set("useHit"); // what the drop rule does
    rig.clip("use")->gotoAndPlay(2);
    EXPECT_FALSE(rig.inputOn());
    rig.wait(200);
    EXPECT_TRUE(rig.played("Splash"));
    EXPECT_TRUE(rig.inputOn());
    EXPECT_EQ(rig.face("use"), 4);
    EXPECT_TRUE(rig.flag("useClue"));
    EXPECT_TRUE(rig.game().child("use.oc")->visible());
}

// A lent item comes back at its frame, or leaves the strip once all of its uses are done.
TEST(KitFixture, AFrameGivesALentItemBackUntilItsLastUse) {
    const auto lend = [](engine::LevelDefinition& d) {
        for (auto& row : d.kit) {
            // Three rows are of this kind, so the right one is found by its path. The added step
            // shares frame 3 with the Splash step, and both must run.
            if (auto* use = std::get_if<engine::kit::ItemUseClip>(&row); use && use->kit.at.path == "use") {
                use->kit.timeline.steps.push_back(
                    {.frame = 3, .lent = {.item = kitfixture::kCoin, .flags = {"useHit", "clue1"}}});
            }
        }
    };
    for (bool last : {false, true}) {
        SCOPED_TRACE(last);
        Rig rig(lend);
        rig.game().clickFunction(kitfixture::kCoin, "coinTaken");
        rig.wait(3000);
        rig.enter("vUse");
        // Lending hides the slot while the item still counts as held. With useHit alone one use is
        // still open, so the slot must show again; with clue1 as well all uses are done and the
        // item leaves the strip, so the held count drops to 0.
        rig.game().inventory().setVisible(1, false); // lent to the clip
        if (last) {
            rig.set("clue1");
        }
        rig.set("useHit");
        rig.clip("use")->gotoAndPlay(2);
        rig.wait(200);
        EXPECT_EQ(rig.game().inventory().heldCount(), last ? 0 : 1);
        EXPECT_EQ(rig.game().inventory().slot(1).visible, !last);
    }
}

// Unlike the panel and the tiles, this clip reads its gate at the press: after the clue is set the
// same page works without a new entry. A refused press is silent as well.
TEST(KitFixture, ClickRevealActsOnlyWithItsGate) {
    Rig rig;
    rig.enter("vReveal");
    rig.press("reveal.mc");
    EXPECT_FALSE(rig.flag("revealDone"));
    EXPECT_FALSE(rig.played("Move"));
    rig.set("clue1");
    rig.press("reveal.mc");
    EXPECT_TRUE(rig.flag("revealDone"));
    EXPECT_TRUE(rig.played("Move"));
    EXPECT_EQ(rig.state().count("pcount"), 1);
    // The opening waits 200 ms, so at 199 the clip is still on frame 1. The next 300 ms cover the
    // start and the run to its end frame 4, where the star can be taken.
    rig.wait(199);
    EXPECT_EQ(rig.face("reveal"), 1);
    rig.wait(300);
    EXPECT_EQ(rig.face("reveal"), 4);
    EXPECT_TRUE(rig.press("reveal.oc"));
    EXPECT_TRUE(rig.flag("starTaken"));
}

// The cover closes again after the take, stays closed (no loop back through its entry) and shows
// closed on every later entry.
TEST(KitFixture, APickupPlaysItsClipOnToAStopOfItsOwnAfterTheTake) {
    // After the take the clip waits 200 ms, goes on from frame 5 and stops on frame 6. That stop
    // is separate from the row's end frame 4, at which the pick-up is offered.
    Rig rig([](engine::LevelDefinition& d) {
        engine::kit::Pickup& p = rowOf<engine::kit::ClickReveal>(d).kit.timeline.pickups[0];
        p.playOnFromFrame = 5;
        p.playOnDelay = 200;
        p.playOnStop = 6;
    });
    rig.set("clue1");
    rig.enter("vReveal");
    rig.press("reveal.mc");
    rig.wait(500);
    ASSERT_EQ(rig.face("reveal"), 4);
    ASSERT_TRUE(rig.press("reveal.oc"));
    rig.wait(150);
    EXPECT_EQ(rig.face("reveal"), 4) << "not before its delay";
    // Far longer than the run needs. A clip that missed its stop would have looped by now and
    // would not be found resting on frame 6.
    rig.wait(3000);
    EXPECT_EQ(rig.face("reveal"), 6);
    EXPECT_FALSE(rig.clip("reveal")->isPlaying());
    EXPECT_TRUE(rig.flag("starTaken"));
    EXPECT_TRUE(rig.inputOn()) << "given back at the stop";
    rig.enter("vOther");
    rig.enter("vReveal");
    // The taken flag decides between the two rests: frame 4 while the star is still there, frame 6
    // once it is gone.
    EXPECT_EQ(rig.face("reveal"), 6);
    EXPECT_FALSE(rig.clip("reveal")->isPlaying());
    EXPECT_FALSE(rig.clip("reveal.oc")->visible());
}

// A press plays the clip to the next stop with input off on the way. Reaching a stop sets its
// flags, and the same flags choose the stop at the next entry: none gives s1, stagedMid gives s2,
// stagedEnd gives s3. The last stop names no part to press, so a press there must not take input
// away, as nothing would follow to give it back.
TEST(KitFixture, StagedClipAdvancesStopByStopAndReentersAtItsFlags) {
    Rig rig;
    rig.enter("vStaged");
    rig.press("staged.mc");
    EXPECT_FALSE(rig.inputOn());
    rig.wait(200);
    EXPECT_EQ(rig.clip("staged")->currentLabel(), "s2");
    EXPECT_TRUE(rig.flag("stagedMid"));
    EXPECT_TRUE(rig.inputOn());
    rig.enter("vOther");
    rig.enter("vStaged");
    EXPECT_EQ(rig.clip("staged")->currentLabel(), "s2") << "the flags pick the stop";
    rig.press("staged.mc");
    rig.wait(200);
    EXPECT_EQ(rig.clip("staged")->currentLabel(), "s3");
    EXPECT_TRUE(rig.flag("stagedEnd"));
    rig.enter("vOther");
    rig.enter("vStaged");
    EXPECT_EQ(rig.face("staged"), 5);
    rig.press("staged.mc");
    EXPECT_TRUE(rig.inputOn()) << "the last stop takes no press";
    EXPECT_EQ(rig.face("staged"), 5);
}

// A staged clip's press hides a hint glow that shows only where the clip asks for it.
TEST(KitFixture, StagedPressHidesTheHintOverlaysOnlyWhenAsked) {
    for (bool hides : {false, true}) {
        SCOPED_TRACE(hides);
        Rig rig([hides](engine::LevelDefinition& d) {
            rowOf<engine::kit::StagedClip>(d).pressHidesOverlays = hides;
        });
        rig.enter("vStaged");
        // The glow is a bare clip made by the test and found by its name alone. It is added after
        // the view is entered, so what hides it must be the press and not the entry.
        auto glow = std::make_shared<platform::Clip>();
        glow->setName("BGHintpath_mc");
        rig.game().addChild(glow);
        rig.press("staged.mc");
        EXPECT_EQ(glow->visible(), !hides);
        rig.wait(200);
        EXPECT_EQ(rig.clip("staged")->currentLabel(), "s2") << "the press still plays on";
    }
}

// Pages turned with input on: the turn neither takes input away nor hands back input that something
// else took.
TEST(KitFixture, AStagedClipMayPlayOnFromAPressWithInputLeftOn) {
    Rig rig([](engine::LevelDefinition& d) { rowOf<engine::kit::StagedClip>(d).pressKeepsInput = true; });
    rig.enter("vStaged");
    rig.press("staged.mc");
    EXPECT_TRUE(rig.inputOn());
    EXPECT_TRUE(rig.clip("staged")->isPlaying());
    // Something else takes input away while the pages are turning. The stop at s2 must leave it
    // off, because the press did not take it and so has nothing to return.
    rig.game().enablefalse();
    rig.wait(200);
    EXPECT_EQ(rig.clip("staged")->currentLabel(), "s2");
    EXPECT_FALSE(rig.inputOn());
}

// A cover lifted at the press: the next stop shows and its flags are set in the same step.
TEST(KitFixture, AStagedPressMayShowTheNextStopAtOnce) {
    Rig rig([](engine::LevelDefinition& d) { rowOf<engine::kit::StagedClip>(d).pressGoesToNextStop = true; });
    rig.enter("vStaged");
    // The clock does not move in this test. Stop, flags and input must all be right as soon as the
    // press returns, and the second press works on the part of s2 in the same way.
    rig.press("staged.mc");
    EXPECT_EQ(rig.clip("staged")->currentLabel(), "s2");
    EXPECT_TRUE(rig.flag("stagedMid"));
    EXPECT_FALSE(rig.clip("staged")->isPlaying());
    EXPECT_TRUE(rig.inputOn());
    rig.press("staged.mc");
    EXPECT_EQ(rig.clip("staged")->currentLabel(), "s3") << "from the next stop's own part as well";
    EXPECT_TRUE(rig.flag("stagedEnd"));
}

// A stop may play on by itself once its flags hold, as a cup that opens on the visit after its trigger.
TEST(KitFixture, StagedStopPlaysOnByItselfOnceItsFlagsHold) {
    Rig rig([](engine::LevelDefinition& d) {
        // The flag is not among the fixture's own and has to be declared before a row may name it.
        d.flags.flag("goOn");
        rowOf<engine::kit::StagedClip>(d).stages[1].playOnWhen = {"goOn"};
    });
    rig.set("stagedMid");
    // stagedMid brings the clip in at s2. After 200 ms it is still there, as goOn is unset. With
    // the flag set and the view entered again, the same wait takes it to s3 without a press, and
    // the flag of s3 is set as on a pressed run.
    rig.enter("vStaged");
    rig.wait(200);
    EXPECT_EQ(rig.clip("staged")->currentLabel(), "s2") << "waits without its flag";
    rig.set("goOn");
    rig.enter("vOther");
    rig.enter("vStaged");
    rig.wait(200);
    EXPECT_EQ(rig.clip("staged")->currentLabel(), "s3");
    EXPECT_TRUE(rig.flag("stagedEnd"));
}

// A lock whose gate has several clues may speak only while none of them is seen yet.
TEST(KitFixture, GateMessageWhileNoneOfItsClues) {
    for (bool whileNone : {false, true}) {
        Rig rig([whileNone](engine::LevelDefinition& d) {
            d.flags.flag("clueB");
            for (auto& row : d.kit) {
                if (auto* l = std::get_if<engine::kit::DialLock>(&row); l && l->kit.at.view == "vLock") {
                    // The gate now has two clues. Without messageWhileNone the message shows while
                    // one of them is missing; with it, seeing the first clue is enough to silence
                    // the lock, though the gate is still closed.
                    l->kit.gate.flags = {"clue1", "clueB"};
                    l->kit.gate.messageWhileNone = whileNone;
                }
            }
        });
        rig.enter("vLock");
        EXPECT_TRUE(rig.game().child("Mtxt")->visible());
        // The message has to go away by itself first. Otherwise a message left over from the first
        // visit would be taken for one shown by the second.
        rig.wait(2000);
        ASSERT_FALSE(rig.game().child("Mtxt")->visible());
        rig.set("clue1");
        rig.enter("vOther");
        rig.wait(2000);
        rig.enter("vLock");
        EXPECT_EQ(rig.game().child("Mtxt")->visible(), !whileNone) << "one of two clues seen";
    }
}

TEST(KitFixture, AClipStartedByItsSceneScriptBeforeItIsShownKeepsItsBehaviour) {
    Rig rig([](engine::LevelDefinition& d) {
        for (auto& scene : d.scenes) {
            if (scene.label == "vStaged") {
                // The script sets the clip running and takes input away in place of a press. The
                // binding must neither put the clip back to its first stop nor lose the stop at
                // s2, where the clip has to halt and set its flag.
                scene.script = [](engine::GameFace& g) {
                    if (auto staged = g.child<platform::Clip>("staged")) {
                        g.enablefalse();
                        staged->gotoAndPlay(2);
                    }
                };
            }
        }
    });
    rig.enter("vStaged");
    rig.wait(200);
    EXPECT_EQ(rig.clip("staged")->currentLabel(), "s2");
    EXPECT_FALSE(rig.clip("staged")->isPlaying()) << "its stop holds";
    EXPECT_TRUE(rig.flag("stagedMid"));
}

// The drawer's done flag works as a switch: one press sets it and plays the drawer open, the next
// clears it and jumps back to frame 1. The book exists only on the open frames, so on frame 1 the
// child is not just hidden but absent. Each press counts as progress, which makes 2 for opening
// and closing.
TEST(KitFixture, DrawerOpensAndClosesAtOnce) {
    Rig rig;
    rig.enter("vDrawer");
    rig.press("drawer.mc");
    EXPECT_TRUE(rig.flag("open1"));
    EXPECT_TRUE(rig.played("Drawer"));
    rig.wait(300);
    EXPECT_EQ(rig.face("drawer"), 4);
    EXPECT_TRUE(rig.flag("drawerSeen"));
    EXPECT_TRUE(rig.game().child("drawer.oc")->visible());
    rig.press("drawer.mc");
    EXPECT_FALSE(rig.flag("open1"));
    rig.wait(60);
    EXPECT_EQ(rig.face("drawer"), 1) << "closed without animation";
    EXPECT_FALSE(rig.game().child("drawer.oc"));
    EXPECT_EQ(rig.state().count("pcount"), 2);
}

// This row gives no class name, so the path alone ties the behaviour to the clip. Frame 2 sets the
// flag, and moving past it leads back to frame 1.
TEST(KitFixture, ClueClipBoundByPathSetsItsFlagAndReturns) {
    Rig rig;
    rig.enter("vOther");
    auto clue = rig.clip("clue");
    EXPECT_EQ(clue->currentFrame(), 1);
    clue->gotoAndStop(2);
    EXPECT_TRUE(rig.flag("clue2"));
    clue->nextFrame();
    EXPECT_EQ(clue->currentFrame(), 1);
}

// The done flag only says that the door has been used; the task flag task3 comes when the run
// ends. Entering the finished door later shows its end frame at once, and the progress count
// stands at 2 by then although the task was already complete.
TEST(KitFixture, TaskClipCompletesItsTaskOnceAndStepsAgainOnReentry) {
    Rig rig;
    rig.enter("vTask");
    rig.set("doorHit");
    rig.clip("task")->gotoAndPlay(2);
    EXPECT_TRUE(rig.played("KeyOpen"));
    rig.wait(200);
    EXPECT_TRUE(rig.flag("task3"));
    EXPECT_EQ(rig.state().count("pcount"), 1);
    rig.state().set("task3", false); // a panel reopened would set it again
    rig.state().set("task3", true);
    rig.enter("vOther");
    rig.enter("vTask");
    EXPECT_EQ(rig.face("task"), 4);
    EXPECT_EQ(rig.state().count("pcount"), 2);
}

TEST(KitFixture, SocketSetFillsAcrossVisitsAndOpensHalfASecondAfterTheLast) {
    Rig rig;
    for (auto [item, flag] : std::vector<std::pair<int, const char*>>{
             {kitfixture::kSym1, "t1"}, {kitfixture::kSym2, "t2"}, {kitfixture::kSym3, "t3"}}) {
        rig.game().clickFunction(item, flag);
    }
    rig.enter("vSockets");
    // Slot numbers don't stay with an item: the newest pick-up goes to slot 1 and the rest close
    // up when one is used. The slot is therefore looked up just before each drop, and 0 means the
    // item is not held.
    auto slotOf = [&rig](int item) {
        for (int k = 1; k <= 3; ++k) {
            if (rig.game().inventory().slot(k).frame == item)
                return k;
        }
        return 0;
    };
    auto dropOn = [&](int item, const std::string& socket) {
        const int k = slotOf(item);
        rig.hold(k, "sockets." + socket);
        return engine::kit::drop(rig.game(), item, k);
    };
    // A refused drop must leave the item on the strip, since the same symbol is dropped on its own
    // socket two steps later.
    EXPECT_FALSE(dropOn(kitfixture::kSym2, "i1")) << "the wrong item for the socket";
    EXPECT_TRUE(dropOn(kitfixture::kSym1, "i1"));
    EXPECT_TRUE(rig.played("ObjectFix"));
    EXPECT_TRUE(dropOn(kitfixture::kSym2, "i2"));
    // Two of three sockets are filled, so no opening may start in this time. On return the filled
    // sockets stand on their end frame 4 and the third on frame 1, which shows that each fill is
    // saved on its own.
    rig.wait(500);
    rig.enter("vOther");
    rig.enter("vSockets");
    EXPECT_EQ(rig.face("sockets.i1"), 4);
    EXPECT_EQ(rig.face("sockets.i2"), 4);
    EXPECT_EQ(rig.face("sockets.i3"), 1);
    EXPECT_TRUE(dropOn(kitfixture::kSym3, "i3"));
    // The last fill completes the set at once, while the opening with its sound follows 500 ms
    // later. The end flag comes only when the clip has run to frame 4.
    EXPECT_TRUE(rig.flag("socketsSet"));
    rig.wait(499);
    EXPECT_FALSE(rig.played("Wheel"));
    rig.wait(1);
    EXPECT_TRUE(rig.played("Wheel"));
    rig.wait(300);
    EXPECT_EQ(rig.face("sockets"), 4);
    EXPECT_TRUE(rig.flag("socketsClue"));
}

TEST(KitFixture, JigsawShowsItsPiecesAndCompletes) {
    Rig rig;
    rig.game().clickFunction(kitfixture::kPiece1, "t1");
    rig.game().clickFunction(kitfixture::kPiece2, "t2");
    rig.enter("vJigsaw");
    EXPECT_FALSE(rig.game().child("jigsaw.p1")->visible());
    // Both pieces are on the strip, and the order depends on how pick-ups shift the slots, so the
    // slot is read instead of assumed.
    const int k1 = rig.game().inventory().slot(1).frame == kitfixture::kPiece1 ? 1 : 2;
    rig.hold(k1, "jigsaw");
    ASSERT_TRUE(engine::kit::drop(rig.game(), kitfixture::kPiece1, k1));
    EXPECT_TRUE(rig.game().child("jigsaw.p1")->visible());
    EXPECT_FALSE(rig.flag("jigsawDone"));
    rig.enter("vOther");
    rig.enter("vJigsaw");
    EXPECT_TRUE(rig.game().child("jigsaw.p1")->visible());
    EXPECT_FALSE(rig.game().child("jigsaw.p2")->visible());
    // The first piece has been used up, so the second is the only one left and has moved to slot
    // 1. Pieces are dropped on the frame as a whole, not on a place inside it.
    rig.hold(1, "jigsaw");
    ASSERT_TRUE(engine::kit::drop(rig.game(), kitfixture::kPiece2, 1));
    EXPECT_TRUE(rig.flag("jigsawDone"));
    EXPECT_TRUE(rig.clip("jigsaw")->isPlaying());

    // Here no item is dropped. The flags are set directly, as a level's rule would do it, and the
    // jigsaw learns of it only through check, which must complete it at the second piece and not
    // at the first.
    Rig byRules; // a level's own drop rules set the piece flags and ask for the check
    byRules.enter("vJigsaw");
    byRules.set("piece1");
    engine::kit::check(byRules.game(), "jigsaw");
    EXPECT_FALSE(byRules.flag("jigsawDone"));
    byRules.set("piece2");
    engine::kit::check(byRules.game(), "jigsaw");
    EXPECT_TRUE(byRules.flag("jigsawDone"));
}

using engine::kit::SocketSet;

void forSockets(engine::LevelDefinition& d, const std::function<void(SocketSet&)>& change) {
    for (auto& row : d.kit) {
        if (auto* s = std::get_if<SocketSet>(&row)) {
            change(*s);
        }
    }
}

// Looks through the first three slots only, which is enough for tests that hold up to three
// different symbols. The result is false both when the item is not held and when the drop is
// refused.
bool dropHeld(Rig& rig, int item, const std::string& over) {
    for (int k = 1; k <= 3; ++k) {
        if (rig.game().inventory().slot(k).frame == item) {
            rig.hold(k, over);
            return engine::kit::drop(rig.game(), item, k);
        }
    }
    return false;
}

// Sockets shown only once filled: hidden at entry while empty, the drop still hits the hidden one and
// shows it.
TEST(KitFixture, SocketsShownOnlyOnceFilledTakeTheirItemWhileHidden) {
    Rig rig([](engine::LevelDefinition& d) {
        forSockets(d, [](SocketSet& s) {
            s.kit.timeline.steps.push_back({.frame = 1, .sockets = {"minkhit", 3}});
        });
    });
    for (int item : {kitfixture::kSym1, kitfixture::kSym2}) {
        rig.game().clickFunction(item, "");
    }
    rig.enter("vSockets");
    for (const char* s : {"sockets.i1", "sockets.i2", "sockets.i3"}) {
        EXPECT_FALSE(rig.clip(s)->visible()) << s;
    }
    // The middle socket is filled first, so each socket has to follow its own flag and not the
    // number of fills. i1 and i3 stay hidden.
    EXPECT_TRUE(dropHeld(rig, kitfixture::kSym2, "sockets.i2"));
    EXPECT_TRUE(rig.clip("sockets.i2")->visible());
    EXPECT_FALSE(rig.clip("sockets.i1")->visible());
    rig.enter("vOther");
    rig.enter("vSockets");
    EXPECT_TRUE(rig.clip("sockets.i2")->visible()) << "a filled socket shows on the next entry";
    EXPECT_FALSE(rig.clip("sockets.i3")->visible());
}

// In this form a drop only starts the socket's own animation. The set is complete once the last
// socket has reached its end, so right after the third drop the receiver is still on frame 1. It
// then plays without the row's delay and sound, and its done flag is saved at its end, which is
// why the tweak adds socketsSet to the end flags.
TEST(KitFixture, SocketSetClipFormChecksWhenASocketFinishesFilling) {
    Rig rig([](engine::LevelDefinition& d) {
        forSockets(d, [](SocketSet& s) {
            s.form = SocketSet::Form::Clip;
            s.kit.timeline.endFlags.push_back("socketsSet"); // the receiver's end saves its done flag
        });
    });
    for (int item : {kitfixture::kSym1, kitfixture::kSym2, kitfixture::kSym3}) {
        rig.game().clickFunction(item, "");
    }
    rig.enter("vSockets");
    EXPECT_TRUE(dropHeld(rig, kitfixture::kSym1, "sockets.i1"));
    EXPECT_TRUE(dropHeld(rig, kitfixture::kSym2, "sockets.i2"));
    EXPECT_TRUE(dropHeld(rig, kitfixture::kSym3, "sockets.i3"));
    EXPECT_EQ(rig.face("sockets"), 1) << "the check waits for the socket's end frame";
    rig.wait(150);
    EXPECT_GT(rig.face("sockets"), 1);
    rig.wait(200);
    EXPECT_TRUE(rig.flag("socketsSet"));
    EXPECT_FALSE(rig.played("Wheel")) << "the clip form has no delayed opening of its own";
}

TEST(KitFixture, StackedSocketSetCompletesWhenTheStackIsUsedUp) {
    Rig rig([](engine::LevelDefinition& d) {
        d.settings.stackFrames = {kitfixture::kSym1};
        forSockets(d, [](SocketSet& s) {
            s.sockets = {{"i1", kitfixture::kSym1}, {"i2", kitfixture::kSym1}, {"i3", kitfixture::kSym1}};
            s.stackedItem = kitfixture::kSym1;
        });
    });
    // Four copies share one slot as a stack, against three sockets. With all sockets filled one
    // copy is left, and the set must still wait: this form goes by the stack being used up and not
    // by the sockets.
    for (int i = 0; i < 4; ++i) {
        rig.game().clickFunction(kitfixture::kSym1, "");
    }
    rig.enter("vSockets");
    for (const char* socket : {"sockets.i1", "sockets.i2", "sockets.i3"}) {
        EXPECT_TRUE(dropHeld(rig, kitfixture::kSym1, socket)) << socket;
    }
    EXPECT_FALSE(rig.flag("socketsSet")) << "one left in the stack";
    EXPECT_EQ(rig.state().count("Gobj1"), 1);
}

// With the done flag already set, an ordinary task clip would rest at its end on entry. This one
// runs and sounds again each time, and a second run raises the progress count from 1 to 2.
TEST(KitFixture, ExitDoorReplaysOnEveryEntryButCompletesItsTaskOnce) {
    Rig rig([](engine::LevelDefinition& d) {
        for (auto& row : d.kit) {
            if (auto* t = std::get_if<engine::kit::TaskClip>(&row)) {
                t->replayOnEntry = true;
                t->kit.opening.sound = "dooropen_98";
            }
        }
    });
    rig.set("doorHit");
    rig.enter("vTask");
    EXPECT_TRUE(rig.played("dooropen_98"));
    rig.wait(200);
    EXPECT_TRUE(rig.flag("task3"));
    EXPECT_EQ(rig.state().count("pcount"), 1);
    // Without this the sound of the first run would still be in the log, and the check after the
    // second entry would pass on it.
    rig.recorder.clear();
    rig.enter("vOther");
    rig.enter("vTask");
    EXPECT_TRUE(rig.played("dooropen_98"));
    rig.wait(200);
    EXPECT_EQ(rig.state().count("pcount"), 2);
}

// A replaying door that starts its run on frame 1 has input off from the entry on, even while its
// opening waits; without its flag the entry leaves input alone. Its end hands the shell an empty
// record before the task step, which then lands in the new record.
TEST(KitFixture, ExitDoorTurnsInputOffAtEntryAndItsEndClearsTheRecord) {
    Rig rig([](engine::LevelDefinition& d) {
        for (auto& row : d.kit) {
            if (auto* t = std::get_if<engine::kit::TaskClip>(&row)) {
                t->replayOnEntry = true;
                t->inputOffOnReplay = true;
                t->clearsRecord = true;
                // No frame of the timeline takes input away now, so the entry itself has to do it,
                // and at once, since the opening waits another 100 ms.
                t->kit.timeline.inputOff = 0;
                t->kit.opening.delay = 100;
            }
        }
    });
    // The flag is not set yet, so this visit does not replay and must leave input on.
    rig.enter("vTask");
    EXPECT_TRUE(rig.inputOn());
    rig.enter("vOther");
    rig.set("doorHit");
    // Stands for any progress made earlier. It is in the record before the run and must be gone
    // from it afterwards, while the state in memory keeps it.
    rig.state().set("gemTaken", true);
    rig.enter("vTask");
    EXPECT_FALSE(rig.inputOn());
    EXPECT_TRUE(rig.state().record().has("gemTaken"));
    rig.wait(300);
    EXPECT_TRUE(rig.inputOn());
    EXPECT_TRUE(rig.flag("task3"));
    EXPECT_TRUE(rig.flag("gemTaken")) << "the state in memory stays";
    // The record is emptied before the task step is written, so it ends up with task3 and pcount
    // but without the older flags. In the other order the task step would be wiped out too.
    const platform::Value& record = rig.state().record();
    EXPECT_FALSE(record.has("gemTaken"));
    EXPECT_FALSE(record.has("doorHit"));
    EXPECT_TRUE(record.has("task3"));
    EXPECT_TRUE(record.has("pcount"));
}

// Three rows work on one clip. The key lock plays it to s2, the panel takes presses there, and the
// panel's opening starts the compartment bk instead of its own clip. The panel also uses up the
// coin, so the strip is empty after the solve.
TEST(KitFixture, RowsSharingOneClipChainAKeyLockAPanelAndItsCompartment) {
    Rig rig;
    rig.set("clue1");
    rig.game().clickFunction(kitfixture::kCoin, "coinTaken");
    rig.enter("vKeyPanel");
    EXPECT_EQ(rig.clip("keypanel")->currentLabel(), "s1");
    rig.set("keyHit"); // the key's drop rule
    rig.clip("keypanel")->gotoAndPlay(2);
    rig.wait(300);
    EXPECT_EQ(rig.clip("keypanel")->currentLabel(), "s2");
    EXPECT_EQ(rig.face("keypanel.bk"), 1);
    rig.press("keypanel.S1");
    rig.press("keypanel.S2");
    EXPECT_TRUE(rig.flag("bookPanel"));
    EXPECT_TRUE(rig.game().inventory().heldCount() == 0) << "the panel uses up its item";
    // The compartment moves 200 ms after the panel is solved, so at 199 it is still on frame 1.
    // Its own end stop then sets bookCame and shows the book.
    rig.wait(199);
    EXPECT_EQ(rig.face("keypanel.bk"), 1);
    rig.wait(200);
    EXPECT_EQ(rig.clip("keypanel.bk")->currentLabel(), "ends");
    EXPECT_TRUE(rig.flag("bookCame"));
    EXPECT_TRUE(rig.game().child("keypanel.bk.oc")->visible());

    Rig again; // solved before the compartment opened: the next entry shows it open
    again.set("keyHit");
    // bookCame is still missing, as if the player had left during the wait. The compartment row
    // also counts as done by bookPanel, so it must be found open and the book stays within reach.
    again.set("bookPanel");
    again.enter("vKeyPanel");
    EXPECT_EQ(again.clip("keypanel")->currentLabel(), "s2");
    EXPECT_EQ(again.clip("keypanel.bk")->currentLabel(), "ends");
    EXPECT_FALSE(again.game().child("keypanel.S1")->handCursor()) << "a solved panel arms nothing";
}

// A drawer behind a gate arms its handle only once the gate holds, uses its item up on every press,
// and sets its end flags only while their own condition holds.
TEST(KitFixture, GatedDrawerUsesItsItemOnEachPressAndSetsItsClueOnlyWhenDue) {
    Rig rig([](engine::LevelDefinition& d) {
        auto& drawer = rowOf<engine::kit::DrawerClip>(d);
        drawer.kit.gate = {.flags = {"clue1"}};
        drawer.consume = {{kitfixture::kGem, ""}};
        drawer.kit.timeline.endWhen = {"clue2"};
    });
    rig.game().clickFunction(kitfixture::kGem, "t1");
    rig.wait(2500);
    rig.enter("vDrawer");
    // The handle is armed on entry, so this press finds nothing to act on. After the clue is set
    // the view has to be entered again.
    rig.press("drawer.mc");
    EXPECT_FALSE(rig.flag("open1")) << "the gate keeps the handle unarmed";
    rig.set("clue1");
    rig.enter("vOther");
    rig.enter("vDrawer");
    rig.press("drawer.mc");
    rig.wait(300);
    EXPECT_TRUE(rig.flag("open1"));
    EXPECT_FALSE(rig.game().inventoryModel().slot(1).held) << "the item was used up";
    EXPECT_FALSE(rig.flag("drawerSeen")) << "clue2 is not set";
    // This closes the drawer. The next press opens it a second time with clue2 set, and only then
    // may the end set drawerSeen. The gem is gone by now, so a press must also work with no item
    // left to use up.
    rig.press("drawer.mc");
    rig.set("clue2");
    rig.press("drawer.mc");
    rig.wait(300);
    EXPECT_TRUE(rig.flag("drawerSeen"));
}

// A receiver without a set flag of its own is done once its socket flags all hold, and each socket
// filled adds to its used-item list.
TEST(KitFixture, SocketSetDoneByItsSocketFlagsListsEachFill) {
    Rig rig([](engine::LevelDefinition& d) {
        auto& sockets = rowOf<engine::kit::SocketSet>(d);
        // Without a done flag the set depends on the three socket flags alone. The list for the
        // fills is a new name and has to be declared along with the flags.
        sockets.kit.doneFlag.clear();
        sockets.kit.doneWhenAll = {"minkhit1", "minkhit2", "minkhit3"};
        sockets.usedList = "used";
        d.flags.list("used");
    });
    rig.game().clickFunction(kitfixture::kSym1, "t1");
    rig.wait(2500);
    rig.enter("vSockets");
    rig.hold(1, "sockets.i1");
    EXPECT_TRUE(engine::kit::drop(rig.game(), kitfixture::kSym1, 1));
    // One fill adds one entry. The other two sockets are then set by flag only, which is enough
    // for the receiver to stand on its end frame at the next entry.
    EXPECT_EQ(rig.state().list("used"), engine::IntList({0}));
    rig.set("minkhit2");
    rig.set("minkhit3");
    rig.enter("vOther");
    rig.enter("vSockets");
    EXPECT_EQ(rig.face("sockets"), 4) << "complete at entry";
}

// A lock whose dials start at N2: the dial before it takes no part, and the code is read from N2 on.
TEST(KitFixture, ADialLockMayNumberItsDialsFromALaterFirstDial) {
    Rig rig([](engine::LevelDefinition& d) {
        auto& lock = std::get<engine::kit::DialLock>(d.kit[0]);
        lock.firstDial = 2;
        lock.target = {2, 4};
    });
    rig.set("clue1");
    rig.enter("vLock");
    turn(rig, "lock.N1", 3);
    turn(rig, "lock.N2", 1);
    EXPECT_FALSE(rig.flag("lockDone"));
    turn(rig, "lock.N3", 3);
    EXPECT_TRUE(rig.flag("lockDone"));
    EXPECT_EQ(rig.face("lock.N1"), 1) << "N1 is no dial of this lock: never armed";
}

// A wrapper shown once its item is held: each press moves it on, its clue frame sets the flag, and
// the frame after returns it to the first.
TEST(KitFixture, APressableClueClipShowsOnceItsFlagIsSetAndTurnsOnEachPress) {
    Rig rig([](engine::LevelDefinition& d) {
        auto& clue = rowOf<engine::kit::ClueClip>(d);
        clue.pressAdvances = true;
        clue.pressSound = "Slide";
        clue.shownWhen = "clue1";
    });
    rig.enter("vOther");
    EXPECT_FALSE(rig.clip("clue")->visible());
    rig.set("clue1");
    // Visibility is decided on entry, so another view has to come in between. vLock is simply such
    // a view here.
    rig.enter("vLock");
    rig.enter("vOther");
    auto clue = rig.clip("clue");
    ASSERT_TRUE(clue->visible());
    ASSERT_TRUE(rig.press("clue"));
    EXPECT_EQ(clue->currentFrame(), 2);
    EXPECT_TRUE(rig.flag("clue2"));
    EXPECT_TRUE(rig.played("Slide"));
    // The frame after the clue frame leads back to frame 1, so the clip can be turned again and
    // again. The clue flag, once set, stays.
    ASSERT_TRUE(rig.press("clue"));
    EXPECT_EQ(clue->currentFrame(), 1);
    EXPECT_TRUE(rig.flag("clue2"));
}

// An effect that plays through untouchable and hides at its end, and a part that hides itself a while
// after its frame, but only while it is still shown.
TEST(KitFixture, FrameStepsTakeAClipsPointerInputAndHideIt) {
    using namespace engine::kit;
    struct Case {
        const char* what;
        platform::Millis hideAfter;
        bool leaveFirst;
    };
    const Case cases[] = {
        {"at its frame", 0, false},
        {"after its delay", 500, false},
        {"left before the delay", 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig([&c](engine::LevelDefinition& d) {
            d.kit.push_back(StagedClip{
                .at = {"vStaged", "effect", "KitEffect"},
                .stages = {{.frame = 5}},
                .playsAtStart = true,
                .timeline = {.inputOff = 0,
                             .steps = {{.frame = 1, .pointerOff = true},
                                       {.frame = 5, .hideSelf = true, .hideAfter = c.hideAfter}}}});
        });
        rig.enter("vStaged");
        auto effect = rig.clip("effect");
        ASSERT_TRUE(effect);
        EXPECT_FALSE(effect->mouseEnabled());
        EXPECT_FALSE(effect->mouseChildren());
        EXPECT_TRUE(rig.inputOn()) << "the game's own input stays on";
        // Enough to reach frame 5 in every case. Without a delay the effect has hidden itself by
        // now; with 500 ms it is still visible and goes during the second wait.
        rig.wait(300);
        EXPECT_EQ(effect->currentFrame(), 5);
        EXPECT_EQ(effect->visible(), c.hideAfter > 0);
        if (c.leaveFirst) {
            rig.enter("vOther");
            rig.wait(c.hideAfter);
            // effect still refers to the clip of the page that was left. Its pending hide must
            // have been dropped with that page, or a timer would act on a clip no longer shown.
            EXPECT_TRUE(effect->visible()) << "the wait went with the page";
            rig.enter("vStaged");
            EXPECT_TRUE(rig.clip("effect")->visible());
            EXPECT_EQ(rig.face("effect"), 1) << "a new page plays it again";
            continue;
        }
        rig.wait(c.hideAfter);
        EXPECT_FALSE(effect->visible());
    }
}

} // namespace
