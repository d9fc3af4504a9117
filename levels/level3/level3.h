// Level 3, the torch-lit temple: room views "main1" to "main4" in a chain, close-ups "zoom1" to "zoom35",
// the Scroll's inner view "iner1", twenty-four items and three tasks.
#pragma once

#include "engine/api/level.h"
#include "levels/level3/parts.h"

namespace level3 {

inline constexpr int kLevelId = 3;

// Item frames.
enum Item : int {
    TorchUnlit = 1,
    TorchLit,
    Star,
    ChestKey,
    Scroll,
    Stick,
    Sword9,
    Stone,
    Handle9,
    Handle10,
    Circle11,
    Circle12,
    Circle13,
    Circle14,
    Diamond15,
    Diamond16,
    Diamond17,
    Rod,
    RodKey,
    DoorKey20,
    DoorKey21,
    DoorKey22,
    DoorKey23,
    Sword24,
};

// Message pages of `Mtxt`.
inline constexpr int kPageItemMissing = 2;
inline constexpr int kPageClueMissing = 4;
inline constexpr int kPageSomethingMissing = 6;

} // namespace level3
