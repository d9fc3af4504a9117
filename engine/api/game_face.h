// `GameFace`: what a level's hooks and rows may ask of the game clip: its record, its hints and
// inventory through their own faces, the shell, its children, frames and timers, and the few steps a
// level takes (input off and on, messages, tasks, hiding an item, sounds). The game clip
// (engine/game_mc.h) implements it through the engine's wider face (engine/kit/kit_face.h); a level
// sees only this one, so the clip's own pages, slots, tweens and sound channels can change without
// touching it.
#pragma once

#include "contract/level_module.h"
#include "engine/api/hints.h"
#include "engine/api/inventory.h"
#include "engine/api/level.h"
#include "engine/level_state.h"
#include "platform/runtime/clip.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameFace {
public:
    virtual ~GameFace() = default;

    // --- Record, hints, inventory and shell -----------------------------------------------------
    virtual LevelState& state() = 0;
    virtual const LevelState& state() const = 0;
    virtual InventoryFace& inventory() = 0;
    virtual HintsFace& hints() = 0;
    virtual contract::ShellHandle* Mc_root() const = 0;

    // --- The clip's own display -----------------------------------------------------------------
    virtual platform::DisplayObject::Ptr child(std::string_view path) const = 0;
    template <class T> std::shared_ptr<T> child(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(child(path));
    }
    virtual std::string currentLabel() const = 0;
    virtual void gotoAndStop(std::string_view label) = 0;
    virtual platform::TimerId after(platform::Millis delay, platform::Scheduler::Task task) = 0;

    // --- Input, messages and the record ---------------------------------------------------------
    virtual void enablefalse() = 0;
    virtual void enabletrue() = 0;
    virtual void MTxtFun(int page, platform::Millis ms = 1500) = 0;
    virtual void removel() = 0;
    virtual void clean() = 0;

    // --- Inventory, tasks, hints and sound ------------------------------------------------------
    virtual bool visiblefalse(int frame) = 0;
    virtual void GroupObjShow() = 0;
    virtual void completeTask(int k) = 0;
    virtual void FinishAll() = 0;
    virtual void NProgresscheck() = 0;
    virtual void GlowVisFalseFun() = 0;
    virtual void playsound(const std::string& name) = 0;

protected:
    GameFace() = default;
    GameFace(const GameFace&) = default;
    GameFace& operator=(const GameFace&) = default;
};

} // namespace engine
