// What the shell takes from the platform, in one place: the app and the tests build it, and the main
// screen needs nothing else. A service the device does not offer is a null pointer.
#pragma once

#include "platform/core/settings.h"
#include "platform/core/storage.h"
#include "platform/runtime/scheduler.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class AdvertService;
class Analytics;
class AppLifecycle;
class ConnectivityMonitor;
class DeviceClock;
class GameServices;
class Http;
class ModuleRegistry;
class PushNotifications;
class ShareSheet;
class Sound;
class UrlOpener;
} // namespace platform

namespace shell {

struct ShellServices {
    platform::AppLifecycle* app = nullptr; // identity and exit
    platform::DeviceClock* clock = nullptr;
    platform::AdvertService* adverts = nullptr;
    platform::Analytics* analytics = nullptr;
    platform::GameServices* gameServices = nullptr;
    platform::PushNotifications* push = nullptr;
    platform::Http* http = nullptr; // no network requests without it
    // Store pages and web pages outside the app; nothing opens without it.
    platform::UrlOpener* urls = nullptr;
    platform::ShareSheet* share = nullptr;
    // A new connectivity monitor on a probe address; none without it.
    std::function<std::unique_ptr<platform::ConnectivityMonitor>(const std::string& address)> connectivity;
};

struct ShellEnvironment {
    platform::Scheduler& scheduler;
    platform::Storage& storage;
    const platform::Settings& settings;
    ShellServices services;
    // The shell's sound; silent without it.
    platform::Sound* sound = nullptr;
    // The packaged modules (the common-UI module among them); none without it.
    const platform::ModuleRegistry* modules = nullptr;
    // Where resources/shell/ lies.
    std::filesystem::path resourceDir;
    // What the player should know of their files (a damaged save kept aside); the app prints it on
    // standard error. Nothing is told without it.
    std::function<void(const std::string&)> report = nullptr;
    // A level built into the app that still fails to load (its art, its definition): a fault of the
    // game itself, never of the player's files. The app tells it on standard error, and a headless
    // run fails with it.
    std::function<void(const std::string&)> fault = nullptr;
};

} // namespace shell
