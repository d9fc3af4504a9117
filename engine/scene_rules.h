// Small steps a level's scene scripts take on entry: read a flag, hide a hotspot once its work is
// done, and mark a room-hint entry to be passed over.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class GameMc;

bool on(const GameMc& game, std::string_view flag);
// Hides the object at the path when hidden is true; a path that names nothing is left alone.
void hideWhen(GameMc& game, const std::string& path, bool hidden);
// Writes the room hint's entry of a hotspot id: suppressed, the scan passes over it.
void setHintSuppressed(GameMc& game, int hid, bool suppressed);
// Suppresses the entry once the clue behind it was shown; never clears it.
void suppressWhen(GameMc& game, int hid, bool shown);

} // namespace engine
