/*
 * Drives the event hub with handlers that append a letter to a log, so one string shows who heard
 * an event, in which order and how often. A subscription lasts as long as the token that subscribe
 * returns, so the tests end subscriptions by resetting tokens, even in the middle of a raise.
 */
#include "app/harness/app_events.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using app::AppEvent;

TEST(AppEvents, HandlersHearTheirEventWhileTheirTokenLives) {
    app::AppEvents events;
    std::string log;
    auto back = events.subscribe(AppEvent::Back, [&] { log += "b"; });
    // Declared before the first handler, which captures it by reference and resets it during the
    // raise.
    std::shared_ptr<void> second;
    auto first = events.subscribe(AppEvent::Back, [&] {
        log += "1";
        second.reset(); // a handler may drop another before its turn
    });
    second = events.subscribe(AppEvent::Back, [&] { log += "2"; });
    events.raise(AppEvent::Back);
    EXPECT_EQ(log, "b1");
    // Only the handler that logs 1 is left for the next raise.
    back.reset();
    events.raise(AppEvent::Back);
    EXPECT_EQ(log, "b11");
    events.raise(AppEvent::Exit);
    EXPECT_EQ(log, "b11");
}

TEST(AppEvents, DeactivateAndActivateComeInPairs) {
    app::AppEvents events;
    std::string log;
    auto off = events.subscribe(AppEvent::Deactivate, [&] { log += "-"; });
    auto on = events.subscribe(AppEvent::Activate, [&] { log += "+"; });
    events.raise(AppEvent::Activate); // already active
    events.raise(AppEvent::Deactivate);
    events.raise(AppEvent::Deactivate); // focus lost, then minimised
    EXPECT_FALSE(events.active());
    events.raise(AppEvent::Activate);
    EXPECT_EQ(log, "-+");
    // A token that outlives the events is harmless.
    auto events2 = std::make_unique<app::AppEvents>();
    auto token = events2->subscribe(AppEvent::Back, [] {});
    events2.reset();
    token.reset();
}

} // namespace
