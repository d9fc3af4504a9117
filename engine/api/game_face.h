// `GameFace`: what a level's hooks and rows and the kit kinds may ask of the game clip. The game clip
// (engine/game_mc.h) implements it; levels and kit kinds see only this face, so the clip's own
// pages, slots, tweens and sound channels can change without touching them.
#pragma once

#include "contract/level_module.h"
#include "engine/api/hints.h"
#include "engine/api/inventory.h"
#include "engine/api/level.h"
#include "engine/level_state.h"
#include "engine/owed_steps.h"
#include "platform/runtime/clip.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameFace {
public:
    virtual ~GameFace() = default;

    // --- Record, definition and helpers ---------------------------------------------------------
    virtual LevelState& state() = 0;
    virtual const LevelState& state() const = 0;
    virtual const Settings& settings() const = 0;
    virtual const LevelDefinition& level() const = 0;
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
    // A step the record needs, owed from now: made by its handle, or at the leave of the owner's view
    // or of the level, whichever comes first (engine/owed_steps.h).
    virtual std::shared_ptr<OwedSteps::Step> owe(const platform::DisplayObject& owner,
                                                 std::function<void()> make) = 0;

    // --- Input, scenes and messages -------------------------------------------------------------
    virtual void enablefalse() = 0;
    virtual void enabletrue() = 0;
    virtual void navigate(const std::string& name) = 0;
    virtual bool hasOwnRoad(const std::string& view) const = 0;
    virtual void MTxtFun(int page, platform::Millis ms = 1500) = 0;
    virtual void removel() = 0;
    virtual void clean() = 0;

    // --- Inventory ------------------------------------------------------------------------------
    virtual bool clickFunction(int frame, const std::string& flag) = 0;
    virtual bool visiblefalse(int frame) = 0;
    virtual bool visibletrue(int frame) = 0;
    virtual bool useStack(int frame, int slot) = 0;
    virtual void GroupObjShow() = 0;
    virtual std::shared_ptr<platform::Clip> slot(int k) const = 0;
    virtual void mouseOut() = 0;

    // --- Tasks, hints and sound -----------------------------------------------------------------
    virtual void completeTask(int k) = 0;
    virtual void FinishAll() = 0;
    virtual void NProgresscheck() = 0;
    virtual void GlowVisFalseFun() = 0;
    virtual void playsound(const std::string& name) = 0;
    virtual void stopSound() = 0;

protected:
    GameFace() = default;
    GameFace(const GameFace&) = default;
    GameFace& operator=(const GameFace&) = default;
};

} // namespace engine
