/*
 * Drives a demo game with short text scripts and checks what comes back: the outcome's counts and
 * flags, the JSON lines on the output stream and the plain messages on the error stream. Scripts
 * for the demo go through playDemo with a scratch data folder, while the storage and registration
 * tests build a Harness themselves and the matching rules are tested directly. Commands within a
 * script build on one another, because a click can move the demo to a frame with other objects, so
 * their order matters.
 */
#include "app_fixture.h"
#include "platform/core/amf3.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

using apptest::playDemo;
using apptest::ScratchFolder;
using nlohmann::json;

// Doubles as a format check: json::parse throws on a line that is not valid JSON, a blank one
// included, and the exception fails the calling test. Empty text gives an empty vector, so callers
// check the size before they index.
std::vector<json> jsonLines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(json::parse(line));
    }
    return lines;
}

// Each script checks itself with expect; a case passes when every expect holds.
TEST(HeadlessRunner, EachCommandKindDrivesTheDemo) {
    // Several rows depend on exact counts. In "wait", one, three and two clicks on N1, N2 and N3
    // make the 6 moves of the final text, and the label changes at 600 ms: after 599 it is still
    // "game", one more gives "cong". In "frames", the spinner goes from 1 to 4 after 3 frames and
    // is back at 1 after 5 more. In "background and foreground", the second "background" adds no
    // second stopAll, and the loop comes back under a new number, #2.
    const struct {
        const char* kind;
        const char* script;
    } cases[] = {
        {"click", "expect label:demo start\n"
                  "click demo.playbtn\n"
                  "expect label:demo game\n"},
        {"down and up", "down demo.playbtn\n"
                        "expect frame:demo.playbtn 2\n"
                        "expect label:demo start\n"
                        "up demo.playbtn\n"
                        "expect label:demo game\n"},
        {"drag", "click demo.playbtn\n"
                 "drag demo.main1.zoom2 demo.main1.lock\n"
                 "expect visible:demo.main1.zoom2 false\n"},
        {"drag onto a hidden place in a shown one", "click demo.playbtn\n"
                                                    "drag demo.main1.zoom2 demo.main1.lock.f\n"
                                                    "expect visible:demo.main1.zoom2 false\n"},
        {"wait", "click demo.playbtn\n"
                 "click demo.main1.lock.N1\n"
                 "click demo.main1.lock.N2\nclick demo.main1.lock.N2\nclick demo.main1.lock.N2\n"
                 "click demo.main1.lock.N3\nclick demo.main1.lock.N3\n"
                 "expect label:demo.main1.lock open\n"
                 "wait 599\n"
                 "expect label:demo game\n"
                 "wait 1\n"
                 "expect label:demo cong\n"
                 "expect text:demo.score Solved in 6 moves\n"},
        {"frames", "click demo.playbtn\n"
                   "expect frame:demo.main1.spinner 1\n"
                   "frames 3\n"
                   "expect frame:demo.main1.spinner 4\n"
                   "frames 5\n"
                   "expect frame:demo.main1.spinner 1\n"},
        {"background and foreground",
         "background\n"
         "background\n"
         "expect sounds [\"loop bgSound 0.8 #1\", \"stopAll\"]\n"
         "foreground\n"
         "expect sounds [\"loop bgSound 0.8 #1\", \"stopAll\", \"stop #1\", \"loop bgSound 0.8 #2\"]\n"},
        {"back", "click demo.playbtn\n"
                 "back\n"
                 "expect label:demo start\n"},
        {"set", "set adverts.loadMs 20\n"
                "expect behaviour:adverts.loadMs 20\n"
                "set serverURL http://127.0.0.1:9/levels/\n"
                "expect setting:serverURL http://127.0.0.1:9/levels/\n"},
        {"print and expect on every query kind", "expect exists:demo.playbtn true\n"
                                                 "expect exists:demo.nothing false\n"
                                                 "expect visible:demo.title true\n"
                                                 "expect children:demo [\"title\", \"playbtn\", \"hud\"]\n"
                                                 "expect text:demo.hud.txtCoins 50\n"
                                                 "expect text:demo.title Escape demo\n"
                                                 "expect label:demo.title english\n"
                                                 "expect services []\n"
                                                 "print dump:demo.playbtn\n"},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps anything one script stores from changing where the next
        // one starts.
        ScratchFolder data;
        const auto run = playDemo(c.script, data.path());
        EXPECT_TRUE(run.outcome.passed()) << c.kind << "\n" << run.err;
        EXPECT_EQ(run.outcome.failures, 0) << c.kind;
    }
}

