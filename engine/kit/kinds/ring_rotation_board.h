// Ring rotations: twenty-five cells, slid like a slide board or turned a ring at a time.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct RingRotationBoard {
    Common kit;
    std::vector<int> start, target; // 25 faces
    std::string ringSound;
    std::string cellPrefix = "i", ringPrefix = "n";
};

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const RingRotationBoard& k);

namespace detail {
void bindKind(const Env& env, const RingRotationBoard& k);
} // namespace detail

} // namespace engine::kit
