// Level 4 played through the shell: from the title page, through the story and the five puzzles, to
// the score page.
#include "app/game.h"
#include "app/harness/harness.h"
#include "app_fixture.h"
#include "engine/game_mc.h"
#include "shell/main_screen.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

const std::string kLevel = "MainScreen.MC1.root.gameMc.";

class Level4Run {
public:
    explicit Level4Run(const std::string& dataDir) : harness_(app::createGame, app::CoreOptions{dataDir, {}}) {}

    ::testing::AssertionResult play(const std::string& text) {
        std::ostringstream out;
        std::ostringstream err;
        const auto outcome = harness_.run(app::parseScript(text, "level4.script"), out, err);
        if (outcome.passed()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << err.str() << " (on " << label() << ")";
    }

    // The home page, then the game page of level 4 up to its title page.
    ::testing::AssertionResult toTitlePage(bool firstStart) {
        auto r = play("set adverts.interstitial.fills false\n"
                      "wait 6658\n" +
                      std::string(firstStart ? "click MainScreen.languagePanel.l1\n"
                                               "click MainScreen.Titlecontinue5\n"
                                             : "") +
                      "expect label:MainScreen gameselection\n");
        if (!r) {
            return r;
        }
        main_ = std::dynamic_pointer_cast<shell::MainScreen>(harness_.stage().child("MainScreen"));
        main_->ssst = 4;
        main_->gotoAndStop("game page");
        for (int waited = 0; waited < 30000 && game() == nullptr; waited += 100) {
            play("wait 100\n");
        }
        if (game() == nullptr || label() != "start") {
            return ::testing::AssertionFailure() << "level 4 is not on its title page";
        }
        return ::testing::AssertionSuccess();
    }

    engine::GameMc* game() const {
        contract::GameClip* clip = main_ ? main_->runningGameClip() : nullptr;
        return clip ? dynamic_cast<engine::GameMc*>(clip) : nullptr;
    }
    std::string label() const { return game() ? game()->currentLabel() : "(no level)"; }
    bool flag(const char* name) const { return game()->state().flag(name); }
    int count(const char* name) const { return game()->state().count(name); }

    // The visible slot that holds the item, 0 when none does.
    int slotOf(int item) const {
        for (int k = 1; k <= 30; ++k) {
            auto slot = game()->child("mcContent.mcContainer.i" + std::to_string(k));
            const auto& s = game()->inventoryModel().slot(k);
            if (slot && slot->visible() && s.held && s.frame == item) {
                return k;
            }
        }
        return 0;
    }

    ::testing::AssertionResult click(const std::string& path, int waitMs = 100) {
        return play("click " + kLevel + path + "\nwait " + std::to_string(waitMs) + "\n");
    }
    ::testing::AssertionResult drag(int item, const std::string& target, int waitMs = 300) {
        const int k = slotOf(item);
        if (k == 0) {
            return ::testing::AssertionFailure() << "no slot holds item " << item << " (on " << label() << ")";
        }
        return play("drag " + kLevel + "mcContent.mcContainer.i" + std::to_string(k) + " " + kLevel + target +
                    "\nwait " + std::to_string(waitMs) + "\n");
    }
    // A pick-up's flight ends in the strip.
    ::testing::AssertionResult take(const std::string& path) { return click(path, 2500); }

private:
    app::Harness harness_;
    std::shared_ptr<shell::MainScreen> main_;
};

TEST(Level4, TheEaglePressStartsTheStoryAndMovesTheGameToTheSecondRoom) {
    apptest::ScratchFolder folder;
    Level4Run run(folder.path() + "/data");
    ASSERT_TRUE(run.toTitlePage(true));
    ASSERT_TRUE(run.click("playbtn"));
    ASSERT_TRUE(run.click("backbtn"));
    EXPECT_EQ(run.label(), "main1");
    ASSERT_TRUE(run.click("taskpanel.btclose"));
    for (const char* f : {"bow_taken1", "star_taken9", "mush_taken10"}) {
        EXPECT_TRUE(run.flag(f)) << f;
    }
    ASSERT_TRUE(run.click("room1.mc", 6000));
    EXPECT_TRUE(run.flag("Ssolved"));
    EXPECT_TRUE(run.flag("rabbit_Run"));
    EXPECT_EQ(run.label(), "main2");
}

} // namespace
