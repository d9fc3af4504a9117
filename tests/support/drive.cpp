/*
 * Alternates between waiting for transfers and advancing the virtual clock by the same step. The
 * condition is tested before the deadline, so one that already holds succeeds without moving the
 * clock.
 */
#include "tests/support/drive.h"

namespace test_support {

bool runUntil(platform::Scheduler& scheduler, platform::Http& http, const std::function<bool()>& condition,
              std::chrono::milliseconds limit, platform::Millis step) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        http.waitForActivity(step);
        scheduler.advance(step);
    }
    return true;
}

} // namespace test_support
