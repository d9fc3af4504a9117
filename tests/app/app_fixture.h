// Shared helpers of the front-end tests: a scratch app-storage folder and a script run against the
// demo scene.
#pragma once

#include "app/game.h"
#include "app/harness/harness.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

namespace apptest {

// Owns one uniquely named temporary folder and deletes it with its contents at the end of the
// scope. Copying is off because two owners would remove the same folder.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "escape-test-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so pattern then holds the real name; on
        // failure the path stays empty.
        path_ = mkdtemp(pattern.data()) ? pattern : std::string{};
    }
    ~ScratchFolder() {
        // With an error_code, a failed removal is not thrown out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct ScriptRun {
    app::Harness::Outcome outcome;
    std::string out;
    std::string err;
};

inline ScriptRun playDemo(const std::string& text, const std::string& dataDir) {
    app::Harness harness(app::createDemo, app::CoreOptions{dataDir, {}});
    std::ostringstream out;
    std::ostringstream err;
    ScriptRun run;
    run.outcome = harness.run(app::parseScript(text, "t.txt"), out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

} // namespace apptest
