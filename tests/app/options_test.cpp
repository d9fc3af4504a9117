/*
 * Feeds argument lists to app::parseOptions and checks the two outcomes callers rely on: filled
 * options, or no options and an exact error message.
 */
#include "app/options.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Puts a program name in front, since the parser reads its arguments from index 1, as with main's
// argv. The by-value vector lets the insert leave a caller's table row unchanged.
app::ParsedOptions parse(std::vector<const char*> args) {
    args.insert(args.begin(), "escape");
    return app::parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(Options, ReadsEveryOptionInBothSpellings) {
    const auto parsed = parse({"--headless", "--data-dir", "/tmp/d", "--settings=s.json", "--script", "a.txt",
                               "--screenshot=out.png"});
    // Stops here on failure, because the lines below dereference the options.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->dataDir, "/tmp/d");
    EXPECT_EQ(parsed.options->settingsFile, "s.json");
    EXPECT_EQ(parsed.options->scriptFile, "a.txt");
    EXPECT_EQ(parsed.options->screenshotFile, "out.png");

    const auto none = parse({});
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->headless); // the window
}

TEST(Options, BadArgumentsSayWhatIsWrong) {
    // The repeated --script row also passes --headless, so the duplicate is its only mistake and
    // the --needs-headless message cannot apply.
    const struct {
        std::vector<const char*> args;
        std::string error;
    } cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"level3"}, "unexpected argument 'level3'"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--settings="}, "--settings needs a non-empty value"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--headless", "--script", "a", "--script", "b"}, "--script is given twice"},
        {{"--script", "a.txt"}, "--script needs --headless"},
        {{"--screenshot", "a.png"}, "--screenshot needs --headless"},
        {{"--headless"}, "--headless needs --script FILE or --screenshot FILE"},
    };
    for (const auto& c : cases) {
        const auto parsed = parse(c.args);
        EXPECT_FALSE(parsed.options) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

} // namespace
