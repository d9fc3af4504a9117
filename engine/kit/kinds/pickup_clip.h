// Pick-ups: clips that give items.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct PickupClip {
    Place at;
    std::vector<Pickup> pickups;
    bool inputOn = false; // its entry gives pointer input back
};

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const PickupClip& k);

namespace detail {
void bindKind(const Env& env, const PickupClip& k);
} // namespace detail

} // namespace engine::kit
