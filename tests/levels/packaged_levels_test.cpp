// Every shipped level's art reads over the shared engine art and its definition, with its texts, reports
// nothing.
#include "engine/definition_check.h"
#include "engine/packaged_level.h"
#include "levels/packaged_levels.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(ShippedLevels, EachDefinitionIsCleanAgainstItsFlagsAndArt) {
    const auto& levels = levels::packagedLevels();
    if (levels.empty()) {
        GTEST_SKIP() << "no level is packaged";
    }
    const std::filesystem::path resources = std::filesystem::path(GAME_SOURCE_DIR) / "resources";
    std::set<int> ids;
    for (const auto& shipped : levels) {
        SCOPED_TRACE(shipped.id);
        EXPECT_TRUE(ids.insert(shipped.id).second) << "one module per id";
        ASSERT_TRUE(shipped.definition);
        const engine::LevelDefinition level = levels::packagedDefinition(shipped.id, resources);
        const std::string gameClass = engine::gameClassName(level.settings);
        platform::ClassSpace art(engine::moduleName(shipped.id));
        const auto error = engine::loadLevelArt(art, resources / "engine",
                                                resources / engine::moduleName(shipped.id), gameClass);
        ASSERT_FALSE(error.has_value()) << error->text();
        std::vector<std::string> problems;
        for (const auto& p : engine::checkDefinition(level, art, gameClass, engine::contributedRefs(level))) {
            problems.push_back(p.text());
        }
        EXPECT_EQ(problems, std::vector<std::string>());
    }
}

} // namespace
