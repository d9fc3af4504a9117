/*
 * Runs the HTTP client against a small local server and checks what callers get back: growing
 * progress, then either a body or an error. The fixture writes the served files into a folder of
 * its own, and the tests tell the server to fail, stall or cut an answer short. Handlers run only
 * while the scheduler and client are being driven, so each test starts a request and then runs
 * both until an outcome appears. A status of 0 stands for a failure without a usable HTTP answer,
 * as opposed to an error page.
 */
#include "platform/services/http.h"
#include "tests/support/drive.h"
#include "tests/support/level_server.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using platform::Bytes;
using platform::Http;
using platform::HttpError;
using platform::HttpProgress;
using platform::Scheduler;
using test_support::LevelServer;
using test_support::runUntil;

namespace {

// Gives each test its own folder, server, scheduler and client, so a fault arranged in one test
// cannot reach the next.
class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed, test name and process id together keep test processes running side by
        // side from sharing a folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("http_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                   std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        // Large enough to arrive in several pieces.
        for (std::size_t i = 0; i < 300000; ++i) {
            // The i / 251 term stops the pattern from repeating every 256 bytes: byte 0 is 0, but
            // byte 256 is (1792 + 1) mod 256 = 1. Pieces that were lost, doubled or put in the
            // wrong order would therefore show up in the comparison.
            module_.push_back(static_cast<std::uint8_t>(i * 7 + i / 251));
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the server starts.
        std::ofstream(folder_ / "Game16.so", std::ios::binary)
            .write(reinterpret_cast<const char*>(module_.data()),
                   static_cast<std::streamsize>(module_.size()));
        std::ofstream(folder_ / "LevelVersionCheck.xml") << "<list><L16>2</L16></list>";
        server_.emplace(folder_);
    }
    void TearDown() override {
        // The server goes first because it serves files from the folder removed on the next line.
        server_.reset();
        std::filesystem::remove_all(folder_);
    }

    // What one request reported. A body and an error are kept apart so that tests can check that a
    // failure brought no body.
    struct Outcome {
        std::vector<HttpProgress> progress;
        std::optional<Bytes> body;
        std::optional<HttpError> error;
        bool ended() const { return body || error; }
    };

    // Starts a request and drives it to its end. The handlers write to a local variable by
    // reference, so the request has to finish before this returns. It uses EXPECT because gtest's
    // ASSERT macros cannot be used in a function that returns a value.
    Outcome fetch(const std::string& url, const platform::HttpLimits& limits = platform::kModuleDownload) {
        Outcome outcome;
        http_.getBytes(url, limits,
                       {[&](HttpProgress p) { outcome.progress.push_back(p); },
                        [&](Bytes body) { outcome.body = std::move(body); },
                        [&](const HttpError& e) { outcome.error = e; }});
        EXPECT_TRUE(runUntil(scheduler_, http_, [&] { return outcome.ended(); }));
        return outcome;
    }

    std::filesystem::path folder_;
    Bytes module_;
    std::optional<LevelServer> server_;
    Scheduler scheduler_;
    // Built from scheduler_, so it has to be declared after it.
    Http http_{scheduler_};
};

TEST_F(HttpTest, DownloadReportsGrowingProgressThenTheWholeBody) {
    const Outcome outcome = fetch(server_->baseUrl() + "Game16.so");
    ASSERT_TRUE(outcome.body);
    EXPECT_EQ(*outcome.body, module_);
    ASSERT_FALSE(outcome.progress.empty());
    for (std::size_t i = 0; i < outcome.progress.size(); ++i) {
        // The total is known from the first report on and must not change while the pieces arrive.
        EXPECT_EQ(outcome.progress[i].total, module_.size());
        if (i > 0) {
            // Strictly greater: a report that brings no new bytes would fail here.
            EXPECT_GT(outcome.progress[i].loaded, outcome.progress[i - 1].loaded);
        }
    }
    EXPECT_EQ(outcome.progress.back().loaded, module_.size());
}

TEST_F(HttpTest, TextRequestCompletesWithTheDocument) {
    std::optional<std::string> text;
    // Handlers may be left null when the caller does not need them, here those for progress and
    // error.
    http_.getText(server_->baseUrl() + "LevelVersionCheck.xml", platform::kListDownload,
                  {nullptr, [&](std::string t) { text = t; }, nullptr});
    ASSERT_TRUE(runUntil(scheduler_, http_, [&] { return text.has_value(); }));
    EXPECT_EQ(*text, "<list><L16>2</L16></list>");
}

TEST_F(HttpTest, FailuresAreErrorsAndNeverHandBackABody) {
    struct Case {
        const char* what;
        std::function<void(LevelServer&)> arrange;
        std::string file;
        // The expected HTTP status. A cut-off body expects 0, although the server had begun to
        // answer.
        long status;
    };
    const std::vector<Case> cases = {
        {"missing file", [](LevelServer&) {}, "Game17.so", 404},
        {"server error", [](LevelServer& s) { s.fail("Game16.so", 500); }, "Game16.so", 500},
        {"cut-off body", [](LevelServer& s) { s.cutShort("Game16.so", 1000); }, "Game16.so", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the fault of the case before; otherwise the 500 would still be in force when the
        // cut-off body is tried.
        server_->reset("Game16.so");
        c.arrange(*server_);
        const Outcome outcome = fetch(server_->baseUrl() + c.file);
        EXPECT_FALSE(outcome.body);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->status, c.status);
        EXPECT_FALSE(outcome.error->message.empty());
        // The cut-off case is left out because part of the real file may have arrived, and been
        // reported, before the connection broke.
        if (c.status != 0) {
            EXPECT_TRUE(outcome.progress.empty()) << "an error page is not progress of the file";
        }
    }
}

