// Going to the background and coming back: on the start-up pages, on the home page and over a
// running test level of each id family, with the continue popup and the pause popup.
#include "contract/level_module.h"
#include "platform/core/amf3.h"
#include "shell/language_choice.h"
#include "tests/shell/press.h"
#include "tests/shell/shell_run.h"
#include "tests/support/value_print.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace shell {

// The level host's hand-over of a running level, without loading one.
struct LifecycleTestAccess {
    static void host(MainScreen& main, std::shared_ptr<contract::LevelRoot> root) {
        main.hostedLevel_ = std::move(root);
    }
    static void hostInContainer(MainScreen& main, std::shared_ptr<contract::GameClip> container,
                                std::shared_ptr<contract::GameClip> pageClip) {
        main.hostedContainer_ = std::move(container);
        main.hostedPageClip_ = std::move(pageClip);
    }
};

namespace {

using platform::Clip;
using platform::Pointer;
using platform::Value;
using run::press;
using run::ShellRun;
using run::StorageFolder;

// A level's game clip (or container, or page clip) as the shell sees it: a clip that fills the level
// holder, a 1-second clock on it that counts while not paused, view navigation armed under the
// level's own press kind, and a list of what the shell asked of it (with "stopAll" where the shell
// stopped every sound in between, once given the sound log).
class FakeGame : public contract::GameClip {
public:
    explicit FakeGame(Pointer press) : clip_(std::make_shared<Clip>()), press_(press) {
        clip_->setSize({1280, 720});
        clip_->on(press_, "zoomFun", [this] { ++views; });
        record.set("saved", true);
    }

    std::string page = "main1";
    Value record = Value::record();
    int seconds = 0;
    int views = 0;
    mutable std::vector<std::string> calls;

    void startTheGame() {
        clock_ = clip_->every(1000, [this] { tick(); });
    }
    bool armedUnder(Pointer event) const { return clip_->hasListener(event, "zoomFun"); }
    void listenTo(const platform::SoundRecorder& log) {
        sounds_ = &log;
        soundsSeen_ = log.log().size();
    }

    std::shared_ptr<Clip> clip() override { return clip_; }
    std::string currentLabel() const override { return page; }
    Value sharedobjData() const override {
        note("store");
        return record;
    }
    void sharedobjClear() override {}
    void clearClock() override {
        note("clearClock");
        clip_->cancelTimer(clock_);
        clock_ = 0;
    }
    void startClock() override {
        note("startClock");
        clip_->cancelTimer(clock_);
        clock_ = clip_->every(1000, [this] { tick(); });
    }
    bool pausevar() const override { return paused_; }
    void setPausevar(bool paused) override {
        note(paused ? "pause" : "unpause");
        paused_ = paused;
    }
    void removel() override {
        note("removel");
        clip_->off(press_, "zoomFun");
    }
    void reattachInput() override {
        note("reattachInput");
        clip_->on(press_, "zoomFun", [this] { ++views; });
    }
    void soundreset() override {
        note("soundreset");
        paused_ = false;
    }
    void gotoPage(const std::string& label) override { page = label; }
    std::string scoreText() const override { return ""; }
    void showPopupLanguage(const std::string&) override {}
    void updateCoins() override {}
    void skipcoinfun(int) override {}
    void GlowVisFalseFun() override {}
    bool mcHintContainerVisible() const override { return false; }
    void tutorial_fun() override {}
    void setVisible(bool visible) override { clip_->setVisible(visible); }

private:
    void note(const char* call) const {
        if (sounds_ != nullptr) {
            const auto& log = sounds_->log();
            for (std::size_t i = std::min(soundsSeen_, log.size()); i < log.size(); ++i) {
                if (log[i] == "stopAll") {
                    calls.push_back("stopAll");
                }
            }
            soundsSeen_ = log.size();
        }
        calls.push_back(call);
    }
    void tick() {
        if (!paused_) {
            ++seconds;
        }
    }
    std::shared_ptr<Clip> clip_;
    Pointer press_;
    platform::TimerId clock_ = 0;
    bool paused_ = false;
    const platform::SoundRecorder* sounds_ = nullptr;
    mutable std::size_t soundsSeen_ = 0;
};

class FakeRoot : public contract::LevelRoot {
public:
    explicit FakeRoot(Pointer press)
        : game(std::make_shared<FakeGame>(press)), display_(std::make_shared<Clip>()) {
        display_->addChild(game->clip());
    }
    void getAccess(contract::ShellHandle&, Value, const std::string&) override {}
    int WalkThrough_url_no() const override { return 0; }
    void setWalkThrough_url_no(int) override {}
    contract::GameClip& gameMc() override { return *game; }
    std::shared_ptr<Clip> display() override { return display_; }

