// The support mail: its subject and body in the player's language, and the mailto address that
// hands them to the mail composer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

inline constexpr std::string_view kContactGameTitle = "Quorvex";

struct DeviceLines {
    std::string os;
    std::string manufacturer;
    std::string model;
};

struct ContactTexts {
    std::string gameName;
    std::string greetingPart; // the body from the greeting on
    std::string subject;
    std::string body; // the device lines, an empty line, then the greeting part
};

// The texts for a language key; none for a key the mail has no row for.
std::optional<ContactTexts> contactTexts(std::string_view language, std::string_view version,
                                         const DeviceLines& device);

// Every byte outside the unreserved set of URIs as %XX, so a text can stand in a query value.
std::string percentEncoded(std::string_view text);

struct ContactAddresses {
    std::string to;
    std::string cc1;
    std::string cc2;
};

// "mailto:" + to + "?cc=" + cc1,cc2 + "&subject=" + subject + "&body=" + body, the subject and body
// percent-encoded so that "&", "#", "?" and line breaks in them survive the trip.
std::string contactMailAddress(const ContactAddresses& addresses, std::string_view subject,
                               std::string_view body);

} // namespace shell
