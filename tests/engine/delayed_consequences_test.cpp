// The delayed consequences of the kit's rows, left at the moment a player can leave with them still
// pending: for another view, and out of the level (then continued). Each is made at the leave, or is
// owed, in the record too, and made once by the next entry of its view.
#include "engine/kit/binding.h"
#include "kit_fixture.h"
#include "stage_press.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using engine::LevelDefinition;
using engine::kit::DialLock;
using engine::kit::ItemUseClip;
using engine::kit::StagedClip;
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

// The Key lent to the use clip: its drop rule lends it, and the clip's end gives it back unless the
// flags name all its uses made.
std::function<void(LevelDefinition&)> lendTheKey(std::vector<std::string> uses) {
    return [uses](LevelDefinition& d) {
        for (auto& rule : d.dropRules) {
            if (rule.target == "use") {
                rule.use = engine::ItemUse::Lent;
            }
        }
        rowOf<ItemUseClip>(d).kit.timeline.steps.push_back(
            {.frame = 4, .lent = {.item = kitfixture::kKey, .flags = uses}});
    };
}

// The Key dragged onto the use clip, up to the moment input is back before the clip's end.
void dropTheLentKey(Rig& rig) {
    rig.startGame();
    ASSERT_TRUE(rig.game().clickFunction(kitfixture::kKey, "keyTaken"));
    rig.enter("vUse");
    const auto slot = rig.game().slot(1);
    const auto onto = rig.game().child("use.f");
    ASSERT_TRUE(slot && onto);
    const platform::Point at = fixture::centreOf(*onto);
    fixture::dragCentreTo(rig.stage, *slot, at.x, at.y);
    ASSERT_TRUE(rig.flag("useHit"));
    for (int ms = 0; ms < 200 && !rig.inputOn(); ++ms) {
        rig.wait(1);
    }
    ASSERT_EQ(rig.face("use"), 3);
    ASSERT_TRUE(rig.inputOn());
    ASSERT_TRUE(holds(rig, kitfixture::kKey));
    ASSERT_FALSE(rig.game().inventory().slot(1).visible) << "lent, still out of sight";
}

