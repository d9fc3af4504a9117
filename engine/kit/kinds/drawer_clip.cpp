/*
 * Arms a handle at frame 1 whose press flips the done flag and lets the clip play on, so one
 * handler both opens and closes. The gate is read at each arrival on frame 1, not at the press.
 */
#include "engine/kit/kinds/drawer_clip.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

namespace engine::kit {

void addRefs(Refs& refs, const DrawerClip& k) {
    refs.child(k.part);
    refs.consume(k.consume);
    refs.flags(k.sets);
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const DrawerClip& k) {
    Env e = env;
    env.hooks.at(1, [e, &k] {
        e.clip.stop();
        if (auto part = gateHolds(e.game, k.kit.gate) ? e.clip.child(k.part) : nullptr) {
            // Armed before the jump to the end below, so that a drawer found open can still be
            // closed.
            arm(*part, k.kit.press, [e, &k] {
                consume(e.game, k.consume);
                const bool open = e.game.state().flag(k.kit.doneFlag);
                // Flipped before the clip plays on, so the flag already tells the new state while
                // the drawer moves.
                e.game.state().set(k.kit.doneFlag, !open);
                for (const auto& flag : k.sets) {
                    setFlag(e.game, flag);
                }
                e.game.GlowVisFalseFun();
                if (k.progressPerPress) {
                    e.game.NProgresscheck();
                }
                sound(e.game, k.sound);
                // Closed: the opening plays to the end; open: on past the end to frame 1, closed at once.
                e.clip.play();
            });
        }
        if (isDone(e.game, k.kit)) {
            e.clip.gotoAndStop(endOf(e.clip, k.kit.timeline));
        }
    });
    bindTimeline(env, k.kit.timeline);
}

} // namespace detail
} // namespace engine::kit
