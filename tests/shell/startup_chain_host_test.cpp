// The start-up chain without a stage: the main screen is a small host that records what each page
// asks of it, so the order of the areas' set-ups and the page each step goes on to show directly.
#include "shell/startup_chain.h"
#include "tests/support/shell_core_on.h"
#include "tests/support/storage_folder.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace shell {
namespace {

using Core = run::ShellCoreOn<kDeclaration>;

// Stands in for the main screen. Most requests are written to calls as short texts in the order
// they arrive, so a test can compare a whole page with one list. Nothing is carried out: no frame
// changes, no timer runs and no service starts, so the test has to call each page of the chain
// itself.
class Host : public StartupHost {
public:
    // Makes the clip on first request and returns the same one for that name afterwards, so what
    // the chain sets on a placed clip is still there at its next lookup. The chain never meets a
    // missing clip here, unlike text fields, which are reported as absent.
    std::shared_ptr<platform::Clip> placed(std::string_view name) override {
        auto& clip = placed_[std::string(name)];
        if (!clip) {
            clip = std::make_shared<platform::Clip>();
        }
        return clip;
    }
    std::shared_ptr<platform::TextField> placedText(std::string_view) override { return nullptr; }
    void stop() override { calls.push_back("stop"); }
    void showPage(std::string_view label) override { calls.push_back("page " + std::string(label)); }
    // The delay becomes part of the text, as in "after 200 purchase", so a changed waiting time
    // fails the comparison just as a changed page would.
    void showPageAfter(platform::Millis delay, std::string_view label) override {
        calls.push_back("after " + std::to_string(delay) + " " + std::string(label));
    }
    // The class name is stored on the clip because keep() later reads it to tell which clip it was
    // handed.
    std::shared_ptr<platform::Clip> makeClip(std::string_view className) override {
        auto clip = std::make_shared<platform::Clip>();
        clip->setClassName(std::string(className));
        return clip;
    }
    // Notes whether the clip is visible at the moment it is handed over, so hiding it afterwards
    // would not count. The text is built before the move, which leaves the pointer empty. A second
    // clip of the same kind would replace the first in kept.
    void keep(KeptClip which, std::shared_ptr<platform::Clip> clip) override {
        calls.push_back("keep " + clip->className() + (clip->visible() ? "" : " hidden"));
        kept[which] = std::move(clip);
    }

    const platform::Settings& settings() override { return settings_; }
    std::string appVersion() override { return "2.1"; }
    std::string appIdentifier() override { return "app"; }
    // A fixed day with two digits in both parts, which the first test finds again as the texts
    // "11" and "29".
    std::optional<platform::DeviceDate> today() override { return platform::DeviceDate{2026, 11, 29}; }
    void report(const std::string& text) override { calls.push_back("report " + text); }

    void continueFromBackground() override { calls.push_back("continue"); }
    void resumeFromPause() override { calls.push_back("resume"); }

    void loadCommonUi() override { calls.push_back("loadCommonUi"); }
    // No monitor is given, so no network change comes from the host during a test.
    std::unique_ptr<platform::ConnectivityMonitor> connectivityMonitor() override { return nullptr; }
    void networkChanged(bool) override {}
    void initAdverts() override { calls.push_back("initAdverts"); }
    void armExitKey() override { calls.push_back("armExitKey"); }
    // Only the request is noted; the callback is dropped and never runs.
    void wireContactPanel(const std::shared_ptr<platform::Clip>&, std::function<void()>) override {
        calls.push_back("wireContactPanel");
    }
    void showNewRelease() override { calls.push_back("showNewRelease"); }
    void hideNewRelease() override { calls.push_back("hideNewRelease"); }
    void releasedGame() override { calls.push_back("releasedGame"); }
    void shellMusic() override { calls.push_back("shellMusic"); }
    void checkLevelVersions() override { calls.push_back("checkLevelVersions"); }
    void initAnalytics() override { calls.push_back("initAnalytics"); }
    void startOnlineServices() override { calls.push_back("startOnlineServices"); }
    void checkGameServices() override { calls.push_back("checkGameServices"); }
    void setUpPushNotifications() override { calls.push_back("setUpPushNotifications"); }
    void loadExternalOffers() override { calls.push_back("loadExternalOffers"); }
    void loadNewGamePromotion() override { calls.push_back("loadNewGamePromotion"); }
    void requestTrackingAuthorisation() override { calls.push_back("requestTrackingAuthorisation"); }
    void checkAdvertConsent() override { calls.push_back("checkAdvertConsent"); }
    void refreshContactDetails() override { calls.push_back("refreshContactDetails"); }
    void logPlayerEntry() override { calls.push_back("logPlayerEntry"); }

