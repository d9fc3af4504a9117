// Level 10, the machine rooms: the room views "main1" to "main3" side by side, close-ups "zoom1" to
// "zoom27", the inner views of the Cap, the Clue, the Box and the Tape; nine code locks, a light
// panel, the computer of "zoom19" and the boat that ends the level.
//
// Its computer, sockets and levers reach each other through their kit rows' frame steps, its light panel
// is a counting panel (the one-press copy on "main2" a press button), and its boat is a task clip that
// plays at every entry.
#pragma once

#include "engine/api/level.h"
#include "levels/level10/parts.h"

namespace level10 {

inline constexpr int kLevelId = 10;

// Item frames.
enum Item : int {
    Key = 1,
    Hammer,
    Lever,       // the black lever's
    YellowLever, // named "Lever" too
    Scissor,
    Wheel,
    Cap,
    Button,
    Clue,
    CommBox,
    Box,
    Tape,
    TapePiece, // named "Tape" too
    Wire,
};

// Message pages of `Mtxt`, shown for 3500 ms.
inline constexpr int kPageClueMissing = 4;
inline constexpr int kPageItemMissing = 5;
inline constexpr platform::Millis kMessageTime = 3500;

} // namespace level10
