// The check of a level's definition against its flag table and its art, run when a level root is
// built: every flag a table names is declared, every scene label is on the game clip, every view a
// table names is a scene of the scene table, every path a table names is an object of the game clip's
// art, every item frame is within the level's items, every hint overlay frame a row shows in exists
// with its holders, and every view that holds something the level needs keeps a road the game cannot
// drop or close before that is done (engine/view_roads.h).
// Tables outside the engine core (kit instances, hint targets) contribute their names as plain
// (table, name) pairs, so the check needs none of their types.
#pragma once

#include "engine/api/level.h"
#include "platform/runtime/class_space.h"

#include <string>
#include <vector>

namespace engine {

struct DefinitionProblem {
    int level = 0;
    std::string table; // "flags", "scenes", "dropRules", "examine", "main2Arr", a contributing table...
    std::string name;  // the flag, label, path or item frame at fault
    std::string message;
    std::string text() const;
};

// A name that a table outside the engine core uses; `scene`, when given, is where a path must exist.
struct TableRef {
    std::string table;
    std::string name;
    std::string scene;
};

// A frame of a hint overlay (an instance on the game clip) that a row shows in, with the holders it
// puts its glow or hand into; `row` says which row of `table` needs it.
struct FrameRef {
    std::string table;
    std::string row;
    std::string overlay;
    int frame = 0;
    std::vector<std::string> holders;
};

struct DefinitionRefs {
    std::vector<TableRef> paths;  // instance paths in the game clip
    std::vector<TableRef> flags;  // flags of the level's table
    std::vector<TableRef> labels; // labels of the game clip
    std::vector<TableRef> scenes; // scenes of the level's scene table
    std::vector<FrameRef> frames; // overlay frames and their holders
};

// What the tables outside the engine core name; each such table adds its entries here.
DefinitionRefs contributedRefs(const LevelDefinition& level);

std::vector<DefinitionProblem> checkDefinition(const LevelDefinition& level, const platform::ClassSpace& art,
                                               const std::string& gameClass,
                                               const DefinitionRefs& extra = {});

} // namespace engine
