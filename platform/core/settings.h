// The game's settings: addresses, advert unit ids, the leaderboard id and the like, each with a
// built-in default (settings_defaults.cpp), which one JSON settings file may override key by key.
// A key's type is that of its default; integers are accepted where a number is expected.
#pragma once

#include "platform/core/result.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a text setting may hold beyond its type.
enum class TextForm {
    Any,
    HexKey, // empty, or 64 hex digits (an Ed25519 public key)
    Date,   // empty, or YYYY-MM-DD
};

struct SettingDefault {
    std::string key;
    nlohmann::json value;
    std::string about;                     // one line for the reader of a settings file
    std::vector<std::string> allowed = {}; // the only texts it takes; empty: any of its form
    TextForm form = TextForm::Any;
    // The whole numbers a whole-number setting takes (both ends included); none: any.
    struct Range {
        std::int64_t low;
        std::int64_t high;
    };
    std::optional<Range> range = std::nullopt;
};

// The table of every setting and its default, grouped by the code that reads it.
const std::vector<SettingDefault>& settingDefaults();

// Whether value suits the setting key: its type, for a text its allowed values or form, for a whole
// number its range. The
// error names what it takes; an unknown key is an error too.
Status checkSettingValue(std::string_view key, const nlohmann::json& value);

class Settings {
public:
    struct LoadReport {
        std::string error;                 // empty when the file was read; nothing changes otherwise
        std::vector<std::string> warnings; // keys ignored: unknown, or of the wrong type
        bool ok() const { return error.empty(); }
    };

    Settings() : Settings(settingDefaults()) {}
    explicit Settings(const std::vector<SettingDefault>& defaults);

    // Overrides the settings from a JSON object. Unknown keys and values of the wrong type are
    // skipped with a warning each; a file that cannot be read or parsed changes nothing.
    LoadReport load(const std::filesystem::path& file);
    LoadReport loadText(std::string_view text, std::string_view source = "settings");

    // One setting, as the headless runner's `set` command does it.
    Status set(std::string_view key, const nlohmann::json& value);

    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    // Typed reads. A key that does not exist or holds another type reads as empty, 0 or false;
    // callers name keys from the defaults table, so that only happens through a typing mistake.
    std::string text(std::string_view key) const;
    std::int64_t integer(std::string_view key) const;
    double number(std::string_view key) const;
    bool flag(std::string_view key) const;
    const nlohmann::json& json(std::string_view key) const; // lists and records; null when missing

private:
    std::map<std::string, nlohmann::json, std::less<>> values_;
};

// A text member of an entry of a list setting; "" when the entry is no record or the member no text,
// since a settings file may give a list any entries.
std::string entryText(const nlohmann::json& entry, std::string_view key);

} // namespace platform
