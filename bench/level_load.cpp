// A shipped level's load as the player meets it: from the press on its tile on the home page to its
// title page, one case per shipped level. The longest single step of the way (the press, or one stage
// frame; its mean over the runs) is what the player feels: under 1/60 s it fits in one frame. Beside
// its wall time, its CPU time on this thread: the same on a machine of its own, less on a busy one.
#include "bench/support/app_run.h"
#include "levels/packaged_levels.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <string>

namespace {

double threadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr int kMostFrames = 24 * 20; // a load that takes longer than 20 s of frames did not arrive

bool onTitlePage(app::Harness& harness) {
    const app::Answer label = harness.query("levellabel");
    return label.ok() && *label.value == "start";
}

void LevelLoad(benchmark::State& state, int id) {
    using Clock = std::chrono::steady_clock;
    const std::string tile = "MainScreen.gameselection.TotalLevel.L" + std::to_string(id);
    double longest = 0; // summed over the runs
    double longestCpu = 0;
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        {
            benchsupport::AppRun home;
            error = home.error();
            if (error.empty()) {
                app::Harness& harness = home.harness();
                state.ResumeTiming();
                double longestHere = 0;
                double longestCpuHere = 0;
                auto began = Clock::now();
                double cpuBegan = threadCpuMs();
                error = harness.click(tile);
                auto step = [&] {
                    const auto now = Clock::now();
                    const double cpuNow = threadCpuMs();
                    longestHere =
                        std::max(longestHere, std::chrono::duration<double, std::milli>(now - began).count());
                    longestCpuHere = std::max(longestCpuHere, cpuNow - cpuBegan);
                    began = now;
                    cpuBegan = cpuNow;
                };
                step();
                int n = 0;
                while (error.empty() && !onTitlePage(harness) && n++ < kMostFrames) {
                    harness.frames(1);
                    step();
                }
                state.PauseTiming();
                longest += longestHere;
                longestCpu += longestCpuHere;
                frames += n;
                if (error.empty() && !onTitlePage(harness)) {
                    error = "the level's title page did not show";
                }
            }
        }
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["longestStepMs"] = benchmark::Counter(longest, benchmark::Counter::kAvgIterations);
    state.counters["longestStepCpuMs"] = benchmark::Counter(longestCpu, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}

[[maybe_unused]] const bool registered = [] {
    for (const levels::PackagedLevel& level : levels::packagedLevels()) {
        benchmark::RegisterBenchmark(("LevelLoad/L" + std::to_string(level.id)).c_str(), LevelLoad, level.id)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
