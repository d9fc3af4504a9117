// The fixture level played from its title page to its score page on the virtual clock, and one engine
// frame with all 30 inventory slots held while the strip scrolls.
#include "bench/support/fixture_run.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using benchsupport::FixtureRun;
using platform::Value;

// What went wrong, or empty when the playthrough reached the score page.
std::string playthrough(FixtureRun& r) {
    if (std::string error = r.open(fixture::Bundle::Down); !error.empty()) {
        return error;
    }
    if (std::string error = r.startNewGame(); !error.empty()) {
        return error;
    }
    r.pick("key");
    r.click("zoom1");
    r.pick("box");
    for (const char* coin : {"coin1", "coin2", "coin3"}) {
        r.pick(coin);
    }
    r.click("mcContent.mcContainer.i2");
    r.pick("gem");
    r.click("closeBtn");
    r.click("downbtn");
    r.click("bmain2");
    r.click("zoom2");
    for (int n = 0; n < 3; ++n) {
        r.drag(2, "meter");
    }
    r.click("taskpanel.btclose");
    r.click("zoom3");
    r.drag(1, "socket");
    r.clock.advance(1000);
    r.click("taskpanel.btclose");
    r.click("downbtn");
    r.click("downbtn");
    r.drag(1, "door");
    r.clock.advance(1000);
    r.click("taskpanel.btclose");
    r.clock.advance(1000);
    return r.label() == "cong" ? "" : "the playthrough did not reach the score page";
}

void BM_FixturePlaythrough(benchmark::State& state) {
    for (auto _ : state) {
        FixtureRun r;
        if (const std::string error = playthrough(r); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}
BENCHMARK(BM_FixturePlaythrough)->Unit(benchmark::kMillisecond);

// One stage frame (1/24 s) of a running game with all 30 slots held, the strip scrolling: the scroll
// bar is sent from one end to the other and back every half second, as a player dragging it would,
// so that every frame moves the strip. The counter says how many of the frames it moved in.
void BM_FrameWithFullInventory(benchmark::State& state) {
    FixtureRun r;
    Value rec = Value::record();
    rec.set("saved", "saved");
    rec.set("task_show", true);
    Value items = Value::array();
    for (int k = 0; k < 30; ++k) {
        items.push(k % 2 == 0 ? fixture::kBox : fixture::kGem);
    }
    rec.set("invFrameHint", items);
    r.shell.records[fixture::kLevelId] = rec;
    if (const std::string error = r.open(fixture::Bundle::Down); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    r.click("continuebtn");
    r.clock.advance(10);
    const auto strip = r.game().child("mcContent.mcContainer");
    if (r.game().inventory().heldCount() != 30 || !strip) {
        state.SkipWithError("the inventory is not full");
        return;
    }
    constexpr int kFramesPerSweep = platform::Stage::kFrameRate / 2;
    int frame = 0;
    double lastY = strip->y();
    double moved = 0;
    for (auto _ : state) {
        if (frame++ % kFramesPerSweep == 0) {
            r.game().update((frame / kFramesPerSweep) % 2 == 0 ? 1.0 : 0.0);
        }
        r.clock.advance(1000 / platform::Stage::kFrameRate);
        if (strip->y() != lastY) {
            lastY = strip->y();
            ++moved;
        }
    }
    if (moved == 0) {
        state.SkipWithError("the strip did not scroll");
        return;
    }
    state.counters["movedFrames"] = benchmark::Counter(moved, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithFullInventory)->Unit(benchmark::kMicrosecond);

} // namespace
