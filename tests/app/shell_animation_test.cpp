// The shell's animations move: each, played as the shell plays it, shows another picture a few frames
// on, in the renderer that both the window and the screenshots use.
#include "app/harness/harness.h"
#include "app/harness/screenshot.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/stage.h"

#include <SDL.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct Animation {
    const char* className;
    int from;  // the frame it is played from
    int later; // frames on, where its picture should differ
};

// How many pixels of the box differ between two pictures of the stage.
int differing(const SDL_Surface& a, const SDL_Surface& b, const platform::Rect& box) {
    int count = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x) {
            count += app::pixelAt(a, x, y) != app::pixelAt(b, x, y) ? 1 : 0;
        }
    }
    return count;
}

TEST(ShellAnimations, EachShowsAnotherPictureAsItPlays) {
    platform::ClassSpace space("shell");
    ASSERT_FALSE(space.loadArtFolder(std::filesystem::path(GAME_SOURCE_DIR) / "resources" / "shell"));
    app::Harness harness([](app::Core&) -> std::unique_ptr<app::Game> { return nullptr; });
    const Animation animations[] = {
        {"Tamsel", 2, 6},           // the logo, played from frame 2 to 97
        {"LoaderBar1", 2, 2},       // the packaged level's loading ring
        {"CoinSpinner", 2, 2},      // the earn-coins, charge-panel and gift-box spinners
        {"RewardSpinner", 2, 2},    // the reward box's
        {"RetrieveSpinner", 2, 2},  // the cloud retrieve popup's
        {"RetrieveProgress", 2, 2}, // and its small-clip twin
        {"SaveIndicator", 2, 2},    // the cloud-saving indicator
        {"GlitterSparkle", 2, 2},   // the glitter after a promotion is put off
        {"Symbol42copy_546", 2, 2}, // the coin bursts that end a claim
        {"Symbol42copy2_548", 2, 2},
        {"Symbol42copy3_533", 2, 2},
        {"Symbol72copy_525", 2, 2},
    };
    for (const Animation& row : animations) {
        SCOPED_TRACE(row.className);
        const auto clip = space.create(row.className);
        ASSERT_TRUE(clip);
        clip->setPosition(100, 100);
        harness.stage().addChild(clip);
        clip->gotoAndPlay(row.from);
        const app::SurfacePtr before = app::renderStage(harness.stage());
        harness.frames(row.later);
        EXPECT_EQ(clip->currentFrame(), row.from + row.later) << "it stood still";
        const app::SurfacePtr after = app::renderStage(harness.stage());
        ASSERT_TRUE(before && after);
        const platform::Size size = clip->size();
        const platform::Rect box{100, 100, size.width, size.height};
        // A twentieth of its box: more than the edge of a drawing redrawn, less than any real move.
        EXPECT_GT(differing(*before, *after, box), static_cast<int>(size.width * size.height / 20))
            << "frames " << row.from << " and " << row.from + row.later << " look the same";
        clip->removeFromParent();
    }
}

} // namespace
