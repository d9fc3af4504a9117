// The back key's exit panel on each page: before the chain reaches "purchase" it is the platform's;
// outside a level the panel's exit quits; inside one it leaves the level, closing what is open.
#include "base/level_ranges.h"
#include "services/privacy_pages.h"
#include "tests/shell/level_road.h"
#include "tests/shell/press.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using platform::Clip;

// Null unless the holder is placed and has exactly one child. That child is taken to be a Clip
// without a check at run time.
std::shared_ptr<Clip> exitPanel(MainScreen& main) {
    const auto holder = main.placedClip("Exmc");
    return holder && holder->numChildren() == 1 ? std::static_pointer_cast<Clip>(holder->childAt(0))
                                                : nullptr;
}

// No panel and a panel that is off screen both count as not showing.
bool panelShows(MainScreen& main) {
    const auto panel = exitPanel(main);
    return panel && run::onScreen(*panel);
}

TEST(BackKey, OutsideALevelTogglesThePanelAndItsExitQuits) {
    run::StorageFolder folder;
    run::ShellRun run(folder);
    MainScreen& main = *run.main;
    ASSERT_GT(run.runUntilFrame(kDeclaration), -1);
    // The result tells the platform who handles the key: false leaves it to the default action,
    // true means the shell has used it.
    EXPECT_FALSE(main.buttonPressed()) << "before purchase the key keeps its default";
    EXPECT_FALSE(panelShows(main));

    ASSERT_GT(run.runUntilFrame(kPurchase + 2), -1);
    ASSERT_TRUE(main.buttonPressed());
    ASSERT_TRUE(panelShows(main)) << "a start-up page";
    // This button only closes the panel; nothing quits.
    ASSERT_TRUE(run::press(exitPanel(main)->child("enter_inside"), false));
    EXPECT_FALSE(panelShows(main));

    run::toTheHomePage(run);
    // Made visible by hand, so that a single press has to do both things: hide the confirmation
    // and open the panel.
    main.placedClip("promoyes")->setVisible(true);
    ASSERT_TRUE(main.buttonPressed());
    EXPECT_FALSE(main.placedClip("promoyes")->visible()) << "the link confirmation gives way";
    ASSERT_TRUE(panelShows(main));
    // The panel has two variants of this clip: skp shows outside a level and skip1 inside one.
    // backThenExit checks the opposite pair.
    EXPECT_TRUE(exitPanel(main)->child("skp")->visible());
    EXPECT_FALSE(exitPanel(main)->child("skip1")->visible());
    main.buttonPressed();
    EXPECT_FALSE(panelShows(main)) << "a second press closes it";
    // The key toggles, so this third press leaves the panel open for the exit button below.
    main.buttonPressed();
    EXPECT_FALSE(run.exitRequested());
    ASSERT_TRUE(run::press(exitPanel(main)->child("exit_btn"), false));
    EXPECT_TRUE(run.exitRequested());
}

// This way out goes straight to the app, with no panel and no confirmation between.
TEST(BackKey, TheShellHandlesQuitReachesTheApp) {
    run::StorageFolder folder;
    run::ShellRun run(folder);
    run::toTheHomePage(run);
    EXPECT_FALSE(run.exitRequested());
    run.main->shellHandle().quitFun2();
    EXPECT_TRUE(run.exitRequested());
}

// The road gets no server, so these tests keep to the packaged level. Storage is declared first
// because road is built on it.
struct InALevel : ::testing::Test {
    void SetUp() override {
        road.start();
        road.open(road::kPackagedLevel);
        ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
    }
    MainScreen& main() { return road.main(); }
    // The panel must be closed on entry, because the key toggles it and would otherwise close it.
    // The 100 ms at the end let the shell leave the level, so callers can check the page at once.
    void backThenExit() {
        ASSERT_TRUE(main().buttonPressed());
        ASSERT_TRUE(panelShows(main()));
        EXPECT_TRUE(exitPanel(main())->child("skip1")->visible());
        EXPECT_FALSE(exitPanel(main())->child("skp")->visible());
        ASSERT_TRUE(run::press(exitPanel(main())->child("exit_btn"), false));
        road.run->advance(100);
    }
    run::StorageFolder storage;
    road::LevelRoad road{storage, nullptr};
};

