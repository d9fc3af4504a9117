/*
 * Checks UTF-8 byte by byte and applies the check to whole JSON documents. utf8SequenceAt judges a
 * single multi-byte sequence, validUtf8 walks a text with it, and jsonTextsAreUtf8 does so for the
 * strings and keys of a document, stopping at the first bad one. Nothing here keeps state between
 * calls.
 */
#include "platform/core/json_text.h"

#include <vector>

namespace platform {

// text[i] is read unchecked, so i must be below text.size(). An ASCII byte gives 0 just as a bad
// one does, so callers deal with bytes under 0x80 first.
std::size_t utf8SequenceAt(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        // Only the second byte's range narrows: after E0 a byte under A0 would be overlong, after
        // ED one over 9F a surrogate, so ED A0 80 gives 0.
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    return length;
}

namespace {

// Well-formed UTF-8 throughout.
bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = utf8SequenceAt(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace

bool jsonTextsAreUtf8(const nlohmann::json& value) {
    // A work list, not recursion: the document may come from anywhere.
    std::vector<const nlohmann::json*> pending = {&value};
    while (!pending.empty()) {
        const nlohmann::json* at = pending.back();
        pending.pop_back();
        if (at->is_string()) {
            if (!validUtf8(at->get_ref<const std::string&>())) {
                return false;
            }
        } else if (at->is_object()) {
            // Keys never reach the work list, so they are checked here.
            for (auto it = at->begin(); it != at->end(); ++it) {
                if (!validUtf8(it.key())) {
                    return false;
                }
                pending.push_back(&it.value());
            }
        } else if (at->is_array()) {
            for (const auto& element : *at) {
                pending.push_back(&element);
            }
        }
    }
    return true;
}

} // namespace platform
