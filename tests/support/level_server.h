// A loopback HTTP server for tests: serves the files of one folder on 127.0.0.1 at a free port and can
// be told, per file, to answer late, fail with a status, cut the body short or serve wrong bytes.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace test_support {

class LevelServer {
public:
    explicit LevelServer(std::filesystem::path folder);
    ~LevelServer();
    LevelServer(const LevelServer&) = delete;
    LevelServer& operator=(const LevelServer&) = delete;

    // "http://127.0.0.1:<port>/": file names are appended as they are.
    std::string baseUrl() const;
    int port() const { return port_; }

    // Behaviours by file name (the path without its leading slash; a query is ignored).
    void delay(const std::string& name, std::chrono::milliseconds wait);
    void fail(const std::string& name, int status);
    void cutShort(const std::string& name, std::size_t bytes); // announces the full length, sends fewer
    void serveWrongBytes(const std::string& name);             // same length, one byte changed
    // An answer without a length that never ends: the file's bytes, then more, a chunk after each pause.
    void endless(const std::string& name, std::chrono::milliseconds pause);
    void reset(const std::string& name);

    int requests(const std::string& name) const;

private:
    struct Behaviour {
        std::chrono::milliseconds delay{0};
        int status = 0;
        std::size_t cutAt = 0;
        bool cut = false;
        bool wrongBytes = false;
        bool endless = false;
        std::chrono::milliseconds pause{0};
    };

    Behaviour behaviourOf(const std::string& name);
    bool waitOrStop(std::chrono::milliseconds wait);

    std::filesystem::path folder_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, Behaviour> behaviours_;
    std::map<std::string, int> requests_;
};

} // namespace test_support
