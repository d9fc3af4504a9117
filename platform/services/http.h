// HTTP GET of text and bytes on libcurl's multi interface. Transfers run without blocking the one
// thread: a scheduler interval pumps them, and progress, completion and errors are reported from those
// pumps, never inside the call that started the request.
#pragma once

#include "platform/runtime/scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

struct HttpProgress {
    std::uint64_t loaded = 0;
    std::uint64_t total = 0; // 0 while the server has not said how long the body is
};

struct HttpError {
    long status = 0; // the HTTP status of a non-2xx answer; 0 when no answer came (network failure)
    std::string message;
};

template <class Body> struct HttpHandlers {
    std::function<void(HttpProgress)> progress;
    std::function<void(Body)> complete;
    std::function<void(const HttpError&)> error;
};
using TextHandlers = HttpHandlers<std::string>;
using BytesHandlers = HttpHandlers<Bytes>;

using HttpRequestId = std::uint32_t; // 0 is never a live request

// What one download may take: the body it may grow to and the real time the whole transfer may last.
// A download that passes either fails as a network failure does, with no body handed back.
struct HttpLimits {
    const char* what; // the kind of download, in the words of a message ("a module")
    std::uint64_t maxBytes;
    Millis totalTime;
};
// A level or promotion module: far above any packaged one, far below the memory of a phone.
inline constexpr HttpLimits kModuleDownload{"a module", 64u << 20, 15 * 60 * 1000};
// A detached signature is 64 bytes; a little room for a server that adds a line end.
inline constexpr HttpLimits kSignatureDownload{"a signature", 1024, 2 * 60 * 1000};
// The XML lists (level versions, offers, promotion) and the connectivity probe.
inline constexpr HttpLimits kListDownload{"a list", 1u << 20, 2 * 60 * 1000};

struct HttpTransfer;

class Http {
public:
    struct Options {
        // Slow mobile links need a long time to connect; the whole transfer is bounded by the limits
        // of each request.
        Millis connectTimeout = 60000;
        Millis pollInterval = 10;
        // Told of every download stopped by its limits (the error handler hears of it too).
        std::function<void(const std::string&)> limitReached;
    };

    explicit Http(Scheduler& scheduler) : Http(scheduler, Options{}) {}
    Http(Scheduler& scheduler, Options options);
    ~Http(); // abandons every transfer without reporting
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Only a 2xx answer completes; anything else, and every network failure, is an error. Progress
    // is only reported for the body of a 2xx answer.
    HttpRequestId getText(const std::string& url, const HttpLimits& limits, TextHandlers handlers);
    HttpRequestId getBytes(const std::string& url, const HttpLimits& limits, BytesHandlers handlers);
    // Harmless for unknown or finished ids; nothing is reported for a cancelled request.
    void cancel(HttpRequestId id);

    bool busy() const { return !transfers_.empty(); }
    // Waits in real time, at most maxWait ms, until a transfer has something to do. The driver of
    // the scheduler calls it between advances so that waiting for the network does not spin.
    void waitForActivity(Millis maxWait);

private:
    HttpRequestId start(const std::string& url, const HttpLimits& limits, HttpHandlers<std::string> handlers);
    void pump();

    Scheduler& scheduler_;
    Options options_;
    void* multi_ = nullptr; // CURLM, kept out of this header
    HttpRequestId lastId_ = 0;
    std::unordered_map<HttpRequestId, std::unique_ptr<HttpTransfer>> transfers_;
    TimerId pumpTimer_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform
