/*
 * Answers each request on httplib's threads by looking up the behaviour set for the file name,
 * then applying it to the file's bytes. Tests change behaviours and read request counts from their
 * own thread, so both maps and the stop flag are guarded by one mutex. The constructor returns
 * only once the server is running. The destructor wakes handlers that are still waiting before it
 * joins the listening thread.
 */
#include "tests/support/level_server.h"

#include <fstream>
#include <httplib.h>
#include <iterator>
#include <stdexcept>

namespace test_support {

namespace {

// The flag tells a missing file from an empty one, since both give an empty string.
std::string readFile(const std::filesystem::path& path, bool& found) {
    std::ifstream in(path, std::ios::binary);
    found = static_cast<bool>(in);
    return found ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
}

} // namespace

LevelServer::LevelServer(std::filesystem::path folder)
    : folder_(std::move(folder)), server_(std::make_unique<httplib::Server>()) {
    // One request per connection, so an idle kept-open connection does not occupy a worker thread.
    server_->set_keep_alive_max_count(1);
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // "/Game20.so" becomes "Game20.so", and a bare "/" gives an empty name.
        const std::string name = request.path.size() > 1 ? request.path.substr(1) : std::string();
        const Behaviour behaviour = behaviourOf(name);
        if (behaviour.delay.count() > 0 && !waitOrStop(behaviour.delay)) {
            response.status = 503;
            return;
        }
        // Comes after the delay, so a file can be both late and failing. A set status wins over
        // wrong bytes, an endless body and a cut.
        if (behaviour.status != 0) {
            response.status = behaviour.status;
            response.set_content("failing on purpose", "text/plain");
            return;
        }
        bool found = false;
        // A name containing ".." is never looked up on disk: found stays false and the answer is
        // 404.
        std::string body =
            name.find("..") == std::string::npos ? readFile(folder_ / name, found) : std::string();
        if (!found) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        // XOR with a non-zero mask always changes the byte, and the length stays the same. An
        // empty body has no byte to change.
        if (behaviour.wrongBytes && !body.empty()) {
            body[body.size() / 2] = static_cast<char>(body[body.size() / 2] ^ 0x5a);
        }
        if (behaviour.endless) {
            // The provider runs after this handler has returned, so it owns the body and a copy of
            // the pause.
            response.set_chunked_content_provider(
                "application/octet-stream", [this, body = std::move(body), pause = behaviour.pause](
                                                std::size_t offset, httplib::DataSink& sink) {
                    if (offset > 0 && pause.count() > 0 && !waitOrStop(pause)) {
                        return false;
                    }
                    {
                        // With a pause of zero waitOrStop is not called, so the flag is read here
                        // as well. Otherwise an endless answer would keep going while the server
                        // shuts down.
                        std::lock_guard lock(mutex_);
                        if (stopping_) {
                            return false;
                        }
                    }
                    static const std::string kFiller(4096, ' ');
                    return offset == 0 ? sink.write(body.data(), body.size())
                                       : sink.write(kFiller.data(), kFiller.size());
                });
            return;
        }
        if (behaviour.cut) {
            // The size is taken before the body is moved into the provider. With 100 bytes and a
            // cut at 10, the header announces 100 and 10 are sent; a cut beyond the end is lowered
            // to the full size.
            const std::size_t full = body.size();
            const std::size_t cutAt = std::min(behaviour.cutAt, full);
            response.set_content_provider(
                full, "application/octet-stream",
                [body = std::move(body), cutAt](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset < cutAt) {
                        sink.write(body.data() + offset, cutAt - offset);
                    }
                    return false; // drops the connection with the body unfinished
                });
            return;
        }
        response.set_content(body, "application/octet-stream");
    });
    // Binding comes before the thread starts, so the port is known and a failure can be thrown
    // from the constructor.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("the test level server could not bind a port");
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LevelServer::~LevelServer() {
    {
        // Setting the flag under the mutex means a handler about to wait cannot miss it. Sleeping
        // handlers must be woken before the join, or it would last as long as their delays.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    server_->stop();
    thread_.join();
}

std::string LevelServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void LevelServer::delay(const std::string& name, std::chrono::milliseconds wait) {
    std::lock_guard lock(mutex_);
    // The first use of a name creates a default entry. Later calls add to it, so behaviours
    // combine until reset.
    behaviours_[name].delay = wait;
}

void LevelServer::fail(const std::string& name, int status) {
    std::lock_guard lock(mutex_);
    behaviours_[name].status = status;
}

void LevelServer::cutShort(const std::string& name, std::size_t bytes) {
    std::lock_guard lock(mutex_);
    behaviours_[name].cut = true;
    behaviours_[name].cutAt = bytes;
}

void LevelServer::endless(const std::string& name, std::chrono::milliseconds pause) {
    std::lock_guard lock(mutex_);
    behaviours_[name].endless = true;
    behaviours_[name].pause = pause;
}

void LevelServer::serveWrongBytes(const std::string& name) {
    std::lock_guard lock(mutex_);
    behaviours_[name].wrongBytes = true;
}

void LevelServer::reset(const std::string& name) {
    std::lock_guard lock(mutex_);
    // Only the behaviour goes; the request count keeps running.
    behaviours_.erase(name);
}

int LevelServer::requests(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto found = requests_.find(name);
    return found == requests_.end() ? 0 : found->second;
}

// Counts the request and copies the behaviour under one lock. The copy lets the handler work
// without the mutex while a test changes the entry.
LevelServer::Behaviour LevelServer::behaviourOf(const std::string& name) {
    std::lock_guard lock(mutex_);
    ++requests_[name];
    const auto found = behaviours_.find(name);
    return found == behaviours_.end() ? Behaviour{} : found->second;
}

bool LevelServer::waitOrStop(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    // True when the full time has passed, false when the server is stopping, at once if it already
    // was. The mutex is released during the wait, so other requests go on.
    return !stopped_.wait_for(lock, wait, [this] { return stopping_; });
}

} // namespace test_support
