// Reading a cloud copy whose main record is one wide object: the time should grow with the number of
// keys, not with its square. From 10,000 keys up to 225,000, just under the 4 MB a cloud
// copy may take.
#include "platform/core/value_json.h"

#include "bench/support/page_faults.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace platform;

std::string wideObject(int keys) {
    std::string text = "{";
    for (int k = 0; k < keys; ++k) {
        text += (k == 0 ? "\"key" : ",\"key") + std::to_string(k) + "\":" + std::to_string(k);
    }
    return text + "}";
}

void JsonDecodeWideObject(benchmark::State& state) {
    const std::string text = wideObject(static_cast<int>(state.range(0)));
    const benchsupport::PageFaults faults;
    for (auto _ : state) {
        auto v = valueFromJsonText(text);
        if (!v.ok() || v.value().size() != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("not read back whole");
            return;
        }
        benchmark::DoNotOptimize(v);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["minorFaults"] = faults.perIteration();
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(JsonDecodeWideObject)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Arg(225000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
