// Hint display on the fixture level: the item hint's hand and scroll continuation, the slot glow, the
// clue panel, and overlays that end with the player's next action or with their view.
#include "engine/hints/hints.h"
#include "hint_checks.h"
#include "platform/runtime/scroll_bar.h"

#include <gtest/gtest.h>

namespace {

using namespace fixture;
using platform::Pointer;

// The lock on the hint button shows as a missing listener, not as a hidden or disabled button. The
// button itself must exist, as the result of find is not checked.
bool buttonArmed(Harness& h) {
    return h.find("hint_btn")->hasListener(Pointer::Down, "BghintFun");
}

// Starts a test in main1 of the Down bundle with the first task panel closed. The change must be
// stored before open, which applies it. With ownAll false no keys are owned, so a hint has to be
// paid for first.
struct Level : Harness {
    explicit Level(std::function<void(engine::LevelDefinition&)> change = {}, bool ownAll = true) {
        tweak = std::move(change);
        open(Bundle::Down);
        startNewGame();
        // Every key owned: the hints show at once.
        for (int n = 0; n <= 9 && ownAll; ++n) {
            // The loop gives the level number followed by one digit, 990 to 999.
            shell.own("S", "99" + std::to_string(n));
            shell.own("Z", "99" + std::to_string(n));
        }
    }
    // Jumps straight to a view without pressing a navigation button, so a test can reach it from
    // anywhere.
    void go(const std::string& label) { game().gotoAndStop(label); }
    void press() { ASSERT_TRUE(click("hint_btn")); }
    engine::HintFields& fields() { return game().hints().fields; }
    // Takes the box in zoom1 and opens it from its slot.
    void examineBox() {
        // Leaves the game in iner1, entered from zoom1. The newest item lies in the first slot,
        // which is why i1 is the box here; the release at the corner ends the press on the slot.
        go("zoom1");
        pick("box");
        click("mcContent.mcContainer.i1");
        stage.pointerUp(0, 0);
        wait(100);
    }
};

// Holding a coin selects the held-item row of zoom2, and the path table gives frame 9 for that
// view and item. The hand clip is a child of the holder, so the test follows the move through the
// holder's x.
TEST(HintDisplay, ItemInTheWindowGetsOneHandMoveWithTheButtonLocked) {
    Level h;
    h.go("zoom1");
    h.pick("coin1");
    h.go("zoom2");
    h.press();
    EXPECT_EQ(frameOf(h, "InvenHintpath_mc"), 9) << "the view's path frame";
    const auto holder = h.find("InvenHintpath_mc.ImcHintVis1");
    ASSERT_TRUE(holder);
    const double homeX = holder->x();
    EXPECT_EQ(h.game().hints().handClip()->parent(), holder.get());
    EXPECT_EQ(h.game().hints().ghintGlow()->parent(), h.find("mcContent.mcContainer.i1.mj").get());
    EXPECT_EQ(h.sounds("play glSound1"), 1);
    EXPECT_FALSE(buttonArmed(h)) << "the hint button ignores presses while the hand moves";
    // An unchanged number of shell calls shows that the press went nowhere.
    const auto calls = h.shell.calls.size();
    h.click("hint_btn");
    EXPECT_EQ(h.shell.calls.size(), calls);

    // The first wait lands in the middle of the move; the second, 950 ms in total, lies past its
    // end.
    h.wait(450);
    EXPECT_NE(holder->x(), homeX);
    h.wait(500);
    EXPECT_TRUE(buttonArmed(h));
    EXPECT_EQ(holder->x(), homeX) << "back home for the next hint from this zone";
    EXPECT_FALSE(h.game().hints().handMoving());
    h.wait(2000);
    EXPECT_EQ(holder->x(), homeX) << "one move, no loop";
}

// Four items are held and the window shows three slots, so the key, picked up first, lies in slot
// 4 and out of sight.
TEST(HintDisplay, ItemOutOfTheWindowGlowsTheArrowThenFollowsTheScroll) {
    Level h;
    h.pick("key");
    h.go("zoom1");
    h.pick("box");
    h.pick("coin1");
    h.go("iner1");
    h.pick("gem");
    ASSERT_EQ(h.held(), (std::vector<int>{kGem, kCoin, kBox, kKey})) << "the newest item comes first";
    h.state().set("Key_Taken", true);
    // Set by hand, so the key row of main2 applies without the gem having been put into the
    // socket.
    h.state().set("i4_Hit", true);
    h.go("main2");
    h.press();
    EXPECT_EQ(frameOf(h, "InvenHintpath_mc"), 7) << "the scroll-arrow hint";
    EXPECT_EQ(h.game().hints().ghintGlow()->parent(), h.find("InvenHintpath_mc.mcHintVis1").get())
        << "towards slot 30: the key lies after the visible slots";
    EXPECT_TRUE(h.fields().reomvFin);

    auto strip = h.find("mcContent.mcContainer");
    // The argument is a share of the scroll range, the strip's height less 280, so 90 over that
    // range moves the strip by 90, the height of one slot. The window then shows slots 2 to 4 and
    // the key is the third of them, hence the 3 below.
    h.game().update(90.0 / (strip->height() - 280)); // one slot down
    h.wait(600);
    EXPECT_EQ(frameOf(h, "InvenHintpath_mc"), 10) << "the scroll's end runs the item hint again";
    EXPECT_EQ(h.fields().FHitHHno, 3);
    EXPECT_EQ(h.game().hints().handClip()->parent(), h.find("InvenHintpath_mc.ImcHintVis3").get());
    h.wait(1000);

    // The gem now lies before the visible slots: the other arrow.
    h.state().set("i4_Hit", false);
    h.go("zoom3");
    h.press();
    EXPECT_EQ(frameOf(h, "InvenHintpath_mc"), 7);
    EXPECT_EQ(h.game().hints().ghintGlow()->parent(), h.find("InvenHintpath_mc.mcHintVis").get());
}

// The scroll-arrow glow lies on the arrow the player presses; each press takes the strip one slot on,
// the thumb with it, and the hand follows once the item is in the window. The strip stops at its ends,
// and a pick-up, which puts it back at its top, is where the next press starts from.
TEST(HintDisplay, TheGlowingScrollArrowScrollsOneSlotAndTheHintFollows) {
    Level h;
    auto strip = h.find("mcContent.mcContainer");
    auto bar = h.game().child<platform::ScrollBar>("mcScrollbar");
    // The distance the strip can travel; the thumb's ratio is the strip's offset divided by it.
    const double range = strip->height() - 280;
    h.pick("key");
    h.go("zoom1");
    h.pick("box");
    h.pick("coin1");
    ASSERT_TRUE(h.click("mcDownRight"));
    h.wait(600);
    ASSERT_EQ(strip->y(), -90);
    h.go("iner1");
    h.pick("gem");
    ASSERT_EQ(strip->y(), 0);
    ASSERT_TRUE(h.click("mcDownRight"));
    h.wait(600);
    EXPECT_EQ(strip->y(), -90);
    ASSERT_TRUE(h.click("mcUpLeft"));
    h.wait(600);
    ASSERT_EQ(strip->y(), 0);

    h.state().set("Key_Taken", true);
    h.state().set("i4_Hit", true);
    h.go("main2");
    h.press();
    const auto down = h.find("mcDownRight");
    ASSERT_TRUE(down);
    // Compares the bounds of glow holder and button, since they are different objects that only
    // have to overlap for the player to press the right place.
    ASSERT_TRUE(h.game().hints().ghintGlow()->parent()->bounds().intersects(down->bounds()))
        << "the glow stands on the arrow towards slot 30";
    const int arrowSounds = h.sounds("play arrowsnd_99");
    ASSERT_TRUE(h.click("mcDownRight"));
    h.wait(600);
    EXPECT_EQ(strip->y(), -90);
    EXPECT_DOUBLE_EQ(bar->ratio(), 90 / range);
    EXPECT_EQ(frameOf(h, "InvenHintpath_mc"), 10) << "the scroll's end runs the item hint again";
    EXPECT_EQ(h.sounds("play arrowsnd_99"), arrowSounds + 1) << "navigation takes it as the strip's";
    EXPECT_EQ(h.game().currentLabel(), "main2");

    ASSERT_TRUE(h.click("mcDownRight"));
    ASSERT_TRUE(h.click("mcDownRight")); // while the strip still moves: on from where it is going
    h.wait(600);
    // From -90, the first press aims at -180 and the second adds a slot to that target, not to the
    // place the strip has reached, giving -270.
    EXPECT_EQ(strip->y(), -270);
    // Four presses would take the strip from -270 to 90, so this also checks the stop at 0.
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(h.click("mcUpLeft"));
    }
    h.wait(600);
    EXPECT_EQ(strip->y(), 0) << "not past slot 1";
    EXPECT_DOUBLE_EQ(bar->ratio(), 0);
}

