// Adverts through the stand-in: the level load that waits for an interstitial starts exactly once,
// whatever the advert does, and a rewarded video's reward is granted by the panel that is showing.
#include "economy/adverts.h"
#include "shell/shell_sounds.h"
#include "tests/shell/level_road.h"
#include "tests/shell/press.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using road::LevelRoad;

// Entries of the services' recorder that are the given text, or start with it and a space.
std::size_t count(const LevelRoad& road, const std::string& entry) {
    std::size_t n = 0;
    for (const std::string& e : road.run->recorder.entries()) {
        // rfind with start position 0 can match only at the very front, so this is a prefix test.
        // The added space keeps whole words apart: "adverts.interstitial load" counts itself and
        // "adverts.interstitial load x", but not "adverts.interstitial loaded".
        n += e == entry || e.rfind(entry + " ", 0) == 0 ? 1 : 0;
    }
    return n;
}

// Runs one table of advert outcomes through the same steps. Each case gets its own storage folder
// and its own shell, so the entries counted from the recorder belong to that case alone. In every
// case the level must be hosted in the end and its packaged load must have started once, with or
// without an advert on the way.
TEST(AdvertEvents, TheWaitingLevelLoadStartsExactlyOnce) {
    struct Case {
        const char* name;
        bool service;
        bool fills;
        bool showFails;
        bool nextFails; // the request after the close fails at once
        bool advertShown;
    };
    const Case cases[] = {
        {"shown and closed", true, true, false, false, true},
        {"closed, then the next request fails", true, true, false, true, true},
        {"fails to show", true, true, true, false, false},
        {"never loaded", true, false, false, false, false},
        {"no advert service", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call list is reached through a free function and is not part of the LevelRoad, so it
        // outlasts a case. Without this the load recorded by one case would be counted in the next
        // and the expected 1 would become 2.
        road::calls().clear();
        run::StorageFolder storage;
        LevelRoad road(storage, nullptr, c.service);
        // The behaviours go in before start(), because the shell already asks for an interstitial
        // while it starts and that request has to meet this case's answer.
        road.run->behaviours.setValue("adverts.interstitial.fills", c.fills);
        road.run->behaviours.setValue("adverts.showFails", c.showFails);
        road.run->behaviours.setValue("adverts.closeAfterMs", 3000);
        road.start();
        road.run->advance(1000);
        EXPECT_TRUE(road::callsStartingWith("packaged getAccess").empty()) << "nothing loads at start";
        // Taken before the level opens, because the start made a request of its own. The later
        // check is on the difference: one more request after the advert closed.
        const std::size_t requestsBefore = count(road, "adverts.interstitial load");
        road.main().adsshow = true;
        road.open(road::kPackagedLevel);
        // 10 ms is enough for the advert to open and far short of the 3000 ms after which it
        // closes. The change below therefore leaves the showing advert alone and hits only the
        // request made after the close. With a load time of 0 that request fails at once, just
        // when the waiting level load is being released.
        road.run->advance(10);
        if (c.nextFails) {
            road.run->behaviours.setValue("adverts.interstitial.fills", false);
            road.run->behaviours.setValue("adverts.loadMs", 0);
        }
        // The 10 s limit leaves room for the 3 s advert. The cases without an advert have to get
        // here too, so a load that waits for a close that never comes fails here.
        ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }, 10000));
        // Running on for 3 s after the level is hosted gives a second, late start the time to show
        // up before the loads are counted.
        road.run->advance(3000);
        EXPECT_EQ(road::callsStartingWith("packaged getAccess").size(), 1u);
        // Compares two truth values: exactly one opening has to go with advertShown being true. In
        // the "fails to show" case nothing opens, so both sides are false.
        EXPECT_EQ(count(road, "adverts.interstitial opened") == 1, c.advertShown);
        if (c.advertShown) {
            EXPECT_EQ(count(road, "adverts.interstitial load"), requestsBefore + 1)
                << "the next one asked for";
            EXPECT_EQ(count(road, "analytics INTERSTITIALS_SUCCESS"), 1u);
        }
        // With a service, the analytics must match the advert calls one to one: a request event
        // per load and a failure event per error. This also covers the request that fails after
        // the close.
        if (c.service) {
            EXPECT_EQ(count(road, "analytics INTERSTITIALS_REQ"), count(road, "adverts.interstitial load"));
            EXPECT_EQ(count(road, "analytics INTERSTITIALS_FAIL"), count(road, "adverts.interstitial error"));
        }
    }
}

// With fills on, the advert requested during the start is loaded by the time of the count, so the
// connection's return asks for nothing. With fills off nothing is loaded and one request is due.
// The repeated onConnection(true) must not add another: the count ends at before + 1, not before +
// 2.
TEST(AdvertEvents, AConnectionBackAsksForAnInterstitialOnlyWhenNoneIsLoaded) {
    for (const bool loaded : {true, false}) {
        SCOPED_TRACE(loaded);
        run::StorageFolder storage;
        LevelRoad road(storage, nullptr);
        road.run->behaviours.setValue("adverts.interstitial.fills", loaded);
        road.start();
        road.run->advance(1000);
        const std::size_t before = count(road, "adverts.interstitial load");
        road.main().adverts().onConnection(false);
        road.main().adverts().onConnection(true);
        road.main().adverts().onConnection(true);
        EXPECT_EQ(count(road, "adverts.interstitial load"), before + (loaded ? 0 : 1));
    }
}

