// Where the kit meets the engine: factories for the rows' art classes, binding by path on entry
// into a view, the drops of socket sets and jigsaw frames, and what the hint rules and the puzzle
// skip ask of an instance.
#pragma once
#include "engine/api/kit.h"
#include "platform/runtime/class_space.h"

#include <set>
#include <string>

namespace engine {
class KitFace;
class LevelState;
} // namespace engine

namespace engine::kit {

// One factory per art class the rows name; every clip of that class gets the rows' behaviour, bound
// when it is first shown. The kit's factory replaces any other for that class, and a clip is bound
// either by class or by path, not both: the frame actions of one binding replace another's. The rows
// must outlive the space's clips (they live in the level's definition).
void registerClasses(platform::ClassSpace& space, const Instances& rows);
// Binds the rows without an art class whose view was just entered (before its clips are shown).
void bindView(KitFace& game, const std::string& view);
// The drops the kit's socket sets and jigsaw frames take (engine form); true when used.
bool drop(KitFace& game, int item, int slot);
// The completion check of the socket sets and jigsaw frames at path in the current view, for a
// level whose own drop rules fill them (a drop rule's `then`).
void check(KitFace& game, const std::string& path);
// The board side of a puzzle skip: done flag, the view's skip and video hidden, the solving's
// consumed items, and 500 ms later the clip plays from frame 2.
void solve(KitFace& game, const Instance& instance);
inline constexpr Millis kSkipDelay = 500;
// The clip's current label when it is on screen in its view, else "".
std::string stopLabel(const KitFace& game, const Instance& instance);
bool solved(const LevelState& state, const Instance& instance);
// Whether the record holds every use that a lent item's return names made: the item leaves the strip.
bool usesMade(const LevelState& state, const LentReturn& lent);
// The lent items whose uses the record holds all made, as the rows' frame steps that end a use read it.
std::set<int> lentUsedUp(const LevelState& state, const Instances& rows);

} // namespace engine::kit
