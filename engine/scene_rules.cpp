#include "engine/scene_rules.h"

#include "engine/game_mc.h"
#include "engine/hints/hints.h"

namespace engine {

bool on(const GameMc& game, std::string_view flag) {
    return game.state().flag(flag);
}

void hideWhen(GameMc& game, const std::string& path, bool hidden) {
    if (auto spot = game.child(path); spot && hidden) {
        spot->setVisible(false);
    }
}

void setHintSuppressed(GameMc& game, int hid, bool suppressed) {
    auto& list = game.hints().seeHintArr;
    if (hid >= 0 && static_cast<std::size_t>(hid) < list.size()) {
        list[static_cast<std::size_t>(hid)] = suppressed ? 1 : 0;
    }
}

void suppressWhen(GameMc& game, int hid, bool shown) {
    if (shown) {
        setHintSuppressed(game, hid, true);
    }
}

} // namespace engine