TEST(SoundHelpers, EachPlaysItsSoundOnceOnlyWhileEffectsAreOn) {
    run::StorageFolder storage;
    LevelRoad road(storage, nullptr);
    road.start();
    MainScreen& main = road.main();
    // Pairs a pointer to a ShellSounds method with the name of the sound it should play. The loop
    // calls it on the shell's own sounds object through the .* operator.
    const std::pair<void (ShellSounds::*)(), const char*> helpers[] = {
        {&ShellSounds::ClickSoundFun, "clickingSnd"}, {&ShellSounds::congSoundFun, "congSnd"},
        {&ShellSounds::FinishSound, "finish"},        {&ShellSounds::Alertsound, "alert"},
        {&ShellSounds::giftSoundFun, "giftsound"},    {&ShellSounds::PlayClapSound, "clapping"}};
    for (const bool on : {true, false}) {
        // The field works the other way round from its name: true lets the effects play. With true
        // a helper must log one sound, with false none.
        main.effectsoundoff = on;
        for (const auto& [helper, name] : helpers) {
            road.run->sounds.clear();
            (main.sounds().*helper)();
            const auto& log = road.run->sounds.log();
            EXPECT_EQ(log.size(), on ? 1u : 0u) << name;
            // The size check above does not stop the test when it fails, so the log is tested
            // again here before its first entry is read.
            if (on && !log.empty()) {
                // Only the beginning is compared, for example "play finish 1"; whatever the entry
                // holds after that is left open.
                EXPECT_EQ(log[0].rfind(std::string("play ") + name + " 1", 0), 0u) << log[0];
            }
        }
    }
}

// A level running with its reward box or a coin panel up, a rewarded video watched to the end.
class RewardedVideo : public testing::Test {
protected:
    // The video's length is set before anything can play, then the home page is entered and the
    // level opened from it. If the level is not hosted, the fatal check makes the framework skip
    // the test body, so no test presses buttons on a level that is not there.
    void SetUp() override {
        road.run->behaviours.setValue("adverts.closeAfterMs", 5100);
        road.start();
        main().gotoAndStop("gameselection");
        road.open(road::kPackagedLevel);
        ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
        road.run->advance(1000);
    }
    MainScreen& main() { return road.main(); }
    // Looks up a dotted path inside the clip placed under a holder's name. It gives null when no
    // clip is placed there, so callers that dereference the result rely on the panel being up.
    std::shared_ptr<platform::DisplayObject> at(const char* holder, const char* path) {
        const auto clip = main().placedClip(holder);
        return clip ? clip->child(path) : nullptr;
    }
    // Until the video has closed.
    void watchToTheEnd() {
        // Waits for one more close than there were before, not for any close at all. That lets a
        // test watch two videos: the first call waits for 0 to become 1, the second for 1 to
        // become 2.
        const std::size_t closed = count(road, "adverts.rewardedVideo closed");
        ASSERT_TRUE(
            road.runUntil([&] { return count(road, "adverts.rewardedVideo closed") > closed; }, 20000));
        // The extra second lets what follows the close run before the caller looks at coins,
        // panels and requests.
        road.run->advance(1000);
    }
    // Gives the latest rewarded-video opening event. With none recorded it gives an empty text, so
    // a search for an item_id fails as a normal expectation instead of reading the back of an
    // empty list.
    std::string placement() {
        const auto opened = road.run->recorder.matching("analytics REWARDED_AD_OPEN");
        return opened.empty() ? "" : opened.back();
    }

    // The storage is declared before the road that is built on it, so it is constructed first and
    // destroyed last.
    run::StorageFolder storage;
    LevelRoad road{storage, nullptr};
};

// The wallet starts at 50 and the video is worth 5, which makes 55. The two load entries are the
// video that was watched and the request for its successor.
TEST_F(RewardedVideo, FromTheEarnPanelGrantsFiveAndLogsTheShop) {
    main().shellHandle().earnCoins(0);
    ASSERT_TRUE(run::press(at("EMc", "store_mc.mcWatchVideo"), false));
    watchToTheEnd();
    EXPECT_EQ(main().totalCoins, 55);
    EXPECT_NE(placement().find("item_id=NoCoin_Shop"), std::string::npos) << placement();
    EXPECT_TRUE(run::onScreen(*at("EMc", "store_mc"))) << "stays open after a grant";
    EXPECT_EQ(count(road, "adverts.rewardedVideo load"), 2u) << "the next video asked for";
}

