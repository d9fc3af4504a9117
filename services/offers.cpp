#include "services/offers.h"

#include "platform/services/xml.h"

#include <algorithm>

namespace shell {

namespace {
// A decimal number as its whole part without leading zeros and its fraction without trailing zeros
// ("053.10" reads as "53" and "1"); none when the text is not one: only digits with at most one point
// and a digit somewhere. The empty text reads as 0.
struct Decimal {
    std::string_view whole;
    std::string_view fraction;
};

std::optional<Decimal> decimal(std::string_view text) {
    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(whole) || !digits(fraction) || (!text.empty() && whole.empty() && fraction.empty())) {
        return std::nullopt;
    }
    while (!whole.empty() && whole.front() == '0') {
        whole.remove_prefix(1);
    }
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    return Decimal{whole, fraction};
}
} // namespace

bool versionOlder(std::string_view running, std::string_view latest) {
    const auto a = decimal(running);
    const auto b = decimal(latest);
    if (!a || !b) {
        return false;
    }
    // Exact, however long the texts: a longer whole part is larger, fractions compare digit by digit.
    if (a->whole.size() != b->whole.size()) {
        return a->whole.size() < b->whole.size();
    }
    if (a->whole != b->whole) {
        return a->whole < b->whole;
    }
    return a->fraction < b->fraction;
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
