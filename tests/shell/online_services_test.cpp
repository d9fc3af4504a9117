// What the shell sends to the outside services and how it follows their answers: the analytics
// events, the game-services sign-in over several starts, push notifications and advert consent.
#include "platform/services/analytics.h"
#include "services/analytics_events.h"
#include "services/online_services.h"
#include "shell/language_choice.h"
#include "tests/shell/press.h"
#include "tests/shell/shell_run.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shell {
namespace {

using platform::Value;
using run::ShellRun;
using run::StorageFolder;

TEST(AnalyticsEvents, EachLoggerSendsItsNameAndParameters) {
    run::TempFolder device("device");
    platform::StandInBehaviours behaviours;
    platform::ServiceRecorder recorder;
    platform::FileAnalytics service(device.path(), behaviours, recorder);
    AnalyticsEvents events(&service);
    struct Case {
        std::function<void()> action;
        const char* logged;
    };
    const Case cases[] = {
        {[&] { events.logLevelStartEvent("L1"); },
         "analytics LEVEL_START content_type=LEVEL STARTED level_name=L1"},
        {[&] { events.logLevelEndEvent("291"); },
         "analytics LEVEL_END content_type=LEVEL ENDED level_name=291"},
        {[&] { events.logSpendCoinsEvent("25", "7"); }, "analytics COINS_SPENT item_id=25_in_L7"},
        {[&] { events.logPlayerEntryEvent(); }, "analytics app_open value=Player Entry"},
        {[&] { events.logLanguageEvent("french"); },
         "analytics languge content_type=languge SELECTED item_id=french"},
        {[&] { events.logRatingEvent("RatePop_in_L12"); },
         "analytics RATE content_type=RATING_EVENT item_id=RatePop_in_L12"},
        {[&] { events.logNewReleaseEvent("Next Escape"); },
         "analytics NEW_RELEASE content_type=NEW_RELEASE item_id=Next Escape"},
        {[&] { events.logMoreGameCongEvent("Other"); },
         "analytics MOREGAME_CONG content_type=MOREGAME_CONG_EVENT item_id=Other"},
        {[&] { events.logMoreGameNewsEvent("Other"); },
         "analytics MOREGAME_NEWS content_type=MOREGAME_NEWS_EVENT item_id=Other"},
        {[&] { events.logMoreGameTitlePage("remind_later 3"); },
         "analytics TITLE_MOREGAMES item_id=remind_later 3"},
        {[&] { events.logRewardVideoOpenedEvent("NoCoin_Shop"); },
         "analytics REWARDED_AD_OPEN content_type=REWARD_AD_OPEN item_id=NoCoin_Shop"},
        {[&] { events.logFullVideoRequestEvent(); },
         "analytics INTERSTITIALS_REQ content_type=NTERSTITIAL_AD_REQUEST item_id=INTERSTITIAL_AD_REQ"},
        {[&] { events.logFullVideoRequestFailed(); },
         "analytics INTERSTITIALS_FAIL content_type=INTERSTITIAL_AD_FAILED item_id=INTERSTITIAL_AD_FAIL"},
        {[&] { events.logFullVideoSuccessEvent(); },
         "analytics INTERSTITIALS_SUCCESS content_type=INTERSTITIAL_AD_SUCCESS "
         "item_id=INTERSTITIALS_SUCCESS"},
    };
    for (const Case& c : cases) {
        recorder.clear();
        c.action();
        EXPECT_EQ(recorder.entries(), std::vector<std::string>{c.logged});
    }

    // Unsupported: nothing is handed to the service at all.
    ASSERT_TRUE(behaviours.set("analytics.available", "false"));
    recorder.clear();
    for (const Case& c : cases) {
        c.action();
    }
    events.initialise();
    EXPECT_TRUE(recorder.entries().empty());
    AnalyticsEvents none(nullptr);
    none.logPlayerEntryEvent();
}

// Starts of one install up to the end of the chain, with the behaviours a test sets before each.
struct Starts {
    std::unique_ptr<ShellRun> start(const std::function<void(platform::StandInBehaviours&)>& set = {}) {
        auto run = std::make_unique<ShellRun>(folder);
        if (set) {
            set(run->behaviours);
        }
        for (int t = 0; t < 20000 && run->main->currentFrame() < kGameSelection; ++t) {
            run->advance(1);
        }
        run->advance(3000);
        return run;
    }
    Value saved(const char* key) {
        return run::ShellRun(folder, false).main->decodedFile(kMainSaveFile).get(key);
    }

