// Level 13, three rooms around a hub: room views "main1" (the hub) to "main3", 21 close-ups, the inner
// views "iner1" to "iner5" (three of them combine items), six code locks, a 13-press panel, a lamp, a
// stackable Battery and the exit door.
//
// It takes the hub bundle (levels/hub/); its combining views and lamp are staged clips that drop rules
// move on, its Power Glass pick-up plays its box on after 2500 ms, and its Batteries stack into the
// remote's view.
#pragma once

#include "engine/api/level.h"
#include "levels/level13/parts.h"

namespace level13 {

inline constexpr int kLevelId = 13;
inline constexpr const char* kWalkthroughUrl = "https://video.example/escape-13";

// Item frames (11 never reaches a slot).
enum Item : int {
    ScrewDriver = 1,
    Magnet,
    Rod,
    Rope,
    SilverKey,
    CluePaper,
    Remote,
    Weight,
    Bulb,
    Battery,
    Battery11,
    YellowKey,
    Button,
    KeyMould,
    PowerGlass,
    Liquid,
    RemoteWithBattery,
    RodWithMagnet,
    GoldKey,
};

// The close-up number of each room hint number from 1: `main1Arr` and `main2Arr` both follow it.
inline constexpr int kHintZooms[] = {1, 4, 13, 5,  10, 11, 12, 9,  14, 18, 22,
                                     2, 7, 17, 24, 3,  20, 21, 26, 23, 28};

// Message pages of `Mtxt`, each shown for 1500 ms.
inline constexpr int kPageNothing = 1;
inline constexpr int kPageNeeded = 2;
inline constexpr int kPagePicked = 5;
inline constexpr platform::Millis kMessageTime = 1500;

} // namespace level13
