// The starter form of the engine shared by the first three levels (ids 291 to 293): one bundle of
// settings and hint settings of the one engine. A starter level takes the bundle for its id and adds
// its own data and hooks; the three copies differ only where `Copy` says.
#pragma once

#include "engine/hints/hint_table.h"
#include "engine/settings.h"

#include <string>

namespace starter {

enum class Copy { L1, L2, L3 };

inline constexpr int kFirstId = 291;
Copy copyOf(int levelId); // 291 L1, 292 L2, 293 and later L3

// Every variation point of the engine core at its starter value for this level id.
engine::Settings settings(int levelId, int itemFrames, std::string scoreClip);

// The free hint flow: show-once guard, clue pages by view label, both clue-panel closes.
engine::HintSettings hintSettings(int levelId, std::string walkthroughUrl);

} // namespace starter
