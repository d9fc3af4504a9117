// Panels and popups of the shell over a page or a running level, as a player meets them: while one
// shows, presses beside it reach nothing beneath, its own buttons still answer, and the home page's
// panels do not outlive the page.
#include "catalogue/home_page.h"
#include "shell/settings_panel.h"
#include "tests/shell/level_road.h"
#include "tests/shell/press.h"
#include "tests/shell/shell_run.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace shell {
namespace {

using run::press;
using run::ShellRun;
using run::StorageFolder;
using run::toTheHomePage;

// Paths are relative to the placed home page clip, so "TotalLevel.L1" is the child L1 inside its
// child TotalLevel. The lookup runs anew at each call and needs the home page clip to be placed,
// because the result of placedClip is used without a null check.
std::shared_ptr<platform::DisplayObject> homeControl(const MainScreen& main, const std::string& path) {
    return main.placedClip("gameselection")->child(path);
}

// A clip of the main screen by its path: a placed clip, then the path within it.
std::shared_ptr<platform::DisplayObject> at(const MainScreen& main, const std::string& path) {
    // Only the first dot splits the path: "EMc.store_mc.btnClose" gives the placed clip EMc and
    // the inner path "store_mc.btnClose". Without a dot, as in "promoyes", substr takes the whole
    // string and the placed clip itself is the answer. A placed clip that is not found comes back
    // as null instead of being searched.
    const auto dot = path.find('.');
    const auto placed = main.placedClip(path.substr(0, dot));
    return placed && dot != std::string::npos ? placed->child(path.substr(dot + 1)) : placed;
}

// An object that does not exist counts as not showing, so the checks after a close pass whether
// the panel was hidden or taken out of the tree. Hidden parents count too, since onScreen walks up
// to the top.
bool shows(const MainScreen& main, const std::string& path) {
    const auto object = at(main, path);
    return object && run::onScreen(*object);
}

TEST(Panels, WhileOneShowsOverTheHomePageNothingBesideItAnswers) {
    // The table is built before any shell exists, so each opener takes the main screen of its own
    // case as an argument instead of capturing one.
    const struct {
        const char* name;
        const char* panel;
        std::function<void(MainScreen&)> open;
        const char* close; // the panel's own button that closes it
    } cases[] = {
        {"settings", "settMC", [](MainScreen& m) { m.settingmcfun(); }, "settMC.clos"},
        {"language", "languagePanel", [](MainScreen& m) { m.settings().languagePress(); },
         "languagePanel.mcClose"},
        {"store confirm", "promoyes", [](MainScreen& m) { m.homePage().moreTFun(); }, "promoyes.no"},
        {"continue popup", "popupMc", [](MainScreen& m) { m.deActivate(); }, "popupMc.continu"},
        {"earn coins", "EMc.store_mc", [](MainScreen& m) { m.homePage().onEarnFun(); },
         "EMc.store_mc.btnClose"},
        {"gift not found", "mcGiftNotFound", [](MainScreen& m) { m.rewardOffers().DailyGift(); },
         "mcGiftNotFound.txt"},
    };
    // Every case gets new storage and a new shell, so a panel left open or a value stored by one
    // case cannot influence the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StorageFolder folder;
        ShellRun run(folder);
        toTheHomePage(run);
        MainScreen& main = *run.main;
        c.open(main);
        ASSERT_TRUE(shows(main, c.panel));

        // press returns true as soon as the tile itself is visible, even with a panel lying over
        // it. The assertion therefore proves that the press was sent; the frame and ssst checks
        // after it prove that nobody acted on it.
        ASSERT_TRUE(press(homeControl(main, "TotalLevel.L1")));
        ASSERT_EQ(main.currentFrame(), kGameSelection) << "a tile beside the panel opens no level";
        EXPECT_EQ(main.ssst, 0);
        // The settings case has to skip this, as its panel is already visible and the check that
        // it stays hidden would fail.
        if (std::string(c.panel) != "settMC") {
            ASSERT_TRUE(press(homeControl(main, "settingmc"), false));
            EXPECT_FALSE(main.placedClip("settMC")->visible()) << "nor does the settings button";
        }
        // Left out for the gift case for the same reason: the panel that the gift button would
        // bring up is the one already showing.
        if (std::string(c.panel) != "mcGiftNotFound") {
            ASSERT_TRUE(press(main.placedClip("bonus")));
            EXPECT_FALSE(main.placedClip("mcGiftNotFound")->visible()) << "nor does the gift button";
        }

        // The close button is found by its full path from the main screen. Pressing the same tile
        // again afterwards is the counter-check: it opens the game page now, so its earlier
        // silence came from the panel and not from a press that missed.
        ASSERT_TRUE(press(at(main, c.close)));
        run.advance(10);
        EXPECT_FALSE(shows(main, c.panel)) << "its own button answers";
        ASSERT_TRUE(press(homeControl(main, "TotalLevel.L1")));
        EXPECT_EQ(main.currentFrame(), kGamePage) << "closed, it holds nothing back";
    }
}

