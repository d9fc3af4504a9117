// Level 1, the fish-tank room: four room views around the hub "main1", close-ups "zoom1" to "zoom24",
// the inner views of the Scroll, the Book and the Keychain, fifteen items and three tasks.
//
// Its store link is the setting `storeLinkButton`; its art is one file per scene group (rooms, close-ups,
// inner views, items) and the game clip with the level's hint overlays.
#pragma once

#include "engine/api/level.h"
#include "levels/level1/parts.h"

namespace level1 {

inline constexpr int kLevelId = 1;

// Item frames.
enum Item : int {
    Key1 = 1,
    FishFood,
    Scroll,
    Net,
    Book,
    WaterJug,
    Keychain,
    Symbol8,
    Star,
    WaterSpray,
    Mirror,
    Symbol12,
    Symbol13,
    Key14,
    Key15,
};

} // namespace level1
