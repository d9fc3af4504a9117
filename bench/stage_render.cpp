// The window's drawing cost under SDL's software renderer: a whole frame of the home page and of a
// level's room view into a 1280x720 surface (the renderer kept from frame to frame, as in the window),
// and the window's work on frames of the home page while a sparkle plays over it.
#include "app/harness/stage_renderer.h"
#include "bench/support/app_run.h"
#include "bench/support/fixture_run.h"
#include "services/new_game_promotion.h"
#include "shell/main_screen.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct SoftwareOutput {
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct RendererFree {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    std::unique_ptr<SDL_Surface, SurfaceFree> surface{
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
    std::unique_ptr<SDL_Renderer, RendererFree> renderer{surface ? SDL_CreateSoftwareRenderer(surface.get())
                                                                 : nullptr};
};

// A fresh software renderer with the stage drawn into it once (every text rendered and every caption
// fitted anew), then measured(painter, renderer) for the frames measured.
template <typename Measured>
void afterFirstFrame(benchmark::State& state, const platform::Stage& stage, Measured&& measured) {
    SoftwareOutput output;
    if (!output.renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    app::StageRenderer painter(output.renderer.get()); // its textures go before their renderer
    painter.draw(stage, kWidth, kHeight);
    measured(painter, output.renderer.get());
}

// The first frame, then the frames measured: the stage redrawn unchanged. The counters give the
// texts rendered in each.
void drawFrames(benchmark::State& state, const platform::Stage& stage) {
    afterFirstFrame(state, stage, [&](app::StageRenderer& painter, SDL_Renderer* renderer) {
        const std::uint64_t first = painter.textRenders();
        for (auto _ : state) {
            painter.draw(stage, kWidth, kHeight);
            SDL_RenderPresent(renderer);
        }
        state.counters["firstFrameTextRenders"] = static_cast<double>(first);
        state.counters["redrawTextRenders"] = benchmark::Counter(
            static_cast<double>(painter.textRenders() - first), benchmark::Counter::kAvgIterations);
    });
}

void HomePageFrame(benchmark::State& state) {
    benchsupport::AppRun home;
    if (!home.error().empty()) {
        state.SkipWithError(home.error().c_str());
        return;
    }
    drawFrames(state, home.harness().stage());
}
BENCHMARK(HomePageFrame)->Unit(benchmark::kMillisecond);

// A frame of the home page while something on it plays, as the window spends it: the stage frame,
// then a redraw when the display tree changed. Nothing of the home page itself animates (its grid,
// tiles and buttons stand still until pressed); what plays over it is the sparkle that follows the
// player's answer to the new-game promotion, 12 frames in the holder GL, started again (outside the
// timing) each time it has gone. The counter gives the share of frames that were redrawn.
void HomePageSparkleFrame(benchmark::State& state) {
    benchsupport::AppRun home;
    if (!home.error().empty()) {
        state.SkipWithError(home.error().c_str());
        return;
    }
    platform::Stage& stage = home.harness().stage();
    const auto main = stage.child<shell::MainScreen>("MainScreen");
    const auto holder = main != nullptr ? main->child("GL") : nullptr;
    if (holder == nullptr) {
        state.SkipWithError("no main screen with the sparkle's holder GL");
        return;
    }
    afterFirstFrame(state, stage, [&](app::StageRenderer& painter, SDL_Renderer* renderer) {
        std::uint64_t presented = stage.changeCount();
        std::int64_t drawn = 0;
        std::weak_ptr<platform::DisplayObject> sparkle;
        for (auto _ : state) {
            if (const auto playing = sparkle.lock(); playing == nullptr || playing->parent() == nullptr) {
                state.PauseTiming();
                const std::size_t before = holder->numChildren();
                main->promotion().remindFun(); // the answer "remind me later"
                const bool started = holder->numChildren() > before;
                if (started) {
                    sparkle = holder->childAt(holder->numChildren() - 1);
                }
                state.ResumeTiming();
                if (!started) {
                    state.SkipWithError("the sparkle did not start");
                    break;
                }
            }
            home.harness().frames(1);
            if (stage.changeCount() != presented) {
                presented = stage.changeCount();
                painter.draw(stage, kWidth, kHeight);
                SDL_RenderPresent(renderer);
                ++drawn;
            }
        }
        state.counters["redrawn"] =
            benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
    });
}
BENCHMARK(HomePageSparkleFrame)->Unit(benchmark::kMillisecond);

// The engine's fixture level in its first room, its inventory strip showing.
void LevelViewFrame(benchmark::State& state) {
    benchsupport::FixtureRun run;
    std::string error = run.open(fixture::Bundle::Down);
    if (error.empty()) {
        error = run.startNewGame();
    }
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    run.clock.advance(100);
    drawFrames(state, run.stage);
    // Peak memory of the process so far (the home page benchmarks ran in it before): about what the
    // window holds, less its own surface.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(LevelViewFrame)->Unit(benchmark::kMillisecond);

} // namespace
