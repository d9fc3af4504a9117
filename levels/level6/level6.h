// Level 6, three rooms of roses, torches and buttons: the hub "main1" with "main2" and "main3", close-ups
// "zoom1" to "zoom25" and "zoom30", the inner views "iner1" (Photo frame) and "iner2" (Paper pieces),
// fourteen items and three tasks.
//
// It takes settings bundle A (levels/bundle_a/) and adds its click navigation and its two stacks.
#pragma once

#include "engine/api/level.h"
#include "levels/level6/parts.h"

namespace level6 {

inline constexpr int kLevelId = 6;

// Item frames.
enum Item : int {
    Handle = 1,
    PhotoFrame,
    Torch,
    Torch4,
    Torch5,
    Paper6,
    Paper7,
    Button,
    Button9,
    Button10,
    Rose11,
    Rose12,
    Rose13,
    Rose14,
};

// Message pages of `Mtxt`.
inline constexpr int kPageItemMissing = 2;
inline constexpr int kPageClueMissing = 4;
inline constexpr int kPagePickedUp = 5;

} // namespace level6
