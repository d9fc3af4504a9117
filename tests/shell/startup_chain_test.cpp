// The start-up chain over several starts on one storage folder, on the virtual clock.
#include "base/field_table.h"
#include "base/level_ranges.h"
#include "platform/core/amf3.h"
#include "platform/runtime/text_field.h"
#include "tests/shell/shell_run.h"
#include "tests/support/value_print.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace shell {
namespace {

using platform::Value;
using run::ShellRun;
using run::StorageFolder;

// A file that cannot be read counts as empty bytes, and bytes that cannot be decoded give a
// default Value. A missing or damaged file thus shows up as a failed comparison in the test and
// not as a crash.
Value decodeFile(platform::Storage& storage, const std::string& name) {
    return platform::amf3::decode(storage.read(name).valueOr({})).valueOr(Value());
}

// The banner counts as shown only when both its button and the frame around it are visible. On a
// page without the button the check ends before the frame is looked up.
bool bannerShown(const MainScreen& main) {
    const auto button = main.placedClip("newReleaseButton");
    return button && button->visible() && main.placedClip("OuterFrame")->visible();
}

// Runs one start to its end page, noting on which frames the banner showed.
struct Start {
    // Stays -1 if the declaration page is never reached.
    platform::Millis logoEnd = -1;
    platform::Millis endTime = -1;
    int endFrame = 0;
    // Each sample overwrites the one before for the same frame, so this holds the state at the
    // last millisecond spent there.
    std::map<int, bool> bannerByFrame;
    // Stays 0 when the page has no title logo, which no real frame number can equal, since frames
    // count from 1.
    int titleLogoFrame = 0;
};

// Plays the run from where it stands. If it is already on the declaration page, the first wait
// returns at once, so a test may look at that page first and then call this.
Start startToTheEnd(ShellRun& run) {
    Start start;
    start.logoEnd = run.runUntilFrame(kDeclaration);
    if (const auto title = run.main->placedClip("titlelogo")) {
        start.titleLogoFrame = title->currentFrame();
    }
    // The home page is frame 10 and the language page frame 12, so one comparison ends the loop on
    // either. The chain needs 2700 ms, so 4000 steps leave room; a chain that hangs ends the loop
    // too, and endFrame then names the page it is stuck on.
    for (int t = 0; t < 4000 && run.main->currentFrame() < kGameSelection; ++t) {
        start.bannerByFrame[run.main->currentFrame()] = bannerShown(*run.main);
        run.advance(1);
    }
    start.endTime = run.now();
    start.endFrame = run.main->currentFrame();
    // The loop stops before sampling the end page, so it is added here.
    start.bannerByFrame[start.endFrame] = bannerShown(*run.main);
    return start;
}

// What the language page's continue does once a language is confirmed.
void confirmLanguage(MainScreen& main) {
    // The choice is set both on the main screen and in the shared record before MainStorage writes
    // the save file, so the next start on the same folder finds it and goes on to the home page.
    main.LangEnter = true;
    main.sharedobj3.set("LangEnter", true);
    main.MainStorage();
}

TEST(MainScreenArt, FramesLabelsAndThePlacedClipsOfEachPage) {
    StorageFolder folder;
    ShellRun run(folder);
    MainScreen& main = *run.main;
    EXPECT_EQ(main.totalFrames(), kMainScreenFrames);
    const std::pair<const char*, int> labels[] = {{"declaration", 2}, {"purchase", 3}, {"ganalytics", 4},
                                                  {"admob", 5},       {"promote", 6},  {"coremob", 7},
                                                  {"native", 8},      {"help", 9},     {"gameselection", 10},
                                                  {"game page", 11},  {"lang", 12}};
    for (const auto& [label, frame] : labels) {
        EXPECT_EQ(main.frameOf(label), frame) << label;
    }
    const std::pair<int, std::vector<const char*>> placed[] = {
        {kLogoFrame, {"Tamsel", "popupMc", "pauseMc"}},
        {kDeclaration, {"titlelogo", "vtxt", "OuterFrame", "newReleaseButton", "OutMc", "NewDummy"}},
        {kPurchase, {"mailpop", "rateuspanel"}},
        {kGanalytics, {"saveMc", "settMC"}},
        {kLangPage, {"promoyes", "Titlecontinue5", "languagePanel"}},
    };
    // The wait only moves forward, so the pages must be listed in the order the chain reaches
    // them. The test ends on the language page, which the last check relies on.
    for (const auto& [frame, names] : placed) {
        ASSERT_GT(run.runUntilFrame(frame), -1) << frame;
        for (const char* name : names) {
            EXPECT_NE(main.child(name), nullptr) << name << " on frame " << frame;
        }
    }
    EXPECT_EQ(main.child<platform::TextField>("vtxt"), nullptr) << "start-up pages only";
}

TEST(StartupChain, FirstStartEndsOnTheLanguagePageWithTheInitialRecord) {
    StorageFolder folder;
    ShellRun run(folder);
    EXPECT_EQ(run.main->currentFrame(), kLogoFrame);
    const Start start = startToTheEnd(run);
    EXPECT_EQ(start.endFrame, kLangPage);
    // The declaration page waits 200 ms, then purchase, ganalytics, admob, promote and coremob
    // wait 500 ms each, making 200 + 5 * 500 = 2700. The native page goes on without a wait.
    EXPECT_EQ(start.endTime - start.logoEnd, 2700) << "200 ms and five steps of 500 ms";
    EXPECT_EQ(run.main->totalCoins, 50);
    EXPECT_EQ(run.main->SessionNumber, 1u);

    const Value saved = decodeFile(folder.storage(), kMainSaveFile);
    EXPECT_EQ(saved.get("SessionNumber"), Value(1));
    EXPECT_EQ(saved.get("tcoin"), Value(50));
    EXPECT_EQ(saved.get("data"), Value::record());
    // The first start already creates a file for each level range, before any level has been
    // played.
    for (const LevelRange& range : kLevelRanges) {
        EXPECT_TRUE(folder.storage().exists(range.fileName())) << range.fileName();
    }
    for (const auto& [frame, shown] : start.bannerByFrame) {
        EXPECT_FALSE(shown) << "frame " << frame;
    }
}

TEST(StartupChain, LaterStartsCountAndEndOnTheHomePageOnceALanguageWasConfirmed) {
    StorageFolder folder;
    // The load count runs 1, 2, 3 and then returns to 0, while the promotion slot runs from 2 to 6
    // and then returns to 1. Six starts are needed to see the slot wrap.
    const std::uint32_t loadCounts[] = {1, 2, 3, 0, 1};
    const int promoSlots[] = {2, 3, 4, 5, 6, 1};
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE("start " + std::to_string(n + 1));
        // Made anew in each round and destroyed at its end, so only the folder carries anything
        // from one start to the next.
        ShellRun run(folder);
        const Start start = startToTheEnd(run);
        EXPECT_EQ(start.endFrame, n == 0 ? kLangPage : kGameSelection);
        EXPECT_EQ(start.endTime - start.logoEnd, 2700);
        EXPECT_EQ(run.main->SessionNumber, static_cast<std::uint32_t>(n + 1));
        // The list of load counts has five entries, so the sixth start must not read it.
        if (n < 5) {
            EXPECT_EQ(run.main->Loadstaticcount, loadCounts[n]);
        }
        EXPECT_EQ(run.main->LastShownPromo, promoSlots[n]);
        EXPECT_EQ(start.titleLogoFrame, 1);
        for (const auto& [frame, shown] : start.bannerByFrame) {
            // From the second start on, the banner belongs to the pages from purchase to coremob.
            // The declaration page hides it, and it must be gone again on the home page.
            EXPECT_EQ(shown, n > 0 && frame >= kPurchase && frame <= kCoremob) << "frame " << frame;
        }
        if (n == 0) {
            confirmLanguage(*run.main);
        } else {
            run.main->MainStorage(); // as the home page's first visit of a run does
        }
    }
}