    std::shared_ptr<FakeGame> game;

private:
    std::shared_ptr<Clip> display_;
};

Value decodeFile(StorageFolder& folder, const std::string& name) {
    return platform::amf3::decode(folder.storage().read(name).valueOr({})).valueOr(Value());
}

int count(const std::vector<std::string>& log, std::string_view prefix) {
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const std::string& line) { return line.starts_with(prefix); }));
}

bool shown(const MainScreen& main, const char* popup) {
    return main.placedClip(popup)->visible();
}

// A start that has once confirmed a language, on the home page.
class Background : public ::testing::Test {
protected:
    Background() {
        {
            ShellRun first(folder);
            EXPECT_GT(first.runUntilFrame(kLangPage), -1);
            first.main->language().firstContinue();
        }
        run = std::make_unique<ShellRun>(folder);
        // No interstitial: entering the game page would show it before the test level runs.
        run->behaviours.setValue("adverts.interstitial.fills", false);
        EXPECT_GT(run->runUntilFrame(kGameSelection), -1);
    }
    MainScreen& main() { return *run->main; }

    // A level of this id running on the game page, hosted by its family.
    std::shared_ptr<FakeRoot> hostLevel(int id, Pointer press = Pointer::Down) {
        main().ssst = id;
        main().gotoAndStop("game page");
        auto root = std::make_shared<FakeRoot>(press);
        main().placedClip("MC1")->addChild(root->display());
        LifecycleTestAccess::host(main(), root);
        root->game->startTheGame();
        return root;
    }

    StorageFolder folder;
    std::unique_ptr<ShellRun> run;
};

TEST(BackgroundDuringStartUp, QuitsBeforeTheChainHasPassedPurchaseAndSavesFromPurchaseOn) {
    struct Case {
        int frame;
        bool quits;
        bool saves;
    };
    const Case cases[] = {{kLogoFrame, true, false},  {kDeclaration, true, false}, {kPurchase, true, true},
                          {kGanalytics, false, true}, {kCoremob, false, true},     {kLangPage, false, true}};
    for (const Case& c : cases) {
        StorageFolder folder;
        ShellRun run(folder);
        ASSERT_GT(run.runUntilFrame(c.frame), -1) << c.frame;
        run.main->bgsoundoff = false; // a flag that only the background handling would store
        const auto before = folder.storage().read(kMainSaveFile).valueOr({});
        run.main->deActivate();
        EXPECT_EQ(run.exitRequested(), c.quits) << c.frame;
        EXPECT_EQ(folder.storage().read(kMainSaveFile).valueOr({}) != before, c.saves) << c.frame;
        if (c.saves) {
            EXPECT_EQ(decodeFile(folder, kMainSaveFile).get("bgsoundoff"), Value(false)) << c.frame;
        }
        EXPECT_EQ(shown(*run.main, "popupMc"), c.frame >= kPurchase) << c.frame;
        if (!c.quits) {
            const int frame = run.main->currentFrame();
            run.advance(600);
            EXPECT_TRUE(frame >= kNative || run.main->currentFrame() > frame) << "the chain goes on";
        }
    }
}