TEST(HeadlessRunner, PrintsOneJsonLinePerPrintAndASummary) {
    ScratchFolder data;
    const auto run =
        playDemo("# comment\nprint label:demo\nclick demo.playbtn\nprint frame:demo\n", data.path());
    const auto lines = jsonLines(run.out);
    // Two prints and the closing summary; the click writes no line of its own. The assert stops
    // the test before the indexing below could run past the end.
    ASSERT_EQ(lines.size(), 3u);
    // The extra parentheses are needed: braces do not shield commas from the preprocessor, so
    // without them the macro would see too many arguments.
    EXPECT_EQ(lines[0], (json{{"line", 2}, {"print", "label:demo"}, {"value", "start"}}));
    EXPECT_EQ(lines[1], (json{{"line", 4}, {"print", "frame:demo"}, {"value", 2}}));
    EXPECT_EQ(lines[2]["summary"]["commands"], 3);
    EXPECT_EQ(lines[2]["summary"]["passed"], true);
    EXPECT_TRUE(lines[2]["summary"]["error"].is_null());
}

TEST(HeadlessRunner, FailedExpectShowsExpectedAndActualAndTheRunGoesOn) {
    ScratchFolder data;
    // The demo starts at label "start" on frame 1, so the first expect fails and the second holds.
    // Counting 2 expects and 1 failure shows that the second was still evaluated.
    const auto run = playDemo("expect label:demo game\nexpect frame:demo 1\n", data.path());
    EXPECT_FALSE(run.outcome.passed());
    EXPECT_EQ(run.outcome.expects, 2);
    EXPECT_EQ(run.outcome.failures, 1);
    const auto lines = jsonLines(run.out);
    // One line for the failed expect and one for the summary; an expect that holds prints nothing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              (json{{"line", 1}, {"expect", "label:demo"}, {"expected", "game"}, {"actual", "start"}}));
    EXPECT_EQ(run.err, "t.txt:1: expect label:demo: expected \"game\", actual \"start\"\n");
}

