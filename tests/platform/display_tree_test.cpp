/*
 * Exercises the display tree on a small stage with a hand-driven clock: child order and parent
 * links, lookup by dotted path, bounds through nested transforms, hit tests, and the change count
 * that signals a redraw. The tests build objects with toy::box, whose numbers act as x, y, width
 * and height, and attach them to the fixture's stage before reading results in stage coordinates.
 * Time stands still unless a test advances the clock.
 */
#include "platform/runtime/clip.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"
#include "toy_clips.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using platform::DisplayObject;
using platform::Point;
using platform::Rect;
using platform::Scheduler;
using platform::Stage;

namespace {

// The clock must stay declared before the stage: members are initialised in declaration order, and
// the stage is constructed from the clock.
struct DisplayTree : ::testing::Test {
    Scheduler clock;
    Stage stage{clock};
};

// Lists direct children only, lowest depth first, so the last name is the object on top.
std::vector<std::string> names(const DisplayObject& o) {
    std::vector<std::string> out;
    for (const auto& c : o.children()) {
        out.push_back(c->name());
    }
    return out;
}

TEST_F(DisplayTree, ChildrenKeepDepthOrderThroughAddMoveAndReparent) {
    auto a = toy::box("a", 0, 0, 1, 1);
    auto b = toy::box("b", 0, 0, 1, 1);
    auto c = toy::box("c", 0, 0, 1, 1);
    stage.addChild(a);
    stage.addChild(b);
    // Index 0 is the bottom of the depth order, so c slides under the two boxes already there.
    stage.addChildAt(c, 0);
    EXPECT_EQ(names(stage), (std::vector<std::string>{"c", "a", "b"}));
    // From c, a, b this gives a, b, c; adding a again then gives b, c, a, with no second entry for
    // a.
    stage.moveToTop(c);
    stage.addChild(a); // re-adding moves to the top
    EXPECT_EQ(names(stage), (std::vector<std::string>{"b", "c", "a"}));

    // Re-parenting is not a removal: the moved object keeps its timers.
    int fired = 0;
    // The timer is started while a is still a direct child of the stage, so the change of parent
    // falls between starting it and its step at 100.
    a->after(100, [&] { ++fired; });
    b->addChild(a);
    EXPECT_EQ(a->parent(), b.get());
    EXPECT_EQ(names(stage), (std::vector<std::string>{"b", "c"}));
    clock.advance(100);
    EXPECT_EQ(fired, 1);

    // No cycles, no stage below anything.
    EXPECT_FALSE(a->addChild(b));
    // Refusals are reported by the return value: adding an object to itself, like adding null
    // below, gives false.
    EXPECT_FALSE(a->addChild(a));
    EXPECT_FALSE(b->addChild(nullptr));
    // The second removal finds a no longer among b's children and gives false. A removed object
    // loses its stage along with its parent.
    EXPECT_TRUE(b->removeChild(a));
    EXPECT_FALSE(b->removeChild(a));
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->stage(), nullptr);
}

TEST_F(DisplayTree, LookupByNameAndDottedPath) {
    auto game = toy::box("gameMc", 0, 0, 0, 0);
    auto content = toy::box("mcContent", 0, 0, 0, 0);
    auto container = std::make_shared<platform::Clip>();
    container->setName("mcContainer");
    auto slot = toy::box("i3", 0, 0, 0, 0);
    stage.addChild(game);
    game->addChild(content);
    content->addChild(container);
    container->addChild(toy::box("i3", 0, 0, 0, 0));
    // Index 0 puts slot ahead of the box that already has its name, so a search in child order
    // meets slot first.
    container->addChildAt(slot, 0); // the first of two of the same name wins
    EXPECT_EQ(stage.child("gameMc.mcContent.mcContainer.i3"), slot);
    EXPECT_EQ(stage.child<platform::Clip>("gameMc.mcContent.mcContainer"), container);
    // The typed lookup gives null when the path leads to an object of another type, just as for a
    // path that leads nowhere.
    EXPECT_EQ(stage.child<platform::Clip>("gameMc.mcContent"), nullptr); // not a clip
    game->addChild(std::make_shared<DisplayObject>());                   // unnamed
    // The unnamed child must not answer to an empty name, which "gameMc." and "" would otherwise
    // match. A bare "i3" fails because each name is looked up among direct children, not deeper,
    // and the last path goes on past an object that has no children.
    for (const char* missing : {"gameMc.nope.i3", "gameMc.", "", "i3", "gameMc.mcContent.mcContainer.i3.x"}) {
        EXPECT_EQ(stage.child(missing), nullptr) << missing;
    }
}

TEST_F(DisplayTree, BoundsFollowNestedScaledAndRotatedTransforms) {
    auto outer = toy::box("outer", 100, 50, 0, 0);
    outer->setScale(2);
    auto inner = toy::box("inner", 10, 10, 20, 10);
    outer->addChild(inner);
    stage.addChild(outer);
    // The outer scale applies to the inner offset as well as to its size: x is 100 + 2 * 10 = 120,
    // y is 50 + 2 * 10 = 70, and 20 by 10 becomes 40 by 20.
    EXPECT_EQ(inner->bounds(), (Rect{120, 70, 40, 20}));
    // The outer box has no size of its own, so its bounds are exactly those of its child.
    EXPECT_EQ(outer->bounds(), (Rect{120, 70, 40, 20}));
    EXPECT_DOUBLE_EQ(outer->width(), 40);
    inner->setVisible(false); // hidden children still count in bounds
    EXPECT_EQ(outer->bounds(), (Rect{120, 70, 40, 20}));

    inner->setRotation(90); // (0,0)..(20,10) turns to (-10,0)..(0,20) around inner's origin
    const Rect r = inner->bounds();
    // The turned corners are doubled by the outer scale to (-20,0)..(0,40) and added to inner's
    // origin at (120,70), which gives x 100, y 70, width 20 and height 40. The tolerance absorbs
    // rounding in the rotation.
    EXPECT_NEAR(r.x, 100, 1e-9);
    EXPECT_NEAR(r.y, 70, 1e-9);
    EXPECT_NEAR(r.width, 20, 1e-9);
    EXPECT_NEAR(r.height, 40, 1e-9);

    // The two conversions must undo each other through rotation, scale and offsets together.
    const Point p = inner->localToGlobal({5, 3});
    const Point back = inner->globalToLocal(p);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 3, 1e-9);
}