TEST(StartupChain, MainFileWithoutWalletIsWrittenBackAtOnce) {
    StorageFolder folder;
    // A save record with a session count and an unknown member but no "tcoin", the field that
    // holds the coins.
    Value old = Value::record();
    old.set("SessionNumber", 7);
    old.set("fromAnOlderVersion", "kept");
    ASSERT_TRUE(folder.storage().write(kMainSaveFile, platform::amf3::encode(old).value()).ok());
    ShellRun run(folder);
    ASSERT_GT(run.runUntilFrame(kDeclaration), 0);
    const Value written = decodeFile(folder.storage(), kMainSaveFile);
    EXPECT_EQ(written.get("tcoin"), Value(50));
    // Writing the file back adds what is missing and must not drop members the game does not know.
    EXPECT_EQ(written.get("fromAnOlderVersion"), Value("kept"));
    // The stored 7 is not taken over in this run: the count is still 0 on the declaration page and
    // reaches 1, not 8, by the end of the start.
    EXPECT_EQ(run.main->SessionNumber, 0u) << "applied from the next start on";
    startToTheEnd(run);
    EXPECT_EQ(run.main->SessionNumber, 1u);
}

TEST(StartupChain, MainFileOfRandomBytesIsKeptAsideAndTheRunStartsFresh) {
    StorageFolder folder;
    platform::Storage::Bytes garbage;
    for (int i = 0; i < 200; ++i) {
        // The formula gives 11, 84, 157, 230, 47 and so on. The bytes are the same in each run of
        // the test, so the copy kept aside can be compared byte for byte.
        garbage.push_back(static_cast<std::uint8_t>((i * 73 + 11) % 256));
    }
    ASSERT_TRUE(folder.storage().write(kMainSaveFile, garbage).ok());
    ShellRun run(folder);
    const Start start = startToTheEnd(run);
    EXPECT_EQ(start.endFrame, kLangPage);
    EXPECT_EQ(folder.storage().read(run.main->keptAsideFile()).valueOr({}), garbage);
    EXPECT_EQ(run.main->totalCoins, 50);
    // The main file's name is in use again with a fresh record, while the damaged bytes live on
    // under the other name.
    EXPECT_EQ(decodeFile(folder.storage(), kMainSaveFile).get("SessionNumber"), Value(1));
}

