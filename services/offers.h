// The offers list: the latest published app version, the update popup's decision and the one reward
// for running the announced version. Pure rules; the main screen shows the clips.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// Versions compared as decimal numbers ("53.1" and "53.10" are one number, "1.10" is older than
// "1.9"); the empty text reads as 0. A text that is not one decimal number ("1.2.3", "v2", "-1")
// never compares older.
bool versionOlder(std::string_view running, std::string_view latest);

// The latest version of the list for the build's architecture ("Gorvanev7" for "armv7", else
// "Gorvanev8"); the empty text when the child is missing, none when the list is not readable XML.
std::optional<std::string> offersLatestVersion(std::string_view xml, const std::string& architecture);

struct UpdateDecision {
    bool showPopup = false; // the running app is older: show the popup and remember it was shown
    bool rewardDue = false; // the popup was shown before and the app now runs the announced version
};
UpdateDecision decideUpdate(const std::string& running, const std::string& latest, bool isUpdateClicked);

inline constexpr int kUpdateReward = 50;

} // namespace shell
