// The home page's spend panels without a stage: a level that asks for one before any visit gets it
// made once, and each visit makes them anew.
#include "catalogue/home_page.h"
#include "tests/support/shell_core_on.h"
#include "tests/support/storage_folder.h"

#include <gtest/gtest.h>
#include <map>

namespace shell {
namespace {

using Core = run::ShellCoreOn<kGameSelection>;

// Every clip the page asks for is made empty; nothing else answers.
class Host : public HomePageHost {
public:
    std::shared_ptr<platform::Clip> placed(std::string_view) override { return nullptr; }
    // Each call returns a new clip, so comparing pointers tells a kept panel from one made again,
    // and the count under the class name shows how often the page asked.
    std::shared_ptr<platform::Clip> makeClip(std::string_view className) override {
        ++made[std::string(className)];
        return std::make_shared<platform::Clip>();
    }
    std::shared_ptr<platform::Clip> earnPanel() override { return nullptr; }
    void stopMainScreen() override {}
    bool onHomePage() override { return true; }
    void toNextPage() override {}
    void toGamePage() override {}
    void hideNewRelease() override {}
    void showUpdateReward() override {}
    void accountButtons() override {}
    void cloudHomePage() override {}
    void initDailyBonus() override {}
    void showWaitingGiftBox() override {}
    void shellMusic() override {}
    void relabel() override {}
    void countCompletedLevels() override {}
    void clickSound() override {}
    void languageContinue() override {}
    void earnFromFloatingCoins() override {}
    void earnCoins() override {}
    void openSettings() override {}
    void openNews() override {}
    void confirmPromoLink() override {}
    std::string promoAddress(int) override { return {}; }
    void openAddress(const std::string&) override {}
    platform::ShareSheet* shareSheet() override { return nullptr; }
    std::string settingText(const std::string&) override { return {}; }

    std::map<std::string, int> made;
};

TEST(HomePagePanels, MadeOnceBeforeAnyVisitThenAnewAtEachVisit) {
    run::StorageFolder folder;
    Core core(folder.storage());
    Host host;
    HomePage page(core, host);

    // Pairs the getter that makes a panel on demand with the one that only reads what is kept, so
    // one loop can drive the three panels through member pointers.
    struct Panel {
        const char* className;
        std::shared_ptr<platform::Clip> (HomePage::*made)();
        const std::shared_ptr<platform::Clip>& (HomePage::*kept)() const;
    };
    // The class names must match what the page passes to makeClip, because the counts in the host
    // are looked up by them.
    const Panel panels[] = {{"skip_mc", &HomePage::madeSkipPanel, &HomePage::skipPanel},
                            {"hintMc1", &HomePage::madeHintPanel, &HomePage::hintPanel},
                            {"hintMc", &HomePage::madePuzzleHintPanel, &HomePage::puzzleHintPanel}};
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.className);
        // Reading the kept panel must not make one: it stays null until the making getter is
        // called.
        EXPECT_EQ((page.*panel.kept)(), nullptr);
        const auto first = (page.*panel.made)();
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(first->visible());
        // Shown on purpose: if the visit below merely kept this clip, its check for a hidden panel
        // would fail.
        first->setVisible(true);
        EXPECT_EQ((page.*panel.made)(), first) << "made once, kept as it is";
        EXPECT_EQ((page.*panel.kept)(), first);
        EXPECT_EQ(host.made[panel.className], 1);
    }

    // The visit replaces panels that already exist, which takes each count from 1 to 2.
    page.gameselectionPage();
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.className);
        const auto visit = (page.*panel.kept)();
        ASSERT_NE(visit, nullptr);
        EXPECT_FALSE(visit->visible());
        // After the visit the making getter hands back the visit's clip, so the count checked next
        // is still 2 and not 3.
        EXPECT_EQ((page.*panel.made)(), visit);
        EXPECT_EQ(host.made[panel.className], 2);
    }
}

} // namespace
} // namespace shell
