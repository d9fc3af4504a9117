// Building records and lists inline in the tests: record({{"tcoin", 50}}), list({1, 2}).
#pragma once

#include "platform/core/value.h"

#include <initializer_list>
#include <utility>

namespace shelltest {

// Values can themselves come from record or list, which allows nested data. Entries are set in the
// order written, and an empty list gives an empty record.
inline platform::Value record(std::initializer_list<std::pair<const char*, platform::Value>> entries) {
    platform::Value r = platform::Value::record();
    for (const auto& [key, value] : entries) {
        r.set(key, value);
    }
    return r;
}

// Items may be of different kinds, and their order becomes the array order.
inline platform::Value list(std::initializer_list<platform::Value> items) {
    platform::Value l = platform::Value::array();
    for (const platform::Value& item : items) {
        l.push(item);
    }
    return l;
}

} // namespace shelltest