TEST(HeadlessRunner, InputThatWouldReachNothingStopsTheScriptNamingTheLine) {
    // Errors are compared in full, so a change to the runner's wording, to its list of known
    // queries or to the demo's layout has to be carried into this table. The position (68, 688),
    // for example, is the centre of txtCoins. The second click on demo.playbtn fails because the
    // first has already moved the demo to a frame without that button.
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"click demo.playbtn\nclick demo.main1.nothing\nclick demo.main1.lock.N1\n",
         "t.txt:2: click demo.main1.nothing: no object 'nothing' in 'demo.main1'"},
        {"click ghost\n", "t.txt:1: click ghost: no object 'ghost' on the stage"},
        {"click demo.playbtn\ndown demo.main1.lock.f\n",
         "t.txt:2: down demo.main1.lock.f: 'demo.main1.lock.f' is hidden"},
        {"click demo.playbtn\nclick demo.playbtn\n",
         "t.txt:2: click demo.playbtn: no object 'playbtn' in 'demo'"},
        // Text fields leave presses to what is under them.
        {"click demo.hud.txtCoins\n", "t.txt:1: click demo.hud.txtCoins: 'demo.hud.txtCoins' does not take "
                                      "the press at its centre (68, 688): "
                                      "it goes to 'demo.hud'"},
        {"drag demo.title nowhere\n", "t.txt:1: drag demo.title nowhere: no object 'nowhere' on the stage"},
        {"print colour:demo\n",
         "t.txt:1: print colour:demo: unknown query 'colour' (known: behaviour, children, "
         "dump, exists, frame, label, save, services, setting, sounds, text, visible)"},
        {"expect frame:demo.hud.txtCoins 1\n",
         "t.txt:1: expect frame:demo.hud.txtCoins 1: 'demo.hud.txtCoins' is "
         "not a clip"},
    };
    for (const auto& c : cases) {
        ScratchFolder data;
        const auto run = playDemo(c.script, data.path());
        EXPECT_FALSE(run.outcome.passed()) << c.script;
        EXPECT_EQ(run.outcome.error, c.error);
        // Equality rather than a search: the error stream holds this single message, so nothing
        // after the stopping line reported a problem too.
        EXPECT_EQ(run.err, std::string(c.error) + "\n");
        const auto lines = jsonLines(run.out);
        // Calling back() on an empty vector is undefined, so the test must stop here if nothing
        // was printed.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back()["summary"]["error"], c.error);
    }
}

TEST(HeadlessRunner, ScriptWithParseErrorsRunsNothing) {
    ScratchFolder data;
    const auto run = playDemo("click demo.playbtn\nwait soon\n", data.path());
    EXPECT_EQ(run.outcome.commands, 0);
    EXPECT_EQ(run.outcome.error, "t.txt:2: usage: wait MS (MS a whole number from 0 to 2147483647)");
}

TEST(HeadlessRunner, BackOnTheTitlePageEndsTheRun) {
    ScratchFolder data;
    // The back command counts and ends the run as a pass, so the click after it is not carried out
    // and the count stays at 1.
    const auto run = playDemo("back\nclick demo.playbtn\n", data.path());
    EXPECT_TRUE(run.outcome.passed());
    EXPECT_TRUE(run.outcome.exited);
    EXPECT_EQ(run.outcome.commands, 1);
}

TEST(HeadlessRunner, SaveQueryDecodesAFileOfAppStorage) {
    ScratchFolder data;
    app::Harness harness(app::createDemo, app::CoreOptions{data.path(), {}});
    ASSERT_TRUE(harness.core().problems().empty());
    platform::Value record = platform::Value::record();
    record.set("tcoin", 55);
    record.set("languge", "french");
    const auto bytes = platform::amf3::encode(record);
    ASSERT_TRUE(bytes.ok());
    ASSERT_TRUE(harness.core().storage()->write("Quorvex_01.conf", bytes.value()).ok());
    // This file exists but its bytes are no complete value, which separates a decoding error from
    // the missing file queried below.
    ASSERT_TRUE(harness.core().storage()->write("broken.conf", std::string_view("\x0a\x0b")).ok());

    const auto saved = harness.query("save:Quorvex_01.conf");
    ASSERT_TRUE(saved.ok()) << saved.error;
    // The keys are written as tcoin, languge and expected the other way round; matching ignores
    // their order. The spelling "languge" must agree with the record set above.
    EXPECT_TRUE(app::Harness::matches(*saved.value, R"({"languge": "french", "tcoin": 55})"));
    EXPECT_FALSE(harness.query("save:missing.conf").ok());
    const auto broken = harness.query("save:broken.conf");
    ASSERT_FALSE(broken.ok());
    EXPECT_NE(broken.error.find("does not decode"), std::string::npos);
}

