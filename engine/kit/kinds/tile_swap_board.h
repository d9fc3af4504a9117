// Tile swaps, in the position form (tiles swapped in place) and the face form (faces swapped).
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct TileSwapBoard {
    enum class Form { Position, Face };
    Common kit;
    Form form = Form::Position;
    std::vector<int> target; // position of each tile (position form) or face of each tile
    std::vector<int> start;  // faces at entry (face form)
    std::string tilePrefix = "s";
    bool feedback = false;    // position form: press sound and glow on the pressed tile
    std::string marker = "m"; // face form: marker child of each tile
};

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const TileSwapBoard& k);

namespace detail {
void bindKind(const Env& env, const TileSwapBoard& k);
} // namespace detail

} // namespace engine::kit
