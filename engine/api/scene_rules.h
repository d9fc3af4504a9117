// Small steps a level's scene scripts take on entry (read a flag, write a room-hint entry) and the
// helpers of the scene rows: entry messages, close-ups, inner and clue views.
#pragma once

#include "engine/api/level.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameFace;

bool on(const GameFace& game, std::string_view flag);
// True when every flag is set.
bool allOn(const GameFace& game, std::initializer_list<const char*> flags);
// Writes the room hint's entry of a hotspot id: suppressed, the scan passes over it.
void setHintSuppressed(GameFace& game, int hid, bool suppressed);

// Entry message of a scene: page n for `ms` while the flag is false.
SceneMessage messagePage(int n, std::string flag, platform::Millis ms);
// Page n for `ms` while any of the flags is false; the second form hides the message on entry first.
SceneMessage messageUntilAll(int n, std::vector<std::string> flags, platform::Millis ms);
SceneMessage messageHiddenUntilAll(int n, std::vector<std::string> flags, platform::Millis ms);

// Entry messages without a page (so without a time): the message hidden on entry, or left as it is.
inline const SceneMessage kHide{};
inline const SceneMessage kKeep{.rule = SceneMessage::Rule::Keep};

// A level's entry pages, all shown for the level's message time: page n on entry while the flag is
// false (no flag: always).
struct MessagePages {
    platform::Millis ms = 3500;
    SceneMessage operator()(int n, std::string whileFalse = "") const {
        return messagePage(n, std::move(whileFalse), ms);
    }
};

// Scene rows by number: close-up "zoom<n>" with its back target, inner view "iner<n>"; the message
// is hidden on entry unless the row says otherwise.
Scene closeupScene(int n, std::string back, SceneMessage message = {},
                   std::function<void(GameFace&)> script = {});
// The same close-up with the rest of its row (script, message, hides, hint passes, ...).
Scene closeupScene(int n, std::string back, Scene row);
// A room view and its back target (none: empty), with the rest of its row; the message is hidden on
// entry unless the row says otherwise.
Scene roomScene(std::string label, std::string back, Scene row = {});
Scene innerScene(int n, SceneMessage message = {}, std::function<void(GameFace&)> script = {});
// A clue view: close-up "zoom<n>" or inner view "iner<n>" whose entry marks its clue flag seen.
Scene clueScene(int n, std::string back, std::string flag, SceneMessage message = {});
Scene innerClueScene(int n, std::string flag, SceneMessage message = {});

// A drop rule in a level's usual form: `form` (its hit area, sound, progress, labels, extra steps)
// with the scene, the item, its use flag and the target filled in.
DropRule useOn(std::string scene, int item, std::string flag, std::string target, DropRule form = {});

// The names a level's scene table is written with, taken in by `using namespace engine::scene_rows`.
namespace scene_rows {
using engine::allOn;
using engine::closeupScene;
using engine::clueScene;
using engine::GameFace;
using engine::innerClueScene;
using engine::innerScene;
using engine::kHide;
using engine::kKeep;
using engine::messageHiddenUntilAll;
using engine::MessagePages;
using engine::messageUntilAll;
using engine::on;
using engine::roomScene;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;
} // namespace scene_rows

} // namespace engine
