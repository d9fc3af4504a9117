/*
 * Builds rows for a level's scene tables and gives scene scripts short calls for flags and hints.
 * The builders touch no game state: they fill a value from their arguments and return it. Strings,
 * scripts and messages are taken by value and moved into the result. The clue builders start from
 * the plain close-up or inner row and then add the flag.
 */
#include "engine/api/scene_rules.h"

#include "engine/hints/hints.h"
#include "engine/kit/kit_face.h"

namespace engine {

bool on(const GameFace& game, std::string_view flag) {
    return game.state().flag(flag);
}

bool allOn(const GameFace& game, std::initializer_list<const char*> flags) {
    return game.state().allSet({flags.begin(), flags.end()});
}

// Passing false writes the entry back as not suppressed.
void setHintSuppressed(GameFace& game, int hid, bool suppressed) {
    kitFace(game).hints().setSuppressed(hid, suppressed);
}

SceneMessage messagePage(int n, std::string flag, platform::Millis ms) {
    return {SceneMessage::Rule::Page, n, ms, std::move(flag)};
}

// The flags go into untilAll; the single flag that messagePage fills keeps its default.
SceneMessage messageUntilAll(int n, std::vector<std::string> flags, platform::Millis ms) {
    return {.rule = SceneMessage::Rule::Page, .page = n, .ms = ms, .untilAll = std::move(flags)};
}
SceneMessage messageHiddenUntilAll(int n, std::vector<std::string> flags, platform::Millis ms) {
    return {.rule = SceneMessage::Rule::HideThenPage, .page = n, .ms = ms, .untilAll = std::move(flags)};
}

Scene closeupScene(int n, std::string back, SceneMessage message, std::function<void(GameFace&)> script) {
    return {.label = "zoom" + std::to_string(n),
            .kind = SceneKind::Closeup,
            .backFrame = std::move(back),
            .script = std::move(script),
            .message = std::move(message)};
}
// Label, kind and back frame are overwritten whatever the row held, and its other fields pass
// through: n = 3 gives "zoom3".
Scene closeupScene(int n, std::string back, Scene row) {
    row.label = "zoom" + std::to_string(n);
    row.kind = SceneKind::Closeup;
    row.backFrame = std::move(back);
    return row;
}
Scene roomScene(std::string label, std::string back, Scene row) {
    row.label = std::move(label);
    row.kind = SceneKind::Room;
    row.backFrame = std::move(back);
    return row;
}
Scene innerScene(int n, SceneMessage message, std::function<void(GameFace&)> script) {
    return {.label = "iner" + std::to_string(n),
            .kind = SceneKind::Inner,
            .script = std::move(script),
            .message = std::move(message)};
}

Scene clueScene(int n, std::string back, std::string flag, SceneMessage message) {
    Scene s = closeupScene(n, std::move(back), std::move(message));
    // Assignment replaces the whole list, leaving the clue flag as its one entry.
    s.sets = {std::move(flag)};
    return s;
}
// Only these four fields of form are overwritten, so a caller can preset the rest of the rule.
DropRule useOn(std::string scene, int item, std::string flag, std::string target, DropRule form) {
    form.scene = std::move(scene);
    form.item = item;
    form.useFlag = std::move(flag);
    form.target = std::move(target);
    return form;
}

Scene innerClueScene(int n, std::string flag, SceneMessage message) {
    Scene s = innerScene(n, std::move(message));
    s.sets = {std::move(flag)};
    return s;
}

} // namespace engine