TEST(HintDisplay, AnItemNoSlotShowsGetsNoHint) {
    Level h;
    // The flag alone satisfies the hint row but puts nothing into the inventory, so the hint is
    // chosen and its item recorded while no overlay appears.
    h.state().set("Key_Taken", true); // taken, but no slot shows it
    h.state().set("i4_Hit", true);
    h.go("main2");
    h.press();
    EXPECT_EQ(h.game().hints().fields.invDisNo, kKey);
    EXPECT_FALSE(visible(h, "InvenHintpath_mc"));
    EXPECT_FALSE(h.game().hints().fields.reomvFin) << "no scroll waits for it";
}

// With the box taken and the gem not, the walk list passes over its first row and settles on the
// item hint for the box.
TEST(HintDisplay, ViewWithoutAPathGlowsTheSlotUntilTheNextAction) {
    Level h;
    h.go("zoom1");
    h.pick("box");
    h.go("zoom3");
    h.press(); // the list's item hint on the box; zoom3 has no path for it
    EXPECT_FALSE(visible(h, "InvenHintpath_mc.mcHintVis1"));
    EXPECT_TRUE(visible(h, "mcContent.mcContainer.i1.mj"));
    EXPECT_EQ(h.game().hints().ghintGlow()->parent(), h.find("mcContent.mcContainer.i1.mj").get());
    EXPECT_EQ(h.sounds("play glSound"), 1);
    EXPECT_FALSE(h.game().hints().handMoving());

    // A press on the slot counts as the player's next action; the release follows so that no drag
    // stays open.
    h.click("mcContent.mcContainer.i1");
    h.stage.pointerUp(0, 0);
    EXPECT_FALSE(visible(h, "InvenHintpath_mc"));
    EXPECT_EQ(h.game().hints().ghintGlow()->parent(), nullptr) << "the glow leaves the slot";
}

