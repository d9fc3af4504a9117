/*
 * Checks the conversion between Value trees and JSON text in both directions: what survives, what
 * changes on the way, and where a limit turns input or output into an error. The helpers text and
 * parse serve the cases that must succeed and fail the test with the converter's own error. Cases
 * that must fail call the converters directly and look at the result.
 */
#include "platform/core/value_json.h"

#include <cmath>
#include <gtest/gtest.h>

namespace platform {
namespace {

std::string text(const Value& v) {
    auto r = valueToJsonText(v);
    EXPECT_TRUE(r.ok()) << r.error();
    // The failed expectation above does not end the test, so the fallback keeps value() from being
    // read on an error.
    return r.ok() ? r.value() : std::string();
}

Value parse(std::string_view json) {
    auto r = valueFromJsonText(json);
    EXPECT_TRUE(r.ok()) << r.error();
    return r.ok() ? r.value() : Value();
}

TEST(ValueJson, RecordRulesAcrossJson) {
    Value slots = Value::array();
    slots.setAt(0, 0);
    slots.setAt(1, Value());
    slots.setAt(3, "x"); // slot 2 unset
    // A JSON array has no room for named keys beside its slots, so "k" is missing from the
    // expected text.
    slots.asArray()->named().set("k", 1);
    Value shared = Value::record();
    shared.set("a", true);
    Value r = Value::record();
    r.set("tcoin", 50);
    // An undefined field is left out together with its key, while a null field keeps its key. In
    // an array both an undefined and an unset slot become null, since dropping one would shift
    // those after it.
    r.set("gone", Value());
    r.set("nothing", Value::null());
    r.set("ratio", 2.5);
    // Written as 3.0 rather than 3, so that it reads back as a Number and not as an int.
    r.set("whole", 3.0);
    r.set("nan", std::nan(""));
    r.set("big", 4294967296.0);
    r.set("unicode", "Ünï 世界 🎲");
    r.set("slots", slots);
    r.set("one", shared);
    r.set("two", shared);
    r.set("date", Value(std::make_shared<Opaque>(Opaque{0x08, {0, 0, 0, 0, 0, 0, 0, 0}})));

    const std::string json = text(r);
    EXPECT_EQ(json, R"({"tcoin":50,"nothing":null,"ratio":2.5,"whole":3.0,"nan":null,"big":4294967296.0,)"
                    R"("unicode":"Ünï 世界 🎲","slots":[0,null,null,"x"],"one":{"a":true},"two":{"a":true},)"
                    R"("date":null})");

    Value back = parse(json);
    EXPECT_FALSE(back.has("gone"));
    EXPECT_TRUE(back.has("nothing"));
    EXPECT_FALSE(back.present("nothing"));
    EXPECT_TRUE(back.get("tcoin").isInt());
    EXPECT_EQ(back.get("whole").kind(), Value::Kind::Number);
    EXPECT_EQ(back.get("big").asNumber(), 4294967296.0);
    EXPECT_TRUE(back.get("slots").at(2).isNull());
    // Slot 2 was a hole before writing; read back, it is a set slot holding null.
    EXPECT_TRUE(back.get("slots").asArray()->isSet(2));
    // JSON has no references, so the one shared record comes back as two separate ones.
    EXPECT_FALSE(back.get("one").sameObject(back.get("two")));
    EXPECT_EQ(text(back), json); // stable from the second trip on
}

TEST(ValueJson, NumbersFromOtherWriters) {
    // 2147483647 is the largest 32-bit int. One more, or one below the smallest, is read as a
    // Number instead of wrapping round.
    Value v = parse(R"([2147483647, 2147483648, -2147483649, 18446744073709551615, 1e3, -0])");
    EXPECT_TRUE(v.at(0).isInt());
    EXPECT_EQ(v.at(1).kind(), Value::Kind::Number);
    EXPECT_EQ(v.at(2).asNumber(), -2147483649.0);
    EXPECT_EQ(v.at(3).kind(), Value::Kind::Number);
    EXPECT_EQ(v.at(4).asNumber(), 1000.0);
    EXPECT_TRUE(v.at(5).isInt());
}

// Objects are read straight into records: order kept, every key found, and a repeated key keeps its
// first place with its last value, in small records (searched in order) and wide ones (indexed).
TEST(ValueJson, ObjectsKeepTheirOrderAndARepeatedKeyItsFirstPlace) {
    for (const int width : {3, 20000}) {
        std::string json = "{";
        // Keys are written from the highest down: for width 3 that is k2, k1, k0, then k1 again
        // and nested. Four keys remain, with k1 still at index width - 2 = 1.
        for (int k = width - 1; k >= 0; --k) {
            json += "\"k" + std::to_string(k) + "\":" + std::to_string(k) + ",";
        }
        json += "\"k1\":\"again\",\"nested\":{\"a\":[{\"b\":1}]}}";
        const Value v = parse(json);
        ASSERT_EQ(v.size(), static_cast<std::size_t>(width) + 1) << width;
        const auto keys = v.keys();
        EXPECT_EQ(keys.front(), "k" + std::to_string(width - 1));
        EXPECT_EQ(keys[static_cast<std::size_t>(width) - 2], "k1") << "first place";
        EXPECT_EQ(keys.back(), "nested");
        EXPECT_EQ(v.get("k1"), Value("again")) << "last value";
        for (int k = 0; k < width; k += 97) {
            if (k != 1) {
                EXPECT_EQ(v.get("k" + std::to_string(k)), Value(k)) << k;
            }
        }
        EXPECT_EQ(v.get("nested").get("a").at(0).get("b"), Value(1));
    }
}

TEST(ValueJson, NestingUpToTheLimitReads) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(valueFromJsonText(nested(kJsonMaxDepth)).ok());
    const auto deeper = valueFromJsonText(nested(kJsonMaxDepth + 1));
    ASSERT_FALSE(deeper.ok());
    EXPECT_EQ(deeper.error(), "JSON: nested too deeply");
    // The object around the arrays counts as a level too, so one array fewer reaches the limit
    // exactly.
    EXPECT_TRUE(valueFromJsonText("{\"a\":" + nested(kJsonMaxDepth - 1) + "}").ok());
}

TEST(ValueJson, BadInputAndCyclesAreErrors) {
    // 1e400 is beyond the range of a double and must be an error, not infinity, also inside a
    // record.
    for (const char* bad :
         {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1} x", "1e400", "{\"tcoin\": -1e400}"}) {
        auto r = valueFromJsonText(bad);
        EXPECT_FALSE(r.ok()) << bad;
        EXPECT_EQ(r.error().rfind("JSON: ", 0), 0u) << r.error();
    }
    EXPECT_FALSE(valueFromJsonText(std::string(100000, '[') + std::string(100000, ']')).ok());

    Value cyclic = Value::record();
    cyclic.set("self", cyclic);
    EXPECT_FALSE(valueToJsonText(cyclic).ok());
    // The record holds itself, so its memory would not be released without breaking the cycle.
    cyclic.erase("self");

    // The byte FF never occurs in UTF-8; it is written as the replacement character U+FFFD, bytes
    // EF BF BD.
    Value badUtf8("ab\xFF");
    EXPECT_EQ(text(badUtf8), "\"ab\xEF\xBF\xBD\"");
}

// Shared objects are written at every place they occur: a few shared lists stand for a huge document.
TEST(ValueJson, SharedObjectsExpandOnlyUpToTheLimit) {
    Value doubling = Value::array(); // 2^40 leaves once expanded
    // Each round adds one array holding the previous one twice, so 41 arrays in memory stand for
    // 2^40 places. The size has to be checked while writing, not afterwards.
    for (int level = 0; level < 40; ++level) {
        Value next = Value::array();
        next.push(doubling);
        next.push(doubling);
        doubling = next;
    }
    Value wide = Value::record();
    for (int k = 0; k < 300; ++k) {
        wide.set("key" + std::to_string(k), k);
    }
    Value manyReferences = Value::array();
    // 30000 places of 300 keys come to 9,000,000 values; the 1000 places further down come to
    // 300,000 and fit.
    for (int i = 0; i < 30000; ++i) {
        manyReferences.push(wide);
    }
    for (const Value& huge : {doubling, manyReferences}) {
        auto r = valueToJsonText(huge);
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error().find("too large"), std::string::npos) << r.error();
    }

    Value longTexts = Value::array();
    const std::string chunk(1 << 20, 'x');
    // The <= adds one chunk more than the limit holds, so the strings alone exceed it.
    for (std::size_t i = 0; i <= kJsonMaxTextBytes / chunk.size(); ++i) {
        longTexts.push(chunk);
    }
    EXPECT_FALSE(valueToJsonText(longTexts).ok());

    // Below the limit a shared object is still written once per place.
    Value some = Value::array();
    for (int i = 0; i < 1000; ++i) {
        some.push(wide);
    }
    auto fits = valueToJson(some);
    ASSERT_TRUE(fits.ok()) << fits.error();
    EXPECT_EQ(fits.value().size(), 1000u);
    EXPECT_EQ(fits.value()[999]["key299"], 299);
}

} // namespace
} // namespace platform
