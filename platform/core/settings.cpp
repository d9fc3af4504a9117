#include "platform/core/settings.h"

#include "platform/core/json_text.h"

#include <fstream>
#include <iterator>

namespace platform {
namespace {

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

bool sameType(const nlohmann::json& wanted, const nlohmann::json& given) {
    if (wanted.is_number_integer()) {
        return given.is_number_integer();
    }
    if (wanted.is_number()) {
        return given.is_number();
    }
    return wanted.type() == given.type();
}

} // namespace

Settings::Settings(const std::vector<SettingDefault>& defaults) {
    for (const auto& row : defaults) {
        values_.emplace(row.key, row.value);
    }
}

Status Settings::set(std::string_view key, const nlohmann::json& value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return Error{"unknown setting '" + std::string(key) + "'"};
    }
    if (!sameType(it->second, value)) {
        return Error{"setting '" + std::string(key) + "' takes " + typeName(it->second) + ", not " +
                     typeName(value)};
    }
    it->second = value;
    return {};
}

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

std::int64_t Settings::integer(std::string_view key) const {
    const auto& v = json(key);
    return v.is_number_integer() ? v.get<std::int64_t>() : 0;
}

double Settings::number(std::string_view key) const {
    const auto& v = json(key);
    return v.is_number() ? v.get<double>() : 0.0;
}

bool Settings::flag(std::string_view key) const {
    const auto& v = json(key);
    return v.is_boolean() && v.get<bool>();
}

const nlohmann::json& Settings::json(std::string_view key) const {
    static const nlohmann::json missing;
    auto it = values_.find(key);
    return it == values_.end() ? missing : it->second;
}

} // namespace platform
