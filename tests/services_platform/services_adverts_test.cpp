/*
 * Drives the local advert service on a simulated clock and compares the exact, time-stamped order
 * of its callbacks. A test sets behaviours by name, asks the service for a slot, then advances the
 * scheduler, because the answers arrive on later turns and not inside the calls that ask for them.
 * The scheduler, behaviours and recorder are shared by reference with the service, so changing a
 * behaviour changes what the service does next. Consent and tracking requests come from the same
 * service and follow the same pattern.
 */
#include "platform/services/adverts.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using platform::AdvertKind;
using platform::LocalAdvertService;
using platform::Scheduler;
using platform::ServiceRecorder;
using platform::StandInBehaviours;

namespace {

// The service holds on to the three members above it, so they must be declared first: members are
// built in order and destroyed in reverse. The slots' listeners also capture this object's
// address, so a stage must not be moved or copied while a slot made from it is alive.
struct Stage {
    Scheduler scheduler;
    StandInBehaviours behaviours;
    ServiceRecorder recorder;
    LocalAdvertService service{scheduler, behaviours, recorder};
    std::vector<std::string> events;

    // Returns null when the service makes no slot, so the listener is attached only to a real one.
    // Slots from one stage write to the same event list, which shows their order relative to each
    // other but not which slot spoke.
    std::unique_ptr<platform::AdvertSlot> slot(AdvertKind kind) {
        auto made = service.create(kind, "unit-1");
        if (made) {
            // Builds a callback for a fixed word. The time is read when the callback runs, not
            // when it is made, so a load answered after 500 ms is logged as "500 loaded".
            auto log = [this](const char* what) {
                return [this, what] { events.push_back(std::to_string(scheduler.now()) + " " + what); };
            };
            // The handlers are matched by position: loaded, error, opened, closed, failed to show,
            // reward. Swapping two of the same type would still compile and log the wrong words.
            made->listener = {log("loaded"),
                              [this](int code) {
                                  events.push_back(std::to_string(scheduler.now()) + " error " +
                                                   std::to_string(code));
                              },
                              log("opened"),
                              log("closed"),
                              log("failedToShow"),
                              log("reward")};
        }
        return made;
    }
};

TEST(LocalAdverts, EventOrderUnderEachBehaviour) {
    struct Case {
        const char* what;
        AdvertKind kind;
        std::vector<std::pair<std::string, std::string>> behaviours;
        platform::Millis closeAfterShow; // when the player presses close; -1: never
        std::vector<std::string> expected;
    };
    // Times count from load() at 0, with show() at 600. For the video watched to the end, the load
    // answers at 500, it opens at 600, the reward comes 5000 ms later at 5600, and the close
    // pressed 6000 ms after show() lands at 6600. Closing after 2000 ms gives 2600, before the
    // reward is due, so none is logged.
    const std::vector<Case> cases = {
        {"interstitial shown and closed",
         AdvertKind::Interstitial,
         {},
         1000,
         {"500 loaded", "600 opened", "1600 closed"}},
        {"no fill",
         AdvertKind::Interstitial,
         {{"adverts.interstitial.fills", "false"}},
         1000,
         {"500 error 3", "600 failedToShow"}},
        {"fails to show",
         AdvertKind::Interstitial,
         {{"adverts.showFails", "true"}},
         1000,
         {"500 loaded", "600 failedToShow"}},
        {"slow fill",
         AdvertKind::Interstitial,
         {{"adverts.loadMs", "2000"}},
         1000,
         {"600 failedToShow", "2000 loaded"}},
        {"rewarded video watched to the end",
         AdvertKind::RewardedVideo,
         {},
         6000,
         {"500 loaded", "600 opened", "5600 reward", "6600 closed"}},
        {"rewarded video closed early",
         AdvertKind::RewardedVideo,
         {},
         2000,
         {"500 loaded", "600 opened", "2600 closed"}},
        {"rewarded interstitial closes itself",
         AdvertKind::RewardedInterstitial,
         {{"adverts.closeAfterMs", "5000"}},
         -1,
         {"500 loaded", "600 opened", "5600 reward", "5600 closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new stage for each case puts the clock back to 0 and drops the behaviours set by the
        // case before.
        Stage stage;
        for (const auto& [name, value] : c.behaviours) {
            ASSERT_TRUE(stage.behaviours.set(name, value));
        }
        auto slot = stage.slot(c.kind);
        ASSERT_TRUE(slot);
        slot->load();
        // 600 ms is past the default 500 ms load but short of the 2000 ms in the slow fill case,
        // which therefore asks to show an advert that has not arrived.
        stage.scheduler.advance(600);
        const auto before = stage.events.size();
        slot->show();
        EXPECT_EQ(stage.events.size(), before) << "nothing is reported inside show()";
        // A negative value leaves closing to adverts.closeAfterMs. In the cases where nothing
        // opened, closeShowing() is still called and must add no event.
        if (c.closeAfterShow >= 0) {
            stage.scheduler.advance(c.closeAfterShow);
            stage.service.closeShowing();
        }
        // Lets late answers arrive, such as the slow fill's load at 2000, and would expose any
        // extra event after the expected last one.
        stage.scheduler.advance(10000);
        EXPECT_EQ(stage.events, c.expected);
        // Only the slow fill ends with "loaded": its show was refused at 600 and the advert came
        // afterwards, so that slot still holds one. In the other cases it was shown or failed.
        const bool shownOrFailed = c.expected.back().find("loaded") == std::string::npos;
        EXPECT_EQ(slot->isLoaded(), !shownOrFailed) << "a shown or failed advert is used up";
        EXPECT_FALSE(stage.service.showing());
    }
}

TEST(LocalAdverts, PlaceholderSeesTheAdvertAndItsCountdown) {
    Stage stage;
    auto video = stage.slot(AdvertKind::RewardedVideo);
    auto interstitial = stage.slot(AdvertKind::Interstitial);
    video->load();
    interstitial->load();
    // Both loads were asked for at 0, so this one step answers them both at 500.
    stage.scheduler.advance(500);
    video->show();
    stage.scheduler.advance(2000);
    auto showing = stage.service.showing();
    ASSERT_TRUE(showing);
    EXPECT_EQ(showing->kind, AdvertKind::RewardedVideo);
    EXPECT_EQ(showing->unitId, "unit-1");
    EXPECT_TRUE(showing->rewarded);
    // The reward needs 5000 ms of showing, and 2000 have passed since the video opened at 500,
    // which leaves 3000.
    EXPECT_EQ(showing->countdownLeft, 3000);

    interstitial->show(); // one advert covers the stage at a time
    stage.scheduler.advance(3000);
    // The countdown reaching 0 brings the reward but does not close the advert, so there is still
    // one to look at here.
    EXPECT_EQ(stage.service.showing()->countdownLeft, 0);
    EXPECT_TRUE(interstitial->isLoaded()) << "a refused show leaves the other advert loaded";

    video.reset(); // a slot dropped while showing takes its placeholder with it
    EXPECT_FALSE(stage.service.showing());
    // Dropping the video adds no "closed" event. The refused interstitial was asked for at 2500
    // and the reward came at 5500.
    EXPECT_EQ(stage.events, (std::vector<std::string>{"500 loaded", "500 loaded", "500 opened",
                                                      "2500 failedToShow", "5500 reward"}));
}

TEST(LocalAdverts, UnavailableServiceMakesNoSlotsAndBehavioursActOnTheNextRequest) {
    Stage stage;
    ASSERT_TRUE(stage.behaviours.set("adverts.available", "false"));
    EXPECT_FALSE(stage.service.available());
    // An unavailable service gives null instead of a slot that fails later, so callers have to
    // check what create() returns.
    EXPECT_EQ(stage.slot(AdvertKind::Interstitial), nullptr);

    ASSERT_TRUE(stage.behaviours.set("adverts.available", "true"));
    auto slot = stage.slot(AdvertKind::Interstitial);
    slot->load();
    stage.behaviours.set("adverts.interstitial.fills", "false"); // read when the answer comes
    stage.scheduler.advance(500);
    EXPECT_EQ(stage.events, std::vector<std::string>{"500 error 3"});
    // The refused request leaves its own "unavailable" entry ahead of the successful create, so
    // the record also shows attempts that gave no slot.
    EXPECT_EQ(
        stage.recorder.matching("adverts.interstitial"),
        (std::vector<std::string>{"adverts.interstitial unavailable", "adverts.interstitial create unit-1",
                                  "adverts.interstitial load", "adverts.interstitial error 3"}));
}

TEST(LocalAdverts, ConsentFormAndTrackingFollowTheirBehaviours) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> behaviours;
        std::vector<std::string> expected;
        platform::ConsentStatus status;
    };
    const std::vector<Case> cases = {
        {"required: form loaded and shown",
         {{"consent.required", "true"}},
         {"updated", "form available", "form loaded", "dismissed"},
         platform::ConsentStatus::Obtained},
        {"not required: form loaded, not shown",
         {},
         {"updated", "form available", "form loaded"},
         platform::ConsentStatus::NotRequired},
        {"no form", {{"consent.formAvailable", "false"}}, {"updated"}, platform::ConsentStatus::NotRequired},
        {"update fails",
         {{"consent.updateSucceeds", "false"}},
         {"update failed"},
         platform::ConsentStatus::Unknown},
        {"form fails to load",
         {{"consent.required", "true"}, {"consent.formLoads", "false"}},
         {"updated", "form available", "form failed"},
         platform::ConsentStatus::Required},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage;
        for (const auto& [name, value] : c.behaviours) {
            ASSERT_TRUE(stage.behaviours.set(name, value));
        }
        platform::ConsentService& consent = stage.service.consent();
        std::vector<std::string> log;
        // The steps are nested because each depends on the answer before it: update, then load the
        // form, then show it. The log therefore stops at the first step that fails or does not
        // apply.
        consent.requestUpdate(
            [&] {
                log.push_back("updated");
                if (!consent.formAvailable()) {
                    return;
                }
                log.push_back("form available");
                consent.loadForm(
                    [&] {
                        log.push_back("form loaded");
                        // Showing the form is the caller's decision, taken from the status.
                        // Dismissing it moves the status from Required to Obtained; when the form
                        // fails to load, the status stays Required.
                        if (consent.status() == platform::ConsentStatus::Required) {
                            consent.showForm([&] { log.push_back("dismissed"); });
                        }
                    },
                    [&](const std::string&) { log.push_back("form failed"); });
            },
            [&](const std::string&) { log.push_back("update failed"); });
        EXPECT_TRUE(log.empty());
        // One advance of 1000 ms has to cover the whole chain, including requests started from
        // inside earlier callbacks.
        stage.scheduler.advance(1000);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(consent.status(), c.status);
    }

    Stage stage;
    stage.behaviours.set("tracking.answer", "denied");
    std::optional<platform::TrackingAuthorisation> answer;
    stage.service.requestTrackingAuthorisation([&](platform::TrackingAuthorisation a) { answer = a; });
    // The optional is still empty here, which proves the answer does not come inside the request.
    EXPECT_FALSE(answer);
    stage.scheduler.advance(1000);
    EXPECT_EQ(answer, platform::TrackingAuthorisation::Denied);
}

} // namespace
