// Level-complete pages through the shell: the engine family's own page over the game clip with its
// buttons, the pages of the other families as the shell places, labels and wires them, the tiles
// that move on by one game each completion, the rate-us offer and the social popup.
#include "platform/runtime/text_field.h"
#include "services/social_popup.h"
#include "tests/shell/level_road.h"
#include "tests/shell/press.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace shell {
namespace {

using platform::Clip;
using platform::Value;
using road::LevelRoad;

// Brings up a shell with one level hosted, from packaged files or from the level server. It is a
// plain struct and not a test fixture so that a test can choose the id and build several in turn.
// The usual order is complete(), then clearing away whatever lies over the page, then pressing the
// page's buttons.
struct Hosted {
    explicit Hosted(int id) : level(storage, &server) {
        level.start();
        level.main().gotoAndStop("gameselection");
        level.open(id);
        // A non-fatal check, because the fatal ones return from the function and cannot be used in
        // a constructor. A test therefore goes on after a failure here.
        EXPECT_TRUE(level.runUntil([&] { return level.hosted(); })) << id;
    }
    MainScreen& main() { return level.main(); }
    // Completes the level as its score page does, and lets the page's buttons be wired.
    void complete() {
        // The id that a completion counts for is taken from ssst, which several tests change
        // before calling this, and not from the 0 passed here.
        main().shellHandle().shared_object(0);
        level.run->advance(10);
        // A signed-out player is offered sign-in over the page (beneath the reward box), and the
        // offer holds every press beside it: dismissed here, where the page's buttons are tested.
        if (const auto offer = main().placedClip("loginpopup")) {
            offer->setVisible(false);
        }
    }
    // The rate-us offer of every fifth id and the social popup of every eighth hold the presses
    // beside them too.
    void dismissRateUs() {
        // Hidden directly instead of by pressing a star, since a star would be remembered and stop
        // later offers.
        main().placedClip("rateuspanel")->setVisible(false);
        main().socialPopup().socialclosefun();
    }
    // The reward box lies over the page, holding every press beside it, until it is claimed or the
    // level is left by the back key's exit panel, which takes it away unclaimed as here.
    void setRewardAside() { main().rewardOffers().closeRewardBox(); }
    // The box must be the holder's only child, and it leaves the holder only after its closing has
    // played, hence the 1500 ms. A fatal check in here returns from this helper alone; the calling
    // test carries on.
    void claimReward() {
        const auto holder = main().placedClip("RMc");
        ASSERT_EQ(holder->numChildren(), 1u);
        ASSERT_TRUE(run::press(holder->childAt(0)->child("clm"), false));
        level.run->advance(1500);
        ASSERT_EQ(holder->numChildren(), 0u);
    }
    // Looks inside the running level's own clip, so it may be called only while a level is
    // running: the game clip is used without a null check.
    std::shared_ptr<platform::DisplayObject> own(const std::string& path) {
        return main().runningGameClip()->clip()->child(path);
    }
    std::string text(const std::shared_ptr<platform::DisplayObject>& in, const std::string& path) {
        const auto field = in ? in->child<platform::TextField>(path) : nullptr;
        return field ? field->text() : "<none>";
    }
    int frameOf(const std::shared_ptr<platform::DisplayObject>& in, const std::string& path) {
        const auto clip = in ? in->child<Clip>(path) : nullptr;
        // Frames count from 1, so -1 can stand for a clip that was not found.
        return clip ? clip->currentFrame() : -1;
    }

