// Panels and popups of the shell over a page, as a player meets them: while one shows, presses beside
// it reach nothing beneath, its own buttons still answer, and the home page's panels do not outlive
// the page.
#include "tests/shell/press.h"
#include "tests/shell/shell_run.h"

#include <functional>
#include <gtest/gtest.h>

namespace shell {
namespace {

using run::press;
using run::ShellRun;
using run::StorageFolder;
using run::toTheHomePage;

std::shared_ptr<platform::DisplayObject> homeControl(const MainScreen& main, const std::string& path) {
    return main.placedClip("gameselection")->child(path);
}

TEST(Panels, WhileOneShowsOverTheHomePageNothingBesideItAnswers) {
    const struct {
        const char* name;
        const char* panel;
        std::function<void(MainScreen&)> open;
        const char* close; // the panel's own button that closes it
    } cases[] = {
        {"settings", "settMC", [](MainScreen& m) { m.settingmcfun(); }, "settMC.clos"},
        {"language", "languagePanel", [](MainScreen& m) { m.languagfun(); }, "languagePanel.mcClose"},
        {"store confirm", "promoyes", [](MainScreen& m) { m.moreTFun(); }, "promoyes.no"},
        {"continue popup", "popupMc", [](MainScreen& m) { m.deActivate(); }, "popupMc.continu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StorageFolder folder;
        ShellRun run(folder);
        toTheHomePage(run);
        MainScreen& main = *run.main;
        c.open(main);
        ASSERT_TRUE(main.placedClip(c.panel)->visible());

        ASSERT_TRUE(press(homeControl(main, "TotalLevel.L1")));
        EXPECT_EQ(main.currentFrame(), kGameSelection) << "a tile beside the panel opens no level";
        EXPECT_EQ(main.ssst, 0);
        if (std::string(c.panel) != "settMC") {
            ASSERT_TRUE(press(homeControl(main, "settingmc"), false));
            EXPECT_FALSE(main.placedClip("settMC")->visible()) << "nor does the settings button";
        }

        std::string path = c.close;
        const auto dot = path.find('.');
        ASSERT_TRUE(press(main.placedClip(path.substr(0, dot))->child(path.substr(dot + 1))));
        run.advance(10);
        EXPECT_FALSE(main.placedClip(c.panel)->visible()) << "its own button answers";
        ASSERT_TRUE(press(homeControl(main, "TotalLevel.L1")));
        EXPECT_EQ(main.currentFrame(), kGamePage) << "closed, it holds nothing back";
    }
}

TEST(Panels, TheHomePagesPanelsCloseWhenTheGamePageOpens) {
    StorageFolder folder;
    ShellRun run(folder);
    toTheHomePage(run);
    MainScreen& main = *run.main;
    main.settingmcfun();
    main.languagfun();
    main.ssst = 1;
    main.loadnext();
    ASSERT_EQ(main.currentFrame(), kGamePage);
    for (const char* panel : {"settMC", "languagePanel", "Titlecontinue5"}) {
        EXPECT_FALSE(main.placedClip(panel)->visible()) << panel << " over the loader and its notices";
    }
}

TEST(Panels, ClosingTheLanguagePanelTakesItsContinueAlongExceptOnTheFirstChoice) {
    StorageFolder folder;
    ShellRun run(folder);
    MainScreen& main = *run.main;
    ASSERT_GT(run.runUntilFrame(kLangPage), -1);
    ASSERT_TRUE(press(main.placedClip("languagePanel")->child("mcClose")));
    EXPECT_TRUE(main.placedClip("Titlecontinue5")->visible()) << "the only way on from the language page";
    ASSERT_TRUE(press(main.placedClip("Titlecontinue5")));
    ASSERT_EQ(main.currentFrame(), kGameSelection);

    main.settingmcfun();
    ASSERT_TRUE(press(main.placedClip("settMC")->child("languag"), false));
    ASSERT_TRUE(press(main.placedClip("languagePanel")->child("mcClose")));
    ASSERT_TRUE(press(main.placedClip("settMC")->child("clos"), false));
    EXPECT_FALSE(main.placedClip("Titlecontinue5")->visible()) << "no continue left over the bottom bar";
    main.ssst = 1;
    main.loadnext();
    EXPECT_FALSE(main.placedClip("Titlecontinue5")->visible()) << "nor over Retry and Home";
}

} // namespace
} // namespace shell
