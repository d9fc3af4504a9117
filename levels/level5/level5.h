// Level 5, the seaside: three room views in a row "main1" to "main3", close-ups "zoom1" to "zoom29" and
// "zoom33", three close-ups nested in "zoom24", and the inner views "iner1" to "iner8" of the examined
// items; five code locks, two socket sets, five combinations and the exit door.
//
// Its step hint lists are in hint_steps.cpp. Its view clips stand on the game clip itself under their
// instance names (`HAnim`, `pinkAnim`, the hotspots), its two-use tools are lent items that kit frame
// steps give back (`LentReturn` by flag names), and it takes the hub bundle (levels/hub/) though its rooms
// stand in a row.
#pragma once

#include "engine/api/level.h"
#include "levels/level5/parts.h"

namespace level5 {

inline constexpr int kLevelId = 5;

enum Item : int {
    Shell1 = 1,
    Shell2,
    Shell3,
    Shell4,
    Lens,
    Part6, // Binocular Parts 6 to 8
    Part7,
    Part8,
    Hammer,
    FanBlade,
    Fish,
    Stick,
    WaterTube,
    Moss,
    Wheel,
    Rod,
    UmbrellaPart,
    Key18,
    Watermelon,
    Ball,
    Paddle,
    Cap,
    JapaneseFan,
    Liquid,
    Key25,
    Binocular,
    Hook,
    Wire,
    FishingRod,
    Umbrella,
};

// Entry messages stay up this long; "nonemc" and the pick-up message use the engine's 1500 ms.
inline constexpr platform::Millis kEntryMessageTime = 3500;

// The step lists of the close-ups and inner views, and the item hint paths (hint_steps.cpp).
std::vector<engine::ViewHints> closeupHints();
std::vector<engine::ItemPath> itemPaths();

} // namespace level5
