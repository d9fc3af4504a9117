/*
 * Feeds the stage raw pointer positions and checks which objects hear which events, in what order,
 * and what follows from them: clicks, dragging and the hand cursor. The fixture puts a logging
 * listener on each object of a small nested tree, so a line like "up label@button" names the
 * event, its target and the object that heard it. Pointer state lasts from one call to the next,
 * so the order of calls within a test is part of what it checks.
 */
#include "platform/runtime/stage.h"
#include "toy_clips.h"

#include <gtest/gtest.h>

using platform::Pointer;
using platform::PointerEvent;
using platform::Scheduler;
using platform::Stage;
using toy::Log;

namespace {

// stage > back (whole stage) and panel (100,100 200x200) > button (10,10 50x50) > label (0,0 20x20)
struct PointerInput : ::testing::Test {
    Scheduler clock;
    Stage stage{clock};
    Log log;
    std::shared_ptr<platform::DisplayObject> back = toy::box("back", 0, 0, 1280, 720);
    std::shared_ptr<platform::DisplayObject> panel = toy::box("panel", 100, 100, 200, 200);
    std::shared_ptr<platform::DisplayObject> button = toy::box("button", 10, 10, 50, 50);
    std::shared_ptr<platform::DisplayObject> label = toy::box("label", 0, 0, 20, 20);

    PointerInput() {
        // The back is added before the panel and so lies beneath it; where both cover a point, the
        // panel's branch is hit first.
        stage.addChild(back);
        stage.addChild(panel);
        panel->addChild(button);
        button->addChild(label);
        // The cast gives the list one element type, as the address of the stage is a Stage pointer
        // and the others are not.
        for (auto* o : {static_cast<platform::DisplayObject*>(&stage), back.get(), panel.get(), button.get(),
                        label.get()}) {
            for (Pointer e :
                 {Pointer::Down, Pointer::Up, Pointer::Click, Pointer::Over, Pointer::Out, Pointer::Leave}) {
                // The key "log" is used by no test, so listeners added later do not collide with
                // the logging ones.
                o->on(e, "log", [this](PointerEvent& ev) {
                    log.push_back(std::string(toString(ev.type)) + " " + ev.target->name() + "@" +
                                  ev.currentTarget->name());
                });
            }
        }
    }
    // Presses and releases at a point and returns the name of the press target, or an empty string
    // if no press was heard. The first "down" line is enough, because the target name stays the
    // same while the event bubbles. In "down label@label" the @ is at index 10, so the 5
    // characters from index 5 are taken.
    std::string pressTarget(double x, double y) {
        log.clear();
        stage.pointerDown(x, y);
        stage.pointerUp(x, y);
        for (const auto& line : log) {
            if (line.rfind("down ", 0) == 0) {
                return line.substr(5, line.find('@') - 5);
            }
        }
        return "";
    }
};

TEST_F(PointerInput, PressGoesToTheInnermostObjectAndBubblesToTheStage) {
    // The panel starts at 100 and the button 10 further in, so 115 is 5 units into the label. As
    // this is the first pointer position the stage gets, the over events come ahead of the press.
    stage.pointerDown(115, 115); // over label
    EXPECT_EQ(log, (Log{"over label@label", "over label@button", "over label@panel", "over label@stage",
                        "down label@label", "down label@button", "down label@panel", "down label@stage"}));
    log.clear();
    // The button still logs the release, but the panel and the stage no longer hear it. The click
    // is an event of its own and bubbles all the way up.
    button->on(Pointer::Up, "stop", [](PointerEvent& e) { e.stopPropagation(); });
    stage.pointerUp(115, 115);
    EXPECT_EQ(log, (Log{"up label@label", "up label@button", "click label@label", "click label@button",
                        "click label@panel", "click label@stage"}));
}

TEST_F(PointerInput, TargetFollowsVisibilityPointerFlagsAndSubtreeInput) {
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* target;
    };
    // The mask is measured in the panel's own coordinates. The press at 115 is 15 units into the
    // panel and misses a mask that starts at 20; taken as stage coordinates, 20 to 120 would have
    // included it.
    const std::vector<Case> cases = {
        {"nothing changed", [] {}, "label"},
        {"button takes presses as a whole", [&] { button->setMouseChildren(false); }, "button"},
        {"label not a target itself", [&] { label->setMouseEnabled(false); }, "button"},
        {"label hidden", [&] { label->setVisible(false); }, "button"},
        {"button hidden with its label", [&] { button->setVisible(false); }, "panel"},
        {"panel subtree input off", [&] { panel->setPointerInput(false); }, "back"},
        {"outside the mask of the panel",
         [&] {
             panel->setMask(platform::Rect{20, 20, 100, 100});
         },
         "back"},
    };
    for (const Case& k : cases) {
        // Undoes what the previous case hid, disabled or masked.
        for (auto* o : {panel.get(), button.get(), label.get()}) {
            o->setVisible(true);
            o->setPointerInput(true);
            o->setMask(std::nullopt);
        }
        k.set();
        EXPECT_EQ(pressTarget(115, 115), k.target) << k.what;
    }
    // The last case left its mask on the panel. The point below lies outside the 1280 by 720 back
    // as well, which leaves the stage itself as the target.
    panel->setPointerInput(true);
    panel->setMask(std::nullopt);
    EXPECT_EQ(pressTarget(2000, 2000), "stage"); // nothing there
}

