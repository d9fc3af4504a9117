#include "platform/core/value.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace platform {
namespace {

TEST(Value, ArraysAndRecordsAreSharedByReference) {
    Value list = Value::array();
    Value record = Value::record();
    record.set("hints", list); // the record and the field hold one list
    Value field = list;
    field.push("12");

    EXPECT_EQ(record.get("hints").size(), 1u);
    EXPECT_TRUE(record.get("hints").sameObject(field));
    EXPECT_FALSE(Value::array().sameObject(Value::array()));
    EXPECT_FALSE(Value(1).sameObject(Value(1)));
}

TEST(Value, UnsetSlotIsNotAnUndefinedValue) {
    Array a;
    a.set(3, Value());
    EXPECT_EQ(a.size(), 4u);
    EXPECT_FALSE(a.isSet(0));
    EXPECT_TRUE(a.isSet(3));
    EXPECT_TRUE(a.get(3).isUndefined());
    EXPECT_TRUE(a.get(0).isUndefined()); // reads the same, but the slot is a hole
    a.unset(3);
    EXPECT_FALSE(a.isSet(3));
    EXPECT_EQ(a.size(), 4u);

    Value list = Value::array();
    list.setAt(1, "x");
    EXPECT_FALSE(list.isSetAt(0));
    EXPECT_TRUE(list.isSetAt(1));
    list.unsetAt(1);
    EXPECT_FALSE(list.isSetAt(1));
    EXPECT_EQ(list.size(), 2u);

    Array b;
    b.resize(4);
    b.set(3, Value());
    Array c;
    c.resize(4);
    EXPECT_FALSE(Value(std::make_shared<Array>(b)) == Value(std::make_shared<Array>(c)));
}

TEST(Value, TypedReadsConvertNumbersOnly) {
    struct Case {
        Value v;
        bool b;
        int i;
        double n;
        std::string s;
    };
    const double big = 3e9;
    Case cases[] = {
        {Value(true), true, -1, -1.0, "-"},
        {Value(7), false, 7, 7.0, "-"},
        {Value(-2.75), false, -2, -2.75, "-"},
        {Value(big), false, -1, big, "-"},
        {Value(std::numeric_limits<double>::quiet_NaN()), false, -1, std::nan(""), "-"},
        {Value("12"), false, -1, -1.0, "12"},
        {Value::null(), false, -1, -1.0, "-"},
        {Value(), false, -1, -1.0, "-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.asBool(false), c.b);
        EXPECT_EQ(c.v.asInt(-1), c.i);
        if (std::isnan(c.n)) {
            EXPECT_TRUE(std::isnan(c.v.asNumber(-1.0)));
        } else {
            EXPECT_EQ(c.v.asNumber(-1.0), c.n);
        }
        EXPECT_EQ(c.v.asString("-"), c.s);
    }
    EXPECT_TRUE(Value(4000000000u).kind() == Value::Kind::Number);
    EXPECT_TRUE(Value(std::int64_t{5}).isInt());
}

TEST(Value, PresentMeansNeitherNullNorUndefined) {
    Value r = Value::record();
    r.set("zero", 0);
    r.set("empty", "");
    r.set("nothing", Value::null());
    r.set("undef", Value());
    EXPECT_TRUE(r.present("zero"));
    EXPECT_TRUE(r.present("empty"));
    EXPECT_FALSE(r.present("nothing"));
    EXPECT_TRUE(r.has("nothing"));
    EXPECT_FALSE(r.present("undef"));
    EXPECT_FALSE(r.present("missing"));
    EXPECT_FALSE(Value(3).present("zero"));
}

TEST(Value, RecordKeepsInsertionOrder) {
    Record r;
    for (const char* k : {"tcoin", "data", "L1", "completed"}) {
        r.set(k, 1);
    }
    r.set("data", 2); // keeps its place
    r.erase("L1");
    r.set("L1", 3); // moves to the end
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"tcoin", "data", "completed", "L1"}));
    EXPECT_EQ(r.get("data").asInt(), 2);
    EXPECT_EQ(r.get("completed").asInt(), 1);
    EXPECT_FALSE(r.erase("missing"));

    // Past a handful of keys lookups go through an index; it must follow every change.
    Record big;
    for (int i = 0; i < 300; ++i) {
        big.set("L" + std::to_string(i), i);
    }
    for (int i = 0; i < 300; i += 3) {
        EXPECT_TRUE(big.erase("L" + std::to_string(i)));
    }
    big.set("L0", -1);
    ASSERT_EQ(big.size(), 201u);
    EXPECT_EQ(big.keys().front(), "L1");
    EXPECT_EQ(big.keys().back(), "L0");
    for (int i = 1; i < 300; ++i) {
        EXPECT_EQ(big.has("L" + std::to_string(i)), i % 3 != 0) << i;
    }
    EXPECT_EQ(big.get("L299").asInt(), 299);
    EXPECT_EQ(big.get("L0").asInt(), -1);
}

