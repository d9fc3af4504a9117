// A player who presses anything: seeded random presses on whatever the shell shows, mixed with
// waits, trips to the background and the back key, over several starts on one storage folder. Under
// the sanitizers any use of a removed object, a dangling handler or a crash fails the run; afterwards
// the shell must still stand and its save file still read.
#include "app_fixture.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using platform::DisplayObject;

// Visible objects with a name whose centre lies on the stage: what a finger could press.
void collectPressable(const DisplayObject& object, std::vector<platform::Point>& centres) {
    for (const auto& child : object.children()) {
        if (!child->visible()) {
            continue;
        }
        const platform::Rect box = child->bounds();
        const double x = box.x + box.width / 2;
        const double y = box.y + box.height / 2;
        if (!child->name().empty() && box.width > 0 && box.height > 0 && x >= 0 && y >= 0 &&
            x <= platform::Stage::kWidth && y <= platform::Stage::kHeight) {
            centres.push_back({x, y});
        }
        collectPressable(*child, centres);
    }
}

void playRandomly(app::Harness& harness, std::mt19937& random, int steps) {
    harness.wait(8000); // past the start-up chain
    for (int step = 0; step < steps; ++step) {
        const int roll = static_cast<int>(random() % 100);
        if (roll < 3) {
            harness.background();
            harness.wait(100);
            harness.foreground();
        } else if (roll < 6) {
            harness.back();
        } else if (roll < 16) {
            harness.wait(static_cast<platform::Millis>(random() % 3000));
        } else if (roll < 18) {
            harness.set("adverts.closeAfterMs", "0");
        } else {
            std::vector<platform::Point> centres;
            collectPressable(harness.stage(), centres);
            if (centres.empty()) {
                harness.wait(100);
                continue;
            }
            const platform::Point at = centres[random() % centres.size()];
            harness.stage().pointerDown(at.x, at.y);
            harness.stage().pointerUp(at.x, at.y);
            harness.wait(static_cast<platform::Millis>(random() % 700));
        }
    }
}

} // namespace

TEST(RandomPlay, TheShellSurvivesAnyPressesAcrossRestarts) {
    apptest::ScratchFolder folder;
    // The app's storage inside the scratch folder keeps the stand-in device beside it there too: random
    // presses may sign in, and that account must not outlive the test.
    const std::string data = folder.path() + "/data";
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        {
            app::Harness harness(app::createGame, app::CoreOptions{data, {}});
            playRandomly(harness, random, 400);
            EXPECT_NE(harness.stage().child("MainScreen"), nullptr) << "seed " << seed;
        }
        // The next start reads what this one saved.
        app::Harness again(app::createGame, app::CoreOptions{data, {}});
        again.wait(8000);
        const auto saved = again.query("file:Quorvex_01.conf");
        EXPECT_TRUE(saved.error.empty()) << "seed " << seed << ": " << saved.error;
        ASSERT_TRUE(saved.ok()) << "seed " << seed;
        EXPECT_TRUE(saved.value->contains("tcoin")) << "seed " << seed;
    }
}
