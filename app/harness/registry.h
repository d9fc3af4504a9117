// Named entry points of the headless runner that other layers extend: queries ("frame:PATH",
// "sounds") and settable behaviours ("setting:KEY"). A name is one word, a kind and an optional
// argument after ':'; the kind picks the handler, which gets the argument.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A query's answer, or why there is none.
struct Answer {
    std::optional<nlohmann::ordered_json> value;
    std::string error;

    static Answer of(nlohmann::ordered_json v) { return {std::move(v), {}}; }
    static Answer failure(std::string why) { return {std::nullopt, std::move(why)}; }
    bool ok() const { return value.has_value(); }
};

// Splits "kind:argument" (the argument may be empty or hold further colons).
std::pair<std::string_view, std::string_view> splitName(std::string_view name);

class QueryRegistry {
public:
    using Handler = std::function<Answer(std::string_view argument)>;

    // A later add of the same kind replaces the earlier one.
    void add(std::string kind, std::string help, Handler handler);
    Answer ask(std::string_view query) const;
    // The kinds, comma separated, for messages about unknown ones.
    std::string listing() const;

private:
    struct Entry {
        std::string help;
        Handler handler;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

class SetterRegistry {
public:
    // Returns an empty text on success, else what is wrong with the value.
    using Handler = std::function<std::string(std::string_view argument, std::string_view value)>;

    void add(std::string kind, std::string help, Handler handler);
    std::string set(std::string_view name, std::string_view value) const;
    std::string listing() const;

private:
    struct Entry {
        std::string help;
        Handler handler;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

// Named starts of object paths: the first segment of a path may be a kind with an optional argument
// ("level", "slot:7") that the handler turns into the path of an object on the stage.
class PathRegistry {
public:
    // The stage path the start names (an Answer holding text), or why there is none.
    using Handler = std::function<Answer(std::string_view argument)>;

    void add(std::string kind, std::string help, Handler handler);
    // The path with its first segment expanded when that names a registered start; else unchanged.
    Answer expand(std::string_view path) const;

private:
    struct Entry {
        std::string help;
        Handler handler;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace app
