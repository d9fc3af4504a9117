/*
 * Feeds script text to the parser and checks the commands and errors that come back, without
 * running any of them. The tests cover each command kind, the line numbers given to commands and
 * errors, and the bounds on numbers. The last one ties the parser to its documentation: the usage
 * texts it reports must also stand in the README and in the program's help.
 */
#include "app/harness/script.h"
#include "app/options.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using app::CommandKind;

// The text has 15 lines, one a comment and one blank, which leaves 13 commands. It also mixes in
// indentation, trailing spaces and a Windows line end, none of which may end up in an argument.
TEST(ScriptParser, ReadsEveryCommandKindAndSkipsCommentsAndBlankLines) {
    const auto script = app::parseScript("# a comment\n"
                                         "click menu.play\n"
                                         "\n"
                                         "  down a.b  \r\n"
                                         "up a.b\n"
                                         "drag inv.i1 room.door\n"
                                         "wait 0\n"
                                         "frames 24\n"
                                         "background\n"
                                         "foreground\n"
                                         "back\n"
                                         "set setting:serverURL http://127.0.0.1:9/levels/\n"
                                         "print frame:menu\n"
                                         "expect text:menu.title Hello, world  \n"
                                         "screenshot out dir/shot 1.png",
                                         "t.txt");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(script.errors.empty()) << script.errors.front().message;
    ASSERT_EQ(script.commands.size(), 13u);
    const CommandKind kinds[] = {CommandKind::Click,      CommandKind::Down,       CommandKind::Up,
                                 CommandKind::Drag,       CommandKind::Wait,       CommandKind::Frames,
                                 CommandKind::Background, CommandKind::Foreground, CommandKind::Back,
                                 CommandKind::Set,        CommandKind::Print,      CommandKind::Expect,
                                 CommandKind::Screenshot};
    for (std::size_t i = 0; i < script.commands.size(); ++i) {
        EXPECT_EQ(script.commands[i].kind, kinds[i]) << i;
    }
    EXPECT_EQ(script.commands[0].line, 2);
    EXPECT_EQ(script.commands[1].args, std::vector<std::string>{"a.b"});
    EXPECT_EQ(script.commands[3].args, (std::vector<std::string>{"inv.i1", "room.door"}));
    EXPECT_EQ(script.commands[5].number, 24);
    EXPECT_EQ(script.commands[9].args,
              (std::vector<std::string>{"setting:serverURL", "http://127.0.0.1:9/levels/"}));
    // Only the first space after the command word separates the arguments. The expected text keeps
    // its inner space but loses the two at its end.
    EXPECT_EQ(script.commands[11].args, (std::vector<std::string>{"text:menu.title", "Hello, world"}));
    // A screenshot takes the rest of the line as one path, spaces included, where drag splits its
    // line in two.
    EXPECT_EQ(script.commands[12].args, std::vector<std::string>{"out dir/shot 1.png"});
    // The last line has no line break after it and must still be read.
    EXPECT_EQ(script.commands[12].line, 15);
}

// The parser does not stop at the first bad line: the first 11 lines give one error each, and the
// valid wait after them still becomes a command.
TEST(ScriptParser, ReportsEveryBadLineWithItsNumber) {
    const auto script = app::parseScript("clik a\n"
                                         "click\n"
                                         "click a b\n"
                                         "drag a\n"
                                         "wait -5\n"
                                         "wait 10ms\n"
                                         "frames 0\n"
                                         "back now\n"
                                         "expect frame:a\n"
                                         "print\n"
                                         "screenshot\n"
                                         "wait 5\n",
                                         "bad.txt");
    ASSERT_EQ(script.errors.size(), 11u);
    for (std::size_t i = 0; i < script.errors.size(); ++i) {
        // The bad lines stand first and without gaps, so error i belongs to line i + 1.
        EXPECT_EQ(script.errors[i].line, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(script.errors[0].message, "unknown command 'clik'");
    EXPECT_EQ(script.errors[3].message, "usage: drag FROM TO");
    EXPECT_EQ(script.commands.size(), 1u);
}

// A number past what the clock and the frame count hold is refused, never wrapped or cut down.
TEST(ScriptParser, WaitsAndFrameCountsAreTakenOnlyWithinTheirBounds) {
    // The limit is 2147483647, the largest signed 32-bit value, tried together with the number
    // just past it. The longer ones catch other slips: 99999999999999999999 does not fit even 64
    // bits, and 4294967297 is 2^32 + 1, which cut to 32 bits would pass as a harmless 1.
    const struct {
        std::string line;
        bool taken;
    } cases[] = {
        {"wait 0", true},
        {"wait 2147483647", true},
        {"wait 2147483648", false},
        {"wait 9223372036854775807", false},
        {"wait 99999999999999999999", false},
        {"frames 1", true},
        {"frames 2147483647", true},
        {"frames 2147483648", false},
        {"frames 4294967297", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const app::Script script = app::parseScript(c.line, "t");
        EXPECT_EQ(script.errors.empty(), c.taken);
        if (c.taken) {
            ASSERT_EQ(script.commands.size(), 1u);
            // Compared as text with the digits after the space, so a number that was changed on
            // the way in would show.
            EXPECT_EQ(std::to_string(script.commands[0].number), c.line.substr(c.line.find(' ') + 1));
        } else {
            EXPECT_NE(script.errors[0].message.find("to 2147483647"), std::string::npos)
                << script.errors[0].message;
        }
    }
}

TEST(ScriptParser, TheReadmeAndHelpGiveEveryCommandAsTheParserTakesIt) {
    // If the file cannot be opened the text is empty, and the searches below then fail.
    std::ifstream readme(std::string(GAME_SOURCE_DIR) + "/README.md");
    const std::string text((std::istreambuf_iterator<char>(readme)), std::istreambuf_iterator<char>());
    for (const app::CommandKind kind :
         {app::CommandKind::Click, app::CommandKind::Down, app::CommandKind::Up, app::CommandKind::Drag,
          app::CommandKind::Wait, app::CommandKind::Frames, app::CommandKind::Background,
          app::CommandKind::Foreground, app::CommandKind::Back, app::CommandKind::Set,
          app::CommandKind::Print, app::CommandKind::Expect, app::CommandKind::Screenshot}) {
        // The word alone: commands that take something answer with their usage.
        const std::string word(app::commandName(kind));
        // For drag this gives the error "usage: drag FROM TO", which becomes "drag FROM TO" below.
        // A command without arguments, such as back, parses cleanly, and its usage is the word
        // itself.
        const app::Script alone = app::parseScript(word, "t");
        std::string usage = alone.errors.empty() ? word : alone.errors[0].message;
        // Drops a remark in brackets after the usage. Where there is none, find returns npos and
        // substr keeps the whole string.
        usage = usage.substr(0, usage.find(" ("));
        if (usage.starts_with("usage: ")) {
            usage = usage.substr(7);
        }
        // The README must have the usage between backquotes, so a mention of the word in running
        // text does not count; the help needs only the plain text.
        EXPECT_NE(text.find("`" + usage + "`"), std::string::npos) << usage;
        EXPECT_NE(app::usageText().find(usage), std::string::npos) << usage;
    }
}

} // namespace
