// What both front-ends run: the clock, the stage, sound, the app's lifecycle events and the game on
// top. The window drives it from wall time and real input; the headless runner from a script on a
// virtual clock. Nothing here knows which.
#pragma once

#include "app/harness/app_events.h"
#include "app/harness/registry.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/stage.h"

#include <functional>
#include <memory>
#include <string>

namespace app {

struct CoreOptions {
    std::string dataDir;      // app storage; empty: the platform's default
    std::string settingsFile; // empty: built-in defaults
    std::string resourceDir = GAME_RESOURCE_DIR;
};

class Core;

// Whatever the game keeps besides its display objects (which the stage owns).
class Game {
public:
    virtual ~Game() = default;
};

// Builds what the window shows; it may return null when the stage holds all of it.
using GameFactory = std::function<std::unique_ptr<Game>(Core&)>;

class Core {
public:
    explicit Core(CoreOptions options);
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // Builds the game once; its first frame actions run inside.
    void start(const GameFactory& factory);

    const CoreOptions& options() const { return options_; }
    platform::Scheduler& scheduler() { return scheduler_; }
    platform::Stage& stage() { return *stage_; }
    AppEvents& events() { return events_; }
    // Extension points of the headless runner; the window ignores them.
    QueryRegistry& queries() { return queries_; }
    SetterRegistry& setters() { return setters_; }

    // The game asks to end the run (an exit button); the front-end stops after the current step.
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

private:
    CoreOptions options_;
    platform::Scheduler scheduler_;
    std::shared_ptr<platform::Stage> stage_;
    AppEvents events_;
    QueryRegistry queries_;
    SetterRegistry setters_;
    bool exitRequested_ = false;
    std::unique_ptr<Game> game_; // last: goes first
};

} // namespace app
