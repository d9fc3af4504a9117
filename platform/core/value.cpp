/*
 * Keyed access on a value goes through the typed pointer to the record or array behind it, and a
 * value of another kind gives undefined, false, empty or zero. Deep copy and deep comparison walk
 * whole object graphs with a work list on the heap and a table of objects already met. A record
 * pairs an ordered entry list with a hash table of positions that exists only above eight keys,
 * and a method that shifts or removes entries must bring the table back in step before the next
 * lookup. Hashes use secrets fixed for the whole process, so hashes and tables can be reused
 * between records.
 */
#include "platform/core/value.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <map>
#include <random>
#include <set>

namespace platform {

// A null pointer makes an undefined value, never an array or record without an object.
Value::Value(std::shared_ptr<Array> a) noexcept {
    if (a) {
        // The payload is built before the tag is set: destroy() relies on kind_ to know which
        // union member is alive.
        new (&array_) ArrayPtr(std::move(a));
        kind_ = Kind::Array;
    }
}

Value::Value(std::shared_ptr<Record> r) noexcept {
    if (r) {
        new (&record_) RecordPtr(std::move(r));
        kind_ = Kind::Record;
    }
}

Value::Value(std::shared_ptr<const Opaque> o) noexcept {
    if (o) {
        new (&opaque_) OpaquePtr(std::move(o));
        kind_ = Kind::Opaque;
    }
}

Value Value::null() {
    Value v;
    // Only the tag changes, as null carries no payload to build or destroy.
    v.kind_ = Kind::Null;
    return v;
}

Value Value::array() {
    // Each call allocates its own object, so two empty arrays made here are never the same object.
    return Value(std::make_shared<Array>());
}
Value Value::record() {
    return Value(std::make_shared<Record>());
}

std::int32_t Value::asInt(std::int32_t fallback) const {
    if (isInt()) {
        return int_;
    }
    if (kind() == Kind::Number) {
        // Truncation comes before the range test, so 2147483647.5 gives 2147483647 while
        // 2147483648.0 gives the fallback. The test must come before the cast, since casting NaN
        // or an out-of-range double to an integer is undefined behaviour.
        double d = std::trunc(number_);
        // The bounds are exact doubles, so these comparisons cannot round a value into range.
        if (std::isfinite(d) && d >= -2147483648.0 && d <= 2147483647.0) {
            return static_cast<std::int32_t>(d);
        }
    }
    return fallback;
}

std::string Value::asString(std::string fallback) const {
    // The stored text is copied, while the fallback is the caller's own copy and can be moved out.
    return isString() ? string_ : std::move(fallback);
}

Value Value::get(std::string_view key) const {
    const Record* r = asRecord();
    // Undefined comes back for a missing key, for a key that holds undefined and for a value that
    // is no record; has() tells the first two apart.
    return r ? r->get(key) : Value();
}

bool Value::has(std::string_view key) const {
    const Record* r = asRecord();
    return r && r->has(key);
}

bool Value::present(std::string_view key) const {
    const Record* r = asRecord();
    return r && r->present(key);
}

// Const covers the handle, not the object behind it: the change is seen through every Value that
// shares this record.
bool Value::set(std::string_view key, Value v) const {
    Record* r = asRecord();
    if (!r) {
        return false;
    }
    r->set(key, std::move(v));
    return true;
}

bool Value::erase(std::string_view key) const {
    Record* r = asRecord();
    return r && r->erase(key);
}

std::vector<std::string> Value::keys() const {
    const Record* r = asRecord();
    return r ? r->keys() : std::vector<std::string>{};
}

Value Value::at(std::size_t index) const {
    const Array* a = asArray();
    return a ? a->get(index) : Value();
}

bool Value::setAt(std::size_t index, Value v) const {
    Array* a = asArray();
    if (!a) {
        return false;
    }
    // An index past the end grows the array: setting index 5 in an array of length 2 gives length
    // 6, with slots 2 to 4 unset.
    a->set(index, std::move(v));
    return true;
}

bool Value::push(Value v) const {
    Array* a = asArray();
    if (!a) {
        return false;
    }
    a->push(std::move(v));
    return true;
}

bool Value::unsetAt(std::size_t index) const {
    Array* a = asArray();
    if (!a) {
        return false;
    }
    // The result says only that this is an array; an index beyond the end changes nothing and
    // still gives true.
    a->unset(index);
    return true;
}

bool Value::isSetAt(std::size_t index) const {
    const Array* a = asArray();
    return a && a->isSet(index);
}

std::size_t Value::size() const {
    if (const Array* a = asArray()) {
        // Counts the slots, holes included, but not the text keys of the named part.
        return a->size();
    }
    if (const Record* r = asRecord()) {
        return r->size();
    }
    return 0;
}

namespace {

// The address of the shared object, which serves as its key in the tables below; null for scalars
// and strings, which have no identity.
const void* identity(const Value& v) {
    if (const Array* a = v.asArray()) {
        return a;
    }
    if (const Record* r = v.asRecord()) {
        return r;
    }
    return v.asOpaque();
}

// Copies with a table of objects already copied, so sharing and cycles carry over to the copy. An
// explicit work list instead of recursion keeps very deep values off the call stack.
class DeepCopier {
public:
    Value copy(const Value& v) {
        Value result = copyShallow(v);
        while (!work_.empty()) {
            // The pair is copied out before the pop, because fill() appends to work_ and may
            // reallocate it.
            auto [from, to] = work_.back();
            work_.pop_back();
            fill(from, to);
        }
        return result;
    }

private:
    Value copyShallow(const Value& v) {
        const void* id = identity(v);
        if (!id || v.isOpaque()) {
            return v; // scalars are values; an opaque value is immutable and may stay shared
        }
        if (auto it = copies_.find(id); it != copies_.end()) {
            return it->second;
        }
        Value fresh = v.isArray() ? Value::array() : Value::record();
        // The copy is recorded while still empty, before its contents are visited. For a record r
        // that holds itself under a key, filling the copy then finds the copy in the table, and
        // the loop ends.
        copies_.emplace(id, fresh);
        work_.emplace_back(v, fresh);
        return fresh;
    }

