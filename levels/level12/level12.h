// Level 12, a room of balls, bottles, triangles and eggs: room views "main1" and "main2", close-ups
// "zoom1" to "zoom31", the inner views "iner1" to "iner4" of the Water Bottle, the Ball, the Egg box and
// the Remote, twenty-seven items (the Triangles and the Eggs stacked) and two tasks.
//
// Its three socket sets are plain drop rules, one per socket, each taking the item once the sockets before
// it are filled (the balls each to its own socket). Its step hint rules are runs of one walkthrough order,
// each view giving the runs its own keys.
#pragma once

#include "engine/api/level.h"
#include "levels/level12/parts.h"

#include <string>
#include <vector>

namespace level12 {

inline constexpr int kLevelId = 12;
inline constexpr const char* kWalkthroughUrl = "https://video.example/escape-12";

// Item frames.
enum Item : int {
    YellowBall = 1,
    LavenderBall,
    BlueBall,
    RedBall,
    Bottle,
    WaterBottle,
    OilBottle,
    AirPump,
    Ball,
    Triangle,
    Knife = 16,
    Key17,
    Key18,
    Key19,
    EggBox,
    Egg,
    Remote = 26,
    Screwdriver,
};

// The close-up number of each room hint number from 1: `main1Arr` and `main2Arr` both follow it.
inline constexpr int kHintZooms[] = {2,  22, 12, 13, 1, 14, 6,  20, 8,  10, 18, 7,  29, 11, 27,
                                     30, 21, 23, 15, 5, 3,  25, 17, 16, 4,  24, 28, 9,  19, 26};

// The use flag of the drop numbered k.
inline std::string hit(int k) {
    return "i" + std::to_string(k) + "_Hit";
}
// The use flags of the drops numbered from .. to.
inline std::vector<std::string> hits(int from, int to) {
    std::vector<std::string> flags;
    for (int k = from; k <= to; ++k) {
        flags.push_back(hit(k));
    }
    return flags;
}

// Message pages of `Mtxt`.
inline constexpr int kPageGate = 2;
inline constexpr int kPageUse = 3;
inline constexpr int kMessageTime = 3000;

} // namespace level12
