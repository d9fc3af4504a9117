// Scripted runs of the fixture level under both settings bundles, on the virtual clock.
#include "engine/clock.h"
#include "harness.h"
#include "platform/runtime/text_field.h"

#include <gtest/gtest.h>

namespace fixture {
namespace {

using platform::Value;

// A missing field comes back as "<missing>" instead of an empty text. That matters where a test
// expects "", as with levelname.txt under Click: a wrong path then fails the comparison instead of
// passing it.
std::string textOf(Harness& h, const std::string& path) {
    auto t = h.game().child<platform::TextField>(path);
    return t ? t->text() : "<missing>";
}

// Returns -1 for a missing clip, which matches none of the frames the tests expect, as those start
// at 1.
int frameOf(Harness& h, const std::string& path) {
    auto c = h.game().child<platform::Clip>(path);
    return c ? c->currentFrame() : -1;
}

// Gives false for a missing object as well as for a hidden one. A misspelt path therefore
// satisfies EXPECT_FALSE, so a negative check is best paired with a positive one on the same path.
bool visible(Harness& h, const std::string& path) {
    auto o = h.find(path);
    return o && o->visible();
}

// Every test runs once per bundle on a fixture object of its own, with the level already open at
// the title when the body starts. A test that needs a prepared record has to leave that level
// first, plant the record and open again.
class Playthrough : public testing::TestWithParam<Bundle> {
protected:
    void SetUp() override { h.open(GetParam()); }
    // Picks the expected value where the two bundles differ, so one script serves both.
    bool down() const { return GetParam() == Bundle::Down; }
    Harness h;
};

INSTANTIATE_TEST_SUITE_P(Bundles, Playthrough, testing::Values(Bundle::Down, Bundle::Click),
                         [](const auto& test) { return test.param == Bundle::Down ? "Down" : "Click"; });

TEST_P(Playthrough, FirstOpeningPlaysThroughInstructionsIntoTheFirstRoom) {
    EXPECT_EQ(h.label(), "start");
    EXPECT_EQ(h.shell.count("responseFun"), 1);
    EXPECT_FALSE(visible(h, "continuebtn"));
    EXPECT_FALSE(visible(h, "sharedPopup"));
    EXPECT_TRUE(h.click("playbtn"));
    EXPECT_EQ(h.label(), "inst");
    EXPECT_EQ(h.shell.count("storeData1"), 1);
    // Compares identity, not content: a separate record that also happened to be empty would fail
    // here.
    EXPECT_TRUE(h.shell.records[kLevelId].sameObject(h.record())) << "the new empty record is the shell's";
    EXPECT_TRUE(h.click("backbtn"));
    EXPECT_EQ(h.label(), "game");
    // The label stays at "game" until the virtual clock moves; these 5 ms let the delayed step
    // into the first room run, and are far too short for a clock tick.
    h.wait(5);
    EXPECT_EQ(h.label(), "main1");
    EXPECT_TRUE(visible(h, "taskpanel")) << "the panel opens on a first start";
    // The text before the first tick is unpadded, while the tick writes "00:01", so the two checks
    // tell the starting text from a refreshed one.
    EXPECT_EQ(textOf(h, "timeText"), "0:0");
    h.wait(1000);
    EXPECT_EQ(textOf(h, "timeText"), "00:01");
    EXPECT_EQ(h.record().get("timeCount"), Value(1));
    EXPECT_EQ(h.record().has("saveCheck"), !down());
    EXPECT_EQ(textOf(h, "levelname.txt"), down() ? "99" : "");
    EXPECT_EQ(h.shell.count("responseFun"), 1);
}

TEST_P(Playthrough, SavedGameContinuesWhereItWasLeft) {
    h.startNewGame();
    h.pick("key");
    ASSERT_TRUE(h.click("zoom1"));
    h.pick("box");
    h.pick("coin1");
    // Waits for what is left of three seconds, so the virtual clock stops on a whole second. At
    // 7405 the wait is 2595 and ends at 10000; it is at least 2001 ms, enough for the count to
    // move.
    h.wait(3000 - (h.clock.now() % 1000));
    // Count and bar frame are read from the run, not written as numbers, because the bundles step
    // progress differently. They have to be read before the leave, to be compared after the
    // reopening.
    const int seconds = h.state().count("timeCount");
    const int bar = frameOf(h, "prog.lbar");
    h.leave();
    h.recorder.clear();

    h.open(GetParam());
    EXPECT_TRUE(visible(h, "continuebtn"));
    ASSERT_TRUE(h.click("continuebtn"));
    EXPECT_EQ(h.label(), "game") << "continue skips the instructions";
    h.wait(5);
    EXPECT_EQ(h.label(), "zoom1");
    // Newest first: the key, the box and the coin were taken in that order, so the list reads
    // backwards. Three items fill i1 to i3, which is why i4 has to stay hidden.
    EXPECT_EQ(h.held(), std::vector<int>({kCoin, kBox, kKey}));
    EXPECT_TRUE(visible(h, "mcContent.mcContainer.i3"));
    EXPECT_FALSE(visible(h, "mcContent.mcContainer.i4"));
    EXPECT_EQ(frameOf(h, "mcContent.mcContainer.i1"), kCoin);
    EXPECT_EQ(textOf(h, "mcContent.mcContainer.i1.txt"), "1");
    EXPECT_EQ(frameOf(h, "prog.lbar"), bar);
    EXPECT_EQ(textOf(h, "timeText"), engine::clockText(seconds));
    EXPECT_FALSE(visible(h, "coin1")) << "a taken item stays taken";
    EXPECT_FALSE(visible(h, "taskpanel")) << "no task is waiting to be shown";
    h.wait(1000);
    // One more than the saved count shows that the clock goes on from the record instead of
    // starting again at 0.
    EXPECT_EQ(h.state().count("timeCount"), seconds + 1);
}

TEST_P(Playthrough, ContinueResumesTicksOfDoneTasks) {
    h.startNewGame();
    // The flags are set by hand to spare playing the task through. The "saved" marker is written
    // as well, since continuing depends on it.
    h.state().set("task1", true);
    h.state().set("task1_show", true);
    h.state().write("saved", "saved");
    h.leave();
    h.open(GetParam());
    ASSERT_TRUE(h.click("continuebtn"));
    h.wait(5);
    ASSERT_TRUE(h.click("task"));
    EXPECT_EQ(frameOf(h, "taskpanel.Mission1.a1"), 2);
    EXPECT_EQ(frameOf(h, "taskpanel.Mission2.a1"), 1);
    // This button stays on frame 2 while some task is open, here with one of three done, and
    // reaches frame 3 once all are done.
    EXPECT_EQ(frameOf(h, "taskpanel.mpan.Tbtn"), 2);
}

TEST_P(Playthrough, PlayOnASavedGameOffersTheContinuePopupAndItsPlayClearsTheRecord) {
    h.startNewGame();
    h.pick("key");
    h.wait(1000);
    h.leave();
    h.open(GetParam());
    // Holds on to the old record so that its identity can be compared after the popup's play
    // button has put another one in its place.
    const Value saved = h.shell.records[kLevelId];
    ASSERT_TRUE(h.click("playbtn"));
    EXPECT_EQ(h.label(), "start");
    EXPECT_TRUE(visible(h, "sharedPopup"));
    ASSERT_TRUE(h.click("sharedPopup.btnPlay"));
    EXPECT_EQ(h.label(), "inst");
    EXPECT_FALSE(h.shell.records[kLevelId].sameObject(saved));
    EXPECT_EQ(h.shell.records[kLevelId].size(), 0u) << "the shell holds a new empty record";
    EXPECT_FALSE(h.state().flag("Key_Taken"));
}

TEST_P(Playthrough, MarkerWithoutASecondOfPlayFollowsTheContinueTest) {
    // The level opened by SetUp is left before the record is planted. Leaving can itself bring the
    // saved record up to date, so the other order could alter what the next open finds.
    h.leave();
    Value r = Value::record();
    r.set("saved", "saved");
    r.set("saveCheck", true);
    r.set("labelname", "main2");
    h.shell.records[kLevelId] = r;
    h.open(GetParam());
    ASSERT_TRUE(h.click("playbtn"));
    // The time test wants at least one second played; the marker test only the marker.
    EXPECT_EQ(h.label(), down() ? "start" : "inst");
    EXPECT_EQ(visible(h, "sharedPopup"), down());
}

TEST_P(Playthrough, NavigationByInstanceName) {
    h.startNewGame();
    ASSERT_TRUE(h.click("bmain2"));
    EXPECT_EQ(h.label(), "main2");
    ASSERT_TRUE(h.click("bzoom1"));
    EXPECT_EQ(h.label(), "zoom1");
    // bzoom1 and zoom1 lead to the same close-up, but just the second counts as a hotspot, so the
    // list is still empty here and fills in the loop below.
    EXPECT_EQ(h.shell.SarrShownHint().size(), 0u) << "bzoom1 is no hotspot";
    ASSERT_TRUE(h.click("downbtn"));
    EXPECT_EQ(h.label(), "main1");
    ASSERT_TRUE(h.click("nonemc"));
    EXPECT_TRUE(visible(h, "Mtxt"));
    EXPECT_EQ(frameOf(h, "Mtxt"), 1);
    h.wait(1500);
    EXPECT_FALSE(visible(h, "Mtxt"));
    ASSERT_TRUE(h.click("bg1"));
    EXPECT_EQ(h.label(), "main1") << "an unknown name does nothing";

    // The second visit is there to catch duplicates: without the check for known keys the list
    // would hold four entries, not two.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(h.click("zoom1"));
        EXPECT_EQ(h.label(), "zoom1");
        ASSERT_TRUE(h.click("downbtn"));
    }
    const Value keys = h.shell.SarrShownHint();
    ASSERT_EQ(keys.size(), 2u) << "one key per position of the close-up in main2Arr, once";
    EXPECT_EQ(keys.at(0), Value("991"));
    EXPECT_EQ(keys.at(1), Value("994"));
    // Agrees with the digit that ends the last key added, "994".
    EXPECT_EQ(h.game().HID(), 4);
    // The shared object must hold the very same array, not a copy, or keys added later would be
    // missing from one of them.
    EXPECT_TRUE(h.shell.sharedobj3().get("SarrShownHint").sameObject(keys));

