// A packaged level played through the whole app by script: "G." in a script stands for the running
// level's game clip, and the run reads the level's state and inventory between scripts.
#pragma once

#include "app/game.h"
#include "app/harness/harness.h"
#include "engine/game_mc.h"
#include "shell/main_screen.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>
#include <string>

namespace apptest {

class LevelRun {
public:
    static constexpr const char* kGame = "MainScreen.MC1.root.gameMc";

    LevelRun(const std::string& dataDir, std::string scriptName)
        : harness_(app::createGame, app::CoreOptions{dataDir, {}}), scriptName_(std::move(scriptName)) {}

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
        const auto outcome = harness_.run(app::parseScript(expanded, scriptName_), out, err);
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
        return g != nullptr ? g->currentLabel() : std::string("(no level)");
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
    ::testing::AssertionResult drop(int item, const std::string& target, int waitMs = 1500) {
        return play("drag " + slot(item) + " " + target + "\nwait " + std::to_string(waitMs) + "\n");
    }
    nlohmann::ordered_json answer(const std::string& query) {
        const app::Answer a = harness_.query(query);
        EXPECT_TRUE(a.ok()) << query << ": " << a.error;
        return a.ok() ? *a.value : nlohmann::ordered_json();
    }

private:
    app::Harness harness_;
    std::string scriptName_;
};

// A close-up opened from its room view, something done there, and back.
inline std::string visit(const std::string& zoom, const std::string& steps = "") {
    return "click G." + zoom + "\n" + steps + "click G.close" + zoom.substr(4) + ".downbtn\n";
}
inline std::string take(const std::string& path) {
    return "click G." + path + "\nwait 2500\n";
}
// Turns each dial from face 1 to the code's face.
inline std::string dial(const std::string& lock, std::initializer_list<int> code) {
    std::string text;
    int j = 1;
    for (int face : code) {
        for (int k = 1; k < face; ++k) {
            text += "click G." + lock + ".N" + std::to_string(j) + "\n";
        }
        ++j;
    }
    return text + "wait 1500\n";
}
inline std::string press(const std::string& panel, std::initializer_list<const char*> order,
                         int waitMs = 1500) {
    std::string text;
    for (const char* b : order) {
        text += "click G." + panel + "." + b + "\n";
    }
    return text + "wait " + std::to_string(waitMs) + "\n";
}

} // namespace apptest