    void fill(const Value& from, const Value& to) {
        if (const Array* a = from.asArray()) {
            Array* out = to.asArray();
            // The full length is set first so that holes, trailing ones too, survive; only set
            // slots are filled below.
            out->resize(a->size());
            for (std::size_t i = 0; i < a->size(); ++i) {
                if (a->isSet(i)) {
                    out->set(i, copyShallow(*a->slots()[i]));
                }
            }
            for (const auto& [key, value] : a->named().entries()) {
                out->named().set(key, copyShallow(value));
            }
        } else if (const Record* r = from.asRecord()) {
            Record* out = to.asRecord();
            for (const auto& [key, value] : r->entries()) {
                out->set(key, copyShallow(value));
            }
        }
    }

    std::map<const void*, Value> copies_;
    std::vector<std::pair<Value, Value>> work_;
};

// Plain == already makes 0.0 equal -0.0; only NaN needs the extra test.
bool numbersEqual(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Pairs of objects already under comparison count as equal, which makes cycles terminate. Work list
// instead of recursion, as above.
class DeepComparer {
public:
    bool equal(const Value& a, const Value& b) {
        pending_.emplace_back(a, b);
        while (!pending_.empty()) {
            auto [x, y] = pending_.back();
            pending_.pop_back();
            // One difference anywhere settles the whole answer, so a pair may be assumed equal
            // while its contents still wait in the list.
            if (!compareOne(x, y)) {
                return false;
            }
        }
        return true;
    }

private:
    bool compareOne(const Value& a, const Value& b) {
        // Numbers are tested before kinds, since Int 3 and Number 3.0 differ in kind and must
        // still be equal.
        if (a.isNumber() && b.isNumber()) {
            return numbersEqual(a.asNumber(), b.asNumber());
        }
        if (a.kind() != b.kind()) {
            return false;
        }
        switch (a.kind()) {
        case Value::Kind::Undefined:
        case Value::Kind::Null:
            return true;
        case Value::Kind::Boolean:
            return a.asBool() == b.asBool();
        case Value::Kind::String:
            return a.stringRef() == b.stringRef();
        case Value::Kind::Opaque:
            return a.asOpaque()->marker == b.asOpaque()->marker && a.asOpaque()->bytes == b.asOpaque()->bytes;
        case Value::Kind::Array:
        case Value::Kind::Record:
            // A pair is entered in seen_ on its first visit, so meeting it again adds no work.
            // Without this, two separate cyclic structures of the same shape would be compared
            // forever.
            if (a.sameObject(b) || !seen_.emplace(identity(a), identity(b)).second) {
                return true;
            }
            return a.isArray() ? queueArrays(*a.asArray(), *b.asArray())
                               : queueRecords(*a.asRecord(), *b.asRecord());
        default:
            return false; // numbers were handled above
        }
    }

    // True means only that no difference has been found yet: sizes and keys are checked here, the
    // values are left to the work list.
    bool queueRecords(const Record& a, const Record& b) {
        if (a.size() != b.size()) {
            return false;
        }
        // Same keys, same order: insertion order is part of a record.
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a.entries()[i].first != b.entries()[i].first) {
                return false;
            }
            pending_.emplace_back(a.entries()[i].second, b.entries()[i].second);
        }
        return true;
    }

