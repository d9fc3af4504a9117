// The delayed consequences of the kit's rows, left at the moment a player can leave with them still
// pending: for another view, and out of the level (then continued). Each is made at the leave, or is
// owed, in the record too, and made once by the next entry of its view.
#include "engine/kit/binding.h"
#include "kit_fixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using engine::LevelDefinition;
using engine::kit::DialLock;
using engine::kit::ItemUseClip;
using engine::kit::TaskClip;
using kitfixture::Rig;

template <class K> K& rowOf(LevelDefinition& d) {
    for (auto& row : d.kit) {
        if (auto* k = std::get_if<K>(&row)) {
            return *k;
        }
    }
    throw std::logic_error("no such row");
}

bool holds(Rig& rig, int item) {
    for (int k = 1; k <= engine::Inventory::kSlots; ++k) {
        if (rig.game().inventory().slot(k).held && rig.game().inventory().slot(k).frame == item) {
            return true;
        }
    }
    return false;
}

void solveLock(Rig& rig) {
    rig.set("clue1");
    rig.enter("vLock");
    rig.press("lock.N1", 2);
    rig.press("lock.N2", 1);
    rig.press("lock.N3", 3);
    ASSERT_TRUE(rig.flag("lockDone"));
    rig.wait(100);
    ASSERT_EQ(rig.game().currentLabel(), "vLock") << "the opening still waits";
}

// The clip's use, as its drop rule makes it: the flag, then the clip played from frame 2.
void use(Rig& rig, const std::string& view, const std::string& flag, const std::string& clip) {
    rig.enter(view);
    rig.set(flag);
    rig.clip(clip)->gotoAndPlay(2);
}

struct Case {
    const char* kind;
    std::function<void(LevelDefinition&)> tweak;
    std::function<void(Rig&)> start; // up to a moment with input on and the consequence pending
    std::string back;                // the view a player enters again after leaving it ("" none)
    std::function<void(Rig&)> made;  // the consequence, made once
};

TEST(DelayedConsequences, EachIsMadeAtTheLeaveOrOnceByTheNextEntryOfItsView) {
    const Case cases[] = {
        {"a task step after its end's delay",
         [](LevelDefinition& d) {
             rowOf<TaskClip>(d).replayOnEntry = true;
             rowOf<TaskClip>(d).taskDelay = 500;
         },
         [](Rig& rig) {
             rig.set("doorHit");
             rig.enter("vTask");
             rig.wait(200);
             ASSERT_EQ(rig.face("task"), 4);
             ASSERT_TRUE(rig.inputOn());
             ASSERT_FALSE(rig.flag("task3"));
         },
         "",
         [](Rig& rig) {
             EXPECT_TRUE(rig.flag("task3"));
             EXPECT_EQ(rig.state().count("pcount"), 1);
         }},
        {"a task step on the frame after input comes back",
         [](LevelDefinition& d) {
             TaskClip& t = rowOf<TaskClip>(d);
             t.kit.timeline.inputOff = 2;
             t.kit.timeline.inputOn = 3;
             t.consume = kitfixture::kKey;
         },
         [](Rig& rig) {
             ASSERT_TRUE(rig.game().clickFunction(kitfixture::kKey, "keyTaken"));
             use(rig, "vTask", "doorHit", "task");
             for (int ms = 0; ms < 200 && !rig.inputOn(); ++ms) {
                 rig.wait(1);
             }
             ASSERT_EQ(rig.face("task"), 3);
             ASSERT_TRUE(rig.inputOn());
         },
         "",
         [](Rig& rig) {
             EXPECT_TRUE(rig.flag("task3"));
             EXPECT_FALSE(holds(rig, kitfixture::kKey)) << "used up with the task";
         }},
        {"a delayed opening into a view no press leads into",
         [](LevelDefinition& d) { rowOf<DialLock>(d).kit.opening.view = "vLockCopy"; }, solveLock, "vLock",
         [](Rig& rig) {
             EXPECT_EQ(rig.game().currentLabel(), "vLockCopy");
             rig.enter("vLock");
             rig.wait(600);
             EXPECT_EQ(rig.game().currentLabel(), "vLock") << "made once: the solved lock can be seen again";
             EXPECT_EQ(rig.face("lock"), 5);
         }},
        {"a frame step's delayed move into a view no press leads into",
         [](LevelDefinition& d) {
             auto& step = rowOf<ItemUseClip>(d).kit.timeline.steps.front();
             step.after = 300;
             step.afterView = "vLockCopy";
         },
         [](Rig& rig) {
             use(rig, "vUse", "useHit", "use");
             rig.wait(200);
             ASSERT_EQ(rig.face("use"), 4);
             ASSERT_TRUE(rig.inputOn());
         },
         "vUse",
         [](Rig& rig) {
             EXPECT_EQ(rig.game().currentLabel(), "vLockCopy");
             rig.enter("vUse");
             rig.wait(600);
             EXPECT_EQ(rig.game().currentLabel(), "vUse");
         }},
        {"a board's swap of the two tiles pressed, the one that solves it",
         {},
         [](Rig& rig) {
             rig.enter("vFaces");
             ASSERT_TRUE(rig.press("faces.M1"));
             ASSERT_TRUE(rig.press("faces.M2"));
             rig.wait(100);
             ASSERT_FALSE(rig.flag("facesDone")) << "the swap still waits";
             ASSERT_TRUE(rig.inputOn());
         },
         "vFaces",
         [](Rig& rig) {
             EXPECT_TRUE(rig.flag("facesDone"));
             EXPECT_EQ(rig.face("faces"), rig.clip("faces")->totalFrames()) << "shown solved";
         }},
        {"a delayed opening of the clip's own end",
         {},
         solveLock,
         "vLock",
         [](Rig& rig) {
             EXPECT_EQ(rig.face("lock"), 5);
             EXPECT_TRUE(rig.clip("lock.oc")->visible()) << "its reward offered";
         }},
    };
    for (const Case& c : cases) {
        for (const bool level : {false, true}) {
            SCOPED_TRACE(std::string(c.kind) + (level ? ", the level left" : ", the view left"));
            Rig rig(c.tweak);
            c.start(rig);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            if (level) {
                rig.leaveAndContinue(); // the game continues in the view it was left in
            } else {
                rig.enter("vOther");
                if (!c.back.empty()) {
                    rig.enter(c.back);
                }
            }
            c.made(rig);
        }
    }
}

} // namespace
