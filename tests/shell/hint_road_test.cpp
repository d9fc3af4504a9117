// A hint of the hosted fixture level paid on the shell's own hint panel: the level's request, the
// shell's charge and save, the level's coin flight and glow, and the key free ever after.
#include "engine/hints/hints.h"
#include "tests/shell/level_road.h"
#include "tests/shell/press.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using road::LevelRoad;

TEST(HintRoad, AHintIsPaidOnTheShellsPanelAndShownByTheLevel) {
    run::StorageFolder storage;
    LevelRoad road{storage, nullptr};
    road.start();
    road.main().gotoAndStop("gameselection");
    road.open(road::kPackagedLevel);
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
    road::FixturePlayer player(road);
    player.startNewGame();
    ASSERT_EQ(player.label(), "main1");

    ASSERT_TRUE(player.click("hint_btn"));
    const auto panel = road.main().placedClip("HMc1");
    const auto confirm = panel ? panel->child("hintMc1.mcHint11Puzzle.btnConfirm") : nullptr;
    ASSERT_TRUE(run::press(confirm, false)) << "the shell's hint panel asks for the coins";
    road.run->advance(700);
    const auto glow = player.game().child("BGHintpath_mc");
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->visible());
    EXPECT_EQ(road.main().totalCoins, 45);
    EXPECT_EQ(road.main().decodedFile(kMainSaveFile).get("SarrShownHint").at(0).asString(), "71");

    ASSERT_TRUE(player.click("bmain2"));
    ASSERT_TRUE(player.click("main1"));
    EXPECT_FALSE(glow->visible());
    ASSERT_TRUE(player.click("hint_btn"));
    EXPECT_TRUE(glow->visible()) << "an owned key shows at once";
    EXPECT_EQ(road.main().totalCoins, 45);
}

} // namespace
} // namespace shell
