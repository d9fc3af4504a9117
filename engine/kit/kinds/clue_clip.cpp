/*
 * Sets a flag when the clip reaches flagFrame, in one of two forms. With playsWhen, entry plays
 * the clip through its timeline; otherwise it waits on frame 1, where a press may step it on.
 */
#include "engine/kit/kinds/clue_clip.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

namespace engine::kit {

void addRefs(Refs& refs, const ClueClip& k) {
    refs.flag(k.flag);
    refs.flags(k.playsWhen);
    refs.timeline(k.timeline);
    refs.flag(k.shownWhen);
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const ClueClip& k) {
    Env e = env;
    if (!k.playsWhen.empty()) {
        env.hooks.at(1, [e, &k] {
            e.clip.stop();
            if (e.game.state().flag(k.flag)) {
                e.clip.gotoAndStop(endOf(e.clip, k.timeline));
            } else if (allSet(e.game, k.playsWhen)) {
                e.clip.gotoAndPlay(2);
                // Input stays off until a frame of the timeline gives it back.
                e.game.enablefalse();
            }
        });
        bindTimeline(env, k.timeline);
        env.hooks.at(k.flagFrame, [e, &k] { setFlag(e.game, k.flag); });
        return;
    }
    env.hooks.at(1, [e, &k] {
        e.clip.stop();
        if (!k.shownWhen.empty()) {
            e.clip.setVisible(e.game.state().flag(k.shownWhen));
        }
        if (k.pressAdvances) {
            arm(e.clip, k.press, [e, &k] {
                sound(e.game, k.pressSound);
                e.game.GlowVisFalseFun();
                // Wraps at the end: of 3 frames, 1 goes to 2 and 3 goes to 3 % 3 + 1 = 1.
                e.clip.gotoAndStop(e.clip.currentFrame() % e.clip.totalFrames() + 1);
            });
        }
    });
    // Added before the return below, so a flagFrame of 3 still sets its flag before the clip goes
    // back.
    env.hooks.at(k.flagFrame, [e, &k] { setFlag(e.game, k.flag); });
    if (k.returnsToStart) {
        env.hooks.at(3, [e] { e.clip.gotoAndStop(1); });
    }
}

} // namespace detail
} // namespace engine::kit
