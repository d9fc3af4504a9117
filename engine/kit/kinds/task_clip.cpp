#include "engine/kit/kinds/task_clip.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

namespace engine::kit {

void addRefs(Refs& refs, const TaskClip& k) {
    refs.flag("task" + std::to_string(k.task));
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const TaskClip& k) {
    Env e = env;
    // What the record gets from a play that completes the task: owed from its start (frame 2), made by
    // the end and its delay, or at the leave of the view or the level if that comes first.
    struct Owed {
        std::shared_ptr<OwedSteps::Step> step;
        std::shared_ptr<bool> ended; // the end reached: its consume ran
    };
    auto owed = std::make_shared<Owed>();
    KitFace* game = &e.game;
    const std::string taskFlag = "task" + std::to_string(k.task);
    const auto task = [game, &k, taskFlag] {
        if (k.progress) {
            game->NProgresscheck();
        }
        const bool doneBefore = game->state().flag(taskFlag);
        game->completeTask(k.task); // once: a later entry steps the bar but never reopens the panel
        if (k.finalWhenDone && doneBefore) {
            game->gotoAndStop(game->settings().finalLabel);
        }
    };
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
    env.hooks.at(2, [e, &k, owed, game, task, taskFlag] {
        if (!isDone(e.game, k.kit) || game->state().flag(taskFlag) || (owed->step && !owed->step->made())) {
            return;
        }
        owed->ended = std::make_shared<bool>(false);
        owed->step = game->owe(e.clip, [game, &k, task, ended = owed->ended] {
            if (!*ended && k.consume != 0) {
                game->visiblefalse(k.consume);
            }
            task();
        });
    });
    bindTimeline(env, k.kit.timeline);
    env.hooks.at(endOf(env.clip, k.kit.timeline), [e, &k, owed, task, taskFlag] {
        auto step = std::exchange(owed->step, nullptr);
        if (step && !step->made()) {
            *owed->ended = true; // the consume is the end's own from here on
        } else {
            step = nullptr;
        }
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
        if (!step && !e.game.state().flag(taskFlag)) {
            step = e.game.owe(e.clip, task); // an entry that shows the end of a play left unfinished
        }
        // A task done before only steps the bar again: nothing is owed then.
        const auto make = [step, task] { step ? step->make() : task(); };
        if (k.taskDelay > 0) {
            e.clip.after(k.taskDelay, make);
        } else {
            make();
        }
    });
}

} // namespace detail
} // namespace engine::kit
