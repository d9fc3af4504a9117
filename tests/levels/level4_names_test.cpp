// Level 4's item name tables: one of 47 entries per language, the stacks named over their frame runs.
#include "levels/level4/level4.h"
#include "levels/packaged_levels.h"

#include <gtest/gtest.h>

namespace {

// Loads the definition from the packaged resources, so the shipped name data is tested together
// with the code's item numbers.
TEST(Level4, EveryNameTableHas47EntriesWithTheStacksOverTheirRuns) {
    const engine::LevelDefinition d =
        levels::packagedDefinition(level4::kLevelId, std::filesystem::path(GAME_SOURCE_DIR) / "resources");
    // Must stop the test on failure, as the last lines index single tables by position.
    ASSERT_EQ(d.itemNames.size(), 26u);
    for (std::size_t n = 0; n < d.itemNames.size(); ++n) {
        SCOPED_TRACE(n);
        const auto& t = d.itemNames[n];
        // Guards the fixed indices below, the highest of which is 46.
        ASSERT_EQ(t.size(), 47u);
        // Compares the two ends of a run, not the entries between them.
        EXPECT_EQ(t[16], t[20]) << "arrows 16 to 20";
        EXPECT_EQ(t[21], t[30]) << "stars 21 to 30";
        EXPECT_EQ(t[31], t[40]) << "mushrooms 31 to 40";
        EXPECT_EQ(t[3], t[46]) << "both Levers";
        EXPECT_EQ(t[6], t[45]) << "both Wheels";
    }
    EXPECT_EQ(d.itemNames[0][level4::RopeStone], "Stone with rope");
    EXPECT_EQ(d.itemNames[4][level4::RopeStone], "Pierre avec corde");
    EXPECT_EQ(d.itemNames[5][level4::Arrows], "Pfeile");
    EXPECT_EQ(d.itemNames[9][level4::Seed], "씨앗");
}

} // namespace
