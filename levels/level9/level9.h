// Level 9, four rooms around a hub: room views "main1" (the hub) to "main4", close-ups "zoom1" to
// "zoom24" with "zoom55" and "zoom60", the inner views "iner1" to "iner3" of the two clue papers and
// the Bow, fifteen items and three tasks.
//
// It takes the hub bundle (levels/hub/) and sets its own values over it; its coin machine and bear take
// their item in a frame window while they play.
#pragma once

#include "engine/api/level.h"
#include "levels/level9/parts.h"

namespace level9 {

inline constexpr int kLevelId = 9;
inline constexpr const char* kWalkthroughUrl = "https://video.example/escape-9";

// Item frames.
enum Item : int {
    PinkSymbol = 1,
    Bow,
    Arrow,
    CluePaper,
    CluePaper2,
    BladeSymbol,
    Coin,
    Ball,
    Gun,
    SilverKey,
    OSymbol,
    FishHook,
    Fish,
    YellowKey,
    BowAndArrow,
};

// Message pages of `Mtxt`.
inline constexpr int kPageItemMissing = 2;
inline constexpr int kPageClueMissing = 4;
inline constexpr int kPageTouchPanel = 6;
inline constexpr int kPageSomethingMissing = 7;
inline constexpr int kMessageTime = 3500;

} // namespace level9
