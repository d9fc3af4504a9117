// Storage folders for tests of the shell's state and areas: a folder of its own per test, removed at
// the end, and the app storage over one with the stand-ins' device folder beside it.
#pragma once

#include "platform/core/storage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace shell::run {

// A folder of its own for one test, removed at the end.
class TempFolder {
public:
    explicit TempFolder(const std::string& role) {
        // mkdtemp: a name no other process running the same test can take.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have a '/' in their names: it must not make a path of the name.
        std::string name = std::string("shell-") + role + "-" + test->test_suite_name() + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder from " + pattern);
        }
        path_ = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The app storage folder and the stand-ins' device folder that several runs share.
class StorageFolder {
public:
    StorageFolder()
        : app_("app"), device_("device"),
          storage_(std::make_unique<platform::Storage>(platform::Storage::open(app_.path()).value())) {}
    // Another install on the same device: app storage of its own, the stand-ins' folder shared.
    explicit StorageFolder(const StorageFolder& sameDevice) : StorageFolder() {
        sharedDevice_ = sameDevice.deviceFolder();
    }
    platform::Storage& storage() { return *storage_; }
    const std::filesystem::path& deviceFolder() const {
        return sharedDevice_.empty() ? device_.path() : sharedDevice_;
    }

private:
    TempFolder app_;
    TempFolder device_;
    std::filesystem::path sharedDevice_;
    std::unique_ptr<platform::Storage> storage_;
};

} // namespace shell::run
