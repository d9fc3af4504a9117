// The lists the services fetch (offers, new-game promotion) carry the time since start in their
// address, so that no cache on the way answers with an older copy.
#pragma once

#include "platform/runtime/scheduler.h"

#include <string>

namespace shell {

inline std::string uncachedAddress(const std::string& url, platform::Millis sinceStart) {
    return url + "?" + std::to_string(sinceStart);
}

} // namespace shell
