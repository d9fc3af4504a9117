// The language panel without a stage: the panel's clips are plain clips, and the main screen is a
// small host that records what the panel asks of it. Which way a close or a continue goes depends only
// on the page the host reports.
#include "shell/language_choice.h"
#include "tests/support/shell_core_on.h"
#include "tests/support/storage_folder.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace shell {
namespace {

using Core = run::ShellCoreOn<kGamePage>;

enum class Page { Language, Home, Game };

class Host : public LanguageHost {
public:
    Host() {
        for (const char* name : {"languagePanel", "Titlecontinue5", "gameselection"}) {
            placed_[name] = std::make_shared<platform::Clip>();
        }
    }
    std::shared_ptr<platform::Clip> placed(std::string_view name) override {
        const auto found = placed_.find(std::string(name));
        return found == placed_.end() ? nullptr : found->second;
    }
    bool onLanguagePage() override { return page == Page::Language; }
    bool onHomePage() override { return page == Page::Home; }
    void showPage(std::string_view label) override { calls.push_back("page " + std::string(label)); }
    std::shared_ptr<platform::Clip> hintPanel() override { return nullptr; }
    std::shared_ptr<platform::Clip> puzzleHintPanel() override { return nullptr; }
    std::shared_ptr<platform::Clip> skipPanel() override { return nullptr; }
    std::shared_ptr<platform::Clip> privacyPanel() override { return nullptr; }
    void clickSound() override {}
    void logLanguage(const std::string& key) override { calls.push_back("log " + key); }
    void refreshContactDetails() override {}
    void relabelRunningLevel() override { calls.push_back("relabel level"); }

    Page page = Page::Language;
    std::vector<std::string> calls;

private:
    std::map<std::string, std::shared_ptr<platform::Clip>, std::less<>> placed_;
};

TEST(LanguageChoiceHost, ACloseConfirmsOnlyAwayFromTheFirstChoiceAndAConfirmOverALevelRelabelsIt) {
    struct Case {
        Page page;
        bool continueStays;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {Page::Language, true, {}},
        {Page::Home, false, {}},
        {Page::Game, false, {"relabel level"}},
    };
    for (const Case& c : cases) {
        run::StorageFolder folder;
        Core core(folder.storage());
        Host host;
        host.page = c.page;
        LanguageChoice choice(core, host);
        host.placed("Titlecontinue5")->setVisible(true);
        choice.close();
        EXPECT_FALSE(host.placed("languagePanel")->visible());
        EXPECT_EQ(host.placed("Titlecontinue5")->visible(), c.continueStays) << static_cast<int>(c.page);
        EXPECT_EQ(host.calls, c.calls) << static_cast<int>(c.page);
    }
}

} // namespace
} // namespace shell
