/*
 * Holds the settings as a map from key to JSON value, filled from a defaults table and then
 * overridden key by key. A file's text goes from load to loadText, which parses it and hands each
 * member to set; set stores a value only once its checks pass. Those checks use the type of the
 * value already held and, for keys in the built-in table, that row's allowed texts, form and
 * range. The typed reads all go through json and fall back to empty, 0 or false instead of
 * throwing.
 */
#include "platform/core/settings.h"

#include "platform/core/json_text.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

// Worded to fit after "takes" and "not" in the error texts. Whole numbers are tested before
// numbers because is_number is true for both.
const char* typeName(const nlohmann::json& v) {
    if (v.is_number_integer()) {
        return "a whole number";
    }
    if (v.is_number()) {
        return "a number";
    }
    if (v.is_string()) {
        return "a text";
    }
    if (v.is_boolean()) {
        return "true or false";
    }
    if (v.is_array()) {
        return "a list";
    }
    if (v.is_object()) {
        return "an object";
    }
    return "null";
}

// Comparing type() alone would be too strict for whole numbers: the library keeps signed and
// unsigned ones as different types, so a default of 500 (signed) would refuse a parsed 250
// (unsigned). A whole-number setting still refuses 250.0, which is held as floating point.
bool sameType(const nlohmann::json& wanted, const nlohmann::json& given) {
    if (wanted.is_number_integer()) {
        return given.is_number_integer();
    }
    if (wanted.is_number()) {
        return given.is_number();
    }
    return wanted.type() == given.type();
}

// The pointer leads into the static defaults table, so it stays valid after the call; null means
// the key has no row there.
const SettingDefault* defaultOf(std::string_view key) {
    for (const SettingDefault& row : settingDefaults()) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

// Either letter case passes. The empty text fails here, so a caller that permits it must test for
// that first.
bool hexKey(const std::string& text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

bool date(const std::string& text) {
    const auto digits = [&](std::size_t from, std::size_t count) {
        return text.substr(from, count).find_first_not_of("0123456789") == std::string::npos;
    };
    // The length test comes first: it keeps the indexing and the substr calls below inside the
    // text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !digits(0, 4) || !digits(5, 2) ||
        !digits(8, 2)) {
        return false;
    }
    // Both parts are known to be two digits by now, so stoi can neither throw nor overflow.
    // "2024-13-01" gets this far and is refused for its month.
    const int month = std::stoi(text.substr(5, 2));
    const int day = std::stoi(text.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// "a, b or c", each quoted.
std::string listing(const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The first value is tested before the last, so a single value gets no " or " in front.
        // Three values give "a", "b" or "c".
        out += (i == 0 ? "" : i + 1 == values.size() ? " or " : ", ") + jsonText(nlohmann::json(values[i]));
    }
    return out;
}

// A parsed number above the signed range is held unsigned; it is still compared as the number it is.
bool within(const nlohmann::json& value, const SettingDefault::Range& range) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        // The signs of the bounds are tested before the casts, since a negative bound would turn
        // into a huge unsigned number. With the range -1 to 2147483647, an unsigned 0 passes
        // because a low bound of 0 or less needs no comparison.
        return range.high >= 0 && n <= static_cast<std::uint64_t>(range.high) &&
               (range.low <= 0 || n >= static_cast<std::uint64_t>(range.low));
    }
    const auto n = value.get<std::int64_t>();
    return n >= range.low && n <= range.high;
}

} // namespace

// The checks run from general to specific: known key, type, UTF-8, range, then allowed texts and
// form. The first that fails supplies the error, and the later ones rely on the type being right.
Status checkSettingValue(std::string_view key, const nlohmann::json& value) {
    const SettingDefault* row = defaultOf(key);
    if (row == nullptr) {
        return Error{"unknown setting '" + std::string(key) + "'"};
    }
    if (!sameType(row->value, value)) {
        return Error{"setting '" + std::string(key) + "' takes " + typeName(row->value) + ", not " +
                     typeName(value)};
    }
    if (!jsonTextsAreUtf8(value)) {
        return Error{"setting '" + std::string(key) + "' takes texts in UTF-8, not " + jsonText(value)};
    }
    if (row->range && value.is_number_integer()) {
        const bool inRange = within(value, *row->range);
        if (!inRange) {
            return Error{"setting '" + std::string(key) + "' takes a whole number from " +
                         std::to_string(row->range->low) + " to " + std::to_string(row->range->high) +
                         ", not " + jsonText(value)};
        }
    }
    if (!value.is_string()) {
        return {};
    }
    const std::string text = value.get<std::string>();
    const auto refuse = [&](const std::string& takes) {
        return Error{"setting '" + std::string(key) + "' takes " + takes + ", not " + jsonText(value)};
    };
    // This list applies to the empty text too: "" passes only where the row names it, as
    // standIn.gameServices.signedIn does.
    if (!row->allowed.empty() &&
        std::find(row->allowed.begin(), row->allowed.end(), text) == row->allowed.end()) {
        return refuse(listing(row->allowed));
    }
    if (row->form == TextForm::HexKey && !text.empty() && !hexKey(text)) {
        return refuse("\"\" or 64 hex digits");
    }
    if (row->form == TextForm::Date && !text.empty() && !date(text)) {
        return refuse("\"\" or a date YYYY-MM-DD");
    }
    return {};
}