// Every shown object of that name below `in`.
void findShown(const platform::DisplayObject& in, const std::string& name,
               std::vector<const platform::DisplayObject*>& out) {
    // The walk is depth first, and a hidden child cuts off everything below it, so visible objects
    // inside a hidden part are not collected. A match is searched further as well, while the
    // starting object itself is never tested. The raw pointers stay usable as long as the tree
    // keeps those objects.
    for (const auto& child : in.children()) {
        if (child->visible()) {
            if (child->name() == name) {
                out.push_back(child.get());
            }
            findShown(*child, name, out);
        }
    }
}

// Whether a shown sibling with a caption stands on the object's row, before it (left) or after it.
bool hasLabel(const platform::DisplayObject& object, bool before) {
    // Position and size are compared among children of one parent, so no conversion to stage
    // coordinates is needed. The object must have a parent, which holds for whatever findShown
    // collects, since it gathers children.
    const auto box = [](const platform::DisplayObject& o) {
        return platform::Rect{o.x(), o.y(), o.size().width, o.size().height};
    };
    const platform::Rect own = box(object);
    for (const auto& sibling : object.parent()->children()) {
        const platform::Rect r = box(*sibling);
        // Sharing a row means that the vertical spans overlap; touching is not enough. A box from
        // 10 to 30 and one from 30 to 50 are on different rows, because 30 < 30 is false.
        const bool onRow = r.y < own.bottom() && own.y < r.bottom();
        // Half a unit of overlap is tolerated. For an object starting at x 100, a label ending at
        // 100.5 still stands before it, and one ending at 101 does not.
        const bool placed = before ? r.right() <= own.x + 0.5 : r.x >= own.right() - 0.5;
        if (sibling.get() != &object && sibling->visible() && !sibling->caption().empty() && onRow &&
            placed) {
            return true;
        }
    }
    return false;
}

