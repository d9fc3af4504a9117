// The token grid: tokens moved onto the goal cells.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct TokenGrid {
    Common kit;
    std::vector<int> start; // 25 faces: 1 goal, 2 token, 3 free
    int tokens = 4;
    std::string cellPrefix = "i", marker = "mc";
};

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const TokenGrid& k);

namespace detail {
void bindKind(const Env& env, const TokenGrid& k);
} // namespace detail

} // namespace engine::kit
