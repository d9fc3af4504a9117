// Language keys: a localised clip has one frame labelled by each key and is shown by stopping it at
// the current key (clip->gotoAndStop(key)).
#pragma once

#include <array>
#include <string_view>

namespace platform {

// In language-number order: key k - 1 has the number k.
inline constexpr std::array<std::string_view, 25> kLanguageKeys = {"english",
                                                                   "arabic",
                                                                   "danish",
                                                                   "french",
                                                                   "german",
                                                                   "greek",
                                                                   "italian",
                                                                   "japanese",
                                                                   "korean",
                                                                   "malay",
                                                                   "polish",
                                                                   "portuguese",
                                                                   "russian",
                                                                   "spanish",
                                                                   "swedish",
                                                                   "turkish",
                                                                   "vietnamese",
                                                                   "Chinesesimplified",
                                                                   "Chinesetraditional",
                                                                   "dutch",
                                                                   "czech",
                                                                   "hindi",
                                                                   "thailand",
                                                                   "hungarian",
                                                                   "indonesia"};

// The same list with the two Chinese keys written short, as some classes label their frames.
inline constexpr std::array<std::string_view, 25> kShortLanguageKeys = {
    "english",  "arabic",   "danish",     "french",   "german",     "greek",   "italian",
    "japanese", "korean",   "malay",      "polish",   "portuguese", "russian", "spanish",
    "swedish",  "turkish",  "vietnamese", "chineses", "chineseT",   "dutch",   "czech",
    "hindi",    "thailand", "hungarian",  "indonesia"};

// The short form of a full key (other keys are their own short form).
constexpr std::string_view shortLanguageKey(std::string_view key) {
    if (key == "Chinesesimplified") {
        return "chineses";
    }
    if (key == "Chinesetraditional") {
        return "chineseT";
    }
    return key;
}

} // namespace platform
