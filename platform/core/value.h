// The dynamic value that records, lists and save files are made of. Arrays and records are reference
// types: copying a Value that holds one copies the handle, so two holders see the same object (the game
// relies on a list being shared between a field and a saved record). deepCopy() is the explicit copy.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Array;
class Record;

// A value of a kind that the game never writes but that a save file from another writer may hold
// (a date, XML, a byte array, a typed vector, a dictionary). It is kept so the file still loads, and
// written back in its own kind when its payload is known (see amf3.h).
struct Opaque {
    std::uint8_t marker = 0;         // the AMF 3 marker it was read with
    std::vector<std::uint8_t> bytes; // payload in the kind's own layout; empty when not kept
};

class Value {
public:
    enum class Kind { Undefined, Null, Boolean, Int, Number, String, Array, Record, Opaque };

    Value() noexcept {} // undefined
    Value(bool b) noexcept : kind_(Kind::Boolean), bool_(b) {}
    Value(int i) noexcept : kind_(Kind::Int), int_(i) {}
    Value(double d) noexcept : kind_(Kind::Number), number_(d) {}
    Value(const char* s) : kind_(Kind::String), string_(s ? s : "") {}
    Value(std::string s) noexcept : kind_(Kind::String), string_(std::move(s)) {}
    Value(std::string_view s) : kind_(Kind::String), string_(s) {}
    // Other whole numbers (uint timer handles, sizes): an int when they fit in 32 bits, else a Number.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, int>) Value(T i)
    noexcept {
        if (std::in_range<std::int32_t>(i)) {
            kind_ = Kind::Int;
            int_ = static_cast<std::int32_t>(i);
        } else {
            kind_ = Kind::Number;
            number_ = static_cast<double>(i);
        }
    }
    Value(std::shared_ptr<Array> a) noexcept;
    Value(std::shared_ptr<Record> r) noexcept;
    Value(std::shared_ptr<const Opaque> o) noexcept;

    Value(const Value& other) { copyFrom(other); }
    Value(Value&& other) noexcept { moveFrom(std::move(other)); }
    Value& operator=(const Value& other) {
        if (this == &other) {
            return *this;
        }
        if (!ownsObject()) {
            copyFrom(other);
        } else {
            Value copy(other); // other may live inside what this value holds
            destroy();
            moveFrom(std::move(copy));
        }
        return *this;
    }
    [[gnu::always_inline]] Value& operator=(Value&& other) noexcept {
        if (this == &other) {
            return *this;
        }
        if (!ownsObject()) {
            moveFrom(std::move(other));
        } else {
            Value taken(std::move(other)); // as above
            destroy();
            moveFrom(std::move(taken));
        }
        return *this;
    }
    [[gnu::always_inline]] ~Value() { destroy(); }

    static Value null();
    static Value array();  // a new empty array
    static Value record(); // a new empty record

    Kind kind() const { return kind_; }
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Boolean; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isNumber() const { return kind() == Kind::Int || kind() == Kind::Number; } // whole or fractional
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isRecord() const { return kind() == Kind::Record; }
    bool isOpaque() const { return kind() == Kind::Opaque; }
    // Neither null nor undefined: the test the save rules call "present".
    bool isPresent() const { return kind() != Kind::Undefined && kind() != Kind::Null; }

    // Typed reads: the fallback when the value is of another kind. Numbers convert between int and
    // double; a double read as int is truncated toward zero, and falls back when it is not finite or
    // out of the 32-bit range. Nothing else converts (a text is not a number).
    bool asBool(bool fallback = false) const { return isBool() ? bool_ : fallback; }
    std::int32_t asInt(std::int32_t fallback = 0) const;
    double asNumber(double fallback = 0.0) const {
        return isInt() ? int_ : kind() == Kind::Number ? number_ : fallback;
    }
    std::string asString(std::string fallback = {}) const;
    // The stored text without a copy; empty for other kinds.
    const std::string& stringRef() const {
        static const std::string empty;
        return isString() ? string_ : empty;
    }

