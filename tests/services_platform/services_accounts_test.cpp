// The stand-ins that keep state in the device folder: game services, push notifications, analytics.
#include "platform/services/analytics.h"
#include "platform/services/game_services.h"
#include "platform/services/push.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using platform::Bytes;
using platform::LocalGameServices;
using platform::SavedGame;
using platform::Scheduler;
using platform::ServiceRecorder;
using platform::StandInBehaviours;

namespace {

namespace fs = std::filesystem;

// Gives each test an empty device folder, a clock that moves only when told to, the behaviour
// switches and a recorder. The services under test take these by constructor and keep their
// lasting state in the folder, so two objects on one folder act as two installs or two starts. A
// typical step makes a call, advances the scheduler by 1000 so that the answer arrives, and then
// checks the log the callbacks filled.
class DeviceFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and process id keep tests that run in parallel out of each other's
        // folders. Process ids are reused, so SetUp also clears whatever an earlier run may have
        // left under the same path.
        device_ = fs::temp_directory_path() /
                  ("services_device_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                   std::to_string(::getpid()));
        fs::remove_all(device_);
    }
    void TearDown() override { fs::remove_all(device_); }

    fs::path device_;
    Scheduler scheduler_;
    StandInBehaviours behaviours_;
    ServiceRecorder recorder_;
};

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// One install of the game on the shared device: its own service object.
struct Install {
    Install(Scheduler& scheduler, const fs::path& device, StandInBehaviours& behaviours,
            ServiceRecorder& recorder)
        : services(scheduler, device, behaviours, recorder) {
        // Initialising does not sign the player in; the first test checks this after advancing the
        // clock.
        services.initialise(nullptr);
    }
    LocalGameServices services;
    std::optional<SavedGame> game;
    std::vector<std::string> log;

    auto failure() {
        // The callback holds a pointer to this Install, so the object must stay where it is and
        // outlive any answer still waiting in the scheduler.
        return [this](const std::string& message) { log.push_back("failed: " + message); };
    }
};

TEST_F(DeviceFolderTest, TwoInstallsShareOneAccountAndItsSavedGame) {
    Install first(scheduler_, device_, behaviours_, recorder_);
    Install second(scheduler_, device_, behaviours_, recorder_);
    scheduler_.advance(1000);
    EXPECT_FALSE(second.services.isSignedIn());

    first.services.signIn([&] { first.log.push_back("signed in"); }, first.failure());
    EXPECT_TRUE(first.log.empty()) << "answers come later";
    scheduler_.advance(1000);
    // The second install never called signIn. It sees the account because both services work on
    // the same device folder.
    EXPECT_TRUE(second.services.isSignedIn()) << "one account on the device";

    first.services.createSavedGame(
        "tessalySaveFile", [&](SavedGame g) { first.game = g; }, first.failure());
    scheduler_.advance(1000);
    ASSERT_TRUE(first.game);
    first.game->data = bytesOf("{\"levels_completed_totally\":\"3\"}");
    // Written twice from the same copy, the way a new cloud copy is written: no conflict with itself.
    for (const char* description : {"", "Saved game of Pembrock"}) {
        // Two rounds with the same data, so only the description differs. The listing further down
        // must show the one written last.
        first.game->description = description;
        first.services.saveSavedGame(
            *first.game, [&](SavedGame) { first.log.push_back("saved"); }, first.failure(),
            [&](SavedGame) { first.log.push_back("conflict"); });
        scheduler_.advance(1000);
    }

    std::vector<SavedGame> listed;
    second.services.listSavedGames([&](std::vector<SavedGame> games) { listed = games; }, second.failure());
    scheduler_.advance(1000);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, "tessalySaveFile");
    EXPECT_EQ(listed[0].description, "Saved game of Pembrock");
    second.services.openSavedGame(
        "tessalySaveFile", [&](SavedGame g) { second.game = g; }, second.failure());
    scheduler_.advance(1000);
    ASSERT_TRUE(second.game);
    // From here the second install holds its own copy, read after the first install's two writes
    // and before its third.
    EXPECT_EQ(second.game->data, bytesOf("{\"levels_completed_totally\":\"3\"}"));

    // The first install writes again; the second then saves over the copy it read before that.
    first.game->data = bytesOf("first again");
    first.services.saveSavedGame(
        *first.game, [&](SavedGame) { first.log.push_back("saved"); }, first.failure(),
        [&](SavedGame) { first.log.push_back("conflict"); });
    scheduler_.advance(1000);
    std::optional<SavedGame> theirs;
    // This copy is now out of date: the first install has saved "first again" since it was read.
    // The save must therefore report a conflict instead of overwriting.
    second.game->data = bytesOf("second");
    second.services.saveSavedGame(
        *second.game, [&](SavedGame) { second.log.push_back("saved"); }, second.failure(),
        [&](SavedGame g) {
            second.log.push_back("conflict");
            theirs = g;
        });
    scheduler_.advance(1000);
    // Two saves from the loop and one after it, with no conflict among them, since the first
    // install was the only writer up to then.
    EXPECT_EQ(first.log, (std::vector<std::string>{"signed in", "saved", "saved", "saved"}));
    // A conflict replaces the saved answer; the caller gets one or the other, not both.
    EXPECT_EQ(second.log, std::vector<std::string>{"conflict"});
    ASSERT_TRUE(theirs);
    // The conflict callback receives the stored copy, not the "second" data that was refused.
    EXPECT_EQ(theirs->data, bytesOf("first again"));

    second.services.deleteSavedGame(
        "tessalySaveFile", [&] { second.log.push_back("deleted"); }, second.failure());
    scheduler_.advance(1000);
    first.services.listSavedGames([&](std::vector<SavedGame> games) { listed = games; }, first.failure());
    scheduler_.advance(1000);
    // The list still held one entry from the earlier listing, so it can be empty only if this
    // callback ran and brought back no games.
    EXPECT_TRUE(listed.empty());
}

