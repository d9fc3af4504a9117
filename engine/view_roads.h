// The roads into a level's views. The player's own roads: a press on an object whose instance name the
// navigation reads as leading into the view (a hotspot, a room arrow, a second close-up button, an
// inner-view button, a name route of the level's own while it may hold, at any depth of the game clip's
// art) or an examined item that opens it. The game's own moves lead into views too: a solved clip's
// opening, an animation's end, a frame step's (at once or after a wait), a timed step of a drop or an
// entry. A delayed one that the view or the level is left before stays owed, and the next entry of its
// view makes it, when no press leads into the view it goes to; a move at once on a frame that the
// player may leave the view before is dropped like a delayed one. A hide rule may not close a view's
// only hotspot while the view still holds something the level needs.
#pragma once

#include "engine/api/level.h"
#include "engine/navigation.h"
#include "platform/runtime/class_space.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// Every instance name in the art of the game clip's class, at any depth (each class walked once).
std::vector<std::string> artNames(const platform::ClassSpace& art, const std::string& gameClass);

// The views that a press on one of the names, or an examined item, leads into; `nav` resolves the names
// (with the level's name rule, where it has one, as the game's state reads now).
std::set<std::string> pressedViews(const std::vector<std::string>& names, const LevelDefinition& level,
                                   const NavTable& nav);

// A flaw of a level's roads: the view and what is wrong with it.
struct RoadProblem {
    std::string view;
    std::string message;
};

// The check of the roads over the level's tables and its art's names: a view that holds something the
// level needs (a pick-up, a task, a solved flag that no other view sets) and whose only road is a move
// the game may drop, or whose only hotspots a hide rule closes while that is still undone.
std::vector<RoadProblem> checkRoads(const LevelDefinition& level, const std::vector<std::string>& names);

} // namespace engine
