/*
 * Looks up a handler by the kind before the first colon and passes it the text after that colon.
 * The registries share this scheme but part ways on an unknown kind: a query or a setter answers
 * with an error that names the known kinds, while a path comes back unchanged. Handlers have to be
 * added before a name that needs them is used.
 */
#include "app/harness/registry.h"

namespace app {

namespace {

// The map is sorted, so the kinds come out in order whatever the order of adding; no entries give
// an empty text.
template <typename Entries> std::string listEntries(const Entries& entries) {
    std::string out;
    for (const auto& [kind, entry] : entries) {
        out += (out.empty() ? "" : ", ") + kind;
    }
    return out;
}

} // namespace

// Both parts are views into name and last no longer than its text. "a:b:c" gives "a" and "b:c";
// "a" and "a:" both give an empty argument.
std::pair<std::string_view, std::string_view> splitName(std::string_view name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) {
        return {name, {}};
    }
    return {name.substr(0, colon), name.substr(colon + 1)};
}

void QueryRegistry::add(std::string kind, std::string help, Handler handler) {
    entries_[std::move(kind)] = Entry{std::move(help), std::move(handler)};
}

Answer QueryRegistry::ask(std::string_view query) const {
    const auto [kind, argument] = splitName(query);
    const auto found = entries_.find(kind);
    if (found == entries_.end()) {
        return Answer::failure("unknown query '" + std::string(kind) + "' (known: " + listing() + ")");
    }
    return found->second.handler(argument);
}

std::string QueryRegistry::listing() const {
    return listEntries(entries_);
}

void SetterRegistry::add(std::string kind, std::string help, Handler handler) {
    entries_[std::move(kind)] = Entry{std::move(help), std::move(handler)};
}

std::string SetterRegistry::set(std::string_view name, std::string_view value) const {
    const auto [kind, argument] = splitName(name);
    const auto found = entries_.find(kind);
    if (found == entries_.end()) {
        return "nothing to set called '" + std::string(kind) + "' (known: " + listing() + ")";
    }
    return found->second.handler(argument, value);
}

std::string SetterRegistry::listing() const {
    return listEntries(entries_);
}

void PathRegistry::add(std::string kind, std::string help, Handler handler) {
    entries_[std::move(kind)] = Entry{std::move(help), std::move(handler)};
}

Answer PathRegistry::expand(std::string_view path) const {
    // "slot:7.door" is cut at index 6: kind "slot", argument "7", and ".door" is put back at the
    // end. Without a dot the whole path is the first segment.
    const std::size_t dot = std::min(path.find('.'), path.size());
    const auto [kind, argument] = splitName(path.substr(0, dot));
    const auto found = entries_.find(kind);
    if (found == entries_.end()) {
        return Answer::of(std::string(path));
    }
    Answer start = found->second.handler(argument);
    // A handler's own failure passes through. An answer that is not text becomes a failure here,
    // since get<std::string> below would throw on it.
    if (!start.ok() || !start.value->is_string()) {
        return start.ok() ? Answer::failure("'" + std::string(kind) + "' names no path") : start;
    }
    return Answer::of(start.value->get<std::string>() + std::string(path.substr(dot)));
}

} // namespace app
