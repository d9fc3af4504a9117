// The window's drawing cost under SDL's software renderer: a whole frame of the home page and of a
// level's room view into a 1280x720 surface (the renderer kept from frame to frame, as in the window),
// and the window's work on a stage frame in which nothing changed, which draws nothing.
#include "app/game.h"
#include "app/harness/harness.h"
#include "app/harness/stage_renderer.h"
#include "engine/level_root.h"
#include "fake_shell.h"
#include "fixture_level.h"
#include "platform/runtime/scroll_bar.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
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

void drawFrames(benchmark::State& state, const platform::Stage& stage) {
    SoftwareOutput output;
    if (!output.renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        app::StageRenderer painter(output.renderer.get());
        for (auto _ : state) {
            painter.draw(stage, kWidth, kHeight);
            SDL_RenderPresent(output.renderer.get());
        }
    } // textures go before their renderer
}

// The shell in a fresh app storage, on the home page after the first start's language choice.
struct HomePage {
    std::filesystem::path folder;
    std::unique_ptr<app::Harness> harness;
    std::string error;

    HomePage() {
        std::string pattern = (std::filesystem::temp_directory_path() / "render-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            error = "no temporary folder";
            return;
        }
        folder = pattern;
        harness = std::make_unique<app::Harness>(app::createGame, app::CoreOptions{pattern, {}});
        harness->wait(6700); // the logo and the start-up chain
        error = harness->click("MainScreen.languagePanel.l3");
        if (error.empty()) {
            error = harness->click("MainScreen.Titlecontinue5");
        }
        harness->wait(500);
        const app::Answer label = harness->query("label:MainScreen");
        if (error.empty() && (!label.ok() || *label.value != "gameselection")) {
            error = "the home page did not show";
        }
    }
    ~HomePage() {
        harness.reset();
        if (!folder.empty()) {
            std::filesystem::remove_all(folder);
        }
    }
};

void HomePageFrame(benchmark::State& state) {
    HomePage home;
    if (!home.error.empty()) {
        state.SkipWithError(home.error.c_str());
        return;
    }
    drawFrames(state, home.harness->stage());
}
BENCHMARK(HomePageFrame)->Unit(benchmark::kMillisecond);

// What the window does for a stage frame of the unchanged home page: the frame itself, then the
// change count says there is nothing to draw.
void HomePageIdleFrame(benchmark::State& state) {
    HomePage home;
    if (!home.error.empty()) {
        state.SkipWithError(home.error.c_str());
        return;
    }
    platform::Stage& stage = home.harness->stage();
    std::uint64_t presented = stage.changeCount();
    int drawn = 0;
    for (auto _ : state) {
        home.harness->frames(1);
        if (stage.changeCount() != presented) {
            presented = stage.changeCount();
            ++drawn;
        }
    }
    state.counters["drawn"] = drawn;
}
BENCHMARK(HomePageIdleFrame)->Unit(benchmark::kMicrosecond);

// The engine's fixture level in its first room, its inventory strip showing.
void LevelViewFrame(benchmark::State& state) {
    platform::Scheduler clock;
    platform::Stage stage(clock);
    platform::SilentSound silent;
    platform::Sound sound(silent);
    fixture::FakeShell shell;
    shell.records[fixture::kLevelId] = platform::Value::record();
    auto space = std::make_shared<platform::ClassSpace>("fixture99");
    space->loadArt(std::string(GAME_SOURCE_DIR) + "/tests/engine/fixture/fixture99.json");
    space->add<platform::ScrollBar>("InvScrollBar");
    engine::LevelRoot root(fixture::level(fixture::Bundle::Down), space, "GameMc_99", sound);
    stage.addChild(root.display());
    root.setWalkThrough_url_no(fixture::kLevelId);
    root.getAccess(shell, platform::Value::record(), "english");
    if (auto play = root.game().child("playbtn")) {
        const platform::Rect b = play->bounds();
        stage.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    clock.advance(100);
    drawFrames(state, stage);
    stage.removeChild(root.display());
    // Peak memory of the process so far (the home page benchmarks ran in it before): about what the
    // window holds, less its own surface.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(LevelViewFrame)->Unit(benchmark::kMillisecond);

} // namespace