// An answer past what its kind of download may be, or one that never ends, fails as a network
// failure does: no body, the limit named in the error and told to whoever listens for limits.
TEST_F(HttpTest, ADownloadPastItsLimitsFailsWithNoBodyAndIsTold) {
    std::vector<std::string> told;
    // A client of its own, because the fixture's has no listener for limits. It shares the
    // scheduler, so runUntil must be given this client and not http_.
    Http http(scheduler_, {.limitReached = [&](const std::string& text) { told.push_back(text); }});
    // Limits are a name for messages, a size in bytes and a time in milliseconds. The 300000-byte
    // module breaks a limit of 1000. The slow endless list may grow to 1u << 30 bytes, so that its
    // 300 ms run out first.
    const struct {
        const char* what;
        std::string file;
        std::function<void(LevelServer&)> arrange;
        platform::HttpLimits limits;
        const char* said;
    } cases[] = {
        {"announced too long",
         "Game16.so",
         [](LevelServer&) {},
         {"a module", 1000, 20000},
         "larger than 1000 bytes, the most a module may be"},
        {"endless", "LevelVersionCheck.xml", [](LevelServer& s) { s.endless("LevelVersionCheck.xml", {}); },
         platform::kListDownload, "larger than 1048576 bytes, the most a list may be"},
        {"endless and slow",
         "LevelVersionCheck.xml",
         [](LevelServer& s) { s.endless("LevelVersionCheck.xml", std::chrono::milliseconds(20)); },
         {"a list", 1u << 30, 300},
         "took longer than 300 ms, the longest a list may take"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        c.arrange(*server_);
        Outcome outcome;
        http.getBytes(server_->baseUrl() + c.file, c.limits,
                      {nullptr, [&](Bytes body) { outcome.body = std::move(body); },
                       [&](const HttpError& e) { outcome.error = e; }});
        ASSERT_TRUE(runUntil(scheduler_, http, [&] { return outcome.ended(); }));
        EXPECT_FALSE(outcome.body);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->status, 0);
        EXPECT_NE(outcome.error->message.find(c.said), std::string::npos) << outcome.error->message;
        EXPECT_NE(outcome.error->message.find(c.file), std::string::npos) << outcome.error->message;
        // Told exactly once, with the same text as the error, even if more data was still on its
        // way.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], outcome.error->message);
        server_->reset(c.file);
    }
    // Within its limits the same list comes whole, and nothing is told.
    told.clear();
    Outcome whole;
    // The list is exactly 25 bytes long, so this also shows that the size limit is inclusive.
    http.getBytes(server_->baseUrl() + "LevelVersionCheck.xml", {"a list", 25, 20000},
                  {nullptr, [&](Bytes body) { whole.body = std::move(body); },
                   [&](const HttpError& e) { whole.error = e; }});
    ASSERT_TRUE(runUntil(scheduler_, http, [&] { return whole.ended(); }));
    ASSERT_TRUE(whole.body) << whole.error->message;
    EXPECT_EQ(whole.body->size(), 25u);
    EXPECT_TRUE(told.empty());
}

TEST_F(HttpTest, ConnectionRefusedIsANetworkError) {
    // Taken while the server still exists, since the next line destroys it.
    const std::string url = server_->baseUrl() + "Game16.so";
    server_.reset(); // nobody listens on that port any more
    const Outcome outcome = fetch(url);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->status, 0);
    EXPECT_TRUE(outcome.progress.empty());
}

TEST_F(HttpTest, ReportsOnlyOnLaterTurnsAndNothingAfterCancel) {
    // Keeps the first request unanswered long enough to be cancelled while it is open.
    server_->delay("Game16.so", std::chrono::milliseconds(200));
    int events = 0;
    const auto counting = platform::BytesHandlers{[&](HttpProgress) { ++events; }, [&](Bytes) { ++events; },
                                                  [&](const HttpError&) { ++events; }};
    const auto cancelled =
        http_.getBytes(server_->baseUrl() + "Game16.so", platform::kModuleDownload, counting);
    http_.getBytes("not a url", platform::kModuleDownload, counting); // fails, but not inside this call
    EXPECT_EQ(events, 0);
    http_.cancel(cancelled);
    // The single event is the error for the malformed address; the cancelled request adds none.
    EXPECT_TRUE(runUntil(scheduler_, http_, [&] { return events == 1; }));
    // Waits until the client has nothing left to do, then counts again, so a late report from the
    // cancelled request would be caught.
    EXPECT_TRUE(runUntil(scheduler_, http_, [&] { return !http_.busy(); }));
    EXPECT_EQ(events, 1);
}

// The built-in settings point every address at the reserved .invalid domain: such a request fails
// on the next turn with a clear reason, without a name lookup that could outlive the app.
TEST_F(HttpTest, PlaceholderHostsFailAtOnceWithoutALookup) {
    // The host is matched without regard to case, and with or without the dot that may end a full
    // domain name.
    for (const char* url :
         {"https://levels.example.invalid/levels/Game16.so", "http://INVALID/", "https://a.Invalid./x"}) {
        SCOPED_TRACE(url);
        std::optional<HttpError> error;
        http_.getText(url, platform::kListDownload,
                      {nullptr, nullptr, [&](const HttpError& e) { error = e; }});
        EXPECT_FALSE(error);
        // Runs only the scheduler and never drives the client, so the failure cannot depend on any
        // network work.
        scheduler_.runDue();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->status, 0);
        EXPECT_NE(error->message.find(".invalid domain, never looked up"), std::string::npos)
            << error->message;
        EXPECT_NE(error->message.find(url), std::string::npos) << error->message;
        EXPECT_FALSE(http_.busy());
    }
}

} // namespace
