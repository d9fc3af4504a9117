// The drop rule table's use modes, target actions, state tests and socket sets, and the tutorial
// hooks, on the fixture level.
#include "harness.h"

#include <gtest/gtest.h>

namespace fixture {
namespace {

using engine::DropRule;
using engine::ItemUse;
using engine::LevelDefinition;
using engine::TargetAction;
using platform::Clip;

// Builds a square clip, `size` on each side, stopped so that it does not run on by itself: a later
// frame change comes from a rule or from the test. The position is relative to the parent it is
// added to.
std::shared_ptr<Clip> clip(const std::string& name, int frames, double x, double y, double size) {
    auto c = std::make_shared<Clip>();
    c->setName(name);
    c->setTotalFrames(frames);
    c->setSize({size, size});
    c->setPosition(x, y);
    c->stop();
    return c;
}

// The key and a second item picked up (slots 2 and 1), then on to the view.
void holdKeyAnd(Harness& h, const std::string& second, const std::string& view) {
    // The newest item takes slot 1 and pushes the key to slot 2, so callers drag the key with
    // drag(2, ...) until the other item is gone. The helper returns void because ASSERT_TRUE needs
    // that, and a failure there ends this helper, not the test that called it.
    h.startNewGame();
    h.pick("key");
    ASSERT_TRUE(h.click("zoom1"));
    h.pick(second);
    h.game().gotoAndStop(view);
}

// Two rules stand for two strokes of one lent key. A drop only hides the key; returnLent then
// settles whether it comes back or is used up, by how many of the axe_hit flags are set.
TEST(DropRules, ALentItemHidesInItsSlotComesBackAndLeavesAfterItsLastUse) {
    Harness h;
    int uses = 0;
    h.tweak = [&uses](LevelDefinition& d) {
        d.flags.flags("axe_hit", 2);
        for (int n = 1; n <= 2; ++n) {
            // Each rule goes in at the front, so the one for n = 2 ends up first and ahead of the
            // fixture's own door rule. That is why the first drop sets axe_hit2 and not axe_hit1.
            d.dropRules.insert(d.dropRules.begin(), DropRule{.scene = "main2",
                                                             .item = kKey,
                                                             .useFlag = "axe_hit" + std::to_string(n),
                                                             .target = "door",
                                                             .sound = "Chop",
                                                             .use = ItemUse::Lent,
                                                             .lentUntilPrefix = "axe_hit",
                                                             .lentUntilCount = 2,
                                                             .action = TargetAction::None,
                                                             .then = [&uses](engine::GameFace&) { ++uses; }});
        }
    };
    h.open(Bundle::Down);
    holdKeyAnd(h, "box", "main2");
    h.drag(2, "door");
    EXPECT_EQ(uses, 1);
    EXPECT_TRUE(h.state().flag("axe_hit2")) << "the first rule of the table that matches";
    EXPECT_FALSE(h.game().slot(2)->visible()) << "lent: hidden";
    EXPECT_EQ(h.held(), std::vector<int>({kBox, kKey})) << "and still held";
    EXPECT_EQ(h.sounds("play Chop"), 1);
    EXPECT_FALSE(h.game().returnLent(kBox)) << "the box is not lent";
    // One of the two flags is set at this point, fewer than lentUntilCount, so the key is shown
    // again in the slot it never left.
    ASSERT_TRUE(h.game().returnLent(kKey));
    EXPECT_TRUE(h.game().slot(2)->visible());
    EXPECT_EQ(h.savedHeld(), std::vector<int>({kBox, kKey}));

    // The second stroke falls to the other rule, which brings the set flags to two.
    h.drag(2, "door");
    EXPECT_EQ(uses, 2);
    // returnLent answers true here as well: true means the item was lent, not that it is back in
    // the strip.
    ASSERT_TRUE(h.game().returnLent(kKey));
    EXPECT_EQ(h.held(), std::vector<int>({kBox})) << "both strokes done: the key is used up";
    EXPECT_EQ(h.savedHeld(), std::vector<int>({kBox}));
}

// The order is forced by `needs`: socket 1 takes its key only once sock2 is set, so the coin has
// to go in first. The test then covers a refusal for order, one for the wrong item and one for the
// receiver's frame before the set is completed.
TEST(DropRules, SocketsFillOneByOneInTheirOrderAndTheSetPlaysItsReceiverLater) {
    Harness h;
    h.tweak = [](LevelDefinition& d) {
        d.flags.flags("sock", 2).flag("set_done");
        // Both rules carry the same set check, so whichever drop fills the last socket completes
        // the set. The receiver and its sound follow 500 ms later.
        const engine::SetCheck set{.prefix = "sock",
                                   .count = 2,
                                   .setFlag = "set_done",
                                   .receiver = "set",
                                   .delay = 500,
                                   .sound = "Wheel",
                                   .inputOff = true};
        // Pairs the key with socket 1 and the coin with socket 2; the number also builds the flag,
        // target and glint names, so sock2, set.i2 and set.glint2 belong together.
        for (const auto& [item, socket] : {std::pair{kKey, 1}, std::pair{kCoin, 2}}) {
            const std::string n = std::to_string(socket);
            d.dropRules.push_back(DropRule{.scene = "zoom3",
                                           .item = item,
                                           .useFlag = "sock" + n,
                                           .target = "set.i" + n,
                                           .hitArea = "",
                                           .sound = "ObjectFix",
                                           .receiver = "set",
                                           .needs = socket == 1 ? std::vector<std::string>{"sock2"}
                                                                : std::vector<std::string>{},
                                           .action = TargetAction::StopAt,
                                           .stopFrame = 2,
                                           .alsoPlay = "set.glint" + n,
                                           .set = set});
        }
    };
    h.open(Bundle::Down);
    holdKeyAnd(h, "coin1", "zoom3");
    // The clip names must match the paths in the rules, such as set.i1. The sockets start 150
    // apart and are 100 wide, so they do not overlap and a drop on one cannot count for the other.
    // Three frames give the receiver one to be moved to, away from its waiting frame 1.
    auto set = clip("set", 3, 300, 200, 300);
    set->addChild(clip("i1", 2, 0, 0, 100));
    set->addChild(clip("i2", 2, 150, 0, 100));
    set->addChild(clip("glint1", 3, 0, 200, 10));
    set->addChild(clip("glint2", 3, 150, 200, 10));
    h.game().addChild(set);

    // The key is in slot 2 and the coin in slot 1; refused drops leave both where they are.
    h.drag(2, "set.i1");
    EXPECT_FALSE(h.state().flag("sock1")) << "socket 1 waits for socket 2";
    h.drag(1, "set.i1"); // the coin on the key's socket
    EXPECT_EQ(h.held(), std::vector<int>({kCoin, kKey})) << "the wrong socket takes nothing";
    // The coin is used up here and the key moves up to slot 1, which is why the drags below use
    // slot 1 for the key.
    h.drag(1, "set.i2");
    EXPECT_TRUE(h.state().flag("sock2"));
    EXPECT_EQ(set->child<Clip>("i2")->currentFrame(), 2);
    EXPECT_TRUE(set->child<Clip>("glint2")->isPlaying());
    EXPECT_FALSE(h.state().flag("set_done"));

    // With sock2 set, the receiver's frame is the only thing left that can refuse the key.
    set->gotoAndStop(3);
    h.drag(1, "set.i1");
    EXPECT_FALSE(h.state().flag("sock1")) << "the receiver is not on its waiting frame";
    set->gotoAndStop(1);
    h.drag(1, "set.i1");
    EXPECT_TRUE(h.state().flag("sock1"));
    // Read from the saved record and not from the live state, while the receiver still waits out
    // its delay.
    EXPECT_TRUE(h.record().get("set_done").asBool()) << "the set flag is saved at once";
    EXPECT_FALSE(h.game().mouseEnabled()) << "the completing drop turns input off";
    EXPECT_EQ(set->currentFrame(), 1);
    // 450 ms is short of the 500 ms delay, and the 100 ms below take it to 550. The sound is held
    // back together with the receiver.
    h.wait(450);
    EXPECT_EQ(set->currentFrame(), 1) << "the receiver waits its delay";
    EXPECT_EQ(h.sounds("play Wheel"), 0);
    h.wait(100);
    // The receiver plays on once started, so the test asks only that it has left frame 1.
    EXPECT_NE(set->currentFrame(), 1);
    EXPECT_EQ(h.sounds("play Wheel"), 1);
    EXPECT_TRUE(h.held().empty());
}

// The door's rule opens it a moment after the drop: only in the visit the drop was made in. A move of
// such a step into a view that no press leads into (zoom3, its hotspot leading nowhere here) is owed
// once its visit is left first, and the next entry of the view it began in makes it, once.
TEST(DropRules, ATimedStepActsInItsOwnVisitOnlyAndItsMoveIsOwedOverALeave) {
    const engine::TimedStep opens{.delay = 300, .inputOff = true, .clip = "door", .stop = true};
    const engine::TimedStep moves{.delay = 300, .view = "zoom3"};
    const struct {
        const char* kind;
        engine::TimedStep step;
        bool leave;
    } cases[] = {{"a clip's step", opens, false},
                 {"a clip's step, left first", opens, true},
                 {"a move, left first", moves, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Harness h;
        h.tweak = [&c](LevelDefinition& d) {
            if (!c.step.view.empty()) {
                d.leadNowhere.push_back("zoom3");
            }
            // The front rule is the door's. With no action of its own the door stays on frame 1
            // after the drop, so a later frame 2 can only be the timed step's work.
            d.dropRules.front().action = TargetAction::None;
            d.dropRules.front().later = {c.step};
        };
        h.open(Bundle::Down);
        holdKeyAnd(h, "coin1", "main2");
        auto door = h.game().child<Clip>("door");
        ASSERT_TRUE(door);
        h.drag(2, "door");
        ASSERT_TRUE(h.state().flag("i1_Hit"));
        h.wait(100);
        EXPECT_EQ(door->currentFrame(), 1) << "the step waits its delay";
        if (c.leave) {
            // The view is left 100 ms into the 300 ms delay. Waiting 300 ms more passes the moment
            // the step was due, and the label shows that no move pulls the player out of main1.
            h.game().gotoAndStop("main1");
            h.wait(300);
            EXPECT_EQ(h.label(), "main1");
            h.game().gotoAndStop("main2");
            h.wait(300);
            // Entering main2 makes the owed move to zoom3. Entering it a second time must leave
            // the player in main2, which shows the debt was cleared.
            if (!c.step.view.empty()) {
                EXPECT_EQ(h.label(), "zoom3") << "the owed move, made by the next entry";
                h.game().gotoAndStop("main2");
                h.wait(300);
            }
            EXPECT_EQ(h.label(), "main2") << "made once";
            // The clip's step would turn input off, so input still on shows that it did not run.
            // The move has no inputOff, so for that case the label is the check that counts.
            EXPECT_TRUE(h.game().mouseEnabled()) << "the step of a visit left is not made in the next";
            continue;
        }
        // 100 + 250 = 350 ms after the drop, past the 300 ms delay, with the visit never left.
        h.wait(250);
        EXPECT_EQ(door->currentFrame(), 2);
        EXPECT_FALSE(door->isPlaying());
        EXPECT_FALSE(h.game().mouseEnabled());
    }
}

// Each accepted coin moves the meter one frame, 1 to 2 to 3, and the second sets meter_full. Three
// coins are picked up so that one is left to be refused, and it stays with the player.
TEST(DropRules, ACountedRuleStopsAtTheCountAndRefusesOnceFull) {
    Harness h;
    h.tweak = [](LevelDefinition& d) {
        d.flags.flag("meter_full");
        for (auto& rule : d.dropRules) {
            if (rule.target == "meter") {
                rule.count = 2;
                rule.atOrBelow = 2;
                rule.useFlag = "meter_full";
            }
        }
    };
    h.open(Bundle::Click);
    h.startNewGame();
    ASSERT_TRUE(h.click("zoom1"));
    for (const char* coin : {"coin1", "coin2", "coin3"}) {
        h.pick(coin);
    }
    h.game().gotoAndStop("zoom2");
    auto meter = h.game().child<Clip>("meter");
    h.drag(1, "meter");
    EXPECT_EQ(meter->currentFrame(), 2);
    EXPECT_FALSE(h.state().flag("meter_full"));
    h.drag(1, "meter");
    EXPECT_EQ(meter->currentFrame(), 3);
    EXPECT_TRUE(h.record().get("meter_full").asBool());
    h.drag(1, "meter");
    EXPECT_EQ(h.state().count("coinsIn"), 2) << "a full meter takes no more";
    EXPECT_EQ(h.state().count("Gobj1"), 1);
}

TEST(TutorialHooks, PickUpStartRearrangeAndTheTaskButtonGate) {
    Harness h;
    std::vector<std::string> steps;
    // Captured by reference, so the test can open the gate in the middle of the run without
    // building the level again.
    bool gateOpen = false;
    h.tweak = [&](LevelDefinition& d) {
        d.settings.taskPanelAtFirstStart = false;
        // The entry tells when the hook ran: "start" means before the pick-up counts as under way,
        // "flying" would mean after.
        d.pickupStart = [&](engine::GameFace&) {
            steps.push_back(h.game().pickingUp() ? "flying" : "start");
        };
        d.onRearrange = [&](engine::GameFace&) { steps.push_back("rearrange"); };
        d.taskButtonGate = [&](const engine::GameFace&) { return gateOpen; };
    };
    h.open(Bundle::Down);
    ASSERT_TRUE(h.click("playbtn"));
    ASSERT_TRUE(h.click("backbtn"));
    h.wait(10);
    ASSERT_EQ(h.label(), "main1");
    auto panel = h.find("taskpanel");
    EXPECT_FALSE(panel->visible()) << "a guided level opens no panel at first start";
    ASSERT_TRUE(h.click("task"));
    EXPECT_FALSE(panel->visible()) << "the gate is shut";
    gateOpen = true;
    ASSERT_TRUE(h.click("task"));
    EXPECT_TRUE(panel->visible());
    ASSERT_TRUE(h.click("taskpanel.btclose"));

    h.pick("key");
    EXPECT_EQ(steps, std::vector<std::string>({"start"}));
    h.game().gotoAndStop("main2");
    // The key is used up on the door and leaves the strip, which is what sets off the rearrange
    // hook.
    h.drag(1, "door");
    EXPECT_EQ(steps, std::vector<std::string>({"start", "rearrange"}));
    // The gem was never picked up, so there is nothing to remove: the call answers false and the
    // hook stays silent.
    EXPECT_FALSE(h.game().visiblefalse(kGem));
    EXPECT_EQ(steps.size(), 2U) << "removing what no slot shows compacts nothing";
}

} // namespace
} // namespace fixture
