#include "platform/core/value_json.h"

#include "platform/core/json_text.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Shared objects are expanded at every place they occur, so a small value could stand for an
// unbounded document: the size is counted first, without building anything, and only a value within
// the limits is written.
class ToJson {
public:
    bool run(const Value& v, Json& out) {
        if (!measure(v, 0)) {
            return false;
        }
        write(v, out);
        return true;
    }
    const char* failure() const { return failure_; }

private:
    bool spend(std::size_t bytes) {
        ++nodes_;
        bytes_ += bytes;
        if (nodes_ > kJsonMaxNodes || bytes_ > kJsonMaxTextBytes) {
            failure_ = "JSON: value too large to write (shared parts expand at each place they occur)";
            return false;
        }
        return true;
    }

    bool measure(const Value& v, int depth) {
        if (!spend(v.stringRef().size())) {
            return false;
        }
        if (!v.isArray() && !v.isRecord()) {
            return true;
        }
        if (depth >= kJsonMaxDepth) {
            failure_ = "JSON: value nested too deeply, or cyclic";
            return false;
        }
        if (const Array* a = v.asArray()) {
            for (const auto& slot : a->slots()) {
                if (slot && !measure(*slot, depth + 1)) {
                    return false;
                }
            }
            return true;
        }
        for (const auto& [key, member] : v.asRecord()->entries()) {
            bytes_ += key.size();
            if (!member.isUndefined() && !measure(member, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    static void write(const Value& v, Json& out) {
        switch (v.kind()) {
        case Value::Kind::Boolean:
            out = v.asBool();
            return;
        case Value::Kind::Int:
            out = v.asInt();
            return;
        case Value::Kind::Number:
            if (std::isfinite(v.asNumber())) {
                out = v.asNumber();
            } else {
                out = nullptr; // JSON has no NaN or infinity
            }
            return;
        case Value::Kind::String:
            out = v.stringRef();
            return;
        case Value::Kind::Array:
            break;
        case Value::Kind::Record: {
            out = Json::object();
            // Record keys are unique already: append without the map's search for an equal key.
            auto& members =
                static_cast<std::vector<std::pair<const std::string, Json>>&>(out.get_ref<Json::object_t&>());
            members.reserve(v.asRecord()->size());
            for (const auto& [key, member] : v.asRecord()->entries()) {
                if (!member.isUndefined()) {
                    write(member, members.emplace_back(key, Json()).second);
                }
            }
            return;
        }
        default:
            out = nullptr;
            return;
        }
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        items.reserve(v.asArray()->size());
        for (const auto& slot : v.asArray()->slots()) {
            Json& item = items.emplace_back();
            if (slot) {
                write(*slot, item);
            }
        }
    }

    std::size_t nodes_ = 0;
    std::size_t bytes_ = 0;
    const char* failure_ = "";
};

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
    ToJson writer;
    if (!writer.run(value, out)) {
        return Error{writer.failure()};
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
    auto parsed = parseJsonText<Json>(text);
    if (!parsed) {
        return Error{"JSON: " + parsed.error()};
    }
    return valueFromJson(parsed.value());
}

} // namespace platform
