// Click reveals: a press on the part opens the clip.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct ClickReveal {
    Common kit;
    std::string part = "mc"; // empty: the clip itself
};

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const ClickReveal& k);

namespace detail {
void bindKind(const Env& env, const ClickReveal& k);
} // namespace detail

} // namespace engine::kit
