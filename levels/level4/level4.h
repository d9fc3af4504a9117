// Level 4, the jungle clearing: the hub "main1", the room views "main2" to "main4", close-ups "zoom1" to
// "zoom43", the inner views of the Box, the Stone and the Stick; arrows, stars and mushrooms stack.
//
// Its stacks are `CframeL` frames and its used stars and arrows list flags (`Tkinkhit11`, `Tkinkhit12`);
// its story clips start from the scene scripts as their view is entered (a kit clip sent to a frame
// before it is shown is bound first), and its step hint rules are shared runs and groups of hint rows.
#pragma once

#include "engine/api/level.h"
#include "levels/level4/parts.h"

namespace level4 {

inline constexpr int kLevelId = 4;

// Item frames (16, 21 and 31 are the stacks; the other frames of their ranges never reach a slot).
enum Item : int {
    Shovel = 1,
    WormShovel,
    Lever,
    Box,
    Key,
    Wheel,
    Stone,
    Bow,
    Rope,
    BigStone,
    RopeStone,
    Screw,
    Rod,
    Jug,
    Wood,
    Arrow = 16,
    Star = 21,
    Mushroom = 31,
    Seed = 41,
    Plant,
    Arrows,
    Stick,
    HubWheel,
    CageLever,
};

inline constexpr platform::Millis kMessageTime = 3000;

// The pick-ups whose flags every start of play forces, so they never show.
const std::vector<std::string>& alwaysTaken();
void forceTaken(engine::GameFace& g, const std::vector<std::string>& flags);

// The clip of the game clip that holds a view's contents: "room<n>", "close<n>" or "inner<n>".
std::string holderOf(const std::string& view);

} // namespace level4
