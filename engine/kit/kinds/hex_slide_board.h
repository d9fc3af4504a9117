// Hex slides: nineteen cells, a piece slid into an empty neighbour.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct HexSlideBoard {
    Common kit;
    std::vector<int> start, target; // 19 faces
    std::string cellPrefix = "g";
    bool glow = false;
};

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const HexSlideBoard& k);

namespace detail {
void bindKind(const Env& env, const HexSlideBoard& k);
} // namespace detail

} // namespace engine::kit
