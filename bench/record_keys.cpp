// Reading one wide object, as JSON text and as AMF 3 bytes, for three kinds of keys: ordinary keys,
// one key repeated throughout, and keys made to collide in the low bits of an unkeyed hash of the
// multiply-and-fold kind (what a file's maker could compute offline). Each figure should grow with
// the number of keys, not with its square.
#include "bench/support/page_faults.h"
#include "platform/core/amf3.h"
#include "platform/core/value_json.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace platform;

constexpr std::uint64_t kMultiplier = 0xBF58476D1CE4E5B9ull;
constexpr int kCollidingBits = 18; // the table of the widest object read here

std::uint64_t fold(std::uint64_t x) {
    return x ^ (x >> 32); // its own inverse
}

std::uint64_t inverseOf(std::uint64_t odd) {
    std::uint64_t inverse = odd; // Newton's iteration doubles the correct low bits each step
    for (int i = 0; i < 6; ++i) {
        inverse *= 2 - odd * inverse;
    }
    return inverse;
}

// The unkeyed hash of a sixteen-byte key: its two words mixed into a seed fixed by the length.
std::uint64_t unkeyedHash(std::uint64_t first, std::uint64_t second) {
    const std::uint64_t seed = 16 * 0x9E3779B97F4A7C15ull;
    return fold((fold((seed ^ first) * kMultiplier) ^ second) * kMultiplier);
}

bool plain(std::uint64_t word) {
    for (int i = 0; i < 8; ++i) {
        const auto c = static_cast<unsigned char>(word >> (8 * i));
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') {
            return false;
        }
    }
    return true;
}

std::string bytesOf(std::uint64_t first, std::uint64_t second) {
    std::string key(16, '\0');
    std::memcpy(key.data(), &first, 8);
    std::memcpy(key.data() + 8, &second, 8);
    return key;
}

// Sixteen printable bytes each, all with the low kCollidingBits of unkeyedHash zero: the hash is
// undone from a chosen result back to the first word, and kept when that word is printable too. The
// words are gathered and told apart first and the keys made at the end, one after another: a set of
// keys built along the way would leave the heap full of holes between the keys kept, and the reader
// measured after it would place its own keys in them, far apart, paying cache misses that come from
// this set-up and not from reading.
const std::vector<std::string>& collidingKeys(std::size_t count) {
    static std::vector<std::string> keys;
    if (keys.size() >= count) {
        return keys;
    }
    const std::uint64_t inverse = inverseOf(kMultiplier);
    const std::uint64_t seed = 16 * 0x9E3779B97F4A7C15ull;
    std::mt19937_64 random(7);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> words;
    words.reserve(count);
    while (words.size() < count) {
        while (words.size() < words.capacity()) {
            const std::uint64_t target = random() << kCollidingBits;
            const std::uint64_t mixed = fold(target) * inverse; // what the second word met
            const std::uint64_t bits = random();
            std::uint64_t second = 0;
            for (int i = 0; i < 8; ++i) {
                const auto byte =
                    static_cast<std::uint64_t>(0x23 + ((bits >> (8 * i)) & 0xFF) % 0x39); // '#'..'['
                second |= byte << (8 * i);
            }
            const std::uint64_t first = (fold(mixed ^ second) * inverse) ^ seed;
            if (plain(first) && unkeyedHash(first, second) == target) {
                words.emplace_back(first, second);
            }
        }
        // Drop each word pair met before, keeping the order they were found in.
        std::vector<std::size_t> order(words.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return words[a] < words[b]; });
        std::vector<bool> repeated(words.size());
        for (std::size_t k = 1; k < order.size(); ++k) {
            repeated[order[k]] = words[order[k]] == words[order[k - 1]];
        }
        std::size_t kept = 0;
        for (std::size_t k = 0; k < words.size(); ++k) {
            if (!repeated[k]) {
                words[kept++] = words[k];
            }
        }
        words.resize(kept);
    }
    keys.clear();
    keys.reserve(words.size());
    for (const auto& [first, second] : words) {
        keys.push_back(bytesOf(first, second));
    }
    return keys;
}

enum class Keys { Ordinary, Repeated, Colliding };

