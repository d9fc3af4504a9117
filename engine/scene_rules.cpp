#include "engine/scene_rules.h"

#include "engine/game_mc.h"
#include "engine/hints/hints.h"

namespace engine {

bool on(const GameMc& game, std::string_view flag) {
    return game.state().flag(flag);
}

bool allOn(const GameMc& game, std::initializer_list<const char*> flags) {
    for (const char* f : flags) {
        if (!game.state().flag(f)) {
            return false;
        }
    }
    return true;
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

std::function<void(GameMc&)> setsFlag(std::string flag) {
    return [flag = std::move(flag)](GameMc& g) { g.state().set(flag, true); };
}

SceneMessage messagePage(int n, std::string flag, platform::Millis ms) {
    return {SceneMessage::Rule::Page, n, ms, std::move(flag)};
}
SceneMessage messageHidden(platform::Millis ms) {
    return {SceneMessage::Rule::Hide, 0, ms, ""};
}
SceneMessage messageKept(platform::Millis ms) {
    return {SceneMessage::Rule::Keep, 0, ms, ""};
}

Scene closeupScene(int n, std::string back, SceneMessage message, std::function<void(GameMc&)> script) {
    return {.label = "zoom" + std::to_string(n),
            .kind = SceneKind::Closeup,
            .backFrame = std::move(back),
            .script = std::move(script),
            .message = std::move(message)};
}
Scene innerScene(int n, SceneMessage message, std::function<void(GameMc&)> script) {
    return {.label = "iner" + std::to_string(n),
            .kind = SceneKind::Inner,
            .script = std::move(script),
            .message = std::move(message)};
}

} // namespace engine
