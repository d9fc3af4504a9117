// A packaged level played through the whole app by script lines, with "G." standing for the running
// level's game clip, and reads of its state for the checks.
#pragma once

#include "app/game.h"
#include "app/harness/harness.h"
#include "engine/game_mc.h"
#include "shell/main_screen.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace apptest {

class LevelRun {
public:
    explicit LevelRun(const std::string& dataDir)
        : harness_(app::createGame, app::CoreOptions{dataDir, {}}) {}

    ::testing::AssertionResult play(const std::string& text) {
        std::ostringstream out;
        std::ostringstream err;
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
    std::string view() {
        engine::GameMc* g = game();
        return g != nullptr ? g->currentLabel() : std::string();
    }
    // The visible slot that shows the item, as a script path.
    std::string slot(int item) {
        if (engine::GameMc* g = game()) {
            for (int k = 1; k <= 30; ++k) {
                auto s = g->slot(k);
                if (s && s->visible() && g->inventoryModel().slot(k).held && s->currentFrame() == item) {
                    return "G.mcContent.mcContainer.i" + std::to_string(k);
                }
            }
        }
        return "G.mcContent.mcContainer.none";
    }
    bool holds(int item) { return slot(item) != "G.mcContent.mcContainer.none"; }
    ::testing::AssertionResult drop(int item, const std::string& target, int waitMs = 1500) {
        if (!holds(item)) {
            return ::testing::AssertionFailure()
                   << "no visible slot holds item " << item << " (on " << view() << ")";
        }
        return play("drag " + slot(item) + " " + target + "\nwait " + std::to_string(waitMs) + "\n");
    }
    nlohmann::ordered_json answer(const std::string& query) {
        const app::Answer a = harness_.query(query);
        EXPECT_TRUE(a.ok()) << query << ": " << a.error;
        return a.ok() ? *a.value : nlohmann::ordered_json();
    }
    app::Harness& harness() { return harness_; }

    static constexpr const char* kGame = "MainScreen.MC1.root.gameMc";

private:
    app::Harness harness_;
};

// A press on an object whose pick-up then flies into the strip.
inline std::string take(const std::string& path) {
    return "click G." + path + "\nwait 2500\n";
}

// Turns each dial of a lock from face 1 to the code's face, then waits for the opening.
inline std::string dial(const std::string& lock, std::initializer_list<int> code, int waitMs = 1500) {
    std::string text;
    int j = 1;
    for (int face : code) {
        for (int k = 1; k < face; ++k) {
            text += "click G." + lock + ".N" + std::to_string(j) + "\n";
        }
        ++j;
    }
    return text + "wait " + std::to_string(waitMs) + "\n";
}

// The app started on a fresh install up to the home page (the language chosen on the way), or again.
inline const std::string kFirstStartToHome = "set adverts.interstitial.fills false\n"
                                             "wait 6658\n"
                                             "click MainScreen.languagePanel.l1\n"
                                             "click MainScreen.Titlecontinue5\n"
                                             "expect label:MainScreen gameselection\n";
inline const std::string kStartAgainToHome = "set adverts.interstitial.fills false\n"
                                             "wait 6658\n"
                                             "expect label:MainScreen gameselection\n";

} // namespace apptest
