/*
 * Turns the command line into an Options value or a single line of error text, and holds the help
 * text. parseOptions walks the arguments once: options that take a value are looked up in a table
 * that pairs each name with the Options member it fills, and the plain switches are compared by
 * hand. Rules that involve several options are checked after the walk, so the order of the
 * arguments does not matter to them. Nothing is printed or opened here.
 */
#include "app/options.h"

#include <array>
#include <string_view>

namespace app {

namespace {

struct ValueOption {
    std::string_view name;
    std::string Options::*field;
};

// A new row is all the parser needs for another option with a value, provided its member is a
// string that starts out empty; the help text is separate and must be extended by hand.
constexpr std::array kValueOptions{
    ValueOption{"--data-dir", &Options::dataDir},
    ValueOption{"--settings", &Options::settingsFile},
    ValueOption{"--script", &Options::scriptFile},
    ValueOption{"--screenshot", &Options::screenshotFile},
};

} // namespace

std::string usageText() {
    return "usage: escape [options]\n"
           "\n"
           "Without options the game opens its window (1280x720, F11 toggles full screen).\n"
           "\n"
           "  --data-dir DIR      app storage folder (save files); default: the user's data folder,\n"
           "                      or a fresh temporary folder when headless\n"
           "  --settings FILE     settings file (JSON) over the built-in defaults\n"
           "  --headless          run without a window on a virtual clock\n"
           "  --script FILE       headless: play the script FILE ('-' reads standard input)\n"
           "  --screenshot FILE   headless: save the stage as a PNG at the end\n"
           "  --help              show this text\n"
           "  --version           show the version\n"
           "\n"
           "A script has one command a line ('#' starts a comment line):\n"
           "  click PATH | down PATH | up PATH | drag FROM TO     PATH: dotted instance path from the stage\n"
           "  wait MS | frames N | background | foreground | back\n"
           "  set NAME VALUE          a stand-in behaviour or a setting\n"
           "  print QUERY | expect QUERY VALUE | screenshot FILE\n"
           "QUERY: exists:PATH visible:PATH frame:PATH label:PATH text:PATH children:PATH dump:PATH\n"
           "       sounds services[:PREFIX] setting:KEY behaviour:NAME save:FILE, and the shell's:\n"
           "       field:NAME (a shell field; field: alone lists all) file:FILE (as save:) advert\n"
           "The shell's main screen is MainScreen (e.g. label:MainScreen). While the advert stand-in shows\n"
           "an advert, advertOverlay covers the stage from the next frame on: click advertOverlay.close.\n"
           "Each print writes one JSON line; a summary line ends the run. Exit status: 0 passed; 1 a script\n"
           "error, a failed expect or a save that could not be written; 2 bad arguments (an unknown option,\n"
           "a missing, unreadable or wrong --script, --settings or --data-dir); 3 no display for the "
           "window.\n";
}

ParsedOptions parseOptions(int argc, const char* const* argv) {
    Options options;
    auto fail = [](std::string text) { return ParsedOptions{std::nullopt, std::move(text)}; };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only the first '=' splits, so --settings=a=b gives the name --settings and the value
        // a=b. Arguments without the two leading dashes are left whole.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        bool matched = false;
        for (const auto& option : kValueOptions) {
            if (name != option.name) {
                continue;
            }
            matched = true;
            std::string_view value;
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < argc) {
                // The next argument is taken whatever it looks like, which lets '--script -' name
                // standard input; the increment keeps the loop from reading it again as an option.
                value = argv[++i];
            } else {
                return fail(std::string(name) + " needs a value");
            }
            // An empty string in Options means not given, so an empty value has to be refused; the
            // check for a repeated option below relies on this too.
            if (value.empty()) {
                return fail(std::string(name) + " needs a non-empty value");
            }
            if (!(options.*option.field).empty()) {
                return fail(std::string(name) + " is given twice");
            }
            options.*option.field = std::string(value);
        }
        if (matched) {
            continue;
        }
        // Reached only by arguments outside the value table, so --headless=1 stops here instead of
        // being compared with the switches below.
        if (inlineValue) {
            return fail("option " + std::string(name) + " takes no value");
        }
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg.starts_with("-")) {
            return fail("unknown option '" + std::string(arg) + "'");
        } else {
            return fail("unexpected argument '" + std::string(arg) + "'");
        }
    }
    // --help and --version lift the rules on combinations, so '--script x --help' is accepted.
    if (!options.headless && !options.help && !options.version) {
        if (!options.scriptFile.empty()) {
            return fail("--script needs --headless");
        }
        if (!options.screenshotFile.empty()) {
            return fail("--screenshot needs --headless");
        }
    }
    // A headless run must have something to play or to save: --headless with only --data-dir
    // fails, while '--headless --screenshot a.png' passes without a script.
    if (options.headless && options.scriptFile.empty() && options.screenshotFile.empty() && !options.help &&
        !options.version) {
        return fail("--headless needs --script FILE or --screenshot FILE");
    }
    return ParsedOptions{options, {}};
}

} // namespace app
