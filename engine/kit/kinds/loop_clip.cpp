/*
 * Jumps past frame 1 to `from` while the game's label is the clip's view and stops there
 * otherwise, testing both at binding and at each arrival on frame 1.
 */
#include "engine/kit/kinds/loop_clip.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

namespace engine::kit {

namespace detail {

void bindKind(const Env& env, const LoopClip& k) {
    Env e = env;
    env.hooks.at(1, [e, &k] {
        if (e.game.currentLabel() == k.at.view) {
            e.clip.gotoAndPlay(k.from);
        } else {
            e.clip.stop();
        }
    });
    if (env.game.currentLabel() == k.at.view) {
        env.clip.gotoAndPlay(k.from);
    }
}

} // namespace detail
} // namespace engine::kit
