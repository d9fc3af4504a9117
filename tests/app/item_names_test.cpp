// The translated levels name every item in every language of the shell's list, in words the shipped
// fonts can draw.
#include "app/harness/fonts.h"
#include "levels/packaged_levels.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(ItemNames, TranslatedLevelsFillEveryLanguageTableInDrawableWords) {
    app::Fonts fonts;
    ASSERT_TRUE(fonts.available());
    const auto& shipped = levels::packagedLevels();
    for (int id : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 291, 292, 293}) {
        SCOPED_TRACE(id);
        const auto level =
            std::find_if(shipped.begin(), shipped.end(), [id](const auto& l) { return l.id == id; });
        ASSERT_NE(level, shipped.end());
        const engine::LevelDefinition d = levels::packagedDefinition(id, GAME_RESOURCE_DIR);
        ASSERT_EQ(d.itemNames.size(), 26u) << "the default table and one per language number";
        const auto& english = d.itemNames[0];
        EXPECT_EQ(d.itemNames[1], english) << "language 1 is English";
        for (std::size_t n = 0; n < d.itemNames.size(); ++n) {
            SCOPED_TRACE(n);
            const auto& names = d.itemNames[n];
            ASSERT_EQ(names.size(), static_cast<std::size_t>(d.settings.itemFrames) + 1)
                << "one entry per item";
            EXPECT_EQ(names[0], "");
            for (std::size_t i = 1; i < names.size(); ++i) {
                EXPECT_EQ(names[i].empty(), english[i].empty()) << i;
                EXPECT_TRUE(names[i].empty() || fonts.covers(names[i])) << names[i];
            }
            if (n >= 2) {
                // A name may be the same word as in English; the language's table as a whole may not.
                EXPECT_NE(names, english) << "language " << n << " falls back to English";
            }
        }
    }
}

} // namespace
