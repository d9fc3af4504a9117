// Starter level L2, the picture room: one room view, ten close-ups and two inner views, seventeen
// items and one task (the exit door). Six dirty puzzle pieces are cleaned into a picture that fills
// a frame; the frame opens a clue box, a wheel lock a cupboard, and a keypad the door.
#pragma once

#include "engine/api/level.h"
#include "levels/starter2/parts.h"

namespace starter2 {

inline constexpr int kLevelId = 292;
inline constexpr const char* kWalkthroughUrl = "https://video.example/escape-L2";
inline constexpr const char* kScoreClip = "Symbol1copy92_262";

enum Item : int {
    Towel = 1,
    OilCan,
    Statue,
    Hammer,
    Dirty1,      // 5 .. 10: the dirty puzzle pieces, flags puzz_piece1 .. puzz_piece6
    Clean1 = 11, // 11 .. 16: the clean pieces, flags puzz_piece7 .. puzz_piece12
    WeightMachine = 17,
};

} // namespace starter2
