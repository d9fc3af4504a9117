// Small facts and services of the device: the share sheet, the app's identity and exit, and the
// local date.
#pragma once

#include "platform/services/stand_ins.h"

#include <functional>
#include <string>

namespace platform {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual bool available() const = 0;
    virtual void share(const std::string& text, const std::string& address) = 0;
};

// Records what would be shared; the desktop has no share sheet of its own.
class LocalShareSheet final : public ShareSheet {
public:
    LocalShareSheet(const StandInBehaviours& behaviours, ServiceRecorder& recorder)
        : behaviours_(behaviours), recorder_(recorder) {}
    bool available() const override { return behaviours_.flag("share.available"); }
    void share(const std::string& text, const std::string& address) override;

private:
    const StandInBehaviours& behaviours_;
    ServiceRecorder& recorder_;
};

class AppLifecycle {
public:
    virtual ~AppLifecycle() = default;
    virtual std::string identifier() const = 0; // the package identifier
    virtual std::string version() const = 0;
    virtual void exit() = 0;
};

class LocalAppLifecycle final : public AppLifecycle {
public:
    // onExit: the front-end's way out of its loop.
    LocalAppLifecycle(std::string identifier, std::string version, ServiceRecorder& recorder,
                      std::function<void()> onExit = nullptr)
        : identifier_(std::move(identifier)), version_(std::move(version)), recorder_(recorder),
          onExit_(std::move(onExit)) {}
    std::string identifier() const override { return identifier_; }
    std::string version() const override { return version_; }
    void exit() override;
    bool exitRequested() const { return exitRequested_; }

private:
    std::string identifier_;
    std::string version_;
    ServiceRecorder& recorder_;
    std::function<void()> onExit_;
    bool exitRequested_ = false;
};

struct DeviceDate {
    int year = 1970;
    int month = 0; // 0 = January .. 11 = December
    int day = 1;   // 1 .. 31
};

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual DeviceDate today() const = 0; // local time
};

// Today's local date, or the behaviour "device.date" ("YYYY-MM-DD") when it is set.
class LocalDeviceClock final : public DeviceClock {
public:
    explicit LocalDeviceClock(const StandInBehaviours& behaviours) : behaviours_(behaviours) {}
    DeviceDate today() const override;

private:
    const StandInBehaviours& behaviours_;
};

} // namespace platform
