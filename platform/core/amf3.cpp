#include "platform/core/amf3.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace platform::amf3 {
namespace {

constexpr std::uint32_t kU29Max = (1u << 29) - 1;
constexpr std::uint32_t kLengthMax = (1u << 28) - 1; // a length or index shifted left by one
constexpr std::int32_t kIntMin = -(1 << 28);
constexpr std::int32_t kIntMax = (1 << 28) - 1;
// The traits word of an anonymous dynamic object with no sealed members: not a reference, inline
// traits, not externalizable, dynamic, 0 sealed members.
constexpr std::uint32_t kDynamicTraits = 0x0B;

// Payload sizes of the kept opaque kinds; 0 for kinds whose payload is not kept.
std::size_t vectorItemSize(std::uint8_t marker) {
    switch (marker) {
    case kVectorInt:
    case kVectorUint:
        return 4;
    case kVectorDouble:
        return 8;
    default:
        return 0;
    }
}

// Equality of two texts without a call for the short ones a save is made of: equal lengths, then
// two overlapping reads of each.
[[gnu::always_inline]] inline bool sameText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) {
        return false;
    }
    const auto load = [](const char* p, auto word) {
        std::memcpy(&word, p, sizeof word);
        return word;
    };
    if (n >= 8 && n <= 16) {
        return load(a.data(), std::uint64_t{}) == load(b.data(), std::uint64_t{}) &&
               load(a.data() + n - 8, std::uint64_t{}) == load(b.data() + n - 8, std::uint64_t{});
    }
    if (n >= 4 && n < 8) {
        return load(a.data(), std::uint32_t{}) == load(b.data(), std::uint32_t{}) &&
               load(a.data() + n - 4, std::uint32_t{}) == load(b.data() + n - 4, std::uint32_t{});
    }
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }
    return std::memcmp(a.data(), b.data(), n) == 0;
}

// The writer's table of texts already written: open addressing over (hash, text) with the hash kept,
// since a save looks up every key and text and most lookups hit.
class TextTable {
public:
    static constexpr std::uint32_t kMissing = ~0u;

    TextTable() : slots_(1024) {}

    // The index of s, and whether it was entered now as the next index.
    std::pair<std::uint32_t, bool> findOrAdd(std::string_view s) {
        std::uint64_t h = hash(s);
        std::size_t mask = slots_.size() - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.index == kMissing) {
                slot = {h, s, count_++};
                if (count_ * 2 > slots_.size()) {
                    grow();
                }
                return {count_ - 1, true};
            }
            if (slot.hash == h && sameText(slot.text, s)) {
                return {slot.index, false};
            }
        }
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::string_view text;
        std::uint32_t index = kMissing;
    };

    static std::uint64_t hash(std::string_view s) { return hashText(s); }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.index != kMissing) {
                std::size_t i = slot.hash & mask;
                while (slots_[i].index != kMissing) {
                    i = (i + 1) & mask;
                }
                slots_[i] = slot;
            }
        }
    }

    std::vector<Slot> slots_;
    std::uint32_t count_ = 0;
};

// The writer's table of objects already written, by address: open addressing, no node per entry.
class ObjectTable {
public:
    static constexpr std::uint32_t kMissing = ~0u;

    ObjectTable() : slots_(2048) {}

    // The index of the object, or kMissing after entering it as the next index.
    std::uint32_t findOrAdd(const void* id) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = slotOf(id, mask);; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.id == nullptr) {
                slot = {id, count_++};
                if (count_ * 2 > slots_.size()) {
                    grow();
                }
                return kMissing;
            }
            if (slot.id == id) {
                return slot.index;
            }
        }
    }

private:
    struct Slot {
        const void* id = nullptr;
        std::uint32_t index = 0;
    };

    static std::size_t slotOf(const void* id, std::size_t mask) {
        auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(id));
        bits *= 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(bits >> 32) & mask;
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.id != nullptr) {
                std::size_t i = slotOf(slot.id, mask);
                while (slots_[i].id != nullptr) {
                    i = (i + 1) & mask;
                }
                slots_[i] = slot;
            }
        }
    }

    std::vector<Slot> slots_;
    std::uint32_t count_ = 0;
};

