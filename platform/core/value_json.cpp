#include "platform/core/value_json.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

bool toJson(const Value& v, Json& out, int depth) {
    switch (v.kind()) {
    case Value::Kind::Boolean:
        out = v.asBool();
        return true;
    case Value::Kind::Int:
        out = v.asInt();
        return true;
    case Value::Kind::Number:
        if (std::isfinite(v.asNumber())) {
            out = v.asNumber();
        } else {
            out = nullptr; // JSON has no NaN or infinity
        }
        return true;
    case Value::Kind::String:
        out = v.stringRef();
        return true;
    case Value::Kind::Array:
    case Value::Kind::Record:
        break;
    default:
        out = nullptr;
        return true;
    }
    if (depth >= kJsonMaxDepth) {
        return false;
    }
    if (const Array* a = v.asArray()) {
        out = Json::array();
        for (const auto& slot : a->slots()) {
            Json item;
            if (slot && !toJson(*slot, item, depth + 1)) {
                return false;
            }
            out.push_back(std::move(item));
        }
        return true;
    }
    out = Json::object();
    for (const auto& [key, member] : v.asRecord()->entries()) {
        if (member.isUndefined()) {
            continue;
        }
        Json item;
        if (!toJson(member, item, depth + 1)) {
            return false;
        }
        out[key] = std::move(item);
    }
    return true;
}

bool fromJson(const Json& j, Value& out, int depth) {
    switch (j.type()) {
    case Json::value_t::null:
        out = Value::null();
        return true;
    case Json::value_t::boolean:
        out = j.get<bool>();
        return true;
    case Json::value_t::number_integer:
        out = Value(j.get<std::int64_t>());
        return true;
    case Json::value_t::number_unsigned:
        out = Value(j.get<std::uint64_t>());
        return true;
    case Json::value_t::number_float:
        out = j.get<double>();
        return true;
    case Json::value_t::string:
        out = j.get_ref<const std::string&>();
        return true;
    case Json::value_t::array:
    case Json::value_t::object:
        break;
    default:
        out = Value();
        return true;
    }
    if (depth >= kJsonMaxDepth) {
        return false;
    }
    if (j.is_array()) {
        auto a = std::make_shared<Array>();
        for (const auto& item : j) {
            Value v;
            if (!fromJson(item, v, depth + 1)) {
                return false;
            }
            a->push(std::move(v));
        }
        out = Value(std::move(a));
        return true;
    }
    auto r = std::make_shared<Record>();
    for (const auto& [key, item] : j.items()) {
        Value v;
        if (!fromJson(item, v, depth + 1)) {
            return false;
        }
        r->set(key, std::move(v));
    }
    out = Value(std::move(r));
    return true;
}

} // namespace

Result<nlohmann::ordered_json> valueToJson(const Value& value) {
    Json out;
    if (!toJson(value, out, 0)) {
        return Error{"JSON: value nested too deeply, or cyclic"};
    }
    return out;
}

Result<std::string> valueToJsonText(const Value& value) {
    auto json = valueToJson(value);
    if (!json) {
        return Error{json.error()};
    }
    return json.value().dump(-1, ' ', false, Json::error_handler_t::replace);
}

Result<Value> valueFromJson(const nlohmann::ordered_json& json) {
    Value out;
    if (!fromJson(json, out, 0)) {
        return Error{"JSON: nested too deeply"};
    }
    return out;
}

Result<Value> valueFromJsonText(std::string_view text) {
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        std::string detail = "not valid JSON";
        try {
            (void)Json::parse(text.begin(), text.end());
        } catch (const Json::parse_error& e) {
            detail = e.what();
        }
        return Error{"JSON: " + detail};
    }
    return valueFromJson(parsed);
}

} // namespace platform
