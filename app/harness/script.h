// Scripts for the headless runner: one command a line, '#' starts a comment line.
//
//   click PATH        down and up at the centre of PATH (a dotted instance path from the stage)
//   down PATH / up PATH
//   drag FROM TO      down on FROM, move, up over TO
//   wait MS           move the clock on (MS up to 2147483647)
//   frames N          let N stage frames pass (N from 1 to 2147483647)
//   background / foreground / back
//   set NAME VALUE    a stand-in's behaviour or a setting
//   print QUERY       one JSON line with the answer
//   expect QUERY VALUE
//   screenshot FILE
//
// A QUERY is one word: a kind, optionally followed by ':' and what it asks about ("frame:menu.door",
// "sounds"). VALUE is the rest of the line: JSON, or plain text compared with a text answer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class CommandKind {
    Click,
    Down,
    Up,
    Drag,
    Wait,
    Frames,
    Background,
    Foreground,
    Back,
    Set,
    Print,
    Expect,
    Screenshot
};

struct Command {
    CommandKind kind;
    int line = 0;                  // 1-based line in the script
    std::vector<std::string> args; // paths, name and value, query and value, file
    std::int64_t number = 0;       // wait and frames
    std::string text;              // the line as written, for messages
};

struct ParseError {
    int line = 0;
    std::string message;
};

struct Script {
    std::string name; // shown in messages ("demo.txt:3: ...")
    std::vector<Command> commands;
    std::vector<ParseError> errors; // a script with errors is not run
};

Script parseScript(std::string_view text, std::string name);

std::string_view commandName(CommandKind kind);

} // namespace app