TEST(HeadlessRunner, GameAddsItsOwnQueriesAndSetters) {
    // Both handlers capture this by reference, so it is declared before the harness and outlives
    // it.
    int flags = 0;
    app::Harness harness([&](app::Core& core) -> std::unique_ptr<app::Game> {
        // The part after the colon is ignored here, so flag:a reads the same single number as any
        // other name would.
        core.queries().add("flag", "flag:N", [&](std::string_view) { return app::Answer::of(flags); });
        core.setters().add("flag", "flag:N VALUE", [&](std::string_view, std::string_view value) {
            flags = std::stoi(std::string(value));
            // An empty string reports success, and the run goes on to the expect.
            return std::string{};
        });
        // No game object is needed: the registered query and setter work with the core alone.
        return nullptr;
    });
    std::ostringstream out;
    std::ostringstream err;
    const auto outcome = harness.run(app::parseScript("set flag:a 7\nexpect flag:a 7\n", "t.txt"), out, err);
    EXPECT_TRUE(outcome.passed()) << err.str();
}

TEST(HeadlessRunner, SetRefusesValuesOutsideTheAllowedSetAndNamesWhatItKnows) {
    ScratchFolder folder;
    // Each entry in named is a fragment that must appear somewhere in the error, not the whole
    // message. The line is a std::string because the last case is built at run time from 200000
    // brackets; as that nesting is not read as a list, the value counts as text and is refused for
    // its type.
    const struct {
        std::string line;
        std::vector<std::string> named;
    } cases[] = {
        {"set tracking.answer maybe", {"\"authorised\"", "\"notDetermined\""}},
        {"set modulePublicKey xyz", {"64 hex digits"}},
        {"set nosuch 1",
         {"t.txt:1: set nosuch 1: no stand-in behaviour or setting called 'nosuch'",
          "standIn.tracking.answer", "serverURL"}},
        // Bytes that are no UTF-8, and a list nested past what is read, are refused like any other value.
        {"set serverURL http://a\xff\xfe/", {"t.txt:1: set serverURL", "UTF-8"}},
        {"set tracking.answer \xc3", {"is not a value for the behaviour tracking.answer", "UTF-8"}},
        {"set supportMailCc " + std::string(100000, '[') + std::string(100000, ']'),
         {"'supportMailCc' takes a list, not a text"}},
    };
    for (const auto& c : cases) {
        // Cut to 40 characters so that the bracket case does not flood a failure report; substr
        // simply stops at the end of shorter lines.
        SCOPED_TRACE(c.line.substr(0, 40));
        const auto run = playDemo(c.line + "\n", folder.path());
        EXPECT_FALSE(run.outcome.passed());
        for (const std::string& name : c.named) {
            EXPECT_NE(run.outcome.error.find(name), std::string::npos) << run.outcome.error;
        }
    }
    // The counterpart to the refusals: an allowed value is accepted and can be read back through
    // the behaviour query.
    EXPECT_TRUE(
        playDemo("set tracking.answer denied\nexpect behaviour:tracking.answer denied\n", folder.path())
            .outcome.passed());
}

TEST(HeadlessRunner, ExpectedValuesCompareAsJsonOrAsText) {
    using app::Harness;
    EXPECT_TRUE(Harness::matches(nlohmann::ordered_json(3), "3"));
    // Read as JSON, the expected 3 is a number and differs from the string, so the match comes
    // from comparing the plain text.
    EXPECT_TRUE(Harness::matches(nlohmann::ordered_json("3"), "3")); // a text that reads as a number
    EXPECT_TRUE(Harness::matches(nlohmann::ordered_json("Solved in 6"), "Solved in 6"));
    // ordered_json keeps insertion order, yet b before a still matches a before b.
    EXPECT_TRUE(Harness::matches(nlohmann::ordered_json::parse(R"({"b":1,"a":2})"), R"({"a":2,"b":1})"));
    EXPECT_FALSE(Harness::matches(nlohmann::ordered_json(true), "false"));
    // Quotes make the expected value a JSON string, which lets a script insist on text: the number
    // 3 does not match it.
    EXPECT_FALSE(Harness::matches(nlohmann::ordered_json(3), "\"3\""));
}

} // namespace
