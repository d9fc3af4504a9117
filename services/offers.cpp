#include "services/offers.h"

#include "platform/services/xml.h"

#include <vector>

namespace shell {

namespace {
// The numeric parts of a version, none when the text holds anything but digits and dots.
std::optional<std::vector<unsigned long long>> versionParts(std::string_view text) {
    std::vector<unsigned long long> parts;
    if (text.empty()) {
        return parts;
    }
    unsigned long long part = 0;
    bool digits = false;
    for (char c : text) {
        if (c == '.') {
            if (!digits) {
                return std::nullopt;
            }
            parts.push_back(part);
            part = 0;
            digits = false;
        } else if (c >= '0' && c <= '9') {
            if (part > 100000000ULL) {
                return std::nullopt;
            }
            part = part * 10 + static_cast<unsigned long long>(c - '0');
            digits = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    parts.push_back(part);
    return parts;
}
} // namespace

bool versionOlder(std::string_view running, std::string_view latest) {
    const auto a = versionParts(running);
    const auto b = versionParts(latest);
    if (!a || !b) {
        return false;
    }
    const std::size_t n = std::max(a->size(), b->size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned long long x = i < a->size() ? (*a)[i] : 0;
        const unsigned long long y = i < b->size() ? (*b)[i] : 0;
        if (x != y) {
            return x < y;
        }
    }
    return false;
}

std::optional<std::string> offersLatestVersion(std::string_view xml, const std::string& architecture) {
    const platform::XmlDocument document = platform::XmlDocument::parse(xml);
    if (!document.ok() || !document.root()) {
        return std::nullopt;
    }
    const platform::XmlElement child =
        document.root().child(architecture == "armv7" ? "Gorvanev7" : "Gorvanev8");
    return child ? child.attribute("id") : std::string{};
}

UpdateDecision decideUpdate(const std::string& running, const std::string& latest, bool isUpdateClicked) {
    UpdateDecision decision;
    decision.showPopup = versionOlder(running, latest);
    decision.rewardDue = (isUpdateClicked || decision.showPopup) && latest == running;
    return decision;
}

} // namespace shell