TEST_F(Background, OnTheHomePageTheMusicComesBackOnlyWhenItIsOn) {
    for (const bool musicOn : {true, false}) {
        main().bgsoundoff = musicOn;
        run->sounds.clear();
        main().deActivate();
        EXPECT_EQ(count(run->sounds.log(), "stopAll"), 1);
        EXPECT_TRUE(shown(main(), "popupMc"));
        EXPECT_FALSE(run->exitRequested());

        run->sounds.clear();
        ASSERT_TRUE(press(main().placedClip("popupMc")->child("continu"), false)) << "answers the press";
        EXPECT_FALSE(shown(main(), "popupMc"));
        EXPECT_EQ(count(run->sounds.log(), "loop bgSnd"), musicOn ? 1 : 0);
    }
    // The game page while its level is still loading is off a running level too.
    main().bgsoundoff = true;
    main().gotoAndStop("game page");
    main().deActivate();
    run->sounds.clear();
    main().continueFun();
    EXPECT_EQ(count(run->sounds.log(), "loop bgSnd"), 1);
}

TEST_F(Background, ARunningLevelIsPausedStoredAndResumedWithOneClock) {
    const auto root = hostLevel(5);
    FakeGame& game = *root->game;
    run->advance(3000);
    ASSERT_EQ(game.seconds, 3);
    game.record.set("timeCount", 3);
    main().placedClip("pauseMc")->setVisible(true); // the level's own pause button

    main().deActivate();
    EXPECT_FALSE(shown(main(), "pauseMc"));
    EXPECT_TRUE(shown(main(), "popupMc"));
    EXPECT_TRUE(game.pausevar());
    EXPECT_FALSE(game.armedUnder(Pointer::Down)) << "its handlers are off";
    const Value range = decodeFile(folder, "File1to20.conf");
    EXPECT_EQ(range.get("Game5").get("timeCount"), Value(3)) << "its record is in its range file";
    EXPECT_EQ(decodeFile(folder, kMainSaveFile).get("Object1to20").get("Game5").get("timeCount"), Value(3))
        << "and the range object in the main record";
    run->advance(5000);
    EXPECT_EQ(game.seconds, 3) << "the clock stopped";

    // The app's own deactivate while an advert is open repeats the pause; one press resumes, and a
    // further continue from an advert's close still leaves the level one clock.
    main().deActivate();
    run->sounds.clear();
    ASSERT_TRUE(press(main().placedClip("popupMc")->child("continu"), false));
    main().continueFun();
    EXPECT_FALSE(shown(main(), "popupMc"));
    EXPECT_FALSE(game.pausevar());
    EXPECT_EQ(count(run->sounds.log(), "loop bgSnd"), 0) << "the level plays its own music";
    run->advance(3000);
    EXPECT_EQ(game.seconds, 6);

    // The level navigates on the press, as it did before the background, and only under the press.
    EXPECT_TRUE(game.armedUnder(Pointer::Down));
    EXPECT_FALSE(game.armedUnder(Pointer::Click));
    ASSERT_TRUE(press(game.clip(), false));
    EXPECT_EQ(game.views, 1);
}

TEST_F(Background, ALevelOnItsTitleOrScorePageIsStoredButNotPaused) {
    const auto root = hostLevel(291);
    FakeGame& game = *root->game;
    for (const char* page : {"start", "inst", "game", "cong"}) {
        game.page = page;
        game.calls.clear();
        main().deActivate();
        main().continueFun();
        EXPECT_EQ(game.calls, std::vector<std::string>{"store"}) << page;
    }
}

