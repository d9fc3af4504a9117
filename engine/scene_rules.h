// Small steps a level's scene scripts take on entry (read a flag, write a room-hint entry) and the
// helpers of the scene rows: entry messages, close-ups, inner and clue views.
#pragma once

#include "engine/level.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameMc;

bool on(const GameMc& game, std::string_view flag);
// True when every flag is set.
bool allOn(const GameMc& game, std::initializer_list<const char*> flags);
// Writes the room hint's entry of a hotspot id: suppressed, the scan passes over it.
void setHintSuppressed(GameMc& game, int hid, bool suppressed);

// Entry messages of a scene: page n for `ms` while the flag is false; the message hidden or kept.
SceneMessage messagePage(int n, std::string flag, platform::Millis ms);
SceneMessage messageHidden(platform::Millis ms);
SceneMessage messageKept(platform::Millis ms);
// Page n for `ms` while any of the flags is false; the second form hides the message on entry first.
SceneMessage messageUntilAll(int n, std::vector<std::string> flags, platform::Millis ms);
SceneMessage messageHiddenUntilAll(int n, std::vector<std::string> flags, platform::Millis ms);

// Scene rows by number: close-up "zoom<n>" with its back target, inner view "iner<n>"; the message
// is hidden on entry unless the row says otherwise.
Scene closeupScene(int n, std::string back, SceneMessage message = {},
                   std::function<void(GameMc&)> script = {});
Scene innerScene(int n, SceneMessage message = {}, std::function<void(GameMc&)> script = {});
// A clue view: close-up "zoom<n>" whose entry marks its clue flag seen.
Scene clueScene(int n, std::string back, std::string flag, SceneMessage message = {});

} // namespace engine
