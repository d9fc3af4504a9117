// The coin panels on the real main screen, pressed through the stage while the packaged fixture level
// runs, with the rewarded video of the advert stand-in and the save file read back from disk.
#include "platform/runtime/text_field.h"
#include "services/update_offer.h"
#include "tests/shell/level_road.h"
#include "tests/shell/press.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace shell {
namespace {

using road::LevelRoad;

// Starts the shell, enters the home page and opens the packaged level, so that each test begins
// with the level hosted. Tests ask for a spend through the shell handle as a level would, press
// the panel's buttons through at(), and compare the live wallet with saved().
class CoinRoad : public testing::Test {
protected:
    void SetUp() override {
        road.run->behaviours.setValue("adverts.closeAfterMs", 5100);
        road.start();
        main().gotoAndStop("gameselection");
        road.open(road::kPackagedLevel);
        ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
    }
    MainScreen& main() { return road.main(); }
    std::shared_ptr<platform::DisplayObject> at(const char* holder, const char* path) {
        const auto clip = main().placedClip(holder);
        return clip ? clip->child(path) : nullptr;
    }
    // Decodes the save file afresh on each call, so it shows what was really written and not what
    // the shell holds in memory.
    Value saved(const char* key) { return main().decodedFile(kMainSaveFile).get(key); }

    run::StorageFolder storage;
    LevelRoad road{storage, nullptr};
};

TEST_F(CoinRoad, AHintIsPaidOnItsPanelAndTheSaveHoldsIt) {
    ASSERT_EQ(main().totalCoins, 50);
    // An empty optional means that no answer came, which a plain bool could not tell apart from a
    // refusal.
    std::optional<bool> heard;
    main().shellHandle().deductHint1PuzzleCoins([&](bool paid) { heard = paid; }, 99, 4, 0);
    const auto confirm = at("HMc1", "hintMc1.mcHint11Puzzle.btnConfirm");
    ASSERT_TRUE(run::press(confirm, false));
    EXPECT_EQ(heard, true);
    EXPECT_EQ(main().totalCoins, 45);
    EXPECT_FALSE(run::onScreen(*confirm));
    EXPECT_EQ(saved("tcoin").asInt(), 45);
    // The entry joins the level number and the second number passed in: level 7 and hint 4 give
    // "74". The 99 does not appear in it.
    EXPECT_EQ(saved("SarrShownHint").at(0).asString(), "74");
    EXPECT_EQ(saved("SpentCount").at(7).asInt(), 5);
}

// With 15 coins the first confirm cannot pay the 20, so it opens the earn panel and the skip is
// kept waiting. The video adds 5, which just reaches the price; the earn panel goes and the skip
// panel is back. Nothing is paid until confirm is pressed again, which takes the wallet from 20 to
// 0.
TEST_F(CoinRoad, ARewardedVideoOnTheEarnPanelBringsBackTheWaitingSkip) {
    main().totalCoins = 15; // the skip costs 20 in level 7
    std::optional<bool> heard;
    main().shellHandle().deductSkipPuzzleCoins(0, 2, [&](bool paid) { heard = paid; });
    ASSERT_TRUE(run::press(at("SkMc", "skip_mc.mcSkipPuzzle.btnConfirm"), false));
    const auto watch = at("EMc", "store_mc.mcWatchVideo");
    ASSERT_TRUE(run::press(watch, false));
    ASSERT_TRUE(road.runUntil([&] { return main().totalCoins == 20; }, 20000));
    road.run->advance(500);
    EXPECT_FALSE(run::onScreen(*watch));
    ASSERT_TRUE(run::press(at("SkMc", "skip_mc.mcSkipPuzzle.btnConfirm"), false));
    EXPECT_EQ(heard, true);
    EXPECT_EQ(main().totalCoins, 0);
    EXPECT_EQ(saved("SSKarrShownHint").at(0).asString(), "72");
}

// Going to the main menu has to drop the waiting spend together with its panels. If selectedState
// or the callback were kept, a later grant could answer a level that is no longer running.
TEST_F(CoinRoad, LeavingTheLevelWithASpendWaitingLeavesNothingPending) {
    main().totalCoins = 0;
    int calls = 0;
    main().shellHandle().deductHint1PuzzleCoins([&](bool) { ++calls; }, 7, 1, 2);
    ASSERT_TRUE(run::press(at("HMc1", "hintMc1.mcHint11Puzzle.btnConfirm"), false));
    ASSERT_EQ(main().selectedState, ShellConstants::Hint1_PUZZLE_EARN_COINS);
    main().shellHandle().MainMenu();
    EXPECT_EQ(main().selectedState, ShellConstants::JUST_EARN_COINS);
    EXPECT_EQ(main().placedClip("HMc1")->numChildren(), 0u);
    EXPECT_EQ(main().placedClip("EMc")->numChildren(), 0u);
    // 10 coins are more than the 5 a hint costs in the first test, so the wallet is not what keeps
    // the old callback silent when the reward arrives.
    main().totalCoins = 10;
    main().rewardOffers().WatchVideoSuccess();
    EXPECT_EQ(calls, 0);
}

// A full wallet stays full: every grant stops at the top of the wallet's type, and the save holds
// what the wallet shows, so the next start takes it back.
TEST_F(CoinRoad, EveryGrantStopsAtTheTopOfTheWalletAndIsSavedSo) {
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* grant;
        // These lambdas use the fixture, so they capture and cannot be plain function pointers.
        std::function<void()> give;
    } cases[] = {
        {"rewarded video", [&] { main().rewardOffers().WatchVideoSuccess(); }},
        {"gift box", [&] { main().rewardOffers().getCoinFromGiftBox(25); }},
        {"update offer",
         [&] {
             main().IsUpdateClicked = true;
             main().updateOffer().ClaimBonus();
         }},
        {"a level's own change", [&] { main().shellHandle().setTotalCoins(kTop); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grant);
        // Two below the top makes any grant above 2 overflow: the video's 5 would reach kTop + 3,
        // which a signed 32-bit number cannot hold. The sum has to be cut to kTop.
        main().totalCoins = kTop - 2;
        c.give();
        EXPECT_EQ(main().totalCoins, kTop);
        // Saving explicitly lets the check work the same for every case, whether or not that grant
        // saves by itself.
        main().MainStorage();
        EXPECT_EQ(saved("tcoin").asInt(), kTop);
    }
    main().shellHandle().setTotalCoins(-5);
    EXPECT_EQ(main().totalCoins, 0) << "a level cannot take a wallet below 0";
}

// SetUp has left a level running, so the test first returns to the home page. The panel's text
// must show the starting wallet of 50.
TEST_F(CoinRoad, TheHomePageCoinButtonOpensTheEarnPanelWithTheWallet) {
    main().shellHandle().MainMenu();
    ASSERT_EQ(main().currentFrame(), kGameSelection);
    road.run->sounds.clear();
    ASSERT_TRUE(run::press(at("gameselection", "earnbtn"), false));
    const auto panel = main().placedClip("EMc")->child("store_mc");
    ASSERT_TRUE(panel && run::onScreen(*panel));
    EXPECT_EQ(panel->child<platform::TextField>("txtCoins")->text(), "50");
    EXPECT_FALSE(road.run->sounds.log().empty()) << "the click";
    ASSERT_TRUE(run::press(panel->child("btnClose"), false));
    EXPECT_FALSE(run::onScreen(*panel));
}

} // namespace
} // namespace shell
