/*
 * Keeps steps beside weak references to their owners, so owing a step does not keep a view alive.
 * The caller may make its step through the returned pointer; otherwise `makeLeft` or `makeAll`
 * does. Owed moves are kept apart, in the level's record.
 */
#include "engine/owed_steps.h"

#include <algorithm>

namespace engine {

void OwedSteps::Step::make() {
    if (make_) {
        // Emptied before the call, so a step that reaches itself again finds nothing left to run.
        auto m = std::exchange(make_, nullptr);
        m();
    }
}

std::shared_ptr<OwedSteps::Step> OwedSteps::owe(const platform::DisplayObject& owner,
                                                std::function<void()> make) {
    // Drops finished steps here, which keeps the list from growing between leaves.
    std::erase_if(owed_, [](const Owed& o) { return o.step->made(); });
    auto step = std::make_shared<Step>(std::move(make));
    owed_.push_back({owner.weak_from_this(), step});
    return step;
}

void OwedSteps::makeLeft() {
    make(false);
}

void OwedSteps::makeAll() {
    make(true);
}

void OwedSteps::make(bool all) {
    // A step made here may owe another: walk a copy.
    const std::vector<Owed> now = std::exchange(owed_, {});
    for (const Owed& o : now) {
        const auto owner = o.owner.lock();
        // An owner already destroyed counts as having left.
        if (all || owner == nullptr || owner->stage() == nullptr) {
            o.step->make();
        } else if (!o.step->made()) {
            owed_.push_back(o);
        }
    }
}

namespace {
std::string moveKey(const std::string& from) {
    return "owedMove_" + from;
}
} // namespace

void OwedSteps::oweMove(LevelState& state, const std::string& from, const std::string& to) {
    state.write(moveKey(from), platform::Value(to));
}

void OwedSteps::madeMove(LevelState& state, const std::string& from) {
    state.erase(moveKey(from));
}

std::string OwedSteps::owedMove(const LevelState& state, const std::string& from) {
    const platform::Value& record = state.record();
    const std::string key = moveKey(from);
    return record.present(key) ? record.get(key).asString() : std::string();
}

} // namespace engine
