/*
 * Keeps a table of named behaviours whose names and JSON types are fixed by the built-in setting
 * defaults, plus helpers for the device folder and the recorder. The constructors fill the table,
 * first from the defaults and then from the given settings. Later changes go through setValue,
 * which checks the name, type and value before storing and then tells the listeners. Readers look
 * values up at each call and get a neutral value for an unknown name.
 */
#include "platform/services/stand_ins.h"

#include "platform/core/json_text.h"
#include "platform/core/settings.h"

namespace platform {

namespace {

bool sameType(const nlohmann::json& current, const nlohmann::json& value) {
    // The JSON library keeps signed and unsigned integers as different types: a default written as
    // 0 is signed while a parsed 5 is unsigned, so both count as integers here. Other types must
    // match exactly, so a default of 0.5 does not accept 1.
    if (current.is_number_integer()) {
        return value.is_number_integer();
    }
    return current.type() == value.type();
}

std::string withoutPrefix(const std::string& name) {
    const std::string_view prefix = StandInBehaviours::kSettingsPrefix;
    return name.compare(0, prefix.size(), prefix) == 0 ? name.substr(prefix.size()) : name;
}

} // namespace

StandInBehaviours::StandInBehaviours() : values_(nlohmann::json::object()) {
    for (const SettingDefault& setting : settingDefaults()) {
        if (setting.key.compare(0, kSettingsPrefix.size(), kSettingsPrefix) == 0) {
            values_[withoutPrefix(setting.key)] = setting.value;
        }
    }
}

StandInBehaviours::StandInBehaviours(const Settings& settings) : StandInBehaviours() {
    for (auto& [name, value] : values_.items()) {
        const nlohmann::json& configured = settings.json(std::string(kSettingsPrefix) + name);
        // A configured value of another type is passed over and the built-in default stays.
        if (sameType(value, configured)) {
            value = configured;
        }
    }
}

bool StandInBehaviours::set(const std::string& name, const std::string& text) {
    const nlohmann::json& current = value(withoutPrefix(name));
    nlohmann::json parsed = parseJsonOrDiscarded(text);
    // For a text behaviour the input true stays the four letters; for a flag it becomes a boolean.
    // Input that is not JSON becomes a string too, which setValue then refuses for anything but a
    // text.
    if (current.is_string() || parsed.is_discarded()) {
        parsed = text;
    }
    return setValue(withoutPrefix(name), parsed);
}

bool StandInBehaviours::setValue(const std::string& name, const nlohmann::json& value) {
    const auto found = values_.find(withoutPrefix(name));
    if (found == values_.end() || !sameType(*found, value) ||
        !checkSettingValue(std::string(kSettingsPrefix) + withoutPrefix(name), value)) {
        return false;
    }
    *found = value;
    // Listeners run after the value is stored, so they read the new one; they are told even when
    // it equals the old.
    const auto listeners = listeners_; // a listener may unlisten
    for (const auto& [id, listener] : listeners) {
        listener(withoutPrefix(name));
    }
    return true;
}

const nlohmann::json& StandInBehaviours::value(const std::string& name) const {
    // Static, so the reference returned for an unknown name stays valid. The name is looked up
    // without removing the prefix.
    static const nlohmann::json none;
    const auto found = values_.find(name);
    return found == values_.end() ? none : *found;
}

bool StandInBehaviours::flag(const std::string& name) const {
    const auto& v = value(name);
    return v.is_boolean() && v.get<bool>();
}

std::int64_t StandInBehaviours::integer(const std::string& name) const {
    const auto& v = value(name);
    return v.is_number_integer() ? v.get<std::int64_t>() : 0;
}

std::string StandInBehaviours::text(const std::string& name) const {
    const auto& v = value(name);
    return v.is_string() ? v.get<std::string>() : std::string();
}

int StandInBehaviours::listen(Listener listener) {
    // Ids start at 1 and are not reused after unlisten.
    listeners_.emplace(++lastListener_, std::move(listener));
    return lastListener_;
}

void StandInBehaviours::unlisten(int id) {
    listeners_.erase(id);
}

std::filesystem::path deviceFolder(const Settings& settings, const std::filesystem::path& appStorage) {
    const std::string configured = settings.text("deviceFolder");
    if (!configured.empty()) {
        return configured;
    }
    // A trailing slash leaves the path without a file name, so it is dropped first: both /data/app
    // and /data/app/ give /data/device.
    const std::filesystem::path storage = appStorage.has_filename() ? appStorage : appStorage.parent_path();
    return storage.parent_path() / "device";
}

std::vector<std::string> ServiceRecorder::matching(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const auto& entry : entries_) {
        if (std::string_view(entry).substr(0, prefix.size()) == prefix) {
            found.push_back(entry);
        }
    }
    return found;
}

} // namespace platform
