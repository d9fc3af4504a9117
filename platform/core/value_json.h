// Value to JSON and back, for the cloud copy of the main record. JSON has fewer kinds than Value, and
// the record rules make up the difference: a record member holding undefined is left out and a null
// one is kept as null (both read as absent); an unset list slot or an undefined one becomes null and
// reads back as null. An array's associative part, and opaque values, have no JSON form: the first
// is left out, the second becomes null. Shared objects are written once per place (JSON cannot
// share), so they read back as separate objects. Key order is kept both ways.
#pragma once

#include "platform/core/result.h"
#include "platform/core/value.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

// Fails for nesting deeper than kJsonMaxDepth, which is also how a cyclic value shows itself, and for
// a value that would write more than kJsonMaxNodes values or kJsonMaxTextBytes of texts and keys (a
// shared object counts at every place it occurs). A full main record is a few tens of thousands of values.
inline constexpr int kJsonMaxDepth = 256;
inline constexpr std::size_t kJsonMaxNodes = std::size_t{1} << 20;
inline constexpr std::size_t kJsonMaxTextBytes = std::size_t{32} << 20;

Result<nlohmann::ordered_json> valueToJson(const Value& value);
// Texts that are not valid UTF-8 have their bad bytes replaced, so the result is always valid JSON.
Result<std::string> valueToJsonText(const Value& value);

// Whole numbers within 32 bits read as ints, other numbers as Number.
Result<Value> valueFromJson(const nlohmann::ordered_json& json);
// Read straight into a Value, in time linear in the text's size however wide its objects are.
Result<Value> valueFromJsonText(std::string_view text);

} // namespace platform