TEST(StartupChain, DamagedSaveFilesKeptAsideAreTold) {
    StorageFolder folder;
    ASSERT_TRUE(folder.storage().write(kMainSaveFile, platform::Storage::Bytes{0x0A, 0x0B, 0x01}).ok());
    ASSERT_TRUE(folder.storage().write("File21to40.conf", platform::Storage::Bytes{0x0A, 0x07, 0x33}).ok());
    // Declared before the run because the report callback holds a reference to it.
    std::vector<std::string> told;
    ShellRun run(folder, true, [&](platform::Settings&, ShellEnvironment& env) {
        // Set through configure, which runs before the main screen is made, so a report from its
        // very creation is caught as well.
        env.report = [&](const std::string& text) { told.push_back(text); };
    });
    startToTheEnd(run);
    // The main file is told first, then the range file. Each takes the first free number after
    // ".damaged", which is 1 in a new folder.
    EXPECT_EQ(told,
              (std::vector<std::string>{
                  "the main save file could not be read: it was kept aside as 'Quorvex_01.conf.damaged1' "
                  "in the data folder, and the game starts afresh",
                  "the range file 'File21to40.conf' could not be read: it was kept aside as "
                  "'File21to40.conf.damaged1' in the data folder, and the levels in progress it held "
                  "start afresh"}));
}

TEST(StartupChain, ASaveFileThatCannotBeKeptAsideIsToldAndLeftAsItIs) {
    StorageFolder folder;
    const platform::Storage::Bytes damaged{0x0A, 0x0B, 0x01};
    ASSERT_TRUE(folder.storage().write(kMainSaveFile, damaged).ok());
    // Fills each name from ".damaged1" to ".damaged999", so the search for a free one must fail.
    for (int n = 1; n < 1000; ++n) {
        ASSERT_TRUE(
            folder.storage().createEmpty(std::string(kMainSaveFile) + ".damaged" + std::to_string(n)).ok());
    }
    std::vector<std::string> told;
    ShellRun run(folder, true, [&](platform::Settings&, ShellEnvironment& env) {
        env.report = [&](const std::string& text) { told.push_back(text); };
    });
    startToTheEnd(run);
    EXPECT_EQ(told,
              (std::vector<std::string>{
                  "the main save file 'Quorvex_01.conf' could not be read (it holds no save record) nor "
                  "kept aside (the names 'Quorvex_01.conf.damaged1' to '.damaged999' are all taken): the "
                  "game runs on a fresh record and saves nothing over it until it can be kept aside"}));
    // A full start has run, which would normally save several times, yet the damaged file must be
    // unchanged because no copy of it exists elsewhere.
    EXPECT_EQ(folder.storage().read(kMainSaveFile).valueOr({}), damaged);
    EXPECT_EQ(run.main->totalCoins, 50);
}

TEST(StartupChain, LevelRecordsStoredOnTheEndPageAreThereAfterARestart) {
    StorageFolder folder;
    // Most ids come as neighbours, such as 20 and 21, where 21 opens the range kept in
    // File21to40.conf. A record filed one range too low or too high would be missed in the checks
    // below.
    const int ids[] = {1, 20, 21, 101, 102, 202, 203, 239, 240, 290, 291, 294, 295, 324};
    {
        ShellRun run(folder);
        startToTheEnd(run);
        // Marks level 21 as completed before its record is stored, the one case here that must
        // stay out of the main record.
        run.main->completion().set("Game21", true);
        for (int id : ids) {
            // storeData1 is given only the record; the level it belongs to comes from ssst, so
            // this must be set first.
            run.main->ssst = id;
            Value record = Value::record();
            record.set("saved", true);
            record.set("id", id);
            run.main->storeData1(record);
        }
        run.main->MainStorage();
    }
    // The first run ended with its block, so what this one knows can only come from the files.
    ShellRun run(folder);
    startToTheEnd(run);
    const Value mainRecord = decodeFile(folder.storage(), kMainSaveFile);
    for (int id : ids) {
        SCOPED_TRACE(id);
        // The index is used without a check, so each id in the list must lie in some range.
        const LevelRange& range = kLevelRanges[*rangeIndexOf(id)];
        const std::string game = levelRecordName(id);
        EXPECT_EQ(decodeFile(folder.storage(), range.fileName()).get(game).get("id"), Value(id));
        // Beyond the file itself, the object loaded from it must be in place on the main screen;
        // the field table finds that member by its name.
        EXPECT_EQ(FieldTable::instance().get(*run.main, range.objectName())->get(game).get("id"), Value(id));
        // Placed while unfinished; level 21 was completed, but its range object was placed by none.
        EXPECT_EQ(mainRecord.get(range.objectName()).has(game), id != 21);
    }
}

