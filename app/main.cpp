// The game's entry point: reads the command line and runs the window or the headless runner.
#include "app/options.h"

#include <cstdio>

int main(int argc, char** argv) {
    const app::ParsedOptions parsed = app::parseOptions(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "escape: %s (try --help)\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.help) {
        std::fputs(app::usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("escape %s\n", GAME_VERSION);
        return 0;
    }
    std::printf("escape %s: the game window is not built yet.\n", GAME_VERSION);
    return 0;
}
