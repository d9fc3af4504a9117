// Starter level L3, the mason's yard: one room view, eleven close-ups and one inner view, nine items
// and one task (the exit door). A knife frees an axe, the axe a wheel for the valves; the valves let
// the tap fill a bucket; the sack yields a second bond whose bowls take the water and a stone; a
// keypad opens the door.
#pragma once

#include "engine/api/level.h"
#include "levels/starter3/parts.h"

namespace starter3 {

inline constexpr int kLevelId = 293;
inline constexpr const char* kWalkthroughUrl = "https://video.example/escape-L3";
inline constexpr const char* kScoreClip = "Symbol1copy92_270";

enum Item : int { Stone = 1, Axe, Bond, Trowel, Knife, Wheel, Bucket, SecondBond, BucketOfWater };

} // namespace starter3
