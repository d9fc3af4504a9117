/*
 * Turns script text into a list of commands, line by line, against a table that gives each command
 * word the shape of its arguments. A bad line does not stop the parse: its error is recorded with
 * the line number and the next line follows, so one pass reports them all. A line yields either a
 * command or one error; blank and comment lines yield neither. Paths, queries and values are only
 * split here, not checked for meaning.
 */
#include "app/harness/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <utility>

namespace app {

namespace {

// How the text after the command word is cut up and checked; commands of one shape share one case
// in parseScript.
enum class Shape {
    None,     // background
    Path,     // click PATH
    TwoPaths, // drag FROM TO
    Number,   // wait MS
    WordRest, // set NAME VALUE, expect QUERY VALUE
    Word,     // print QUERY
    Rest,     // screenshot FILE
};

struct Grammar {
    std::string_view word;
    CommandKind kind;
    Shape shape;
    std::string_view usage;
};

// The parser and commandName both read this table, so a word and its kind are paired in one place.
// The usage text goes into the error for a malformed line.
constexpr std::array kGrammar{
    Grammar{"click", CommandKind::Click, Shape::Path, "click PATH"},
    Grammar{"down", CommandKind::Down, Shape::Path, "down PATH"},
    Grammar{"up", CommandKind::Up, Shape::Path, "up PATH"},
    Grammar{"drag", CommandKind::Drag, Shape::TwoPaths, "drag FROM TO"},
    Grammar{"wait", CommandKind::Wait, Shape::Number, "wait MS"},
    Grammar{"frames", CommandKind::Frames, Shape::Number, "frames N"},
    Grammar{"background", CommandKind::Background, Shape::None, "background"},
    Grammar{"foreground", CommandKind::Foreground, Shape::None, "foreground"},
    Grammar{"back", CommandKind::Back, Shape::None, "back"},
    Grammar{"set", CommandKind::Set, Shape::WordRest, "set NAME VALUE"},
    Grammar{"print", CommandKind::Print, Shape::Word, "print QUERY"},
    Grammar{"expect", CommandKind::Expect, Shape::WordRest, "expect QUERY VALUE"},
    Grammar{"screenshot", CommandKind::Screenshot, Shape::Rest, "screenshot FILE"},
};

constexpr std::int64_t kLargestNumber = std::numeric_limits<std::int32_t>::max();

// The carriage return counts as space, so lines ending in CR LF parse like the others.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Splits off the first word; the rest is trimmed.
std::pair<std::string_view, std::string_view> firstWord(std::string_view s) {
    s = trim(s);
    std::size_t end = 0;
    while (end < s.size() && !isSpace(s[end])) {
        ++end;
    }
    return {s.substr(0, end), trim(s.substr(end))};
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    // firstWord trims the rest, so runs of spaces give no empty words; an empty first word means
    // the text is used up.
    for (auto next = firstWord(s); !next.first.empty(); next = firstWord(next.second)) {
        out.emplace_back(next.first);
    }
    return out;
}

} // namespace

std::string_view commandName(CommandKind kind) {
    for (const auto& g : kGrammar) {
        if (g.kind == kind) {
            return g.word;
        }
    }
    return "?";
}

Script parseScript(std::string_view text, std::string name) {
    Script script;
    script.name = std::move(name);
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A last line without a newline ends where the text does; pos then passes the size and the
        // loop stops.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so the numbers match the script's
        // own lines.
        ++lineNo;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        auto fail = [&](std::string message) { script.errors.push_back({lineNo, std::move(message)}); };
        const auto [word, rest] = firstWord(line);
        const Grammar* grammar = nullptr;
        for (const auto& g : kGrammar) {
            if (g.word == word) {
                grammar = &g;
            }
        }
        if (grammar == nullptr) {
            fail("unknown command '" + std::string(word) + "'");
            continue;
        }
        Command command{grammar->kind, lineNo, {}, 0, std::string(line)};
        const std::string usage = "usage: " + std::string(grammar->usage);
        const std::vector<std::string> parts = words(rest);
        switch (grammar->shape) {
        case Shape::None:
            if (!parts.empty()) {
                // The continue after each fail goes on with the next line of the script, so the
                // command built so far is dropped.
                fail(usage);
                continue;
            }
            break;
        case Shape::Path:
        case Shape::Word:
            if (parts.size() != 1) {
                fail(usage);
                continue;
            }
            command.args = parts;
            break;
        case Shape::TwoPaths:
            if (parts.size() != 2) {
                fail(usage);
                continue;
            }
            command.args = parts;
            break;
        case Shape::Number: {
            std::int64_t value = -1;
            const auto* first = rest.data();
            const auto* last = rest.data() + rest.size();
            const auto [ptr, ec] = std::from_chars(first, last, value);
            // Both fit the runner's clock and frame count; a larger one is a mistake, never wrapped.
            const bool zeroAllowed = grammar->kind == CommandKind::Wait;
            // The number must use up the whole rest: "12x" stops at the x and "1 2" at the space.
            // An empty text, or a number too big for 64 bits, sets ec. "wait 0" passes, "frames 0"
            // does not.
            if (parts.size() != 1 || ec != std::errc{} || ptr != last || value < (zeroAllowed ? 0 : 1) ||
                value > kLargestNumber) {
                fail(usage +
                     (zeroAllowed ? " (MS a whole number from 0 to " : " (N a whole number from 1 to ") +
                     std::to_string(kLargestNumber) + ")");
                continue;
            }
            command.number = value;
            break;
        }
        case Shape::WordRest: {
            // Only the first word is split off and the tail keeps its inner spaces: "expect sounds
            // [1, 2]" gives "sounds" and "[1, 2]".
            const auto [head, tail] = firstWord(rest);
            if (head.empty() || tail.empty()) {
                fail(usage);
                continue;
            }
            command.args = {std::string(head), std::string(tail)};
            break;
        }
        case Shape::Rest:
            // Takes the rest whole instead of the split words, so a file name may hold spaces.
            if (rest.empty()) {
                fail(usage);
                continue;
            }
            command.args = {std::string(rest)};
            break;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

} // namespace app
