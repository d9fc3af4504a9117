// `KitFace`: the game clip as the engine's own rows see it (the kit kinds, the scene and hint rules):
// a level's face (engine/api/game_face.h) and what those rows ask of the clip beyond it: the level's
// definition, the whole hint system and inventory model, owed steps, navigation, picking up and using
// items, the strip's slots and the sound. The game clip (engine/game_mc.h) implements it.
#pragma once

#include "engine/api/game_face.h"
#include "engine/hints/hints.h"
#include "engine/inventory.h"
#include "engine/owed_steps.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class KitFace : public GameFace {
public:
    // --- Definition, hints and inventory --------------------------------------------------------
    virtual const Settings& settings() const = 0;
    virtual const LevelDefinition& level() const = 0;
    Inventory& inventory() override = 0;
    Hints& hints() override = 0;

    // A step the record needs, owed from now: made by its handle, or at the leave of the owner's view
    // or of the level, whichever comes first (engine/owed_steps.h).
    virtual std::shared_ptr<OwedSteps::Step> owe(const platform::DisplayObject& owner,
                                                 std::function<void()> make) = 0;

    // --- Scenes ---------------------------------------------------------------------------------
    virtual void navigate(const std::string& name) = 0;
    virtual bool hasOwnRoad(const std::string& view) const = 0;

    // --- Inventory and sound --------------------------------------------------------------------
    virtual bool clickFunction(int frame, const std::string& flag) = 0;
    virtual bool visibletrue(int frame) = 0;
    virtual bool useStack(int frame, int slot) = 0;
    virtual std::shared_ptr<platform::Clip> slot(int k) const = 0;
    virtual void mouseOut() = 0;
    virtual void stopSound() = 0;

protected:
    KitFace() = default;
    KitFace(const KitFace&) = default;
    KitFace& operator=(const KitFace&) = default;
};

// The engine's face of the game clip that handed a level's hook its face: the game clip is the one
// class implementing either.
inline KitFace& kitFace(GameFace& game) {
    return static_cast<KitFace&>(game);
}
inline const KitFace& kitFace(const GameFace& game) {
    return static_cast<const KitFace&>(game);
}

} // namespace engine