    ASSERT_TRUE(h.click("bmain2"));
    ASSERT_TRUE(h.click("zoom2"));
    ASSERT_TRUE(h.click("zoom3"));
    EXPECT_EQ(h.record().get("labelname"), Value("zoom3"));
    ASSERT_TRUE(h.click("downbtn"));
    EXPECT_EQ(h.label(), "zoom2") << "a nested close-up returns to its parent";
}

TEST_P(Playthrough, PickUpsFillFromTheTopAndStacksCount) {
    h.startNewGame();
    h.pick("key");
    EXPECT_EQ(h.held(), std::vector<int>({kKey}));
    EXPECT_EQ(h.record().get("inven1").at(2), Value(kKey));
    EXPECT_EQ(h.record().get("saved"), Value("saved"));
    EXPECT_TRUE(h.record().get("Key_Taken").asBool());
    EXPECT_FALSE(visible(h, "key"));
    ASSERT_TRUE(h.click("zoom1"));
    h.pick("box");
    EXPECT_EQ(h.savedHeld(), std::vector<int>({kBox, kKey}));
    h.pick("coin1");
    h.pick("coin2");
    EXPECT_EQ(h.held(), std::vector<int>({kCoin, kBox, kKey})) << "the second coin joins the stack";
    EXPECT_EQ(textOf(h, "mcContent.mcContainer.i1.txt"), "2");
    EXPECT_EQ(h.record().get("Gobj1"), Value(2));
    h.pick("coin3");
    EXPECT_EQ(textOf(h, "mcContent.mcContainer.i1.txt"), "3");
    EXPECT_FALSE(visible(h, "mcContent.mcContainer.i2.txt"));
    // Progress: one step per pick-up, at its start or its end.
    const int steps = 5;
    // The five pick-ups are the key, the box and three coins; a coin joining a stack counts too.
    // Down gives 2 * 5 = 10. Click gives 5 for the first and 4 for each later one, 5 + 4 * 4 = 21,
    // which puts the bar on frame 22.
    EXPECT_EQ(h.state().count("pcount"), down() ? 2 * steps : 5 + 4 * (steps - 1));
    EXPECT_EQ(frameOf(h, "prog.lbar"), h.state().count("pcount") + (down() ? 0 : 1));

    // Coins go into the meter one by one; the last frees the slot and the strip closes up.
    ASSERT_TRUE(h.click("downbtn"));
    ASSERT_TRUE(h.click("bmain2"));
    ASSERT_TRUE(h.click("zoom2"));
    // The stack keeps slot 1 until its last coin is spent, so all three drags start from the same
    // slot: the count goes 3, 2, 1 and then the slot is gone.
    h.drag(1, "meter");
    EXPECT_EQ(textOf(h, "mcContent.mcContainer.i1.txt"), "2");
    h.drag(1, "meter");
    h.drag(1, "meter");
    EXPECT_EQ(h.held(), std::vector<int>({kBox, kKey}));
    EXPECT_EQ(h.savedHeld(), std::vector<int>({kBox, kKey}));
    EXPECT_TRUE(h.state().flag("task2"));
    EXPECT_TRUE(visible(h, "taskpanel"));
}

// The language number changes between calls without reopening the level, so itemName has to follow
// the current value and not one kept from the opening.
TEST_P(Playthrough, ItemNamesFollowTheLanguageNumber) {
    h.startNewGame();
    h.shell.languageNumber = "";
    EXPECT_EQ(h.game().itemName(kBox), "Box");
    h.shell.languageNumber = "5";
    EXPECT_EQ(h.game().itemName(kBox), "Kiste");
    h.shell.languageNumber = "7";
    EXPECT_EQ(h.game().itemName(kGem), "Gem") << "a table the level lacks falls back to the default";
}

TEST_P(Playthrough, DropsThatDoNotMatchSendTheItemHome) {
    h.startNewGame();
    h.pick("key");
    auto slot = h.game().slot(1);
    // Home is noted before the first drag. The later comparisons are exact, so a slot has to be
    // put back on these coordinates, not merely near them.
    const double homeX = slot->x(), homeY = slot->y();
    ASSERT_TRUE(h.click("bmain2"));

    h.dragTo(1, 300, 400); // outside every target
    EXPECT_EQ(h.held(), std::vector<int>({kKey}));
    EXPECT_EQ(slot->x(), homeX);
    EXPECT_EQ(slot->y(), homeY);

    ASSERT_TRUE(h.click("zoom2"));
    ASSERT_TRUE(h.click("zoom3"));
    h.drag(1, "socket"); // the key is not the socket's item
    EXPECT_EQ(h.held(), std::vector<int>({kKey}));
    EXPECT_EQ(frameOf(h, "socket"), 1);

    ASSERT_TRUE(h.click("downbtn"));
    ASSERT_TRUE(h.click("downbtn"));
    // Same item and same target as the successful drop below; the flag alone differs, which shows
    // that it is what refuses the key.
    h.state().set("i1_Hit", true); // the door in its used state
    h.drag(1, "door");
    EXPECT_EQ(h.held(), std::vector<int>({kKey}));
    EXPECT_EQ(slot->x(), homeX);

    h.state().set("i1_Hit", false);
    h.drag(1, "door");
    EXPECT_TRUE(h.held().empty()) << "the right item on the waiting target is used";
    EXPECT_TRUE(h.record().get("i1_Hit").asBool());
    EXPECT_EQ(slot->x(), homeX);
    // The log was not cleared in this test, so a count of one also proves that the refused drops
    // made no such sound.
    EXPECT_EQ(h.sounds("play KeyOpen"), 1);
}

TEST_P(Playthrough, ExaminingHidesTheSlotUntilTheInnerViewCloses) {
    h.startNewGame();
    ASSERT_TRUE(h.click("zoom1"));
    h.pick("box");
    h.pick("coin1");
    // The coin was taken after the box and pushed it to slot 2, so i2 is the box.
    ASSERT_TRUE(h.click("mcContent.mcContainer.i2"));
    EXPECT_EQ(h.label(), "iner1");
    EXPECT_FALSE(visible(h, "mcContent.mcContainer.i2"));
    EXPECT_EQ(h.game().lastobj(), "i2");
    EXPECT_EQ(h.game().lastFrame(), "zoom1");
    ASSERT_TRUE(h.click("closeBtn"));
    EXPECT_EQ(h.label(), "zoom1");
    EXPECT_TRUE(visible(h, "mcContent.mcContainer.i2"));
    EXPECT_EQ(h.record().get("labelname"), Value("zoom1")) << "an inner view is never the scene to resume";

    // Take the gem from the box: the item shifts while the inner view is open; closing uses the box up.
    ASSERT_TRUE(h.click("mcContent.mcContainer.i2"));
    h.pick("gem");
    // The gem enters at slot 1 and moves the coin to 2 and the box from 2 to 3. Under Click the
    // hidden slot and lastobj follow the box to i3; under Down both stay with i2, so the box shows
    // again in i3.
    const int boxSlot = h.game().inventory().checkGroupplace(kBox);
    EXPECT_EQ(boxSlot, 3);
    EXPECT_EQ(visible(h, "mcContent.mcContainer.i3"), down())
        << "hidden-slot follow keeps the examined box hidden";
    EXPECT_EQ(h.game().lastobj(), down() ? "i2" : "i3");
    ASSERT_TRUE(h.click("closeBtn"));
    EXPECT_EQ(h.held(), std::vector<int>({kGem, kCoin}));
}

TEST_P(Playthrough, ClockPausesWithThePauseButtonAndInTheBackground) {
    h.startNewGame();
    h.wait(2000);
    ASSERT_EQ(h.state().count("timeCount"), 2);
    ASSERT_TRUE(h.click("pausebut"));
    EXPECT_TRUE(h.game().pausevar());
    EXPECT_TRUE(h.shell.pauseMc()->visible());
    h.wait(3000);
    EXPECT_EQ(h.state().count("timeCount"), 2);
    // Called twice on purpose: with the popup showing it must leave the pause alone, and with the
    // popup hidden it lifts it, after which one second adds one tick.
    h.game().soundreset();
    EXPECT_TRUE(h.game().pausevar()) << "still paused while the shell's popup shows";
    h.shell.pauseMc()->setVisible(false);
    h.game().soundreset();
    h.wait(1000);
    EXPECT_EQ(h.state().count("timeCount"), 3);

    h.background();
    h.wait(5000);
    EXPECT_EQ(h.state().count("timeCount"), 3);
    // A click can report that it found its object although nobody listens, so the label decides;
    // the check fails just when the scene really changed.
    EXPECT_FALSE(h.click("bmain2") && h.label() == "main2") << "no input after removel";
    h.foreground();
    h.wait(1000);
    EXPECT_EQ(h.state().count("timeCount"), 4);
    ASSERT_TRUE(h.click("bmain2"));
    EXPECT_EQ(h.label(), "main2") << "the shell re-attaches navigation";
    using platform::Pointer;
    // Both kinds are checked because navigation attached again under the wrong one would answer a
    // press the level does not use, or answer twice.
    EXPECT_EQ(h.game().hasListener(Pointer::Down, "zoomFun"), down()) << "under the level's own press kind";
    EXPECT_EQ(h.game().hasListener(Pointer::Click, "zoomFun"), !down());
}

TEST_P(Playthrough, SoundButtonsAndMusic) {
    h.recorder.clear();
    h.startNewGame();
    ASSERT_TRUE(h.click("btnSound")); // music off
    EXPECT_FALSE(h.shell.music);
    // Goes by value, not by name: the flag reads false once the music has been switched off.
    EXPECT_FALSE(h.root->bgsoundoff);
    EXPECT_EQ(frameOf(h, "btnSound"), 2);
    h.recorder.clear();
    ASSERT_TRUE(h.click("btnSound")); // and on again: the track restarts at the level's volume
    EXPECT_EQ(h.sounds(down() ? "loop bgSound 0.8" : "loop bgSound 0.6"), 1);
    ASSERT_TRUE(h.click("btnMute"));
    EXPECT_FALSE(h.shell.effects);
    h.recorder.clear();
    h.game().playsound("KeyOpen");
    h.game().playsound1("KeyOpen");
    EXPECT_EQ(h.sounds("play"), 0) << "effects off silences both players";
}

// A level whose own player keeps the effects flag of the hand-over still clicks after effects go off.
TEST(PlaysoundOne, FollowsTheHandOverCopyWhereTheLevelSaysSo) {
    Harness h;
    h.tweak = [](engine::LevelDefinition& d) { d.settings.ownSoundsFromHandOver = true; };
    h.open(Bundle::Click);
    h.startNewGame();
    // Muting after the hand-over makes the shell's flag and the level's copy disagree, so the two
    // calls below show which of them each player obeys.
    ASSERT_TRUE(h.click("btnMute"));
    EXPECT_FALSE(h.shell.effects);
    h.recorder.clear();
    h.game().playsound("KeyOpen");
    h.game().playsound1("KeyOpen");
    EXPECT_EQ(h.sounds("play"), 1) << "only the own player, by the copy taken at the hand-over";
}

TEST_P(Playthrough, TasksEndInTheFinalSceneAndTheScorePage) {
    h.startNewGame();
    h.pick("key");
    ASSERT_TRUE(h.click("zoom1"));
    h.pick("box");
    for (const char* coin : {"coin1", "coin2", "coin3"}) {
        h.pick(coin);
    }
    // The three coins share slot 1, so the box is in slot 2 and the key in slot 3. Taking the gem
    // and closing uses up the box and leaves gem, coins, key.
    ASSERT_TRUE(h.click("mcContent.mcContainer.i2"));
    h.pick("gem");
    ASSERT_TRUE(h.click("closeBtn"));
    ASSERT_EQ(h.held(), std::vector<int>({kGem, kCoin, kKey}));

    ASSERT_TRUE(h.click("downbtn"));
    ASSERT_TRUE(h.click("bmain2"));
    ASSERT_TRUE(h.click("zoom2"));
    for (int n = 0; n < 3; ++n) {
        // The gem holds slot 1, so the coins are dragged from slot 2. Once they are spent the gem
        // is still first, and after the socket takes it the key moves up to slot 1 for the door.
        h.drag(2, "meter");
    }
    ASSERT_TRUE(h.state().flag("task2"));
    ASSERT_TRUE(h.click("taskpanel.btclose"));
    ASSERT_TRUE(h.click("zoom3"));
    h.drag(1, "socket");
    h.wait(1000);
    ASSERT_TRUE(h.state().flag("task1"));
    EXPECT_EQ(frameOf(h, "taskpanel.Mission1.a1"), 2);
    EXPECT_EQ(frameOf(h, "taskpanel.Mission2.a1"), 2);
    EXPECT_EQ(frameOf(h, "taskpanel.mpan.Tbtn"), 2);
    ASSERT_TRUE(h.click("taskpanel.btclose"));
    ASSERT_TRUE(h.click("downbtn"));
    ASSERT_TRUE(h.click("downbtn"));
    ASSERT_EQ(h.label(), "main2");
    h.drag(1, "door");
    h.wait(1000);
    ASSERT_TRUE(h.state().flag("task3"));
    EXPECT_EQ(frameOf(h, "taskpanel.mpan.Tbtn"), 3);
    EXPECT_EQ(frameOf(h, "prog.lbar"), 40) << "all tasks done fill the bar";
    // Read before the panel is closed, because the score has to come from this count even though
    // another 1000 ms pass before the score page is checked.
    const int seconds = h.state().count("timeCount");
    ASSERT_TRUE(h.click("taskpanel.btclose"));
    EXPECT_EQ(h.label(), "final");
    EXPECT_EQ(h.sounds("play levelcomplete"), 1);
    h.wait(1000);
    EXPECT_EQ(h.label(), "cong");
    EXPECT_EQ(h.game().scoreText(), std::to_string(engine::scoreFor(seconds)));
    EXPECT_EQ(h.shell.count("shared_object"), 1);
    EXPECT_EQ(h.shell.records[kLevelId].size(), 0u) << "the score page clears the saved game";
    EXPECT_FALSE(h.game().sount());
    const int tick = h.state().count("timeCount");
    // A clock still running would add three ticks in this time and could save the finished game
    // again.
    h.wait(3000);
    EXPECT_EQ(h.state().count("timeCount"), tick) << "the clock stopped with the end clip";

    ASSERT_TRUE(h.click("playagnbtn"));
    EXPECT_EQ(h.label(), "start");
    EXPECT_FALSE(visible(h, "continuebtn"));
    EXPECT_FALSE(h.record().has("saved"));
}

TEST_P(Playthrough, FullInventoryRefusesAPickUp) {
    h.leave();
    Value r = Value::record();
    r.set("saved", "saved");
    r.set("saveCheck", true);
    // Ten seconds meet the time test as well as the marker test, so the record can be continued
    // under both bundles. The true task_show keeps the task panel from opening over the scene.
    r.set("timeCount", 10);
    r.set("task_show", true);
    Value items = Value::array();
    for (int k = 0; k < 30; ++k) {
        // Boxes and gems do not stack, so 15 of each take up 30 slots of their own.
        items.push(k % 2 == 0 ? kBox : kGem);
    }
    r.set("invFrameHint", items);
    h.shell.records[kLevelId] = r;
    h.open(GetParam());
    ASSERT_TRUE(h.click("continuebtn"));
    h.wait(5);
    ASSERT_EQ(h.held().size(), 30u);
    ASSERT_TRUE(h.click("key"));
    h.wait(2500);
    EXPECT_TRUE(visible(h, "key")) << "the item stays in the scene";
    EXPECT_FALSE(h.state().flag("Key_Taken"));
    EXPECT_EQ(h.held().size(), 30u);
    ASSERT_TRUE(h.click("bmain2"));
    EXPECT_EQ(h.label(), "main2") << "input is still on";
}

TEST_P(Playthrough, LeavingCancelsTheLevelsDelayedSteps) {
    h.startNewGame();
    ASSERT_TRUE(h.click("key"));
    h.wait(900); // mid-flight: the name delay is pending
    h.leave();
    EXPECT_TRUE(h.shell.records[kLevelId].get("Key_Taken").asBool()) << "the pick-up was made at the leave";
    // Counted after the leave, so that the stores made by leaving belong to the baseline and only
    // later ones can break the test.
    const int stores = h.shell.count("storeData1");
    h.wait(10000);
    EXPECT_EQ(h.shell.count("storeData1"), stores) << "nothing of the level ran after it";
}

} // namespace
} // namespace fixture

