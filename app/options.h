// The game's command line: which front-end to run and where its files live.
#pragma once

#include <optional>
#include <string>

namespace app {

struct Options {
    std::string dataDir;      // app storage; empty: the default place
    std::string settingsFile; // settings JSON; empty: built-in defaults
    std::string scriptFile;   // headless script, "-" for standard input
    std::string screenshotFile;
    bool headless = false;
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    std::optional<Options> options; // set on success
    std::string error;              // one line saying what is wrong, when options is empty
};

ParsedOptions parseOptions(int argc, const char* const* argv);

std::string usageText();

} // namespace app
