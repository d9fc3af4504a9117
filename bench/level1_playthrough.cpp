// Level 1 played from "main1" to its score page on the virtual clock through the whole app, with the
// scripts of its tests; the road from the home page to the level is set up outside the timing.
#include "app/game.h"
#include "app/harness/harness.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Reads the whole file with its line ends kept, so scripts can be joined with plain +.
std::string script(const std::string& name) {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "tests/levels/level1" / (name + ".script"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Both output streams are local and dropped on return; only the verdict is kept.
bool play(app::Harness& harness, const app::Script& script) {
    std::ostringstream out;
    std::ostringstream err;
    return harness.run(script, out, err).passed();
}

void BM_Level1Playthrough(benchmark::State& state) {
    const app::Script road = app::parseScript(script("to_level1"), "to_level1.script");
    // Four scripts run as one, each starting in the state the one before left. The appended expect
    // makes a pass mean that the label "cong" was reached.
    const app::Script level =
        app::parseScript(script("jug_to_symbol8") + script("star_to_symbol12") + script("tank_to_symbol13") +
                             script("sockets_to_door") + "wait 3000\nexpect levellabel cong\n",
                         "level1.script");
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "level1-bench-XXXXXX").string();
    const std::string folder = mkdtemp(pattern.data()) ? pattern : std::string{};
    int run = 0;
    for (auto _ : state) {
        // The inner block ends before timing resumes, which keeps the harness's destruction, like
        // its construction and the road, out of the measurement.
        state.PauseTiming();
        {
            // A new numbered data folder for each run (data0, data1, ...) keeps one run's saves
            // from reaching the next.
            app::Harness harness(app::createGame,
                                 app::CoreOptions{folder + "/data" + std::to_string(run++), {}});
            if (!play(harness, road)) {
                state.SkipWithError("the road to level 1 failed");
                break;
            }
            state.ResumeTiming();
            const bool won = play(harness, level);
            state.PauseTiming();
            if (!won) {
                state.SkipWithError("the playthrough failed");
                break;
            }
        }
        state.ResumeTiming();
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
// Counts the CPU time of all the process's threads, not just the one running the loop.
BENCHMARK(BM_Level1Playthrough)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
