// Every shipped level loads through the shell's packaged road and shows its title page; one that cannot
// load shows the load-error notice instead.
#include "app/game.h"
#include "app/harness/harness.h"
#include "app_fixture.h"
#include "engine/game_mc.h"
#include "levels/packaged_levels.h"
#include "platform/runtime/stage.h"
#include "shell/main_screen.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Runs a harness script and hands back whether it passed. A failed run is recorded here with its
// error text, but as a non-fatal check, because gtest's ASSERT macros cannot leave a function that
// returns a value; callers that cannot go on wrap the call in ASSERT_TRUE.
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
    // The skip returns from this template only. The tests call it as their last statement, so
    // nothing of them runs afterwards.
    if (levels.empty()) {
        GTEST_SKIP() << "no level is packaged";
    }
    // Declared before the harness so that it is destroyed after it: the harness keeps its data
    // under this path.
    apptest::ScratchFolder folder;
    app::Harness harness(app::createGame, app::CoreOptions{folder.path() + "/data", {}});
    // Start-up is played once for all levels: language, continue, then the selection page. Without
    // that page the loop below has nothing to start from, so a failure here ends the test.
    ASSERT_TRUE(play(harness, "set adverts.interstitial.fills false\n"
                              "wait 6658\n"
                              "click MainScreen.languagePanel.l1\n"
                              "click MainScreen.Titlecontinue5\n"
                              "expect label:MainScreen gameselection\n"));
    auto main = std::dynamic_pointer_cast<shell::MainScreen>(harness.stage().child("MainScreen"));
    ASSERT_TRUE(main);
    for (const auto& level : levels) {
        SCOPED_TRACE(level.id);
        // Back to the selection first, so that the jump to the game page is a real change of frame
        // for the second and later levels too.
        main->gotoAndStop("gameselection");
        // Set before the jump, since the page is entered for the level this names.
        main->ssst = level.id;
        main->gotoAndStop("game page");
        contract::GameClip* game = nullptr;
        // Polls in steps of 100 ms of script time, at most 300 times (30000 / 100), and stops as
        // soon as a game clip is there.
        for (int waited = 0; waited < 30000 && game == nullptr; waited += 100) {
            play(harness, "wait 100\n");
            game = main->runningGameClip();
        }
        ASSERT_NE(game, nullptr) << "level " << level.id << " is not hosted; the shell is on "
                                 << main->currentLabel();
        // An ASSERT that fails inside the check leaves only the check; the loop still goes on to
        // the next level.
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
        // Presses the middle of the message: a box at x 400 and 200 wide is hit at x 500. A null
        // hit also passes, as the loop below then has no turns.
        const auto hit = harness.stage().hitTarget({box.x + box.width / 2, box.y + box.height / 2});
        // The hit may be a descendant of the message, so the whole chain of parents is compared,
        // not just the object hit.
        for (auto* at = hit.get(); at != nullptr; at = at->parent()) {
            ASSERT_NE(at, message.get()) << "the press lands on the message";
        }
    });
}

// A level built into the app that cannot load is the game's fault: the player sees the load-error
// notice, standard error says why, and the headless run fails.
TEST(PackagedLevels, ALevelThatCannotLoadShowsTheNoticeSaysWhyAndFailsTheRun) {
    // The first art fails while being read; the second is well-formed JSON, so it gets past the
    // reading and fails at the check of its contents.
    const struct {
        const char* art;
        const char* reason;
    } cases[] = {
        {"not json", "the art cannot be read"},
        {R"({"module": "Game1", "classes": {"GameMc_1": {"frames": 5,
             "labels": {"start": 1, "inst": 2, "game": 3, "final": 4, "cong": 5}}}})",
         "the definition check failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.art);
        // The shipped resources, with level 1's art replaced.
        apptest::ScratchFolder folder;
        const std::filesystem::path resources = std::filesystem::path(folder.path()) / "resources";
        std::filesystem::create_directories(resources / "Game1");
        for (const auto& entry : std::filesystem::directory_iterator(GAME_RESOURCE_DIR)) {
            // Game1 stays a real folder: through a link, the write below would land in the shipped
            // resources.
            if (entry.path().filename() != "Game1") {
                std::filesystem::create_directory_symlink(entry.path(), resources / entry.path().filename());
            }
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the harness starts.
        std::ofstream(resources / "Game1/level.json") << c.art;
        app::CoreOptions options{folder.path() + "/data", {}};
        options.resourceDir = resources.string();
        app::Harness harness(app::createGame, options);
        ASSERT_TRUE(play(harness, "set adverts.interstitial.fills false\n"
                                  "wait 6658\n"
                                  "click MainScreen.languagePanel.l1\n"
                                  "click MainScreen.Titlecontinue5\n"));
        auto main = std::dynamic_pointer_cast<shell::MainScreen>(harness.stage().child("MainScreen"));
        ASSERT_TRUE(main);
        main->ssst = 1;
        ::testing::internal::CaptureStderr();
        // Jumps only after the capture has begun, so that what the jump itself writes is caught as
        // well.
        main->gotoAndStop("game page");
        std::ostringstream out;
        std::ostringstream err;
        // Run directly and not through play(), which would record the failure this test expects.
        const auto outcome = harness.run(app::parseScript("wait 5000\n"
                                                          "expect visible:MainScreen.txtInfo1 true\n"
                                                          "expect visible:MainScreen.LoaderBar1 false\n",
                                                          "broken.txt"),
                                         out, err);
        // Ends the capture. gtest allows one at a time, so no ASSERT may stand between start and
        // end, or a later capture would abort.
        const std::string said = ::testing::internal::GetCapturedStderr();
        // The script's own expectations all hold, yet the run must not pass: the failure comes
        // from outcome.error alone.
        EXPECT_EQ(outcome.failures, 0) << out.str();
        EXPECT_EQ(main->runningGameClip(), nullptr);
        EXPECT_NE(said.find("escape: level 1 cannot be loaded: "), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_FALSE(outcome.passed());
        EXPECT_NE(outcome.error.find(c.reason), std::string::npos) << outcome.error;
        EXPECT_NE(out.str().find(R"("passed":false)"), std::string::npos) << out.str();
    }
}

} // namespace
