/*
 * Turns a runtime value into a JSON tree by plain recursion, toJson starting convert at depth 0
 * and each array or record passing its members on one level deeper.
 */
#include "app/harness/value_json.h"

#include <cmath>

namespace app {

namespace {

// Decoded values never hold cycles, but a record built by the game may; past this depth it shows
// as null rather than recursing for ever.
constexpr int kMaxDepth = 256;

nlohmann::json convert(const platform::Value& value, int depth) {
    using Kind = platform::Value::Kind;
    // An array that holds itself is written at depths 0 to 256, 257 nested arrays, and the
    // innermost then holds null.
    if (depth > kMaxDepth) {
        return nullptr;
    }
    switch (value.kind()) {
    case Kind::Undefined:
    case Kind::Null:
        return nullptr;
    case Kind::Boolean:
        return value.asBool();
    case Kind::Int:
        return value.asInt();
    case Kind::Number: {
        const double d = value.asNumber();
        // JSON has no NaN or infinity, so both come out as null, just as an undefined value does.
        return std::isfinite(d) ? nlohmann::json(d) : nlohmann::json(nullptr);
    }
    case Kind::String:
        return value.stringRef();
    case Kind::Array: {
        nlohmann::json out = nlohmann::json::array();
        const platform::Array& array = *value.asArray();
        for (std::size_t i = 0; i < array.size(); ++i) {
            out.push_back(convert(array.get(i), depth + 1));
        }
        return out;
    }
    case Kind::Record: {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, item] : value.asRecord()->entries()) {
            // The JSON object sorts its keys, so the order of the record's entries is not kept.
            out[key] = convert(item, depth + 1);
        }
        return out;
    }
    case Kind::Opaque:
        return nlohmann::json{{"opaque", value.asOpaque()->marker}};
    }
    return nullptr;
}

} // namespace

nlohmann::json toJson(const platform::Value& value) { return convert(value, 0); }

} // namespace app