    StorageFolder folder;
};

TEST(GameAccount, SignsInAtStartFromTheSecondStartAndChecksTheCloudOncePerInstall) {
    Starts install;
    {
        auto first = install.start();
        EXPECT_TRUE(first->recorder.matching("gameServices signIn").empty());
        EXPECT_TRUE(first->main->isSignInFailed);
    }
    {
        auto second = install.start();
        EXPECT_EQ(second->recorder.matching("gameServices signIn").size(), 1u);
        EXPECT_FALSE(second->main->isSignInFailed);
        EXPECT_EQ(second->recorder.matching("gameServices submitScore").size(), 1u);
        EXPECT_EQ(second->recorder.matching("gameServices listSavedGames").size(), 1u)
            << "the first-sign-in check";
        EXPECT_TRUE(second->main->CloudCheck1);

        // Switching account: sign-out, notice, a new sign-in 250 ms later, no second score.
        second->recorder.clear();
        second->main->online().SwitchBetweenAccounts();
        second->advance(200);
        EXPECT_TRUE(second->main->isSignInFailed);
        EXPECT_TRUE(second->main->isConnectedToGames) << "probes go on";
        EXPECT_TRUE(second->recorder.matching("gameServices signIn").empty());
        second->advance(250 + 200);
        EXPECT_EQ(second->recorder.matching("gameServices signIn").size(), 1u);
        EXPECT_FALSE(second->main->isSignInFailed);
        EXPECT_TRUE(second->recorder.matching("gameServices submitScore").empty());
        EXPECT_TRUE(second->recorder.matching("gameServices listSavedGames").empty());
    }
    EXPECT_EQ(install.saved("CloudCheck1"), Value(true));
    auto third = install.start();
    EXPECT_FALSE(third->main->isSignInFailed) << "the account was still signed in";
    EXPECT_TRUE(third->recorder.matching("gameServices listSavedGames").empty()) << "once per install";
}

TEST(GameAccount, ARecoverableFailureShowsThePlatformDialogAndCreatesNothing) {
    Starts install;
    auto run = install.start([](platform::StandInBehaviours& b) {
        b.set("gameServices.available", "false");
        b.set("gameServices.recoverable", "true");
    });
    EXPECT_EQ(run->recorder.matching("gameServices errorDialog").size(), 1u);
    EXPECT_TRUE(run->recorder.matching("gameServices initialise").empty());
    run->main->online().login();
    EXPECT_EQ(run->recorder.matching("gameServices errorDialog").size(), 2u)
        << "again at each sign-in request";
    EXPECT_TRUE(run->recorder.matching("gameServices signIn").empty());
}

TEST(PushNotifications, TheStatusDecidesBetweenAskingRegisteringAndRememberingADenial) {
    struct Step {
        const char* status; // the platform's status at this start (unless the player answered)
        const char* answer; // the player's answer to a request
        bool asks;
        bool registers;
        bool deniedAfter;
    };
    const Step steps[] = {
        {"notDetermined", "notDetermined", true, false, false}, // the player puts it off
        {"notDetermined", "authorised", true, false, false},    // granted: registers next start
        {"notDetermined", "authorised", false, true, false},
    };
    const auto play = [](Starts& install, const Step& s) {
        auto run = install.start([&](platform::StandInBehaviours& b) {
            b.set("push.status", s.status);
            b.set("push.requestAnswer", s.answer);
        });
        EXPECT_EQ(!run->recorder.matching("push requestAuthorisation").empty(), s.asks) << s.status;
        EXPECT_EQ(!run->recorder.matching("push registered").empty(), s.registers) << s.status;
        EXPECT_EQ(run->main->isNotificationDenied, s.deniedAfter) << s.status;
        run.reset();
        EXPECT_EQ(install.saved("isNotificationDenied").asBool(), s.deniedAfter) << s.status;
    };
    Starts install;
    for (const Step& s : steps) {
        play(install, s);
    }
    for (const char* key : {"local-registration", "local-device-token"}) {
        const auto bytes = install.folder.storage().read(kMainSaveFile).value();
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find(key), std::string::npos) << "never stored";
    }

