// Completion of a level through the shell: the fixed order of its steps in each id family (read from
// the services at the moments they are called), the marks, the count and the spend log in the main
// save file over a restart, and the reward box's one grant per offer under any order of presses.
#include "base/level_families.h"
#include "catalogue/completion.h"
#include "platform/core/amf3.h"
#include "platform/runtime/text_field.h"
#include "platform/services/analytics.h"
#include "tests/shell/level_road.h"
#include "tests/shell/press.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using platform::Value;
using road::CountingMonitor;
using road::LevelRoad;

// Forwards to the device's analytics and lets a test look at the shell when an event is logged.
class WatchedAnalytics : public platform::Analytics {
public:
    // Has to be set before the first call, since the three overrides use it unchecked. Completing
    // sets it while the shell's services are being put together.
    platform::Analytics* inner = nullptr;
    // Left empty, events are only forwarded.
    std::function<void(const std::string&)> onEvent;

    bool supported() const override { return inner->supported(); }
    void initialise() override { inner->initialise(); }
    void logEvent(const std::string& name, const platform::AnalyticsParameters& parameters) override {
        // The hook runs before the event is passed on, so it sees the shell exactly as it stands
        // at the moment of logging.
        if (onEvent) {
            onEvent(name);
        }
        inner->logEvent(name, parameters);
    }
};

// The server is built from the folder's path, so the folder is declared before it and outlives it.
struct Served {
    road::ServerFolder folder;
    test_support::LevelServer server{folder.path()};
    run::StorageFolder storage;
};

// A shell over its storage with the watched services, hosting a level of any family.
struct Completing {
    // The callback swaps two services in the environment: analytics gets the watching wrapper,
    // with the device's own kept as its inner, and the connectivity factory gets one whose
    // monitors count into probes.
    explicit Completing(run::StorageFolder& storage, test_support::LevelServer* server = nullptr)
        : road(storage, server, true, fixture::Bundle::Down, [this](ShellEnvironment& env) {
              analytics.inner = env.services.analytics;
              env.services.analytics = &analytics;
              // The factory is copied out first. The new lambda replaces it in the same field, so
              // calling through the field would make the lambda call itself.
              auto make = env.services.connectivity;
              env.services.connectivity = [this, make](const std::string& address) {
                  return std::make_unique<CountingMonitor>(make(address), probes);
              };
          }) {}

    MainScreen& main() { return road.main(); }
    // A failed assertion in here only leaves host, not the test that called it, so the caller's
    // next lines still run.
    void host(int id) {
        road.start();
        road.open(id);
        ASSERT_TRUE(road.runUntil([&] { return road.hosted(); })) << id;
    }
    Value savedFile() { return main().decodedFile(kMainSaveFile); }
    // A missing holder, an emptied holder and a hidden box all count as not shown. Tests that need
    // to know the box was really removed look at the child count as well.
    bool boxShown() {
        const auto holder = main().placedClip("RMc");
        return holder && holder->numChildren() == 1 && holder->childAt(0)->visible();
    }
    // Looks inside the holder's single child and gives null when there is none. Visibility is not
    // considered here.
    std::shared_ptr<platform::DisplayObject> box(const std::string& path) {
        const auto holder = main().placedClip("RMc");
        return holder && holder->numChildren() == 1 ? holder->childAt(0)->child(path) : nullptr;
    }
    // The cast yields null both for a missing child and for one that is not a text field; either
    // way the marker text makes the comparison fail readably instead of dereferencing null.
    std::string boxText(const std::string& path) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(box(path));
        return field ? field->text() : "<none>";
    }

    // These two stand before road because the callback handed to road's constructor uses them.
    // They are therefore built before it and destroyed after it.
    WatchedAnalytics analytics;
    int probes = 0; // starts of the connectivity probes after start-up: the cloud save's probe
    LevelRoad road;
};