TEST(HintDisplay, NavigationHidesOverlaysButTheCluePanelStays) {
    Level h;
    h.go("zoom3");
    // Frame 2 brings the socket to the clue row, but its frame action also turns input off. The
    // enabletrue call below is needed for the hint button to take the press.
    h.game().child<platform::Clip>("socket")->gotoAndStop(2);
    h.game().enabletrue();
    h.press();
    EXPECT_TRUE(visible(h, "mcHintContainer"));
    EXPECT_EQ(frameOf(h, "mcHintContainer"), 1);
    // The fixture's settings hide the coin button while a clue is open and show it again on close,
    // which the last line checks.
    EXPECT_FALSE(h.shell.earnbtn1()->visible());

    h.go("main1");
    h.press();
    EXPECT_TRUE(visible(h, "BGHintpath_mc"));
    ASSERT_TRUE(h.click("bmain2"));
    EXPECT_FALSE(visible(h, "BGHintpath_mc"));
    EXPECT_TRUE(visible(h, "mcHintContainer"));

    // The count is taken just before the close, because earlier presses may have played the same
    // sound.
    const int clicks = h.sounds("play ClickSnd1");
    ASSERT_TRUE(h.click("mcHintContainer.btnclose"));
    EXPECT_FALSE(visible(h, "mcHintContainer"));
    EXPECT_EQ(h.sounds("play ClickSnd1"), clicks + 1);
    EXPECT_TRUE(h.shell.earnbtn1()->visible());
}

