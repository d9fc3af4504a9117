// Level 7, the pumpkin house: the hub "main1" with two locked doors to "main2" and "main3", close-ups
// "zoom1" to "zoom37" and "zoom40", nine inner views, forty-seven item frames, eight stacking Eyes, a
// fire ritual, a witch, six dial locks and an exit door closed by four symbols.
//
// It takes the hub bundle (levels/hub/). Its view clips are children of the game clip under the names its
// views give them (`wall`, `door`, `KAnim`, `Symbol5_55.pt1`), its eight Eyes stack in one slot, and its
// Axe and Knife are lent to several drop targets whose end frames give them back.
#pragma once

#include "engine/api/level.h"
#include "levels/level7/parts.h"

namespace level7 {

inline constexpr int kLevelId = 7;

// Item frames (frame 48 is the empty slot).
enum Item : int {
    Broomstick = 1,
    Knife = 2,
    Plier = 3,
    Steel = 4,
    Rope5 = 5,
    Axe = 6,
    Key7 = 7,
    Ball = 8,
    Chocolate9 = 9,
    Matchbox = 10,
    Camphor = 11,
    MagicStick = 12,
    Pumpkin13 = 13,
    Eye = 16,
    Pumpkin22 = 22,
    Pumpkin23 = 23,
    Symbol24 = 24,
    Symbol25 = 25,
    Pumpkin26 = 26,
    Pumpkin27 = 27,
    Pumpkin28 = 28,
    Symbol29 = 29,
    Symbol30 = 30,
    Scroll = 31,
    Symbol32 = 32,
    Chocolate33 = 33,
    Chocolate34 = 34,
    Paper = 35,
    Symbol36 = 36,
    Chocolate37 = 37,
    Symbol38 = 38,
    Stick = 40,
    Rope41 = 41,
    Hook42 = 42,
    Hook43 = 43,
    PumpkinWithEyes = 44,
    Chocolate45 = 45,
    Symbol46 = 46,
    Key47 = 47,
};

inline constexpr int kItemFrames = 47;
inline constexpr int kEmptySlot = 48;

// Message pages of `Mtxt`.
inline constexpr int kPagePlaceHere = 2;
inline constexpr int kPageClueFirst = 4;
inline constexpr int kPageMissing = 6;

} // namespace level7