    bool queueArrays(const Array& a, const Array& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a.isSet(i) != b.isSet(i)) {
                return false;
            }
            if (a.isSet(i)) {
                pending_.emplace_back(*a.slots()[i], *b.slots()[i]);
            }
        }
        // The associative part counts too, and its key order matters as in any record.
        return queueRecords(a.named(), b.named());
    }

    std::set<std::pair<const void*, const void*>> seen_;
    std::vector<std::pair<Value, Value>> pending_;
};

} // namespace

bool Value::sameObject(const Value& other) const {
    const void* mine = identity(*this);
    // The null test keeps two scalars, whose identities are both null, from passing as the same
    // object.
    return mine && mine == identity(other);
}

Value Value::deepCopy() const {
    return DeepCopier().copy(*this);
}

bool operator==(const Value& a, const Value& b) {
    return DeepComparer().equal(a, b);
}

bool Record::present(std::string_view key) const {
    const Value* v = find(key);
    return v && v->isPresent();
}

Value Record::get(std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : Value();
}

namespace {

// A keyed multiply-and-fold hash (two words of 128-bit products per sixteen bytes) under secrets drawn
// once per process: which keys share a slot depends on secrets a file's maker never sees, so no file
// can be made whose keys collide, and a key costs a few multiplications rather than SipHash's rounds.
struct Secrets {
    // The starting state of each hash, already blended with the other two secrets.
    std::uint64_t seed;
    std::uint64_t s0;
    std::uint64_t s1;
};

std::uint64_t randomWord(std::random_device& device) {
    // The device gives 32 bits a call, so two calls fill one word.
    return static_cast<std::uint64_t>(device()) << 32 | device();
}

// A product of two words folded to one; neither half is lost, so every input bit reaches the result.
inline std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
    // The 128-bit type is a GCC and Clang extension; the keyword keeps pedantic builds from
    // warning about it.
    __extension__ typedef unsigned __int128 Wide;
    const Wide product = static_cast<Wide>(a) * b;
    // For a = 2^63 and b = 4 the product is 2^65: the low half is 0, the high half 2, and the
    // result 2.
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

Secrets drawSecrets() {
    Secrets secrets{0, 0, 0};
    try {
        std::random_device device;
        // All three words are drawn before the assignment, so a throw part way stores none of them
        // and the handler sets the full set.
        secrets = {randomWord(device), randomWord(device), randomWord(device)};
    } catch (const std::exception&) {
        // No entropy source: the clock and an address still differ between runs.
        secrets.seed =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        secrets.s0 = reinterpret_cast<std::uintptr_t>(&secrets) * 0x9E3779B97F4A7C15ull;
        secrets.s1 = secrets.seed * 0xBF58476D1CE4E5B9ull ^ secrets.s0;
    }
    secrets.seed = mix(secrets.seed ^ secrets.s0, secrets.s1);
    return secrets;
}

const Secrets& processSecrets() {
    // Drawn once, on first use, and then constant: tables already built, and hashes handed to
    // assign(), would match nothing if the secrets changed during a run.
    static const Secrets secrets = drawSecrets();
    return secrets;
}

inline std::uint64_t word8(const char* p) {
    std::uint64_t w = 0;
    // A key's bytes may lie at any alignment, so they are copied rather than read through a cast
    // pointer. The machine's byte order shows in the result, which is harmless for a hash used
    // within one run.
    std::memcpy(&w, p, 8);
    return w;
}

inline std::uint64_t word4(const char* p) {
    std::uint32_t w = 0;
    std::memcpy(&w, p, 4);
    return w;
}

} // namespace

