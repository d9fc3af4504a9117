// A starter level played through the whole app: the headless runner over one app-storage folder,
// with the level's game clip at hand for its flags.
#pragma once

#include "app/game.h"
#include "app/harness/harness.h"
#include "engine/game_mc.h"
#include "tests/app/app_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace startertest {

using json = nlohmann::ordered_json;

inline constexpr const char* kGame = "MainScreen.MC1.root.gameMc";

struct LevelRun {
    explicit LevelRun(const std::string& dataDir, int levelId = 291)
        : harness(app::createGame, app::CoreOptions{dataDir, {}}), tile(levelId) {}

    // A first start: language, home page, the level's tile, its title page.
    void toTitlePage(bool firstStart = true) {
        harness.set("adverts.interstitial.fills", "false");
        harness.wait(6658);
        if (firstStart) {
            click("MainScreen.languagePanel.l1", false);
            click("MainScreen.Titlecontinue5", false);
        }
        openTile();
    }
    void openTile() {
        click("MainScreen.gameselection.TotalLevel.L" + std::to_string(tile), false);
        harness.wait(4000);
    }
    // Title page, instructions, the room view (L1: with the tutorial's question open).
    void newGame() {
        click("playbtn");
        click("backbtn");
        harness.wait(100);
    }

    engine::GameMc* game() { return harness.stage().child<engine::GameMc>(kGame).get(); }
    std::string label() { return game() ? game()->currentLabel() : "<no level>"; }
    bool flag(const char* name) { return game() && game()->state().flag(name); }
    bool visible(const std::string& path) {
        auto o = game() ? game()->child(path) : nullptr;
        return o && o->visible();
    }
    int frame(const std::string& path) {
        auto c = game() ? game()->child<platform::Clip>(path) : nullptr;
        return c ? c->currentFrame() : 0;
    }