    // The order of these members matters: the server serves the folder, and the level is given
    // both the storage and the server's address in memory. They are constructed from top to bottom
    // and destroyed in reverse, so the level goes first.
    road::ServerFolder folder;
    test_support::LevelServer server{folder.path()};
    run::StorageFolder storage;
    LevelRoad level;
};

TEST(EnginePage, ShowsTheScoreAndLevelAndItsButtonsLeavePlayAgainOrOpenAGame) {
    Hosted h(road::kPackagedLevel);
    {
        // Here the level reaches its score page by being played, not through complete(). The page
        // must therefore also appear when the game itself moves to "cong".
        road::FixturePlayer player(h.level);
        player.startNewGame();
        player.game().gotoPage("cong");
    }
    h.level.run->advance(10);
    const auto page = h.own("MoreGames");
    ASSERT_TRUE(page && page->visible());
    EXPECT_EQ(std::static_pointer_cast<Clip>(page)->currentFrame(), 2);
    EXPECT_EQ(h.text(page, "score"), h.main().runningGameClip()->scoreText());
    EXPECT_EQ(h.text(page, "leveltxt"), "7");
    EXPECT_EQ(h.text(page, "mcEarn.coinTxt"), std::to_string(h.main().totalCoins));

    // A tile asks before it opens its game's store page, once the reward and the sign-in offer are
    // out of the way. Each tile shows the name of the game it opens.
    h.claimReward();
    // The sign-in offer lies under the reward box, so this press can land only after claimReward()
    // has emptied the holder.
    ASSERT_TRUE(run::press(h.main().placedClip("loginpopup")->child("clbtn")));
    for (const char* name : {"m1", "m2", "m3", "m4"}) {
        const auto shown = page->child<Clip>(name);
        // A tile's frame number is also its index in the list of games: a tile on frame 2 carries
        // the name at index 2. The link checked further down ends in the same number.
        EXPECT_EQ(shown->caption(), h.main().CmoreArr1.at(shown->currentFrame()).get("name").asString())
            << name;
    }
    // Rules out that the loop above passed merely because the captions and the list were equally
    // blank or all alike.
    EXPECT_NE(page->child("m1")->caption(), page->child("m2")->caption());
    EXPECT_NE(page->child("m1")->caption(), "");
    const auto tile = page->child<Clip>("m2");
    ASSERT_TRUE(run::press(tile, false));
    EXPECT_TRUE(h.main().placedClip("promoyes")->visible());
    EXPECT_EQ(h.main()._morestr1,
              "https://store.example.invalid/app/other-game-" + std::to_string(tile->currentFrame()));

    // Play again: the level back on its start page takes the page away on the next frame.
    h.main().placedClip("promoyes")->setVisible(false);
    ASSERT_TRUE(run::press(page->child("playagnbtn"), false));
    EXPECT_EQ(h.main().runningGameClip()->currentLabel(), "start");
    // The press itself only sends the level back to "start"; the page is taken away when a frame
    // runs, so time has to pass before it is looked for.
    h.level.run->advance(100);
    EXPECT_EQ(h.own("MoreGames"), nullptr);
    EXPECT_TRUE(h.main().levelCompleted(7)) << "the mark stays";
    EXPECT_FALSE(h.main().runningGameClip()->sharedobjData().has("saved"));
}

// Leaving through the page must end the level without starting the next one: nextFin stays false,
// ssst stays at 7, and the levels grid is on its first page.
TEST(EnginePage, MainMenuGoesHomeOnTheLevelsGridPageWithoutOpeningALevel) {
    Hosted h(road::kPackagedLevel);
    h.complete();
    h.setRewardAside();
    ASSERT_TRUE(run::press(h.own("MoreGames.MainMeneumc"), false));
    EXPECT_EQ(h.main().currentFrame(), kGameSelection);
    EXPECT_FALSE(h.main().nextFin);
    EXPECT_EQ(h.main().ssst, 7);
    EXPECT_EQ(h.main().Fframe, 1);
    EXPECT_FALSE(h.level.hosted());
}

TEST(CompletePages, TilesMoveOnByOneGameAtEachCompletionAndWrapAfterTwelve) {
    Hosted h(road::kPackagedLevel);
    h.complete();
    // The page is the child placed last in the game clip, so back() finds the one from the latest
    // completion.
    const auto first = h.main().runningGameClip()->clip()->children().back();
    EXPECT_EQ(std::vector<int>({h.frameOf(first, "m1"), h.frameOf(first, "m2"), h.frameOf(first, "m3"),
                                h.frameOf(first, "m4")}),
              std::vector<int>({1, 2, 3, 4}));
    // The four tile numbers already stand at 2, 3, 4 and 5 after the first completion. Setting the
    // fourth to 12 tests the wrap: the page shows 2, 3, 4, 12, and the numbers kept for next time
    // are 3 for the first tile and 1 for the last.
    h.main().morframe4 = 12;
    h.complete();
    const auto second = h.main().runningGameClip()->clip()->children().back();
    EXPECT_EQ(std::vector<int>({h.frameOf(second, "m1"), h.frameOf(second, "m2"), h.frameOf(second, "m3"),
                                h.frameOf(second, "m4")}),
              std::vector<int>({2, 3, 4, 12}));
    const Value saved = h.main().decodedFile(kMainSaveFile);
    EXPECT_EQ(saved.get("morframe1"), Value(3));
    EXPECT_EQ(saved.get("morframe4"), Value(1)) << "12 is followed by 1";
}

// Each family is tested in a block of its own, so its shell and server are gone before the next
// one starts. The blocks check where the page is placed, which frame and texts it shows, and where
// its buttons lead.
TEST(CompletePages, EachFamilysPageIsPlacedLabelledAndWired) {
    {
        SCOPED_TRACE("sub-game");
        Hosted h(road::kSubGame);
        // Set before the completion, because the page is labelled when it is placed; the home
        // button's clip must then stand on the label of that language.
        h.main().dummyLang = "chineses";
        road::calls().clear();
        h.complete();
        h.dismissRateUs();
        // A sub-game's page belongs to the game clip held inside the container, so own(), which
        // looks in the running clip itself, is not used here.
        auto* container = dynamic_cast<contract::GameContainer*>(h.main().runningGameClip());
        const auto page = container->gameMc().clip()->child<Clip>("MoreGames1");
        ASSERT_TRUE(page);
        EXPECT_EQ(page->currentFrame(), 1);
        EXPECT_EQ(h.text(page, "leveltxt"), "120");
        EXPECT_EQ(h.text(page, "Congscore"), "1000");
        EXPECT_EQ(page->child<Clip>("CongHome")->currentLabel(), "chineses");
        EXPECT_EQ(road::callsStartingWith("page.clearClock").size(), 1u) << "the page clip's clock stops";
        h.setRewardAside();
        ASSERT_TRUE(run::press(page->child("CongHome"), false));
        EXPECT_EQ(h.main().currentFrame(), kGameSelection);
    }
    {
        SCOPED_TRACE("container");
        Hosted h(road::kContainer);
        h.complete();
        h.dismissRateUs();
        const auto page = h.own("mcGameCong");
        ASSERT_TRUE(page);
        EXPECT_EQ(page->x(), 0);
        EXPECT_EQ(std::static_pointer_cast<Clip>(page)->currentFrame(), 1);
        EXPECT_EQ(h.text(page, "leveltxt"), "210");
        h.setRewardAside();
        ASSERT_TRUE(run::press(page->child("next_level"), false));
        // The next-level button moves from id 210 to 211 and leads straight on to the game page.
        EXPECT_EQ(h.main().ssst, 211);
        EXPECT_EQ(h.main().currentFrame(), kGamePage);
    }
    {
        SCOPED_TRACE("common-UI");
        Hosted h(road::kCommonUi);
        h.complete();
        h.dismissRateUs();
        const auto page = h.own("mcGameCong");
        ASSERT_TRUE(page);
        EXPECT_EQ(std::static_pointer_cast<Clip>(page)->currentFrame(), 2);
        EXPECT_FALSE(page->child("moreg")->visible());
        std::set<std::string> scores;
        // The score on this page is not a fixed number, so the test accepts a millionth-based
        // range: 1000000 / n rounded, for n from 140 to 150. That runs from 7143 for 140 down to
        // 6667 for 150.
        for (int n = 140; n <= 150; ++n) {
            scores.insert(std::to_string(static_cast<int>(std::lround(1000000.0 / n))));
        }
        EXPECT_TRUE(scores.count(h.text(page, "score1"))) << h.text(page, "score1");
        h.setRewardAside();
        // Cleared so that the single RATE event found below can come only from this press.
        h.level.run->recorder.clear();
        ASSERT_TRUE(run::press(page->child("CongRate"), false));
        EXPECT_EQ(h.level.run->recorder.matching("analytics RATE").size(), 1u);
        road::calls().clear();
        ASSERT_TRUE(run::press(page->child("playagnbtn2"), false));
        // Compares the whole list, so the order counts and an extra call fails the test too.
        EXPECT_EQ(road::calls(),
                  (std::vector<std::string>{"removeAll", "clearClock", "renewRecordHolder", "page empty"}));
    }
    {
        SCOPED_TRACE("renumbered");
        Hosted h(road::kRenumbered);
        road::calls().clear();
        h.complete();
        h.dismissRateUs();
        const auto page = h.own("mcGameCong");
        ASSERT_TRUE(page);
        EXPECT_EQ(std::static_pointer_cast<Clip>(page)->currentFrame(), 3);
        EXPECT_EQ(h.text(page, "levelNo"), "296");
        EXPECT_EQ(road::callsStartingWith("starFun1").size(), 1u);
        EXPECT_TRUE(page->child("mcNext")->visible());
        EXPECT_FALSE(page->child("mccs")->visible());
        h.setRewardAside();
        // The last id: no next level, the more-games button leads to the grid's more-games page.
        h.main().ssst = 324;
        h.complete();
        h.dismissRateUs();
        EXPECT_FALSE(page->child("mcNext")->visible());
        ASSERT_TRUE(run::press(page->child("mccs"), false));
        EXPECT_EQ(h.main().currentFrame(), kGameSelection);
        EXPECT_EQ(h.main().placedClip("gameselection")->child<Clip>("TotalLevel")->currentFrame(), 23);
    }
}

TEST(CompletePages, ALevelOnItsScorePageBringsTheBannerBackForAListedId) {
    Hosted h(road::kPackagedLevel);
    MainScreen& main = h.main();
    main.SessionNumber = 1;
    const auto banner = main.placedClip("newReleaseButton");
    road::FixturePlayer player(h.level);
    player.startNewGame();
    // The first two cases share id 35 and differ only in the level's page, which shows that the
    // score page is a condition of its own. The others stay on the score page and vary the id: 101
    // brings the banner, while 30, 40, 100 and 295 do not.
    const struct {
        int id;
        bool score;
        bool shown;
    } cases[] = {{35, true, true},   {35, false, false}, {30, true, false}, {40, true, false},
                 {100, true, false}, {101, true, true},  {295, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        player.game().gotoPage(c.score ? "cong" : "start");
        h.level.run->advance(10);
        main.outerfalse();
        main.ssst = c.id;
        main.shellHandle().promouter();
        EXPECT_EQ(banner->visible(), c.shown);
    }
}

TEST(CompletePages, RateUsOnEveryFifthIdUntilAStarAndSocialOnEveryEighth) {
    Hosted h(road::kPackagedLevel);
    MainScreen& main = h.main();
    const auto rate = main.placedClip("rateuspanel");
    const auto social = main.placedClip("SMc");
    // 40 divides by both 5 and 8, so both offers are due at once; 7 and 12 divide by neither.
    const struct {
        int id;
        bool rate;
        bool social;
    } cases[] = {
        {7, false, false}, {8, false, true}, {10, true, false}, {40, true, true}, {12, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The cases run in one shell, so whatever the case before has opened is closed first.
        // Otherwise a panel left open would pass for a new offer.
        rate->setVisible(false);
        main.socialPopup().socialclosefun();
        main.ssst = c.id;
        h.complete();
        EXPECT_EQ(rate->visible(), c.rate);
        // The count is tested first, so childAt(0) is not reached when the holder is empty.
        EXPECT_EQ(social->numChildren() == 1 && social->childAt(0)->visible(), c.social);
    }
    // 15 brings the offer, and pressing a star sets the remembered flag. 20 is a multiple of 5 as
    // well, so only that flag can keep the panel away the second time.
    main.ssst = 15;
    h.complete();
    h.claimReward();
    ASSERT_TRUE(run::press(rate->child("a4"), false));
    EXPECT_EQ(main.ULrateusstar11, 1);
    rate->setVisible(false);
    main.ssst = 20;
    h.complete();
    EXPECT_FALSE(rate->visible()) << "after a star the panel is not offered again";

    // 16 would normally bring the popup, being a multiple of 8. With all three flags set, the
    // holder has to stay empty.
    main.socA = main.socB = main.socC = true;
    main.socialPopup().socialclosefun();
    main.ssst = 16;
    h.complete();
    EXPECT_EQ(social->numChildren(), 0u) << "every social page visited";
}

TEST(CompletePages, StarterLevelsGetNoShellPageButTheCompletionSound) {
    Hosted h(road::kPackagedLevel);
    h.main().ssst = 291;
    h.level.run->sounds.clear();
    // Counted before the completion, so that a page added by the shell would show as one child
    // more.
    const std::size_t children = h.main().runningGameClip()->clip()->numChildren();
    h.complete();
    EXPECT_EQ(h.main().runningGameClip()->clip()->numChildren(), children);
    const auto& sounds = h.level.run->sounds.log();
    ASSERT_GE(sounds.size(), 2u);
    // The order matters: stopping everything after the completion sound had started would silence
    // it.
    EXPECT_EQ(sounds[0], "stopAll");
    EXPECT_EQ(sounds[1].rfind("play congSnd", 0), 0u);
    EXPECT_EQ(h.main().morframe1, 1) << "no tiles, so they do not move on";
}

} // namespace
} // namespace shell