// Each id gets its own folders and shell, so the expected totals are those of a first completion
// every time. The hook checks what has and has not happened at each event, and the checks after
// the call cover what must have followed.
TEST(Completion, EachFamilyTakesItsStepsInOrder) {
    for (const int id : {road::kPackagedLevel, road::kEngineDownload, road::kSubGame, road::kContainer,
                         road::kCommonUi, road::kRenumbered}) {
        SCOPED_TRACE(id);
        Served s;
        Completing c(s.storage, &s.server);
        c.host(id);
        MainScreen& main = c.main();
        ASSERT_TRUE(c.road.run->behaviours.set("gameServices.signedIn", "true"));
        main.isConnectedToGames = true; // as after a sign-in of this run
        // Gives the level a spend before it is completed, so that there is an amount for
        // COINS_SPENT to report.
        main.levelCompletion().CalculateCoinsSpent(5);
        // Probes are compared as a difference from here, so those made while the level was being
        // hosted do not matter.
        const int probesBefore = c.probes;
        const std::string gameKey = "Game" + std::to_string(id);
        const bool downloaded = !isPackagedLevel(id, main.offcount);
        // Shows that a downloaded level's module is really there beforehand; without this, finding
        // it gone in the hook would prove nothing. A packaged level has no such file at any point.
        ASSERT_EQ(c.road.storageHas("Game" + std::to_string(id) + ".so"), downloaded);

        std::vector<std::string> steps;
        // Other events pass without a step. At "spent" the module is already gone but the level is
        // not yet marked; at "end" the mark, the count, the save and the leaderboard score are
        // done, while the cloud save and the box are still to come.
        c.analytics.onEvent = [&](const std::string& name) {
            if (name == "COINS_SPENT") {
                steps.push_back("spent");
                EXPECT_FALSE(c.road.storageHas("Game" + std::to_string(id) + ".so"))
                    << "the module went first";
                EXPECT_FALSE(main.levelCompleted(id)) << "logged before the mark";
            } else if (name == "LEVEL_END") {
                steps.push_back("end");
                EXPECT_EQ(c.road.run->recorder.matching("gameServices submitScore").size(), 1u)
                    << "the count went to the leaderboard before the level end";
                EXPECT_TRUE(c.savedFile().get("completed").get(gameKey).asBool())
                    << "saved before the level end";
                EXPECT_EQ(c.savedFile().get("levels_completed_totally"), Value("1"));
                EXPECT_EQ(c.probes, probesBefore) << "the cloud save comes after the level end";
                EXPECT_FALSE(c.boxShown()) << "the reward box comes last";
            }
        };
        // Cleared after all the preparation, so the counts and sounds[0] below speak of the
        // completion alone.
        c.road.run->recorder.clear();
        c.road.run->sounds.clear();
        // The number passed is 999, yet the mark is looked for under id: completion goes by the
        // shell's current level, not by this argument.
        main.shellHandle().shared_object(999);
        // The hook holds references to locals of this pass, and steps is destroyed before c, so it
        // is taken off before anything else can be logged.
        c.analytics.onEvent = nullptr;

        EXPECT_EQ(steps, (std::vector<std::string>{"spent", "end"}));
        EXPECT_EQ(c.road.run->recorder.matching("analytics COINS_SPENT").size(), 1u);
        EXPECT_EQ(c.road.run->recorder.matching("gameServices submitScore leaderboard.example 1").size(), 1u);
        EXPECT_EQ(c.probes, probesBefore + 1) << "a cloud save was started";
        EXPECT_TRUE(c.boxShown());
        EXPECT_EQ(main.levels_completed_totally, 1);
        const auto& sounds = c.road.run->sounds.log();
        ASSERT_GE(sounds.size(), 2u);
        EXPECT_EQ(sounds[0], "stopAll") << "the page stops every sound first";
        // rfind with position 0 matches only at the start of the line, so this is a prefix test.
        EXPECT_EQ(sounds[1].rfind("play congSnd", 0), 0u) << sounds[1];
    }
}

