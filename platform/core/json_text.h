// JSON text to a JSON document without letting the library's exceptions out: a syntax error, a number
// beyond a double (1e400) or any other refusal of the parser becomes an error value with its message
// (line and column included).
#pragma once

#include "platform/core/result.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

template <class Json> Result<Json> parseJsonText(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        return Error{e.what()};
    }
}

} // namespace platform