    std::vector<std::string> calls;
    std::map<KeptClip, std::shared_ptr<platform::Clip>> kept;
    // Public so that a test can fill in settings before the chain reads them.
    platform::Settings settings_;

private:
    std::map<std::string, std::shared_ptr<platform::Clip>, std::less<>> placed_;
};

using Calls = std::vector<std::string>;

// Each page in the order the frames run it, with what it asks of the host on a first start.
TEST(StartupChainHost, EachPageSetsUpItsAreasInOrderAndGoesOnAfterItsStep) {
    run::StorageFolder folder;
    Core core(folder.storage());
    Host host;
    StartupChain chain(core, host);
    // The pages are member function pointers, so one loop can run them in frame order. The
    // position of the "after" entry matters too: on the purchase page the next step is scheduled
    // before the exit panel is kept and the contact panel wired.
    const std::pair<void (StartupChain::*)(), Calls> pages[] = {
        {&StartupChain::logoFrame, {"stop"}},
        {&StartupChain::declarationPage,
         {"stop", "keep store_mc", "hideNewRelease", "keep giftboxMc", "keep rewardMc", "loadCommonUi",
          "after 200 purchase"}},
        {&StartupChain::purchasePage,
         {"stop", "initAdverts", "after 500 ganalytics", "keep exit_mc hidden", "armExitKey",
          "wireContactPanel", "showNewRelease", "shellMusic", "checkLevelVersions"}},
        {&StartupChain::ganalyticsPage,
         {"stop", "initAnalytics", "startOnlineServices", "checkGameServices", "after 500 admob",
          "keep syncpop_mc", "showNewRelease"}},
        {&StartupChain::admobPage, {"setUpPushNotifications", "after 500 promote", "showNewRelease"}},
        {&StartupChain::promotePage, {"stop", "after 500 coremob", "showNewRelease", "loadNewGamePromotion"}},
        {&StartupChain::coremobPage,
         {"requestTrackingAuthorisation", "checkAdvertConsent", "refreshContactDetails", "after 500 native",
          "showNewRelease"}},
        {&StartupChain::nativePage, {"logPlayerEntry", "page lang"}},
    };
    for (const auto& [page, calls] : pages) {
        // One host serves the whole chain, so its list is emptied to compare each page alone,
        // while kept goes on filling across pages.
        host.calls.clear();
        (chain.*page)();
        // The last expected call names the page in a failure message; this needs each list to hold
        // at least one entry.
        EXPECT_EQ(host.calls, calls) << calls.back();
    }
    // The five are store_mc, giftboxMc, rewardMc, exit_mc and syncpop_mc. Two of them under one
    // kind would leave only four.
    EXPECT_EQ(host.kept.size(), 5U) << "every kept clip, each under its own kind";
    EXPECT_EQ(host.kept[KeptClip::ExitPanel]->className(), "exit_mc");
    EXPECT_EQ(host.kept[KeptClip::SyncPopup]->className(), "syncpop_mc");
    EXPECT_EQ(core.NowMonth, "11");
    EXPECT_EQ(core.NowDate, "29");
}

// A returning player: the offers list loads before the promotion, and the chain ends on the home page.
TEST(StartupChainHost, AReturningPlayerLoadsTheOffersAndEndsOnTheHomePage) {
    run::StorageFolder folder;
    Core core(folder.storage());
    Host host;
    StartupChain chain(core, host);
    // These flags mark a player who has entered before and has confirmed a language. They are set
    // on the core directly, so no earlier start has to be played through.
    core.IEntered = core.LangEnter = true;
    chain.promotePage();
    chain.nativePage();
    // The calls are not cleared between the two pages, so the list covers both. Against a first
    // start it gains "loadExternalOffers" ahead of the promotion and ends on "page gameselection"
    // in place of "page lang".
    EXPECT_EQ(host.calls, (Calls{"stop", "after 500 coremob", "showNewRelease", "loadExternalOffers",
                                 "loadNewGamePromotion", "logPlayerEntry", "page gameselection"}));
}

// A settings file may give the other games any list: an entry that is not a record, or a member that
// is not text, leaves empty texts in its place, so the entries keep their indices and the chain goes on.
TEST(StartupChainHost, OtherGamesThatAreNotRecordsOfTextsGiveEmptyTextsInTheirPlaces) {
    run::StorageFolder folder;
    Core core(folder.storage());
    Host host;
    // Set before the purchase page runs, since that page builds the list of other games. The six
    // entries are a full record, a number, a text, a null, a record whose members are a number and
    // an array, and a record without an address.
    ASSERT_TRUE(host.settings_.set("otherGames", nlohmann::json::parse(R"([
        {"name": "A", "storeURL": "https://a.example"}, 7, "B", null,
        {"name": 5, "storeURL": ["https://c.example"]}, {"name": "D"}])")));
    StartupChain chain(core, host);
    chain.purchasePage();
    const std::pair<const char*, const char*> expected[] = {
        {"A", "https://a.example"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"D", ""}};
    // Stops the test on a wrong size, so the loop below does not index past the end. Six entries
    // in must give six out: had the number at index 1 been dropped, "D" would move from index 5 to
    // 4.
    ASSERT_EQ(core.CmoreArr1.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(core.CmoreArr1.at(i).get("name"), platform::Value(expected[i].first)) << i;
        EXPECT_EQ(core.CmoreArr1.at(i).get("storeURL"), platform::Value(expected[i].second)) << i;
    }
    // checkLevelVersions is the last thing the purchase page asks for, as the order test shows, so
    // finding it at the end proves the odd entries did not cut the page short.
    EXPECT_EQ(host.calls.back(), "checkLevelVersions") << "the page ran to its end";
}

} // namespace
} // namespace shell
