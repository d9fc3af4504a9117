// The executable's game: the shell's main screen driven by scripts over one app-storage folder.
#include "app/game.h"
#include "app/harness/harness.h"
#include "app/harness/screenshot.h"
#include "app_fixture.h"
#include "base/backdrop.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using json = nlohmann::ordered_json;

// The first start to the language page. The logo plays its frames 2 to 97 at 24 a second, so it ends
// on the 95th frame tick, at 3958 ms; the chain after it takes 200 ms + 5 x 500 ms.
const std::string kToTheLanguagePage = "expect frame:MainScreen 1\n"
                                       "wait 3957\n"
                                       "expect frame:MainScreen 1\n"
                                       "wait 1\n"
                                       "expect label:MainScreen declaration\n"
                                       "wait 2699\n"
                                       "expect label:MainScreen coremob\n"
                                       "wait 1\n"
                                       "expect label:MainScreen lang\n";

// One start of the game over a given app-storage folder. A second ShellRun on the same dataDir
// starts the game again with what the first left there, while a fresh folder gives a first start.
struct ShellRun {
    explicit ShellRun(const std::string& dataDir) : harness(app::createGame, app::CoreOptions{dataDir, {}}) {}

    // Runs on the one harness, so a second call goes on from where the first left the game. Each
    // call replaces output and errors, so a failure message has to read them before the next play.
    app::Harness::Outcome play(const std::string& text) {
        std::ostringstream out;
        std::ostringstream err;
        auto outcome = harness.run(app::parseScript(text, "shell.txt"), out, err);
        output = out.str();
        errors = err.str();
        return outcome;
    }
    // A failed query is recorded as a test failure with its query and error, and null json is
    // returned so that the missing value is not dereferenced.
    json answer(const std::string& query) {
        const app::Answer a = harness.query(query);
        EXPECT_TRUE(a.ok()) << query << ": " << a.error;
        return a.ok() ? *a.value : json();
    }

    app::Harness harness;
    std::string output;
    std::string errors;
};

// Both runs share one data folder, each in its own block, so the first harness is destroyed before
// the second starts and the second can know the language and the session count only from storage.
TEST(ShellGame, FirstStartReachesTheLanguagePageAndASecondKeepsTheProgress) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    {
        ShellRun run(data);
        const auto outcome = run.play(kToTheLanguagePage + "expect field:SessionNumber 1\n"
                                                           "expect field:totalCoins 50\n"
                                                           "expect field:LangEnter false\n");
        EXPECT_TRUE(outcome.passed()) << run.errors;
        // Five expects come from kToTheLanguagePage and three from the lines added to it.
        EXPECT_EQ(outcome.expects, 8);
        const json saved = run.answer("file:Quorvex_01.conf");
        EXPECT_EQ(saved["SessionNumber"], 1);
        EXPECT_EQ(saved["tcoin"], 50);
        // The stored file and the save query must give equal json; comparing ordered_json also
        // minds the order of the keys.
        EXPECT_EQ(saved, run.answer("save:Quorvex_01.conf"));
        // The player picks the third language and goes on to the home page.
        EXPECT_TRUE(run.play("click MainScreen.languagePanel.l3\n"
                             "click MainScreen.Titlecontinue5\n"
                             "expect label:MainScreen gameselection\n")
                        .passed())
            << run.errors;
    }
    {
        ShellRun run(data);
        // 6658 is the sum of the first start's waits, 3957 + 1 + 2699 + 1, so the chain ends at
        // the same moment but on gameselection instead of lang. The language is the one the press
        // on l3 chose, and the session count rises from 1 to 2 while the coins stay at 50.
        const auto outcome = run.play("wait 6658\n"
                                      "expect label:MainScreen gameselection\n"
                                      "expect field:languge danish\n"
                                      "expect field:SessionNumber 2\n"
                                      "expect field:totalCoins 50\n");
        EXPECT_TRUE(outcome.passed()) << run.errors;
        const json saved = run.answer("file:Quorvex_01.conf");
        EXPECT_EQ(saved["SessionNumber"], 2);
        EXPECT_EQ(saved["tcoin"], 50);
    }
}