    Starts denied;
    const Step later[] = {
        {"denied", "notDetermined", false, false, true},
        {"notDetermined", "authorised", false, false, true}, // never asked again
        {"authorised", "authorised", false, true, true},
    };
    for (const Step& s : later) {
        play(denied, s);
    }
}

TEST(AdvertConsent, TheFormShowsOnlyWhenAvailableAndRequiredAndAdvertsStartWhateverHappens) {
    struct Case {
        bool updates;
        bool formAvailable;
        bool formLoads;
        bool required;
        bool loaded;
        bool shown;
    };
    const Case cases[] = {
        {true, true, true, true, true, true},    {true, true, true, false, true, false},
        {true, false, true, true, false, false}, {true, true, false, true, false, false},
        {false, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        Starts install;
        auto run = install.start([&](platform::StandInBehaviours& b) {
            b.setValue("consent.updateSucceeds", c.updates);
            b.setValue("consent.formAvailable", c.formAvailable);
            b.setValue("consent.formLoads", c.formLoads);
            b.setValue("consent.required", c.required);
        });
        const std::string what = std::to_string(c.updates) + std::to_string(c.formAvailable) +
                                 std::to_string(c.formLoads) + std::to_string(c.required);
        EXPECT_EQ(run->recorder.matching("tracking request").size(), 1u) << what;
        EXPECT_EQ(!run->recorder.matching("consent form loaded").empty(), c.loaded) << what;
        EXPECT_EQ(!run->recorder.matching("consent form shown").empty(), c.shown) << what;
        EXPECT_FALSE(run->recorder.matching("adverts.interstitial create").empty()) << what;
    }
}

TEST(CloudPopups, AnAccountThatStopsAnsweringLeavesNoPopupOrIndicatorBehind) {
    Starts install;
    install.start()->main->language().firstContinue();
    auto run = install.start(); // on the home page, signed in at start, first-sign-in check done
    ASSERT_EQ(run->main->currentFrame(), kGameSelection);
    MainScreen& main = *run->main;
    ASSERT_FALSE(main.isSignInFailed);
    run->behaviours.set("gameServices.answerMs", "1000000");

    main.settingmcfun();
    ASSERT_TRUE(run::press(main.placedClip("settMC")->child("LoadcloudSave")));
    const auto popup = main.placedClip("RT_POP");
    ASSERT_TRUE(run::onScreen(*popup));
    EXPECT_FALSE(popup->child("btnClose")->visible()) << "waiting";
    run->advance(kCloudAnswerLimit);
    EXPECT_TRUE(popup->child("btnClose")->visible()) << "the error state";
    EXPECT_TRUE(popup->child("txt2")->visible());
    EXPECT_FALSE(popup->child("txt1")->visible());
    ASSERT_TRUE(run::press(popup->child("btnClose")));
    EXPECT_FALSE(popup->visible());
    EXPECT_FALSE(main.isLoading);

    const auto saving = main.placedClip("saveMc");
    const double hidden = saving->x();
    main.online().CheckTimeToSave();
    run->advance(600);
    EXPECT_NE(saving->x(), hidden) << "slid in";
    run->advance(9000);
    EXPECT_EQ(saving->x(), hidden) << "at the latest 9000 ms after it was shown";
}

} // namespace
} // namespace shell
