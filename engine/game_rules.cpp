/*
 * Answers questions about saved games, task progress and the task panel by reading the flags and
 * settings it is given, and changes neither. A task has two flags: one for done and one, ending in
 * "_show", for done and seen on a closed panel. The gap between them makes taskPanelDue open the
 * panel, and levelFinished waits until it is closed for the last task.
 */
#include "engine/game_rules.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
std::string taskKey(int k) {
    return "task" + std::to_string(k);
}
std::string shownKey(int k) {
    return "task" + std::to_string(k) + "_show";
}
} // namespace

bool hasSaveMarker(const platform::Value& record, const Settings& settings) {
    if (settings.saveMarker == SaveMarker::SaveCheck) {
        return record.get("saveCheck").asBool();
    }
    return record.present("saved");
}

bool continueOffered(const platform::Value& record, const LevelState& state, const Settings& settings) {
    if (settings.continueTest == ContinueTest::Time) {
        return state.count("timeCount") >= 1;
    }
    return hasSaveMarker(record, settings);
}

TaskPanelView taskPanelView(const LevelState& state, const Settings& settings) {
    TaskPanelView view;
    if (settings.captionAfterFirstClose && state.flag("task_show")) {
        view.caption = 2;
    }
    for (int k : settings.tasks()) {
        if (!state.flag(taskKey(k))) {
            continue;
        }
        view.ticks[static_cast<std::size_t>(k - 1)] = 2;
        // Done tasks raise the caption to at least 2, and the last task sets 3. With tasks 1 to 3
        // and only 1 done, the caption is 2.
        view.caption = k == settings.lastTask() ? 3 : std::max(view.caption, 2);
    }
    view.barFull = allTasksDone(state, settings);
    return view;
}

bool allTasksDone(const LevelState& state, const Settings& settings) {
    for (int k : settings.tasks()) {
        if (!state.flag(taskKey(k))) {
            return false;
        }
    }
    return true;
}

bool levelFinished(const LevelState& state, const Settings& settings) {
    return allTasksDone(state, settings) && state.flag(shownKey(settings.lastTask()));
}

bool taskPanelDue(const LevelState& state, const Settings& settings) {
    if (!state.flag("task_show") && settings.taskPanelAtFirstStart) {
        return true;
    }
    for (int k : settings.tasks()) {
        if (state.flag(taskKey(k)) && !state.flag(shownKey(k))) {
            return true;
        }
    }
    return false;
}

} // namespace engine
