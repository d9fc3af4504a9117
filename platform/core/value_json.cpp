#include "platform/core/value_json.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// Builds the Value while the parser reads, with no JSON document in between: the document's ordered
// objects look a new key up among all the keys before it, which makes a wide object quadratic. A
// record's entries are collected in order and indexed once when it closes; a key given twice keeps
// its first place and its last value, as the document would.
class ValueReader {
public:
    bool null() { return put(Value::null()); }
    bool boolean(bool b) { return put(Value(b)); }
    bool number_integer(Json::number_integer_t n) { return put(Value(n)); }
    bool number_unsigned(Json::number_unsigned_t n) { return put(Value(n)); }
    bool number_float(Json::number_float_t d, const std::string&) { return put(Value(d)); }
    bool string(std::string& s) { return put(Value(std::move(s))); }
    bool binary(Json::binary_t&) { return put(Value()); } // not in JSON text
    bool start_object(std::size_t) { return open(true); }
    bool key(std::string& k) {
        frames_.back().key = std::move(k);
        return true;
    }
    bool end_object() {
        auto r = std::make_shared<Record>();
        expected_[frames_.size() - 1] = frames_.back().entries.size();
        r->assign(std::move(frames_.back().entries));
        frames_.pop_back();
        return put(Value(std::move(r)));
    }
    bool start_array(std::size_t) { return open(false); }
    bool end_array() {
        Value a(std::move(frames_.back().array));
        frames_.pop_back();
        return put(std::move(a));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = std::string("JSON: ") + e.what();
        return false;
    }

    Value& result() { return result_; }
    const std::string& error() const { return error_; }

private:
    struct Frame {
        std::shared_ptr<Array> array;       // null for a record
        std::vector<Record::Entry> entries; // a record's members so far
        std::string key;                    // the key of the member being read
    };

    bool open(bool record) {
        if (frames_.size() >= static_cast<std::size_t>(kJsonMaxDepth)) {
            error_ = "JSON: nested too deeply";
            return false;
        }
        Frame& frame = frames_.emplace_back();
        if (!record) {
            frame.array = std::make_shared<Array>();
        } else {
            // Records at one depth tend to be alike (a save's level records): room for as many
            // members as the last one had, which the text has already shown to be there.
            if (expected_.size() < frames_.size()) {
                expected_.resize(frames_.size(), 0);
            }
            frame.entries.reserve(expected_[frames_.size() - 1]);
        }
        return true;
    }

    bool put(Value v) {
        if (frames_.empty()) {
            result_ = std::move(v);
        } else if (Frame& top = frames_.back(); top.array) {
            top.array->push(std::move(v));
        } else {
            top.entries.emplace_back(std::move(top.key), std::move(v));
        }
        return true;
    }

    std::vector<Frame> frames_;
    std::vector<std::size_t> expected_; // member count of the last record closed at each depth
    Value result_;
    std::string error_;
};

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
    ValueReader reader;
    try {
        if (!Json::sax_parse(text.begin(), text.end(), &reader)) {
            return Error{reader.error()};
        }
    } catch (const nlohmann::json::exception& e) {
        return Error{std::string("JSON: ") + e.what()};
    }
    return std::move(reader.result());
}

} // namespace platform