// The video's reward replaces the box's plain claim of 5 with 10; the video's own 5 is not added
// on top. The box is then used up, so the second video pays its normal 5 and the wallet ends at
// before + 15.
TEST_F(RewardedVideo, TheRewardBoxTakesItOnceAsItsDoubledClaim) {
    main().shellHandle().shared_object(road::kPackagedLevel);
    const int before = main().totalCoins;
    ASSERT_TRUE(run::press(at("RMc", "rewardMc.doublereward"), false));
    watchToTheEnd();
    EXPECT_EQ(main().totalCoins, before + 10);
    EXPECT_NE(placement().find("item_id=LevelReward_Gift"), std::string::npos) << placement();
    // Another video later is a plain video grant, not the box's.
    main().adverts().displayIncentivizedAd();
    watchToTheEnd();
    EXPECT_EQ(main().totalCoins, before + 15);
}

// The plain claim is pressed while the video asked for by the double button is still running. The
// claim takes the 5 and uses up the box, so the video's reward falls back to its own 5. A box
// paying a second time would give 5 + 10 = 15.
TEST_F(RewardedVideo, AfterAPlainClaimTheVideoIsNoSecondBoxGrant) {
    main().shellHandle().shared_object(road::kPackagedLevel);
    const int before = main().totalCoins;
    ASSERT_TRUE(run::press(at("RMc", "rewardMc.doublereward"), false));
    ASSERT_TRUE(run::press(at("RMc", "rewardMc.clm"), false));
    watchToTheEnd();
    EXPECT_EQ(main().totalCoins, before + 5 + 5) << "the claim, then the video's own five";
}

TEST_F(RewardedVideo, FromAShortHintPanelClosesItUnanswered) {
    main().totalCoins = 0;
    int calls = 0;
    main().shellHandle().deductHintPuzzleCoins(1, 1, [&](bool) { ++calls; });
    ASSERT_TRUE(run::press(at("HMc", "hintMc.mcHintPuzzle.btnConfirm_ADS"), false));
    watchToTheEnd();
    EXPECT_EQ(main().totalCoins, 5);
    EXPECT_EQ(main().placedClip("HMc")->numChildren(), 0u);
    // The counter goes up for either answer, so 0 means the level heard neither paid nor refused;
    // the video only fills the wallet.
    EXPECT_EQ(calls, 0);
    EXPECT_NE(placement().find("item_id=NoCoinPop_Hint"), std::string::npos) << placement();
}

TEST_F(RewardedVideo, AShortHintPanelsVideoButtonSpinsUntilTheVideoFailsToShow) {
    struct Case {
        const char* holder;
        const char* panel;
        // A plain function pointer is enough because the lambdas below capture nothing; the shell
        // is handed in at the call.
        void (*ask)(MainScreen&);
    };
    const Case cases[] = {
        {"HMc1", "hintMc1.mcHint11Puzzle",
         [](MainScreen& m) { m.shellHandle().deductHint1PuzzleCoins([](bool) {}, 1, 3, 0); }},
        {"HMc", "hintMc.mcHintPuzzle",
         [](MainScreen& m) { m.shellHandle().deductHintPuzzleCoins(1, 1, [](bool) {}); }},
    };
    road.run->behaviours.setValue("adverts.showFails", true);
    main().totalCoins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        c.ask(main());
        const std::string panel = c.panel;
        const auto spinner =
            std::dynamic_pointer_cast<platform::Clip>(at(c.holder, (panel + ".btnConfirm_ADS.pros").c_str()));
        ASSERT_TRUE(spinner);
        // The second attempt shows that a failed video leaves the button usable and the spinner
        // able to start again from its resting frame.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(attempt);
            ASSERT_TRUE(run::press(at(c.holder, (panel + ".btnConfirm_ADS").c_str()), false));
            EXPECT_TRUE(spinner->visible());
            EXPECT_TRUE(spinner->isPlaying());
            // Frame 1 is the resting frame, so being on 2 or later directly after the press shows
            // that the spinner has really started.
            EXPECT_GE(spinner->currentFrame(), 2);
            road.run->advance(2000);
            EXPECT_FALSE(spinner->visible()) << "stopped when the video failed to show";
            EXPECT_FALSE(spinner->isPlaying());
            EXPECT_EQ(spinner->currentFrame(), 1);
        }
        EXPECT_EQ(main().totalCoins, 0);
        // Takes this panel down before the next case puts up its own in the same shell.
        ASSERT_TRUE(run::press(at(c.holder, (panel + ".btnClose").c_str())));
    }
}

// A video that cannot show must leave the wallet at its starting 50 and clear the shell's wish for
// a video, besides hiding the spinner.
TEST_F(RewardedVideo, OneThatFailsToShowStopsTheSpinnersAndGrantsNothing) {
    road.run->behaviours.setValue("adverts.showFails", true);
    main().shellHandle().earnCoins(0);
    ASSERT_TRUE(run::press(at("EMc", "store_mc.mcWatchVideo"), false));
    road.run->advance(2000);
    EXPECT_EQ(main().totalCoins, 50);
    EXPECT_FALSE(at("EMc", "store_mc.pros1")->visible());
    EXPECT_FALSE(main().IWantToSeeVideoNow);
}

} // namespace
} // namespace shell
