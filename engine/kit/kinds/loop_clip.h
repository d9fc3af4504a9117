// Loop clips: an effect that plays over its frames from `from` on, never through frame 1, while the
// game shows its view (a spark); elsewhere it rests on frame 1.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct LoopClip {
    Place at;
    int from = 2;
};

namespace detail {
void bindKind(const Env& env, const LoopClip& k);
} // namespace detail

} // namespace engine::kit
