// The offers list: version comparison, the update popup and its one reward over restarts.
#include "platform/services/http.h"
#include "services/offers.h"
#include "services/update_offer.h"
#include "shell_run.h"
#include "tests/support/level_server.h"

#include <fstream>
#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(PromoOffersVersion, ComparesAsDecimalNumbers) {
    struct Case {
        const char* running;
        const char* latest;
        bool older;
    };
    for (const Case c : {Case{"52.0", "53.1", true}, Case{"53.1", "53.10", false}, // one number
                         Case{"1.9", "1.10", false}, Case{"1.10", "1.9", true}, Case{"53", "53.0", false},
                         Case{"53.0", "53", false}, Case{"53.1", "53.1", false}, Case{"7.05", "007.1", true},
                         Case{"0.5", ".6", true}, Case{"", "1", true}, Case{"1.0", "", false},
                         Case{"1.0", "99999999999999999999", true},
                         Case{"99999999999999999999.5", "99999999999999999999.51", true},
                         // Not a decimal number on either side: never older.
                         Case{"1.0", "2.x", false}, Case{"1.2.3", "2", false}, Case{"1", "2.0.1", false},
                         Case{"1..2", "3", false}, Case{".", "3", false}, Case{"1.0", "-2", false},
                         Case{"-2", "1", false}, Case{"1", " 2", false}}) {
        EXPECT_EQ(versionOlder(c.running, c.latest), c.older) << c.running << " vs " << c.latest;
    }
    // The app's own version is one the rule can compare.
    EXPECT_TRUE(versionOlder(GAME_VERSION, "999999")) << GAME_VERSION;
    EXPECT_FALSE(versionOlder(GAME_VERSION, GAME_VERSION));
}

TEST(PromoOffersVersion, RewardOnlyForTheAnnouncedTextAfterThePopup) {
    EXPECT_TRUE(decideUpdate("52.0", "53.1", false).showPopup);
    EXPECT_FALSE(decideUpdate("52.0", "53.1", false).rewardDue);
    EXPECT_TRUE(decideUpdate("53.1", "53.1", true).rewardDue);
    EXPECT_FALSE(decideUpdate("53.1", "53.1", false).rewardDue);
    EXPECT_FALSE(decideUpdate("53", "53.0", true).rewardDue);
    EXPECT_FALSE(decideUpdate("53.1", "53.10", true).showPopup);
    EXPECT_FALSE(decideUpdate("53.1", "53.10", true).rewardDue);
    EXPECT_FALSE(decideUpdate("53.1", "", true).rewardDue);
}

TEST(PromoOffersList, ReadsTheArchitecturesChild) {
    const std::string xml = R"(<offers><Gorvanev7 id="53.1"/><Gorvanev8 id="60"/></offers>)";
    EXPECT_EQ(offersLatestVersion(xml, "armv7"), "53.1");
    EXPECT_EQ(offersLatestVersion(xml, "arm64"), "60");
    EXPECT_EQ(offersLatestVersion("<offers/>", "armv7"), "");
    EXPECT_EQ(offersLatestVersion("<offers><Gorvanev7 id=", "armv7"), std::nullopt);
    EXPECT_EQ(offersLatestVersion(
                  R"(<!DOCTYPE x [<!ENTITY a "53.1">]><offers><Gorvanev7 id="&a;"/></offers>)", "armv7"),
              std::nullopt);
}

// A start with the app at a version, the offers list served from a loopback folder.
class OffersRun {
public:
    OffersRun(run::StorageFolder& folder, test_support::LevelServer& server, const std::string& appVersion)
        : app("com.example.escape", appVersion, recorder),
          run(folder, true, [&](platform::Settings& settings, ShellEnvironment& env) {
              (void)settings.set("offersFolderURL", server.baseUrl());
              (void)settings.set("promotionFolderURL", server.baseUrl());
              http = std::make_unique<platform::Http>(env.scheduler);
              env.services.http = http.get();
              env.services.app = &app;
          }) {}
    ~OffersRun() {
        run.stage().removeChildren();
        run.main.reset();
        http.reset(); // before the scheduler it runs on
    }
    // Until the home page shows and the list has been asked for once more, then its answer.
    void waitForList(test_support::LevelServer& server, int before) {
        for (int i = 0; i < 20000 && (server.requests("SeasonalOfferXML.xml") == before ||
                                      run.main->currentFrame() != kGameSelection);
             ++i) {
            run.advance(1);
            http->waitForActivity(1);
        }
        for (int i = 0; i < 200; ++i) {
            run.advance(1);
            http->waitForActivity(1);
        }
    }
    platform::ServiceRecorder recorder;
    platform::LocalAppLifecycle app;
    std::unique_ptr<platform::Http> http;
    run::ShellRun run;
};

TEST(PromoOffersReward, PopupThenFiftyCoinsOnceOverRestarts) {
    run::StorageFolder folder;
    run::TempFolder served("served");
    std::ofstream(served.path() / "SeasonalOfferXML.xml") << R"(<o><Gorvanev7 id="53.1"/></o>)";
    test_support::LevelServer server(served.path());

    { // The first start shows the home page; no list is asked for yet.
        OffersRun first(folder, server, "52.0");
        run::toTheHomePage(first.run);
        first.run.advance(500);
        EXPECT_EQ(server.requests("SeasonalOfferXML.xml"), 0);
        first.run.main->MainStorage();
    }
    int coins = 0;
    { // Older than the list: the popup; its store button leaves it open, close hides it.
        OffersRun older(folder, server, "52.0");
        older.waitForList(server, 0);
        const auto popup = older.run.main->placedClip("updatePop");
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->visible());
        EXPECT_TRUE(older.run.main->IsUpdateClicked);
        older.run.click(*popup->child("goStoreBtn"));
        EXPECT_TRUE(popup->visible());
        older.run.click(*popup->child("closeBtn"));
        EXPECT_FALSE(popup->visible());
        coins = older.run.main->totalCoins;
    }
    { // Updated to the announced text: the reward panel on the home page, claimed once.
        OffersRun updated(folder, server, "53.1");
        updated.waitForList(server, 1);
        ASSERT_EQ(updated.run.main->currentFrame(), kGameSelection);
        const auto panel = updated.run.main->placedClip("rewardPanel1");
        ASSERT_TRUE(panel->visible());
        const auto claim = panel->child("claim");
        updated.run.click(*claim);
        EXPECT_EQ(updated.run.main->totalCoins, coins + kUpdateReward);
        EXPECT_FALSE(panel->visible());
        updated.run.main->updateOffer().ClaimBonus();
        EXPECT_EQ(updated.run.main->totalCoins, coins + kUpdateReward);
    }
    { // Claimed for good: no panel at the next start, the coins kept.
        OffersRun again(folder, server, "53.1");
        again.waitForList(server, 2);
        EXPECT_FALSE(again.run.main->placedClip("rewardPanel1")->visible());
        EXPECT_FALSE(again.run.main->placedClip("updatePop")->visible());
        EXPECT_EQ(again.run.main->totalCoins, coins + kUpdateReward);
    }
}

} // namespace
} // namespace shell