    // The object behind an array, record or opaque value; null for other kinds. Not owning.
    Array* asArray() const { return isArray() ? array_.get() : nullptr; }
    Record* asRecord() const { return isRecord() ? record_.get() : nullptr; }
    const Opaque* asOpaque() const { return isOpaque() ? opaque_.get() : nullptr; }
    std::shared_ptr<Array> arrayPtr() const { return isArray() ? array_ : nullptr; }
    std::shared_ptr<Record> recordPtr() const { return isRecord() ? record_ : nullptr; }
    std::shared_ptr<const Opaque> opaquePtr() const { return isOpaque() ? opaque_ : nullptr; }

    // Record shortcuts; on a value that is not a record they read undefined and change nothing.
    Value get(std::string_view key) const;
    bool has(std::string_view key) const;
    bool present(std::string_view key) const;
    bool set(std::string_view key, Value v) const; // false when this is not a record
    bool erase(std::string_view key) const;
    std::vector<std::string> keys() const;

    // Array shortcuts; on a value that is not an array they read undefined and change nothing.
    Value at(std::size_t index) const;
    bool setAt(std::size_t index, Value v) const;
    bool push(Value v) const;
    bool unsetAt(std::size_t index) const;
    bool isSetAt(std::size_t index) const; // false for unset slots, beyond the end and non-arrays
    std::size_t size() const;              // dense length of an array, key count of a record, else 0

    // Same array, record or opaque object (not merely equal contents). False for other kinds.
    bool sameObject(const Value& other) const;
    // A copy that shares nothing with this one; objects shared inside stay shared inside the copy.
    Value deepCopy() const;

private:
    using ArrayPtr = std::shared_ptr<Array>;
    using RecordPtr = std::shared_ptr<Record>;
    using OpaquePtr = std::shared_ptr<const Opaque>;

    // A tagged union rather than std::variant: copies, moves and destruction are plain switches the
    // compiler inlines, which is most of the cost of reading and writing a large record.
    bool ownsObject() const { return kind_ >= Kind::String; }
    [[gnu::always_inline]] void destroy() noexcept {
        switch (kind_) {
        case Kind::String:
            string_.~basic_string();
            break;
        case Kind::Array:
            array_.~ArrayPtr();
            break;
        case Kind::Record:
            record_.~RecordPtr();
            break;
        case Kind::Opaque:
            opaque_.~OpaquePtr();
            break;
        default:
            break;
        }
    }
    [[gnu::always_inline]] void copyScalar(const Value& other) noexcept {
        switch (other.kind_) {
        case Kind::Boolean:
            bool_ = other.bool_;
            break;
        case Kind::Int:
            int_ = other.int_;
            break;
        case Kind::Number:
            number_ = other.number_;
            break;
        default:
            break;
        }
    }
    void copyFrom(const Value& other) {
        switch (other.kind_) {
        case Kind::String:
            new (&string_) std::string(other.string_);
            break;
        case Kind::Array:
            new (&array_) ArrayPtr(other.array_);
            break;
        case Kind::Record:
            new (&record_) RecordPtr(other.record_);
            break;
        case Kind::Opaque:
            new (&opaque_) OpaquePtr(other.opaque_);
            break;
        default:
            copyScalar(other);
            break;
        }
        kind_ = other.kind_;
    }
    // Leaves other as std::variant would: of its kind, with a moved-from payload.
    [[gnu::always_inline]] void moveFrom(Value&& other) noexcept {
        switch (other.kind_) {
        case Kind::String:
            new (&string_) std::string(std::move(other.string_));
            break;
        case Kind::Array:
            new (&array_) ArrayPtr(std::move(other.array_));
            break;
        case Kind::Record:
            new (&record_) RecordPtr(std::move(other.record_));
            break;
        case Kind::Opaque:
            new (&opaque_) OpaquePtr(std::move(other.opaque_));
            break;
        default:
            copyScalar(other);
            break;
        }
        kind_ = other.kind_;
    }

    Kind kind_ = Kind::Undefined;
    union {
        bool bool_;
        std::int32_t int_;
        double number_ = 0.0;
        std::string string_;
        ArrayPtr array_;
        RecordPtr record_;
        OpaquePtr opaque_;
    };
};

// Deep equality: same kinds and contents, recursively. Int and Number compare by numeric value (a
// whole number may be stored either way); NaN equals NaN so a value always equals its own round trip.
// An unset array slot equals only an unset slot. Safe on shared and cyclic structures.
bool operator==(const Value& a, const Value& b);

