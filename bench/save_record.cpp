// The cost of one save: a full main record (19 range objects holding a level record for every one
// of the 324 ids, plus the shell's own lists) through AMF 3 and, side by side, through JSON; and a
// whole save, encode plus the atomic write to a file, without fsync.
#include "platform/core/amf3.h"
#include "platform/core/storage.h"
#include "platform/core/value_json.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace platform;

// What a level keeps of a game in progress: its flags, the inventory strip, the view it was in.
Value levelRecord(int id) {
    // Everything here is computed from the id, so records differ between levels but are the same
    // on every run.
    Value r = Value::record();
    r.set("saved", true);
    r.set("scene", id % 7);
    r.set("clock", 125 + id);
    r.set("score", 1000.5 + id);
    for (int f = 1; f <= 40; ++f) {
        // One flag in three is true: for id 1 these are flags 2, 5, 8 and so on.
        r.set("flag" + std::to_string(f), (f + id) % 3 == 0);
    }
    Value inventory = Value::array();
    for (int slot = 0; slot < 30; ++slot) {
        // Slots 3, 7, 11, 15, 19, 23 and 27 are skipped, so 23 of the 30 are set and the array has
        // gaps to encode.
        if (slot % 4 != 3) {
            inventory.setAt(static_cast<std::size_t>(slot), "item" + std::to_string((slot + id) % 25));
        }
    }
    r.set("inventory", inventory);
    r.set("tasks", Value::array());
    for (int t = 0; t < 3; ++t) {
        // The first id % 4 entries are true: id 6 gives true, true, false.
        r.get("tasks").push(t < id % 4);
    }
    return r;
}

// Both ends are included.
struct Range {
    int first, last;
};
// The ranges must stay contiguous, each starting one past the last end, for every id from 1 to 324
// to get exactly one level record. Their widths vary from 4 ids to 51.
constexpr Range kRanges[] = {{1, 20},    {21, 40},   {41, 60},   {61, 80},   {81, 101},
                             {102, 110}, {111, 120}, {121, 130}, {131, 140}, {141, 150},
                             {151, 160}, {161, 170}, {171, 180}, {181, 190}, {191, 202},
                             {203, 239}, {240, 290}, {291, 294}, {295, 324}};

Value mainRecord() {
    Value r = Value::record();
    r.set("data", Value::record());
    r.set("tcoin", 50);
    Value completed = Value::record();
    // Ids 1, 4, ... 322 make 108 entries, the number stored as text under
    // "levels_completed_totally" below.
    for (int id = 1; id <= 324; id += 3) {
        completed.set("Game" + std::to_string(id), true);
    }
    r.set("completed", completed);
    for (const auto& range : kRanges) {
        Value object = Value::record();
        for (int id = range.first; id <= range.last; ++id) {
            object.set("Game" + std::to_string(id), levelRecord(id));
        }
        // The key normally repeats the range's ends, as in "Object1to20". The range 291 to 294 is
        // the exception: its key is "Object291to292", though it holds all four ids.
        r.set("Object" + std::to_string(range.first) + "to" +
                  std::to_string(range.first == 291 ? 292 : range.last),
              object);
    }
    for (int id = 1; id <= 324; ++id) {
        r.set("L" + std::to_string(id), 1 + id % 3);
    }
    Value spent = Value::array();
    // Fills index 0 so that the entry for an id sits at that same index; the array ends with 351
    // elements.
    spent.push("");
    for (int id = 1; id <= 350; ++id) {
        spent.push(0);
    }
    r.set("SpentCount", spent);
    Value videos = Value::array();
    videos.push("");
    for (int id = 1; id <= 510; ++id) {
        // A separate inner array for each id, 510 in all with 3,570 strings between them: many
        // tiny containers, where the level records are fewer and larger.
        Value seven = Value::array();
        for (int v = 0; v < 7; ++v) {
            seven.push("");
        }
        videos.push(seven);
    }
    r.set("arrPuzzleEnabled", videos);
    Value hints = Value::array();
    for (int i = 0; i < 60; ++i) {
        // Entry 0 is "1_0" and entry 16 is "2_4". The pattern repeats after 30 entries, so each
        // string occurs twice.
        hints.push(std::to_string(i % 15 + 1) + "_" + std::to_string(i % 6));
    }
    r.set("SarrShownHint", hints);
    r.set("languge", "english");
    r.set("levels_completed_totally", "108");
    return r;
}

// Built on the first call and kept until the process ends, so that all the benchmarks work on the
// same data and their times and sizes can be compared.
const Value& record() {
    static const Value r = mainRecord();
    return r;
}

void Amf3Encode(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = amf3::encode(record());
        // The input never changes, so the size from the last iteration stands for them all.
        size = bytes.value().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(size);
}

void Amf3Decode(benchmark::State& state) {
    // Encoded once ahead of the loop, so only decoding is timed.
    const auto bytes = amf3::encode(record()).value();
    for (auto _ : state) {
        auto v = amf3::decode(bytes);
        benchmark::DoNotOptimize(v);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void JsonEncode(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) {
        auto text = valueToJsonText(record());
        // Reported under the same counter name as in the AMF 3 case, to set the two formats' sizes
        // side by side.
        size = text.value().size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(size);
}

void JsonDecode(benchmark::State& state) {
    const auto text = valueToJsonText(record()).value();
    for (auto _ : state) {
        auto v = valueFromJsonText(text);
        benchmark::DoNotOptimize(v);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

// A whole save as the shell does it: encode, then write through a temporary file and a rename. With
// encode off, only the write: the two parts of the time.
void save(benchmark::State& state, bool encodeEachTime) {
    std::string dir = (std::filesystem::temp_directory_path() / "save-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    auto storage = Storage::open(dir);
    if (!storage) {
        state.SkipWithError(storage.error().c_str());
        return;
    }
    // Made before timing starts, and written only when encodeEachTime is false.
    const auto encoded = amf3::encode(record()).value();
    for (auto _ : state) {
        Status written;
        if (encodeEachTime) {
            auto bytes = amf3::encode(record());
            written = storage.value().write("Quorvex_01.conf", bytes.value());
        } else {
            // The name is the same in every iteration, so after the first one each write replaces
            // an existing file.
            written = storage.value().write("Quorvex_01.conf", encoded);
        }
        if (!written) {
            state.SkipWithError(written.error().c_str());
            // Leaves the loop rather than the function, so that the temporary directory is still
            // removed.
            break;
        }
    }
    std::filesystem::remove_all(dir);
}

// The gap between this time and that of AtomicWriteOnly is roughly the cost of encoding.
void WholeSave(benchmark::State& state) {
    save(state, true);
}
void AtomicWriteOnly(benchmark::State& state) {
    save(state, false);
}

} // namespace

// Registered in pairs, so that the report lists the two encoders together and then the two
// decoders.
BENCHMARK(Amf3Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonEncode)->Unit(benchmark::kMicrosecond);
BENCHMARK(Amf3Decode)->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonDecode)->Unit(benchmark::kMicrosecond);
// Wall time is used for the two file cases because CPU time would leave out any waiting on the
// file system.
BENCHMARK(WholeSave)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(AtomicWriteOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();
