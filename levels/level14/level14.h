// Level 14, the witch's potion house: the hub "main1" and "main2", close-ups "zoom1" to "zoom32", the
// inner views "iner1" to "iner8", a stackable Eye, a mortar jigsaw and a cauldron of eight ingredients.
//
// It takes bundle A (levels/bundle_a/). Its start flags are data (`setUpFlags()` set by its set-up hook,
// `startFlags()` with the start's progress step by its game-start hook), its Eyes stack (`CframeL`) and
// its step hint rules are rows over its 96 walkthrough steps.
#pragma once

#include "engine/api/level.h"
#include "levels/level14/parts.h"

namespace level14 {

inline constexpr int kLevelId = 14;
inline constexpr const char* kWalkthroughUrl = "https://video.example/escape-14";

// Item frames.
enum Item : int {
    Broom = 1,
    Bottle,
    BottleWithEye,
    Bell,
    Book,
    Stick,
    Candle,
    Fork,
    Stone,
    Card,
    Knife,
    Leaf,
    Piece13,
    Piece14,
    Piece15,
    Piece16,
    Piece17,
    Piece18,
    Piece19,
    Mortar,
    FireStick,
    Spider,
    FishBone,
    RatBone,
    Feather,
    Bone,
    CatFeather,
    FrogBottle,
    Flask,
    Eye,
    Eye31,
    Card32,
    Card33,
    Card34,
    Card35,
    Card36,
    Card37,
    MagicStick,
    Mortar39,
    Piece40,
    Tail,
    Frog,
    Frog43,
};

// Message pages of `Mtxt`.
inline constexpr int kPageClueMissing = 2;
inline constexpr int kPageItemMissing = 3;
inline constexpr int kPagePickedUp = 4;

// The flags every stretch of play starts with: those the set-up frame sets, and all those the game
// start sets (the set-up's and three more).
const std::vector<std::string>& setUpFlags();
const std::vector<std::string>& startFlags();

} // namespace level14
