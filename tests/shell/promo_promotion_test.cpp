// The new-game promotion: the list's rules over the player's answers, the checked module cache, and
// whole starts against a loopback offers folder (fresh, cached, refreshed, failed fetch, failed
// signature, bad XML).
#include "platform/services/http.h"
#include "platform/services/module_loader.h"
#include "services/new_game_promotion.h"
#include "services/promotion.h"
#include "shell_run.h"
#include "tests/support/level_server.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace shell {
namespace {

namespace fs = std::filesystem;

// The tests work at three depths: the rules and the list reader on plain values,
// storePromotionModule on a temporary folder, and whole shell starts fed by a loopback server. A
// start test puts a list and a module in the served folder, builds a PromotionStart that runs the
// shell until things have settled, and then reads the panel, the icon and the saved fields.
// Calling MainStorage at the end of a start lets the next one, on the same storage folder, carry
// on from it. The blocks inside such a test therefore depend on their order.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Relies on readText opening in binary mode: the bytes are checked against a signature and
// compared with the cache, so a translated line ending would break both. A file that cannot be
// opened gives empty bytes, not an error.
platform::Bytes readBytes(const fs::path& path) {
    const std::string text = readText(path);
    return {text.begin(), text.end()};
}

// Holds one subfolder for each version, v1 and v2, with the module under the same file name in
// both and its signature beside it.
const fs::path kModules = PROMOTION_MODULE_DIR;
// One name serves as fixture file, served file and storage key; the signature is always this name
// plus ".sig".
const std::string kModule = "newGamepromotionsize1new.so";

// The result is optional because storePromotionModule takes an optional key; the cache test passes
// std::nullopt instead to try a store without one.
std::optional<platform::PublicKey> fixtureKey() {
    return platform::parsePublicKey(readText(FIXTURE_PUBLIC_KEY_FILE));
}

// The baseline the rows alter: campaign 10 for another game, running through day 30 of month 4,
// with module version 2. The numbers that stay text here are read later by promotionNumber.
PromotionList campaign() {
    PromotionList list;
    list.launch = "YES";
    list.changeId = "10";
    list.promoId = "other.game";
    list.moduleVersion = 2;
    list.offerEndDate = "30";
    list.offMonth = "4";
    return list;
}

// Matches campaign() so that an unchanged row shows the panel. Months count from 0, so 4 is May;
// the cached version equals the listed 2, so no refresh is due; startCount 7 is what the waiting
// rows measure from.
PromotionContext may4() {
    PromotionContext context;
    context.month = 4;
    context.day = 4;
    context.levelsCompleted = 3;
    context.ownId = "own.game";
    context.startCount = 7;
    context.cachedVersion = 2;
    return context;
}

// Each row alters the baseline, runs one decision and compares all three results. Neighbouring
// rows often differ in a single value, which pins the exact limit of a rule.
TEST(PromoPromotionRules, WindowCampaignAndPhase) {
    struct Case {
        const char* what;
        // Takes all three inputs by reference, so a row can change whichever its rule depends on.
        std::function<void(PromotionList&, PromotionAnswers&, PromotionContext&)> change;
        PromotionPhase phase;
        // Read in the order refreshModule, showPanel, loadIcon: {true, false, true} means refresh,
        // no panel, icon.
        PromotionOutcome expected;
    };
    const auto none = [](PromotionList&, PromotionAnswers&, PromotionContext&) {};
    // The unchanged first row already guards a rule: as text "4" sorts after "30", so comparing
    // the dates as strings would end the campaign on day 4.
    const std::vector<Case> cases = {
        {"day 4 is within end day 30, as numbers", none, PromotionPhase::Startup, {false, true, true}},
        {"January is month 0",
         [](PromotionList& l, PromotionAnswers&, PromotionContext& c) {
             // List and context both move to 0, so a month of 0 has to count as a real month and
             // not as a missing one.
             l.offMonth = "0";
             c.month = 0;
         },
         PromotionPhase::Startup,
         {false, true, true}},
        {"no end day reads 0",
         [](PromotionList& l, PromotionAnswers&, PromotionContext&) { l.offerEndDate = ""; },
         PromotionPhase::Startup,
         {false, false, true}},
        {"two levels: no panel, refresh and icon still",
         [](PromotionList&, PromotionAnswers&, PromotionContext& c) {
             c.levelsCompleted = 2;
             // Cached 1 against listed 2 calls for a refresh, which shows that the level count
             // holds back the panel alone.
             c.cachedVersion = 1;
         },
         PromotionPhase::Startup,
         {true, false, true}},
        {"this app's own game: no panel, no icon",
         [](PromotionList& l, PromotionAnswers&, PromotionContext&) { l.promoId = "own.game"; },
         PromotionPhase::Startup,
         {false, false, false}},
        {"campaign off",
         [](PromotionList& l, PromotionAnswers&, PromotionContext&) { l.launch = "yes"; },
         PromotionPhase::Startup,
         {false, false, false}},
        {"campaign 10 after 9 is new: refusal cleared",
         [](PromotionList&, PromotionAnswers& a, PromotionContext&) {
             // As text "10" sorts before "9", so a string ordering would miss the new campaign and
             // leave the refusal standing.
             a.ChangeIdNewCheck = "9";
             a.dont_showN = true;
         },
         PromotionPhase::Startup,
         {false, true, true}},
        {"same campaign refused",
         [](PromotionList&, PromotionAnswers& a, PromotionContext&) {
             // The id seen equals the listed 10, so the refusal still holds; it withholds the
             // panel but not the icon.
             a.ChangeIdNewCheck = "10";
             a.dont_showN = true;
         },
         PromotionPhase::Startup,
         {false, false, true}},
        {"five put-offs: start-up no more",
         [](PromotionList&, PromotionAnswers& a, PromotionContext&) {
             a.ChangeIdNewCheck = "10";
             // The next row gives the same answers to the Exit phase and expects the panel, so the
             // two rows together pin the handover at five put-offs.
             a.remind_me = 5;
         },
         PromotionPhase::Startup,
         {false, false, true}},
        {"five put-offs: the exit takes over",
         [](PromotionList&, PromotionAnswers& a, PromotionContext&) {
             a.ChangeIdNewCheck = "10";
             a.remind_me = 5;
         },
         PromotionPhase::Exit,
         {false, true, true}},
        {"exit never refreshes",
         [](PromotionList&, PromotionAnswers&, PromotionContext& c) { c.cachedVersion = 0; },
         PromotionPhase::Exit,
         {false, false, true}},
        {"put off, waiting starts not reached",
         [](PromotionList& l, PromotionAnswers& a, PromotionContext&) {
             a.ChangeIdNewCheck = "10";
             a.remindLater = true;
             // The wait is counted in starts: 7 now minus 5 at the last showing is 2, below
             // maxSession 3, so the panel stays away.
             a.SessionCheckFull = 5;
             l.maxSession = 3;
         },
         PromotionPhase::Startup,
         {false, false, true}},
        {"put off, waiting starts reached",
         [](PromotionList& l, PromotionAnswers& a, PromotionContext&) {
             a.ChangeIdNewCheck = "10";
             a.remindLater = true;
             // Here 7 minus 4 is 3, which equals maxSession: the wait ends on reaching the limit,
             // not on passing it.
             a.SessionCheckFull = 4;
             l.maxSession = 3;
         },
         PromotionPhase::Startup,
         {false, true, true}},
        {"icon-only list",
         [](PromotionList&, PromotionAnswers&, PromotionContext& c) { c.cachedVersion = 0; },
         PromotionPhase::IconOnly,
         {false, false, true}},
    };
    for (const Case& c : cases) {
        PromotionList list = campaign();
        // Made anew for each row, because decidePromotion writes to the answers and a cleared
        // refusal would otherwise leak into the next row.
        PromotionAnswers answers;
        PromotionContext context = may4();
        c.change(list, answers, context);
        const PromotionOutcome got = decidePromotion(list, answers, c.phase, context);
        EXPECT_EQ(got.refreshModule, c.expected.refreshModule) << c.what;
        EXPECT_EQ(got.showPanel, c.expected.showPanel) << c.what;
        EXPECT_EQ(got.loadIcon, c.expected.loadIcon) << c.what;
    }
}

// Carries one set of answers through a decision and two counts, so each step starts from what the
// one before it wrote.
TEST(PromoPromotionRules, PutOffsAndUnansweredShowings) {
    PromotionList list = campaign();
    // Zero means no waiting: 7 minus 7 is 0, which already reaches the limit, so a panel put off
    // in this very start may show again.
    list.maxSession = 0;
    PromotionAnswers answers;
    answers.ChangeIdNewCheck = "10";
    answers.remindLater = true;
    answers.SessionCheckFull = 7;
    EXPECT_TRUE(decidePromotion(list, answers, PromotionPhase::Startup, may4()).showPanel);
    EXPECT_FALSE(answers.remindLater); // the wait has ended

    // 1 marks a showing without an answer. Counting it moves the mark to 2, adds one put-off, and
    // starts the wait again from the start number passed in, here 8.
    answers.promoshowed = 1;
    countUnansweredShowing(answers, 8);
    EXPECT_EQ(answers.promoshowed, 2);
    EXPECT_EQ(answers.remind_me, 1);
    EXPECT_EQ(answers.SessionCheckFull, 8);
    EXPECT_TRUE(answers.remindLater);
    countUnansweredShowing(answers, 9); // answered showings are not counted twice
    EXPECT_EQ(answers.remind_me, 1);
}

TEST(PromoPromotionList, ReadsNumbersAsTheListSays) {
    // Covers the awkward values: "2.7" is cut to 2, "abc" reads as 0, and the absent OffMonth
    // stays an empty string. The Gorvane element is where moduleVersion comes from.
    const auto list = parsePromotionList(R"(<p><NewGameLaunch id="YES"/><MaxsessionId id="2.7"/>
        <Gorvane id="abc"/><OfferEndDate id="30"/><ChangeId id="10"/><NewGamelink id="https://x"/></p>)");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->launch, "YES");
    EXPECT_EQ(list->maxSession, 2);
    EXPECT_EQ(list->moduleVersion, 0);
    EXPECT_EQ(list->offMonth, "");
    EXPECT_EQ(promotionNumber(list->offMonth), 0);
    // 1e999 is beyond the range of a double; it reads as 0, like text that is no number.
    EXPECT_EQ(promotionNumber("1e999"), 0);
    // The launch id itself is readable, but the element is never closed, so the whole list is
    // refused and no part of it is used.
    EXPECT_FALSE(parsePromotionList("<p><NewGameLaunch id=\"YES\"></p>"));
    // A list whose value comes through an entity declared in its own DOCTYPE is refused as well.
    EXPECT_FALSE(parsePromotionList(R"(<!DOCTYPE p [<!ENTITY y "YES">]><p><NewGameLaunch id="&y;"/></p>)"));
}

// Stores v1, tries three stores that must fail, then replaces it with v2. Module and signature are
// compared as a pair each time, since one without the other would no longer match.
TEST(PromoPromotionCache, ReplacedOnlyByCheckedBytes) {
    run::TempFolder folder("cache");
    platform::Storage storage = platform::Storage::open(folder.path()).value();
    const platform::Bytes v1 = readBytes(kModules / "v1" / kModule);
    const platform::Bytes v1sig = readBytes(kModules / "v1" / (kModule + ".sig"));
    const platform::Bytes v2 = readBytes(kModules / "v2" / kModule);
    const platform::Bytes v2sig = readBytes(kModules / "v2" / (kModule + ".sig"));
    // An assertion, because the refusals below prove nothing unless there is an old copy to keep.
    ASSERT_TRUE(storePromotionModule(storage, kModule, v1, v1sig, fixtureKey()).ok());

    // Wrong signature, no key, bytes cut short: refused, the old copy and its signature intact.
    platform::Bytes cut(v2.begin(), v2.begin() + static_cast<std::ptrdiff_t>(v2.size() / 2));
    // This signature is genuine but belongs to v1's bytes, so being well formed is not enough.
    EXPECT_FALSE(storePromotionModule(storage, kModule, v2, v1sig, fixtureKey()).ok());
    // Bytes and signature do match here; without a key the store must still fail.
    EXPECT_FALSE(storePromotionModule(storage, kModule, v2, v2sig, std::nullopt).ok());
    EXPECT_FALSE(storePromotionModule(storage, kModule, cut, v2sig, fixtureKey()).ok());
    EXPECT_EQ(storage.read(kModule).value(), v1);
    EXPECT_EQ(storage.read(kModule + ".sig").value(), v1sig);

    ASSERT_TRUE(storePromotionModule(storage, kModule, v2, v2sig, fixtureKey()).ok());
    EXPECT_EQ(storage.read(kModule).value(), v2);
    EXPECT_EQ(storage.read(kModule + ".sig").value(), v2sig);
    // Neither the refused stores nor the successful ones may leave a file with ".part" in its name
    // behind.
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
    }
}