std::size_t hashText(std::string_view s) {
    const Secrets& secrets = processSecrets();
    const char* p = s.data();
    const std::size_t n = s.size();
    std::uint64_t seed = secrets.seed;
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    if (n <= 16) {
        // Up to sixteen bytes as two pairs of overlapping reads; the length, mixed in below, tells
        // apart keys that the overlap makes alike.
        if (n >= 4) {
            // The step is 0 for 4 to 7 bytes, 4 for 8 to 15 and 8 for 16. With 10 bytes the reads
            // start at 0, 4, 6 and 2, so every byte is covered and none beyond the key is touched.
            const std::size_t step = (n >> 3) << 2;
            a = word4(p) << 32 | word4(p + step);
            b = word4(p + n - 4) << 32 | word4(p + n - 4 - step);
        } else if (n > 0) {
            // First, middle and last byte cover one to three bytes. Both "ab" and "abb" give
            // 0x616262 here and differ only by their length. An empty key skips this, so its
            // pointer is never read.
            a = static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16 |
                static_cast<std::uint64_t>(static_cast<unsigned char>(p[n >> 1])) << 8 |
                static_cast<unsigned char>(p[n - 1]);
        }
    } else {
        std::size_t left = n;
        for (; left > 16; left -= 16, p += 16) {
            seed = mix(word8(p) ^ secrets.s1, word8(p + 8) ^ seed);
        }
        // The last sixteen bytes are read whole, reaching back over bytes already hashed when
        // fewer remain. For 20 bytes the loop runs once and leaves 4, and the reads start at bytes
        // 4 and 12. At least one round has run by now, so they cannot start before the key.
        a = word8(p + left - 16);
        b = word8(p + left - 8);
    }
    const std::uint64_t folded = mix(a ^ secrets.s1, b ^ seed);
    return static_cast<std::size_t>(mix(folded ^ secrets.s0 ^ n, seed ^ secrets.s1));
}

std::size_t Record::slotFor(std::string_view key, std::size_t hash) const {
    // The table size is a power of two, so this mask both picks the slot and wraps the probe. The
    // loop needs no bound because at least half the slots are empty.
    const std::size_t mask = index_.size() - 1;
    const auto low = static_cast<std::uint32_t>(mask);
    const std::uint32_t tag = tagOf(hash, low);
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = index_[slot];
        // The tag is only a filter: equal tags can belong to different keys, so the key itself
        // decides.
        if (held == 0 || ((held & ~low) == tag && entries_[positionIn(held, low)].first == key)) {
            return slot;
        }
    }
}

std::size_t Record::position(std::string_view key) const {
    // No table means a small record, and slotFor() must not be called then: its mask would be
    // taken from a size of 0.
    if (index_.empty()) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].first == key) {
                return i;
            }
        }
        return entries_.size();
    }
    const std::uint32_t held = index_[slotFor(key, hashText(key))];
    return held == 0 ? entries_.size() : positionIn(held, positionBits());
}