TEST_F(DeviceFolderTest, GameServicesFollowTheirBehaviours) {
    LocalGameServices services(scheduler_, device_, behaviours_, recorder_);
    std::vector<std::string> log;
    auto failure = [&](const std::string& message) { log.push_back("failed: " + message); };
    EXPECT_EQ(services.checkAvailability(), platform::GameServicesAvailability::Available);
    behaviours_.set("gameServices.available", "false");
    EXPECT_EQ(services.checkAvailability(), platform::GameServicesAvailability::Unavailable);
    // The recoverable switch is set while available is still false, and it turns Unavailable into
    // RecoverableError.
    behaviours_.set("gameServices.recoverable", "true");
    EXPECT_EQ(services.checkAvailability(), platform::GameServicesAvailability::RecoverableError);
    behaviours_.set("gameServices.available", "true");

    // Before initialisation, nothing signs in.
    services.signIn([&] { log.push_back("signed in"); }, failure);
    // Lets the first refusal arrive before initialise is called, so that its message belongs to
    // the uninitialised state and comes first in the log.
    scheduler_.advance(1000);
    services.initialise(nullptr);
    behaviours_.set("gameServices.signInSucceeds", "false");
    services.signIn([&] { log.push_back("signed in"); }, failure);
    scheduler_.advance(1000);
    // The failed sign-in leaves the player signed out, so this score of 4 is refused and never
    // competes with the scores sent later.
    services.submitScore("leaderboard", 4, failure);
    scheduler_.advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"failed: the service is not initialised",
                                             "failed: the sign-in did not succeed",
                                             "failed: the player is not signed in"}));

    // The runner's `set gameServices.signedIn true` signs the account in at once.
    ASSERT_TRUE(behaviours_.set("gameServices.signedIn", "true"));
    // Checked without advancing the scheduler, unlike a sign-in through signIn, whose answer comes
    // later.
    EXPECT_TRUE(services.isSignedIn());
    services.submitScore("leaderboard", 7, nullptr);
    // The lower score is sent second on purpose: a board that kept the latest score would end at
    // 5, not 7.
    services.submitScore("leaderboard", 5, nullptr);
    std::optional<platform::Player> player;
    services.loadPlayer([&](const platform::Player& p) { player = p; }, nullptr);
    bool closed = false;
    services.showLeaderboard("leaderboard", [&] { closed = true; });
    scheduler_.advance(1000);
    EXPECT_EQ(services.bestScore("leaderboard"), 7) << "the board keeps the best score";
    EXPECT_TRUE(player);
    EXPECT_TRUE(closed);

    bool signedOut = false;
    services.signOut([&] { signedOut = true; });
    scheduler_.advance(1000);
    EXPECT_TRUE(signedOut);
    EXPECT_FALSE(services.isSignedIn());
}

