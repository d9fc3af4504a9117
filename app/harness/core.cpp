#include "app/harness/core.h"

namespace app {

Core::Core(CoreOptions options)
    : options_(std::move(options)), stage_(std::make_shared<platform::Stage>(scheduler_)) {}

Core::~Core() {
    game_.reset();
    stage_->removeChildren(); // the game's objects go while the clock they hold timers on is alive
}

void Core::start(const GameFactory& factory) {
    if (factory && !game_) {
        game_ = factory(*this);
    }
}

} // namespace app