// Writes into out_; on failure error_ holds why and the output is dropped.
class Encoder {
    struct KeyAt {
        std::string_view text; // a key of a record being written, alive for the whole write
        std::uint32_t index = 0;
    };

public:
    Encoder() { out_.resize(1 << 16); }

    Result<Bytes> run(const Value& v) {
        if (!value(v, 0)) {
            return Error{error_};
        }
        out_.resize(used_);
        return std::move(out_);
    }

private:
    bool fail(const char* what) {
        error_ = std::string("AMF 3: ") + what;
        return false;
    }

    bool value(const Value& v, int depth) {
        switch (v.kind()) {
        case Value::Kind::Undefined:
            put(kUndefined);
            return true;
        case Value::Kind::Null:
            put(kNull);
            return true;
        case Value::Kind::Boolean:
            put(v.asBool() ? kTrue : kFalse);
            return true;
        case Value::Kind::Int:
            if (v.asInt() >= kIntMin && v.asInt() <= kIntMax) {
                put(kInteger);
                u29(static_cast<std::uint32_t>(v.asInt()) & kU29Max);
            } else {
                number(v.asNumber());
            }
            return true;
        case Value::Kind::Number:
            number(v.asNumber());
            return true;
        case Value::Kind::String:
            put(kString);
            return text(v.stringRef());
        case Value::Kind::Array:
        case Value::Kind::Record:
        case Value::Kind::Opaque:
            return object(v, depth);
        }
        return fail("unknown value kind");
    }

    // The output grows ahead of the writes: one room check per item instead of one per byte.
    [[gnu::always_inline]] std::uint8_t* room(std::size_t n) {
        if (used_ + n > out_.size()) {
            out_.resize(std::max(out_.size() * 2, used_ + n));
        }
        std::uint8_t* at = out_.data() + used_;
        used_ += n;
        return at;
    }
    [[gnu::always_inline]] void put(std::uint8_t b) { *room(1) = b; }
    void put(const std::uint8_t* bytes, std::size_t n) {
        if (n != 0) {
            std::memcpy(room(n), bytes, n);
        }
    }

    [[gnu::always_inline]] void u29(std::uint32_t n) {
        if (n < 0x80) {
            put(static_cast<std::uint8_t>(n));
        } else if (n < 0x4000) {
            std::uint8_t* at = room(2);
            at[0] = static_cast<std::uint8_t>((n >> 7) | 0x80);
            at[1] = static_cast<std::uint8_t>(n & 0x7F);
        } else if (n < 0x200000) {
            std::uint8_t* at = room(3);
            at[0] = static_cast<std::uint8_t>((n >> 14) | 0x80);
            at[1] = static_cast<std::uint8_t>(((n >> 7) & 0x7F) | 0x80);
            at[2] = static_cast<std::uint8_t>(n & 0x7F);
        } else {
            std::uint8_t* at = room(4);
            at[0] = static_cast<std::uint8_t>((n >> 22) | 0x80);
            at[1] = static_cast<std::uint8_t>(((n >> 15) & 0x7F) | 0x80);
            at[2] = static_cast<std::uint8_t>(((n >> 8) & 0x7F) | 0x80);
            at[3] = static_cast<std::uint8_t>(n & 0xFF);
        }
    }