TEST(ShellGame, FieldAndFileQueriesAnswerOrSayWhy) {
    apptest::ScratchFolder folder;
    ShellRun run(folder.path() + "/data");
    const json all = run.answer("field:");
    // The empty field name must answer with an object; the test stops here otherwise, because
    // indexing a const json of another type by key throws.
    ASSERT_TRUE(all.is_object());
    EXPECT_EQ(all["SessionNumber"], run.answer("field:SessionNumber"));
    const struct {
        const char* query;
        const char* error;
    } failures[] = {
        {"field:noSuchField", "no shell field 'noSuchField'"},
        {"file:none.conf", "no file 'none.conf' in app storage"},
    };
    for (const auto& c : failures) {
        const app::Answer a = run.harness.query(c.query);
        EXPECT_FALSE(a.ok()) << c.query;
        EXPECT_EQ(a.error, c.error);
    }
}

// A missing art folder must not keep the game from starting: the harness is still built, answers
// text:problem and takes commands.
TEST(ShellGame, WithoutItsArtTheStageSaysWhy) {
    apptest::ScratchFolder folder;
    app::CoreOptions options{folder.path() + "/data", {}};
    options.resourceDir = folder.path(); // holds no shell/ folder
    app::Harness harness(app::createGame, options);
    const app::Answer text = harness.query("text:problem");
    ASSERT_TRUE(text.ok()) << text.error;
    EXPECT_NE(text.value->get<std::string>().find("The shell's art could not be read."), std::string::npos);
    std::ostringstream out;
    std::ostringstream err;
    // 7000 ms outlasts the 6658 ms of a normal start, so the background, foreground and back
    // events arrive after the whole chain would have run. The script has no expect, so passing
    // means only that its commands ran without failing.
    EXPECT_TRUE(harness.run(app::parseScript("wait 7000\nbackground\nforeground\nback\n", "t.txt"), out, err)
                    .passed());
}

// What background does depends on when it comes: on frame 1 it exits the app, on the language page
// it shows popupMc and the run goes on. Each case has its own subfolder, since kToTheLanguagePage
// ends on lang only in a first start.
TEST(ShellGame, BackgroundOnTheLogoEndsTheRunAndLaterShowsThePausePopup) {
    apptest::ScratchFolder folder;
    {
        ShellRun run(folder.path() + "/first");
        const auto outcome = run.play("background\nexpect frame:MainScreen 1\n");
        EXPECT_TRUE(outcome.exited);
        EXPECT_EQ(outcome.commands, 1); // the run ended before the expect
        // The harness still answers queries after the exit, which is how the exit and the absence
        // of a save file are checked.
        EXPECT_EQ(run.answer("services:app"), json::array({"app exit"}));
        EXPECT_FALSE(run.harness.core().storage()->exists("Quorvex_01.conf"));
    }
    {
        ShellRun run(folder.path() + "/second");
        const auto outcome = run.play(kToTheLanguagePage + "background\n"
                                                           "expect visible:MainScreen.popupMc true\n"
                                                           "foreground\n"
                                                           "expect label:MainScreen lang\n");
        EXPECT_TRUE(outcome.passed()) << run.errors;
        EXPECT_FALSE(outcome.exited);
    }
}

TEST(ShellGame, ScreenshotOfTheLanguagePageShowsItsArt) {
    apptest::ScratchFolder folder;
    const std::string file = folder.path() + "/lang.png";
    ShellRun run(folder.path() + "/data");
    // The screenshot is written by the script itself, so there is no picture to load unless the
    // run passed.
    ASSERT_TRUE(run.play(kToTheLanguagePage + "screenshot " + file + "\n").passed()) << run.errors;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> png(IMG_Load(file.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(png) << IMG_GetError();
    // A loaded PNG may have another pixel layout, so it is converted to one known format before
    // its pixels are read. The conversion makes a new surface, with its own owner.
    app::SurfacePtr shot(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_TRUE(shot);
    const auto at = [&](int x, int y) { return app::pixelAt(*shot, x, y); };
    // The main screen's own fill, dimmed by the panel's backdrop.
    const std::uint32_t page = 0x101820u;
    // Checks red, green and blue in turn: the shifts take 0x10, 0x18 and 0x20 (16, 24 and 32) out
    // of page, and each is scaled by what the backdrop lets through. The tolerance of 1.5 leaves
    // room for rounding in the blend.
    for (const int shift : {16, 8, 0}) {
        const double dimmed = static_cast<double>(page >> shift & 0xFF) * (1 - shell::kBackdropDim);
        EXPECT_NEAR(static_cast<double>(at(20, 20) >> shift & 0xFF), dimmed, 1.5) << shift;
    }
    EXPECT_EQ(at(300, 500), 0x26384Au); // the language panel's board
    EXPECT_EQ(at(241, 300), 0xE8D8A8u); // its rim
    EXPECT_EQ(at(560, 570), 0x3C7A3Cu); // the continue button, inside the panel
}

} // namespace
