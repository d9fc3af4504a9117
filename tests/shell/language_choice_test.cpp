// The language panel without a stage: the panel's clips are plain clips, and the main screen is a
// small host that records what the panel asks of it. Which way a continue goes depends only on the
// page the host reports.
#include "shell/language_choice.h"
#include "tests/support/shell_core_on.h"
#include "tests/support/storage_folder.h"
#include "tests/support/value_print.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace shell {
namespace {

using Core = run::ShellCoreOn<kGamePage>;
using platform::Value;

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

// A choice, a close and a continue on each page: the choice keeps the language and its number out of
// the main record, the close hides the panel alone, and only the continue confirms, going on from the
// first choice or relabelling a level beneath.
TEST(LanguageChoiceHost, OnlyTheContinueConfirmsAChoiceAndTheCloseHidesThePanelAlone) {
    struct Case {
        Page page;
        bool continueStays; // after the continue
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {Page::Language, true, {"page gameselection"}},
        {Page::Home, false, {}},
        {Page::Game, false, {"relabel level"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        run::StorageFolder folder;
        Core core(folder.storage());
        run::startUp(core);
        Host host;
        host.page = c.page;
        LanguageChoice choice(core, host);
        choice.start();
        host.placed("languagePanel")->setVisible(true);
        host.placed("Titlecontinue5")->setVisible(true);
        platform::Clip button;
        button.setName("l18");
        choice.select(button);
        EXPECT_EQ(core.languge, "Chinesesimplified");
        EXPECT_EQ(core.sharedobj3.get("dummyLang"), Value("chineses"));
        EXPECT_EQ(core.sharedobj3.get("l_str").asNumber(), 18);
        EXPECT_FALSE(core.sharedobj3.has("languge"));
        EXPECT_FALSE(core.sharedobj3.has("str3"));

        host.calls.clear();
        choice.close();
        EXPECT_FALSE(host.placed("languagePanel")->visible());
        EXPECT_TRUE(host.placed("Titlecontinue5")->visible()) << "the way back";
        EXPECT_TRUE(host.calls.empty());
        EXPECT_FALSE(core.sharedobj3.has("languge"));

        c.page == Page::Language ? choice.firstContinue() : choice.laterContinue();
        EXPECT_EQ(host.placed("Titlecontinue5")->visible(), c.continueStays);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(core.sharedobj3.get("languge"), Value("Chinesesimplified"));
        EXPECT_EQ(core.sharedobj3.get("str3"), Value("18"));
    }
}

} // namespace
} // namespace shell