TEST(StartupChain, BackgroundDuringTheFirstPages) {
    struct Case {
        int frame;
        bool quits;
        bool saves;
    };
    // Going to the background quits the app up to the purchase page and no longer does so on
    // ganalytics. Saving begins on the purchase page, so that page does both.
    for (const Case& c : {Case{kLogoFrame, true, false}, Case{kDeclaration, true, false},
                          Case{kPurchase, true, true}, Case{kGanalytics, false, true}}) {
        SCOPED_TRACE(c.frame);
        StorageFolder folder;
        ShellRun run(folder);
        ASSERT_GT(run.runUntilFrame(c.frame), -1);
        // Taken after the page is reached and before the app is sent away, so a difference can
        // only come from deActivate.
        const auto before = folder.storage().read(kMainSaveFile).valueOr({});
        if (c.frame >= kDeclaration) {
            run.main->languge = "german"; // only a save puts it into the file
        }
        run.main->deActivate();
        EXPECT_EQ(run.exitRequested(), c.quits);
        EXPECT_EQ(folder.storage().read(kMainSaveFile).valueOr({}) != before, c.saves);
        if (c.saves) {
            EXPECT_EQ(decodeFile(folder.storage(), kMainSaveFile).get("languge"), Value("german"));
        }
        EXPECT_EQ(run.main->placedClip("popupMc")->visible(), c.frame >= kPurchase);
    }
}

TEST(StartupChain, DeviceWithoutOutsideServicesReachesTheSamePageAtTheSameTime) {
    StorageFolder with;
    StorageFolder without;
    // Each run has its own folder and its own clock, so neither can affect the other's times or
    // files.
    ShellRun withServices(with, true);
    ShellRun withoutServices(without, false);
    const Start a = startToTheEnd(withServices);
    const Start b = startToTheEnd(withoutServices);
    EXPECT_EQ(a.endFrame, b.endFrame);
    EXPECT_EQ(a.endTime, b.endTime);
    EXPECT_EQ(withServices.sounds.log(), (std::vector<std::string>{"stopAll", "loop bgSnd 0.3 #1"}))
        << "the music starts on \"purchase\"";
    // The save must not depend on which services the device offers.
    EXPECT_EQ(decodeFile(with.storage(), kMainSaveFile), decodeFile(without.storage(), kMainSaveFile));
    // The stand-ins were asked for what each page sets up.
    for (const char* asked : {"analytics initialise", "analytics app_open value=Player Entry",
                              "gameServices initialise", "push requestAuthorisation"}) {
        EXPECT_FALSE(withServices.recorder.matching(asked).empty()) << asked;
    }
    EXPECT_TRUE(withoutServices.recorder.entries().empty());
}

TEST(StartupChain, ServicesThatFailOrRefuseDoNotHoldTheChainUp) {
    StorageFolder folder;
    for (int n = 0; n < 2; ++n) {
        ShellRun run(folder);
        // Set while the run still stands on the logo frame; the clock has not moved, so the
        // services meet these answers once the pages set them up.
        run.behaviours.set("push.status", "denied");
        run.behaviours.set("gameServices.signInSucceeds", "false");
        run.behaviours.set("adverts.interstitial.fills", "false");
        run.behaviours.set("connectivity.available", "false");
        const Start start = startToTheEnd(run);
        EXPECT_EQ(start.endTime - start.logoEnd, 2700);
        EXPECT_EQ(decodeFile(folder.storage(), kMainSaveFile).get("isNotificationDenied"), Value(true));
        EXPECT_TRUE(run.main->isNetworkFailed);
        // No language is confirmed between the two starts, so the sign-in on the second one
        // follows from there having been an earlier start, not from that choice.
        EXPECT_EQ(run.recorder.matching("gameServices signIn").empty(), n == 0) << "from the second start on";
    }
}

} // namespace
} // namespace shell