struct Case {
    const char* kind;
    std::function<void(LevelDefinition&)> tweak;
    std::function<void(Rig&)> start; // up to a moment the player can leave with the consequence pending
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
        {"a frame step's flag and progress step on the frame after input comes back",
         [](LevelDefinition& d) {
             rowOf<StagedClip>(d).timeline.steps = {{.frame = 2, .inputOn = true},
                                                    {.frame = 3, .progress = true, .setFlags = {"clue2"}}};
         },
         [](Rig& rig) {
             rig.enter("vStaged");
             ASSERT_TRUE(rig.press("staged.mc"));
             for (int ms = 0; ms < 200 && !rig.inputOn(); ++ms) {
                 rig.wait(1);
             }
             ASSERT_EQ(rig.face("staged"), 2);
             ASSERT_TRUE(rig.inputOn());
             ASSERT_FALSE(rig.flag("clue2"));
         },
         "vStaged",
         [](Rig& rig) {
             EXPECT_TRUE(rig.flag("clue2"));
             EXPECT_EQ(rig.state().count("pcount"), 1);
         }},
        {"a frame step's flag and progress step in a press's run with input off",
         [](LevelDefinition& d) {
             StagedClip& k = rowOf<StagedClip>(d);
             k.stages[0].pressSets = {"stagedMid"};
             k.timeline.steps = {{.frame = 2, .progress = true, .setFlags = {"clue2"}}};
         },
         [](Rig& rig) {
             rig.enter("vStaged");
             ASSERT_TRUE(rig.press("staged.mc"));
             ASSERT_FALSE(rig.inputOn()); // only the level can be left by the player now
             ASSERT_FALSE(rig.flag("clue2"));
         },
         "vStaged",
         [](Rig& rig) {
             EXPECT_TRUE(rig.flag("clue2"));
             EXPECT_EQ(rig.state().count("pcount"), 1);
             rig.wait(200);
             EXPECT_EQ(rig.clip("staged")->currentLabel(), "s2");
             EXPECT_EQ(rig.state().count("pcount"), 1) << "made once";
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
        {"a lent item's last use, before the clip's end takes it", lendTheKey({"useHit"}), dropTheLentKey, "",
         [](Rig& rig) {
             EXPECT_FALSE(holds(rig, kitfixture::kKey)) << "used up: out of the strip";
             rig.wait(300);
             EXPECT_FALSE(holds(rig, kitfixture::kKey));
         }},
        {"a lent item's first use, before the clip's end gives it back", lendTheKey({"useHit", "clue1"}),
         dropTheLentKey, "",
         [](Rig& rig) {
             EXPECT_TRUE(holds(rig, kitfixture::kKey)) << "still owned";
             EXPECT_TRUE(rig.game().inventory().slot(1).visible) << "and shown again";
         }},
        {"a counting panel's round, left on the frame its light gives input back before it stops",
         {},
         [](Rig& rig) {
             rig.enter("vCount");
             rig.press("count.button1", 2);
             for (int ms = 0; ms < 200 && !rig.inputOn(); ++ms) {
                 rig.wait(1);
             }
             ASSERT_EQ(rig.face("count.S1"), 3);
             ASSERT_TRUE(rig.inputOn());
         },
         "vCount",
         [](Rig& rig) { EXPECT_TRUE(rig.flag("countClue")) << "what the light's last run stores"; }},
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

// A record that holds a lent item in the strip with all its uses made (saved while its last use still
// played): the continued game has it out of the strip; one with a use still to make keeps it.
TEST(DelayedConsequences, ALentItemWhoseUsesTheRecordHoldsMadeIsOutOfTheStripOnContinue) {
    for (const bool allMade : {true, false}) {
        SCOPED_TRACE(allMade ? "all its uses made" : "a use still to make");
        Rig rig(lendTheKey({"useHit", "clue1"}));
        rig.startGame();
        ASSERT_TRUE(rig.game().clickFunction(kitfixture::kKey, "keyTaken"));
        rig.set("useHit");
        if (allMade) {
            rig.set("clue1");
        }
        rig.leaveAndContinue();
        EXPECT_EQ(holds(rig, kitfixture::kKey), !allMade);
    }
}

// A pick-up runs on the game clip's tweens and timer: the flying copy grows, shows the item's name,
// flies to slot 1, and the slot pops. A leave at any moment of it makes the pick-up at once (the level
// left would take the flight with it, and the item with its flag, step and task).
TEST(DelayedConsequences, APickUpUnderWayIsMadeAtTheLeave) {
    struct Moment {
        const char* name;
        std::function<void(Rig&)> wait;
    };
    const Moment moments[] = {
        {"as the item grows", [](Rig& rig) { rig.wait(400); }},
        {"while its name shows", [](Rig& rig) { rig.wait(1300); }},
        {"on its way to the slot", [](Rig& rig) { rig.wait(1950); }},
        {"in the slot's pop",
         [](Rig& rig) {
             for (int ms = 0; ms < 3000 && !rig.flag("keyTaken"); ms += 10) {
                 rig.wait(10);
             }
             ASSERT_TRUE(rig.flag("keyTaken")) << "landed";
         }},
    };
    for (const Moment& m : moments) {
        for (const bool level : {false, true}) {
            SCOPED_TRACE(std::string(m.name) + (level ? ", the level left" : ", the view left"));
            Rig rig([](LevelDefinition& d) { d.tasksByFlags = {{3, {"keyTaken"}}}; }, true);
            rig.startGame();
            rig.enter("vPick");
            ASSERT_TRUE(rig.press("pick.oc"));
            m.wait(rig);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            ASSERT_TRUE(rig.game().pickingUp());
            ASSERT_FALSE(rig.inputOn());
            if (level) {
                rig.leaveAndContinue();
            } else {
                rig.enter("vOther");
            }
            const auto made = [&rig](const char* when) {
                SCOPED_TRACE(when);
                EXPECT_TRUE(rig.flag("keyTaken"));
                EXPECT_EQ(rig.game().inventory().heldCount(), 1);
                EXPECT_TRUE(holds(rig, kitfixture::kKey));
                EXPECT_EQ(rig.state().count("pcount"), 2) << "the engine's step and the pick-up's, once each";
                EXPECT_TRUE(rig.flag("task3")) << "what the pick-up's end sets off";
                EXPECT_FALSE(rig.game().pickingUp());
                EXPECT_TRUE(rig.inputOn());
                ASSERT_NE(rig.game().slot(1), nullptr);
                EXPECT_EQ(rig.game().slot(1)->scaleX(), 1.0) << "the slot at its full size";
                const auto copy = rig.game().child("_tween12");
                EXPECT_TRUE(copy == nullptr || !copy->visible()) << "no flying copy left over";
            };
            made("at the leave");
            rig.wait(3000); // what the flight would still have done
            made("later");
            rig.enter("vPick");
            EXPECT_FALSE(rig.game().child("pick.oc")->visible()) << "not offered again";
        }
    }
}