// emplace keeps the first of two rows with the same key, the same row defaultOf would find.
Settings::Settings(const std::vector<SettingDefault>& defaults) {
    for (const auto& row : defaults) {
        values_.emplace(row.key, row.value);
    }
}

// The value is assigned after the last check, so a refused one leaves the previous value in place.
// Keys are never added here; the constructor's table fixes the set of them.
Status Settings::set(std::string_view key, const nlohmann::json& value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return Error{"unknown setting '" + std::string(key) + "'"};
    }
    if (!sameType(it->second, value)) {
        return Error{"setting '" + std::string(key) + "' takes " + typeName(it->second) + ", not " +
                     typeName(value)};
    }
    if (!jsonTextsAreUtf8(value)) {
        return Error{"setting '" + std::string(key) + "' takes texts in UTF-8, not " + jsonText(value)};
    }
    // Settings made with a table of their own (tests) know no allowed values of the defaults.
    if (defaultOf(key) != nullptr) {
        // A custom table that reuses a built-in key is held to the built-in row as well, including
        // its type.
        if (Status allowed = checkSettingValue(key, value); !allowed) {
            return allowed;
        }
    }
    it->second = value;
    return {};
}

// An error returns before the first set, so the settings stay as they were. After that each key
// stands alone: a refused one adds a warning while the others still take effect, and the report
// counts as ok even with warnings.
Settings::LoadReport Settings::loadText(std::string_view text, std::string_view source) {
    LoadReport report;
    auto result = parseJsonText<nlohmann::json>(text);
    if (!result) {
        report.error = std::string(source) + ": " + result.error();
        return report;
    }
    const nlohmann::json& parsed = result.value();
    if (!parsed.is_object()) {
        report.error =
            std::string(source) + ": expected a JSON object of settings, found " + typeName(parsed);
        return report;
    }
    for (const auto& [key, value] : parsed.items()) {
        if (Status st = set(key, value); !st) {
            report.warnings.push_back(std::string(source) + ": " + st.error() + "; ignored");
        }
    }
    return report;
}

Settings::LoadReport Settings::load(const std::filesystem::path& file) {
    // A folder opens like a file here, and reading it would throw.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        return LoadReport{"settings file '" + file.string() + "' is a folder, not a file", {}};
    }
    // Binary mode hands the bytes to the parser unchanged. A missing file is not a folder, so it
    // passes the test above and is reported here.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return LoadReport{"cannot read settings file '" + file.string() + "'", {}};
    }
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return LoadReport{"cannot read settings file '" + file.string() + "'", {}};
    }
    return loadText(content, file.string());
}

std::string Settings::text(std::string_view key) const {
    const auto& v = json(key);
    return v.is_string() ? v.get<std::string>() : std::string();
}

// A floating-point value reads as 0 here and is not rounded; number, by contrast, accepts whole
// numbers too.
std::int64_t Settings::integer(std::string_view key) const {
    const auto& v = json(key);
    return v.is_number_integer() ? v.get<std::int64_t>() : 0;
}

double Settings::number(std::string_view key) const {
    const auto& v = json(key);
    return v.is_number() ? v.get<double>() : 0.0;
}

// The type test must come first, because get<bool> throws on a value of another type.
bool Settings::flag(std::string_view key) const {
    const auto& v = json(key);
    return v.is_boolean() && v.get<bool>();
}

// Returns a reference, not a copy: a later set of the same key changes what it shows. A missing
// key yields one shared null, which fails the type tests of the typed reads and so gives their
// fallbacks.
const nlohmann::json& Settings::json(std::string_view key) const {
    static const nlohmann::json missing;
    auto it = values_.find(key);
    return it == values_.end() ? missing : it->second;
}

// For the key "name", {"name": "Moon Base"} gives Moon Base, while {"name": 5}, {} and a bare 5
// all give the empty text.
std::string entryText(const nlohmann::json& entry, std::string_view key) {
    if (!entry.is_object()) {
        return {};
    }
    const auto member = entry.find(key);
    return member != entry.end() && member->is_string() ? member->get<std::string>() : std::string();
}

} // namespace platform
