#include "platform/runtime/clip.h"
#include "platform/runtime/stage.h"
#include "toy_clips.h"

#include <algorithm>
#include <gtest/gtest.h>

using platform::Clip;
using platform::Scheduler;
using platform::Stage;
using toy::Log;

namespace {

struct Timeline : ::testing::Test {
    Scheduler clock;
    Stage stage{clock};
    Log log;

    // Three frames labelled "one", "two", "three"; A over frame 1, B (with its own child C) over
    // frame 2, D over every frame.
    std::shared_ptr<toy::Logged> view() {
        auto p = toy::logged(log, "P", 3);
        p->setLabel("one", 1);
        p->setLabel("two", 2);
        p->setLabel("three", 3);
        toy::placeLogged(*p, log, "A", 1, 1);
        p->place({"B", 2, 2, [this] {
                      auto b = toy::logged(log, "B");
                      toy::placeLogged(*b, log, "C", 1, 0);
                      return b;
                  }});
        toy::placeLogged(*p, log, "D", 1, 0);
        p->stop();
        return p;
    }
};

TEST_F(Timeline, GoToRemovesThenCreatesThenRunsOwnActionThenNewChildrensFirstFrames) {
    auto p = view();
    stage.addChild(p);
    EXPECT_EQ(log, (Log{"P1", "A1", "D1"})); // first display: own action, then children in depth order
    log.clear();

    p->gotoAndStop("two");
    EXPECT_EQ(log, (Log{"-A", "P2", "B1", "C1"}));
    // Depth order follows the placements: B sits where A was, under the persistent D.
    ASSERT_EQ(p->numChildren(), 2u);
    EXPECT_EQ(p->childAt(0)->name(), "B");
    EXPECT_EQ(p->childAt(1)->name(), "D");
    EXPECT_NE(p->child("B.C"), nullptr);
}

TEST_F(Timeline, GoToAskedFromInsideAChangeIsQueuedAndChainsRunInOrderBeforeTheCallReturns) {
    auto p = view();
    stage.addChild(p);
    log.clear();
    int frameSeenInsideAction = 0;
    p->also(2, [&] {
        p->gotoAndStop("three");
        frameSeenInsideAction = p->currentFrame();
        log.push_back("asked 3");
    });
    p->also(3, [&] { p->gotoAndStop(1); });
    // A child's first-frame action asking its parent for a jump is queued too, behind the first.
    p->place({"W", 2, 2, [&] {
                  auto w = toy::logged(log, "W");
                  w->also(1, [&] { p->gotoAndStop("one"); });
                  return w;
              }});

    p->gotoAndStop(2);
    EXPECT_EQ(frameSeenInsideAction, 2);
    EXPECT_EQ(log, (Log{"-A", "P2", "asked 3", "B1", "C1", "W1", // the change to 2, whole
                        "-W", "-B", "P3",                        // queued: to 3, whose action asks for 1
                        "P1", "A1"}))                            // queued by W: to 1; then P3's ask: no-op
        << ::testing::PrintToString(log);
    EXPECT_EQ(p->currentFrame(), 1);
}

TEST_F(Timeline, ActionsRunOnEveryShowingButNotOnPlayFromAStoppedFrame) {
    auto p = toy::logged(log, "P", 3);
    p->frameAction(1, [&] {
        log.push_back("P1");
        p->stop();
    });
    stage.addChild(p);
    EXPECT_EQ(log, (Log{"P1"}));
    EXPECT_FALSE(p->isPlaying());

    p->play(); // plays on from frame 1 without running it again
    EXPECT_EQ(log, (Log{"P1"}));
    clock.advance(125); // three frames: 2, 3, wrap to 1 (which stops)
    EXPECT_EQ(log, (Log{"P1", "P2", "P3", "P1"}));
    EXPECT_EQ(p->currentFrame(), 1);

    p->gotoAndStop(3);
    p->gotoAndStop(3); // the frame already shown: nothing runs
    p->gotoAndPlay(3); // nor here: it only plays on
    EXPECT_EQ(log, (Log{"P1", "P2", "P3", "P1", "P3"}));
    EXPECT_TRUE(p->isPlaying());
    p->gotoAndStop(1); // a go-to shows the frame again
    EXPECT_EQ(log.back(), "P1");
}

TEST_F(Timeline, PlayingWrapsAndSingleFrameClipsNeverAdvance) {
    auto p = toy::logged(log, "P", 2);
    auto single = toy::logged(log, "S", 1);
    stage.addChild(p);
    stage.addChild(single);
    log.clear();
    clock.advance(1000); // 24 frames
    EXPECT_EQ(log.size(), 24u);
    EXPECT_EQ(log[0], "P2");
    EXPECT_EQ(log[1], "P1");
    EXPECT_EQ(p->currentFrame(), 1);
}

TEST_F(Timeline, UnknownOrEmptyLabelsDoNothing) {
    auto p = view();
    stage.addChild(p);
    p->gotoAndStop(2);
    p->play();
    log.clear();
    for (const char* label : {"nope", "", "TWO"}) {
        p->gotoAndStop(label);
        p->gotoAndPlay(label);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(p->currentFrame(), 2);
    EXPECT_TRUE(p->isPlaying());
    p->gotoAndStop(99); // numbers are clamped to the last frame
    EXPECT_EQ(p->currentFrame(), 3);
}

TEST_F(Timeline, CurrentLabelIsNearestAtOrBeforeAndFrameLabelIsExact) {
    Clip c;
    c.setTotalFrames(6);
    c.setLabel("a", 2);
    c.setLabel("b", 4);
    struct Case {
        int frame;
        const char* current;
        const char* exact;
    };
    for (const Case& k :
         {Case{1, "", ""}, Case{2, "a", "a"}, Case{3, "a", ""}, Case{4, "b", "b"}, Case{6, "b", ""}}) {
        c.gotoAndStop(k.frame);
        EXPECT_EQ(c.currentLabel(), k.current) << "frame " << k.frame;
        EXPECT_EQ(c.frameLabel(), k.exact) << "frame " << k.frame;
    }
    EXPECT_EQ(c.frameOf("b"), 4);
    EXPECT_EQ(c.frameOf("c"), 0);
}

TEST_F(Timeline, PerVisitChildrenAreNewAtEachEntryAndPersistentOnesKeepIdentity) {
    auto p = view();
    stage.addChild(p);
    const auto a = p->child("A");
    const auto d = p->child("D");
    a->setX(50); // per-visit state
    p->gotoAndStop(2);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(p->child("D"), d);
    p->gotoAndStop(3); // D spans every frame, so it stays through 2 -> 3 as well
    p->gotoAndStop(1);
    EXPECT_NE(p->child("A"), a);
    EXPECT_EQ(p->child("A")->x(), 0);
    EXPECT_EQ(p->child("D"), d);

    // A persistent child removed by code stays away while the playhead stays in its span.
    p->removeChild(d);
    p->gotoAndStop(2);
    EXPECT_EQ(p->child("D"), nullptr);
}

TEST_F(Timeline, TimersAndTweensOwnedByARemovedClipNeverFire) {
    auto p = view();
    stage.addChild(p);
    auto a = p->child<Clip>("A");
    auto inner = toy::box("inner", 0, 0, 1, 1);
    a->addChild(inner);
    int fired = 0;
    a->after(1000, [&] { ++fired; });
    a->every(50, [&] { ++fired; });
    inner->after(1000, [&] { ++fired; });
    stage.tweens().to(a, {{platform::TweenProperty::X, 100}}, 500, platform::Ease::Linear, [&] { ++fired; });
    stage.tweens().to(inner, {{platform::TweenProperty::Alpha, 0}}, 500, platform::Ease::Linear,
                      [&] { ++fired; });
    a->play();

    clock.advance(250);
    const double xWhenRemoved = a->x();
    EXPECT_GT(xWhenRemoved, 0);
    fired = 0;
    p->gotoAndStop(2); // A's span ends
    EXPECT_FALSE(a->isPlaying());
    clock.advance(2000);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(a->x(), xWhenRemoved);
    EXPECT_EQ(stage.tweens().count(), 0u);
}

TEST_F(Timeline, AClipRemovedFromInsideItsOwnHandlerOrActionStaysValidUntilItReturns) {
    // The placement is the only owner of B; B removes itself and then keeps using itself.
    auto p = view();
    stage.addChild(p);
    p->gotoAndStop(2);
    auto b = p->child("B");
    b->setSize({100, 100});
    b->on(platform::Pointer::Click, "close", [&](platform::PointerEvent& e) {
        p->gotoAndStop(3); // takes B away: the last reference outside the dispatch
        e.target->setX(e.target->x() + 1);
        log.push_back("after " + e.currentTarget->name());
    });
    b.reset();
    stage.pointerDown(10, 10);
    stage.pointerUp(10, 10);
    EXPECT_EQ(log.back(), "after B");

    // A playing child whose frame action sends its parent away from the child's span.
    p->place({"E", 3, 3, [&] {
                  auto e = toy::logged(log, "E", 2);
                  e->also(2, [e = e.get(), &p = *p, this] {
                      p.gotoAndStop(1);
                      log.push_back("still " + e->name() + " at " + std::to_string(e->currentFrame()));
                  });
                  return e;
              }});
    clock.advance(1000 / Stage::kFrameRate + 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "still E at 2"), log.end());
    EXPECT_EQ(p->child("E"), nullptr);
}

TEST_F(Timeline, AParentsGoToAskedByAChildsOwnChangeWaitsUntilThatChangeIsDone) {
    auto p = view();
    stage.addChild(p);
    p->gotoAndStop(3);
    // E (over frame 3) holds G; G's last frame sends P back to frame 1 and then does more.
    Clip* g = nullptr;
    p->place({"E", 3, 3, [&] {
                  auto e = toy::logged(log, "E", 2);
                  e->stop();
                  e->place({"G", 1, 0, [&] {
                                auto made = toy::logged(log, "G", 3);
                                made->stop();
                                made->also(3, [&] {
                                    p->gotoAndStop("one");
                                    log.push_back("G3 done, P at " + std::to_string(p->currentFrame()));
                                });
                                made->frameAction("end", [&] { log.push_back("G end"); });
                                made->setLabel("end", 3);
                                g = made.get();
                                return made;
                            }});
                  return e;
              }});
    ASSERT_NE(g, nullptr);

    // By a go-to from outside (a drop rule sending the clip to its end): the parent moves once the
    // grandchild's change is whole, before the outer call returns.
    log.clear();
    g->gotoAndStop(3);
    EXPECT_EQ(log, (Log{"G3", "G3 done, P at 3", "G end", "-E", "P1", "A1"}))
        << ::testing::PrintToString(log);
    EXPECT_EQ(p->currentFrame(), 1);

    // By playing into the frame: the same order, within the tick.
    p->gotoAndStop(3);
    g = nullptr;
    p->place({"F", 3, 3, [&] {
                  auto f = toy::logged(log, "F", 2);
                  f->also(2, [&] {
                      p->gotoAndStop(2);
                      log.push_back("F2 done, P at " + std::to_string(p->currentFrame()));
                  });
                  return f;
              }});
    log.clear();
    clock.advance(1000 / Stage::kFrameRate + 1);
    const Log played(log.begin(), log.begin() + 3);
    EXPECT_EQ(played, (Log{"F2", "F2 done, P at 3", "-F"})) << ::testing::PrintToString(log);
    EXPECT_EQ(p->currentFrame(), 2);
    EXPECT_NE(p->child("B.C"), nullptr);
}

TEST_F(Timeline, VirtualClockRunsTimersIntervalsTicksAndTweensInTimeOrder) {
    auto p = toy::logged(log, "P", 4);
    p->setSize({10, 10});
    stage.addChild(p);
    log.clear();
    p->after(60, [&] { log.push_back("timer@" + std::to_string(clock.now())); });
    p->every(100, [&] { log.push_back("every@" + std::to_string(clock.now())); });
    stage.tweens().to(p, {{platform::TweenProperty::Y, 10}}, 90, platform::Ease::Linear, [&] {
        log.push_back("tween@" + std::to_string(clock.now()) + " y=" + std::to_string(int(p->y())));
    });
    // Frames fall at 41, 83, 125, 166, 208 ms.
    clock.advance(210);
    EXPECT_EQ(log, (Log{"P2", "timer@60", "P3", "tween@90 y=10", "every@100", "P4", "P1", "every@200", "P2"}))
        << ::testing::PrintToString(log);
}

} // namespace

