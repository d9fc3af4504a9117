// A small test level on the engine: two room views, three close-ups (one nested), an inner view opened
// by an examinable box, pick-ups, drop targets with use flags, a stackable coin, three tasks and the end.
//   main1: hotspot zoom1, arrow bmain2, key pick-up (item 1), "nonemc"
//   main2: hotspot zoom2, second button bzoom1, arrow main1, the door (key -> i1_Hit, task 3)
//   zoom1: box pick-up (item 2, examinable: iner1), three coins (item 3, stackable)
//   zoom2: the meter (takes three coins one by one, task 2), hotspot zoom3
//   zoom3: the socket (gem -> i4_Hit, task 1)
//   iner1: the gem pick-up (item 4); closing it with the gem taken uses the box up
#pragma once

#include "engine/api/level.h"
#include "engine/packaged_level.h"

namespace fixture {

inline constexpr int kLevelId = 99;
inline constexpr int kKey = 1, kBox = 2, kCoin = 3, kGem = 4;

enum class Bundle {
    Down,  // saved marker, marker continue, press on pointer down, fixed landing, play again "start" ...
    Click, // saveCheck marker, time continue, click, slot landing, hidden-slot follow, "start1" ...
};

engine::LevelDefinition level(Bundle bundle);
// The level packaged as the module "Game<id>" on its art folder over the engine's shared art.
engine::PackagedLevelSource packaged(Bundle bundle, int id);

// The fixture's hints: every row kind, over the level's walkthrough (fixture_hints.cpp).
engine::HintTable hints();
inline constexpr const char* kVideoUrl = "https://video.example/fixture99-socket";
inline constexpr const char* kWalkthroughUrl = "https://video.example/fixture99";

} // namespace fixture