// Filling a record from a file's entries: a repeated key keeps its first place and its last value,
// in small records and wide ones, however often it repeats, and the record works as one after. Keys
// given twice in a row leave gaps that the keys after them close up. The same with the keys' hashes
// given, and in a record wide enough that its keys are hashed ahead of the entry being placed.
TEST(Value, AssignedEntriesKeepFirstPlaceAndLastValue) {
    struct Case {
        const char* name;
        int distinct;       // keys k0 .. k<distinct-1>, in that order
        int repeats;        // then k0 and k<distinct-1> given again this often, each time with a new value
        bool twice = false; // each key first given with another value just before its own
    };
    const Case cases[] = {{"small, no repeat", 4, 0},        {"small, repeated", 3, 5},
                          {"small, each twice", 6, 0, true}, {"wide, no repeat", 500, 0},
                          {"wide, repeated", 500, 20000},    {"wide, each twice", 500, 3, true},
                          {"one key, repeated", 1, 30000},   {"wider, each twice", 9000, 2, true}};
    for (const Case& c : cases) {
        for (const bool known : {false, true}) {
            std::vector<Record::Entry> entries;
            for (int k = 0; k < c.distinct; ++k) {
                if (c.twice) {
                    entries.emplace_back("k" + std::to_string(k), -7);
                }
                entries.emplace_back("k" + std::to_string(k), k);
            }
            const std::string last = "k" + std::to_string(c.distinct - 1);
            for (int r = 1; r <= c.repeats; ++r) {
                entries.emplace_back("k0", -r);
                entries.emplace_back(last, 1000000 + r);
            }
            Record record;
            record.set("gone", 1);
            if (known) {
                std::vector<std::size_t> hashes;
                for (const auto& entry : entries) {
                    hashes.push_back(hashText(entry.first));
                }
                record.assign(std::move(entries), hashes);
            } else {
                record.assign(std::move(entries));
            }
            ASSERT_EQ(record.size(), static_cast<std::size_t>(c.distinct)) << c.name << known;
            EXPECT_FALSE(record.has("gone")) << c.name;
            const std::vector<std::string> keys = record.keys();
            for (int k = 0; k < c.distinct; ++k) {
                EXPECT_EQ(keys[static_cast<std::size_t>(k)], "k" + std::to_string(k)) << c.name << known;
            }
            if (c.repeats > 0) {
                EXPECT_EQ(record.get(last).asInt(), 1000000 + c.repeats) << c.name;
                if (c.distinct > 1) {
                    EXPECT_EQ(record.get("k0").asInt(), -c.repeats) << c.name;
                }
            }
            for (int k = 1; k + 1 < c.distinct; ++k) {
                ASSERT_EQ(record.get("k" + std::to_string(k)).asInt(), k) << c.name;
            }
            record.set("new", 7);
            EXPECT_TRUE(record.erase("k0"));
            EXPECT_EQ(record.get("new").asInt(), 7) << c.name;
            EXPECT_FALSE(record.has("k0")) << c.name;
            EXPECT_EQ(record.size(), static_cast<std::size_t>(c.distinct)) << c.name;
        }
    }
}

