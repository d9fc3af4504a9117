#include "engine/inventory.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kEmpty = 31;

Inventory make(bool follow = false, bool onCompact = false) {
    return Inventory(Inventory::Options{kEmpty, follow, onCompact});
}

// A pick-up as the game clip does it: free slot 1, then land there.
bool pick(Inventory& inv, int frame) {
    if (inv.heldCount() > 0 && !inv.Goreverse()) {
        return false;
    }
    inv.land(1, frame);
    return true;
}

TEST(Inventory, PickUpsPushOlderItemsDownAndNewestIsFirst) {
    auto inv = make();
    EXPECT_EQ(inv.checkEmpyplace(), 1);
    EXPECT_EQ(inv.checkEmpyplace1(), 0);
    pick(inv, 5);
    EXPECT_EQ(inv.invFrameHint(), std::vector<int>({5}));
    pick(inv, 7);
    pick(inv, 9);
    EXPECT_EQ(inv.invFrameHint(), std::vector<int>({9, 7, 5}));
    EXPECT_TRUE(inv.slot(3).held && inv.slot(3).visible);
    EXPECT_EQ(inv.slot(4).frame, kEmpty);
    EXPECT_EQ(inv.checkGroupplace(7), 2);
    EXPECT_EQ(inv.checkEmpyplace(), 4);
}

TEST(Inventory, RemovalClosesTheGapInSlotOrder) {
    auto inv = make();
    for (int f : {4, 3, 2, 1}) {
        pick(inv, f);
    }
    ASSERT_EQ(inv.invFrameHint(), std::vector<int>({1, 2, 3, 4}));
    EXPECT_TRUE(inv.visiblefalse(2));
    EXPECT_EQ(inv.invFrameHint(), std::vector<int>({1, 3, 4}));
    EXPECT_EQ(inv.slot(2).frame, 3);
    EXPECT_TRUE(inv.slot(2).visible);
    EXPECT_FALSE(inv.slot(4).held);
    EXPECT_EQ(inv.slot(4).frame, kEmpty);
    EXPECT_FALSE(inv.slot(4).visible) << "the slot the last item left is hidden";
    EXPECT_FALSE(inv.visiblefalse(12)) << "a frame no slot shows changes nothing";
    EXPECT_EQ(inv.invFrameHint(), std::vector<int>({1, 3, 4}));
}

// Compaction leaves no shown empty slot behind, and a followed examined item that is itself removed
// leaves nothing for its inner view's close to show.
TEST(Inventory, CompactionHidesTheSlotsItEmptiesAndForgetsARemovedExaminedItem) {
    for (bool follow : {false, true}) {
        SCOPED_TRACE(follow);
        auto inv = make(follow, follow);
        for (int f : {4, 3, 2, 1}) {
            pick(inv, f);
        }
        inv.visiblefalse(1);
        EXPECT_FALSE(inv.slot(4).visible);
        inv.setVisible(1, false); // item 2 is examined
        inv.setExamined(1);
        inv.visiblefalse(2);
        EXPECT_EQ(inv.examined(), follow ? 0 : 1);
        EXPECT_EQ(inv.invFrameHint(), std::vector<int>({3, 4}));
        EXPECT_FALSE(inv.slot(3).visible);
    }
}

TEST(Inventory, FullStripRefusesAShiftAndCompactsToTwentyNine) {
    auto inv = make();
    for (int f = 1; f <= 30; ++f) {
        ASSERT_TRUE(pick(inv, f));
    }
    EXPECT_TRUE(inv.full());
    EXPECT_FALSE(pick(inv, 31)) << "a 31st item has no slot";
    EXPECT_EQ(inv.heldCount(), 30);
    EXPECT_EQ(inv.slot(1).frame, 30);
    EXPECT_EQ(inv.slot(30).frame, 1);

    inv.visiblefalse(15);
    EXPECT_EQ(inv.heldCount(), 29);
    EXPECT_EQ(inv.invFrameHint().size(), 29u);
    EXPECT_FALSE(inv.slot(30).held);
}

TEST(Inventory, UsedSlotKeepsItsFrameUntilShownAgain) {
    auto inv = make();
    pick(inv, 8);
    pick(inv, 6);
    inv.empty(2); // a drop rule that will show the item again after a use that was not its last
    EXPECT_EQ(inv.invFrameHint(), std::vector<int>({6}));
    EXPECT_TRUE(inv.visibletrue(8));
    EXPECT_EQ(inv.invFrameHint(), std::vector<int>({6, 8}));
    EXPECT_TRUE(inv.slot(2).visible);
}

TEST(Inventory, HiddenSlotFollowKeepsTheExaminedItemHidden) {
    struct Case {
        bool follow;
        bool onCompact;
        int examinedAfterShift;
        bool slot3VisibleAfterShift;
        int examinedAfterCompact;
        bool slot2VisibleAfterCompact;
    };
    for (const Case c : {Case{false, false, 2, true, 2, true}, Case{true, false, 3, false, 3, true},
                         Case{true, true, 3, false, 2, false}}) {
        SCOPED_TRACE(testing::Message() << "follow " << c.follow << " on compact " << c.onCompact);
        auto inv = make(c.follow, c.onCompact);
        pick(inv, 3);
        pick(inv, 2);
        pick(inv, 1);
        inv.setVisible(2, false); // item 2 is examined
        inv.setExamined(2);
        pick(inv, 9);
        EXPECT_EQ(inv.examined(), c.examinedAfterShift);
        EXPECT_EQ(inv.slot(3).frame, 2);
        EXPECT_EQ(inv.slot(3).visible, c.slot3VisibleAfterShift);
        inv.visiblefalse(1); // slot 2 goes, slot 3 moves up
        EXPECT_EQ(inv.slot(2).frame, 2);
        EXPECT_EQ(inv.examined(), c.examinedAfterCompact);
        EXPECT_EQ(inv.slot(2).visible, c.slot2VisibleAfterCompact);
    }
}

// A lent item's slot is hidden too while its target plays; closing a gap moves it hidden, but the
// examined slot stays with the examined item.
TEST(Inventory, CompactionFollowsTheExaminedItemNotAnyHiddenSlot) {
    auto inv = make(true, true);
    pick(inv, 4); // slot 4: the examined item
    pick(inv, 3); // slot 3: lent, hidden
    pick(inv, 2);
    pick(inv, 1);
    inv.setVisible(4, false);
    inv.setExamined(4);
    inv.setVisible(3, false);
    inv.visiblefalse(2); // the gap at slot 2 closes: the lent item to 2, the examined one to 3
    EXPECT_EQ(inv.slot(2).frame, 3);
    EXPECT_FALSE(inv.slot(2).visible);
    EXPECT_EQ(inv.slot(3).frame, 4);
    EXPECT_FALSE(inv.slot(3).visible);
    EXPECT_EQ(inv.examined(), 3);
}

TEST(Inventory, LoadFillsSlotsInOrderAndIgnoresOverflow) {
    auto inv = make();
    std::vector<int> frames(33, 4);
    frames[0] = 9;
    inv.load(frames);
    EXPECT_EQ(inv.heldCount(), 30);
    EXPECT_EQ(inv.slot(1).frame, 9);
    inv.load({2, 5});
    EXPECT_EQ(inv.invFrameHint(), std::vector<int>({2, 5}));
    EXPECT_FALSE(inv.slot(3).visible);
    EXPECT_EQ(inv.slot(3).frame, kEmpty);
}

} // namespace
} // namespace engine
