// The news panel: banner walks over their lists, layout 2, the update notice and the new-game banner.
#include "promo_urls.h"
#include "services/news.h"
#include "services/news_panel.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace shell {
namespace {

using promo::lastUrl;

// Positions count from 1 and the two lists differ in length. The record (0, -4) becomes 1 and 1,
// while (99, 13) becomes 20 and 12. With the second banner on its last game the second layout
// applies, which the banner walk below sees as frame 2 of the panel.
TEST(PromoNewsBanners, OutOfRangePositionsTakeTheNearestEnd) {
    const NewsBanners low = NewsBanners::fromRecord(0, -4);
    EXPECT_EQ(low.first, 1);
    EXPECT_EQ(low.second, 1);
    const NewsBanners high = NewsBanners::fromRecord(99, 13);
    EXPECT_EQ(high.first, 20);
    EXPECT_EQ(high.second, 12);
    EXPECT_TRUE(high.secondLayout());
}

// Members are built in the order they are declared and destroyed in reverse, so the storage folder
// exists before the shell that uses it and outlives it. Moving run above folder would break that.
class PromoNews : public ::testing::Test {
protected:
    void SetUp() override {
        run::toTheHomePage(run);
        news = run.main->placedClip("news_panel");
        ASSERT_NE(news, nullptr);
    }
    // The ASSERT here leaves only this helper, so a panel that fails to open marks the test as
    // failed but the calling test carries on.
    void open() {
        run.main->newsPanel().news_btnFun();
        ASSERT_TRUE(news->visible());
    }
    std::shared_ptr<platform::DisplayObject> at(const std::string& path) { return news->child(path); }

    run::StorageFolder folder;
    run::ShellRun run{folder};
    std::shared_ptr<platform::Clip> news;
};

TEST_F(PromoNews, BannersWalkTheirListsAndStayOnTheLast) {
    open();
    EXPECT_EQ(news->currentFrame(), 1);
    EXPECT_EQ(news->child<platform::Clip>("gamebar1.m1")->currentFrame(), 1);
    EXPECT_FALSE(at("newupdate")->visible());
    EXPECT_TRUE(at("reach")->visible());
    EXPECT_FALSE(at("gamebar")->visible());
    // Each banner names the game it shows, the one its press opens; the two start on different games.
    const auto named = [&](const char* bar) { return news->child<platform::Clip>(bar)->caption(); };
    EXPECT_NE(named("gamebar1.m1"), named("gamebar2.m1"));
    // The caption is kept before the click, because the press both reports this game and moves the
    // banner to the next one.
    const std::string first = named("gamebar1.m1");
    run.click(*at("gamebar1.N1"));
    const auto& calls = run.recorder.entries();
    EXPECT_FALSE(first.empty());
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "analytics MOREGAME_NEWS content_type=MOREGAME_NEWS_EVENT item_id=" + first),
              calls.end())
        << first;
    EXPECT_NE(named("gamebar1.m1"), first) << "the next game shows";
    // Together with the click above this makes 21 presses on a list of 20. Press 2 opens game 2,
    // press 20 opens game 20, and press 21 opens game 20 again because min(21, 20) is 20.
    for (int press = 2; press <= 21; ++press) {
        run.click(*at("gamebar1.N1"));
        const int game = std::min(press, 20);
        EXPECT_EQ(lastUrl(run),
                  "url open https://store.example.invalid/app/news-game-" + std::to_string(game));
    }
    EXPECT_EQ(run.main->fpromonews1, 20);
    EXPECT_EQ(news->child<platform::Clip>("gamebar1.m1")->currentFrame(), 20);
    // The update notice was hidden when the panel opened and appears once the first banner has
    // reached its last game. It is dimmed here, and clicking it leaves the last opened address as
    // it was.
    EXPECT_TRUE(at("newupdate")->visible());
    EXPECT_DOUBLE_EQ(at("newupdate.updatemc")->alpha(), 0.3);
    run.click(*at("newupdate.updatemc"));
    EXPECT_EQ(lastUrl(run), "url open https://store.example.invalid/app/news-game-20"); // dimmed: no action

    // The second banner starts at 1, so its twelfth press opens game 12, the end of its list, and
    // the position stays there.
    for (int press = 1; press <= 12; ++press) {
        run.click(*at("gamebar2.N1"));
    }
    EXPECT_EQ(lastUrl(run), "url open https://store.example.invalid/app/news-second-game-12");
    EXPECT_EQ(run.main->fpromonews2, 12);
    EXPECT_EQ(news->currentFrame(), 2);
    run.click(*at("btnClose"));
    EXPECT_FALSE(news->visible());
    // Closing and reopening must keep the second layout, and the position is also read back from
    // the shared object to show that it was stored and not just held in the field.
    open();
    EXPECT_EQ(news->currentFrame(), 2);
    EXPECT_EQ(run.main->sharedobj3.get("fpromonews2").asInt(), 12);
}

