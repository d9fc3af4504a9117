// The fixture level played from its title page to its score page on the virtual clock, and one engine
// frame with all 30 inventory slots held.
#include "engine/level_root.h"
#include "fake_shell.h"
#include "fixture_level.h"
#include "platform/runtime/scroll_bar.h"
#include "platform/runtime/stage.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using platform::Value;

struct Run {
    platform::Scheduler clock;
    platform::Stage stage{clock};
    platform::SilentSound silent;
    platform::Sound sound{silent};
    fixture::FakeShell shell;
    std::shared_ptr<platform::ClassSpace> space;
    std::unique_ptr<engine::LevelRoot> root;

    explicit Run(std::shared_ptr<platform::ClassSpace> classes) : space(std::move(classes)) {}
    ~Run() {
        if (root) {
            stage.removeChild(root->display());
        }
    }

    void open(fixture::Bundle bundle) {
        if (!shell.records.count(fixture::kLevelId)) {
            shell.records[fixture::kLevelId] = Value::record();
        }
        root = std::make_unique<engine::LevelRoot>(fixture::level(bundle), space, "GameMc_99", sound);
        stage.addChild(root->display());
        root->setWalkThrough_url_no(fixture::kLevelId);
        root->getAccess(shell, Value::record(), "english");
    }
    engine::GameMc& game() { return root->game(); }
    void click(const std::string& path) {
        if (auto o = game().child(path)) {
            const platform::Rect b = o->bounds();
            stage.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
            stage.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        }
    }
    void pick(const std::string& path) {
        click(path);
        clock.advance(2500);
    }
    void drag(int slot, const std::string& path) {
        auto s = game().slot(slot);
        auto o = game().child(path);
        if (!s || !o) {
            return;
        }
        const platform::Rect from = s->bounds();
        const platform::Rect to = o->bounds();
        stage.pointerDown(from.x + from.width / 2, from.y + from.height / 2);
        stage.pointerMove(to.x + to.width / 2, to.y + to.height / 2);
        stage.pointerUp(to.x + to.width / 2, to.y + to.height / 2);
    }
};

std::shared_ptr<platform::ClassSpace> fixtureClasses() {
    auto space = std::make_shared<platform::ClassSpace>("fixture99");
    space->loadArt(std::string(GAME_SOURCE_DIR) + "/tests/engine/fixture/fixture99.json");
    space->add<platform::ScrollBar>("InvScrollBar");
    return space;
}

void playthrough(Run& r) {
    r.open(fixture::Bundle::Down);
    r.click("playbtn");
    r.click("backbtn");
    r.clock.advance(10);
    r.click("taskpanel.btclose");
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
}

void BM_FixturePlaythrough(benchmark::State& state) {
    const auto space = fixtureClasses();
    for (auto _ : state) {
        Run r(space);
        playthrough(r);
        if (r.game().currentLabel() != "cong") {
            state.SkipWithError("the playthrough did not reach the score page");
            return;
        }
    }
}
BENCHMARK(BM_FixturePlaythrough)->Unit(benchmark::kMillisecond);

// One stage frame (1/24 s) of a running game with all 30 slots held.
void BM_FrameWithFullInventory(benchmark::State& state) {
    Run r(fixtureClasses());
    Value rec = Value::record();
    rec.set("saved", "saved");
    rec.set("task_show", true);
    Value items = Value::array();
    for (int k = 0; k < 30; ++k) {
        items.push(k % 2 == 0 ? fixture::kBox : fixture::kGem);
    }
    rec.set("invFrameHint", items);
    r.shell.records[fixture::kLevelId] = rec;
    r.open(fixture::Bundle::Down);
    r.click("continuebtn");
    r.clock.advance(10);
    if (r.game().inventory().heldCount() != 30) {
        state.SkipWithError("the inventory is not full");
        return;
    }
    for (auto _ : state) {
        r.clock.advance(1000 / platform::Stage::kFrameRate);
    }
}
BENCHMARK(BM_FrameWithFullInventory)->Unit(benchmark::kMicrosecond);

} // namespace
