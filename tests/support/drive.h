// Drives the virtual clock while real transfers run: waits for network activity in short real-time
// slices and advances the scheduler between them, until a condition holds or a real-time limit passes.
#pragma once

#include "platform/runtime/scheduler.h"
#include "platform/services/http.h"

#include <chrono>
#include <functional>

namespace test_support {

// True when the condition held before the limit.
bool runUntil(platform::Scheduler& scheduler, platform::Http& http, const std::function<bool()>& condition,
              std::chrono::milliseconds limit = std::chrono::seconds(20), platform::Millis step = 10);

} // namespace test_support
