// What the local stand-ins of the outside services share: their run-time behaviours (from the
// settings, changed by the headless runner's `set NAME VALUE`) and the recorder of what the app asked
// of them and what they answered.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Behaviours are read at each call, so a change acts on the next request. Only the names of the
// built-in table exist, each keeping the JSON type of its default ("device.date" and
// "gameServices.signedIn" also take null).
class StandInBehaviours {
public:
    StandInBehaviours();
    // Values from the settings over the built-in table; unknown names and wrong types are skipped.
    explicit StandInBehaviours(const nlohmann::json& values);

    static const nlohmann::json& defaults();

    // The text is read as JSON, and as a plain text when it is not JSON. False for an unknown name
    // or a value of the wrong type; nothing changes then.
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