// One start against the loopback offers folder, on the 4th of May with three levels completed.
class PromotionStart {
public:
    // The callback fills http and takes the address of registry, so both members must exist before
    // run is constructed; their order in the class sees to that.
    PromotionStart(run::StorageFolder& folder, test_support::LevelServer& server)
        : run(folder, true, [&](platform::Settings& settings, ShellEnvironment& env) {
              (void)settings.set("promotionFolderURL", server.baseUrl());
              (void)settings.set("offersFolderURL", server.baseUrl());
              (void)settings.set("modulePublicKey", readText(FIXTURE_PUBLIC_KEY_FILE));
              // Built here because it needs the environment's scheduler; the services get a bare
              // pointer and this object stays the owner.
              http = std::make_unique<platform::Http>(env.scheduler);
              env.services.http = http.get();
              env.modules = &registry;
          }) {
        // Day 4 of month index 4, which falls inside the window serve() writes, through day 30 of
        // month 4.
        run.behaviours.setValue("device.date", "2026-05-04");
        run.runUntilFrame(kPromote);
        // Three is the smallest count in these tests that allows a panel; it is set before the
        // loop below gives the fetches time to finish.
        run.main->levels_completed_totally = 3;
        // Each round moves the shell's own clock and also waits briefly for real socket traffic,
        // as a fetch needs both. The number of rounds is fixed, so a start expected to show
        // nothing gets as long as one expected to show something.
        for (int i = 0; i < 3000; ++i) {
            run.advance(1);
            http->waitForActivity(1);
        }
    }
    // The stage and the main screen go first, while the client and the registry they may still use
    // are alive.
    ~PromotionStart() {
        run.stage().removeChildren();
        run.main.reset();
        http.reset(); // before the scheduler it runs on
    }
    // Gives the name of the first clip in the holder. An empty string covers both no holder and an
    // empty one, so it also stands for a panel that was closed.
    std::string panel() {
        const auto holder = run.main->placedClip("NG");
        return holder && holder->numChildren() > 0 ? holder->childAt(0)->name() : "";
    }
    std::string icon() { return run.main->iconmc ? run.main->iconmc->name() : ""; }