TEST_F(DisplayTree, ObjectAndPointHitTestsCompareStageBoundingBoxesEvenWhenHidden) {
    auto strip = toy::box("strip", 1000, 0, 0, 0);
    auto slot = toy::box("i1", 0, 100, 50, 50);
    strip->addChild(slot);
    strip->setScale(0.5); // slot covers (1000,50)..(1025,75) on the stage
    auto target = toy::box("f", 1020, 70, 10, 10);
    stage.addChild(strip);
    stage.addChild(target);
    struct Case {
        Point at;
        bool overlaps;
    };
    // Touching edges count as overlap. The target is 10 by 10, so at (1025,75) it shares one
    // corner with the slot, and at (990,40) it ends exactly at the slot's corner (1000,50). At
    // (1026,70) it starts one unit too far right, and at (980,30) it ends at (990,40), short of
    // the slot.
    for (const Case& k : {Case{{1020, 70}, true}, Case{{1025, 75}, true}, Case{{1026, 70}, false},
                          Case{{990, 40}, true}, Case{{980, 30}, false}}) {
        target->setPosition(k.at.x, k.at.y);
        EXPECT_EQ(slot->hitTestObject(*target), k.overlaps) << k.at.x << "," << k.at.y;
    }
    target->setPosition(1020, 70);
    target->setVisible(false);
    slot->setVisible(false);
    EXPECT_TRUE(slot->hitTestObject(*target));
    EXPECT_TRUE(slot->hitTestPoint({1001, 51}));
    EXPECT_FALSE(slot->hitTestPoint({999, 51}));
}

// The window redraws only when the stage's change count moved: every change the renderer would show
// moves it, from anywhere in the tree, and setting a value it already has does not.
TEST_F(DisplayTree, ChangeCountMovesOnEveryDrawnChangeAndOnlyThen) {
    auto panel = toy::box("panel", 0, 0, 100, 100);
    auto item = toy::box("item", 5, 5, 10, 10);
    auto label = std::make_shared<platform::TextField>();
    auto clip = std::make_shared<platform::Clip>();
    clip->setTotalFrames(3);
    // Frames 1 and 3 have no caption of their own and share the look's, so going from 2 to 3
    // changes the picture while going from 3 to 1 does not.
    clip->setFrameCaption(2, "two");
    panel->addChild(item);
    panel->addChild(label);
    panel->addChild(clip);
    stage.addChild(panel);
    clip->stop();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool drawn;
    };
    // The order matters, as each case starts from the state the previous one left. "same place"
    // repeats (6, 5) because "move" has just set x to 6, and the label is changed off the stage
    // between its removal and its return. The item stays hidden after "hide", yet its size, look
    // and glow still move the count.
    const std::vector<Case> cases = {
        {"move", [&] { item->setX(6); }, true},
        {"same place", [&] { item->setPosition(6, 5); }, false},
        {"scale", [&] { item->setScale(2); }, true},
        {"rotation", [&] { item->setRotation(30); }, true},
        {"alpha", [&] { item->setAlpha(0.5); }, true},
        {"alpha clamped to the same", [&] { item->setAlpha(0.5); }, false},
        {"hide", [&] { item->setVisible(false); }, true},
        {"size",
         [&] {
             item->setSize({20, 20});
         },
         true},
        {"look",
         [&] {
             item->setLook({0xFF0000, std::nullopt, "x"});
         },
         true},
        {"same look",
         [&] {
             item->setLook({0xFF0000, std::nullopt, "x"});
         },
         false},
        {"mask",
         [&] {
             panel->setMask(Rect{0, 0, 50, 50});
         },
         true},
        {"glow", [&] { item->setGlow(true); }, true},
        {"text", [&] { label->setText("hello"); }, true},
        {"same text", [&] { label->setText("hello"); }, false},
        {"frame with its own caption", [&] { clip->gotoAndStop(2); }, true},
        {"frame with the look's caption", [&] { clip->gotoAndStop(3); }, true},
        {"frame with the same caption", [&] { clip->gotoAndStop(1); }, false},
        {"reorder", [&] { panel->moveToTop(item); }, true},
        {"already on top", [&] { panel->moveToTop(item); }, false},
        {"remove", [&] { panel->removeChild(label); }, true},
        {"change off the stage", [&] { label->setText("elsewhere"); }, false},
        {"add", [&] { panel->addChild(label); }, true},
        {"pointer over nothing", [&] { stage.pointerMove(900, 600); }, false},
    };
    for (const Case& c : cases) {
        // Only a difference is checked, so one change may raise the count by more than one.
        const auto before = stage.changeCount();
        c.change();
        EXPECT_EQ(stage.changeCount() != before, c.drawn) << c.what;
        EXPECT_EQ(item->changeCount(), stage.changeCount()) << "read from any object of the tree";
    }
}

} // namespace
