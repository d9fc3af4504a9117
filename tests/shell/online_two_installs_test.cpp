// Progress moving between two installs of the app that share one stand-in account through the cloud
// copy: each install has its own app storage, and every step runs through the whole shell.
#include "shell/language_choice.h"
#include "tests/shell/press.h"
#include "tests/shell/shell_run.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using run::ShellRun;
using run::StorageFolder;

// A start of one install up to its home page; the first start of an install confirms a language.
std::unique_ptr<ShellRun> startOnHomePage(StorageFolder& folder) {
    auto run = std::make_unique<ShellRun>(folder);
    for (int t = 0;
         t < 20000 && run->main->currentFrame() != kLangPage && run->main->currentFrame() != kGameSelection;
         ++t) {
        run->advance(1);
    }
    if (run->main->currentFrame() == kLangPage) {
        run->main->language().firstContinue();
        run.reset();
        run = std::make_unique<ShellRun>(folder);
    }
    EXPECT_GT(run->runUntilFrame(kGameSelection), -1);
    run->advance(3000); // the sign-in at start and what it starts
    return run;
}

// Completion of a level that is not hosted, as its last step reaches the shell.
void complete(ShellRun& run, int id) {
    run.main->ssst = id;
    run.main->shared_object(id);
    run.advance(5000);
}

bool completed(ShellRun& run, int id) {
    return run.main->levelCompleted(id);
}

TEST(TwoInstalls, ProgressMovesThroughTheCloudCopyBothWays) {
    StorageFolder a;
    StorageFolder b(a);
    std::int32_t walletOfA = 0;
    {
        auto runA = startOnHomePage(a);
        ASSERT_TRUE(runA->main->isConnectedToGames) << "signed in at start";
        complete(*runA, 3);
        complete(*runA, 5);
        EXPECT_EQ(runA->main->levels_completed_totally, 2);
        walletOfA = runA->main->totalCoins;
        EXPECT_GE(runA->recorder.matching("gameServices saveSavedGame tessalySaveFile").size(), 2u);
        EXPECT_FALSE(runA->main->isSaving || runA->main->isLoading || runA->main->LoadAndSave);
    }
    {
        auto runB = startOnHomePage(b);
        EXPECT_EQ(runB->main->levels_completed_totally, 2) << "the first sign-in took A's copy";
        EXPECT_TRUE(runB->main->CloudCheck1);
    }
    {
        auto runB = startOnHomePage(b);
        EXPECT_TRUE(completed(*runB, 3));
        EXPECT_TRUE(completed(*runB, 5));
        EXPECT_EQ(runB->main->totalCoins, walletOfA);
        complete(*runB, 9);
        EXPECT_EQ(runB->main->levels_completed_totally, 3);
    }
    {
        auto runA = startOnHomePage(a);
        EXPECT_EQ(runA->main->levels_completed_totally, 2) << "no first-sign-in check again";
        runA->main->settingmcfun();
        ASSERT_TRUE(run::press(runA->main->placedClip("settMC")->child("LoadcloudSave")));
        EXPECT_TRUE(runA->main->placedClip("RT_POP")->visible());
        runA->advance(2000);
        const auto popup = runA->main->placedClip("SyMc")->child("syncpop_mc");
        ASSERT_TRUE(popup && run::onScreen(*popup));
        EXPECT_FALSE(runA->main->placedClip("RT_POP")->visible());
        ASSERT_TRUE(run::press(popup->child("LoadcloudSave")));
        ASSERT_TRUE(run::press(popup->child("alert.yes")));
        EXPECT_EQ(runA->main->levels_completed_totally, 3);
        EXPECT_EQ(runA->main->placedClip("SyMc")->numChildren(), 0);
    }
    auto runA = startOnHomePage(a);
    EXPECT_TRUE(completed(*runA, 9)) << "the adopted record survives a restart";
    EXPECT_EQ(runA->main->levels_completed_totally, 3);
}

} // namespace
} // namespace shell
