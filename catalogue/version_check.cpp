// The level version list and the versions it lists.
#include "catalogue/version_check.h"

#include "base/level_families.h"

#include <charconv>
#include <string_view>

namespace shell {

namespace {

// A whole decimal number, blanks around it allowed; anything else is no version.
std::optional<int> versionOf(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // The blanks go first because from_chars skips none itself: " 12\n" is cut down to "12" before
    // the parse.
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check turns away text with a tail, so "1.2" stops at the dot and counts as no
    // version; a number too large for int fails through `error`.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void LevelVersionList::levelVersionCheckFun() {
    platform::Http* http = host_.http();
    if (http == nullptr) {
        return;
    }
    // Both callbacks test this weak pointer before they touch `this`, which may be gone when the
    // answer comes.
    std::weak_ptr<int> alive = alive_;
    http->getText(s_.serverURL + "LevelVersionCheck.xml", platform::kListDownload,
                  {.progress = nullptr,
                   .complete =
                       [this, alive](std::string text) {
                           if (!alive.expired()) {
                               LevelUpdatecheck(text);
                           }
                       },
                   .error =
                       [this, alive](const platform::HttpError& error) {
                           if (!alive.expired()) {
                               ErrorInLevelCkeck(error);
                           }
                       }});
}

void LevelVersionList::LevelUpdatecheck(const std::string& text) {
    // Parsed into a local first, so a text that fails leaves the list from an earlier answer in
    // place.
    auto list = platform::XmlDocument::parse(text);
    if (!list.ok() || !list.root()) {
        return;
    }
    // Stored before the loop because listedVersion reads the member, not the local.
    LevelVersionCheck = std::move(list);
    for (int id = kFirstLevelId; id <= kLastLevelId; ++id) {
        const auto listed = listedVersion(id);
        // With 3 kept and 4 listed the module goes, while the kept number stays 3 until
        // adoptListedVersion raises it; equal versions delete nothing.
        if (listed && *listed > s_.levelVersions[static_cast<std::size_t>(id)]) {
            host_.deleteCachedModule(id);
        }
    }
}

void LevelVersionList::ErrorInLevelCkeck(const platform::HttpError&) {}

std::optional<int> LevelVersionList::listedVersion(int id) const {
    // The id test also guards the callers, who index levelVersions only after a version came back.
    if (!isLevelId(id) || !LevelVersionCheck.root()) {
        return std::nullopt;
    }
    const auto element = LevelVersionCheck.root().child("L" + std::to_string(id));
    return element ? versionOf(element.text()) : std::nullopt;
}

void LevelVersionList::adoptListedVersion(int id) {
    const auto listed = listedVersion(id);
    // Without a list or an entry nothing changes, and a lower listed number never replaces the
    // kept one.
    if (listed && *listed > s_.levelVersions[static_cast<std::size_t>(id)]) {
        s_.levelVersions[static_cast<std::size_t>(id)] = *listed;
        s_.sharedobj3.set("L" + std::to_string(id), *listed);
    }
}

} // namespace shell
