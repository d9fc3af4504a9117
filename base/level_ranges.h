// The 19 id ranges that group the level records: one range object and one range file each. The first
// range takes every id up to 20; ids above 324 have none. The starter levels 291..294 share the range
// named "291to292".
#pragma once

#include "base/shell_state.h"

#include <array>
#include <optional>
#include <string>

namespace shell {

struct LevelRange {
    int first;
    int last;
    const char* name; // "1to20": the range object is "Object" + name, its file "File" + name + ".conf"

    std::string objectName() const { return std::string("Object") + name; }
    std::string fileName() const { return std::string("File") + name + ".conf"; }
};

inline constexpr std::array<LevelRange, kRangeCount> kLevelRanges = {{
    {1, 20, "1to20"},       {21, 40, "21to40"},     {41, 60, "41to60"},     {61, 80, "61to80"},
    {81, 101, "81to101"},   {102, 110, "102to110"}, {111, 120, "111to120"}, {121, 130, "121to130"},
    {131, 140, "131to140"}, {141, 150, "141to150"}, {151, 160, "151to160"}, {161, 170, "161to170"},
    {171, 180, "171to180"}, {181, 190, "181to190"}, {191, 202, "191to202"}, {203, 239, "203to239"},
    {240, 290, "240to290"}, {291, 294, "291to292"}, {295, 324, "295to324"},
}};

// Index into kLevelRanges of the range holding id, or none above 324.
inline std::optional<std::size_t> rangeIndexOf(int id) {
    for (std::size_t i = 0; i < kLevelRanges.size(); ++i) {
        if (id <= kLevelRanges[i].last) {
            return i;
        }
    }
    return std::nullopt;
}

inline std::string levelRecordName(int id) {
    return "Game" + std::to_string(id);
}

} // namespace shell
