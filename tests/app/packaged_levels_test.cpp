// Every shipped level loads through the shell's packaged road and shows its title page.
#include "app/game.h"
#include "app/harness/harness.h"
#include "app_fixture.h"
#include "engine/game_mc.h"
#include "levels/packaged_levels.h"
#include "platform/runtime/stage.h"
#include "shell/main_screen.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

bool play(app::Harness& harness, const std::string& text) {
    std::ostringstream out;
    std::ostringstream err;
    const auto outcome = harness.run(app::parseScript(text, "levels.txt"), out, err);
    EXPECT_TRUE(outcome.passed()) << err.str();
    return outcome.passed();
}

// Each shipped level, one after another, hosted by the shell on its title page.
template <typename Check> void forEachLevelOnItsTitlePage(Check check) {
    const auto& levels = levels::packagedLevels();
    if (levels.empty()) {
        GTEST_SKIP() << "no level is packaged";
    }
    apptest::ScratchFolder folder;
    app::Harness harness(app::createGame, app::CoreOptions{folder.path() + "/data", {}});
    ASSERT_TRUE(play(harness, "set adverts.interstitial.fills false\n"
                              "wait 6658\n"
                              "click MainScreen.languagePanel.l1\n"
                              "click MainScreen.Titlecontinue5\n"
                              "expect label:MainScreen gameselection\n"));
    auto main = std::dynamic_pointer_cast<shell::MainScreen>(harness.stage().child("MainScreen"));
    ASSERT_TRUE(main);
    for (const auto& level : levels) {
        SCOPED_TRACE(level.id);
        main->gotoAndStop("gameselection");
        main->ssst = level.id;
        main->gotoAndStop("game page");
        contract::GameClip* game = nullptr;
        for (int waited = 0; waited < 30000 && game == nullptr; waited += 100) {
            play(harness, "wait 100\n");
            game = main->runningGameClip();
        }
        ASSERT_NE(game, nullptr) << "level " << level.id << " is not hosted; the shell is on "
                                 << main->currentLabel();
        check(harness, *game);
    }
}

TEST(PackagedLevels, EachLoadsThroughTheShellAndShowsItsTitlePage) {
    forEachLevelOnItsTitlePage([](app::Harness&, contract::GameClip& game) {
        EXPECT_EQ(game.currentLabel(), "start");
        auto playbtn = game.clip()->child("playbtn");
        ASSERT_TRUE(playbtn);
        EXPECT_TRUE(playbtn->visible());
    });
}

// A message shown over a scene lets a press through to what lies beneath it.
TEST(PackagedLevels, EachGameLetsPressesThroughItsMessage) {
    forEachLevelOnItsTitlePage([](app::Harness& harness, contract::GameClip& game) {
        auto* g = dynamic_cast<engine::GameMc*>(game.clip().get());
        ASSERT_NE(g, nullptr);
        g->gotoAndStop("game");
        play(harness, "wait 100\n");
        g->MTxtFun(1, 0);
        auto message = g->child("Mtxt");
        ASSERT_TRUE(message);
        ASSERT_TRUE(message->visible());
        const platform::Rect box = message->bounds();
        const auto hit = harness.stage().hitTarget({box.x + box.width / 2, box.y + box.height / 2});
        for (auto* at = hit.get(); at != nullptr; at = at->parent()) {
            ASSERT_NE(at, message.get()) << "the press lands on the message";
        }
    });
}

} // namespace
