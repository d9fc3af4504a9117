// The three starter copies on one engine: each row is one point where L1, L2 and L3 differ, checked
// on the running levels.
#include "engine/hints/hints.h"
#include "starter_run.h"

#include <functional>

namespace {

using engine::HintChoice;
using engine::HintKind;
using startertest::give;
using startertest::LevelRun;

constexpr int kL1 = 291, kL2 = 292, kL3 = 293;

// A new game on the room view, its question answered (L1: no tutorial) and any task panel closed.
void playing(LevelRun& r) {
    r.toTitlePage();
    r.newGame();
    if (r.tile == kL1) {
        r.click("tutorial.nobtn");
    }
    if (r.visible("taskpanel")) {
        r.click("taskpanel.btclose");
    }
}

int count(LevelRun& r, const std::string& line) {
    return r.sounds(line);
}

struct Row {
    const char* point;
    bool fromTitle; // the check opens the level itself; else it starts on a game's room view
    std::function<void(LevelRun&)> check; // reads the level id from the run
};

// The item each level picks up first, and a view of it with a clue page, an examinable item and an
// item path.
struct Level {
    int id;
    int item;
    const char* takenFlag;
    const char* clueView;
    int examined;
    const char* examinedFlag;
    const char* pathView; // a view where the item's hint has a path
};
const Level kLevels[] = {
    {kL1, 2, "towel_taken1", "zoom3", 5, "tape_taken", "zoom1"},
    {kL2, 4, "hammer", "zoom1", 17, "stand_taken1", "zoom5"},
    {kL3, 2, "axe_taken", "zoom5", 8, "bond2_taken", "zoom4"},
};
const Level& levelOf(int id) {
    for (const Level& l : kLevels) {
        if (l.id == id) {
            return l;
        }
    }
    return kLevels[0];
}

const Row kRows[] = {
    {"pick-up landing: the fixed point in L1 and L2, the target slot in L3", false,
     [](LevelRun& r) {
         const Level& l = levelOf(r.tile);
         ASSERT_TRUE(r.game()->clickFunction(l.item, l.takenFlag));
         double lastY = 0;
         for (int t = 0; t < 2500 && r.visible("_tween12"); t += 10) {
             lastY = r.game()->child("_tween12")->y();
             r.wait(10);
         }
         r.wait(500);
         const double slotY =
             r.game()->child("mcContent")->y() + r.game()->child("mcContent.mcContainer.i1")->y();
         const double fixedY = r.game()->child("pobjMc")->y();
         const double expected = r.tile == kL3 ? slotY : fixedY;
         EXPECT_NEAR(lastY, expected, 20.0);
     }},
    {"music: L1 plays it on the title page, L2 and L3 only from the game start", true,
     [](LevelRun& r) {
         r.toTitlePage();
         const int onTitle = count(r, "loop bgSound");
         EXPECT_EQ(onTitle > 0, r.tile == kL1);
         r.newGame();
         if (r.tile != kL1) {
             EXPECT_GT(count(r, "loop bgSound"), onTitle) << "the game start starts it";
         }
     }},
    {"task panel at a new game's start: L2 and L3 open it, L1's tutorial opens it later", true,
     [](LevelRun& r) {
         r.toTitlePage();
         r.newGame();
         EXPECT_EQ(r.visible("taskpanel"), r.tile != kL1);
     }},
    {"hint button: L1 acts in free play only, L2 and L3 always", true,
     [](LevelRun& r) {
         r.toTitlePage();
         r.newGame(); // L1: the tutorial's question is open
         if (r.visible("taskpanel")) {
             r.click("taskpanel.btclose");
         }
         r.click("hint_btn");
         EXPECT_EQ(r.visible("BGHintpath_mc"), r.tile != kL1);
     }},
    {"clue panel: the coin button hidden, and in L1 also dimmed; closing by btnclose sounds", false,
     [](LevelRun& r) {
         const Level& l = levelOf(r.tile);
         r.game()->gotoAndStop(l.clueView);
         r.game()->hints().apply(HintChoice{.kind = HintKind::Clue, .page = 1});
         ASSERT_TRUE(r.visible("mcHintContainer"));
         auto coin = r.game()->Mc_root()->earnbtn1();
         ASSERT_TRUE(coin);
         EXPECT_FALSE(coin->visible());
         EXPECT_DOUBLE_EQ(coin->alpha(), r.tile == kL1 ? 0.8 : 1.0);
         const int click = count(r, "play ClickSnd1");
         const int close = count(r, "play CloseBtn");
         r.click("mcHintContainer.btnclose");
         EXPECT_FALSE(r.visible("mcHintContainer"));
         EXPECT_EQ(count(r, "play ClickSnd1") - click, r.tile == kL1 ? 1 : 0);
         EXPECT_EQ(count(r, "play CloseBtn") - close, r.tile == kL1 ? 0 : 1);
         EXPECT_DOUBLE_EQ(coin->alpha(), 1.0);
     }},
    {"go-to hint from an inner view: L2 and L3 show the examined slot again, L1 does not", false,
     [](LevelRun& r) {
         const Level& l = levelOf(r.tile);
         give(r, l.examined, l.examinedFlag);
         r.examine(l.examined);
         ASSERT_NE(r.label(), "main1");
         r.game()->hints().apply(HintChoice{.kind = HintKind::GoTo, .hid = 1, .room = "main1"});
         EXPECT_EQ(r.label(), "main1");
         EXPECT_EQ(r.visible("mcContent.mcContainer.i1"), r.tile != kL1);
     }},
    {"input during the item hint's hand move: off in L3, on in L1 and L2", false,
     [](LevelRun& r) {
         const Level& l = levelOf(r.tile);
         give(r, l.item, l.takenFlag);
         r.game()->gotoAndStop(l.pathView);
         r.game()->hints().apply(HintChoice{.kind = HintKind::Item, .item = l.item});
         r.wait(300);
         EXPECT_EQ(r.game()->mouseEnabled(), r.tile != kL3);
         r.wait(1000);
         EXPECT_TRUE(r.game()->mouseEnabled()) << "back on at the move's end";
     }},
};

TEST(StarterCopies, EachDifferenceHoldsOnTheRunningLevels) {
    for (const Row& row : kRows) {
        for (const Level& level : kLevels) {
            SCOPED_TRACE(std::string(row.point) + " L" + std::to_string(level.id - 290));
            apptest::ScratchFolder folder;
            LevelRun r(folder.path() + "/data", level.id);
            const std::string point = row.point;
            if (point.rfind("music", 0) != 0 && point.rfind("task panel", 0) != 0 &&
                point.rfind("hint button", 0) != 0) {
                playing(r);
            }
            row.check(r);
        }
    }
}

// An object's own rectangle on the stage.
platform::Rect onStage(const platform::DisplayObject& object) {
    const platform::Point at = object.localToGlobal({0, 0});
    return {at.x, at.y, object.size().width, object.size().height};
}

// Inside the outer rectangle and clear of the outline along its edge.
bool within(const platform::Rect& inner, const platform::Rect& outer) {
    constexpr double kEdge = 4;
    return inner.x >= outer.x + kEdge && inner.y >= outer.y + kEdge &&
           inner.right() <= outer.right() - kEdge && inner.bottom() <= outer.bottom() - kEdge;
}

// The notes of a new game's first view stay clear of what they tell about: L1's note beside its
// tutorial question, not over it, and the task panel's note inside the panel, not across its edge.
TEST(StarterCopies, NotesLieBesideTheTutorialQuestionAndInsideTheTaskPanel) {
    for (const int id : {kL1, kL2, kL3}) {
        SCOPED_TRACE(id);
        apptest::ScratchFolder folder;
        LevelRun r(folder.path() + "/data", id);
        r.toTitlePage();
        r.newGame();
        ASSERT_EQ(r.label(), "main1");
        if (id == kL1) {
            ASSERT_TRUE(r.visible("tutorial") && r.visible("Symbol68copy2_150"));
            EXPECT_FALSE(onStage(*r.game()->child("Symbol68copy2_150"))
                             .intersects(onStage(*r.game()->child("tutorial"))));
            continue;
        }
        ASSERT_TRUE(r.visible("taskpanel") && r.visible("taskpanel.TMC"));
        EXPECT_TRUE(
            within(onStage(*r.game()->child("taskpanel.TMC")), onStage(*r.game()->child("taskpanel"))));
    }
}

} // namespace
