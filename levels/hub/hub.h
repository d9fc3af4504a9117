// The hub form of the engine, shared by the levels built around a hub room with doors to the others
// (levels 7, 9 and 13) and by level 5, whose rooms stand in a row: the settings and hint settings they
// have in common (level 15 takes the hint settings alone). A level takes the bundle and sets its own
// values (navigation press, sounds, items, progress, music) over it.
#pragma once

#include "engine/api/hint_table.h"
#include "engine/api/level_settings.h"

namespace hub {

// Saved marker, "start1" after play again, final on resume, three tasks, pick-ups landing in their
// slot, an examined item's hidden slot following the shift, 1500 ms messages.
engine::Settings settings(int levelId);

// No show-once guard, no clearing of the shell's charge flag, go-to hints through `backFrame` (the
// rule writes its room there first), clue pages by `hintId`, the clue panel's `btnclose` alone.
engine::HintSettings hintSettings();

} // namespace hub
