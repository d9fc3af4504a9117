// The game's entry point: reads the command line and runs the window or the headless runner.
#include "app/desktop.h"
#include "app/game.h"
#include "app/options.h"

#include <cstdio>

int main(int argc, char** argv) {
    const app::ParsedOptions parsed = app::parseOptions(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "escape: %s (try --help)\n", parsed.error.c_str());
        return app::kExitBadArguments;
    }
    const app::Options& options = *parsed.options;
    if (options.help) {
        std::fputs(app::usageText().c_str(), stdout);
        return app::kExitOk;
    }
    if (options.version) {
        std::printf("escape %s\n", GAME_VERSION);
        return app::kExitOk;
    }
    return options.headless ? app::runHeadless(options, app::createGame)
                            : app::runWindow(options, app::createWindowGame);
}
