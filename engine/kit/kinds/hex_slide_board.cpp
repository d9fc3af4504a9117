/*
 * Lays out nineteen cells from the start faces with the hexagonal neighbour table in the entry
 * callback, then arms them with the target faces; both steps work on one shared slide state.
 */
#include "engine/kit/kinds/hex_slide_board.h"

#include "engine/kit/cells.h"
#include "engine/kit/common.h"

namespace engine::kit {

void addRefs(Refs& refs, const HexSlideBoard& k) {
    refs.children(k.cellPrefix, 19);
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const HexSlideBoard& k) {
    auto st = std::make_shared<SlideState>();
    Env e = env;
    bindEntry(env, k.kit, [e, st, &k] {
        startSlide(*st, e.clip, k.start, hexAdjacency(), k.cellPrefix);
        armSlideCells(e, k.kit, st, facesOr(k.target, 19), k.glow, k.kit.pressSound, {});
    });
    bindTimeline(env, k.kit.timeline);
}

} // namespace detail
} // namespace engine::kit
