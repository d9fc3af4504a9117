// The coin economy without a stage: the panels are made from the shell's art, the main screen is a
// small host that records what the economy asks of it, and the wallet and lists are read back from
// the main save file by a second start over the same storage.
#include "economy/coin_economy.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/text_field.h"
#include "tests/support/shell_core_on.h"
#include "tests/support/storage_folder.h"
#include "tests/support/values.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace shell {
namespace {

using platform::Value;

using Core = run::ShellCoreOn<kGamePage>;

// The running level's game clip, recording the calls the shell makes on it.
class FakeGame : public contract::GameClip {
public:
    std::shared_ptr<platform::Clip> clip() override { return nullptr; }
    std::string currentLabel() const override { return "main1"; }
    Value sharedobjData() const override { return {}; }
    void sharedobjClear() override {}
    void clearClock() override {}
    void startClock() override {}
    bool pausevar() const override { return false; }
    void setPausevar(bool) override {}
    void removel() override {}
    void reattachInput() override {}
    void soundreset() override {}
    void gotoPage(const std::string&) override {}
    std::string scoreText() const override { return {}; }
    void showPopupLanguage(const std::string&) override {}
    void updateCoins() override { ++coinRefreshes; }
    void skipcoinfun(int n) override { skips.push_back(n); }
    void GlowVisFalseFun() override {}
    bool mcHintContainerVisible() const override { return false; }
    void tutorial_fun() override { ++tutorials; }
    void setVisible(bool) override {}

    // These three are what the tests read back: coin refreshes, tutorial calls and the puzzle
    // numbers passed to skipcoinfun, in call order.
    int coinRefreshes = 0;
    int tutorials = 0;
    std::vector<int> skips;
};

// Plays the main screen for the economy. Panels come from the shell's art so that their inner
// pages and text fields exist, while the plain holders are empty clips. The public members let a
// test swap or unload the level and count what was asked.
class Host : public CoinHost {
public:
    Host(ShellCore& core, const platform::ClassSpace& art) : core_(core), art_(art) {
        for (const char* holder : {"HMc", "HMc1", "SkMc", "EMc"}) {
            placed_[holder] = std::make_shared<platform::Clip>();
        }
        placed_["earnbtn1"] = art.create("FloatingCoins");
        placed_["mcSkipyes"] = art.create("skipyes_mc");
        placed_["mcWalkthrough"] = art.create("walkthrough_mc");
        placed_["skipvideocontainer"] = art.create("skipvideo_mc");
        // These three are placed from the start, so visibility alone tells whether they are open;
        // they have to begin hidden.
        for (const char* hidden : {"mcSkipyes", "mcWalkthrough", "skipvideocontainer"}) {
            placed_[hidden]->setVisible(false);
        }
        hint = made("hintMc1");
        puzzleHint = made("hintMc");
        skip = made("skip_mc");
        // The earn panel is not hidden here as the other three are. It still counts as closed at
        // first, because shown() also asks for a parent and the new panel has not been attached to
        // one.
        earn = art.create("store_mc");
    }

    std::shared_ptr<platform::Clip> placed(std::string_view name) override {
        const auto found = placed_.find(std::string(name));
        return found == placed_.end() ? nullptr : found->second;
    }
    std::shared_ptr<platform::Clip> hintPanel() override { return hint; }
    std::shared_ptr<platform::Clip> puzzleHintPanel() override { return puzzleHint; }
    std::shared_ptr<platform::Clip> skipPanel() override { return skip; }
    std::shared_ptr<platform::Clip> earnPanel() override { return earn; }
    // With loaded false the identity, the game clip and the skip target all become null together,
    // which is how a test takes the level away.
    const void* levelIdentity() override { return loaded ? current : nullptr; }
    contract::GameClip* levelGameClip() override { return loaded ? &game : nullptr; }
    contract::GameClip* skipTarget() override { return loaded ? &game : nullptr; }
    void clickSound() override { ++clicks; }
    // Each refresh also writes the main save, so a wallet change followed by a refresh survives a
    // restart. A change without one waits for another save, which the last test relies on.
    void refreshCoinDisplays() override {
        ++refreshes;
        core_.MainStorage();
    }
    // Adds to the entry of the current level id, so ssst has to be the paying level when this is
    // called. The list is then put back into sharedobj3, where a later start finds it.
    void countSpent(int coins) override {
        const auto entry = static_cast<std::size_t>(core_.ssst);
        core_.SpentCount.setAt(entry, core_.SpentCount.at(entry).asInt() + coins);
        core_.sharedobj3.set("SpentCount", core_.SpentCount);
    }
    void requestRewardedVideo() override { ++videoRequests; }
    bool advertsSupported() override { return true; }
    bool rewardedInterstitialLoaded() override { return interstitialLoaded; }
    void openAddress(const std::string& address) override { opened.push_back(address); }
    void earnPanelOpened() override {}
    void afterEarnPanelClosed() override {}