TEST_F(InALevel, ExitLeavesForTheHomePageStoringTheRecordAndTheAppRuns) {
    backThenExit();
    EXPECT_EQ(main().currentFrame(), kGameSelection);
    EXPECT_FALSE(road.hosted());
    EXPECT_FALSE(panelShows(main()));
    EXPECT_FALSE(road.run->exitRequested());
    // Leaving stores level 7's record in the file of the first level range.
    EXPECT_TRUE(main().decodedFile(kLevelRanges[0].fileName()).get("Game7").isRecord());
}

TEST_F(InALevel, EachOpenSpendPanelClosesWithoutItsCallback) {
    struct Case {
        const char* holder;
        // The three shell calls take the callback at different positions, so each case wraps its
        // own and the loop can treat them alike.
        std::function<void(contract::SpendCallback)> open;
    };
    const Case cases[] = {
        {"HMc", [&](contract::SpendCallback cb) { main().shellHandle().deductHintPuzzleCoins(1, 1, cb); }},
        {"HMc1",
         [&](contract::SpendCallback cb) { main().shellHandle().deductHint1PuzzleCoins(cb, 7, 1, 0); }},
        {"SkMc", [&](contract::SpendCallback cb) { main().shellHandle().deductSkipPuzzleCoins(0, 1, cb); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        // SetUp hosts the level for the first case only. Each exit leaves it, so later cases have
        // to open it again.
        if (!road.hosted()) {
            road.open(road::kPackagedLevel);
            ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
        }
        int calls = 0;
        c.open([&calls](bool) { ++calls; });
        ASSERT_EQ(main().placedClip(c.holder)->numChildren(), 1u);
        backThenExit();
        EXPECT_EQ(main().currentFrame(), kGameSelection);
        EXPECT_EQ(main().placedClip(c.holder)->numChildren(), 0u);
        // Waits for a callback that might still come late. The counter is a local of this pass, so
        // the wait has to happen while it is alive.
        road.run->advance(5000);
        EXPECT_EQ(calls, 0);
    }
}

// Leaving is not a claim: the box is taken out of its holder and the wallet stays as it was before
// the completion.
TEST_F(InALevel, OnTheCompletePageTheRewardBoxGoesUnclaimed) {
    const int coins = main().totalCoins;
    main().shellHandle().shared_object(road::kPackagedLevel);
    road.run->advance(10);
    ASSERT_EQ(main().placedClip("RMc")->numChildren(), 1u);
    backThenExit();
    EXPECT_EQ(main().currentFrame(), kGameSelection);
    EXPECT_EQ(main().placedClip("RMc")->numChildren(), 0u);
    EXPECT_EQ(main().totalCoins, coins);
}

TEST_F(InALevel, OnTheCompletePageItsPopupsCloseWithItAndHoldNothingBack) {
    // The social popup and the privacy pages are made at a visit of the home page.
    backThenExit();
    road.open(road::kPackagedLevel);
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
    main().ssst = 40; // an id offered both the rate-us panel and the social popup
    // The 0 passed here does not matter, because the completion goes by the current id, 40.
    main().shellHandle().shared_object(0);
    road.run->advance(10);
    main().privacyPages().ShowPrivacyPop();
    const auto shown = [&](const char* holder) {
        const auto clip = main().placedClip(holder);
        return clip->numChildren() == 1 && run::onScreen(*clip->childAt(0));
    };
    // Asserted before leaving, so that the checks after it mean the popups were closed and not
    // that they never opened.
    ASSERT_TRUE(shown("SMc"));
    ASSERT_TRUE(shown("PMc"));
    ASSERT_TRUE(main().placedClip("rateuspanel")->visible());
    // Level 7 is the one hosted, so the current id is put back to it before the exit.
    main().ssst = road::kPackagedLevel;

    backThenExit();
    ASSERT_EQ(main().currentFrame(), kGameSelection);
    EXPECT_FALSE(shown("SMc")) << "no social popup over the home page";
    EXPECT_FALSE(shown("PMc"));
    EXPECT_FALSE(main().placedClip("rateuspanel")->visible());
    // The prompt may not be placed at all. If it is, it is hidden so that the tile press below
    // depends only on what the complete page left behind.
    if (const auto prompt = main().placedClip("loginpopup")) {
        prompt->setVisible(false); // the sign-in offer waits for its answer on any page
    }
    // Reaching the game page shows that nothing left over from the complete page keeps the tile
    // from its press.
    ASSERT_TRUE(run::press(main().placedClip("gameselection")->child("TotalLevel.L7")));
    EXPECT_EQ(main().currentFrame(), kGamePage) << "a tile answers";
}

} // namespace
} // namespace shell
