// The exit panel without a stage: the panel and its holder are plain clips, and the main screen is a
// small host that records what the panel asks of it. Which way the exit goes depends only on whether
// the host reports a level.
#include "services/exit_panel.h"
#include "tests/support/shell_core_on.h"
#include "tests/support/storage_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shell {
namespace {

using Core = run::ShellCoreOn<kPurchase>;

std::shared_ptr<platform::Clip> named(const std::string& name) {
    auto clip = std::make_shared<platform::Clip>();
    clip->setName(name);
    return clip;
}

class Host : public ExitPanelHost {
public:
    Host() {
        for (const char* part : {"skp", "skip1", "exit_btn", "enter_inside"}) {
            exitPanel->addChild(named(part));
        }
        exitPanel->setVisible(false);
    }
    std::shared_ptr<platform::Clip> panel() override { return armed ? exitPanel : nullptr; }
    std::shared_ptr<platform::Clip> placed(std::string_view name) override {
        return name == "Exmc" ? holder : nullptr;
    }
    bool levelLoaded() override { return inLevel; }
    void clickSound() override { calls.emplace_back("click"); }
    void quitApp() override { calls.emplace_back("quit"); }
    void closeSpendPanels() override { calls.emplace_back("spend panels"); }
    void offerNewGame() override { calls.emplace_back("new game"); }
    void leaveLevel() override { calls.emplace_back("leave"); }
    void closeRewardBox() override { calls.emplace_back("reward box"); }

    bool armed = true;
    bool inLevel = false;
    std::shared_ptr<platform::Clip> exitPanel = named("exit_mc");
    std::shared_ptr<platform::Clip> holder = named("Exmc");
    std::vector<std::string> calls;
};

TEST(ExitPanelHost, TheExitQuitsOutsideALevelAndLeavesInsideOneInItsOrder) {
    struct Case {
        bool inLevel;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, {"click", "quit"}},
        {true, {"click", "spend panels", "new game", "leave", "reward box"}},
    };
    for (const Case& c : cases) {
        run::StorageFolder folder;
        Core core(folder.storage());
        Host host;
        host.inLevel = c.inLevel;
        ExitPanel exit(core, host);
        ASSERT_TRUE(exit.buttonPressed());
        ASSERT_EQ(host.exitPanel->parent(), host.holder.get()) << c.inLevel;
        EXPECT_TRUE(host.exitPanel->visible());
        EXPECT_EQ(host.exitPanel->child("skp")->visible(), !c.inLevel);
        EXPECT_EQ(host.exitPanel->child("skip1")->visible(), c.inLevel);
        exit.quitFun22();
        EXPECT_EQ(host.calls, c.calls) << c.inLevel;
        // Quitting the app leaves the panel where it is; leaving a level takes it away.
        EXPECT_EQ(host.exitPanel->parent() == nullptr, c.inLevel);
        // The handle's quit quits, in a level or not.
        host.calls.clear();
        exit.quitFun2();
        EXPECT_EQ(host.calls, (std::vector<std::string>{"click", "quit"})) << c.inLevel;
    }
}

} // namespace
} // namespace shell