TEST(Completion, MarksCountAndSpendLogSurviveARestartAndTheSecondCompletionAddsNothing) {
    run::StorageFolder storage;
    {
        // The inner scope ends this shell while the storage folder lives on. The second Completing
        // below starts from the same files, which is what makes it a restart.
        Completing c(storage);
        c.host(road::kPackagedLevel);
        MainScreen& main = c.main();
        // Three charges of 5 are reported as one event with their sum, 15_in_L7, and the
        // completion then sets the level's entry back to 0.
        for (int coins : {5, 5, 5}) {
            main.levelCompletion().CalculateCoinsSpent(coins);
        }
        main.shellHandle().shared_object(road::kPackagedLevel);
        const auto spent = c.road.run->recorder.matching("analytics COINS_SPENT");
        ASSERT_EQ(spent.size(), 1u);
        EXPECT_NE(spent[0].find("15_in_L7"), std::string::npos) << spent[0];
        EXPECT_EQ(main.SpentCount.at(7), Value(0));
        EXPECT_TRUE(c.boxShown());
        ASSERT_TRUE(run::press(c.box("clm"), false));
        c.road.run->advance(2000);
        EXPECT_FALSE(c.boxShown());
    }
    Completing c(storage);
    c.host(road::kPackagedLevel);
    MainScreen& main = c.main();
    EXPECT_TRUE(main.levelCompleted(road::kPackagedLevel));
    EXPECT_EQ(main.levels_completed_totally, 1) << "read back from its decimal text";
    EXPECT_EQ(c.savedFile().get("levels_completed_totally"), Value("1"));
    // Set by the claim in the first run and read back here; it is why no box appears below.
    EXPECT_TRUE(main.completion().get("Rew7").asBool());

    // The entry was left at 0, so this replay charge makes it 10. The second completion neither
    // logs it nor resets it.
    main.levelCompletion().CalculateCoinsSpent(10);
    c.road.run->recorder.clear();
    main.shellHandle().shared_object(road::kPackagedLevel);
    EXPECT_TRUE(c.road.run->recorder.matching("analytics COINS_SPENT").empty())
        << "logged once, at the first";
    EXPECT_EQ(main.SpentCount.at(7), Value(10)) << "replay charges stay in the entry";
    EXPECT_EQ(main.levels_completed_totally, 1);
    EXPECT_FALSE(c.boxShown()) << "the reward was taken";
    EXPECT_EQ(c.road.run->recorder.matching("analytics LEVEL_END").size(), 1u);
}

TEST(Completion, SignedOutTheSignInPromptIsOfferedAndStarterLevelsEndUnderTheirId) {
    run::StorageFolder storage;
    Completing c(storage);
    c.host(road::kPackagedLevel);
    MainScreen& main = c.main();
    ASSERT_TRUE(c.road.run->behaviours.set("gameServices.signedIn", "false"));
    // Level 7 stays hosted while the current id becomes 291, so the passed and the current id
    // differ and the checks can tell which one is used.
    main.ssst = 291;
    c.road.run->recorder.clear();
    main.shellHandle().shared_object(7);
    EXPECT_TRUE(main.placedClip("loginpopup")->visible());
    EXPECT_TRUE(c.road.run->recorder.matching("gameServices submitScore").empty());
    const auto ends = c.road.run->recorder.matching("analytics LEVEL_END");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NE(ends[0].find("291"), std::string::npos) << ends[0];
    EXPECT_TRUE(main.levelCompleted(291)) << "the current id is completed, not the one passed";
    EXPECT_FALSE(main.levelCompleted(7));
    EXPECT_TRUE(c.boxShown()) << "starter levels are rewarded too";
}

TEST(Completion, TheLastLevelAndATakenRewardOfferNoBox) {
    run::StorageFolder storage;
    Completing c(storage);
    c.host(road::kPackagedLevel);
    MainScreen& main = c.main();
    // 324 has to come before 323: both run in one shell, and the box that 323 opens would still be
    // showing when 324 expects none.
    for (const auto& [id, shown] : {std::pair{324, false}, std::pair{323, true}}) {
        main.ssst = id;
        main.shellHandle().shared_object(id);
        EXPECT_EQ(c.boxShown(), shown) << id;
    }
}

// Presses on the reward box and rewarded videos in every order: one grant per offer.
class RewardBox : public testing::Test {
protected:
    void SetUp() override {
        // No rewarded video can be had while the level is being hosted.
        c.road.run->behaviours.setValue("adverts.rewardedVideo.fills", false);
        c.road.run->behaviours.setValue("adverts.closeAfterMs", 5100);
        c.host(road::kPackagedLevel);
        // Read before the completion, so the later comparisons also show that completing a level
        // adds no coins by itself.
        wallet = c.main().totalCoins;
        c.main().shellHandle().shared_object(road::kPackagedLevel);
        ASSERT_TRUE(c.boxShown());
    }
    void claim() { ASSERT_TRUE(run::press(c.box("clm"), false)); }
    void doubled() {
        c.road.run->behaviours.setValue("adverts.rewardedVideo.fills", true);
        ASSERT_TRUE(run::press(c.box("doublereward"), false));
    }
    run::StorageFolder storage;
    Completing c{storage};
    int wallet = 0;
};