namespace fixture {
namespace {

using platform::Value;

// Unlike Playthrough this opens nothing in SetUp: each test plants its record first, so there is
// no earlier level to leave.
class Resume : public testing::TestWithParam<Bundle> {
protected:
    // Opens the level on a saved record and continues it.
    void continueWith(const Value& record) {
        h.shell.records[kLevelId] = record;
        h.open(GetParam());
        // A failed ASSERT ends this helper but not the test that called it, so the checks after
        // continueWith still run and may report follow-on failures.
        ASSERT_TRUE(h.click("continuebtn"));
        h.wait(5);
    }
    // The least these tests need for a game that can be continued: both markers and some time
    // played. Each call builds a new record, so tests can add or spoil fields freely.
    static Value saved() {
        Value r = Value::record();
        r.set("saved", "saved");
        r.set("saveCheck", true);
        r.set("timeCount", 42);
        return r;
    }
    Harness h;
};

INSTANTIATE_TEST_SUITE_P(Bundles, Resume, testing::Values(Bundle::Down, Bundle::Click),
                         [](const auto& test) { return test.param == Bundle::Down ? "Down" : "Click"; });

TEST_P(Resume, AGameWithEveryTaskShownEndsAgainWhereTheLevelSaysSo) {
    Value r = saved();
    r.set("labelname", "main2");
    for (const char* key :
         {"task1", "task2", "task3", "task_show", "task1_show", "task2_show", "task3_show"}) {
        r.set(key, true);
    }
    continueWith(r);
    if (GetParam() == Bundle::Click) {
        EXPECT_EQ(h.label(), "final");
        h.wait(1000);
        EXPECT_EQ(h.label(), "cong");
        // Exactly the saved 42 seconds: neither the resume nor the wait for the end clip may add
        // to the time that is scored.
        EXPECT_EQ(h.game().scoreText(), std::to_string(engine::scoreFor(42)));
    } else {
        EXPECT_EQ(h.label(), "main2");
    }
}

// Every spoilt field is mended by itself and the rest of the game survives: the unknown scene
// becomes main1, progress of -4 becomes 0, and the list loses 77 and "x" while the key and the gem
// keep their order.
TEST_P(Resume, ADamagedRecordIsMendedOnRestore) {
    Value r = saved();
    r.set("labelname", "zoom99");
    r.set("pcount", -4);
    Value items = Value::array();
    items.push(kKey);
    items.push(77);
    items.push("x");
    items.push(kGem);
    r.set("invFrameHint", items);
    r.set("task_show", "yes");
    continueWith(r);
    EXPECT_EQ(h.label(), "main1") << "an unknown scene resumes in main1";
    EXPECT_EQ(h.held(), std::vector<int>({kKey, kGem}));
    EXPECT_EQ(h.savedHeld(), std::vector<int>({kKey, kGem})) << "the mended list is what is saved";
    EXPECT_EQ(h.state().count("pcount"), 0);
    EXPECT_TRUE(h.find("taskpanel")->visible()) << "a mistyped task_show reads as never closed";
}

} // namespace
} // namespace fixture
