// What the local stand-ins of the outside services share: their run-time behaviours (from the
// settings, changed by the headless runner's `set NAME VALUE`) and the recorder of what the app asked
// of them and what they answered.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Settings;

// Behaviours are read at each call, so a change acts on the next request. They are the settings
// named "standIn." and the behaviour's name; each keeps the JSON type of its default.
class StandInBehaviours {
public:
    static constexpr std::string_view kSettingsPrefix = "standIn.";

    StandInBehaviours();                                  // the built-in defaults
    explicit StandInBehaviours(const Settings& settings); // their values in the settings

    // The runner's `set NAME VALUE`: NAME with or without the settings prefix; VALUE is read as JSON,
    // and taken as it stands by a behaviour that holds a text. False for an unknown name or a value
    // of the wrong type; nothing changes then.
    bool set(const std::string& name, const std::string& text);
    bool setValue(const std::string& name, const nlohmann::json& value);

    bool flag(const std::string& name) const;
    std::int64_t integer(const std::string& name) const;
    std::string text(const std::string& name) const;
    const nlohmann::json& value(const std::string& name) const;

    // Told the name of every behaviour that changed.
    using Listener = std::function<void(const std::string& name)>;
    int listen(Listener listener);
    void unlisten(int id);

private:
    nlohmann::json values_;
    std::map<int, Listener> listeners_;
    int lastListener_ = 0;
};

// The setting "deviceFolder", or the folder "device" beside app storage: the stand-ins keep there
// what the phone would keep, so installs with different app storage can share it.
std::filesystem::path deviceFolder(const Settings& settings, const std::filesystem::path& appStorage);

class ServiceRecorder {
public:
    void record(std::string entry) { entries_.push_back(std::move(entry)); }
    const std::vector<std::string>& entries() const { return entries_; }
    // The entries that start with prefix, in order.
    std::vector<std::string> matching(std::string_view prefix) const;
    void clear() { entries_.clear(); }

private:
    std::vector<std::string> entries_;
};

} // namespace platform
