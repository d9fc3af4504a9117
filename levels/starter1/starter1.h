// Starter level L1, the tutorial room: one room view, six close-ups, the inner view of the Tape, six
// items and one task (the exit door). It runs the engine in its starter form and adds a tutorial:
// a paged panel, then a mode in which a once-a-second guide shows the next hint by itself.
//
// The tutorial is kit rows (its paged panel and skip dialog, with the guide's own steps) and goes through
// the engine's guided-level hooks (back gate, task-button gate, slot press and release, pick-up start and
// end, the clock's `timerFun`) and its kit rows' own steps (gate tests, solve and frame steps).
#pragma once

#include "engine/api/level.h"
#include "levels/starter1/parts.h"

#include <memory>

namespace starter1 {

inline constexpr int kLevelId = 291;
inline constexpr const char* kWalkthroughUrl = "https://video.example/escape-L1";
inline constexpr const char* kScoreClip = "Symbol1copy92_254";

enum Item : int { Hammer = 1, Towel, DippedTowel, AccessCard, Tape, TapePiece };

// The tutorial's gates: game-clip fields, set afresh by the set-up frame and never saved.
struct Guide {
    bool closecheck = true;    // the back arrow, the inner-view close and the task button work
    bool hintcheck = false;    // the auto-guide is armed
    bool invhintcheck = false; // an item was used up since the last slot press
};

// Parts of the definition, one file each, that `engine::addParts` adds; each shares the one guide of
// this definition. The tutorial's own rows and hooks come last.
void addScenes(engine::LevelDefinition& d, const std::shared_ptr<Guide>& guide);
void addItemRules(engine::LevelDefinition& d, const std::shared_ptr<Guide>& guide);
engine::HintTable hintTable(const std::shared_ptr<Guide>& guide);
engine::kit::Instances kitRows(const std::shared_ptr<Guide>& guide);
void addTutorial(engine::LevelDefinition& d, const std::shared_ptr<Guide>& guide);

// Free play once the tutorial was declined or skipped.
bool freePlay(const engine::GameFace& g);
// The room view's hotspots for the walkthrough's progress (`zoomfalse`).
void zoomfalse(engine::GameFace& g);

} // namespace starter1
