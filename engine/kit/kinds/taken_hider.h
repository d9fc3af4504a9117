// Taken hiders: clips hidden by flags, or overlays shown with the hand cursor.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct TakenHider {
    Place at;
    std::vector<std::string> hideWhen; // any set: hidden
    // An overlay: once these are all set it shows with the hand cursor until `hideWhen` hides it (and
    // takes the cursor away); before, it stays as placed.
    std::vector<std::string> showWhen;
};

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const TakenHider& k);

namespace detail {
void bindKind(const Env& env, const TakenHider& k);
} // namespace detail

} // namespace engine::kit
