/*
 * Checks amf3::encode and amf3::decode against hand-written bytes, against each other and against
 * input that must be refused. Tests build Values with list and record, pass them through encoded
 * and decoded, and compare with == or, where sharing matters, with sameObject. For texts, lists
 * and objects the marker is followed by a number of up to 29 bits whose low bit says whether the
 * data follows (1) or an earlier item is meant (0). References count from 0 in separate tables for
 * texts, objects and traits, so a text or object added early in a vector shifts the reference
 * numbers after it.
 */
#include "platform/core/amf3.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Bytes = amf3::Bytes;

// Uses EXPECT and not ASSERT, since a fatal assertion can only return from a void function. A
// failed encode therefore gives empty bytes and the calling test goes on to report its own
// mismatch as well. r.error() is evaluated only when the expectation fails, because gtest streams
// the message only then.
Bytes encoded(const Value& v) {
    auto r = amf3::encode(v);
    EXPECT_TRUE(r.ok()) << r.error();
    return r.ok() ? r.value() : Bytes{};
}

// Falls back to a default Value, the same undefined that a lone 0x00 decodes to, so a test keeps
// running after a failed decode; the failure is already recorded by then.
Value decoded(const Bytes& b) {
    auto r = amf3::decode(b);
    EXPECT_TRUE(r.ok()) << r.error();
    return r.ok() ? r.value() : Value();
}

// Pushes the items in order. A record or list passed twice stays one object in both slots, which
// the reference cases rely on: list({shared, shared}) must come out as one body and one reference.
Value list(std::initializer_list<Value> items) {
    Value a = Value::array();
    for (const auto& item : items) {
        a.push(item);
    }
    return a;
}

// Members keep the order given here and are written in that order, so swapping two pairs changes
// the expected bytes and, with them, the numbers of the text references.
Value record(std::initializer_list<std::pair<const char*, Value>> members) {
    Value r = Value::record();
    for (const auto& [key, value] : members) {
        r.set(key, value);
    }
    return r;
}

