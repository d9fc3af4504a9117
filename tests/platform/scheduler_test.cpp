/*
 * Drives the scheduler by hand with advance(), so the order and the times of steps can be checked
 * exactly without waiting. Covered are timers, intervals, posts and frame callbacks, cancelling by
 * id or by owner, and delays that reach the end of the clock's range.
 */
#include "platform/runtime/scheduler.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using platform::Scheduler;

TEST(Scheduler, RunsTimersIntervalsAndPostsInTimeOrder) {
    Scheduler s;
    std::vector<std::string> log;
    // The label is captured by value because it is a parameter of this call, and the returned
    // callback runs long after the call has ended.
    auto at = [&](const char* what) { return [&, what] { log.push_back(std::to_string(s.now()) + what); }; };
    s.after(500, at("a"));
    s.every(200, at("i"));
    s.after(200, at("b")); // same time as the first interval step: queued later, runs later
    s.post(at("p"));
    // The last step runs at 600, but the clock still goes on to the full 650.
    s.advance(650);
    EXPECT_EQ(log, (std::vector<std::string>{"0p", "200i", "200b", "400i", "500a", "600i"}));
    EXPECT_EQ(s.now(), 650);
}

TEST(Scheduler, CancelledAndOwnedStepsNeverRun) {
    Scheduler s;
    int owner = 0;
    int other = 0;
    int runs = 0;
    // Declared ahead of the callback that cancels it, which captures it by reference and so sees
    // the id assigned afterwards.
    platform::TimerId victim = 0;
    s.after(100, [&] { s.cancel(victim); }); // cancels a step due at the same moment
    victim = s.after(100, [&] { ++runs; });
    s.after(
        50, [&] { ++runs; }, &owner);
    s.every(
        10, [&] { ++runs; }, &owner);
    s.onFrame([&] { ++runs; }, &owner);
    s.after(
        60, [&] { ++other; }, &other);
    s.cancelOwnedBy(&owner);
    s.advance(1000);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(other, 1);
    // -1 means nothing is queued; an interval or frame callback left behind would still have a
    // next step.
    EXPECT_EQ(s.nextDue(), -1);
}

TEST(Scheduler, IntervalCanCancelItselfAndZeroDelayRunsInSameAdvance) {
    Scheduler s;
    int ticks = 0;
    platform::TimerId id = 0;
    id = s.every(1000, [&] {
        if (++ticks == 3) {
            s.cancel(id);
        }
    });
    bool chained = false;
    s.after(10, [&] { s.after(0, [&] { chained = true; }); });
    // The inner timer is due at 10 as well, which this call still covers.
    s.advance(10);
    EXPECT_TRUE(chained);
    s.advance(10000);
    // Steps ran at 1000, 2000 and 3000; the third cancelled its own interval from inside the
    // callback.
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(s.pending(id));
}

TEST(Scheduler, FramesTickAtTheStageRate) {
    Scheduler s;
    int frames = 0;
    const auto id = s.onFrame([&] { ++frames; });
    s.advance(1000);
    EXPECT_EQ(frames, Scheduler::kFrameRate);
    s.cancel(id);
    s.advance(1000);
    EXPECT_EQ(frames, Scheduler::kFrameRate);
}

// A delay meant never to end stays at the end of the clock: it neither wraps into the past and runs
// at once nor moves the clock backwards.
TEST(Scheduler, DelaysPastTheEndOfTheClockNeverComeRound) {
    constexpr platform::Millis kEnd = std::numeric_limits<platform::Millis>::max();
    Scheduler s;
    s.advance(1000);
    int ran = 0;
    const auto once = s.after(kEnd, [&] { ++ran; });
    const auto every = s.every(kEnd - 10, [&] { ++ran; });
    // Both delays, counted from 1000, would pass the largest value and are held at kEnd. This call
    // stops at kEnd - 4000, just short of them.
    s.advance(kEnd - 5000);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(s.pending(once));
    EXPECT_TRUE(s.pending(every));
    EXPECT_EQ(s.nextDue(), kEnd);
    // The target time is held at kEnd too, where the timer and the interval each run once.
    s.advance(kEnd);
    EXPECT_EQ(s.now(), kEnd);
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(s.pending(every)) << "an interval has no step after the end";
}