    // Declared first and so destroyed last, after the run whose environment points to it.
    platform::ModuleRegistry registry;
    // Left to the usual reverse order, this would outlive run and its scheduler, so the destructor
    // resets it by hand.
    std::unique_ptr<platform::Http> http;
    run::ShellRun run;
};

// The storage folder lives as long as the test and links its starts, while the served folder can
// change between them. The server is given the served folder's path, so it is declared after it.
class PromoPromotionStarts : public ::testing::Test {
protected:
    // Replaces the list, the module and the signature together. ChangeId stays 10, so all starts
    // see the same campaign, and MaxsessionId 0 lets a panel that was put off return at the very
    // next start.
    void serve(const std::string& version, int moduleVersion, const std::string& launch = "YES") {
        std::ofstream(served.path() / "newGamePromotion.xml")
            << "<p><NewGameLaunch id=\"" << launch << "\"/><ChangeId id=\"10\"/><PromoID id=\"other.game\"/>"
            << "<Gorvane id=\"" << moduleVersion << "\"/><OfferEndDate id=\"30\"/><OffMonth id=\"4\"/>"
            << "<NewGamelink id=\"https://store.example.invalid/app/new\"/><MaxsessionId id=\"0\"/></p>";
        fs::copy_file(kModules / version / kModule, served.path() / kModule,
                      fs::copy_options::overwrite_existing);
        fs::copy_file(kModules / version / (kModule + ".sig"), served.path() / (kModule + ".sig"),
                      fs::copy_options::overwrite_existing);
    }
    // Empty when nothing is stored, so callers must rule that out before they compare or index.
    platform::Bytes cached() { return folder.storage().read(kModule).valueOr({}); }

