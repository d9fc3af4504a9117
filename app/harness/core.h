// What both front-ends run: the clock, the stage, sound, the app's lifecycle events and the game on
// top. The window drives it from wall time and real input; the headless runner from a script on a
// virtual clock. Nothing here knows which.
#pragma once

#include "app/harness/app_events.h"
#include "app/harness/registry.h"
#include "platform/core/settings.h"
#include "platform/core/storage.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/stage.h"
#include "platform/services/stand_ins.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // While a transfer is under way, waits in real time, at most maxWait ms, until it has something to
    // do, and says true; false at once when none is. The headless runner calls it between steps of
    // its virtual clock, so that a download takes the time it needs however fast the clock runs.
    virtual bool waitForNetwork(platform::Millis maxWait) {
        (void)maxWait;
        return false;
    }
};

// Builds what the window shows; it may return null when the stage holds all of it.
using GameFactory = std::function<std::unique_ptr<Game>(Core&)>;

class Core {
public:
    // Reads the settings file and opens app storage; check problems() before start(). Without a
    // sound backend the game plays silently.
    explicit Core(CoreOptions options, std::unique_ptr<platform::SoundBackend> sound = nullptr);
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // Builds the game once; its first frame actions run inside.
    void start(const GameFactory& factory);

    // Why the core cannot run (an unreadable settings file, no storage folder); empty when it can.
    const std::vector<std::string>& problems() const { return problems_; }
    // Settings keys that the file set wrongly and that were ignored.
    const std::vector<std::string>& warnings() const { return warnings_; }

    const CoreOptions& options() const { return options_; }
    platform::Settings& settings() { return settings_; }
    // App storage; only absent when problems() says so.
    platform::Storage* storage() { return storage_ ? &*storage_ : nullptr; }
    platform::Scheduler& scheduler() { return scheduler_; }
    Game* game() { return game_.get(); } // none before start() or without a factory
    platform::Stage& stage() { return *stage_; }
    // What the outside services' local stand-ins do, and the log of what the game asked of them.
    platform::StandInBehaviours& behaviours() { return behaviours_; }
    platform::ServiceRecorder& serviceLog() { return serviceLog_; }
    platform::Sound& sound() { return sound_; }
    platform::SoundBackend& soundBackend() { return *soundBackend_; }
    AppEvents& events() { return events_; }
    // Extension points of the headless runner; the window ignores them.
    QueryRegistry& queries() { return queries_; }
    SetterRegistry& setters() { return setters_; }
    PathRegistry& paths() { return paths_; }

    // The game asks to end the run (an exit button); the front-end stops after the current step.
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    // A fault of the game itself (a packaged level that cannot be loaded); a headless run with one fails.
    void fault(std::string text) { faults_.push_back(std::move(text)); }
    const std::vector<std::string>& faults() const { return faults_; }

private:
    CoreOptions options_;
    std::vector<std::string> problems_;
    std::vector<std::string> warnings_;
    platform::Settings settings_;
    std::optional<platform::Storage> storage_;
    platform::StandInBehaviours behaviours_;
    platform::ServiceRecorder serviceLog_;
    std::unique_ptr<platform::SoundBackend> soundBackend_;
    platform::Sound sound_;
    platform::Scheduler scheduler_;
    std::shared_ptr<platform::Stage> stage_;
    AppEvents events_;
    QueryRegistry queries_;
    SetterRegistry setters_;
    PathRegistry paths_;
    bool exitRequested_ = false;
    std::vector<std::string> faults_;
    std::unique_ptr<Game> game_; // last: goes first
};

} // namespace app
