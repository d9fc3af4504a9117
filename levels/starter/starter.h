// The starter form of the engine shared by the first three levels (ids 291 to 293): one bundle of
// settings and hint settings of the one engine. A starter level takes the bundle for its id and adds
// its own data and hooks; the three copies differ only where `Copy` says.
//
// The bundle holds free hints, decision lists and clue pages by view, +10 progress, one task and a score
// clip on "cong", plus the pieces the three build their tables from (close-ups, drop rules, reveals, the
// keypad, the caption, and the score page's next button as the setting `scoreNextButton`). Each starter
// level's kit.cpp lists its clips as kit rows, room-view copies beside their working clips.
#pragma once

#include "engine/api/hint_table.h"
#include "engine/api/level.h"
#include "engine/api/level_settings.h"
#include "engine/api/preset.h"

#include <string>

namespace starter {

enum class Copy { L1, L2, L3 };

inline constexpr int kFirstId = 291;
Copy copyOf(int levelId); // 291 L1, 292 L2, 293 and later L3

// Every variation point of the engine core at its starter value for this level id.
engine::Settings settings(int levelId, int itemFrames, std::string scoreClip);

// The free hint flow: show-once guard, clue pages by view label, both clue-panel closes.
engine::HintSettings hintSettings(int levelId, std::string walkthroughUrl);

// Pieces every starter level builds its tables from.

// A definition with the bundle's settings for this id.
engine::LevelDefinition definition(int levelId, int itemFrames, std::string scoreClip);
// The visited-hotspot table of L2 and L3: the close-up each index names (1 names none).
std::vector<std::string> visitedHotspots();

// The pick-ups of a level's clips, with the level's pick-up sound "itemcollect_<id>"; `progress`: each
// a progress step of its own.
engine::kit::PickupPreset pickups(int levelId, bool progress = false);

// A close-up whose back arrow leads to the room view, with an entry message when given.
engine::Scene closeup(std::string label, engine::SceneMessage message = {});
// Message page `page` for 3500 ms on entry while `whileFalse` is still false.
engine::SceneMessage message(int page, std::string whileFalse);

// A drop on the scene's target: the item used up, the flag set and saved, input off until the target's
// animation gives it back, the target played from frame 2.
engine::DropRule dropOn(std::string scene, int item, std::string useFlag, std::string target);

// A click reveal bound to its own view: the click sound, hints off, flag, input off, and `delay` later
// it plays; input comes back at its end frame, which gives the pick-ups.
engine::kit::ClickReveal reveal(engine::kit::Place at, std::string flag, platform::Millis delay,
                                std::vector<engine::kit::FrameStep> steps, int end,
                                std::vector<engine::kit::Pickup> pickups);

// The keypad: digits on pointer down, enter and reset on a click, the shown text against the code;
// behind its gate the code sets `num_Typed1`, steps the bar and 300 ms later returns to the room view.
engine::kit::KeypadLock keypad(engine::kit::Place at, std::string code, int displayLimit, std::string gate);

// The level's caption, and on the score page the coin button hidden and the next button armed.
void addLevelUi(engine::LevelDefinition& d, std::string captionClip, std::string caption,
                std::string nextButton);

} // namespace starter