    run::StorageFolder folder;
    run::TempFolder served{"served"};
    test_support::LevelServer server{served.path()};
};

TEST_F(PromoPromotionStarts, FreshCachedRefreshed) {
    serve("v1", 1);
    { // Fresh: the module is fetched and cached, nothing shows yet; the icon comes from the network.
        PromotionStart start(folder, server);
        // The decision finds no cached copy; the module that arrives later in this start feeds the
        // icon but opens no panel.
        EXPECT_EQ(start.panel(), "");
        EXPECT_EQ(start.icon(), "promotion icon v1");
        // Holds the version of the cached module; the next start weighs it against the listed one.
        EXPECT_EQ(start.run.main->FullPromotion, 1);
        start.run.main->MainStorage();
    }
    EXPECT_EQ(cached(), readBytes(kModules / "v1" / kModule));
    { // Cached: the panel shows from the cache; the campaign counts as seen.
        PromotionStart start(folder, server);
        EXPECT_EQ(start.panel(), "promotion panel v1");
        // 1 means shown and not yet answered.
        EXPECT_EQ(start.run.main->promoshowed, 1);
        EXPECT_EQ(start.run.main->ChangeIdNewCheck, "10");
        start.run.main->promotion().remindFun();
        EXPECT_EQ(start.panel(), "");
        EXPECT_EQ(start.run.main->remind_me, 1);
        // The sparkle plays once and leaves its holder.
        const auto sparkles = start.run.main->placedClip("GL");
        EXPECT_EQ(sparkles->numChildren(), 1u);
        start.run.advance(2000);
        EXPECT_EQ(sparkles->numChildren(), 0u);
        start.run.main->MainStorage();
    }
    // The listed 2 now exceeds the saved 1, so the next start has to refresh.
    serve("v2", 2);
    { // Refreshed: the panel still comes from the old copy while the new one replaces it.
        PromotionStart start(folder, server);
        // The put-off from the start before does not hold the panel back, as the list sets no
        // wait.
        EXPECT_EQ(start.panel(), "promotion panel v1");
        EXPECT_EQ(start.run.main->FullPromotion, 2);
        // The icon comes from the fetched module, so within this one start the panel is v1 and the
        // icon v2.
        EXPECT_EQ(start.icon(), "promotion icon v2");
        start.run.main->promotion().dontmcFun();
        start.run.main->MainStorage();
    }
    EXPECT_EQ(cached(), readBytes(kModules / "v2" / kModule));
}