// A record filled like another takes its lookup table: small and wide, each key is found with its
// own value, and the record changes as any other after. Entries of another count are assigned whole.
TEST(Value, AssignedLikeAnotherFindsEveryKey) {
    for (const int width : {4, 40}) {
        const auto entries = [&](int count, int base) {
            std::vector<Record::Entry> made;
            for (int k = 0; k < count; ++k) {
                made.emplace_back("k" + std::to_string(k), base + k);
            }
            return made;
        };
        Record like;
        like.assign(entries(width, 0));
        Record record;
        record.assignLike(entries(width, 100), like);
        Record other;
        other.assignLike(entries(width + 3, 200), like);
        for (int k = 0; k < width; ++k) {
            const std::string key = "k" + std::to_string(k);
            EXPECT_EQ(record.get(key).asInt(-1), 100 + k) << width << key;
            EXPECT_EQ(other.get(key).asInt(-1), 200 + k) << width << key;
            EXPECT_EQ(like.get(key).asInt(-1), k) << width << key;
        }
        EXPECT_EQ(other.get("k" + std::to_string(width + 2)).asInt(-1), 200 + width + 2) << width;
        EXPECT_FALSE(record.has("k" + std::to_string(width))) << width;
        record.set("k1", -1);
        record.set("new", 7);
        EXPECT_TRUE(record.erase("k0"));
        EXPECT_EQ(record.size(), static_cast<std::size_t>(width)) << width;
        EXPECT_EQ(record.get("k1").asInt(), -1) << width;
        EXPECT_EQ(record.get("new").asInt(), 7) << width;
        EXPECT_FALSE(record.has("k0")) << width;
        EXPECT_TRUE(like.has("k0")) << width;
        EXPECT_FALSE(like.has("new")) << width;
    }
}

TEST(Value, EraseIfDropsTheChosenKeysAndKeepsTheOrder) {
    for (const int width : {6, 400}) {
        Record record;
        for (int k = 0; k < width; ++k) {
            record.set("k" + std::to_string(k), k);
        }
        const std::size_t dropped = record.eraseIf([](std::string_view key) { return key.back() == '3'; });
        EXPECT_EQ(dropped, width == 6 ? 1u : 40u);
        ASSERT_EQ(record.size(), static_cast<std::size_t>(width) - dropped);
        EXPECT_EQ(record.keys()[3], "k4") << width;
        EXPECT_FALSE(record.has("k3"));
        EXPECT_EQ(record.get("k5").asInt(), 5);
        record.set("k3", 33);
        EXPECT_EQ(record.keys().back(), "k3");
    }
}

// Keys alike in all but one byte, at every length the hash reads differently, must not share a hash:
// a file of such keys would otherwise turn every lookup into a walk through all of them.
TEST(Value, KeysThatDifferInOneByteHashApart) {
    for (std::size_t length = 1; length <= 40; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            std::string a(length, 'k');
            std::string b = a;
            b[at] = 'q';
            EXPECT_NE(hashText(a), hashText(b)) << "length " << length << ", byte " << at;
        }
    }
    EXPECT_NE(hashText("flag12"), hashText("flag21"));
    EXPECT_NE(hashText(""), hashText(std::string(1, '\0')));
}

TEST(Value, DeepCopySharesNothingButKeepsInnerSharing) {
    Value shared = Value::array();
    shared.push(1);
    Value original = Value::record();
    original.set("a", shared);
    original.set("b", shared);
    original.set("self", original); // a cycle must not hang the copy

    Value copy = original.deepCopy();
    EXPECT_TRUE(copy == original);
    EXPECT_FALSE(copy.sameObject(original));
    EXPECT_FALSE(copy.get("a").sameObject(shared));
    EXPECT_TRUE(copy.get("a").sameObject(copy.get("b")));
    EXPECT_TRUE(copy.get("self").sameObject(copy));

    copy.get("a").push(2);
    EXPECT_EQ(shared.size(), 1u);
    EXPECT_FALSE(copy == original);

    original.erase("self"); // break the cycles so the test does not leak
    copy.erase("self");
}

TEST(Value, DeepEquality) {
    EXPECT_TRUE(Value(3) == Value(3.0)); // a whole number may be stored either way
    EXPECT_FALSE(Value(3) == Value("3"));
    EXPECT_FALSE(Value() == Value::null());
    EXPECT_TRUE(Value(std::nan("")) == Value(std::nan("")));

    auto make = [](const char* first, const char* second) {
        Value r = Value::record();
        r.set(first, 1);
        r.set(second, Value::array());
        r.get(second).setAt(2, "x");
        return r;
    };
    EXPECT_TRUE(make("a", "b") == make("a", "b"));
    Value ab = Value::record(), ba = Value::record();
    ab.set("a", 1);
    ab.set("b", 2);
    ba.set("b", 2);
    ba.set("a", 1);
    EXPECT_FALSE(ab == ba); // order is part of a record
    Value other = make("a", "b");
    other.get("b").setAt(0, "x");
    EXPECT_FALSE(make("a", "b") == other);
}

} // namespace
} // namespace platform
