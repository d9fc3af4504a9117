// A hint of the hosted fixture level paid on the shell's own hint panel: the level's request, the
// shell's charge and save, the level's coin flight and glow, and the key free ever after.
#include "engine/hints/hints.h"
#include "tests/shell/level_road.h"
#include "tests/shell/press.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using road::LevelRoad;

// Starts each test inside the hosted level at its main1 view, with the shell's panels around it
// and a storage folder of its own.
class HintRoad : public testing::Test {
protected:
    void SetUp() override {
        road.start();
        road.main().gotoAndStop("gameselection");
        road.open(road::kPackagedLevel);
        // The level is not there as soon as open() returns; the player may press nothing until the
        // road reports it as hosted.
        ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
        player.startNewGame();
        ASSERT_EQ(player.label(), "main1");
    }
    // Finds an object in one of the shell's placed clips, as opposed to the level's own objects,
    // which are reached through player.game(). Null if the holder is not placed.
    std::shared_ptr<platform::DisplayObject> at(const char* holder, const char* path) {
        const auto clip = road.main().placedClip(holder);
        return clip ? clip->child(path) : nullptr;
    }

    // The order of these members matters: the road is built on the storage and the player on the
    // road.
    run::StorageFolder storage;
    LevelRoad road{storage, nullptr};
    road::FixturePlayer player{road};
};

TEST_F(HintRoad, AHintIsPaidOnTheShellsPanelAndShownByTheLevel) {
    ASSERT_TRUE(player.click("hint_btn"));
    ASSERT_TRUE(run::press(at("HMc1", "hintMc1.mcHint11Puzzle.btnConfirm"), false))
        << "the shell's hint panel asks for the coins";
    // Lets the coin flight end, after which the glow is expected.
    road.run->advance(700);
    const auto glow = player.game().child("BGHintpath_mc");
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->visible());
    EXPECT_EQ(road.main().totalCoins, 45);
    EXPECT_EQ(road.main().decodedFile(kMainSaveFile).get("SarrShownHint").at(0).asString(), "71");

    // Leaving the view and coming back puts the glow out. The next press on the hint button lights
    // it without a panel, and the coins stay at 45.
    ASSERT_TRUE(player.click("bmain2"));
    ASSERT_TRUE(player.click("main1"));
    EXPECT_FALSE(glow->visible());
    ASSERT_TRUE(player.click("hint_btn"));
    EXPECT_TRUE(glow->visible()) << "an owned key shows at once";
    EXPECT_EQ(road.main().totalCoins, 45);
}

TEST_F(HintRoad, APaidHintShowsInTheViewWhereItWasPaid) {
    ASSERT_TRUE(player.click("hint_btn"));
    ASSERT_TRUE(player.click("bmain2")) << "pressed beside the open hint panel";
    // The payment comes after the press on bmain2, yet the label must still be main1 and the glow
    // must appear there.
    ASSERT_TRUE(run::press(at("HMc1", "hintMc1.mcHint11Puzzle.btnConfirm"), false));
    road.run->advance(700);
    EXPECT_EQ(player.label(), "main1");
    const auto glow = player.game().child("BGHintpath_mc");
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->visible());
}

TEST_F(HintRoad, ASkipIsAnsweredYesOnTheShellsDialogAndPaidOnItsPanel) {
    // The state is set by hand and the view jumped to, so the skip can be tried without playing up
    // to it.
    player.game().state().set("Box_Taken", true);
    player.game().gotoAndStop("zoom3");
    ASSERT_TRUE(player.click("skip"));
    ASSERT_TRUE(run::press(at("mcSkipyes", "yes_btn"), false)) << "the shell's yes/no question";
    ASSERT_TRUE(run::press(at("SkMc", "skip_mc.mcSkipPuzzle.btnConfirm"), false));
    // Paying sets i4_Hit and hides the skip button at once; task1 follows only after the animation
    // has had time to play.
    EXPECT_TRUE(player.game().state().flag("i4_Hit"));
    EXPECT_FALSE(player.game().child("skip")->visible());
    EXPECT_LT(road.main().totalCoins, 50);
    road.run->advance(2000);
    EXPECT_TRUE(player.game().state().flag("task1")) << "the socket played as when solved by hand";
}

} // namespace
} // namespace shell
