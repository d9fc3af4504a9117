// Level 15, a seaside: room views "main1" to "main4", 38 close-ups, nine symbol locks, three socket
// sets (ball holes, crab and heart sockets) and ten coins that fill the coin bag, whose Bag frees the
// gate's Key; three tasks.
//
// It names its own game clip class (`Symbol2_1`, the setting `gameClass`); its coin bag follows the coin
// flags on every entry and after every coin, and its room views hold the second copies of its clips under
// the hotspots of their close-ups, with what takes a copy's own press (dials, a cover, a crab) beside them.
#pragma once

#include "engine/api/level.h"
#include "levels/level15/parts.h"

namespace level15 {

inline constexpr int kLevelId = 15;
inline constexpr const char* kGameClass = "Symbol2_1";
inline constexpr const char* kWalkthroughUrl = "https://video.example/escape-15";

// Item frames.
enum Item : int {
    Ball = 1,
    Crab1 = 6,
    Crab2,
    Crab3,
    Crab4,
    Heart1,
    Heart2,
    Heart3,
    Knife,
    Anchor = 15,
    Bag,
    Key,
};

inline constexpr int kCoins = 10;

// Message pages of `Mtxt`.
inline constexpr int kPageClueMissing = 4;
inline constexpr int kPageSocketsWaiting = 5;
inline constexpr int kPageItemMissing = 7;
inline constexpr int kMessageTime = 3500;

// The coin bag follows the coin flags: its counter `SS` and the `Ghit<k>` stops show how many coins
// are taken, and ten fill it (`puzzlesolved1`) so that it offers the Bag.
void followCoins(engine::GameFace& g);

} // namespace level15
