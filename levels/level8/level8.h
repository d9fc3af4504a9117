// Level 8, three rooms side by side: room views "main1" to "main3", close-ups "zoom1" to "zoom27", the
// inner views "iner1" to "iner6"; ten code locks, six key locks (the last the exit door), a battery
// holder and a coin box fed by stacks, a remote and a TV, a button flower and thirteen paid panels.
//
// Its puzzle clips stand straight on the game clip under their own instance names; its coins and batteries
// stack and fill their socket sets, which keep the used-item lists `Tkinkhit11/12` of the record.
#pragma once

#include "engine/api/level.h"
#include "levels/level8/parts.h"

namespace level8 {

inline constexpr int kLevelId = 8;

// Item frames (6, 18 and 21 never reach a slot).
enum Item : int {
    Key1 = 1,
    Passport,
    Button,
    CluePaper4,
    Key5,
    Battery6,
    Battery,
    CluePaper8,
    Key9,
    Egg10,
    Egg11,
    Egg12,
    Egg13,
    Egg14,
    Egg15,
    Key16,
    CluePaper17,
    Coin18,
    Coin,
    Remote,
    Coin21,
    Key22,
    PhoneBook,
    Key24,
};

// Message pages of `Mtxt`, each shown for 3500 ms.
inline constexpr int kPageClue = 4;
inline constexpr int kPageNeeded = 5;
inline constexpr int kPagePlace = 7;
inline constexpr platform::Millis kMessageTime = 3500;

} // namespace level8
