/*
 * Sets a clip's visibility from flags on frame 1: a plain hider can only hide it, while an overlay
 * is shown or hidden together with its hand cursor.
 */
#include "engine/kit/kinds/taken_hider.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

namespace engine::kit {

void addRefs(Refs& refs, const TakenHider& k) {
    refs.flags(k.hideWhen);
    refs.flags(k.showWhen);
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const TakenHider& k) {
    Env e = env;
    env.hooks.at(1, [e, &k] {
        if (!k.showWhen.empty()) {
            if (allSet(e.game, k.showWhen)) {
                const bool shown = !anySet(e.game, k.hideWhen);
                e.clip.setVisible(shown);
                e.clip.setHandCursor(shown);
            }
            // Returns even with `showWhen` unmet, so `hideWhen` alone does not hide an overlay.
            return;
        }
        if (anySet(e.game, k.hideWhen)) {
            e.clip.setVisible(false);
        }
    });
}

} // namespace detail
} // namespace engine::kit