    void number(double d) {
        put(kDouble);
        auto bits = std::bit_cast<std::uint64_t>(d);
        std::uint8_t* at = room(8);
        for (int i = 0; i < 8; ++i) {
            at[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
        }
    }

    bool length(std::size_t n) {
        if (n > kLengthMax) {
            return fail("a text or list is too long to encode");
        }
        u29(static_cast<std::uint32_t>(n << 1 | 1));
        return true;
    }

    // UTF-8-vr: the empty text is always inline and never enters the table.
    [[gnu::always_inline]] bool text(std::string_view s) {
        if (s.empty()) {
            put(0x01);
            return true;
        }
        if (s.size() > kLengthMax) {
            return fail("a text is too long to encode");
        }
        const auto [index, added] = strings_.findOrAdd(s);
        textAt(s, index, added);
        return true;
    }

    // A text whose place in the table is known: by reference, or in full the first time.
    [[gnu::always_inline]] void textAt(std::string_view s, std::uint32_t index, bool added) {
        if (!added) {
            u29(index << 1);
            return;
        }
        u29(static_cast<std::uint32_t>(s.size() << 1 | 1));
        put(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    }

    // A record's key. Records at one depth tend to be alike (a save's level records), so each depth
    // remembers the text index of the key last written at each position: a key equal to it is
    // written without a table lookup. A key that differs costs one comparison more, then the table.
    bool key(std::string_view s, std::vector<KeyAt>& last, std::size_t position) {
        if (position < last.size() && sameText(last[position].text, s)) {
            u29(last[position].index << 1);
            return true;
        }
        if (s.size() > kLengthMax) {
            return fail("a text is too long to encode");
        }
        const auto [index, added] = strings_.findOrAdd(s);
        textAt(s, index, added);
        if (position >= last.size()) {
            last.resize(position + 1);
        }
        last[position] = {s, index};
        return true;
    }

    // Returns true when the object was written as a reference; otherwise enters it in the table.
    bool reference(const void* id) {
        if (std::uint32_t index = objects_.findOrAdd(id); index != ObjectTable::kMissing) {
            u29(index << 1);
            return true;
        }
        return false;
    }

    bool members(const Record& record, int depth) {
        if (lastKeys_.size() <= static_cast<std::size_t>(depth)) {
            lastKeys_.resize(static_cast<std::size_t>(depth) + 1);
        }
        const auto& entries = record.entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& [name, member] = entries[i];
            if (name.empty()) {
                continue;
            }
            // By index: writing the member may grow the table of depths.
            if (!key(name, lastKeys_[static_cast<std::size_t>(depth)], i) || !value(member, depth)) {
                return false;
            }
        }
        put(0x01); // the empty text ends the list
        return true;
    }

    bool object(const Value& v, int depth) {
        if (depth >= kMaxDepth) {
            return fail("value nested too deeply to encode");
        }
        if (const Opaque* o = v.asOpaque()) {
            return opaque(*o);
        }
        if (const Array* a = v.asArray()) {
            put(kArray);
            if (reference(a)) {
                return true;
            }
            if (!length(a->size()) || !members(a->named(), depth + 1)) {
                return false;
            }
            for (const auto& slot : a->slots()) {
                if (!slot) {
                    put(kUndefined);
                } else if (!value(*slot, depth + 1)) {
                    return false;
                }
            }
            return true;
        }
        const Record* r = v.asRecord();
        put(kObject);
        if (reference(r)) {
            return true;
        }
        if (dynamicTraits_) {
            u29(*dynamicTraits_ << 2 | 0x01); // traits reference
        } else {
            u29(kDynamicTraits);
            put(0x01);          // anonymous: empty class name
            dynamicTraits_ = 0; // the only traits this writer defines
        }
        return members(*r, depth + 1);
    }

    bool opaque(const Opaque& o) {
        std::size_t itemSize = vectorItemSize(o.marker);
        bool kept = false;
        switch (o.marker) {
        case kDate:
            kept = o.bytes.size() == 8;
            break;
        case kXml:
        case kXmlDocument:
        case kByteArray:
            kept = true;
            break;
        default:
            kept = itemSize != 0 && !o.bytes.empty() && (o.bytes.size() - 1) % itemSize == 0;
            break;
        }
        if (!kept) {
            put(kUndefined);
            return true;
        }
        put(o.marker);
        if (reference(&o)) {
            return true;
        }
        if (o.marker == kDate) {
            u29(0x01);
        } else if (!length(itemSize ? (o.bytes.size() - 1) / itemSize : o.bytes.size())) {
            return false;
        }
        put(o.bytes.data(), o.bytes.size());
        return true;
    }

    Bytes out_; // written up to used_
    std::size_t used_ = 0;
    std::string error_;
    TextTable strings_;
    std::vector<std::vector<KeyAt>> lastKeys_; // per depth: see key()
    ObjectTable objects_;
    std::optional<std::uint32_t> dynamicTraits_;
};

class Decoder {
public:
    explicit Decoder(std::span<const std::uint8_t> in)
        : in_(in), textBudget_(in.size() * 32 + (std::size_t{1} << 20)), slotBudget_(in.size()),
          shapes_(kMaxDepth + 2) {
        // Every text and object takes at least two bytes of input, and most take a few more.
        strings_.reserve(in.size() / 16);
        textHashes_.reserve(in.size() / 16);
        objects_.reserve(in.size() / 64);
    }

