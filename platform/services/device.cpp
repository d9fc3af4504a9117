/*
 * Records shares and exit requests, and works out today's date from a behaviour text or the system
 * clock.
 */
#include "platform/services/device.h"

#include <cstdio>
#include <ctime>

namespace platform {

void LocalShareSheet::share(const std::string& text, const std::string& address) {
    if (!available()) {
        recorder_.record("share unavailable");
        return;
    }
    recorder_.record("share " + text + " " + address);
}

void LocalAppLifecycle::exit() {
    recorder_.record("app exit");
    // Set before the callback, which can then already see the request.
    exitRequested_ = true;
    if (onExit_) {
        onExit_();
    }
}

DeviceDate LocalDeviceClock::today() const {
    const std::string fixed = behaviours_.text("device.date");
    DeviceDate date;
    int year = 0;
    int month = 0;
    int day = 0;
    char rest = 0;
    // The trailing %c catches leftover text: "2024-03-15x" converts four fields and is refused,
    // while "2024-03-15" converts three and gives month 2, counted from 0.
    if (!fixed.empty() && std::sscanf(fixed.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) == 3 &&
        month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        return DeviceDate{year, month - 1, day};
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    date.year = local.tm_year + 1900;
    date.month = local.tm_mon;
    date.day = local.tm_mday;
    return date;
}

} // namespace platform
