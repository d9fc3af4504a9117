// `KitFace`: the game clip as the engine's own rows see it (the kit kinds, the scene and hint
// rules): a level's face and what those rows ask of the clip beyond it, the whole hint system and
// inventory model among it. The game clip (engine/game_mc.h) implements it; levels see only
// engine/api/game_face.h.
#pragma once

#include "engine/api/game_face.h"
#include "engine/hints/hints.h"
#include "engine/inventory.h"

namespace engine {

class KitFace : public GameFace {
public:
    Inventory& inventory() override = 0;
    Hints& hints() override = 0;

protected:
    KitFace() = default;
    KitFace(const KitFace&) = default;
    KitFace& operator=(const KitFace&) = default;
};

// The face of the game clip a level's hook was handed: the game clip is the one face there is.
inline KitFace& kitFace(GameFace& game) {
    return static_cast<KitFace&>(game);
}
inline const KitFace& kitFace(const GameFace& game) {
    return static_cast<const KitFace&>(game);
}

} // namespace engine
