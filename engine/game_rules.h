// The decisions of the title page and the task panel, apart from the clips that show them.
#pragma once

#include "engine/api/level_settings.h"
#include "engine/level_state.h"
#include "platform/core/value.h"

#include <array>

namespace engine {

// The record holds a game in progress: key `saved` present, or `saveCheck` true, by the level's marker.
bool hasSaveMarker(const platform::Value& record, const Settings& settings);

// The title page's play offers the ContinuePopup rather than a new game.
bool continueOffered(const platform::Value& record, const LevelState& state, const Settings& settings);

// What the open task panel shows: tick k at frame 2 once task k is done, the caption's frame, and
// whether the progress bar jumps to its end.
struct TaskPanelView {
    std::array<int, 3> ticks{1, 1, 1};
    int caption = 1;
    bool barFull = false;
};
TaskPanelView taskPanelView(const LevelState& state, const Settings& settings);

bool allTasksDone(const LevelState& state, const Settings& settings);
// Every task done and the last one shown on a closed panel: the level goes on to its end.
bool levelFinished(const LevelState& state, const Settings& settings);
// The game start opens the panel: never closed yet, or a done task not yet shown.
bool taskPanelDue(const LevelState& state, const Settings& settings);

} // namespace engine
