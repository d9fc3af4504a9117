// Every shipped level's art reads over the shared engine art and its definition, with its texts, reports
// nothing.
#include "engine/definition_check.h"
#include "engine/navigation.h"
#include "engine/packaged_level.h"
#include "levels/packaged_levels.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Each level goes through the same order: its definition is read, its art is loaded, then the two
// are checked against each other. The ASSERTs end the whole test, so a level whose art fails to
// load keeps the levels after it from being checked.
TEST(ShippedLevels, EachDefinitionIsCleanAgainstItsFlagsAndArt) {
    const auto& levels = levels::packagedLevels();
    // Reports a skip when nothing is packaged; the loop would otherwise run zero times and count
    // as a pass.
    if (levels.empty()) {
        GTEST_SKIP() << "no level is packaged";
    }
    const std::filesystem::path resources = std::filesystem::path(GAME_SOURCE_DIR) / "resources";
    std::set<int> ids;
    for (const auto& shipped : levels) {
        SCOPED_TRACE(shipped.id);
        // The insert reports false in second when the id is already in the set, which is how a
        // repeated id shows up.
        EXPECT_TRUE(ids.insert(shipped.id).second) << "one module per id";
        ASSERT_TRUE(shipped.definition);
        const engine::LevelDefinition level = levels::packagedDefinition(shipped.id, resources);
        const std::string gameClass = engine::gameClassName(level.settings);
        // A new class space for each level, so a class loaded for one level cannot satisfy a
        // reference made by another.
        platform::ClassSpace art(engine::moduleName(shipped.id));
        const auto error = engine::loadLevelArt(art, resources / "engine",
                                                resources / engine::moduleName(shipped.id), gameClass);
        // The message is evaluated only when the assertion fails, so error is read only when it
        // holds a value.
        ASSERT_FALSE(error.has_value()) << error->text();
        std::vector<std::string> problems;
        for (const auto& p : engine::checkDefinition(level, art, gameClass, engine::contributedRefs(level))) {
            problems.push_back(p.text());
        }
        // The problems are gathered as text and compared with an empty list, so a failure prints
        // all of them at once.
        EXPECT_EQ(problems, std::vector<std::string>());
    }
}

// The sounds of the strip, its scroll arrows and the sound and pause buttons, as each level's navigation
// table gives them ("-": the name does nothing in navigation).
TEST(ShippedLevels, StripAndButtonPressesSoundAsTheLevelsTableSays) {
    struct Case {
        int level;
        const char* name;
        // An empty string and "-" differ: "" expects an action that makes no sound, "-" expects no
        // action at all.
        const char* sound;
    };
    const Case cases[] = {
        {1, "btnMute", "ClickSnd1"},
        {1, "btnSound", "ClickSnd1"},
        {1, "pausebut", "ClickSnd1"},
        {3, "mcContent", ""},
        {3, "mcUpLeft", "arrowsnd_3"},
        {3, "pausebut", "arrowsnd_3"},
        {4, "mcContainer", "CloseBtn"},
        {4, "mcDownRight", "CloseBtn"},
        {4, "mcUpLeft", "CloseBtn"},
        {4, "btnMute", "-"},
        {5, "mcContent", ""},
        {5, "mcUpLeft", ""},
        {5, "mcDownRight", ""},
        {13, "btnMute", "arrowsnd_13"},
        {13, "btnSound", "arrowsnd_13"},
        {13, "pausebut", "arrowsnd_13"},
        {13, "mcUpLeft", "arrowsnd_13"},
        {14, "mcContent", "ClickSnd1"},
        {14, "mcUpLeft", "ClickSnd1"},
        {14, "mcDownRight", "ClickSnd1"},
        {15, "mcUpLeft", "arrowsnd_15"},
    };
    if (levels::packagedLevels().empty()) {
        GTEST_SKIP() << "no level is packaged";
    }
    const std::filesystem::path resources = std::filesystem::path(GAME_SOURCE_DIR) / "resources";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.name);
        const engine::LevelDefinition level = levels::packagedDefinition(c.level, resources);
        // Passes an empty navigation table, so the result rests on the level's settings and the
        // name pressed.
        const engine::NavAction a = engine::resolveNavigation(c.name, level.settings, engine::NavTable{});
        if (std::string(c.sound) == "-") {
            EXPECT_EQ(a.kind, engine::NavAction::Kind::None);
        } else {
            // Checked before the sound so that a row expecting "" cannot pass merely because the
            // name did nothing.
            EXPECT_NE(a.kind, engine::NavAction::Kind::None);
            EXPECT_EQ(a.sound, c.sound);
        }
    }
}

} // namespace
