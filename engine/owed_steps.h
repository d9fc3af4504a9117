// Consequences that a player's leave must not drop. A clip's timer or timeline dies with its view, and
// every timer dies with the level; a step that the record needs (a task, a used-up item) is therefore
// owed from the moment it is due, and made once: at its own moment, or when its owner's view or the
// level is left first, whichever comes first.
#pragma once

#include "engine/level_state.h"
#include "platform/runtime/display_object.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class OwedSteps {
public:
    // One owed step; `make` runs it unless it ran already.
    class Step {
    public:
        explicit Step(std::function<void()> make) : make_(std::move(make)) {}
        void make();
        bool made() const { return !make_; }

    private:
        std::function<void()> make_;
    };

    // `make` must not touch the owner: it may run after the owner has left the stage.
    std::shared_ptr<Step> owe(const platform::DisplayObject& owner, std::function<void()> make);
    // The steps whose owner has left the stage (a view left), or all of them (the level left).
    void makeLeft();
    void makeAll();

    // A delayed move of the game's own from view `from` into `to`: owed in the record until made, so
    // the next entry of `from` (a continued game's too) makes it once; `owedMove` is "" when none is.
    static void oweMove(LevelState& state, const std::string& from, const std::string& to);
    static void madeMove(LevelState& state, const std::string& from);
    static std::string owedMove(const LevelState& state, const std::string& from);

private:
    struct Owed {
        std::weak_ptr<const platform::DisplayObject> owner;
        std::shared_ptr<Step> step;
    };
    void make(bool all);
    std::vector<Owed> owed_;
};

} // namespace engine