// A panel's coin count says what it counts, and its check box what ticking it means.
::testing::AssertionResult countsAndBoxesSayWhatTheyAre(const platform::DisplayObject& panel) {
    // A panel without a visible coin count or check box passes, because the loops then have
    // nothing to test. That lets the same check run on every spend panel in the table.
    std::vector<const platform::DisplayObject*> counts;
    findShown(panel, "txtCoins", counts);
    for (const auto* count : counts) {
        if (!hasLabel(*count, true)) {
            return ::testing::AssertionFailure() << "the coin count has no word before it";
        }
    }
    std::vector<const platform::DisplayObject*> boxes;
    findShown(panel, "chk_box", boxes);
    for (const auto* box : boxes) {
        if (!hasLabel(*box, false)) {
            return ::testing::AssertionFailure() << "the check box has no words after it";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Panels, WhileASpendPanelShowsOverARunningLevelNothingBesideItAnswers) {
    run::StorageFolder storage;
    road::LevelRoad road(storage, nullptr);
    road::FixturePlayer player(road);
    road.start();
    road.main().gotoAndStop("gameselection");
    road.open(road::kPackagedLevel);
    // Hosting is waited for before the player starts a game, since the clicks and page changes
    // below go to the running level.
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
    player.startNewGame();
    MainScreen& main = road.main();
    contract::ModuleShellHandle& shell = main.shellHandle();
    // Both addresses are registered up front for the level id that the walkthrough and solution
    // video cases pass later; the video one also carries the number 1 used there.
    shell.setWalkthroughUrl(road::kPackagedLevel, "https://example.com/walkthrough");
    shell.setSkipVideoUrl(road::kPackagedLevel, 1, "https://example.com/video");
    // The outcome handed to this callback is ignored, as these cases look at the panel and not at
    // the answer.
    const auto unanswered = [](bool) {};

    const struct {
        const char* name;
        const char* panel;
        // A failing ASSERT inside one of these lambdas leaves just the lambda. The check that the
        // panel shows, made right after the call, is what ends the test in that case.
        std::function<void()> open;
        const char* close;
    } cases[] = {
        {"hint charge", "HMc1.hintMc1", [&] { ASSERT_TRUE(player.click("hint_btn")); },
         "HMc1.hintMc1.mcHint11Puzzle.btnClose"},
        {"puzzle hint", "HMc.hintMc", [&] { shell.deductHintPuzzleCoins(1, 1, unanswered); },
         "HMc.hintMc.mcHintPuzzle.btnClose"},
        {"skip question", "mcSkipyes", [&] { shell.deductSkipPuzzleCoinsAsk(1, 1); }, "mcSkipyes.no_btn"},
        {"skip charge", "SkMc.skip_mc", [&] { shell.deductSkipPuzzleCoins(1, 1, unanswered); },
         "SkMc.skip_mc.mcSkipPuzzle.btnClose"},
        {"solution video", "skipvideocontainer", [&] { shell.deductskipvideoCoins(1, road::kPackagedLevel); },
         "skipvideocontainer.btnClose"},
        {"walkthrough", "mcWalkthrough", [&] { shell.deductWalkthroughCoins(road::kPackagedLevel); },
         "mcWalkthrough.btnClose"},
        {"earn coins", "EMc.store_mc", [&] { shell.earnCoins(0); }, "EMc.store_mc.btnClose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one running level, and the case before ended on main2, so the page is
        // put back first. Without this the arrow check would start from the wrong page.
        player.game().gotoPage("main1");
        c.open();
        ASSERT_TRUE(shows(main, c.panel));
        EXPECT_TRUE(countsAndBoxesSayWhatTheyAre(*at(main, c.panel)));
        ASSERT_TRUE(player.click("bmain2"));
        EXPECT_EQ(player.label(), "main1") << "the level's arrow beside the panel does not answer";

        ASSERT_TRUE(press(at(main, c.close), false));
        EXPECT_FALSE(shows(main, c.panel)) << "its own button answers";
        // The page is set once more because the EXPECT above does not stop the test. Reaching
        // main2 below can then come from this last click alone.
        player.game().gotoPage("main1");
        ASSERT_TRUE(player.click("bmain2"));
        EXPECT_EQ(player.label(), "main2") << "closed, it holds nothing back";
    }
}

TEST(Panels, TheHomePagesPanelsCloseWhenTheGamePageOpens) {
    StorageFolder folder;
    ShellRun run(folder);
    toTheHomePage(run);
    MainScreen& main = *run.main;
    // The language panel is opened from the settings while these still show, so two stacked panels
    // must both be gone after loadnext.
    main.settingmcfun();
    main.settings().languagePress();
    main.ssst = 1;
    main.loadnext();
    ASSERT_EQ(main.currentFrame(), kGamePage);
    for (const char* panel : {"settMC", "languagePanel", "Titlecontinue5"}) {
        EXPECT_FALSE(main.placedClip(panel)->visible()) << panel << " over the loader and its notices";
    }
}

TEST(Panels, ClosingTheLanguagePanelLeavesItsContinueAsTheWayBack) {
    StorageFolder folder;
    ShellRun run(folder);
    MainScreen& main = *run.main;
    // New storage makes the start stop at the language page, which is the first of three
    // situations for the same continue button.
    ASSERT_GT(run.runUntilFrame(kLangPage), -1);
    const auto proceed = main.placedClip("Titlecontinue5");
    ASSERT_TRUE(press(main.placedClip("languagePanel")->child("mcClose")));
    EXPECT_TRUE(proceed->visible()) << "the only way on from the language page";
    ASSERT_TRUE(press(proceed));
    ASSERT_EQ(main.currentFrame(), kGameSelection);

    // Second situation: the language panel is opened from the settings over the home page. Closing
    // it leaves the continue showing, and pressing that hides it.
    main.settingmcfun();
    ASSERT_TRUE(press(main.placedClip("settMC")->child("languag"), false));
    ASSERT_TRUE(press(main.placedClip("languagePanel")->child("mcClose")));
    EXPECT_FALSE(main.placedClip("languagePanel")->visible());
    EXPECT_TRUE(proceed->visible());
    ASSERT_TRUE(press(proceed));
    EXPECT_FALSE(proceed->visible()) << "the continue takes itself away";

    // Third situation: the continue is left unpressed on purpose and the settings are closed, so
    // it is still there when loadnext runs and has to be hidden by the move to the game page.
    ASSERT_TRUE(press(main.placedClip("settMC")->child("languag"), false));
    ASSERT_TRUE(press(main.placedClip("languagePanel")->child("mcClose")));
    ASSERT_TRUE(press(main.placedClip("settMC")->child("clos"), false));
    main.ssst = 1;
    main.loadnext();
    EXPECT_FALSE(proceed->visible()) << "not over Retry and Home";
}

} // namespace
} // namespace shell