    Result<Value> run() {
        if (in_.empty()) {
            return Error{"AMF 3: empty input"};
        }
        Value v;
        if (!value(v, 0)) {
            return Error{error_};
        }
        if (pos_ != in_.size()) {
            return Error{"AMF 3: " + std::to_string(in_.size() - pos_) + " unexpected bytes after the value"};
        }
        return v;
    }

private:
    struct Traits {
        bool dynamic = false;
        std::vector<std::string_view> sealed;
        std::vector<std::size_t> texts; // places of the sealed names in the table of texts
    };
    struct Entry {
        Value value;
        bool complete = false;
    };

    bool fail(const std::string& what) {
        if (error_.empty()) {
            error_ = "AMF 3: " + what + " at byte " + std::to_string(pos_);
        }
        return false;
    }
    std::size_t left() const { return in_.size() - pos_; }

    [[gnu::always_inline]] bool byte(std::uint8_t& b) {
        if (pos_ >= in_.size()) {
            return fail("input ends early");
        }
        b = in_[pos_++];
        return true;
    }

    [[gnu::always_inline]] bool u29(std::uint32_t& n) {
        if (left() >= 4) {
            // Room for the longest form: no bound checks per byte.
            const std::uint8_t* p = in_.data() + pos_;
            n = p[0] & 0x7Fu;
            if (!(p[0] & 0x80)) {
                pos_ += 1;
                return true;
            }
            n = (n << 7) | (p[1] & 0x7Fu);
            if (!(p[1] & 0x80)) {
                pos_ += 2;
                return true;
            }
            n = (n << 7) | (p[2] & 0x7Fu);
            if (!(p[2] & 0x80)) {
                pos_ += 3;
                return true;
            }
            n = (n << 8) | p[3];
            pos_ += 4;
            return true;
        }
        n = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!byte(b)) {
                return false;
            }
            if (i == 3) {
                n = (n << 8) | b;
                return true;
            }
            n = (n << 7) | (b & 0x7Fu);
            if (!(b & 0x80)) {
                return true;
            }
        }
        return true;
    }

    [[gnu::always_inline]] bool need(std::size_t n, const char* what) {
        if (n > left()) {
            return fail(std::string(what) + " longer than the bytes left");
        }
        return true;
    }

    [[gnu::always_inline]] bool spend(std::size_t n) {
        if (n > textBudget_) {
            return fail("texts repeated beyond any plausible size");
        }
        textBudget_ -= n;
        return true;
    }

    // A text stays a view into the input until a value or key is made of it. `at` gives its place in
    // the table of texts, or kNoText for the empty text, which is never entered.
    static constexpr std::size_t kNoText = ~std::size_t{0};
    [[gnu::always_inline]] bool text(std::string_view& s, std::size_t* at = nullptr) {
        std::uint32_t u = 0;
        if (!u29(u)) {
            return false;
        }
        if (!(u & 1)) {
            std::uint32_t index = u >> 1;
            if (index >= strings_.size()) {
                return fail("text reference " + std::to_string(index) + " out of range");
            }
            if (!spend(strings_[index].size())) {
                return false;
            }
            s = strings_[index];
            if (at != nullptr) {
                *at = index;
            }
            return true;
        }
        std::size_t n = u >> 1;
        if (!need(n, "text")) {
            return false;
        }
        s = std::string_view(reinterpret_cast<const char*>(in_.data() + pos_), n);
        pos_ += n;
        if (at != nullptr) {
            *at = n != 0 ? strings_.size() : kNoText;
        }
        if (n != 0) {
            strings_.push_back(s);
            textHashes_.push_back(0);
        }
        return true;
    }

    // A new member's value, to be read in place; its key is made once, straight from the view.
    [[gnu::always_inline]] static Value& member(std::vector<Record::Entry>& members, std::string_view key) {
        return members
            .emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple())
            .second;
    }

    // The keyed hash of a key, worked out once for each text in the table: a save repeats the same
    // keys in every record, and each wide record's index needs them. 0 stands for not yet known (a
    // text whose hash is 0 is merely hashed again).
    std::size_t keyHash(std::string_view key, std::size_t at) {
        if (at == kNoText) {
            return hashText(key);
        }
        std::size_t& hash = textHashes_[at];
        if (hash == 0) {
            hash = hashText(key);
        }
        return hash;
    }

    // The members of the last record read at a depth, and the last record there of a new shape, with
    // the places of its keys in the table of texts (no record when it repeated a key): records at one
    // depth tend to be alike (a save's level records), and a record whose keys are those texts in
    // that order takes that record's lookup table as it stands.
    struct Shape {
        std::size_t members = 0;
        const Record* record = nullptr; // kept alive by the table of objects
        std::vector<std::size_t> texts;
    };

    // Hands a record its members, whose keys are the given texts (kNoText for an empty sealed name);
    // the texts' room is used for the keys' hashes after.
    void fill(Record& r, std::vector<Record::Entry> members, std::span<std::size_t> texts, Shape& shape) {
        if (shape.record != nullptr &&
            std::equal(texts.begin(), texts.end(), shape.texts.begin(), shape.texts.end())) {
            r.assignLike(std::move(members), *shape.record);
            return;
        }
        shape.texts.assign(texts.begin(), texts.end());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = keyHash(members[i].first, texts[i]);
        }
        r.assign(std::move(members), texts);
        shape.record = r.size() == texts.size() ? &r : nullptr; // a repeated key: no shape to take
    }

    // Room for more members of a full list, for a record whose members are read from `from` on. A
    // wide record's list grows to the count its bytes so far foretell for the rest of the input, up
    // to eight times its size, rather than by doubling: each growth moves every member read so far,
    // and a list of many megabytes moved again and again is most of the cost of reading it.
    static constexpr std::size_t kForetellFrom = 1024;
    [[gnu::noinline]] void roomForMembers(std::vector<Record::Entry>& members, std::size_t from) const {
        const std::size_t read = members.size();
        const std::size_t bytesEach = std::max<std::size_t>((pos_ - from) / read, 2);
        members.reserve(read + std::clamp(left() / bytesEach + 1, read, 8 * read));
    }

    // Gives back room foretold beyond twice the members read: the rest of the input held other things.
    [[gnu::noinline]] static void fitMembers(std::vector<Record::Entry>& members) {
        if (members.capacity() > 2 * members.size()) {
            members.shrink_to_fit();
        }
    }

    // Reads the U29 that starts every object kind; true in `done` when it was a reference, resolved
    // into v.
    bool objectHeader(std::uint32_t& u, Value& v, bool& done) {
        done = false;
        if (!u29(u)) {
            return false;
        }
        if (u & 1) {
            return true;
        }
        std::uint32_t index = u >> 1;
        if (index >= objects_.size()) {
            return fail("object reference " + std::to_string(index) + " out of range");
        }
        if (!objects_[index].complete) {
            return fail("reference to an object that is still being read (a cycle)");
        }
        make(v, objects_[index].value);
        done = true;
        return true;
    }

    // Every value is read into a new slot that holds undefined (a member, a list slot, a local), so
    // it is made there in place: there is nothing to destroy or move first.
    template <class T> [[gnu::always_inline]] static void make(Value& v, T&& from) {
        assert(v.isUndefined());
        new (&v) Value(std::forward<T>(from));
    }

    std::size_t enter(const Value& v) {
        objects_.push_back({v, false});
        return objects_.size() - 1;
    }

    // Scalars, most of a save, are read in the loop of the list or record that holds them; the
    // object kinds through a call.
    [[gnu::always_inline]] bool value(Value& v, int depth) {
        std::uint8_t marker = 0;
        if (!byte(marker)) {
            return false;
        }
        switch (marker) {
        case kUndefined:
            return true; // v is undefined already
        case kNull:
            make(v, Value::null());
            return true;
        case kFalse:
            make(v, false);
            return true;
        case kTrue:
            make(v, true);
            return true;
        case kInteger: {
            std::uint32_t u = 0;
            if (!u29(u)) {
                return false;
            }
            // Sign-extend the 29 bits.
            make(v, static_cast<std::int32_t>(u << 3) >> 3);
            return true;
        }
        case kDouble: {
            if (!need(8, "number")) {
                return false;
            }
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) {
                bits = (bits << 8) | in_[pos_++];
            }
            make(v, std::bit_cast<double>(bits));
            return true;
        }
        case kString: {
            std::string_view s;
            if (!text(s)) {
                return false;
            }
            make(v, s);
            return true;
        }
        default:
            return objectValue(marker, v, depth);
        }
    }

    [[gnu::noinline]] bool objectValue(std::uint8_t marker, Value& v, int depth) {
        if (depth >= kMaxDepth) {
            return fail("values nested too deeply");
        }
        switch (marker) {
        case kArray:
            return array(v, depth + 1);
        case kObject:
            return object(v, depth + 1);
        case kDate:
        case kXml:
        case kXmlDocument:
        case kByteArray:
        case kVectorInt:
        case kVectorUint:
        case kVectorDouble:
            return keptOpaque(marker, v);
        case kVectorObject:
        case kDictionary:
            return readThrough(marker, v, depth + 1);
        default:
            --pos_;
            return fail("unknown marker " + std::to_string(marker));
        }
    }

    bool array(Value& v, int depth) {
        std::uint32_t u = 0;
        bool done = false;
        if (!objectHeader(u, v, done)) {
            return false;
        }
        if (done) {
            return true;
        }
        std::size_t dense = u >> 1;
        auto made = std::make_shared<Array>();
        Array* const a = made.get();
        make(v, std::move(made));
        std::size_t entry = enter(v);
        for (;;) {
            std::string_view key;
            if (!text(key)) {
                return false;
            }
            if (key.empty()) {
                break;
            }
            Value member;
            if (!value(member, depth)) {
                return false;
            }
            a->named().set(key, std::move(member));
        }
        if (!need(dense, "list")) { // every slot takes at least one byte
            return false;
        }
        // Nested lists could each claim the rest of the input: room is made ahead only while the
        // lists claimed so far fit in the input, and otherwise slots are added as they are read.
        if (dense <= slotBudget_) {
            slotBudget_ -= dense;
            a->reserve(dense);
        }
        for (std::size_t i = 0; i < dense; ++i) {
            if (pos_ < in_.size() && in_[pos_] == kUndefined) {
                ++pos_;
                a->pushUnset();
                continue;
            }
            if (!value(a->pushDefault(), depth)) {
                return false;
            }
        }
        objects_[entry].complete = true;
        return true;
    }

    bool object(Value& v, int depth) {
        std::uint32_t u = 0;
        bool done = false;
        if (!objectHeader(u, v, done)) {
            return false;
        }
        if (done) {
            return true;
        }
        std::size_t traitsIndex = 0;
        if (!(u & 2)) {
            traitsIndex = u >> 2;
            if (traitsIndex >= traits_.size()) {
                return fail("traits reference " + std::to_string(traitsIndex) + " out of range");
            }
        } else if (u & 4) {
            std::string_view className;
            if (!text(className)) {
                return false;
            }
            return fail("externalizable object of class '" + std::string(className) + "' cannot be read");
        } else {
            Traits t;
            t.dynamic = (u & 8) != 0;
            std::size_t count = u >> 4;
            std::string_view className; // dropped: a typed object reads as a record
            if (!text(className) || !need(count, "member list")) {
                return false;
            }
            t.sealed.resize(count);
            t.texts.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                if (!text(t.sealed[i], &t.texts[i])) {
                    return false;
                }
            }
            traitsIndex = traits_.size();
            traits_.push_back(std::move(t));
        }
        auto made = std::make_shared<Record>();
        Record* const r = made.get();
        make(v, std::move(made));
        std::size_t entry = enter(v);
        // Members are read into a list sized like the last record at this depth (records at one
        // depth tend to be alike; each member takes at least two bytes, so the room is bounded by
        // the input), then handed to the record at once. The traits are reached by index: reading
        // members may add traits and move the table.
        Shape& shape = shapes_[static_cast<std::size_t>(depth)];
        std::vector<Record::Entry> members;
        members.reserve(std::min(shape.members, left() / 2));
        const std::size_t membersFrom = pos_;
        bool foretold = false;
        // The places of the members' keys in the table of texts go on one stack shared by the records
        // being read, nested ones above.
        const std::size_t textsFrom = memberTexts_.size();
        const std::size_t sealed = traits_[traitsIndex].sealed.size();
        if (!need(sealed, "member list")) {
            return false;
        }
        for (std::size_t i = 0; i < sealed; ++i) {
            const std::string_view name = traits_[traitsIndex].sealed[i];
            if (!spend(name.size())) {
                return false;
            }
            memberTexts_.push_back(traits_[traitsIndex].texts[i]);
            if (!value(member(members, name), depth)) {
                return false;
            }
        }
        if (traits_[traitsIndex].dynamic) {
            for (;;) {
                std::string_view key;
                std::size_t at = kNoText;
                if (!text(key, &at)) {
                    return false;
                }
                if (key.empty()) {
                    break;
                }
                memberTexts_.push_back(at);
                if (members.size() == members.capacity() && members.size() >= kForetellFrom) [[unlikely]] {
                    roomForMembers(members, membersFrom);
                    foretold = true;
                }
                if (!value(member(members, key), depth)) {
                    return false;
                }
            }
        }
        if (foretold) [[unlikely]] {
            fitMembers(members);
        }
        shape.members = members.size();
        fill(*r, std::move(members), std::span(memberTexts_).subspan(textsFrom), shape);
        memberTexts_.resize(textsFrom);
        objects_[entry].complete = true;
        return true;
    }

    bool keptOpaque(std::uint8_t marker, Value& v) {
        std::uint32_t u = 0;
        bool done = false;
        if (!objectHeader(u, v, done)) {
            return false;
        }
        if (done) {
            return true;
        }
        auto o = std::make_shared<Opaque>();
        o->marker = marker;
        std::size_t n = 0;
        if (marker == kDate) {
            n = 8; // the U29 carries no length
        } else if (std::size_t itemSize = vectorItemSize(marker)) {
            std::size_t count = u >> 1;
            if (!need(count, "vector") || !need(1 + count * itemSize, "vector")) {
                return false;
            }
            n = 1 + count * itemSize; // the fixed-length flag, then the items
        } else {
            n = u >> 1;
        }
        if (!need(n, "value")) {
            return false;
        }
        o->bytes.assign(in_.begin() + static_cast<std::ptrdiff_t>(pos_),
                        in_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
        pos_ += n;
        make(v, std::shared_ptr<const Opaque>(std::move(o)));
        objects_[enter(v)].complete = true;
        return true;
    }

    // A vector of objects or a dictionary: its items must be read to stay in step with the reference
    // tables, but nothing of them is kept.
    bool readThrough(std::uint8_t marker, Value& v, int depth) {
        std::uint32_t u = 0;
        bool done = false;
        if (!objectHeader(u, v, done)) {
            return false;
        }
        if (done) {
            return true;
        }
        auto o = std::make_shared<Opaque>();
        o->marker = marker;
        make(v, std::shared_ptr<const Opaque>(std::move(o)));
        std::size_t entry = enter(v);
        std::size_t count = u >> 1;
        std::uint8_t flag = 0;
        if (!byte(flag)) {
            return false;
        }
        std::size_t values = count;
        if (marker == kVectorObject) {
            std::string_view typeName;
            if (!text(typeName)) {
                return false;
            }
        } else {
            values = count * 2; // key and value
        }
        if (!need(values, "collection")) {
            return false;
        }
        for (std::size_t i = 0; i < values; ++i) {
            Value item;
            if (!value(item, depth)) {
                return false;
            }
        }
        objects_[entry].complete = true;
        return true;
    }

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    std::size_t textBudget_;
    std::size_t slotBudget_; // list slots that may still be allocated ahead of reading them
    std::string error_;
    std::vector<std::string_view> strings_; // views into the input
    std::vector<std::size_t> textHashes_;   // beside strings_: see keyHash
    std::vector<std::size_t> memberTexts_;
    std::vector<Entry> objects_;
    std::vector<Traits> traits_;
    std::vector<Shape> shapes_; // by depth
};

} // namespace

Result<Bytes> encode(const Value& value) {
    return Encoder().run(value);
}

Result<Value> decode(std::span<const std::uint8_t> bytes) {
    return Decoder(bytes).run();
}

} // namespace platform::amf3