// The starts build on one another: v1 is cached first, then every kind of failure meets that same
// copy.
TEST_F(PromoPromotionStarts, FailedFetchSignatureAndBadXmlKeepTheCache) {
    serve("v1", 1);
    {
        PromotionStart start(folder, server);
        start.run.main->MainStorage();
    }
    const platform::Bytes v1 = cached();
    // An empty copy would make the later comparison meaningless and put the altered byte outside
    // the array.
    ASSERT_FALSE(v1.empty());

    serve("v2", 2);
    // Only the module request fails; the list still arrives and announces version 2.
    server.fail(kModule, 500);
    { // Failed fetch: the old copy shows, its version stays, so the next start fetches again.
        PromotionStart start(folder, server);
        EXPECT_EQ(start.panel(), "promotion panel v1");
        EXPECT_EQ(start.run.main->FullPromotion, 1);
        start.run.main->promotion().remindFun();
        start.run.main->MainStorage();
    }
    // Clears the 500 first, so the next start gets as far as receiving bytes and checking them.
    server.reset(kModule);
    server.serveWrongBytes(kModule);
    { // Wrong bytes from the network: refused, no icon, the cache as it was.
        PromotionStart start(folder, server);
        EXPECT_EQ(start.run.main->FullPromotion, 1);
        EXPECT_EQ(start.icon(), "");
        start.run.main->MainStorage();
    }
    EXPECT_EQ(cached(), v1);

    server.reset(kModule);
    // Cut off after YES. The module can be fetched again by now, so it is the broken list alone
    // that prevents a fetch.
    std::ofstream(served.path() / "newGamePromotion.xml", std::ios::trunc) << "<p><NewGameLaunch id=\"YES\">";
    { // Bad XML: nothing taken, no panel, no icon, no fetch.
        // The counter runs on over the earlier starts, so only the difference across this start
        // matters.
        const int fetches = server.requests(kModule);
        PromotionStart start(folder, server);
        EXPECT_EQ(start.panel(), "");
        EXPECT_EQ(start.icon(), "");
        EXPECT_EQ(server.requests(kModule), fetches);
    }

    // A cached copy whose bytes no longer match its signature never opens.
    serve("v1", 1);
    // The list is back at version 1, equal to the saved version, so no refresh replaces the
    // altered copy before it is opened.
    platform::Bytes tampered = v1;
    // Flips all eight bits of the middle byte: the value is sure to change while the length stays
    // the same.
    tampered[tampered.size() / 2] ^= 0xff;
    // Written straight to storage, past storePromotionModule, so v1's signature stays beside bytes
    // it no longer fits.
    ASSERT_TRUE(folder.storage().write(kModule, tampered).ok());
    {
        PromotionStart start(folder, server);
        EXPECT_EQ(start.panel(), "");
    }
}

