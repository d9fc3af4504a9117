// The whole app on the virtual clock in a fresh app storage of its own (removed afterwards), brought to
// the home page of a first start with its language chosen.
#pragma once

#include "app/harness/harness.h"

#include <filesystem>
#include <memory>
#include <string>

namespace benchsupport {

class AppRun {
public:
    AppRun();
    ~AppRun();
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;

    // What went wrong on the way to the home page, or empty.
    const std::string& error() const { return error_; }
    app::Harness& harness() { return *harness_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<app::Harness> harness_;
    std::string error_;
};

} // namespace benchsupport