// Hand-built from the published format, checked in both directions.
TEST(Amf3, MarkerVectorsBothWays) {
    // Slot 0 holds 1, slot 2 holds true and slot 1 is left unset, so the dense length is 3 and its
    // header 3 * 2 + 1 = 0x07. The unset slot has no marker of its own and goes out as undefined,
    // 0x00.
    Value sparse = list({1});
    sparse.setAt(2, true);
    sparse.asArray()->named().set("k", Value::null());
    // One empty record for two slots. The list takes object number 0 and the record number 1, so
    // the second slot is 0x0A followed by 1 * 2 = 0x02.
    Value shared = Value::record();

    struct Case {
        const char* name;
        Value value;
        Bytes bytes;
    };
    // Integers take seven bits a byte, the top bit meaning that more follow, but a fourth byte
    // carries eight: 128 is 0x81 0x00, and 2097152 is 0x40 << 15, hence 0x80 0xC0 0x80 0x00. Ints
    // run from -2^28 to 2^28-1; one step outside goes out as a double. An Opaque holds the marker
    // and the payload without the leading number, which the writer works out: the nine payload
    // bytes of the vector of double are one flag byte and one 8-byte element, so 1 * 2 + 1 = 0x03.
    const Case cases[] = {
        {"undefined", Value(), {0x00}},
        {"null", Value::null(), {0x01}},
        {"false", false, {0x02}},
        {"true", true, {0x03}},
        {"int 0", 0, {0x04, 0x00}},
        {"int 127", 127, {0x04, 0x7F}},
        {"int 128", 128, {0x04, 0x81, 0x00}},
        {"int 16383", 16383, {0x04, 0xFF, 0x7F}},
        {"int 16384", 16384, {0x04, 0x81, 0x80, 0x00}},
        {"int 2097152", 2097152, {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {"int 2^28-1", (1 << 28) - 1, {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {"int -1", -1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"int -2^28", -(1 << 28), {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {"int 2^28 as double", 1 << 28, {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {"int -2^28-1 as double", -(1 << 28) - 1, {0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0}},
        {"double 1.5", 1.5, {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {"empty text", "", {0x06, 0x01}},
        {"text", "abc", {0x06, 0x07, 'a', 'b', 'c'}},
        {"repeated text by reference",
         list({"ab", "ab"}),
         {0x09, 0x05, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x00}},
        {"array: named part, then dense with an unset slot",
         sparse,
         {0x09, 0x07, 0x03, 'k', 0x01, 0x01, 0x04, 0x01, 0x00, 0x03}},
        {"nested records: traits and key by reference",
         record({{"a", 1}, {"b", record({{"a", "x"}})}}),
         {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x03, 'b', 0x0A, 0x01, 0x00, 0x06, 0x03, 'x', 0x01, 0x01}},
        {"alike records: a key at the place it had before, at another place, and a new one",
         list(
             {record({{"ab", 1}, {"cd", 2}}), record({{"cd", 3}, {"ab", 4}}), record({{"cd", 5}, {"x", 6}})}),
         {0x09, 0x07, 0x01, 0x0A, 0x0B, 0x01, 0x05, 'a',  'b',  0x04, 0x01, 0x05,
          'c',  'd',  0x04, 0x02, 0x01, 0x0A, 0x01, 0x02, 0x04, 0x03, 0x00, 0x04,
          0x04, 0x01, 0x0A, 0x01, 0x02, 0x04, 0x05, 0x03, 'x',  0x04, 0x06, 0x01}},
        {"shared record by reference",
         list({shared, shared}),
         {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x02}},
        {"date",
         Value(std::make_shared<Opaque>(Opaque{0x08, {0x42, 0x77, 0, 0, 0, 0, 0, 0}})),
         {0x08, 0x01, 0x42, 0x77, 0, 0, 0, 0, 0, 0}},
        {"xml",
         Value(std::make_shared<Opaque>(Opaque{0x0B, {'<', 'a', '/', '>'}})),
         {0x0B, 0x09, '<', 'a', '/', '>'}},
        {"xml document",
         Value(std::make_shared<Opaque>(Opaque{0x07, {'<', 'b', '/', '>'}})),
         {0x07, 0x09, '<', 'b', '/', '>'}},
        {"byte array", Value(std::make_shared<Opaque>(Opaque{0x0C, {1, 2}})), {0x0C, 0x05, 0x01, 0x02}},
        {"vector of int",
         Value(std::make_shared<Opaque>(Opaque{0x0D, {0, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}})),
         {0x0D, 0x05, 0x00, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"vector of uint",
         Value(std::make_shared<Opaque>(Opaque{0x0E, {1, 0, 0, 0, 2}})),
         {0x0E, 0x03, 0x01, 0, 0, 0, 2}},
        {"vector of double",
         Value(std::make_shared<Opaque>(Opaque{0x0F, {0, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}})),
         {0x0F, 0x03, 0x00, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares exact bytes one way and values the other. 2^28 goes in as an int and is read
        // back from a double, so == has to treat the two as equal when their numbers are.
        EXPECT_EQ(encoded(c.value), c.bytes);
        EXPECT_TRUE(decoded(c.bytes) == c.value);
    }
}

// What other writers produce and this one never does.
TEST(Amf3, ReadsOtherWritersForms) {
    // Read direction only. The class name P and the split between sealed and dynamic members play
    // no part in the comparison with a plain record, and the writer would give other bytes for
    // that record.
    struct Case {
        const char* name;
        Bytes bytes;
        Value expected;
    };
    // The low bits of an object header say, in turn, that the body follows, that the traits
    // follow, externalizable and dynamic; the rest counts the sealed names. So 0x13 is one sealed
    // name without a dynamic part and 0x1B one with it. Sealed values come without keys, and only
    // a dynamic object ends with an empty key, 0x01. This is why the second object in the traits
    // case is no more than 0x0A 0x01 0x04 0x06.
    const Case cases[] = {
        {"typed object with a sealed member",
         {0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x05},
         record({{"x", 5}})},
        {"traits by reference",
         {0x09, 0x05, 0x01, 0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x05, 0x0A, 0x01, 0x04, 0x06},
         list({record({{"x", 5}}), record({{"x", 6}})})},
        {"sealed then dynamic members",
         {0x0A, 0x1B, 0x01, 0x03, 'a', 0x04, 0x01, 0x03, 'b', 0x04, 0x02, 0x01},
         record({{"a", 1}, {"b", 2}})},
        {"text reference as a key", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x06, 0x00, 0x01}, record({{"a", "a"}})},
        {"a repeated key keeps its first place and its last value",
         {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x03, 'b', 0x04, 0x02, 0x00, 0x04, 0x03, 0x01},
         record({{"a", 3}, {"b", 2}})},
        {"a dynamic member repeating a sealed one",
         {0x0A, 0x1B, 0x01, 0x03, 'a', 0x04, 0x01, 0x00, 0x04, 0x02, 0x01},
         record({{"a", 2}})},
        {"a whole double stays a number", {0x05, 0x40, 0x08, 0, 0, 0, 0, 0, 0}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(decoded(c.bytes) == c.expected);
    }

    // Read through, kept without payload, written back as undefined.
    const Bytes vectorOfObjects = {0x10, 0x03, 0x00, 0x01, 0x04, 0x05};
    // The contents have to be walked although they are dropped, since their length is known only
    // by reading them. Here 0x03 means one entry and 0x00 is the weak-key flag; then come the text
    // k and the int 1.
    const Bytes dictionary = {0x11, 0x03, 0x00, 0x06, 0x03, 'k', 0x04, 0x01};
    for (const Bytes& bytes : {vectorOfObjects, dictionary}) {
        Value v = decoded(bytes);
        ASSERT_TRUE(v.isOpaque());
        EXPECT_EQ(v.asOpaque()->marker, bytes[0]);
        EXPECT_EQ(encoded(v), Bytes{0x00});
    }
    // Objects read through still take their place in the reference table.
    Value three = decoded({0x09, 0x07, 0x01, 0x11, 0x01, 0x00, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x04});
    EXPECT_TRUE(three.at(2).isRecord()); // 0x04: reference 2 (array 0, dictionary 1)
    EXPECT_TRUE(three.at(2).sameObject(three.at(1)));
}

// Serves the round-trip and the truncation test with nested records, unset slots, non-ASCII text
// and numbers on both sides of the int range. hints and range each sit under two keys, so that
// reading back must give one object for both keys.
Value mainRecord() {
    Value hints = list({"1_1", "7_3"});
    Value range = record({{"Game7", record({{"saved", true},
                                            {"room", 2},
                                            {"flags", list({true, false, Value::null(), 3.25})},
                                            {"inventory", Value::array()}})}});
    Value rew = Value::array();
    rew.setAt(0, 0);
    rew.setAt(2, 2);
    rew.setAt(5, 5); // slots 1, 3 and 4 unset
    // The first two fit the 29-bit range and the next three do not, though all five are ints in
    // C++. MainRecordRoundTrip reads these by index, so their order matters.
    Value limits = list({(1 << 28) - 1, -(1 << 28), 1 << 28, -(1 << 28) - 1, 2147483647, -0.0, 1e300});
    Value r = record({
        {"data", Value::record()},
        {"tcoin", 50},
        {"languge", "english"},
        {"str3", ""},
        {"unicode", "Привет, 世界 🎲 ñ"},
        {"completed", record({{"Game1", true}, {"Rew1", true}})},
        {"Object1to20", range},
        {"SarrShownHint", hints},
        {"alsoHints", hints},
        {"arrRewInstEnabled", rew},
        {"limits", limits},
        {"levels_completed_totally", "12"},
        {"nothing", Value::null()},
    });
    r.set("rangeAgain", range);
    return r;
}

// Larger records keep a lookup table; a repeated key must not leave two entries behind.
TEST(Amf3, RepeatedKeyInALargeRecord) {
    // Header of a dynamic record with an empty class name. The empty text takes no number in the
    // text table, so keya is text 0 and keyf text 5. Keys are 4 characters long, 4 * 2 + 1 = 0x09.
    Bytes bytes = {0x0A, 0x0B, 0x01};
    for (int k = 0; k < 12; ++k) {
        bytes.insert(bytes.end(), {0x09, 'k', 'e', 'y', static_cast<std::uint8_t>('a' + k), 0x04,
                                   static_cast<std::uint8_t>(k)});
    }
    bytes.insert(bytes.end(), {0x0A, 0x04, 0x7F, 0x01}); // "keyf" again, by reference
    auto decoded = amf3::decode(bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    const Value& r = decoded.value();
    EXPECT_EQ(r.size(), 12u);
    // The repeat replaces the value in place: keyf stays sixth and no member is added. The set and
    // erase below go through a const Value, which is a handle to the record; a second entry left
    // by the repeat would let has still find keyf after the erase.
    EXPECT_EQ(r.keys()[5], "keyf");
    EXPECT_EQ(r.get("keyf").asInt(), 127);
    EXPECT_EQ(r.get("keyl").asInt(), 11);
    r.set("keyz", 1);
    EXPECT_EQ(r.get("keyz").asInt(), 1);
    EXPECT_TRUE(r.erase("keyf"));
    EXPECT_FALSE(r.has("keyf"));
}

// Records one after another at one depth, of one shape and of others, small and wide: each finds
// every key it holds with its own value, and none it lacks.
TEST(Amf3, AlikeAndUnlikeRecordsFindTheirOwnKeys) {
    for (const int width : {3, 12}) {
        // Gives the k-th key the value base + k. The bases lie 100 apart, so a value taken from
        // the wrong record or place shows as a wrong number: k2 is 2 in the first record and 102
        // in the second.
        const auto keyed = [](std::vector<std::string> keys, int base) {
            Value r = Value::record();
            for (std::size_t k = 0; k < keys.size(); ++k) {
                r.set(keys[k], base + static_cast<int>(k));
            }
            return r;
        };
        std::vector<std::string> keys;
        for (int k = 0; k < width; ++k) {
            keys.push_back("k" + std::to_string(k));
        }
        std::vector<std::string> lastOther = keys;
        lastOther.back() = "q";
        std::vector<std::string> swapped = keys;
        std::swap(swapped[0], swapped[1]);
        // The order matters: after the first record come the same keys again, then a changed last
        // key, then the first two keys swapped, then the first shape once more. The last record
        // sits in a list of its own, one level deeper.
        const Value all = list({keyed(keys, 0), keyed(keys, 100), keyed(lastOther, 200), keyed(swapped, 300),
                                keyed(keys, 400), list({keyed(keys, 500)})});
        const Value back = decoded(encoded(all));
        ASSERT_TRUE(back == all) << width;
        for (std::size_t i = 0; i < 5; ++i) {
            const Value r = back.at(i);
            for (const std::string& key : all.at(i).keys()) {
                EXPECT_EQ(r.get(key).asInt(-1), all.at(i).get(key).asInt()) << width << " " << i << key;
            }
            EXPECT_EQ(r.has("q"), i == 2) << width << " " << i;
            EXPECT_EQ(r.has(keys.back()), i != 2) << width << " " << i;
        }
        EXPECT_EQ(back.at(5).at(0).get(keys.back()).asInt(-1), 500 + width - 1) << width;
    }

    // A record that repeats a key between two of one shape: it keeps one entry, the next its own keys.
    Bytes bytes = {0x09, 0x07, 0x01, 0x0A, 0x0B, 0x01};
    for (int k = 0; k < 12; ++k) {
        bytes.insert(bytes.end(), {0x09, 'k', 'e', 'y', static_cast<std::uint8_t>('a' + k), 0x04,
                                   static_cast<std::uint8_t>(k)});
    }
    // Keys now go by text reference, their number times 2. In the first round the twelfth key is 5
    // * 2 = 0x0A, keyf a second time, so its value 10 + 5 = 15 gives way to 10 + 11 = 21 and the
    // record ends with 11 members. The second round is regular and must not inherit that gap.
    for (const int base : {10, 20}) {
        bytes.insert(bytes.end(), {0x01, 0x0A, 0x01}); // the end of the last, the next by traits 0
        for (int k = 0; k < 12; ++k) {
            const int at = base == 10 && k == 11 ? 5 : k; // "keyf" again in place of "keyl"
            bytes.insert(bytes.end(),
                         {static_cast<std::uint8_t>(at << 1), 0x04, static_cast<std::uint8_t>(base + k)});
        }
    }
    // Ends the third record; each round of the loop closes only the record before the one it
    // starts.
    bytes.push_back(0x01);
    const Value three = decoded(bytes);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three.at(1).size(), 11u);
    EXPECT_EQ(three.at(1).get("keyf").asInt(), 21);
    EXPECT_FALSE(three.at(1).has("keyl"));
    for (int k = 0; k < 12; ++k) {
        const std::string key = std::string("key") + static_cast<char>('a' + k);
        EXPECT_EQ(three.at(0).get(key).asInt(-1), k) << key;
        EXPECT_EQ(three.at(2).get(key).asInt(-1), 20 + k) << key;
    }
}

// A wide typed object and a second one through its traits: each finds its sealed keys, and a dynamic
// member repeating one of them by text reference takes its place.
TEST(Amf3, WideSealedMembersThroughTraitsReference) {
    // The object header is the two-byte number 0x81 0x2B, 1 * 128 + 43 = 171, or 10 * 16 + 11: ten
    // sealed names, with 11 for inline body, inline traits and dynamic. P is text 0, so s0 to s9
    // are texts 1 to 10 and a reference to s3 is 4 * 2 = 0x08.
    Bytes bytes = {0x09, 0x05, 0x01, 0x0A, 0x81, 0x2B, 0x03, 'P'}; // a list of two; 10 sealed, dynamic
    for (int k = 0; k < 10; ++k) {
        bytes.insert(bytes.end(), {0x05, 's', static_cast<std::uint8_t>('0' + k)});
    }
    // The values follow the whole run of names and are matched to them by position.
    for (int k = 0; k < 10; ++k) {
        bytes.insert(bytes.end(), {0x04, static_cast<std::uint8_t>(k)});
    }
    bytes.insert(bytes.end(), {0x01, 0x0A, 0x01}); // no dynamic members; the second by traits 0
    for (int k = 0; k < 10; ++k) {
        bytes.insert(bytes.end(), {0x04, static_cast<std::uint8_t>(10 + k)});
    }
    bytes.insert(bytes.end(), {0x08, 0x04, 0x63, 0x01}); // "s3" (text 4) again: 99
    const Value list = decoded(bytes);
    ASSERT_EQ(list.size(), 2u);
    // The first record is changed at the end of its round, before the second is looked at. The
    // second must still have ten members, 10 to 19 apart from s3, so sharing traits must not tie
    // the two records together.
    for (const int second : {0, 1}) {
        const Value r = list.at(static_cast<std::size_t>(second));
        ASSERT_EQ(r.size(), 10u) << second;
        EXPECT_EQ(r.keys()[3], "s3");
        for (int k = 0; k < 10; ++k) {
            const int expected = second == 1 && k == 3 ? 99 : 10 * second + k;
            EXPECT_EQ(r.get("s" + std::to_string(k)).asInt(-1), expected) << second << " s" << k;
        }
        r.set("s9", 7);
        EXPECT_EQ(r.size(), 10u);
        // Erasing the first member moves the later ones down a place, and s9 must still be found
        // after that.
        EXPECT_TRUE(r.erase("s0"));
        EXPECT_FALSE(r.has("s0"));
        EXPECT_EQ(r.get("s9").asInt(), 7);
    }
}

TEST(Amf3, MainRecordRoundTrip) {
    Value original = mainRecord();
    Bytes bytes = encoded(original);
    Value back = decoded(bytes);

    EXPECT_TRUE(back == original);
    EXPECT_EQ(back.keys(), original.keys());
    // Equality would also accept two equal copies; sameObject shows that the reference led back to
    // one list.
    EXPECT_TRUE(back.get("SarrShownHint").sameObject(back.get("alsoHints")));
    EXPECT_TRUE(back.get("Object1to20").sameObject(back.get("rangeAgain")));
    const Array* rew = back.get("arrRewInstEnabled").asArray();
    ASSERT_NE(rew, nullptr);
    EXPECT_EQ(rew->size(), 6u);
    for (std::size_t i : {1, 3, 4}) {
        EXPECT_FALSE(rew->isSet(i)) << i;
    }
    Value limits = back.get("limits");
    EXPECT_TRUE(limits.at(0).isInt());
    EXPECT_TRUE(limits.at(1).isInt());
    EXPECT_EQ(limits.at(2).kind(), Value::Kind::Number);
    EXPECT_EQ(limits.at(3).asNumber(), -(1 << 28) - 1.0);
    // -0.0 == 0.0 holds, so only the sign bit tells whether the sign came through.
    EXPECT_TRUE(std::signbit(limits.at(5).asNumber()));
    EXPECT_EQ(back.get("unicode").asString(), "Привет, 世界 🎲 ñ");
    EXPECT_TRUE(back.get("nothing").isNull());
    EXPECT_EQ(encoded(back), bytes); // the writer is deterministic
}

// Records one after another whose keys differ in one byte, anywhere, at every length: each keeps its
// own key.
TEST(Amf3, KeysThatDifferInOneByteStayApart) {
    Value all = Value::array();
    for (const std::size_t n : {1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 24, 33}) {
        // For n = 3 this sets kkk beside qkk, kqk and kkq, with 1 under the first key and 2 under
        // the other. Taking one key for its neighbour, in the writer's text table or in the
        // reader, would break the comparison.
        const std::string same(n, 'k');
        for (std::size_t at = 0; at < n; ++at) {
            std::string other = same;
            other[at] = 'q';
            all.push(record({{same.c_str(), 1}}));
            all.push(record({{other.c_str(), 2}}));
        }
    }
    EXPECT_TRUE(decoded(encoded(all)) == all);
}

// Wide records read whole and in order, whatever follows them and however their members' sizes change.
TEST(Amf3, WideRecordsReadWhole) {
    // The first longFrom members are ints, the rest texts of 100 equal letters. Only 26 different
    // texts occur, so a repeat can go out as a short reference: in wide(4000, 1500) the members
    // grow at k1500 and can shrink again at k1526.
    const auto wide = [](int keys, int longFrom) {
        Value r = Value::record();
        for (int k = 0; k < keys; ++k) {
            r.set("k" + std::to_string(k), k < longFrom ? Value(k) : Value(std::string(100, 'a' + k % 26)));
        }
        return r;
    };
    Value ints = Value::array();
    for (int i = 0; i < 20000; ++i) {
        ints.push(i);
    }
    const struct {
        const char* name;
        Value value;
    } cases[] = {
        {"alone", wide(3000, 3000)},
        {"followed by a long list", list({wide(3000, 3000), ints})},
        {"members growing longer", wide(4000, 1500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(decoded(encoded(c.value)) == c.value);
    }
}

// The record has its object number before its members are written, so the inner one becomes
// reference 0, 0x0A 0x00, and the writer does not recurse without end.
TEST(Amf3, WritesACycleByReference) {
    Value r = Value::record();
    r.set("self", r);
    EXPECT_EQ(encoded(r), (Bytes{0x0A, 0x0B, 0x01, 0x09, 's', 'e', 'l', 'f', 0x0A, 0x00, 0x01}));
    // Opens the ring again; a record that holds a shared handle to itself would otherwise stay
    // alive for good.
    r.erase("self");
    // Reading that back is refused: the reference points at an object still being read.
    auto back = amf3::decode(Bytes{0x0A, 0x0B, 0x01, 0x09, 's', 'e', 'l', 'f', 0x0A, 0x00, 0x01});
    EXPECT_FALSE(back.ok());
    EXPECT_NE(back.error().find("cycle"), std::string::npos) << back.error();
}

TEST(Amf3, WhatTheFormatCannotTellApart) {
    Value r = record({{"", 1}, {"a", 2}});
    EXPECT_TRUE(decoded(encoded(r)) == record({{"a", 2}})); // an empty key would end the member list
    // An undefined put into a slot and a slot never set are both 0x00 in the bytes, and the reader
    // takes that as unset.
    Value undefinedSlot = decoded(encoded(list({Value(), 1})));
    EXPECT_FALSE(undefinedSlot.asArray()->isSet(0));
    EXPECT_TRUE(undefinedSlot.asArray()->isSet(1));
}

// Wraps a null in depth lists of one slot. A level is 0x09, 0x03 for the one slot and 0x01 for the
// end of its named part, while the last 0x01 is the null marker: nested(2) is 09 03 01 09 03 01
// 01.
Bytes nested(int depth) {
    Bytes b;
    for (int i = 0; i < depth; ++i) {
        b.insert(b.end(), {0x09, 0x03, 0x01});
    }
    b.push_back(0x01);
    return b;
}

TEST(Amf3, MalformedInputsAreErrors) {
    const Bytes valid = encoded(mainRecord());
    // Cuts the input at each length from 0 to one byte short; no prefix may pass for a complete
    // value.
    for (std::size_t n = 0; n < valid.size(); ++n) {
        auto r = amf3::decode(std::span(valid.data(), n));
        EXPECT_FALSE(r.ok()) << "truncated to " << n << " bytes";
    }

    // The list header decodes to 0x18 * 16384 + 0x35 * 128 + 1 = 400001, so 200000 slots, and the
    // text header to 8 * 16384 + 1 = 131073, so 65536 characters. The references are well formed,
    // yet some 465 KB of input stand for about 13 GB of text, so the reader must limit what
    // repeats add up to.
    Bytes bigText = {0x09, 0x98, 0xB5, 0x01, 0x01, 0x06, 0x88, 0x80, 0x01}; // 200 000 slots, a 64 KiB text
    bigText.resize(bigText.size() + (1 << 16), 'x');
    for (int i = 1; i < 200000; ++i) {
        bigText.insert(bigText.end(), {0x06, 0x00});
    }

    struct Case {
        const char* name;
        Bytes bytes;
    };
    // 0xFF 0xFF 0xFF 0xFF is 2^29 - 1, an inline length of 268435455 with next to nothing behind
    // it. 0xFF 0xFF 0xFF 0xF3 ends in the bits 0011, inline traits that are not dynamic, with
    // 33554431 sealed names. A reference to a list or record still being read is an error too, at
    // any distance.
    const Case cases[] = {
        {"unknown marker", {0x12}},
        {"unknown marker 0xFF", {0xFF}},
        {"unknown marker inside a list", {0x09, 0x03, 0x01, 0x20}},
        {"text reference out of range", {0x06, 0x00}},
        {"object reference out of range", {0x0A, 0x00}},
        {"array reference out of range", {0x09, 0x02}},
        {"date reference out of range", {0x08, 0x00}},
        {"traits reference out of range", {0x0A, 0x05}},
        {"absurd text length", {0x06, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"absurd dense length", {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"absurd sealed count", {0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01}},
        {"absurd byte array length", {0x0C, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"absurd vector length", {0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
        {"absurd dictionary size", {0x11, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
        {"array holding itself", {0x09, 0x03, 0x01, 0x09, 0x00}},
        {"record holding its parent", {0x09, 0x03, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'p', 0x09, 0x00, 0x01}},
        {"externalizable object", {0x0A, 0x07, 0x03, 'E', 0x00}},
        {"nested too deeply", nested(amf3::kMaxDepth + 1)},
        {"nested very deeply", nested(100000)},
        {"bytes after the value", {0x01, 0x01}},
        {"empty input", {}},
        {"one text repeated 200 000 times", bigText},
    };
    for (const auto& c : cases) {
        auto r = amf3::decode(c.bytes);
        EXPECT_FALSE(r.ok()) << c.name;
        // rfind from position 0 can match only at the beginning, so this checks the prefix of the
        // message and not just that the words occur.
        EXPECT_NE(r.error().rfind("AMF 3: ", 0), std::string::npos) << c.name << ": " << r.error();
    }
    // The limit is inclusive: kMaxDepth nested lists are read, and one more is refused in the
    // table above.
    EXPECT_TRUE(amf3::decode(nested(amf3::kMaxDepth)).ok());
}

TEST(Amf3, EncodeRefusesWhatTheFormatCannotHold) {
    // inner and next are handles, so what is pushed into inner also hangs below deep. With the
    // outer list this makes kMaxDepth + 2 levels.
    Value deep = Value::array();
    Value inner = deep;
    for (int i = 0; i < amf3::kMaxDepth + 1; ++i) {
        Value next = Value::array();
        inner.push(next);
        inner = next;
    }
    EXPECT_FALSE(amf3::encode(deep).ok());
}

} // namespace
} // namespace platform
