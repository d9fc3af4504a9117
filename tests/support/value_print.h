// Readable values in test failures.
#pragma once

#include "platform/core/value.h"

#include <ostream>

namespace platform {

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Value. It calls itself for the items of arrays and records.
inline void PrintTo(const Value& v, std::ostream* os) {
    switch (v.kind()) {
    case Value::Kind::Undefined:
        *os << "undefined";
        return;
    case Value::Kind::Null:
        *os << "null";
        return;
    case Value::Kind::Boolean:
        *os << (v.asBool() ? "true" : "false");
        return;
    // Both numeric kinds print through the same call, so the text does not tell which one a value
    // holds.
    case Value::Kind::Int:
    case Value::Kind::Number:
        *os << v.asNumber();
        return;
    // The quotes keep the string "1" apart from the number 1.
    case Value::Kind::String:
        *os << '"' << v.stringRef() << '"';
        return;
    case Value::Kind::Array: {
        *os << '[';
        for (std::size_t i = 0; i < v.asArray()->size(); ++i) {
            *os << (i ? ", " : "");
            // A slot that was never set prints as nothing between its separators, so 1, a gap and
            // 3 give [1, , 3], while a stored undefined prints its word.
            if (v.asArray()->isSet(i)) {
                PrintTo(v.at(i), os);
            }
        }
        *os << ']';
        return;
    }
    case Value::Kind::Record: {
        *os << '{';
        bool first = true;
        for (const auto& [key, item] : v.asRecord()->entries()) {
            *os << (first ? "" : ", ") << key << ": ";
            PrintTo(item, os);
            first = false;
        }
        *os << '}';
        return;
    }
    case Value::Kind::Opaque:
        *os << "opaque";
        return;
    }
}

} // namespace platform