    // A press and release on the object at the path (in the level unless `inLevel` is false).
    void click(const std::string& path, bool inLevel = true) {
        const std::string error = harness.click(inLevel ? std::string(kGame) + "." + path : path);
        EXPECT_EQ(error, "") << path;
    }
    // Picks an item up and waits for it to land in its slot.
    void pick(const std::string& path) {
        click(path);
        harness.wait(2500);
    }
    // Slot k scrolled into the strip's window when the window hides it, as its scroll bar does.
    void showSlot(int k) {
        engine::GameMc* g = game();
        auto strip = g ? g->child("mcContent.mcContainer") : nullptr;
        auto window = g ? g->child("mcContent") : nullptr;
        auto s = g ? g->slot(k) : nullptr;
        if (!strip || !window || !s) {
            return;
        }
        const platform::Rect at = s->bounds();
        const platform::Rect in = window->globalTransform().apply(
            platform::Rect{0, 0, window->size().width, engine::GameMc::kStripWindow});
        if (at.y >= in.y && at.y + at.height <= in.y + in.height) {
            return;
        }
        const double range = strip->height() - engine::GameMc::kStripWindow;
        g->update(range > 0 ? std::clamp(s->y() / range, 0.0, 1.0) : 0.0);
        harness.wait(600);
    }
    // Drags slot k onto the object at the path.
    void drag(int k, const std::string& path) {
        showSlot(k);
        const std::string error =
            harness.drag(std::string(kGame) + ".mcContent.mcContainer.i" + std::to_string(k),
                         std::string(kGame) + "." + path);
        EXPECT_EQ(error, "") << path;
    }
    void wait(platform::Millis ms) { harness.wait(ms); }
    int sounds(const std::string& line) {
        int n = 0;
        for (const auto& l : harness.sounds().log()) {
            n += l.rfind(line, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    // The slot that shows the item, 0 when none does.
    int slotOf(int item) {
        for (int k = 1; k <= 30; ++k) {
            if (visible("mcContent.mcContainer.i" + std::to_string(k)) &&
                frame("mcContent.mcContainer.i" + std::to_string(k)) == item) {
                return k;
            }
        }
        return 0;
    }
    // Drags the slot that holds the item onto the object at the path.
    void use(int item, const std::string& path) {
        const int k = slotOf(item);
        ASSERT_NE(k, 0) << "item " << item << " is held";
        drag(k, path);
    }
    // Presses the slot that holds the item (examining it).
    void examine(int item) {
        const int k = slotOf(item);
        ASSERT_NE(k, 0) << "item " << item << " is held";
        showSlot(k);
        click("mcContent.mcContainer.i" + std::to_string(k));
    }

    app::Harness harness;
    int tile = 291;
};

// Puts an item into the inventory as a pick-up does, and waits for it to land in slot 1.
inline void give(LevelRun& r, int item, const char* takenFlag) {
    ASSERT_TRUE(r.game()->clickFunction(item, takenFlag));
    r.wait(2500);
}

inline void setFlags(LevelRun& r, const std::vector<std::string>& flags) {
    for (const auto& f : flags) {
        r.game()->state().set(f, true);
    }
}

// A drop that its rule refuses: the use flag stays false and the item goes back to slot 1.
struct Refusal {
    const char* name;
    std::vector<std::string> flags; // set before entering the view
    int item;
    const char* takenFlag;
    const char* view;
    const char* target;
    const char* useFlag;
};

inline void expectRefused(LevelRun& r, const Refusal& c) {
    SCOPED_TRACE(c.name);
    r.game()->state().resets();
    setFlags(r, c.flags);
    give(r, c.item, c.takenFlag);
    r.game()->gotoAndStop(c.view);
    r.drag(1, c.target);
    EXPECT_FALSE(r.flag(c.useFlag));
    EXPECT_EQ(r.slotOf(c.item), 1) << "the item went back to its slot";
    r.game()->visiblefalse(c.item);
    r.game()->gotoAndStop("main1");
}

// A new game of L2 or L3 on its room view, with the task panel it opens closed.
inline void newGameWithTaskPanel(LevelRun& r) {
    r.newGame();
    ASSERT_EQ(r.label(), "main1");
    ASSERT_TRUE(r.visible("taskpanel")) << "a new game opens its task panel";
    r.click("taskpanel.btclose");
}

// The task panel's close, the score page and the shell's completion; still completed after a restart.
inline void finish(LevelRun& r, const std::string& data) {
    const std::string record = "Game" + std::to_string(r.tile);
    r.click("taskpanel.btclose");
    ASSERT_EQ(r.label(), "cong");
    r.wait(2500);
    const auto saved = r.harness.query("file:Quorvex_01.conf");
    ASSERT_TRUE(saved.ok()) << saved.error;
    EXPECT_EQ((*saved.value)["completed"][record], true);
    LevelRun again(data, r.tile);
    again.toTitlePage(false);
    EXPECT_FALSE(again.visible("continuebtn"));
    const auto after = again.harness.query("file:Quorvex_01.conf");
    ASSERT_TRUE(after.ok());
    EXPECT_EQ((*after.value)["completed"][record], true);
}

// Script text for a route played by apptest::LevelRun ("G." is the game clip).
namespace steps {

// A take press and the wait for its item to land in its slot.
inline std::string take(const std::string& clip) {
    return "click G." + clip + "\nwait 2500\n";
}
// A press and the wait for what it plays.
inline std::string reveal(const std::string& clip, int waitMs = 800) {
    return "click G." + clip + "\nwait " + std::to_string(waitMs) + "\n";
}
// The slot that shows the item dragged onto the target, and the wait for what it plays.
inline std::string use(int item, const std::string& target, int waitMs = 0) {
    return "drag slot:" + std::to_string(item) + " G." + target + "\n" +
           (waitMs > 0 ? "wait " + std::to_string(waitMs) + "\n" : "");
}
inline const std::string kBack = "click G.downbtn\nexpect label:G main1\n";
// The wait for an animation of n frames and the press that follows it.
inline int framesMs(int n) {
    return n * 1000 / 24 + 200;
}

} // namespace steps

} // namespace startertest
