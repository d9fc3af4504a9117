#include "platform/services/http.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <string_view>
#include <utility>

namespace platform {

struct HttpTransfer {
    HttpRequestId id = 0;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
    std::string body;
    HttpHandlers<std::string> handlers;
    HttpProgress reported;
    HttpLimits limits{"", 0, 0};
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* multiOf(void* multi) {
    return static_cast<CURLM*>(multi);
}

void initialiseCurlOnce() {
    struct Global {
        Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Global() { curl_global_cleanup(); }
    };
    static Global global;
}

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    if (size * count > transfer->limits.maxBytes - transfer->body.size()) {
        transfer->tooLarge = true;
        return 0; // ends the transfer with a write error
    }
    transfer->body.append(data, size * count);
    return size * count;
}

long statusOf(CURL* easy) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

bool successful(long status) {
    return status >= 200 && status < 300;
}

// The reserved .invalid domain never resolves: the built-in settings use it for every address until
// a settings file says where, so such a request fails without asking DNS.
bool placeholderHost(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return false; // libcurl reports a malformed address itself
    }
    std::string name(host);
    curl_free(host);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!name.empty() && name.back() == '.') {
        name.pop_back();
    }
    constexpr std::string_view kReserved = ".invalid";
    return name == kReserved.substr(1) || name.ends_with(kReserved);
}

// What stopped a download at its limits, or "" when something else ended it.
std::string limitMessage(const HttpTransfer& transfer, CURLcode code, Millis connectTimeout) {
    std::string url;
    if (char* effective = nullptr;
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective) {
        url = effective;
    }
    const std::string kind = transfer.limits.what;
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return "the download of " + url + " was stopped: it is larger than " +
               std::to_string(transfer.limits.maxBytes) + " bytes, the most " + kind + " may be";
    }
    // The same code ends a connection that never came about, which has a limit of its own.
    curl_off_t connected = 0;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_CONNECT_TIME_T, &connected);
    if (code == CURLE_OPERATION_TIMEDOUT && (connected > 0 || transfer.limits.totalTime <= connectTimeout)) {
        return "the download of " + url + " was stopped: it took longer than " +
               std::to_string(transfer.limits.totalTime) + " ms, the longest " + kind + " may take";
    }
    return {};
}

} // namespace

Http::Http(Scheduler& scheduler, Options options) : scheduler_(scheduler), options_(options) {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
}

Http::~Http() {
    *alive_ = false;
    scheduler_.cancel(pumpTimer_);
    for (auto& [id, transfer] : transfers_) {
        curl_multi_remove_handle(multiOf(multi_), transfer->easy.get());
    }
    transfers_.clear();
    if (multi_ != nullptr) {
        curl_multi_cleanup(multiOf(multi_));
    }
}

HttpRequestId Http::getText(const std::string& url, const HttpLimits& limits, TextHandlers handlers) {
    return start(url, limits, std::move(handlers));
}

HttpRequestId Http::getBytes(const std::string& url, const HttpLimits& limits, BytesHandlers handlers) {
    HttpHandlers<std::string> text{std::move(handlers.progress), nullptr, std::move(handlers.error)};
    if (handlers.complete) {
        text.complete = [complete = std::move(handlers.complete)](std::string body) {
            complete(Bytes(body.begin(), body.end()));
        };
    }
    return start(url, limits, std::move(text));
}