    // Needs art_ to be set already; the constructor calls it from its body, after the initializer
    // list.
    std::shared_ptr<platform::Clip> made(const char* className) {
        auto clip = art_.create(className);
        clip->setVisible(false);
        return clip;
    }

    std::shared_ptr<platform::Clip> hint, puzzleHint, skip, earn;
    FakeGame game;
    bool loaded = true;
    const void* current = &game; // the loaded level; another level is another address
    int otherLevel = 0;
    bool interstitialLoaded = false;
    int clicks = 0, refreshes = 0, videoRequests = 0;
    std::vector<std::string> opened;

private:
    ShellCore& core_;
    const platform::ClassSpace& art_;
    std::map<std::string, std::shared_ptr<platform::Clip>> placed_;
};

// For panels that get attached when they open: a null, hidden or unattached clip counts as closed.
// Clips that the host placed without a parent are checked by visible() instead.
bool shown(const std::shared_ptr<platform::Clip>& panel) {
    return panel && panel->visible() && panel->parent() != nullptr;
}

// What a spend callback heard: nothing, or one answer.
struct Answer {
    int calls = 0;
    std::optional<bool> paid;
    // The callback keeps a pointer to this object, so the Answer must stay where it is for as long
    // as the economy may still call it.
    contract::SpendCallback callback() {
        return [this](bool p) {
            ++calls;
            paid = p;
        };
    }
};

class Coins : public testing::Test {
protected:
    // The art is loaded once per test and shared by every start, while core, host and economy are
    // rebuilt each time.
    Coins() {
        art_->loadArtFolder(GAME_SOURCE_DIR "/resources/shell");
        start();
    }

    // A start of the app over the shared storage, read as the page "declaration" does.
    void start() {
        // The economy refers to the host and the core, and the host to the core, so they are
        // dropped in that order before a new core is made. Only what reached the storage carries
        // over; open panels, counters and pending requests are gone.
        economy.reset();
        host.reset();
        core = std::make_unique<Core>(storage_->storage());
        run::startUp(*core, {.appVersion = "1.0", .walkthroughPageA = "https://walk.example/"});
        core->languge = "english";
        host = std::make_unique<Host>(*core, *art_);
        economy = std::make_unique<CoinEconomy>(*core, *host);
    }
    // Changes only the running core. Until something saves, a restart brings back the earlier
    // wallet.
    void level(int id, int wallet) {
        core->ssst = id;
        core->totalCoins = wallet;
    }
    // The inner page of a container, or the panel's own page.
    static int page(const std::shared_ptr<platform::Clip>& panel, const char* inner = nullptr) {
        // A missing panel page reads as 0, which can't be confused with a real one because frames
        // count from 1.
        const auto clip = inner ? panel->child<platform::Clip>(inner) : panel;
        return clip ? clip->currentFrame() : 0;
    }
    static std::string text(const std::shared_ptr<platform::Clip>& in, const char* path) {
        const auto field = in->child<platform::TextField>(path);
        return field ? field->text() : "<none>";
    }
    // A rewarded video's five coins, then the return.
    void rewardedVideo(int coins = ShellConstants::WATCH_VIDEO_COINS) {
        core->totalCoins += coins;
        economy->checkYouHaveEnoughCoins();
    }

    // A new install: an empty storage folder, then a start.
    void freshInstall() {
        storage_ = std::make_unique<run::StorageFolder>();
        start();
    }

    // Declaration order matters at the end of a test: economy, host and core are destroyed before
    // the art and the storage they use.
    std::unique_ptr<run::StorageFolder> storage_ = std::make_unique<run::StorageFolder>();
    std::shared_ptr<platform::ClassSpace> art_ = std::make_shared<platform::ClassSpace>("shell");
    std::unique_ptr<Core> core;
    std::unique_ptr<Host> host;
    std::unique_ptr<CoinEconomy> economy;
};

// The rows sit on both sides of each price step. Skipping costs 10 up to level 5, 20 from 6 and 25
// from 26; the solution video stays at 20 after its first step; the walkthrough costs nothing at
// 290, 292 and 294 but 100 at 289 and 295.
TEST(CoinPrices, FollowTheCurrentLevelId) {
    struct Row {
        int id, skip, video, walkthrough;
    };
    for (const Row& r :
         {Row{1, 10, 10, 100}, Row{5, 10, 10, 100}, Row{6, 20, 20, 100}, Row{25, 20, 20, 100},
          Row{26, 25, 20, 100}, Row{289, 25, 20, 100}, Row{290, 25, 20, 0}, Row{292, 25, 20, 0},
          Row{294, 25, 20, 0}, Row{295, 25, 20, 100}, Row{324, 25, 20, 100}}) {
        EXPECT_EQ(coins::skipPrice(r.id), r.skip) << r.id;
        EXPECT_EQ(coins::skipVideoPrice(r.id), r.video) << r.id;
        EXPECT_EQ(coins::walkthroughPrice(r.id), r.walkthrough) << r.id;
    }
    // The join has no separator: level 12 hint 3 and level 1 hint 23 are one payment.
    EXPECT_EQ(coins::paymentKey(12, 3), coins::paymentKey(1, 23));
    EXPECT_TRUE(coins::listHolds(shelltest::list({Value(123)}), "123")) << "keys saved as numbers";
    EXPECT_TRUE(coins::isWebAddress("HTTPS://a.example/x"));
    for (const char* refused : {"", "https://", "mailto:a@b.example", "file:///etc/passwd", "javascript:x"}) {
        EXPECT_FALSE(coins::isWebAddress(refused)) << refused;
    }
}

// The hint charge panel, case by case, with what a restart reads back.
TEST_F(Coins, HintChargePanelAnswersChargesAndSaves) {
    enum class Press { None, Confirm, Close };
    struct Case {
        const char* name;
        int wallet;
        bool owned; // the key is in SarrShownHint already
        bool dontShow;
        Press press;
        // Empty means that the level has heard nothing yet, which differs from false, the answer
        // given when a panel is closed.
        std::optional<bool> answer;
        int walletAfter;
        int pageShown; // 0: no panel left open
        bool earnPanel;
    };
    // A hint costs 5 here, so 50 becomes 45, 5 is just enough and 4 is short. An owned key is
    // answered true before the wallet matters, and dontShow skips the question but not the price:
    // a short wallet still opens the panel on page 2.
    const Case cases[] = {
        {"payable, confirmed", 50, false, false, Press::Confirm, true, 45, 0, false},
        {"payable, closed", 50, false, false, Press::Close, false, 50, 0, false},
        {"payable, left open", 50, false, false, Press::None, std::nullopt, 50, 1, false},
        {"short wallet", 4, false, false, Press::None, std::nullopt, 4, 2, false},
        {"short wallet, confirm opens the earn panel", 4, false, false, Press::Confirm, std::nullopt, 4, 2,
         true},
        {"owned key, short wallet", 4, true, false, Press::None, true, 4, 0, false},
        {"owned key, full wallet", 7, true, false, Press::None, true, 7, 0, false},
        {"don't show, charged at once", 5, false, true, Press::None, true, 0, 0, false},
        {"don't show, short wallet", 4, false, true, Press::None, std::nullopt, 4, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshInstall();
        level(7, c.wallet);
        // Set in the running core and in the saved object alike, so that the economy sees it now
        // and the restart below can read it back.
        core->dontshow_hintvar = c.dontShow;
        core->sharedobj3.set("dontshow_hintvar", c.dontShow);
        if (c.owned) {
            // Key 73 is level 7 joined with hint 3, the same pair that the request below asks for.
            core->SarrShownHint.push("73");
            core->sharedobj3.set("SarrShownHint", core->SarrShownHint);
        }
        // Saves the starting wallet. Cases that charge nothing may not save by themselves, and the
        // restart could then not find the amount they expect.
        core->MainStorage();
        Answer heard;
        economy->deductHint1PuzzleCoins(heard.callback(), 3, 0);
        if (c.press == Press::Confirm) {
            economy->hintPanelPress("btnConfirm");
        } else if (c.press == Press::Close) {
            economy->hintPanelPress("btnClose");
        }
        EXPECT_LE(heard.calls, 1);
        EXPECT_EQ(heard.paid, c.answer);
        EXPECT_EQ(core->totalCoins, c.walletAfter);
        // The page counts only while the panel is open; a closed panel may still stand on its last
        // page, so it is read as 0.
        EXPECT_EQ(shown(host->hint) ? page(host->hint, "mcHint11Puzzle") : 0, c.pageShown);
        EXPECT_EQ(shown(host->earn), c.earnPanel);
        if (c.earnPanel) {
            EXPECT_EQ(core->selectedState, ShellConstants::Hint1_PUZZLE_EARN_COINS);
        }
        // A true answer is not the same as a charge: an owned key answers true with the wallet
        // untouched, so the two are worked out separately for the checks after the restart.
        const bool charged = c.walletAfter < c.wallet;
        const bool answeredTrue = c.answer == true;

        // Everything below is read from the save by a new core. The key is stored if it was owned
        // or paid for, the spent count grows only with a charge, and a true answer of either sort
        // leaves hintvar and dontshow_hintvar set.
        start();
        EXPECT_EQ(core->totalCoins, c.walletAfter) << "restarted";
        EXPECT_EQ(coins::listHolds(core->SarrShownHint, "73"), c.owned || charged);
        EXPECT_EQ(core->SpentCount.at(7).asInt(), charged ? 5 : 0);
        EXPECT_EQ(core->hintvar, answeredTrue);
        EXPECT_EQ(core->dontshow_hintvar, answeredTrue || c.dontShow);
    }
}

// Kind 2 stores its key in ZSarrShownHint, kind 0 in SarrShownHint. The price takes the wallet
// from 5 to 0 while an interstitial is loaded, and entry 3 of arrRewInstEnabled then holds the
// level's own id.
TEST_F(Coins, HintKindChoosesItsListAndAnEmptiedWalletIsMarked) {
    level(3, 5);
    host->interstitialLoaded = true;
    Answer heard;
    economy->deductHint1PuzzleCoins(heard.callback(), 5, 2);
    economy->hintPanelPress("btnConfirm");
    EXPECT_EQ(heard.paid, true);
    EXPECT_TRUE(coins::listHolds(core->ZSarrShownHint, "35"));
    EXPECT_FALSE(coins::listHolds(core->SarrShownHint, "35"));
    EXPECT_EQ(core->arrRewInstEnabled.at(3).asInt(), 3);
    EXPECT_EQ(host->game.coinRefreshes, 1);
    // A kind-0 key does not make the same number free in the other list.
    Answer again;
    // The wallet is now 0 and key 35 stands only in ZSarrShownHint, so this request finds nothing
    // owned and lands on the short-wallet page without an answer.
    economy->deductHint1PuzzleCoins(again.callback(), 5, 0);
    EXPECT_FALSE(again.paid.has_value());
    EXPECT_EQ(page(host->hint, "mcHint11Puzzle"), 2);
}

TEST_F(Coins, HintCloseShowsTheFloatingButtonOnlyUpTo101AndTheBoxTogglesTheFlag) {
    for (int id : {101, 102}) {
        start();
        level(id, 50);
        // The callback is empty on purpose: closing the panel has to work when nobody waits for
        // the answer. The floating button is hidden while the panel is open.
        economy->deductHint1PuzzleCoins({}, 1, 0);
        EXPECT_FALSE(host->placed("earnbtn1")->visible());
        economy->hintPanelPress("chk_box");
        EXPECT_TRUE(core->dontshow_hintvar);
        economy->hintPanelPress("chk_box");
        EXPECT_FALSE(core->dontshow_hintvar);
        economy->hintPanelPress("btnClose");
        EXPECT_EQ(host->placed("earnbtn1")->visible(), id <= 101) << id;
        EXPECT_FALSE(shown(host->hint));
    }
}

// Two payments of 5 take 12 down to 2, and the third request is short. The same hint is sold twice
// because no key is kept, and hintvar stays false, unlike after a paid hint of the other panel.
TEST_F(Coins, PuzzleHintIsChargedEveryTimeAndRemembersNothing) {
    level(7, 12);
    Answer first, second, third;
    economy->deductHintPuzzleCoins(first.callback());
    // The outer clip's page 2 holds the question; the inner mcHintPuzzle tells payable (1) from
    // short (2).
    EXPECT_EQ(page(host->puzzleHint), 2);
    EXPECT_EQ(page(host->puzzleHint, "mcHintPuzzle"), 1);
    economy->puzzleHintPanelPress("btnConfirm");
    economy->deductHintPuzzleCoins(second.callback());
    economy->puzzleHintPanelPress("btnConfirm");
    EXPECT_EQ(first.paid, true);
    EXPECT_EQ(second.paid, true);
    EXPECT_EQ(core->totalCoins, 2);
    EXPECT_FALSE(core->hintvar);
    economy->deductHintPuzzleCoins(third.callback());
    EXPECT_EQ(page(host->puzzleHint, "mcHintPuzzle"), 2);
    economy->puzzleHintPanelPress("btnClose");
    EXPECT_EQ(third.paid, false);
    start();
    // Both payments of 5 were counted, and the count reached the save.
    EXPECT_EQ(core->SpentCount.at(7).asInt(), 10);
}

// The answer arrives within the call itself, with no panel and no press, and the 3 coins stay.
TEST_F(Coins, ReduceHintAnswersAtOnceForNothing) {
    level(250, 3);
    Answer heard;
    economy->reduceHint(heard.callback());
    EXPECT_EQ(heard.paid, true);
    EXPECT_EQ(core->totalCoins, 3);
}

TEST_F(Coins, SkipDialogForwardsOnlyAYesForOneToFiveToTheLevelThatAsked) {
    struct Case {
        int puzzle;
        const char* button;
        bool sameLevel;
        std::vector<int> heard;
    };
    // Puzzles 1 and 5 are the ends of the accepted range, 0 and 6 lie just outside it. The dialog
    // closes in every case, whether or not the level is told.
    for (const Case& c :
         {Case{1, "yes_btn", true, {1}}, Case{5, "yes_btn", true, {5}}, Case{2, "no_btn", true, {}},
          Case{6, "yes_btn", true, {}}, Case{0, "yes_btn", true, {}}, Case{3, "yes_btn", false, {}}}) {
        start();
        level(1, 50);
        economy->deductSkipPuzzleCoinsAsk(c.puzzle);
        EXPECT_TRUE(host->placed("mcSkipyes")->visible());
        if (!c.sameLevel) {
            // Unloading makes the level's identity null between the question and the press, so the
            // yes no longer belongs to the level that asked.
            host->loaded = false;
        }
        economy->skipDialogPress(c.button);
        EXPECT_FALSE(host->placed("mcSkipyes")->visible());
        EXPECT_EQ(host->game.skips, c.heard) << c.puzzle << " " << c.button;
    }
}

// Level 6 asks 20, so the wallet goes 50, 30, 10 and the third request is short. Paying for puzzle
// 2 twice charges twice and counts 40, yet the list keeps a single key 62.
TEST_F(Coins, SkipChargePanelPaysAtTheLevelsPriceAndRecordsTheKeyOnce) {
    level(6, 50);
    Answer first, second, closed;
    economy->deductSkipPuzzleCoins(2, first.callback());
    EXPECT_EQ(page(host->skip), 2);
    EXPECT_EQ(page(host->skip, "mcSkipPuzzle"), 1);
    EXPECT_EQ(text(host->skip, "mcSkipPuzzle.txt1.num"), "20");
    economy->skipPanelPress("btnConfirm");
    economy->deductSkipPuzzleCoins(2, second.callback());
    economy->skipPanelPress("btnConfirm");
    economy->deductSkipPuzzleCoins(3, closed.callback());
    EXPECT_EQ(page(host->skip, "mcSkipPuzzle"), 2) << "10 coins left";
    economy->skipPanelPress("btnClose");
    EXPECT_EQ(first.paid, true);
    EXPECT_EQ(second.paid, true);
    EXPECT_EQ(closed.paid, false);
    start();
    EXPECT_EQ(core->totalCoins, 10);
    EXPECT_EQ(core->SSKarrShownHint.size(), 1u);
    EXPECT_TRUE(coins::listHolds(core->SSKarrShownHint, "62"));
    EXPECT_EQ(core->SpentCount.at(6).asInt(), 40);
}

TEST_F(Coins, SolutionVideoIsPaidOnceThenOpensFree) {
    level(1, 50);
    // Addresses are held by level and then by puzzle; without one at this place the panel would
    // not open.
    core->arrskipvideoUrl.at(1).setAt(1, "https://video.example/1-1");
    economy->deductskipvideoCoins(1);
    const auto panel = host->placed("skipvideocontainer");
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(page(panel), 1);
    EXPECT_EQ(text(panel, "txt1.num"), "10");
    // Paying does three things at once: it takes the level's 10 coins, closes the panel and opens
    // the address. That is the first of the two addresses expected below.
    economy->videoPanelPress("btnConfirm");
    EXPECT_EQ(core->totalCoins, 40);
    EXPECT_FALSE(panel->visible());
    economy->deductskipvideoCoins(1);
    EXPECT_EQ(page(panel), 3);
    // Page 3 answers to btnConfirm2 only. The payment button of page 1 must do nothing here, or an
    // owned video would be charged again.
    economy->videoPanelPress("btnConfirm");
    EXPECT_EQ(core->totalCoins, 40) << "the owned page has no payment";
    economy->videoPanelPress("btnConfirm2");
    EXPECT_EQ(host->opened,
              (std::vector<std::string>{"https://video.example/1-1", "https://video.example/1-1"}));
    start();
    EXPECT_EQ(core->totalCoins, 40);
    EXPECT_EQ(core->arrPuzzleEnabled.at(1).at(1).asInt(), 1);
    EXPECT_EQ(core->SpentCount.at(1).asInt(), 0) << "videos are not counted";
}

// The wallet of 50 covers the video at level 6, so the price is not what keeps that panel shut.
// The walkthrough would cost 100, but a short wallet alone would still show its panel on page 2;
// the address check therefore has to come first.
TEST_F(Coins, VideoOrWalkthroughWithoutAWebAddressShowsAndChargesNothing) {
    level(6, 50);
    for (const char* address : {"", "mailto:a@b.example", "file:///x"}) {
        core->arrskipvideoUrl.at(6).setAt(2, address);
        economy->deductskipvideoCoins(2);
        EXPECT_FALSE(host->placed("skipvideocontainer")->visible()) << address;
        core->arrWalkthroughUrl.setAt(6, address);
        economy->deductWalkthroughCoins();
        EXPECT_FALSE(host->placed("mcWalkthrough")->visible()) << address;
    }
    EXPECT_EQ(core->totalCoins, 50);
    EXPECT_TRUE(host->opened.empty());
}

TEST_F(Coins, WalkthroughIsFreeForTheStarterIdsAndOneHundredElsewhere) {
    const auto panel = host->placed("mcWalkthrough");
    // A wallet of 0 shows that the free page depends on the id alone. Its button still records the
    // level in arrWalkthroughEnabled, with the id itself as the value.
    level(292, 0);
    core->arrWalkthroughUrl.setAt(292, "https://walk.example/L2");
    economy->deductWalkthroughCoins();
    EXPECT_EQ(page(panel), 3);
    economy->walkthroughPanelPress("btnConfirm2");
    EXPECT_EQ(core->arrWalkthroughEnabled.at(292).asInt(), 292);

    // 120 less the price of 100 leaves 20, too little for a second purchase, so page 3 afterwards
    // must come from the stored entry.
    level(3, 120);
    economy->deductWalkthroughCoins();
    EXPECT_EQ(page(panel), 1);
    EXPECT_EQ(text(panel, "txt1.num"), "100");
    economy->walkthroughPanelPress("btnConfirm");
    EXPECT_EQ(core->totalCoins, 20);
    economy->deductWalkthroughCoins();
    EXPECT_EQ(page(panel), 3) << "bought for good";
    EXPECT_EQ(host->opened, (std::vector<std::string>{"https://walk.example/L2", "https://walk.example/3"}));
    start();
    EXPECT_EQ(core->totalCoins, 20);
    EXPECT_EQ(core->arrWalkthroughEnabled.at(3).asInt(), 3);
    EXPECT_EQ(core->SpentCount.at(3).asInt(), 0);
}

// Each pending spend after one rewarded video: its panel back on the payable page, or closed.
TEST_F(Coins, ReturnAfterEarningBringsBackThePendingSpend) {
    // Skip in level 6 with 15 coins.
    level(6, 15);
    Answer skip;
    economy->deductSkipPuzzleCoins(4, skip.callback());
    economy->skipPanelPress("btnConfirm");
    EXPECT_TRUE(shown(host->earn));
    EXPECT_EQ(core->selectedState, ShellConstants::SKIP_PUZZLE_EARN_COINS);
    // The 5 coins bring 15 to exactly the 20 that level 6 asks, and a wallet equal to the price is
    // enough.
    rewardedVideo();
    EXPECT_FALSE(shown(host->earn));
    EXPECT_EQ(page(host->skip, "mcSkipPuzzle"), 1);
    economy->skipPanelPress("btnConfirm");
    EXPECT_EQ(skip.paid, true);
    EXPECT_EQ(core->totalCoins, 0);
    EXPECT_EQ(core->selectedState, ShellConstants::SKIP_PUZZLE_EARN_COINS) << "the code stays";
    // The wallet again holds 20 and the code still points at the skip, so only the stored key
    // keeps the panel from coming back.
    rewardedVideo(20);
    EXPECT_FALSE(shown(host->skip)) << "a skipped puzzle is not sold again";
    EXPECT_EQ(skip.calls, 1);
    core->totalCoins = 0;

    // Hint with an empty wallet: both panels close and the level hears nothing.
    Answer hint;
    economy->deductHint1PuzzleCoins(hint.callback(), 1, 0);
    economy->hintPanelPress("btnConfirm");
    // The hint differs from the skip: 5 coins would pay for it, but the return closes its panel
    // without charging, and the level has to ask again.
    rewardedVideo();
    EXPECT_FALSE(shown(host->earn));
    EXPECT_FALSE(shown(host->hint));
    EXPECT_EQ(hint.calls, 0);
    EXPECT_EQ(core->totalCoins, 5);

    // The hint panel's own video button, the earn panel never opened.
    core->totalCoins = 0;
    Answer direct;
    economy->deductHint1PuzzleCoins(direct.callback(), 2, 0);
    economy->hintPanelPress("btnConfirm_ADS");
    EXPECT_EQ(host->videoRequests, 1);
    rewardedVideo();
    EXPECT_FALSE(shown(host->hint));
    EXPECT_EQ(direct.calls, 0);

    // Walkthrough with 60 coins: back on its payable page once the wallet holds 100.
    core->totalCoins = 60;
    economy->deductWalkthroughCoins();
    economy->walkthroughPanelPress("btnConfirm");
    EXPECT_EQ(core->selectedState, ShellConstants::ENABLE_WALKTHROUGH_COINS);
    // 60 and 5 make 65, still under 100, so both panels stay as they were. The next 35 reach the
    // price exactly.
    rewardedVideo();
    EXPECT_TRUE(shown(host->earn)) << "still short";
    EXPECT_EQ(page(host->placed("mcWalkthrough")), 2);
    rewardedVideo(35);
    EXPECT_FALSE(shown(host->earn));
    EXPECT_EQ(page(host->placed("mcWalkthrough")), 1);

    // Video in level 6 with 5 coins: after one video both panels are gone.
    core->totalCoins = 5;
    core->arrskipvideoUrl.at(6).setAt(2, "https://video.example/6-2");
    economy->deductskipvideoCoins(2);
    economy->videoPanelPress("btnConfirm");
    // The video panel closes itself as the earn panel opens, whereas the skip and walkthrough
    // panels stay open beneath it.
    EXPECT_FALSE(host->placed("skipvideocontainer")->visible());
    EXPECT_TRUE(shown(host->earn));
    // 5 and 10 make 15, less than the 20 asked here. The earn panel closes all the same, and the
    // video panel isn't brought back.
    rewardedVideo(10);
    EXPECT_FALSE(shown(host->earn));
    EXPECT_FALSE(host->placed("skipvideocontainer")->visible());

    // Just earning: the panel stays open after a grant until it is closed.
    economy->earnCoins(ShellConstants::JUST_EARN_COINS);
    rewardedVideo();
    EXPECT_TRUE(shown(host->earn));
    EXPECT_EQ(text(host->earn, "txtCoins"), "20");
    // Closing the earn panel in level 1 starts the tutorial once; the earlier steps ran in level 6
    // and added nothing to the count.
    core->ssst = 1;
    economy->earnPanelPress("btnClose");
    EXPECT_FALSE(shown(host->earn));
    EXPECT_EQ(host->game.tutorials, 1);
}

// A spend panel closed after a visit of the earn-coins panel leaves its code; a later return (a
// rewarded video watched from elsewhere) that finds the wallet at the price brings the panel back on
// its payable page, for the same request.
TEST_F(Coins, AClosedPanelsCodeStaysAndALaterReturnBringsItBack) {
    using Panel = std::function<std::shared_ptr<platform::Clip>(Host&)>;
    struct Case {
        const char* name;
        // Each wallet is one video short of its price at level 6: 15 and 5 make 20, 95 and 5 make
        // 100. The return therefore finds exactly enough.
        int wallet;
        std::function<void(CoinEconomy&, Answer&)> askAndClose; // short: to the earn panel, both closed
        int code;
        Panel panel;
        const char* inner;
    };
    const Case cases[] = {
        {"skip", 15,
         [](CoinEconomy& e, Answer& heard) {
             e.deductSkipPuzzleCoins(4, heard.callback());
             e.skipPanelPress("btnConfirm");
             e.earnPanelPress("btnClose");
             e.skipPanelPress("btnClose");
         },
         ShellConstants::SKIP_PUZZLE_EARN_COINS, [](Host& h) { return h.skip; }, "mcSkipPuzzle"},
        {"walkthrough", 95,
         [](CoinEconomy& e, Answer&) {
             e.deductWalkthroughCoins();
             e.walkthroughPanelPress("btnConfirm");
             e.earnPanelPress("btnClose");
             e.walkthroughPanelPress("btnClose");
         },
         ShellConstants::ENABLE_WALKTHROUGH_COINS, [](Host& h) { return h.placed("mcWalkthrough"); },
         nullptr},
        {"solution video", 15,
         [](CoinEconomy& e, Answer&) {
             e.deductskipvideoCoins(2);
             e.videoPanelPress("btnConfirm");
             e.earnPanelPress("btnClose");
         },
         ShellConstants::ENABLE_SKIPVIDEO_COINS, [](Host& h) { return h.placed("skipvideocontainer"); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshInstall();
        level(6, c.wallet);
        core->arrskipvideoUrl.at(6).setAt(2, "https://video.example/6-2");
        Answer heard;
        c.askAndClose(*economy, heard);
        const auto panel = c.panel(*host);
        EXPECT_FALSE(panel->visible());
        EXPECT_FALSE(shown(host->earn));
        EXPECT_EQ(core->selectedState, c.code) << "the code stays";
        rewardedVideo();
        EXPECT_TRUE(panel->visible());
        EXPECT_EQ(page(panel, c.inner), 1) << "payable";
        if (c.code == ShellConstants::SKIP_PUZZLE_EARN_COINS) {
            // The skip's own request came back with it: paying now answers the level that was told no.
            EXPECT_EQ(heard.paid, false);
            economy->skipPanelPress("btnConfirm");
            // The first call was the false sent when the panel was closed, the second is the true
            // after paying. A level's callback must accept a later yes after a no.
            EXPECT_EQ(heard.calls, 2);
            EXPECT_EQ(heard.paid, true);
            EXPECT_EQ(core->totalCoins, 0);
        }
    }
}

TEST_F(Coins, ALeftLevelHearsNothingAndLeavesNothingPending) {
    level(6, 15);
    Answer skip;
    economy->deductSkipPuzzleCoins(1, skip.callback());
    economy->skipPanelPress("btnConfirm");
    ASSERT_EQ(core->selectedState, ShellConstants::SKIP_PUZZLE_EARN_COINS);
    // The level is still loaded when the economy is told. This clears the pending code and closes
    // both panels without calling the callback.
    economy->levelLeft();
    host->loaded = false;
    EXPECT_EQ(core->selectedState, ShellConstants::JUST_EARN_COINS);
    EXPECT_FALSE(shown(host->skip));
    EXPECT_FALSE(shown(host->earn));

    // In the next level a grant opens nothing of the old request.
    host->loaded = true;
    host->current = &host->otherLevel;
    // 15 and 5 make the 20 that the old skip asked for, so the panel would have a reason to return
    // if the request had been kept.
    rewardedVideo();
    EXPECT_FALSE(shown(host->skip));
    EXPECT_EQ(skip.calls, 0);

    // A panel still open when its level is gone answers nobody.
    Answer hint;
    // The wallet of 20 covers this hint, so the missing answer comes from the unloaded level and
    // not from a short wallet.
    economy->deductHint1PuzzleCoins(hint.callback(), 1, 0);
    host->loaded = false;
    economy->hintPanelPress("btnConfirm");
    EXPECT_EQ(hint.calls, 0);
}

// A level's own charge (a puzzle-hint page) is neither counted as spent nor saved: the shell's next save
// stores the wallet. A wallet the level sets is counted and saved.
TEST_F(Coins, ALevelsOwnChargeWaitsForTheNextSaveAndIsNotCounted) {
    level(9, 12);
    core->MainStorage();
    // 13 is one more than the wallet holds. The refusal leaves the 12 coins whole, as the next
    // charge down to 7 shows.
    EXPECT_FALSE(economy->spendCoins(13));
    EXPECT_TRUE(economy->spendCoins(5));
    EXPECT_EQ(core->totalCoins, 7);
    start();
    EXPECT_EQ(core->totalCoins, 12) << "not saved by the charge";
    // The restart made a new core, so the level id and wallet are set again before the charge is
    // repeated, this time with a save after it.
    level(9, 12);
    ASSERT_TRUE(economy->spendCoins(5));
    core->MainStorage();
    start();
    EXPECT_EQ(core->totalCoins, 7) << "the next save stores it";
    EXPECT_EQ(core->SpentCount.at(9).asInt(), 0) << "no spent-coins count";
    level(9, 7);
    // What counts as spent is the drop from the old wallet to the new one: 7 to 2 adds 5 to the
    // entry of level 9.
    economy->setTotalCoins(2);
    start();
    EXPECT_EQ(core->totalCoins, 2);
    EXPECT_EQ(core->SpentCount.at(9).asInt(), 5);
}

} // namespace
} // namespace shell
