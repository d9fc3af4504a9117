// What the shell takes from the platform, in one place: the app and the tests build it, and the main
// screen needs nothing else. A service the device does not offer is a null pointer.
#pragma once

#include "platform/core/settings.h"
#include "platform/core/storage.h"
#include "platform/runtime/scheduler.h"

#include <functional>
#include <string>

namespace platform {
class AdvertService;
class Http;
} // namespace platform

namespace shell {

// The app descriptor's facts.
struct AppIdentity {
    std::string identifier = "com.example.escape";
    std::string version = "1.0.0";
};

struct ShellServices {
    platform::AdvertService* adverts = nullptr;
    platform::Http* http = nullptr; // no network requests without it
};

struct ShellEnvironment {
    platform::Scheduler& scheduler;
    platform::Storage& storage;
    const platform::Settings& settings;
    AppIdentity app;
    ShellServices services;
    // Ends the app (the background during the first pages does).
    std::function<void()> exitApp;
};

} // namespace shell
