// Drawers: a handle that opens and closes the clip.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct DrawerClip {
    Common kit; // done flag: open<K>; a gate keeps the handle unarmed until its flags hold
    std::string part = "mc";
    bool progressPerPress = false;
    std::string sound;
    std::vector<Consume> consume;  // used up on every press, opening or closing
    std::vector<std::string> sets; // set at every press with the flag (a clue seen as it unrolls)
};

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const DrawerClip& k);

namespace detail {
void bindKind(const Env& env, const DrawerClip& k);
} // namespace detail

} // namespace engine::kit
