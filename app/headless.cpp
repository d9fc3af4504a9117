#include "app/desktop.h"
#include "app/harness/harness.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace app {

namespace {

// A fresh app-storage folder for one headless run, removed afterwards: scripts start from a clean
// install and never touch the player's saves unless --data-dir says so.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "escape-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        if (!path_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(path_, ec);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

bool readAll(const std::string& file, std::string& text) {
    if (file == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        text = all.str();
        return true;
    }
    // A folder opens like a file and reads as nothing: a script of no commands that passes.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

} // namespace

int runHeadless(const Options& options, const GameFactory& game) {
    std::string scriptText;
    if (!options.scriptFile.empty() && !readAll(options.scriptFile, scriptText)) {
        std::error_code ec;
        const char* why = std::filesystem::is_directory(options.scriptFile, ec) ? "it is a folder, not a file"
                          : std::filesystem::exists(options.scriptFile, ec)     ? "it cannot be read"
                                                                                : "there is no such file";
        std::fprintf(stderr, "escape: cannot read the script %s: %s\n", options.scriptFile.c_str(), why);
        return kExitBadArguments;
    }
    std::optional<TemporaryFolder> scratch;
    CoreOptions coreOptions{options.dataDir, options.settingsFile};
    if (coreOptions.dataDir.empty()) {
        // App storage one level down, so the stand-ins' device folder beside it goes with it too.
        scratch.emplace();
        if (scratch->path().empty()) {
            std::fprintf(stderr, "escape: cannot make a temporary folder for app storage (try --data-dir)\n");
            return kExitFailed;
        }
        coreOptions.dataDir = scratch->path() + "/data";
    }
    int code = kExitOk;
    SDL_Init(0); // for the screenshots' software renderer and the quit below
    {
        Harness harness(game, coreOptions);
        if (!reportProblems(harness.core())) {
            code = kExitBadArguments;
        } else if (!options.scriptFile.empty()) {
            const std::string name = options.scriptFile == "-" ? "stdin" : options.scriptFile;
            const Harness::Outcome outcome = harness.run(parseScript(scriptText, name), std::cout, std::cerr);
            code = outcome.passed() ? kExitOk : kExitFailed;
        }
        if (!options.screenshotFile.empty() && harness.core().problems().empty()) {
            if (const std::string error = harness.screenshot(options.screenshotFile); !error.empty()) {
                std::fprintf(stderr, "escape: %s\n", error.c_str());
                code = kExitFailed;
            }
        }
        // Told on standard error when it happened; without a script it still fails the run.
        if (const platform::Storage* storage = harness.core().storage();
            storage != nullptr && !storage->firstWriteFailure().empty() && code == kExitOk) {
            code = kExitFailed;
        }
    }
    SDL_Quit();
    return code;
}

} // namespace app