TEST_F(DeviceFolderTest, PushRemembersThePlayersAnswerOnTheDevice) {
    platform::PushConfiguration configuration;
    // The last value of each action marks it as destructive. It is true only for
    // DELETE_IDENTIFIER, which is why the recorded setup line adds "(destructive)" to that one
    // alone.
    configuration.categories = {
        {"INVITE_CATEGORY", {{"ACCEPT_IDENTIFIER", "Accept", false}, {"DELETE_IDENTIFIER", "Delete", true}}}};
    configuration.channels = {{"test_channel", "Test Channel"}};
    std::vector<std::string> log;
    {
        // The inner scope ends this object's life, so that the next one has to find the answer in
        // the device folder. The log and the recorder live outside it and carry on.
        platform::LocalPushNotifications push(scheduler_, device_, behaviours_, recorder_);
        push.listener.authorisationChanged = [&](platform::PushAuthorisation a) {
            log.push_back(std::string("authorisation ") + platform::pushAuthorisationName(a));
        };
        push.setup(configuration);
        EXPECT_EQ(push.authorisationStatus(), platform::PushAuthorisation::NotDetermined);
        push.requestAuthorisation();
        // The request returns before the player's answer is known; the listener hears it once the
        // clock advances.
        EXPECT_TRUE(log.empty());
        scheduler_.advance(1000);
        EXPECT_EQ(
            recorder_.entries().front(),
            "push setup category INVITE_CATEGORY ACCEPT_IDENTIFIER DELETE_IDENTIFIER(destructive) channel "
            "test_channel");
    }
    // The next start reads the answer, whatever the behaviour says for an undecided device.
    platform::LocalPushNotifications push(scheduler_, device_, behaviours_, recorder_);
    // This object has neither been set up nor asked for authorisation, and the clock has not
    // moved, so the status can only come from what the first one stored.
    EXPECT_EQ(push.authorisationStatus(), platform::PushAuthorisation::Authorised);
    push.listener.registering = [&] { log.push_back("registering"); };
    push.listener.registered = [&](const platform::PushRegistration& r) {
        log.push_back("registered " + r.deviceToken);
    };
    push.listener.registerFailed = [&](const std::string&) { log.push_back("register failed"); };
    push.registerDevice();
    scheduler_.advance(1000);
    behaviours_.set("push.registerSucceeds", "false");
    // The same object registers again under the changed switch. Both attempts announce
    // "registering" first, and only the outcome differs.
    push.registerDevice();
    scheduler_.advance(1000);
    EXPECT_EQ(log,
              (std::vector<std::string>{"authorisation authorised", "registering",
                                        "registered local-device-token", "registering", "register failed"}));

    fs::remove_all(device_); // a new device where the player denies
    behaviours_.set("push.requestAnswer", "denied");
    // With the stored answer gone, the request is decided afresh by the behaviour, even though
    // this object reported Authorised before. No authorisationChanged listener is set on it, so
    // the status is read directly.
    push.requestAuthorisation();
    scheduler_.advance(1000);
    EXPECT_EQ(push.authorisationStatus(), platform::PushAuthorisation::Denied);
}

TEST_F(DeviceFolderTest, AnalyticsAppendsOneJsonLinePerEventAndLosesThemWhileUnavailable) {
    platform::FileAnalytics analytics(device_, behaviours_, recorder_);
    analytics.logEvent("LEVEL_START", {{platform::analytics::kLevelName, "L1"},
                                       {platform::analytics::kContentType, "LEVEL STARTED"}});
    behaviours_.set("analytics.available", "false");
    // Sent while analytics is unavailable. The event is dropped, not queued: it does not turn up
    // in the file after the service returns.
    analytics.logEvent("LEVEL_END", {{platform::analytics::kLevelName, "291"}});
    behaviours_.set("analytics.available", "true");
    analytics.logEvent(platform::analytics::kAppOpen, {{platform::analytics::kValue, "Player Entry"}});

    // The analytics object is still alive here, so each event must have reached the file by the
    // time logEvent returned.
    std::ifstream in(analytics.logFile());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        // Each line is parsed on its own, so an event spread over several lines would throw and
        // fail the test.
        lines.push_back(nlohmann::json::parse(line));
    }
    // Three events were logged and one was lost. This has to be an ASSERT, because the checks
    // below index into the list.
    ASSERT_EQ(lines.size(), 2u);
    // JSON objects compare by key, so it does not matter that the event was logged with the level
    // name first.
    EXPECT_EQ(lines[0],
              (nlohmann::json{{"event", "LEVEL_START"},
                              {"parameters", {{"content_type", "LEVEL STARTED"}, {"level_name", "L1"}}}}));
    EXPECT_EQ(lines[1]["event"], "app_open");
    // The recorder also notes events that never reach the file. Index 1 is the second event sent,
    // with its loss marked.
    EXPECT_EQ(recorder_.entries()[1], "analytics LEVEL_END level_name=291 (lost)");
}

} // namespace
