// Cost of one stage frame on a busy tree, and of a view change on a big clip.
#include "platform/runtime/clip.h"
#include "platform/runtime/stage.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace platform;

namespace {

std::shared_ptr<DisplayObject> box(double x, double y) {
    auto b = std::make_shared<DisplayObject>();
    b->setPosition(x, y);
    b->setSize({10, 10});
    return b;
}

// One frame: the timers due, 50 tweens, a playing clip, and one pointer move with its hit test,
// over a tree of 2,000 objects (20 panels of 99 boxes, plus the clip).
void oneTick(benchmark::State& state) {
    Scheduler clock;
    Stage stage(clock);
    for (int p = 0; p < 20; ++p) {
        auto panel = box(p * 60.0, 0);
        panel->setSize({0, 0});
        for (int i = 0; i < 99; ++i) {
            panel->addChild(box((i % 5) * 11.0, (i / 5) * 11.0));
        }
        stage.addChild(panel);
    }
    auto clip = std::make_shared<Clip>();
    clip->setTotalFrames(10);
    int actions = 0;
    for (int f = 1; f <= 10; ++f) {
        clip->frameAction(f, [&actions] { ++actions; });
    }
    stage.addChild(clip);
    int timers = 0;
    clock.every(100, [&timers] { ++timers; });
    std::function<void(const std::shared_ptr<DisplayObject>&)> bounce =
        [&](const std::shared_ptr<DisplayObject>& o) {
            stage.tweens().to(o, {{TweenProperty::Y, o->y() > 100 ? 0.0 : 200.0}}, 500, Ease::QuadOut,
                              [&bounce, o] { bounce(o); });
        };
    for (int i = 0; i < 50; ++i) {
        bounce(stage.childAt(static_cast<std::size_t>(i % 20))->childAt(static_cast<std::size_t>(i)));
    }
    std::uint64_t frame = 0;
    bool left = false;
    for (auto _ : state) {
        ++frame;
        clock.advanceTo(static_cast<Millis>(frame * 1000 / Scheduler::kFrameRate));
        left = !left;
        stage.pointerMove(left ? 25 : 1105, left ? 25 : 105);
    }
    benchmark::DoNotOptimize(actions);
    benchmark::DoNotOptimize(timers);
}
BENCHMARK(oneTick);

// A go-to between two views of 200 children each: 200 removed, 200 created and shown.
void goToBetweenViews(benchmark::State& state) {
    Scheduler clock;
    Stage stage(clock);
    auto views = std::make_shared<Clip>();
    views->setTotalFrames(2);
    views->stop();
    for (int view = 1; view <= 2; ++view) {
        for (int i = 0; i < 200; ++i) {
            views->place({"c" + std::to_string(i), view, view, [] {
                              auto c = std::make_shared<Clip>();
                              c->setSize({10, 10});
                              return c;
                          }});
        }
    }
    stage.addChild(views);
    int next = 2;
    for (auto _ : state) {
        views->gotoAndStop(next);
        next = 3 - next;
    }
    benchmark::DoNotOptimize(views->numChildren());
}
BENCHMARK(goToBetweenViews);

} // namespace
