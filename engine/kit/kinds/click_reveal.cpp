/*
 * Arms one part of the clip at entry; a press that passes the gate solves the row, and the
 * timeline then handles the frames the opening plays.
 */
#include "engine/kit/kinds/click_reveal.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

namespace engine::kit {

void addRefs(Refs& refs, const ClickReveal& k) {
    refs.child(k.part);
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const ClickReveal& k) {
    Env e = env;
    bindEntry(env, k.kit, [e, &k] {
        auto part = k.part.empty() ? e.clip.shared_from_this() : e.clip.child(k.part);
        if (!part) {
            return;
        }
        platform::DisplayObject* p = part.get();
        arm(*part, k.kit.press, [e, &k, p] {
            // Tested at the press, since bindEntry may arm behind a closed gate and the row may
            // have become done since.
            if (isDone(e.game, k.kit) || !gateHolds(e.game, k.kit.gate)) {
                return;
            }
            sound(e.game, k.kit.pressSound);
            disarm(*p, k.kit.press);
            solveCommon(e, k.kit);
        });
    });
    bindTimeline(env, k.kit.timeline);
}

} // namespace detail
} // namespace engine::kit
