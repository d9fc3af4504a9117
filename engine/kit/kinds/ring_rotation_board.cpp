/*
 * Runs a board of twenty-five cells that are slid or turned a ring at a time, both on one slide
 * state. Entry starts that state first, then arms the three ring buttons, and last the cells,
 * whose arming also receives the ring buttons.
 */
#include "engine/kit/kinds/ring_rotation_board.h"

#include "engine/kit/cells.h"
#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

namespace engine::kit {

void addRefs(Refs& refs, const RingRotationBoard& k) {
    refs.children(k.cellPrefix, 25);
    refs.children(k.ringPrefix, 3);
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const RingRotationBoard& k) {
    auto st = std::make_shared<SlideState>();
    Env e = env;
    bindEntry(env, k.kit, [e, st, &k] {
        startSlide(*st, e.clip, k.start, ringAdjacency(), k.cellPrefix);
        const Cells buttons = cellsOf(e.clip, k.ringPrefix, 3);
        for (std::size_t r = 0; r < buttons.size(); ++r) {
            auto ring = buttons[r].lock();
            if (!ring)
                continue;
            // A raw pointer, so the button's own handler does not keep the button alive.
            Clip* button = ring.get();
            arm(*ring, k.kit.press, [e, st, &k, r, button] {
                if (isDone(e.game, k.kit))
                    return;
                sound(e.game, k.ringSound);
                button->gotoAndPlay(2);
                // The model turns first, because the loop below repaints just this ring's cells
                // from it.
                st->model->turn(rings()[r]);
                for (int c : rings()[r]) {
                    setFace(cell(st->cells, c), st->model->face(c));
                }
            });
        }
        armSlideCells(e, k.kit, st, facesOr(k.target, 25), false, k.kit.pressSound, buttons);
    });
    bindTimeline(env, k.kit.timeline);
}

} // namespace detail
} // namespace engine::kit
