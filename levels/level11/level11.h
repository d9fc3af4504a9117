// Level 11, the house: room views "main1" to "main3" side by side, close-ups "zoom1" to "zoom20" and
// four more without rules, the inner views "iner1" to "iner6", eighteen items, nine code locks and three
// tasks.
//
// It keeps the `saveCheck` marker. Its nine code locks are dial locks whose close-up copy checks at its
// handle (pointer down; a press while the opening waits solves again), its key locks of "zoom13" stop
// mid-way until their `mc` is pressed (an item-use row and a staged row on one clip), the camera's gallery
// is a staged clip whose frame steps move on after 1300 ms, and its hints dispatch by the clip labels "s1"
// and "s2" with the twenty-four walkthrough steps as shared rows.
#pragma once

#include "engine/api/level.h"
#include "levels/level11/parts.h"

namespace level11 {

inline constexpr int kLevelId = 11;

// Item frames.
enum Item : int {
    Toy = 1,
    Plier,
    Clock,
    Fan,
    Key5,
    Hammer,
    Box7,
    Remote,
    Key9,
    CluePaper,
    Key11,
    Key12,
    SteelBar,
    ScrewDriver,
    Camera,
    Sheet,
    Box17,
    Key18,
};

// Message pages of `Mtxt`.
inline constexpr int kPageNothing = 1;
inline constexpr int kPageItemMissing = 2;
inline constexpr int kPageClueMissing = 4;
inline constexpr int kPagePickedUp = 5;

// The shelf at `shelf` (a path in the game clip): its button goes down and its box opens.
void openShelf(engine::GameFace& g, const std::string& shelf);

} // namespace level11