// The hash of record keys and of the save writer's text table: a keyed multiply-and-fold hash under
// secrets drawn at random once per process, so no file can hold keys chosen to collide. Stable within
// a run only.
std::size_t hashText(std::string_view s);

// Text keys in insertion order. Setting an existing key keeps its place; erasing and adding again
// moves it to the end.
class Record {
public:
    using Entry = std::pair<std::string, Value>;

    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The key exists and holds neither null nor undefined.
    bool present(std::string_view key) const;
    Value get(std::string_view key) const; // undefined when missing
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    void set(std::string_view key, Value v);
    bool erase(std::string_view key);
    // Erases every key drop accepts, keeping the order of the rest, in one pass; the count erased.
    std::size_t eraseIf(const std::function<bool(std::string_view key)>& drop);
    void clear();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<std::string> keys() const;
    const std::vector<Entry>& entries() const { return entries_; }

    // Replaces the contents with entries in their order, as if each were set in turn (a key given
    // twice keeps its first place and its last value), in one pass over one lookup table whatever the
    // keys: the way to fill a record read from a file.
    void assign(std::vector<Entry> entries);
    // The same, with the hash of every key already known: hashes[i] is hashText(entries[i].first), as
    // a reader that meets one key in many records works out once. Hashes of another count are unused.
    void assign(std::vector<Entry> entries, std::span<const std::size_t> hashes);
    // The same for entries whose keys are like's, in like's order (a reader that meets records of
    // one shape knows this): like's lookup table is taken as it stands, and no key is hashed or
    // compared. Entries of another count are assigned as above.
    void assignLike(std::vector<Entry> entries, const Record& like);

private:
    // Small records are searched in order; larger ones keep an open-addressing table, at most half
    // full, so a lookup does not copy or allocate keys. A slot is 0 when empty, else the entry's
    // position + 1 in the bits below the table's size and, above them, the same bits of the upper half
    // of the key's hash: most probes that meet another key tell it apart there, without reading that
    // key's entry (a cache miss in a wide record).
    static constexpr std::size_t kScanLimit = 8;
    static constexpr std::size_t kFetchAheadFrom = std::size_t{1} << 14; // slots: 64 KB of table
    std::size_t position(std::string_view key) const;                    // size() when missing
    std::uint32_t positionBits() const { return static_cast<std::uint32_t>(index_.size() - 1); }
    static std::size_t positionIn(std::uint32_t held, std::uint32_t low) { return (held & low) - 1; }
    static std::uint32_t tagOf(std::size_t hash, std::uint32_t low) {
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32) & ~low;
    }
    // The slot that holds key, or the empty slot where it would go; the index is not empty.
    std::size_t slotFor(std::string_view key, std::size_t hash) const;
    static std::size_t tableSizeFor(std::size_t count);
    // Entries are unique here.
    void rebuildIndex();

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> index_;
};

// A list indexed from 0 whose slots may be unset (a hole, which is not the same as a slot holding
// undefined), plus an associative part of text keys that AMF 3 arrays may carry.
class Array {
public:
    using Slot = std::optional<Value>; // nullopt: unset

    std::size_t size() const { return slots_.size(); }
    bool isSet(std::size_t index) const { return index < slots_.size() && slots_[index].has_value(); }
    Value get(std::size_t index) const; // undefined when unset or beyond the end
    // Grows the array with unset slots as needed.
    void set(std::size_t index, Value v);
    void push(Value v) { slots_.emplace_back(std::move(v)); }
    // Adds a slot holding undefined and returns it, to be filled in place.
    Value& pushDefault() { return slots_.emplace_back(std::in_place).value(); }
    void pushUnset() { slots_.emplace_back(std::nullopt); }
    void unset(std::size_t index);
    void resize(std::size_t size) { slots_.resize(size); } // new slots are unset
    void reserve(std::size_t size) { slots_.reserve(size); }
    void clear() { slots_.clear(); }
    const std::vector<Slot>& slots() const { return slots_; }

    Record& named() { return named_; }
    const Record& named() const { return named_; }

private:
    std::vector<Slot> slots_;
    Record named_;
};

} // namespace platform
