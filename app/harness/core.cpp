#include "app/harness/core.h"

#include <cstdio>

namespace app {

Core::Core(CoreOptions options, std::unique_ptr<platform::SoundBackend> sound)
    : options_(std::move(options)),
      soundBackend_(sound ? std::move(sound) : std::make_unique<platform::SilentSound>()),
      sound_(*soundBackend_), stage_(std::make_shared<platform::Stage>(scheduler_)) {
    if (!options_.settingsFile.empty()) {
        const auto report = settings_.load(options_.settingsFile);
        if (!report.ok()) {
            problems_.push_back(report.error);
        }
        warnings_ = report.warnings;
        behaviours_ = platform::StandInBehaviours(settings_);
    }
    std::optional<std::filesystem::path> chosen;
    if (!options_.dataDir.empty()) {
        chosen = options_.dataDir;
    }
    auto directory = platform::Storage::defaultDirectory(chosen);
    if (!directory) {
        problems_.push_back(directory.error());
        return;
    }
    auto storage = platform::Storage::open(directory.value());
    if (!storage) {
        problems_.push_back(storage.error());
        return;
    }
    storage_.emplace(std::move(storage).value());
    // The game goes on without its saves; the player hears of it at once, and once.
    storage_->onFirstWriteFailure([](const std::string& why) {
        std::fprintf(stderr, "escape: %s (progress is not being kept)\n", why.c_str());
    });
}

Core::~Core() {
    game_.reset();
    stage_->removeChildren(); // the game's objects go while the clock they hold timers on is alive
    sound_.stopAll();
}

void Core::start(const GameFactory& factory) {
    if (factory && !game_ && problems_.empty()) {
        game_ = factory(*this);
    }
}

} // namespace app
