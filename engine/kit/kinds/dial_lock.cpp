/*
 * Sets a dial lock up on its clip and runs its check. Each run of the entry callback puts the
 * dials on their start faces and builds a new model from those faces and the dials' frame counts.
 * A press moves the model first and then shows the model's face on the dial, so the check compares
 * the model, not the clips, with the target. A match sets the done flag, disarms the controls,
 * runs the solve steps and starts the opening. The callbacks share one State, which holds its
 * clips weakly.
 */
#include "engine/kit/kinds/dial_lock.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"
#include "engine/kit/models.h"

namespace engine::kit {

void addRefs(Refs& refs, const DialLock& k) {
    refs.children(k.dialPrefix, k.target.size(), static_cast<std::size_t>(k.firstDial));
    // An empty prefix means the lock has no such parts, so nothing is registered for it.
    if (!k.pressPrefix.empty())
        refs.children(k.pressPrefix, k.target.size());
    if (!k.stepPrefix.empty())
        refs.children(k.stepPrefix, k.target.size());
    refs.child(k.handle);
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const DialLock& k) {
    struct State {
        std::optional<DialModel> model;
        std::vector<std::weak_ptr<Clip>> dials, steps;
        std::weak_ptr<Clip> handle;
        bool handleArmed = false;
    };
    auto st = std::make_shared<State>();
    KitFace* game = &env.game;
    Env e = env;
    auto disarmAll = [st, &k] {
        for (const auto* list : {&st->dials, &st->steps}) {
            for (const auto& weak : *list) {
                if (auto c = weak.lock()) {
                    disarm(*c, k.kit.press);
                }
            }
        }
        // The handle may be armed with its own press, so it is disarmed with that same fallback
        // expression, not with the dials' press.
        if (auto h = st->handle.lock(); h && !k.handleSolvesAgain) {
            disarm(*h, k.handlePress.value_or(k.kit.press));
        }
    };
    auto check = [e, st, &k, disarmAll] {
        // Done already: only a handle that solves again, and only while the opening waits its delay.
        const bool again = k.handleSolvesAgain && e.clip.currentFrame() == 1;
        // The model is tested before its match because it stays empty until the entry callback has
        // run.
        if ((isDone(e.game, k.kit) && !again) || !st->model || !st->model->matches(k.target) ||
            !gateOpen(e.game, k.kit.gate)) {
            return;
        }
        setFlag(e.game, k.kit.doneFlag);
        disarmAll();
        setFace(st->handle.lock(), k.handleSolvedFace);
        applySolve(e, k.kit.solve);
        if (k.kit.hiddenWhenDone) {
            e.clip.setVisible(false);
        }
        startOpening(e, k.kit.opening);
    };
    bindEntry(env, k.kit, [e, st, &k, game, check] {
        std::vector<int> start, counts;
        st->dials.clear();
        st->steps.clear();
        // Each target face takes a slot even if its dial is missing, so index j means the same
        // dial in the clips, the model and the target. With firstDial 0 and three targets, j = 0,
        // 1, 2 are N0, N1, N2.
        for (std::size_t j = 0; j < k.target.size(); ++j) {
            auto dial =
                control(e.clip, k.dialPrefix + std::to_string(j + static_cast<std::size_t>(k.firstDial)));
            st->dials.push_back(dial);
            // Faces count from 1, so a missing or zero start becomes 1: {0, 3} with three dials
            // gives 1, 3, 1.
            start.push_back(j < k.start.size() && k.start[j] > 0 ? k.start[j] : 1);
            counts.push_back(dial ? dial->totalFrames() : 1);
            setFace(dial, start.back());
        }
        st->model.emplace(start, counts);
        st->handleArmed = false;
        auto armHandle = [st, game, &k, check] {
            auto h = st->handle.lock();
            // handleArmed keeps later dial presses of the same visit from arming the handle again.
            if (!k.handleAfterDial || st->handleArmed || !h || isDone(*game, k.kit)) {
                return;
            }
            st->handleArmed = true;
            arm(*h, k.handlePress.value_or(k.kit.press), [game, &k, check] {
                sound(*game, k.kit.pressSound);
                check();
            });
        };
        for (std::size_t j = 0; j < st->dials.size(); ++j) {
            auto pressAnim =
                k.pressPrefix.empty() ? nullptr : control(e.clip, k.pressPrefix + std::to_string(j + 1));
            if (pressAnim) {
                // Its frame 1 stops it and gives input back, also when it comes round after a press.
                Hooks own;
                Clip* a = pressAnim.get();
                own.at(1, [a, game] {
                    a->stop();
                    game->enabletrue();
                });
                own.install(*pressAnim);
                pressAnim->gotoAndStop(1);
            }
            auto advance = [st, game, &k, j, check, armHandle, weakAnim = std::weak_ptr<Clip>(pressAnim)] {
                sound(*game, k.kit.pressSound);
                auto dial = st->dials[j].lock();
                // With the clamp, a dial on face 5 of 5 fails 5 < 5 and stays, yet the rest of the
                // press, the check included, still runs.
                if (!k.clampAtLast || !dial || st->model->face(j) < dial->totalFrames()) {
                    st->model->advance(j);
                }
                setFace(st->dials[j].lock(), st->model->face(j));
                if (auto a = weakAnim.lock()) {
                    game->enablefalse();
                    // Starts at 2 because the hook on frame 1 would stop it at once; input stays
                    // off until that hook runs.
                    a->gotoAndPlay(2);
                }
                if (k.checkOnPress) {
                    check();
                }
                // Comes after the check, so a press that has just solved the lock leaves the
                // handle unarmed.
                armHandle();
            };
            auto target = st->dials[j].lock();
            // With step buttons the dial itself is never armed, even where its button is missing;
            // the buttons are listed so that disarmAll reaches them.
            if (!k.stepPrefix.empty()) {
                target = control(e.clip, k.stepPrefix + std::to_string(j + 1));
                st->steps.push_back(target);
            }
            if (target) {
                arm(*target, k.kit.press, advance);
            }
        }
        if (auto handle = k.handle.empty() ? nullptr : control(e.clip, k.handle)) {
            st->handle = handle;
            setFace(handle, 1);
            if (k.handleAfterDial) {
                disarm(*handle, k.handlePress.value_or(k.kit.press));
            } else {
                arm(*handle, k.handlePress.value_or(k.kit.press), check);
            }
        }
    });
    bindTimeline(env, k.kit.timeline);
}

} // namespace detail
} // namespace engine::kit