namespace {

// The stage steps a clip on each frame exactly while it plays, has more than one frame and is on the
// stage, however it got there: moved between parents, its branch taken off and put back, its frame
// count changed.
TEST(StageFrames, StepAPlayingClipWhileItIsOnTheStageWhereverItMoves) {
    Scheduler clock;
    Stage stage(clock);
    auto onStage = std::make_shared<platform::DisplayObject>();
    auto offStage = std::make_shared<platform::DisplayObject>();
    auto deep = std::make_shared<platform::DisplayObject>();
    offStage->addChild(deep);
    stage.addChild(onStage);
    auto clip = std::make_shared<Clip>();
    clip->setTotalFrames(50);
    onStage->addChild(clip);
    int expected = 1;
    const auto step = [&](bool moves) {
        stage.tick();
        expected += moves ? 1 : 0;
        return clip->currentFrame() == expected;
    };
    EXPECT_TRUE(step(true));
    deep->addChild(clip); // to a branch off the stage
    EXPECT_TRUE(step(false));
    stage.addChild(offStage); // the branch comes on
    EXPECT_TRUE(step(true));
    clip->stop();
    EXPECT_TRUE(step(false));
    clip->play();
    EXPECT_TRUE(step(true));
    clip->setTotalFrames(1);
    expected = 1;
    EXPECT_TRUE(step(false));
    clip->setTotalFrames(50);
    EXPECT_TRUE(step(true));
    stage.removeChild(offStage); // the branch leaves; the clip inside keeps playing
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_TRUE(step(false));
    onStage->addChild(offStage);
    EXPECT_TRUE(step(true));
    deep->removeChild(clip); // a removed clip stops
    onStage->addChild(clip);
    EXPECT_TRUE(step(false));
    clip->play();
    EXPECT_TRUE(step(true));
    // A second playing clip inside the first: both step, the outer first.
    auto inner = std::make_shared<Clip>();
    inner->setTotalFrames(5);
    clip->addChild(inner);
    EXPECT_TRUE(step(true));
    EXPECT_EQ(inner->currentFrame(), 2);
    clip->stop();
    EXPECT_TRUE(step(false));
    EXPECT_EQ(inner->currentFrame(), 3);
}

} // namespace
