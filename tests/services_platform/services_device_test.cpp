// The URL opener, the behaviours hook, the device date, connectivity and the XML reader.
#include "platform/core/settings.h"
#include "platform/services/connectivity.h"
#include "platform/services/device.h"
#include "platform/services/url_opener.h"
#include "platform/services/xml.h"
#include "tests/support/drive.h"
#include "tests/support/level_server.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

using platform::ServiceRecorder;
using platform::StandInBehaviours;

namespace {

namespace fs = std::filesystem;

// Each address is checked both for the result of open() and for its entry in the record, so a
// refusal has to leave a trace as well.
TEST(UrlOpener, OpensOnlyWebAndMailAddressesAndRecordsTheRest) {
    struct Case {
        std::string address;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://store.example/app?id=1", true},
        {"HTTP://example.org/", true},
        {"mailto:support@example.org?cc=a@example.org,b@example.org&subject=Regarding "
         "Issue&body=Hello\nGame: X",
         true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org/", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"https:", false},
        {"", false},
        {"--help", false},
        {"xdg-open https://example.org", false},
    };
    ServiceRecorder recorder;
    platform::RecordingUrlOpener opener(recorder);
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(opener.open(c.address), c.opens) << c.address;
        expected.push_back((c.opens ? "url open " : "url refused ") + c.address);
    }
    EXPECT_EQ(recorder.entries(), expected);
}

TEST(UrlOpener, DesktopOpenerPassesOneArgumentWithoutAShell) {
    const fs::path folder = fs::temp_directory_path() / "url_opener_test";
    // Clears what an earlier run may have left; an old "got" file would end the wait below before
    // the program had run.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Stands in for xdg-open: writes how many arguments it got and the first one.
    const fs::path program = folder / "fake-opener";
    // The script writes to a temporary name and then renames it. The loop below waits for "got" to
    // exist, and without the rename it could read the file half written.
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > '" << (folder / "got").string()
                           << ".tmp' && mv '" << (folder / "got").string() << ".tmp' '"
                           << (folder / "got").string() << "'\n";
    // A file written through a stream is not executable, and the opener has to be able to run this
    // one.
    fs::permissions(program, fs::perms::owner_all);

    ServiceRecorder recorder;
    {
        platform::DesktopUrlOpener opener(recorder, program.string());
        // The space, semicolon, quotes and $( ) would each mean something to a shell. If one were
        // involved, touch would create the "pwned" file that is looked for at the end.
        const std::string address =
            "https://example.org/a b;touch '" + (folder / "pwned").string() + "' $(id)";
        ASSERT_TRUE(opener.open(address));
        EXPECT_FALSE(opener.open("file:///etc/passwd"));
        // The program runs in a process of its own, so its result is polled for: 500 tries of 10
        // ms, about 5 seconds at most.
        for (int i = 0; i < 500 && !fs::exists(folder / "got"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream got(folder / "got");
        std::string count;
        std::string argument;
        std::getline(got, count);
        std::getline(got, argument);
        EXPECT_EQ(count, "1");
        // The program receives the encoded form, while the record checked below keeps the address
        // as the caller gave it.
        EXPECT_EQ(argument, platform::encodeAddress(address));
        EXPECT_EQ(recorder.entries(),
                  (std::vector<std::string>{"url open " + address, "url refused file:///etc/passwd"}));
    }
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    // Spaces and line breaks become %20 and %0A, and a character outside ASCII is escaped byte by
    // byte, so the two bytes c3 a9 give %C3%A9. Characters that structure the address, such as ? &
    // = and @, stay as they are.
    EXPECT_EQ(platform::encodeAddress("mailto:a@b?subject=Hi there&body=line1\nline2\xc3\xa9"),
              "mailto:a@b?subject=Hi%20there&body=line1%0Aline2%C3%A9");
    fs::remove_all(folder);
}

TEST(StandInBehaviours, TheSetHookTakesKnownNamesOfTheRightType) {
    platform::Settings settings;
    // In the settings the names carry the prefix "standIn."; the lookups below leave it out.
    ASSERT_TRUE(
        settings.loadText(R"({"standIn.adverts.loadMs": 50, "standIn.adverts.available": false})").ok());
    StandInBehaviours behaviours(settings);
    EXPECT_EQ(behaviours.integer("adverts.loadMs"), 50) << "the settings file chooses the behaviours";
    EXPECT_FALSE(behaviours.flag("adverts.available"));
    std::vector<std::string> changed;
    behaviours.listen([&](const std::string& name) { changed.push_back(name); });

    struct Case {
        std::string name;
        std::string text;
        bool accepted;
    };
    // set() takes a name with or without the prefix. It refuses text that does not fit the
    // behaviour's type, so "soon" is no number and "1" is no flag, and it refuses names that are
    // not behaviours, even a settings name such as modulePublicKey.
    const std::vector<Case> cases = {
        {"adverts.interstitial.fills", "false", true},
        {"standIn.adverts.loadMs", "2000", true},
        {"tracking.answer", "denied", true},
        {"device.date", "2026-03-04", true},
        {"gameServices.signedIn", "true", true},
        {"adverts.loadMs", "soon", false},
        {"adverts.showFails", "1", false},
        {"unknown.behaviour", "true", false},
        {"modulePublicKey", "00", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(behaviours.set(c.name, c.text), c.accepted) << c.name << " " << c.text;
    }
    EXPECT_FALSE(behaviours.flag("adverts.interstitial.fills"));
    // The accepted 2000 replaced the 50 from the settings, and the later refused "soon" left it
    // alone.
    EXPECT_EQ(behaviours.integer("adverts.loadMs"), 2000);
    EXPECT_EQ(behaviours.text("tracking.answer"), "denied");
    // Listeners hear accepted changes only, in order, and by the short name even when the caller
    // used the prefix.
    EXPECT_EQ(changed, (std::vector<std::string>{"adverts.interstitial.fills", "adverts.loadMs",
                                                 "tracking.answer", "device.date", "gameServices.signedIn"}));

    platform::LocalDeviceClock clock(behaviours);
    const platform::DeviceDate date = clock.today();
    EXPECT_EQ(date.year, 2026);
    EXPECT_EQ(date.month, 2) << "months count from 0";
    EXPECT_EQ(date.day, 4);
    behaviours.set("device.date", "");
    EXPECT_GE(clock.today().year, 2024);
}

TEST(Connectivity, ReportsTheFirstAnswerAndThenChangesOnly) {
    platform::Scheduler scheduler;
    StandInBehaviours behaviours;
    platform::LocalConnectivityMonitor monitor(scheduler, behaviours);
    std::vector<std::string> reports;
    // Stamps each report with the simulated time, so the test checks when a report comes as well
    // as what it says.
    monitor.status = [&](bool up) {
        reports.push_back(std::to_string(scheduler.now()) + (up ? " up" : " down"));
    };
    monitor.start();
    EXPECT_TRUE(reports.empty());
    // The first answer comes 100 ms after start(). The change made at 1000 is reported with the
    // same delay, at 1100.
    scheduler.advance(1000);
    behaviours.set("connectivity.available", "false");
    scheduler.advance(1000);
    behaviours.set("connectivity.available", "false"); // no change, no report
    scheduler.advance(1000);
    // Stopped at 3000, so the change made next goes unreported. The restart at 4000 gives "4100
    // up".
    monitor.stop();
    behaviours.set("connectivity.available", "true");
    scheduler.advance(1000);
    monitor.start(); // a new start reports its first answer again
    scheduler.advance(1000);
    EXPECT_EQ(reports, (std::vector<std::string>{"100 up", "1100 down", "4100 up"}));
}

TEST(Connectivity, ProbeCountsAnyAnswerAsTheNetworkAndNoAnswerAsNone) {
    const fs::path folder = fs::temp_directory_path() / "probe_test";
    fs::create_directories(folder);
    platform::Scheduler scheduler;
    platform::Http http(scheduler);
    // Held in an optional so that the server can be shut down halfway through the test while the
    // monitor keeps probing the same address.
    std::optional<test_support::LevelServer> server(std::in_place, folder);
    platform::ProbeMonitor monitor(scheduler, http, server->baseUrl() + "missing-page", 50);
    std::vector<bool> reports;
    monitor.status = [&](bool up) { reports.push_back(up); };
    monitor.start();
    // These probes use real connections, so the test runs the scheduler and the HTTP client until
    // the report arrives instead of advancing by a fixed time.
    ASSERT_TRUE(test_support::runUntil(scheduler, http, [&] { return reports.size() == 1; }));
    EXPECT_TRUE(reports[0]) << "a 404 still proves the network is there";
    server.reset();
    ASSERT_TRUE(test_support::runUntil(scheduler, http, [&] { return reports.size() == 2; }));
    // The second report has to be the change to down; a repeated "up" from a further probe would
    // land in this place and fail the check.
    EXPECT_FALSE(reports[1]);
    monitor.stop();
    // stop() must also end a probe that is under way, or the client would still be busy here.
    EXPECT_FALSE(http.busy());
    fs::remove_all(folder);
}

TEST(XmlReader, ReadsListsAndRefusesDtdsMalformedAndOversizedDocuments) {
    const auto list = platform::XmlDocument::parse(
        "<?xml version=\"1.0\"?><anyName><L200>3</L200><L5>nine</L5><NewGameLaunch id=\"YES\"/>"
        "<T>a &amp; b &unknown;</T></anyName>");
    ASSERT_TRUE(list.ok()) << list.error();
    EXPECT_EQ(list.root().name(), "anyName");
    EXPECT_EQ(list.root().child("L200").text(), "3");
    // A missing child tests false yet can still be asked for its text, which is empty. Callers can
    // chain lookups without checking each step.
    EXPECT_FALSE(list.root().child("L201"));
    EXPECT_EQ(list.root().child("L201").text(), "");
    EXPECT_EQ(list.root().child("NewGameLaunch").attribute("id"), "YES");
    EXPECT_EQ(list.root().child("T").text(), "a & b &unknown;") << "only the predefined entities expand";
    EXPECT_EQ(list.root().children().size(), 4u);

    // Wraps one "x" in the given number of elements, so nested(2) gives <e><e>x</e></e>.
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += "<e>";
        }
        text += "x";
        for (int i = 0; i < depth; ++i) {
            text += "</e>";
        }
        return text;
    };
    // The limit itself is still accepted; one level more is among the refused documents below.
    EXPECT_TRUE(platform::XmlDocument::parse(nested(platform::XmlDocument::kMaxDepth)).ok());
    EXPECT_TRUE(platform::XmlDocument::parse("<l>" + std::string(5000, 'x') + "<a/><b><c/></b></l>").ok());

    struct Case {
        const char* what;
        std::string text;
    };
    // The "too large" text fills the whole limit with x, and its 7 characters of tags take it
    // over. The 100 000 levels check that very deep input ends in an ordinary refusal and does not
    // exhaust the stack.
    const std::vector<Case> refused = {
        {"entity expansion",
         "<!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><l>&b;</l>"},
        {"external entity", "<!DOCTYPE l [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><l>&x;</l>"},
        {"plain doctype", "<!DOCTYPE html><l/>"},
        {"not well-formed", "<l><L1>2</l>"},
        {"an error page", "not found"},
        {"empty", ""},
        {"too large", "<l>" + std::string(platform::XmlDocument::kDefaultLimit, 'x') + "</l>"},
        {"nested too deeply", nested(platform::XmlDocument::kMaxDepth + 1)},
        {"nested 100 000 deep", nested(100000)},
    };
    for (const Case& c : refused) {
        const auto document = platform::XmlDocument::parse(c.text);
        EXPECT_FALSE(document.ok()) << c.what;
        // A refused document has no root at all, so no partly read content can be used by mistake.
        EXPECT_FALSE(document.root()) << c.what;
    }
}

} // namespace
