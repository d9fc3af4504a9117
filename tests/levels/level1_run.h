// Level 1 played through the whole app: the headless runner over one app-storage folder, and the
// scripts of tests/levels/level1 (the road to the level and its four strands).
#pragma once

#include "app/game.h"
#include "app/harness/harness.h"
#include "tests/app/app_fixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>
#include <string>

namespace level1test {

using json = nlohmann::ordered_json;

// A scratch app-storage folder; the app keeps its data in data() below it.
class ScratchFolder {
public:
    std::string data() const { return folder_.path() + "/data"; }

private:
    apptest::ScratchFolder folder_;
};

// "to_level1", "jug_to_symbol8", "star_to_symbol12", "tank_to_symbol13", "sockets_to_door".
inline std::string script(const std::string& name) {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "tests/levels/level1" / (name + ".script"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string scripts(std::initializer_list<const char*> names) {
    std::string text;
    for (const char* name : names) {
        text += script(name);
    }
    return text;
}

// The four strands in the order that wins the level.
inline std::string allStrands() {
    return scripts({"jug_to_symbol8", "star_to_symbol12", "tank_to_symbol13", "sockets_to_door"});
}

struct LevelRun {
    explicit LevelRun(const std::string& dataDir) : harness(app::createGame, app::CoreOptions{dataDir, {}}) {}

    // Plays the text; a failure names the line that stopped it.
    ::testing::AssertionResult play(const std::string& text) {
        std::ostringstream out;
        std::ostringstream err;
        const auto outcome = harness.run(app::parseScript(text, "level1.script"), out, err);
        if (outcome.passed()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << err.str();
    }
    json answer(const std::string& query) {
        const app::Answer a = harness.query(query);
        EXPECT_TRUE(a.ok()) << query << ": " << a.error;
        return a.ok() ? *a.value : json();
    }

    app::Harness harness;
};

} // namespace level1test