TEST_F(PromoNews, UpdateNoticeAndNewGameBanner) {
    // These fields are filled before the panel opens, as the notice and the new-game banner are
    // checked straight after opening.
    run.main->version1 = "9.0";
    run.main->iconmc = std::make_shared<platform::Clip>();
    run.main->newGamelaunchLink1 = "https://store.example.invalid/app/new";
    open();
    ASSERT_TRUE(at("newupdate")->visible());
    EXPECT_EQ(news->child<platform::Clip>("newupdate.updtxt")->currentFrame(), 2);
    run.click(*at("newupdate.updatemc"));
    EXPECT_EQ(lastUrl(run), "url open " + run.main->_urlStr);

    ASSERT_TRUE(at("gamebar")->visible());
    EXPECT_TRUE(at("reach")->visible());
    // The comparison is between pointers: the banner must show the very clip held in iconmc, not a
    // copy of it.
    EXPECT_EQ(at("gamebar.ic")->childAt(0), run.main->iconmc);
    const auto badge = run.main->placedClip("gameselection")->child("news_btn.exm");
    // The badge is switched on by hand, so that finding it hidden after the click proves the click
    // did it.
    badge->setVisible(true);
    run.click(*at("gamebar.N1"));
    EXPECT_FALSE(badge->visible());
    // Unlike the two walking banners, whose press opens the address at once, this one goes through
    // the confirm and opens its link after yes.
    const auto confirm = run.main->placedClip("promoyes");
    ASSERT_TRUE(confirm->visible());
    run.click(*confirm->child("yes"));
    EXPECT_EQ(lastUrl(run), "url open https://store.example.invalid/app/new");
}

// A settings file may give a banner's list entries of another shape: such an entry opens nothing and
// the banner still moves on.
TEST(PromoNewsSettings, BannerEntriesOfAnotherShapeOpenNothing) {
    run::StorageFolder folder;
    // The list is replaced through the settings callback of the run. Its first three entries are
    // an empty object, a bare number and an object whose fields are numbers instead of strings;
    // the fourth is well formed.
    run::ShellRun run{folder, true, [](platform::Settings& settings, ShellEnvironment&) {
                          ASSERT_TRUE(settings
                                          .set("newsBanner1Games",
                                               nlohmann::json::parse(R"([{}, 7, {"name": 3, "storeURL": 4},
                                                   {"name": "Fourth", "storeURL": "https://store.example.invalid/4"}])"))
                                          .ok());
                      }};
    run::toTheHomePage(run);
    run.main->newsPanel().news_btnFun();
    const auto news = run.main->placedClip("news_panel");
    ASSERT_NE(news, nullptr);
    const int opens = promo::urlOpens(run);
    run.click(*news->child("gamebar1.N1"));
    run.click(*news->child("gamebar1.N1"));
    EXPECT_EQ(promo::urlOpens(run), opens);
    EXPECT_EQ(run.main->fpromonews1, 3);
    run.click(*news->child("gamebar1.N1"));
    EXPECT_EQ(lastUrl(run), "url open https://store.example.invalid/4");
}

TEST_F(PromoNews, ContactBlockButtonsAreTheContactLinks) {
    open();
    run.click(*at("reach.via.mail"));
    EXPECT_TRUE(lastUrl(run).starts_with("url open mailto:")) << lastUrl(run);
    // A default-constructed settings object can supply the expected pages because the fixture
    // starts its shell without changing any setting.
    const platform::Settings defaults;
    const auto& pages = defaults.json("socialPages");
    // The number beside each button is its place in the socialPages list, so reordering that list
    // without this table would make the test fail.
    const std::vector<std::pair<const char*, std::size_t>> buttons = {
        {"facebook", 0}, {"twitter", 1}, {"instagram", 2}};
    for (const auto& [button, index] : buttons) {
        run.click(*at(std::string("reach.via.") + button));
        EXPECT_EQ(lastUrl(run), "url open " + pages.at(index).get<std::string>()) << button;
    }
}

} // namespace
} // namespace shell