std::size_t Record::tableSizeFor(std::size_t count) {
    std::size_t capacity = 16;
    // Nine entries get 32 slots, sixteen also 32, seventeen 64. A position + 1 is thus at most
    // half the table size and fits in the bits below it.
    while (capacity < count * 2) {
        capacity *= 2;
    }
    return capacity;
}

void Record::rebuildIndex() {
    index_.clear();
    // Back at eight entries or fewer the table stays empty, which switches lookups to the plain
    // scan.
    if (entries_.size() <= kScanLimit) {
        return;
    }
    index_.assign(tableSizeFor(entries_.size()), 0);
    const std::size_t mask = index_.size() - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::size_t hash = hashText(entries_[i].first);
        std::size_t slot = hash & mask;
        // Only an empty slot is sought, with no key compared, because the keys are known to
        // differ.
        while (index_[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        index_[slot] = static_cast<std::uint32_t>(i + 1) | tagOf(hash, static_cast<std::uint32_t>(mask));
    }
}

// The pointer leads into the entry vector, so adding or erasing entries can leave it dangling.
const Value* Record::find(std::string_view key) const {
    std::size_t at = position(key);
    return at < entries_.size() ? &entries_[at].second : nullptr;
}

Value* Record::find(std::string_view key) {
    std::size_t at = position(key);
    return at < entries_.size() ? &entries_[at].second : nullptr;
}

void Record::set(std::string_view key, Value v) {
    if (index_.empty()) {
        if (Value* existing = find(key)) {
            *existing = std::move(v);
            return;
        }
        entries_.emplace_back(std::string(key), std::move(v));
        // The ninth key builds the first table, from all the entries at once.
        if (entries_.size() > kScanLimit) {
            rebuildIndex();
        }
        return;
    }
    const std::size_t hash = hashText(key);
    const std::size_t slot = slotFor(key, hash);
    if (const std::uint32_t held = index_[slot]; held != 0) {
        entries_[positionIn(held, positionBits())].second = std::move(v);
        return;
    }
    entries_.emplace_back(std::string(key), std::move(v));
    // With 32 slots the sixteenth key still fits; the seventeenth makes 32 < 34 and the table is
    // rebuilt with 64. The slot found above belongs to the old table and is then dropped.
    if (index_.size() < entries_.size() * 2) {
        rebuildIndex(); // keeps the table at most half full
        return;
    }
    // The entry is already appended, so the new size is its position + 1.
    index_[slot] = static_cast<std::uint32_t>(entries_.size()) | tagOf(hash, positionBits());
}

void Record::assign(std::vector<Entry> entries) {
    assign(std::move(entries), {});
}

void Record::assign(std::vector<Entry> entries, std::span<const std::size_t> hashes) {
    // The given vector becomes the record's own and is compacted in place: a wide record read from a
    // file is neither copied nor moved entry by entry into a second buffer.
    index_.clear();
    entries_ = std::move(entries);
    const std::size_t given = entries_.size();
    const bool indexed = given > kScanLimit;
    if (indexed) {
        index_.assign(tableSizeFor(given), 0);
    }
    const bool known = hashes.size() == given;
    // One pass over a table sized for every entry given: a repeated key finds its first copy at once,
    // however often a file repeats it. In a table too large for the nearer caches the keys are hashed
    // a few entries ahead and their slots fetched meanwhile, or each first probe would wait on memory;
    // reading ahead is safe, as compacting moves entries only to places at or before the one read.
    constexpr std::size_t kAhead = 8;
    // Reached from 4097 entries on, when the table has 16384 slots.
    const bool ahead = index_.size() >= kFetchAheadFrom;
    const std::uint32_t low = indexed ? positionBits() : 0;
    std::uint32_t* const table = index_.data();
    std::size_t aheadHashes[kAhead] = {};
    const auto hashAhead = [&](std::size_t at) {
        const std::size_t hash = known ? hashes[at] : hashText(entries_[at].first);
        __builtin_prefetch(table + (hash & low), 1);
        // A ring of eight: entry i + 8 takes the cell of entry i, so the main loop must read its
        // own hash before it hashes ahead.
        aheadHashes[at % kAhead] = hash;
    };
    for (std::size_t at = 0; ahead && at < std::min(kAhead, given); ++at) {
        hashAhead(at);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < given; ++i) {
        const std::string& key = entries_[i].first;
        // Equal to kept means the key is new; anything smaller is the place of its first copy.
        std::size_t first = kept;
        std::size_t slot = 0;
        std::size_t hash = 0;
        if (indexed) {
            if (!ahead) {
                hash = known ? hashes[i] : hashText(key);
            } else {
                hash = aheadHashes[i % kAhead];
                if (i + kAhead < given) {
                    hashAhead(i + kAhead);
                }
            }
            slot = slotFor(key, hash);
            first = table[slot] != 0 ? positionIn(table[slot], low) : kept;
        } else {
            first = static_cast<std::size_t>(
                std::find_if(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(kept),
                             [&](const Entry& e) { return e.first == key; }) -
                entries_.begin());
        }
        if (first < kept) {
            // Given A=1, B=2, A=3, the third entry puts 3 into place 0 and kept stays 2, leaving
            // A=3, B=2.
            entries_[first].second = std::move(entries_[i].second);
            continue;
        }
        // Without a repeat so far the entry is already in place, and moving it onto itself could
        // lose its contents.
        if (kept != i) {
            entries_[kept] = std::move(entries_[i]);
        }
        ++kept;
        if (indexed) {
            // kept has just been raised, so it is the entry's position + 1. The slot is still
            // right, as nothing was put in the table since the probe.
            table[slot] = static_cast<std::uint32_t>(kept) | tagOf(hash, low);
        }
    }
    if (kept < given) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
        rebuildIndex(); // a table fit for the keys that remain
    }
}