// The calls of one background and one continue, for each family, on a page where it is paused and on
// one where it is not, in the family's own order. Families hosted in a `gamecontainer` are asked
// through it and its page clip.
TEST_F(Background, EachFamilyIsPausedAndResumedThroughItsOwnMembers) {
    using Calls = std::vector<std::string>;
    struct Case {
        int id;
        const char* page;
        Calls container; // or the game clip, for the engine and common-UI families
        Calls pageClip;
    };
    const Case cases[] = {
        {5,
         "main1",
         {"stopAll", "pause", "removel", "clearClock", "store", "stopAll", "startClock", "reattachInput",
          "stopAll", "soundreset"},
         {}},
        {250,
         "main1",
         {"pause", "removel", "clearClock", "store", "startClock", "soundreset", "reattachInput"},
         {}},
        {250, "add", {"pause", "removel", "clearClock", "store", "startClock", "soundreset"}, {}},
        {120, "main1", {"store", "soundreset"}, {"pause", "clearClock"}},
        {120, "start", {"store"}, {"pause", "clearClock"}},
        {210,
         "main1",
         {"pause", "removel", "clearClock", "store", "startClock", "soundreset", "reattachInput"},
         {}},
        {210, "game", {"store"}, {}},
        {300, "main1", {"pause", "clearClock", "removel", "store", "startClock", "soundreset"}, {}},
        {300, "add", {"pause", "store", "startClock", "soundreset"}, {}},
        {300, "empty", {"pause", "store", "startClock", "soundreset"}, {}},
        {300, "cong", {"pause", "store"}, {}},
    };
    for (const Case& c : cases) {
        main().ssst = c.id;
        main().gotoAndStop("game page");
        auto root = std::make_shared<FakeRoot>(Pointer::Click);
        auto container = std::make_shared<FakeGame>(Pointer::Click);
        auto pageClip = std::make_shared<FakeGame>(Pointer::Click);
        const bool engine = c.id <= 101 || (c.id >= 291 && c.id <= 294);
        const bool inContainer = !engine && (c.id < 240 || c.id > 290);
        main().placedClip("MC1")->addChild(inContainer ? container->clip() : root->display());
        LifecycleTestAccess::host(main(), inContainer ? nullptr : root);
        LifecycleTestAccess::hostInContainer(main(), inContainer ? container : nullptr,
                                             inContainer ? pageClip : nullptr);
        FakeGame& asked = inContainer ? *container : *root->game;
        if (engine) {
            asked.listenTo(run->sounds); // its resume order holds the sound stop
        }
        asked.page = c.page;
        pageClip->page = c.page;

        main().deActivate();
        main().continueFun();
        EXPECT_EQ(asked.calls, c.container) << c.id << " on " << c.page;
        EXPECT_EQ(pageClip->calls, c.pageClip) << c.id << " on " << c.page;
        main().placedClip("MC1")->removeChildren();
    }
}

TEST_F(Background, TheCommonUiResumeHookRearmsAContainerLevelOffItsTitlePages) {
    main().UrateusFun(); // no level: nothing to do
    main().ssst = 300;
    main().gotoAndStop("game page");
    auto container = std::make_shared<FakeGame>(Pointer::Down);
    auto pageClip = std::make_shared<FakeGame>(Pointer::Down);
    main().placedClip("MC1")->addChild(container->clip());
    LifecycleTestAccess::hostInContainer(main(), container, pageClip);
    for (const char* page : {"add", "start", "cong", "empty"}) {
        pageClip->page = page;
        main().UrateusFun();
    }
    EXPECT_TRUE(container->calls.empty());
    pageClip->page = "main2";
    main().UrateusFun();
    main().UrateusFun();
    EXPECT_EQ(container->calls,
              (std::vector<std::string>{"reattachInput", "startClock", "reattachInput", "startClock"}));
    run->advance(2000);
    EXPECT_EQ(container->seconds, 2) << "one clock";
}

TEST_F(Background, ThePausePopupResumesThePackagedLevel) {
    const auto root = hostLevel(7);
    FakeGame& game = *root->game;
    game.setPausevar(true); // the level's pause button
    main().placedClip("pauseMc")->setVisible(true);
    run->sounds.clear();
    ASSERT_TRUE(press(main().placedClip("pauseMc")->child("MC")));
    EXPECT_FALSE(shown(main(), "pauseMc"));
    EXPECT_FALSE(game.pausevar());
    EXPECT_EQ(count(run->sounds.log(), "play clickingSnd"), 1);
}

} // namespace
} // namespace shell
