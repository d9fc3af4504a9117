// JSON text to a JSON document without letting the library's exceptions out: a syntax error, a number
// beyond a double (1e400), nesting deeper than kJsonTextMaxDepth or any other refusal of the parser
// becomes an error value with its message (line and column included). The document type copies and
// writes itself recursively, so a text nested without bound must never become one.
#pragma once

#include "platform/core/result.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kJsonTextMaxDepth = 256;

// Nesting of arrays and objects, outside strings, within limit; read before any parsing.
inline bool jsonNestedWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

inline std::string jsonTooDeep(int limit) {
    return "nested deeper than " + std::to_string(limit) + " levels";
}

template <class Json> Result<Json> parseJsonText(std::string_view text, int maxDepth = kJsonTextMaxDepth) {
    if (!jsonNestedWithin(text, maxDepth)) {
        return Error{jsonTooDeep(maxDepth)};
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        return Error{e.what()};
    }
}

// The document, or a discarded one (is_discarded()) for a text that is no JSON or nested too deeply.
inline nlohmann::json parseJsonOrDiscarded(std::string_view text) {
    if (!jsonNestedWithin(text, kJsonTextMaxDepth)) {
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

// A document as JSON text for a message: a text that is not valid UTF-8 shows with U+FFFD in place of
// its bad bytes instead of making the writer throw.
template <class Json> std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The length of the well-formed UTF-8 sequence at text[i], a byte of 0x80 or more, or 0: no stray
// continuation byte, no overlong form, no surrogate, nothing past U+10FFFF.
std::size_t utf8SequenceAt(std::string_view text, std::size_t i);

// Whether every text in the document, keys included, is valid UTF-8.
bool jsonTextsAreUtf8(const nlohmann::json& value);

} // namespace platform
