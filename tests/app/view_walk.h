// A walk through every view of a shipped level in the whole app: a new game from the home page, then
// each room view, close-up and inner view entered through the game clip as its hotspot, arrow or slot
// enters it (the view's hide rules, its kit and its level steps run), with the panels a new game opens
// first closed. A check sees the stage as the player would.
#pragma once

#include "app/game.h"
#include "app/harness/harness.h"
#include "engine/game_mc.h"
#include "engine/navigation.h"

#include <functional>
#include <string>

namespace apptest {

inline constexpr const char* kGamePath = "MainScreen.MC1.root.gameMc";

// Whether a press on the object does something in the level: it listens to presses itself, or the
// game clip reads its name as a move.
inline bool pressableInLevel(const engine::GameMc* g, const platform::DisplayObject& object) {
    if (object.hasListeners(platform::Pointer::Down) || object.hasListeners(platform::Pointer::Click) ||
        object.hasListeners(platform::Pointer::Up)) {
        return &object != g;
    }
    if (g == nullptr || !g->contains(object) || object.name().empty()) {
        return false;
    }
    using K = engine::NavAction::Kind;
    const K kind = engine::resolveNavigation(object.name(), g->settings(), g->navTable()).kind;
    return kind != K::None && kind != K::Strip;
}

struct ViewWalk {
    // The app's storage is a folder inside dataDir, so the stand-in device (its game-services account
    // among it) is the walk's own and not shared with other runs beside dataDir.
    explicit ViewWalk(const std::string& dataDir)
        : harness(app::createGame, app::CoreOptions{dataDir + "/data", {}}) {}

    engine::GameMc* game() { return harness.stage().child<engine::GameMc>(kGamePath).get(); }

    // The language chosen on a first start; the home page shows. onLanguagePage sees the first-start
    // language page before the choice.
    std::string toTheHomePage(const std::function<void()>& onLanguagePage = {}) {
        harness.set("adverts.interstitial.fills", "false");
        harness.wait(6658);
        if (onLanguagePage) {
            onLanguagePage();
        }
        std::string error = harness.click("MainScreen.languagePanel.l1");
        return error.empty() ? harness.click("MainScreen.Titlecontinue5") : error;
    }

    // A new game of the level from its tile, in its first room view with nothing open over it.
    std::string newGame(int levelId) {
        std::string error = harness.click("MainScreen.gameselection.TotalLevel.L" + std::to_string(levelId));
        harness.wait(4000);
        for (const char* step : {"playbtn", "backbtn"}) {
            if (error.empty()) {
                error = harness.click(std::string(kGamePath) + "." + step);
            }
        }
        harness.wait(100);
        return error.empty() ? closePanels() : error;
    }

    // Enters the view as the game does, and lets its entry settle.
    std::string enter(const engine::Scene& scene) {
        engine::GameMc* g = game();
        if (g == nullptr) {
            return "no level runs";
        }
        g->gotoAndStop(scene.label);
        harness.wait(300);
        if (g->currentLabel() != scene.label) {
            return "entering " + scene.label + " shows " + g->currentLabel();
        }
        return closePanels();
    }

    // Closes what a new game or an entry opens over the view: the task panel and a tutorial question.
    std::string closePanels() {
        engine::GameMc* g = game();
        if (g == nullptr) {
            return "no level runs";
        }
        std::string error;
        for (const auto& [panel, close] :
             {std::pair{"tutorial", "tutorial.nobtn"}, {"taskpanel", "taskpanel.btclose"}}) {
            if (auto p = g->child(panel); error.empty() && p && p->visible() && g->child(close)) {
                error = harness.click(std::string(kGamePath) + "." + close);
                harness.wait(300);
            }
        }
        return error;
    }

    // Whether a press on the object does something in the level: it listens to presses itself, or the
    // game clip reads its name as a move.
    bool pressable(const platform::DisplayObject& object) { return pressableInLevel(game(), object); }

    app::Harness harness;
};

} // namespace apptest