// With the setting But, the other close button gets no listener, and the sound on closing is
// CloseBtn in place of ClickSnd1.
TEST(HintDisplay, CluePanelCloseButtonsByLevel) {
    Level h([](engine::LevelDefinition& d) { d.hints.settings.clueClose = engine::ClueClose::But; });
    EXPECT_FALSE(h.find("mcHintContainer.btnclose")->hasListener(Pointer::Down, "hintclose"));
    h.go("zoom3");
    h.game().child<platform::Clip>("socket")->gotoAndStop(2);
    h.game().enabletrue();
    h.press();
    ASSERT_TRUE(h.click("mcHintContainer.but"));
    EXPECT_FALSE(visible(h, "mcHintContainer"));
    EXPECT_EQ(h.sounds("play CloseBtn"), 1);
}

// A level that dims the coin button under the clue panel gives it back whole with either close.
TEST(HintDisplay, CluePanelDimsTheCoinButtonUntilEitherClose) {
    for (const char* close : {"mcHintContainer.but", "mcHintContainer.btnclose"}) {
        SCOPED_TRACE(close);
        // Each close button gets a fresh level, so the second pass does not start from what the
        // first one restored.
        Level h([](engine::LevelDefinition& d) {
            d.hints.settings.clueClose = engine::ClueClose::Both;
            d.hints.settings.clueDimsCoinButton = true;
            d.hints.settings.closeShowsCoinButton = true;
        });
        h.go("zoom3");
        h.game().child<platform::Clip>("socket")->gotoAndStop(2);
        h.game().enabletrue();
        h.press();
        const auto button = h.shell.earnbtn1();
        EXPECT_FALSE(button->visible());
        EXPECT_DOUBLE_EQ(button->alpha(), 0.8);
        EXPECT_FALSE(button->mouseEnabled());
        ASSERT_TRUE(h.click(close));
        EXPECT_TRUE(button->visible());
        EXPECT_DOUBLE_EQ(button->alpha(), 1.0);
        EXPECT_TRUE(button->mouseEnabled());
    }
}

TEST(HintDisplay, AnEarlierHintIsHiddenFirstWhereTheLevelSaysSo) {
    for (bool hideFirst : {true, false}) {
        SCOPED_TRACE(hideFirst);
        Level h([hideFirst](engine::LevelDefinition& d) { d.hints.settings.hideFirst = hideFirst; });
        h.press();
        // With its target hidden, the first row of main1 no longer applies and the next press
        // falls through to the back hint. The two hints use different overlays, so the earlier one
        // can be seen to stay or go.
        h.find("zoom1")->setVisible(false);
        h.press();
        EXPECT_TRUE(visible(h, "DownHintpath_mc"));
        EXPECT_EQ(visible(h, "BGHintpath_mc"), !hideFirst);
    }
}

