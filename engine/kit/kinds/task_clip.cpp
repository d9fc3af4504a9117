#include "engine/kit/kinds/task_clip.h"

#include "engine/game_face.h"
#include "engine/kit/common.h"

namespace engine::kit {

void addRefs(Refs& refs, const TaskClip& k) {
    refs.flag("task" + std::to_string(k.task));
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const TaskClip& k) {
    Env e = env;
    env.hooks.at(1, [e, &k] {
        if (k.playsOnEntry) {
            return;
        }
        e.clip.stop();
        if (!isDone(e.game, k.kit)) {
            return;
        }
        if (k.replayOnEntry) {
            if (k.inputOffOnReplay) {
                e.game.enablefalse();
            }
            startOpening(e, k.kit.opening);
        } else {
            e.clip.gotoAndStop(endOf(e.clip, k.kit.timeline));
        }
    });
    bindTimeline(env, k.kit.timeline);
    env.hooks.at(endOf(env.clip, k.kit.timeline), [e, &k] {
        if (k.consume != 0) {
            e.game.visiblefalse(k.consume);
        }
        if (k.clearsHoverName) {
            e.game.mouseOut();
        }
        e.game.enabletrue();
        if (k.stopsGame) {
            e.game.removel();
        }
        if (k.clearsRecord) {
            e.game.clean(); // what follows (progress, the task) is written into the new record
        }
        GameFace* game = &e.game;
        const auto task = [game, &k] {
            if (k.progress) {
                game->NProgresscheck();
            }
            const bool doneBefore = game->state().flag("task" + std::to_string(k.task));
            game->completeTask(k.task); // once: a later entry steps the bar but never reopens the panel
            if (k.finalWhenDone && doneBefore) {
                game->gotoAndStop(game->settings().finalLabel);
            }
        };
        if (k.taskDelay > 0) {
            e.clip.after(k.taskDelay, task);
        } else {
            task();
        }
    });
}

} // namespace detail
} // namespace engine::kit