TEST_F(PromoPromotionStarts, GetOpensTheStoreOnlyAfterTheConfirm) {
    serve("v1", 1);
    {
        // This start only fills the cache, as a panel can come from a cached copy alone; the start
        // under test is the next one.
        PromotionStart start(folder, server);
        start.run.main->MainStorage();
    }
    PromotionStart start(folder, server);
    ASSERT_EQ(start.panel(), "promotion panel v1");
    const auto opened = [&start] {
        int count = 0;
        for (const std::string& entry : start.run.recorder.entries()) {
            count += entry.starts_with("url open") ? 1 : 0;
        }
        return count;
    };
    // Compared with a later count, so addresses opened earlier in the start do not matter.
    const int before = opened();
    // Closes the panel, sets get_now and brings up the confirm; no address may be opened yet.
    start.run.main->promotion().newgamenavigate();
    EXPECT_EQ(start.panel(), "");
    EXPECT_TRUE(start.run.main->get_now);
    const auto confirm = start.run.main->placedClip("promoyes");
    ASSERT_TRUE(confirm->visible());
    EXPECT_EQ(opened(), before);
    start.run.main->yesfun2();
    // The last entry must carry exactly the NewGamelink address from the served list.
    EXPECT_EQ(start.run.recorder.entries().back(), "url open https://store.example.invalid/app/new");
}

} // namespace
} // namespace shell