// The two blocks treat leaving in opposite ways: a hand move is cut short and its holder put back,
// while a coin flight already paid for runs to its end.
TEST(HintDisplay, LeavingTheViewEndsTheHandButThePaidCoinFlightLandsAndShowsItsHint) {
    {
        Level h;
        h.go("zoom1");
        h.pick("coin1");
        h.go("zoom2");
        h.press();
        const auto holder = h.find("InvenHintpath_mc.ImcHintVis1");
        const double homeX = holder->x();
        // Stops well inside the move, so the view is left while the hand is under way.
        h.wait(300);
        ASSERT_TRUE(h.click("downbtn"));
        EXPECT_TRUE(buttonArmed(h)) << "the hint button does not stay locked";
        EXPECT_EQ(holder->x(), homeX);
        EXPECT_FALSE(h.game().hints().handMoving());
        h.wait(1000);
        EXPECT_EQ(holder->x(), homeX);
    }
    {
        // Without owned keys the press has to wait for the payment, and pay starts the coin
        // flight.
        Level h({}, false);
        h.press();
        h.shell.pay();
        h.wait(300);
        ASSERT_TRUE(h.click("bmain2"));
        EXPECT_TRUE(h.game().hints().coinFlying()) << "5 coins paid: the flight goes on";
        // The coin is still in the air, so no hint is due yet; it appears after the next wait,
        // chosen for main2 and not for main1, where it was paid.
        EXPECT_FALSE(visible(h, "BGHintpath_mc"));
        h.wait(1000);
        EXPECT_FALSE(visible(h, "coin5"));
        EXPECT_TRUE(visible(h, "BGHintpath_mc")) << "the paid hint shows where the player now stands";
        EXPECT_EQ(h.shell.coins, 45) << "charged once";
    }
}

TEST(HintDisplay, TheClockRestartsTheGlowWhereTheLevelSaysSo) {
    for (bool pulse : {false, true}) {
        SCOPED_TRACE(pulse);
        Level h([pulse](engine::LevelDefinition& d) { d.settings.clockExtras.glowEachTick = pulse; });
        h.press();
        auto glow = std::dynamic_pointer_cast<platform::Clip>(h.game().hints().hintGlow());
        ASSERT_TRUE(glow);
        // Parks the glow on a later frame. One clock tick afterwards, a restarted glow is playing
        // below frame 6, and an untouched one still stands there.
        glow->gotoAndStop(6);
        h.wait(1000);
        EXPECT_EQ(glow->currentFrame() < 6, pulse);
        EXPECT_EQ(glow->isPlaying(), pulse);
    }
}

TEST(HintDisplay, GoToHintFromAnInnerViewShowsTheSlotAndJumps) {
    Level h;
    h.examineBox();
    ASSERT_EQ(h.label(), "iner1");
    ASSERT_FALSE(h.game().slot(1)->visible()) << "the examined item's slot is hidden";
    // Taking the gem moves iner1 on from its spot row to the go-to row, whose second number is the
    // frame 2 expected on the overlay.
    h.pick("gem");
    h.press();
    EXPECT_EQ(h.label(), "main2");
    EXPECT_TRUE(h.game().slot(1)->visible());
    EXPECT_TRUE(visible(h, "BGHintpath_mc"));
    EXPECT_EQ(frameOf(h, "BGHintpath_mc"), 2);
}

TEST(HintDisplay, AHintMayFirstReturnFromTheInnerView) {
    Level h([](engine::LevelDefinition& d) {
        // The fixture's own rows for iner1 are removed first, so the view has one entry and the
        // new row is the one used.
        std::erase_if(d.hints.views, [](const engine::ViewHints& v) { return v.view == "iner1"; });
        d.hints.views.push_back({"iner1", {{{}, {}, engine::spot(2).returningToLastFrame()}}});
    });
    h.examineBox();
    ASSERT_EQ(h.label(), "iner1");
    h.press();
    // The box was opened from zoom1, so that is the view returned to, and the spot hint is then
    // shown there.
    EXPECT_EQ(h.label(), "zoom1");
    EXPECT_TRUE(h.game().slot(1)->visible());
    // Zero means that no item is being examined any more.
    EXPECT_EQ(h.game().inventory().examined(), 0);
    EXPECT_TRUE(visible(h, "FreeZoomHintpath_mc"));
    EXPECT_EQ(frameOf(h, "FreeZoomHintpath_mc"), 2);
}

} // namespace