// The keys of one object in the order written; a repeated key is "key" every time.
std::vector<std::string> keysOf(Keys kind, std::size_t count) {
    std::vector<std::string> keys;
    keys.reserve(count);
    if (kind == Keys::Colliding) {
        const auto& made = collidingKeys(count);
        keys.assign(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(count));
        return keys;
    }
    for (std::size_t k = 0; k < count; ++k) {
        keys.push_back(kind == Keys::Repeated ? std::string("key") : "key" + std::to_string(k));
    }
    return keys;
}

std::string jsonObject(const std::vector<std::string>& keys) {
    std::string text = "{";
    for (std::size_t k = 0; k < keys.size(); ++k) {
        text += (k == 0 ? "\"" : ",\"") + keys[k] + "\":" + std::to_string(k);
    }
    return text + "}";
}

void u29(amf3::Bytes& out, std::uint32_t n) {
    if (n >= 0x200000) {
        out.push_back(static_cast<std::uint8_t>(0x80 | (n >> 22)));
        out.push_back(static_cast<std::uint8_t>(0x80 | ((n >> 15) & 0x7F)));
        out.push_back(static_cast<std::uint8_t>(0x80 | ((n >> 8) & 0x7F)));
        out.push_back(static_cast<std::uint8_t>(n & 0xFF));
        return;
    }
    if (n >= 0x4000) {
        out.push_back(static_cast<std::uint8_t>(0x80 | (n >> 14)));
    }
    if (n >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(0x80 | ((n >> 7) & 0x7F)));
    }
    out.push_back(static_cast<std::uint8_t>(n & 0x7F));
}

// An anonymous dynamic object with every key written out in full, as another writer may do.
amf3::Bytes amfObject(const std::vector<std::string>& keys) {
    amf3::Bytes out = {0x0A, 0x0B, 0x01};
    for (std::size_t k = 0; k < keys.size(); ++k) {
        u29(out, static_cast<std::uint32_t>(keys[k].size() << 1 | 1));
        out.insert(out.end(), keys[k].begin(), keys[k].end());
        out.push_back(0x04);
        u29(out, static_cast<std::uint32_t>(k));
    }
    out.push_back(0x01);
    return out;
}

std::size_t distinct(Keys kind, std::size_t count) {
    return kind == Keys::Repeated ? 1 : count;
}

void JsonRecordKeys(benchmark::State& state, Keys kind) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::string text = jsonObject(keysOf(kind, count));
    const benchsupport::PageFaults faults;
    for (auto _ : state) {
        auto v = valueFromJsonText(text);
        if (!v.ok() || v.value().size() != distinct(kind, count)) {
            state.SkipWithError("not read back whole");
            return;
        }
        benchmark::DoNotOptimize(v);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["minorFaults"] = faults.perIteration();
    state.SetComplexityN(state.range(0));
}

void Amf3RecordKeys(benchmark::State& state, Keys kind) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const amf3::Bytes bytes = amfObject(keysOf(kind, count));
    const benchsupport::PageFaults faults;
    for (auto _ : state) {
        auto v = amf3::decode(bytes);
        if (!v.ok() || v.value().size() != distinct(kind, count)) {
            state.SkipWithError("not read back whole");
            return;
        }
        benchmark::DoNotOptimize(v);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["minorFaults"] = faults.perIteration();
    state.SetComplexityN(state.range(0));
}

// The sizes measured; the test command (GAME_BENCH_SMALL set) runs each case once at two small sizes,
// only to show that it still does its work.
std::vector<std::int64_t> sizes() {
    if (std::getenv("GAME_BENCH_SMALL") != nullptr) {
        return {500, 1000};
    }
    return {10000, 20000, 40000, 80000};
}

template <class Reader> void registerCases(const char* name, Reader reader) {
    for (const auto& [kind, label] : {std::pair{Keys::Ordinary, "Ordinary"},
                                      {Keys::Repeated, "Repeated"},
                                      {Keys::Colliding, "Colliding"}}) {
        auto* b = benchmark::RegisterBenchmark((std::string(name) + "/" + label).c_str(), reader, kind);
        for (const std::int64_t n : sizes()) {
            b->Arg(n);
        }
        b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
    }
}

const bool registered = [] {
    registerCases("JsonRecordKeys", JsonRecordKeys);
    registerCases("Amf3RecordKeys", Amf3RecordKeys);
    return true;
}();

} // namespace