HttpRequestId Http::start(const std::string& url, const HttpLimits& limits,
                          HttpHandlers<std::string> handlers) {
    do {
        ++lastId_;
    } while (lastId_ == 0 || transfers_.count(lastId_) != 0);
    const HttpRequestId id = lastId_;

    auto transfer = std::make_unique<HttpTransfer>();
    transfer->id = id;
    transfer->handlers = std::move(handlers);
    transfer->limits = limits;
    transfer->easy.reset(curl_easy_init());
    CURL* easy = transfer->easy.get();
    const char* refused = nullptr;
    if (easy == nullptr || multi_ == nullptr) {
        refused = "the HTTP transfer could not be set up";
    } else if (placeholderHost(url)) {
        refused = "placeholder address on the reserved .invalid domain, never looked up (the settings "
                  "file sets the real one)";
    }
    if (refused != nullptr) {
        // Reported like any other failure, on a later turn.
        auto error = transfer->handlers.error;
        scheduler_.post(
            [error, message = std::string(refused) + ": " + url, alive = std::weak_ptr<bool>(alive_)] {
                if (!alive.expired() && error) {
                    error(HttpError{0, message});
                }
            },
            this);
        return id;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Abandoning a transfer (a cancel, the exit) must not wait for a name lookup still running.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTime));
    // Refused at once when the answer announces more; the write callback holds the line otherwise.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(multiOf(multi_), easy);
    transfers_.emplace(id, std::move(transfer));

    if (pumpTimer_ == 0) {
        pumpTimer_ = scheduler_.every(
            options_.pollInterval, [this] { pump(); }, this);
    }
    return id;
}

void Http::cancel(HttpRequestId id) {
    const auto found = transfers_.find(id);
    if (found == transfers_.end()) {
        return;
    }
    curl_multi_remove_handle(multiOf(multi_), found->second->easy.get());
    transfers_.erase(found);
    if (transfers_.empty()) {
        scheduler_.cancel(pumpTimer_);
        pumpTimer_ = 0;
    }
}

void Http::waitForActivity(Millis maxWait) {
    if (busy() && maxWait > 0) {
        curl_multi_poll(multiOf(multi_), nullptr, 0, static_cast<int>(maxWait), nullptr);
    }
}

void Http::pump() {
    int running = 0;
    curl_multi_perform(multiOf(multi_), &running);

    // Gather first, hand over afterwards: a handler may cancel or start requests.
    std::vector<std::pair<HttpRequestId, HttpProgress>> progress;
    for (const auto& [id, transfer] : transfers_) {
        if (!successful(statusOf(transfer->easy.get())) || transfer->body.empty()) {
            continue;
        }
        curl_off_t length = -1;
        curl_easy_getinfo(transfer->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        const HttpProgress now{transfer->body.size(), length > 0 ? static_cast<std::uint64_t>(length) : 0};
        if (now.loaded != transfer->reported.loaded || now.total != transfer->reported.total) {
            transfer->reported = now;
            progress.emplace_back(id, now);
        }
    }
    std::sort(progress.begin(), progress.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<std::pair<HttpRequestId, CURLcode>> done;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        char* user = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &user);
        done.emplace_back(reinterpret_cast<HttpTransfer*>(user)->id, message->data.result);
    }

    const std::weak_ptr<bool> alive = alive_;
    for (const auto& [id, now] : progress) {
        const auto found = transfers_.find(id);
        if (found == transfers_.end() || !found->second->handlers.progress) {
            continue;
        }
        auto handler = found->second->handlers.progress;
        handler(now);
        if (alive.expired()) {
            return;
        }
    }
    for (const auto& [id, code] : done) {
        const auto found = transfers_.find(id);
        if (found == transfers_.end()) {
            continue;
        }
        std::unique_ptr<HttpTransfer> transfer = std::move(found->second);
        transfers_.erase(found);
        curl_multi_remove_handle(multiOf(multi_), transfer->easy.get());
        const long status = statusOf(transfer->easy.get());
        if (code == CURLE_OK && successful(status)) {
            if (transfer->handlers.complete) {
                transfer->handlers.complete(std::move(transfer->body));
            }
        } else {
            HttpError error;
            if (const std::string limit = limitMessage(*transfer, code, options_.connectTimeout);
                !limit.empty()) {
                error.message = limit;
                if (options_.limitReached) {
                    options_.limitReached(limit);
                }
            } else if (code != CURLE_OK) {
                error.message =
                    transfer->errorText[0] != '\0' ? transfer->errorText : curl_easy_strerror(code);
            } else {
                error.status = status;
                error.message = "HTTP status " + std::to_string(status);
            }
            if (transfer->handlers.error) {
                transfer->handlers.error(error);
            }
        }
        if (alive.expired()) {
            return;
        }
    }
    if (transfers_.empty() && pumpTimer_ != 0) {
        scheduler_.cancel(pumpTimer_);
        pumpTimer_ = 0;
    }
}

} // namespace platform
