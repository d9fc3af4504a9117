// The gift button and a half-claimed gift box from a saved record, on the home page, over restarts.
#include "economy/adverts.h"
#include "tests/shell/level_road.h"
#include "tests/shell/press.h"

#include <gtest/gtest.h>
#include <memory>

namespace shell {
namespace {

using road::LevelRoad;

// Plays restarts on one save. The storage folder lives as long as the test, while start() throws
// the shell away and builds a new one on the same folder, so anything that survives a second
// start() came from the saved record. That is why the road is held by pointer and not as a plain
// member.
class Gift : public testing::Test {
protected:
    // A start that ends on the home page; with a stance, the record left a gift box half-claimed.
    void start(int stance = 0) {
        // The old shell goes first. Assigning the new one directly would construct it while the
        // old one was still alive, with both working on the same folder.
        road.reset();
        road = std::make_unique<LevelRoad>(storage, nullptr);
        road->run->behaviours.setValue("adverts.closeAfterMs", 5100);
        road->start();
        // Stance 0 leaves the record as it is. Otherwise the values go into the live fields and
        // into the shared object before MainStorage() saves, so the two agree. A rewardcount of 2
        // marks the box as half claimed; after the claim the tests expect 3.
        if (stance != 0) {
            main().rewardcount = 2;
            main().RewardStance = stance;
            main().sharedobj3.set("rewardcount", 2);
            main().sharedobj3.set("RewardStance", stance);
            main().MainStorage();
        }
        // Going to another page first makes the move to "gameselection" a fresh entry, which
        // happens after the record above was prepared.
        main().gotoAndStop("lang");
        main().gotoAndStop("gameselection");
        road->run->advance(100);
    }
    MainScreen& main() { return road->main(); }
    std::shared_ptr<platform::Clip> box() {
        const auto holder = main().placedClip("GMc");
        return holder ? holder->child<platform::Clip>("giftboxMc") : nullptr;
    }
    bool boxShown() { return box() && run::onScreen(*box()); }
    // The result is dropped on purpose: a repeated claim may find the box already gone, in which
    // case null is passed on.
    void press(const char* name) { run::press(box() ? box()->child(name) : nullptr); }
    void finishBurst() { road->run->advance(2000); }
    // 8000 ms covers the 5100 ms after which a video closes, with time left for its reward.
    void watchToTheEnd() { road->run->advance(8000); }

    run::StorageFolder storage;
    std::unique_ptr<LevelRoad> road;
};

// The notice is the whole answer: coins stay at 50 and no box appears. The notice is dismissed by
// pressing it, and it has to be hidden again before the second half can show that the earn panel's
// button brings it up by itself.
TEST_F(Gift, TheButtonShowsTheNotFoundNoticeAndGrantsNothing) {
    start();
    road->run->sounds.clear();
    ASSERT_TRUE(run::press(main().placedClip("bonus")));
    EXPECT_TRUE(main().placedClip("mcGiftNotFound")->visible());
    EXPECT_EQ(main().totalCoins, 50);
    EXPECT_FALSE(road->run->sounds.log().empty()) << "the click";
    EXPECT_FALSE(boxShown());
    // The earn-coins panel's gift button answers the same.
    run::press(main().placedClip("mcGiftNotFound"));
    EXPECT_FALSE(main().placedClip("mcGiftNotFound")->visible());
    main().shellHandle().earnCoins(0);
    ASSERT_TRUE(run::press(main().placedClip("EMc")->child("store_mc.bonus")));
    EXPECT_TRUE(main().placedClip("mcGiftNotFound")->visible());
}

TEST_F(Gift, ABoxLeftHalfClaimedGrantsItsStanceAmountOnceAndIsGoneAfterARestart) {
    // Stances 7 and 9 are expected to pay the same 10 as stance 1. The passes share one storage
    // folder, so the coins add up from pass to pass and the starting amount is read anew in each.
    for (const auto& [stance, amount] : {std::pair{1, 10}, {2, 15}, {3, 20}, {7, 10}, {9, 10}}) {
        SCOPED_TRACE(stance);
        start(stance);
        ASSERT_TRUE(boxShown());
        const int before = main().totalCoins;
        press("clm1");
        // The second press comes before the burst has finished, when a second grant would be
        // easiest to get; the total must still rise by one amount only.
        press("clm1");
        finishBurst();
        EXPECT_EQ(main().totalCoins, before + amount);
        EXPECT_FALSE(boxShown());
        EXPECT_EQ(main().decodedFile(kMainSaveFile).get("rewardcount").asInt(), 3) << "saved with the coins";
        // This start has no stance, so it reads back the record as the claim left it.
        start();
        EXPECT_FALSE(boxShown());
        EXPECT_EQ(main().totalCoins, before + amount);
    }
}

// The box's buttons and a video's reward in every order: the box grants once, plain or doubled.
TEST_F(Gift, EveryOrderOfClaimsAndVideosGrantsOnce) {
    // Watch waits for a video that Double has already started, while OtherVideo starts one that
    // has nothing to do with the box.
    enum Step { Claim, Double, Watch, OtherVideo };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // With stance 1 the box is worth 10, or 20 doubled. In "double, claim before the reward"
        // the claim takes 10 first, so the video pays only its own 5 and the case ends at 15.
        int granted; // with the video's own five when the box did not take its reward
    };
    const Case cases[] = {
        {"claim", {Claim}, 10},
        {"claim twice", {Claim, Claim}, 10},
        {"double, video", {Double, Watch}, 20},
        {"double, claim before the reward", {Double, Claim, Watch}, 10 + 5},
        {"double, video, claim", {Double, Watch, Claim}, 20},
        {"claim, then a video", {Claim, OtherVideo}, 10 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(1);
        ASSERT_TRUE(boxShown());
        const int before = main().totalCoins;
        for (Step step : c.steps) {
            switch (step) {
            case Claim:
                // The handlers are called directly instead of pressing the buttons, so a claim can
                // also arrive after the box is gone, as in "double, video, claim".
                main().rewardOffers().ClaimYourGift1();
                finishBurst();
                break;
            case Double:
                main().rewardOffers().DoubleUp1();
                break;
            case OtherVideo:
                main().adverts().displayIncentivizedAd();
                watchToTheEnd();
                break;
            case Watch:
                watchToTheEnd();
                break;
            }
        }
        finishBurst();
        EXPECT_EQ(main().totalCoins, before + c.granted);
        EXPECT_FALSE(boxShown());
    }
}

} // namespace
} // namespace shell