TEST_F(RewardBox, OffersFiveOrTenAndClaimGrantsFiveOnceThenCloses) {
    EXPECT_EQ(c.boxText("r2"), "5");
    EXPECT_EQ(c.boxText("r3"), "10");
    EXPECT_EQ(c.boxText("coinTxt"), std::to_string(wallet));
    claim();
    // No time passes between the two presses, so the second falls before the grant. From a wallet
    // of 20 the result must be 25, not 30.
    claim();
    c.road.run->advance(600);
    EXPECT_EQ(c.main().totalCoins, wallet + 5);
    const Value saved = c.savedFile();
    EXPECT_EQ(saved.get("tcoin"), Value(wallet + 5));
    EXPECT_TRUE(saved.get("completed").get("Rew7").asBool()) << "the mark is in the same save as the coins";
    c.road.run->advance(400);
    EXPECT_FALSE(c.boxShown()) << "hidden 300 ms after the grant";
    EXPECT_EQ(c.main().placedClip("RMc")->numChildren(), 0u);
}

TEST(RewardBoxPresses, EveryOrderGrantsOnce) {
    struct Case {
        const char* name;
        // Two more letters are used: x waits just until the video has closed, and D acts exactly
        // like d but marks a press on a button that is already disarmed.
        std::vector<char> steps; // c claim, d double, w wait for the video's reward and close
        int granted;             // by the box
        int videoGrant;          // the video's own plain grant, when the box no longer waited for it
    };
    // In the third case the claim settles the box at 5 and the video, ending later, pays its own
    // 5, so the total is start + 10. In the last one the late double earns nothing and the total
    // is start + 5.
    const Case cases[] = {
        {"double, video", {'d', 'w'}, 10, 0},
        {"double, video, claim during the doubled burst", {'d', 'x', 'c', 'w'}, 10, 0},
        {"double, claim before the video", {'d', 'c', 'w'}, 5, 5},
        {"double twice, video", {'d', 'd', 'w'}, 10, 0},
        {"claim, then double (disarmed)", {'c', 'D', 'w'}, 5, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        run::StorageFolder folder;
        Completing run(folder);
        run.road.run->behaviours.setValue("adverts.rewardedVideo.fills", false);
        // The video closes itself just after its reward, so the box is pressable again.
        run.road.run->behaviours.setValue("adverts.closeAfterMs", 5100);
        run.host(road::kPackagedLevel);
        const int start = run.main().totalCoins;
        run.main().shellHandle().shared_object(road::kPackagedLevel);
        for (char step : test.steps) {
            switch (step) {
            case 'c':
                EXPECT_TRUE(run::press(run.box("clm"), false)) << "the box takes the press";
                break;
            case 'd':
            case 'D':
                run.road.run->behaviours.setValue("adverts.rewardedVideo.fills", true);
                EXPECT_TRUE(run::press(run.box("doublereward"), false));
                break;
            case 'x':
                // The video loads, shows, rewards and closes; the doubled claim's burst still plays.
                run.road.run->advance(5700);
                EXPECT_TRUE(run.boxShown());
                // The reward has been earned but its 10 coins are not added yet, so the claim that
                // follows lands between the two and must not add 5 more.
                EXPECT_EQ(run.main().totalCoins, start);
                break;
            case 'w':
                run.road.run->advance(8000);
                break;
            }
        }
        // A long wait after the last step, so that a second grant still under way would show in
        // the total.
        run.road.run->advance(10000);
        EXPECT_EQ(run.main().totalCoins, start + test.granted + test.videoGrant);
        // The sound log is not cleared in this test, so one burst is the count for the whole run.
        // The video's own plain grant therefore plays none.
        int bursts = 0;
        for (const auto& line : run.road.run->sounds.log()) {
            bursts += line.rfind("play coincollect", 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(bursts, 1) << "one coin burst, one grant";
        EXPECT_TRUE(run.main().completion().get("Rew7").asBool());
        EXPECT_FALSE(run.boxShown());
    }
}

// An unfilled video must cost the player nothing: the press changes neither the box nor the
// wallet, and the plain claim still pays its 5 afterwards.
TEST_F(RewardBox, DoubleWithoutAVideoLeavesTheClaim) {
    c.road.run->behaviours.setValue("adverts.rewardedVideo.fills", false);
    ASSERT_TRUE(run::press(c.box("doublereward"), false));
    c.road.run->advance(3000);
    EXPECT_TRUE(c.boxShown()) << "the box waits with both buttons armed";
    EXPECT_EQ(c.main().totalCoins, wallet);
    claim();
    c.road.run->advance(2000);
    EXPECT_EQ(c.main().totalCoins, wallet + 5);
}

} // namespace
} // namespace shell