void Record::assignLike(std::vector<Entry> entries, const Record& like) {
    if (entries.size() != like.size()) {
        assign(std::move(entries));
        return;
    }
    entries_ = std::move(entries);
    // A table holds positions and hash bits, no pointers, so it fits another record with the same
    // keys in the same order. That match is the caller's promise; only the count is checked here.
    index_ = like.index_;
}

bool Record::erase(std::string_view key) {
    std::size_t at = position(key);
    if (at == entries_.size()) {
        return false;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    // Later entries have moved down by one, so their stored positions are out of date. This makes
    // each erase cost time linear in the record; eraseIf() pays it once for many keys.
    rebuildIndex();
    return true;
}

std::size_t Record::eraseIf(const std::function<bool(std::string_view key)>& drop) {
    // The entries are being shifted while drop runs, so it must not use this record.
    const auto kept = std::remove_if(entries_.begin(), entries_.end(),
                                     [&](const Entry& entry) { return drop(entry.first); });
    const auto dropped = static_cast<std::size_t>(entries_.end() - kept);
    if (dropped > 0) {
        entries_.erase(kept, entries_.end());
        rebuildIndex();
    }
    return dropped;
}

void Record::clear() {
    entries_.clear();
    // Both go together: a table left behind would send lookups to entries that no longer exist.
    index_.clear();
}

std::vector<std::string> Record::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& entry : entries_) {
        out.push_back(entry.first);
    }
    return out;
}

Value Array::get(std::size_t index) const {
    return isSet(index) ? *slots_[index] : Value();
}

void Array::set(std::size_t index, Value v) {
    if (index >= slots_.size()) {
        // The slots added before this index are unset, not undefined values.
        slots_.resize(index + 1);
    }
    slots_[index] = std::move(v);
}

void Array::unset(std::size_t index) {
    if (index < slots_.size()) {
        // The slot becomes a hole and the length stays the same, even for the last slot.
        slots_[index].reset();
    }
}

} // namespace platform
