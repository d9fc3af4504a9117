/*
 * Stops the clip at each arrival on frame 1, gives input back where asked and arms the pick-ups
 * there; their play-on stops are bound once, outside that hook.
 */
#include "engine/kit/kinds/pickup_clip.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

namespace engine::kit {

void addRefs(Refs& refs, const PickupClip& k) {
    refs.pickups(k.pickups);
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const PickupClip& k) {
    Env e = env;
    env.hooks.at(1, [e, &k] {
        e.clip.stop();
        if (k.inputOn) {
            e.game.enabletrue();
        }
        armPickups(e, k.pickups);
    });
    bindPlayOnStops(env, k.pickups);
}

} // namespace detail
} // namespace engine::kit