TEST_F(PointerInput, ClickNeedsPressAndReleaseOnTheSameObjectAndLeaveForgetsThePress) {
    stage.pointerDown(115, 115);
    // The button ends at 160 and the panel at 300, so the release falls on the panel. Press and
    // release targets differ, and no click follows.
    stage.pointerMove(250, 250); // off the label, still over the panel
    log.clear();
    stage.pointerUp(250, 250);
    EXPECT_EQ(log, (Log{"up panel@panel", "up panel@stage"}));

    stage.pointerDown(115, 115);
    log.clear();
    stage.pointerLeave();
    // The out events bubble from the label as usual. The leave events do not bubble: each object
    // gets its own, from the stage down to the label.
    EXPECT_EQ(log, (Log{"out label@label", "out label@button", "out label@panel", "out label@stage",
                        "leave stage@stage", "leave back@back", "leave panel@panel", "leave button@button",
                        "leave label@label"}));
    log.clear();
    // Same spot as the press, yet no click, because leaving dropped the press. Only click lines
    // are counted, whatever else the release logs.
    stage.pointerUp(115, 115);
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("click", 0) == 0; }),
        0);
}

TEST_F(PointerInput, ListenersAreKeyedSoReaddingIsHarmless) {
    int first = 0, second = 0, other = 0;
    button->setMouseChildren(false);
    button->on(Pointer::Click, "zoomFun", [&] { ++first; });
    button->on(Pointer::Click, "zoomFun", [&] { ++second; }); // already armed: ignored
    button->on(Pointer::Click, "upFun", [&] { ++other; });
    button->on(Pointer::Down, "zoomFun", [&] { ++other; }); // another event, another listener
    pressTarget(115, 115);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // One from the click under "upFun" and one from the press under "zoomFun". The second press
    // adds two more, since off() removes a single pair of event and key.
    EXPECT_EQ(other, 2);
    button->off(Pointer::Click, "zoomFun");
    EXPECT_FALSE(button->hasListener(Pointer::Click, "zoomFun"));
    EXPECT_TRUE(button->hasListener(Pointer::Down, "zoomFun"));
    pressTarget(115, 115);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(other, 4);
}

TEST_F(PointerInput, DragFollowsThePointerWithItsOffsetUntilStopped) {
    button->on(Pointer::Down, "drag", [&] { button->startDrag(); });
    button->on(Pointer::Up, "drop", [&] { button->stopDrag(); });
    stage.pointerDown(130, 140); // 20,30 into the button
    EXPECT_EQ(stage.dragged(), button.get());
    stage.pointerMove(500, 400);
    // x() is relative to the panel: 500 less the panel's 100 less the grab offset of 20 gives 380.
    EXPECT_EQ(button->x(), 500 - 100 - 20);
    EXPECT_EQ(button->y(), 400 - 100 - 30);
    // The drag has to follow to the release point before the up event is sent. Otherwise the
    // button would be left behind, would not hear the event, and its listener would not stop the
    // drag.
    stage.pointerUp(600, 600); // the button is still under the pointer when released
    EXPECT_EQ(button->bounds().x, 600 - 20);
    EXPECT_EQ(stage.dragged(), nullptr);
    stage.pointerMove(10, 10);
    EXPECT_EQ(button->bounds().x, 580);
}

TEST_F(PointerInput, HandCursorShowsOverObjectsThatAskForIt) {
    button->setHandCursor(true);
    // The pointer is over the label, which did not ask for the hand; the request of the button
    // around it is enough.
    stage.pointerMove(115, 115);
    EXPECT_TRUE(stage.handCursorShown());
    stage.pointerMove(250, 250);
    EXPECT_FALSE(stage.handCursorShown());
}

} // namespace
