// A shipped level played through the whole app by script: "G." in a script stands for the running
// level's game clip, and the helpers read its flags, its view and the slot that shows an item.
#pragma once

#include "app/game.h"
#include "app/harness/harness.h"
#include "engine/game_mc.h"
#include "shell/field_table.h"
#include "shell/main_screen.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace apptest {

class LevelRun {
public:
    using json = nlohmann::ordered_json;

    explicit LevelRun(const std::string& dataDir)
        : harness_(app::createGame, app::CoreOptions{dataDir, {}}) {}

    ::testing::AssertionResult play(const std::string& text) {
        std::string expanded;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t g = text.find("G.", at);
            if (g == std::string::npos) {
                expanded += text.substr(at);
                break;
            }
            expanded += text.substr(at, g - at) + kGame + ".";
            at = g + 2;
        }
        for (std::size_t at = expanded.find(":G "); at != std::string::npos; at = expanded.find(":G ", at)) {
            expanded.replace(at + 1, 1, kGame);
        }
        std::ostringstream out;
        std::ostringstream err;
        const auto outcome = harness_.run(app::parseScript(expanded, "level.script"), out, err);
        if (outcome.passed()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << err.str() << " (on " << view() << ")";
    }

    engine::GameMc* game() {
        auto main = std::dynamic_pointer_cast<shell::MainScreen>(harness_.stage().child("MainScreen"));
        return main ? dynamic_cast<engine::GameMc*>(main->runningGameClip()) : nullptr;
    }
    bool flag(const char* name) {
        engine::GameMc* g = game();
        return g != nullptr && g->state().flag(name);
    }
    int count(const char* name) {
        engine::GameMc* g = game();
        return g != nullptr ? g->state().count(name) : -1;
    }
    std::string view() {
        engine::GameMc* g = game();
        return g != nullptr ? g->currentLabel() : std::string();
    }
    // The visible slot that shows the item, as a script path.
    std::string slot(int item) {
        if (engine::GameMc* g = game()) {
            for (int k = 1; k <= 30; ++k) {
                auto s = g->slot(k);
                if (s && s->visible() && s->currentFrame() == item) {
                    return "G.mcContent.mcContainer.i" + std::to_string(k);
                }
            }
        }
        return "G.mcContent.mcContainer.none";
    }
    // The item's slot dragged onto the target (a script path).
    ::testing::AssertionResult drop(int item, const std::string& target, int waitMs = 1500) {
        return play("drag " + slot(item) + " " + target + "\nwait " + std::to_string(waitMs) + "\n");
    }
    // A shell field set by name, as a level or the shell would.
    bool setShellField(const std::string& name, platform::Value value) {
        auto main = std::dynamic_pointer_cast<shell::MainScreen>(harness_.stage().child("MainScreen"));
        return main && shell::FieldTable::instance().set(*main, name, std::move(value));
    }
    json answer(const std::string& query) {
        const app::Answer a = harness_.query(query);
        EXPECT_TRUE(a.ok()) << query << ": " << a.error;
        return a.ok() ? *a.value : json();
    }

private:
    static constexpr const char* kGame = "MainScreen.MC1.root.gameMc";
    app::Harness harness_;
};

} // namespace apptest
