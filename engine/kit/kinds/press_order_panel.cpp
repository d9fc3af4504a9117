/*
 * Checks presses against a required order of buttons. Each entry to the panel starts a new model
 * and puts the faces, links and progress clip back to frame 1. A press adds the button's name to
 * the model, and comparing the model with the target either resets the faces or marks the button,
 * joins its links and moves the progress clip. A complete match with the gate open disarms the
 * buttons and solves the panel.
 */
#include "engine/kit/kinds/press_order_panel.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"
#include "engine/kit/models.h"

namespace engine::kit {

void addRefs(Refs& refs, const PressOrderPanel& k) {
    for (const auto& b : k.buttons)
        refs.child(b);
    refs.child(k.progressClip);
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const PressOrderPanel& k) {
    // Shared by the press handlers and replaced at each entry. The progress clip is held weakly,
    // so the handlers do not keep it alive.
    struct State {
        PressOrderModel model{{}};
        std::weak_ptr<Clip> progress;
    };
    auto st = std::make_shared<State>();
    Env e = env;
    // Used at entry and after a wrong press. It reads `k` by reference, as the handlers do, so the
    // description must outlive them.
    auto resetFaces = [e, st, &k] {
        for (const auto& b : k.buttons) {
            if (k.faces) {
                setFace(control(e.clip, b), 1);
            }
        }
        for (const auto& link : k.links) {
            if (auto b = control(e.clip, link.linked)) {
                setFace(control(*b, k.linkChild), 1);
            }
        }
        setFace(st->progress.lock(), 1);
    };
    bindEntry(env, k.kit, [e, st, &k, resetFaces] {
        st->model = PressOrderModel(k.target);
        st->progress = k.progressClip.empty() ? nullptr : control(e.clip, k.progressClip);
        resetFaces();
        for (const auto& name : k.buttons) {
            auto button = control(e.clip, name);
            if (!button) {
                continue;
            }
            arm(*button, k.kit.press, [e, st, &k, resetFaces, name] {
                if (isDone(e.game, k.kit)) {
                    return;
                }
                // The press is recorded and both sounds play before the gate is tested, so with
                // `gateEveryPress` a closed gate stops only the comparison and what follows it.
                st->model.append(name);
                sound(e.game, k.kit.pressSound);
                sound(e.game, k.secondSound);
                const bool gate = gateOpen(e.game, k.kit.gate);
                if (k.gateEveryPress && !gate) {
                    return;
                }
                using O = PressOrderModel::Outcome;
                const O outcome = st->model.compare();
                if (outcome == O::Wrong) {
                    resetFaces();
                    return;
                }
                if (k.faces) {
                    setFace(control(e.clip, name), 2);
                }
                for (const auto& link : k.links) {
                    if (link.pressed != name) {
                        continue;
                    }
                    // The linked button must already show face 2, or its child stays as it is; the
                    // link sound plays either way.
                    if (auto b = control(e.clip, link.linked); b && b->currentFrame() == 2) {
                        if (auto h = control(*b, k.linkChild)) {
                            h->gotoAndStop(k.linkLabel);
                        }
                    }
                    sound(e.game, k.linkSound);
                }
                if (auto progress = st->progress.lock()) {
                    if (k.progressPlays) {
                        progress->play();
                    } else if (k.progressFrames > 0) {
                        // An absolute frame taken from the number of names entered: with
                        // `progressFrames` 5, the third right press shows frame 15.
                        progress->gotoAndStop(k.progressFrames *
                                              static_cast<int>(st->model.entered().size()));
                    } else {
                        progress->gotoAndStop(progress->currentFrame() + 1);
                    }
                }
                // The gate matters here only without `gateEveryPress`: a full match behind a
                // closed gate still moves the progress clip but leaves the panel unsolved and its
                // buttons armed.
                if (outcome == O::Complete && gate) {
                    for (const auto& b : k.buttons) {
                        if (auto c = control(e.clip, b)) {
                            disarm(*c, k.kit.press);
                        }
                    }
                    solveCommon(e, k.kit);
                }
            });
        }
    });
    bindTimeline(env, k.kit.timeline);
}

} // namespace detail
} // namespace engine::kit
