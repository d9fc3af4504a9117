// Bindings of the input puzzles: dial locks and switch grids, keypads, word locks, press-order panels.
#include "engine/kit/kinds.h"
#include "engine/kit/models.h"
#include "engine/text.h"

namespace engine::kit::detail {

using platform::Clip;

namespace {
void setTextAt(const Clip& clip, const std::string& name, const std::string& value) {
    if (auto o = clip.child(name)) {
        setText(*o, value);
    }
}
// Arms a named control and keeps it (weakly: its handler holds the keeper) for disarming at solving.
void armKept(const Clip& clip, const std::string& name, Press press,
             std::vector<std::weak_ptr<platform::DisplayObject>>& kept, std::function<void()> handler) {
    // A name with no child is skipped, so the kept list holds only controls that were really
    // armed.
    if (auto c = clip.child(name)) {
        kept.push_back(c);
        arm(*c, press, std::move(handler));
    }
}

} // namespace

// The faces live in the model and are copied to the dial clips after a press; the target is
// compared with the model, not with the pictures. Handlers share the state and hold the row by
// reference, so the row must outlive them. Clips are kept weakly, because the handlers armed on
// them hold this state.
void bindKind(const Env& env, const DialLock& k) {
    struct State {
        std::optional<DialModel> model;
        std::vector<std::weak_ptr<Clip>> dials, steps;
        std::weak_ptr<Clip> handle;
    };
    auto st = std::make_shared<State>();
    GameMc* game = &env.game;
    Env e = env;
    auto disarmAll = [st, &k] {
        for (const auto* list : {&st->dials, &st->steps}) {
            for (const auto& weak : *list) {
                if (auto c = weak.lock()) {
                    disarm(*c, k.kit.press);
                }
            }
        }
        // The handle may be armed with a press of its own and must be disarmed with the same one.
        // It stays armed when it may solve again.
        if (auto h = st->handle.lock(); h && !k.handleSolvesAgain) {
            disarm(*h, k.handlePress.value_or(k.kit.press));
        }
    };
    auto check = [e, st, &k, disarmAll] {
        // Done already: only a handle that solves again, and only while the opening waits its delay.
        const bool again = k.handleSolvesAgain && e.clip.currentFrame() == 1;
        // The model is empty until the first entry, so it is tested before it is read. The gate
        // comes last and is asked only for a matching code.
        if ((isDone(e.game, k.kit) && !again) || !st->model || !st->model->matches(k.target) ||
            !gateOpen(e.game, k.kit.gate)) {
            return;
        }
        // The flag is set and the controls are disarmed before the solve steps and the opening, so
        // these already find the lock done.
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
        for (std::size_t j = 0; j < k.target.size(); ++j) {
            // Only the dial names follow firstDial. With firstDial 3 the first dial is N3, while
            // its step button and press animation still end in 1.
            auto dial =
                control(e.clip, k.dialPrefix + std::to_string(j + static_cast<std::size_t>(k.firstDial)));
            // A missing dial keeps its slot, with one face, so that index j means the same dial in
            // the clips, the model and the target.
            st->dials.push_back(dial);
            // With start {3, 0} and three targets the dials begin on faces 3, 1 and 1.
            start.push_back(j < k.start.size() && k.start[j] > 0 ? k.start[j] : 1);
            counts.push_back(dial ? dial->totalFrames() : 1);
            setFace(dial, start.back());
        }
        // Built before anything is armed, since the press handlers read the model without testing
        // it.
        st->model.emplace(start, counts);
        for (std::size_t j = 0; j < st->dials.size(); ++j) {
            auto pressAnim =
                k.pressPrefix.empty() ? nullptr : control(e.clip, k.pressPrefix + std::to_string(j + 1));
            if (pressAnim) {
                // Its frame 1 stops it and gives input back, also when it comes round after a press.
                Hooks own;
                // A plain pointer is enough: the hook is installed on the very clip it stops.
                Clip* a = pressAnim.get();
                own.at(1, [a, game] {
                    a->stop();
                    game->enabletrue();
                });
                own.install(*pressAnim);
                pressAnim->gotoAndStop(1);
            }
            auto advance = [st, game, &k, j, check, weakAnim = std::weak_ptr<Clip>(pressAnim)] {
                sound(*game, k.kit.pressSound);
                auto dial = st->dials[j].lock();
                // With clampAtLast a dial of 5 frames on face 5 is not advanced, but the press
                // still sounds and still runs the check below.
                if (!k.clampAtLast || !dial || st->model->face(j) < dial->totalFrames()) {
                    st->model->advance(j);
                }
                setFace(st->dials[j].lock(), st->model->face(j));
                if (auto a = weakAnim.lock()) {
                    game->enablefalse();
                    a->gotoAndPlay(2);
                }
                // Last, so that the check sees the face this press has just set.
                if (k.checkOnPress) {
                    check();
                }
            };
            auto target = st->dials[j].lock();
            // With a step prefix the button takes the presses in place of the dial. It is kept
            // even when missing; the empty entry is passed over at disarming.
            if (!k.stepPrefix.empty()) {
                target = control(e.clip, k.stepPrefix + std::to_string(j + 1));
                st->steps.push_back(target);
            }
            if (target) {
                arm(*target, k.kit.press, advance);
            }
        }
        // With checkOnPress false, this handle is the only control that starts the check.
        if (auto handle = k.handle.empty() ? nullptr : control(e.clip, k.handle)) {
            st->handle = handle;
            setFace(handle, 1);
            arm(*handle, k.handlePress.value_or(k.kit.press), check);
        }
    });
    bindTimeline(env, k.kit.timeline);
}

// The keys are armed by one function, run either through the common entry or directly from a frame
// hook, depending on entryTest. The model's limit of 3 is only a first value: each arming builds a
// new model with the row's displayLimit, which also drops what was typed before.
void bindKind(const Env& env, const KeypadLock& k) {
    struct State {
        KeypadModel model{3};
        std::vector<std::weak_ptr<platform::DisplayObject>> controls;
    };
    auto st = std::make_shared<State>();
    Env e = env;
    auto show = [e, st, &k] { setTextAt(e.clip, k.displayField, st->model.display()); };
    auto armKeys = [e, st, &k, show] {
        st->model = KeypadModel(k.displayLimit);
        st->controls.clear();
        show();
        auto add = [&](const std::string& name, std::function<void()> fn) {
            armKept(e.clip, name, k.kit.press, st->controls, std::move(fn));
        };
        for (int j = 1; j <= 10; ++j) {
            // Key 7 types '7'; key 10 types '0'.
            const char digit = j == 10 ? '0' : static_cast<char>('0' + j);
            add(k.keyPrefix + std::to_string(j), [e, st, &k, show, digit] {
                sound(e.game, k.kit.pressSound);
                st->model.type(digit);
                show();
            });
        }
        const Press enter = k.enterPress.value_or(k.kit.press);
        auto addControl = [&](const std::string& name, std::function<void()> fn) {
            armKept(e.clip, name, enter, st->controls, std::move(fn));
        };
        addControl(k.resetKey, [e, st, &k, show] {
            sound(e.game, k.kit.pressSound);
            st->model.reset();
            show();
        });
        addControl(k.enterKey, [e, st, &k, show] {
            sound(e.game, k.kit.pressSound);
            if (isDone(e.game, k.kit)) {
                return;
            }
            // A right code with the gate shut takes the same branch as a wrong one, so
            // emptyOnWrong clears it too.
            if (st->model.matches(k.code, k.compareDisplay) && gateOpen(e.game, k.kit.gate)) {
                for (const auto& weak : st->controls) {
                    if (auto c = weak.lock()) {
                        // Digit keys share the list with enter and reset, which may use another
                        // press, so each control is disarmed for both kinds.
                        disarm(*c, k.kit.press);
                        disarm(*c, k.enterPress.value_or(k.kit.press));
                    }
                }
                solveCommon(e, k.kit);
            } else if (k.emptyOnWrong) {
                st->model.reset();
                show();
            }
        });
    };
    if (k.entryTest) {
        bindEntry(env, k.kit, armKeys);
    } else {
        // Without the entry test this hook has to stop the clip and give input back itself before
        // arming the keys.
        const int at = k.kit.armAt.empty() ? 1 : env.clip.frameOf(k.kit.armAt);
        env.hooks.at(at, [e, armKeys] {
            e.clip.stop();
            e.game.enabletrue();
            armKeys();
        });
    }
    if (k.showCodeWhenSolved) {
        // The end frame writes the code from the row, not from the model, so it appears even on a
        // visit where nothing was typed.
        const int end = endOf(env.clip, k.kit.timeline);
        env.hooks.at(end, [e, &k] { setTextAt(e.clip, k.displayField, k.code); });
    }
    bindTimeline(env, k.kit.timeline);
}

void bindKind(const Env& env, const WordLock& k) {
    struct State {
        WordModel model;
        std::vector<std::weak_ptr<platform::DisplayObject>> controls;
    };
    auto st = std::make_shared<State>();
    Env e = env;
    auto show = [e, st] {
        setTextAt(e.clip, "password_txt", st->model.word());
        setTextAt(e.clip, "feedback_txt", st->model.verdict());
    };
    bindEntry(env, k.kit, [e, st, &k, show] {
        // Nothing typed carries over from an earlier entry, and the list is emptied so that it
        // names only this entry's controls.
        st->model = WordModel();
        st->controls.clear();
        show();
        auto add = [&](const std::string& name, std::function<void()> fn) {
            armKept(e.clip, name, k.kit.press, st->controls, std::move(fn));
        };
        // Letters beyond the eighth get no button, and a shorter list leaves the remaining ones
        // unarmed.
        for (std::size_t j = 0; j < k.letters.size() && j < 8; ++j) {
            add("a" + std::to_string(j + 1), [e, st, &k, show, j] {
                sound(e.game, "ClickSnd1");
                st->model.letter(k.letters[j]);
                show();
            });
        }
        add("a9", [e, st, show] {
            sound(e.game, "ClickSnd1");
            st->model.clear();
            show();
        });
        add("btn_submit", [e, st, &k, show] {
            sound(e.game, "ClickSnd1");
            if (isDone(e.game, k.kit)) {
                return;
            }
            // Both the word and the gate decide the result. The fields are refreshed before the
            // solve, so the verdict shows on a wrong word as well.
            const bool right = st->model.submit(k.answer, gateOpen(e.game, k.kit.gate));
            show();
            if (right) {
                for (const auto& weak : st->controls) {
                    if (auto c = weak.lock())
                        disarm(*c, k.kit.press);
                }
                // Runs after the disarming, so no letter, clear or submit press can change the
                // word once the lock opens.
                solveCommon(e, k.kit);
            }
        });
    });
    bindTimeline(env, k.kit.timeline);
}

// Each press is appended to the model, which compares the entry with the target order. Button
// faces, link pictures and the progress clip only mirror the result: a wrong press puts them all
// back to frame 1, a right one moves them on. The empty target given here is replaced at every
// entry.
void bindKind(const Env& env, const PressOrderPanel& k) {
    struct State {
        PressOrderModel model{{}};
        std::weak_ptr<Clip> progress;
    };
    auto st = std::make_shared<State>();
    Env e = env;
    auto resetFaces = [e, st, &k] {
        for (const auto& b : k.buttons) {
            if (k.faces) {
                setFace(control(e.clip, b), 1);
            }
        }
        // Only the child inside the linked button is reset here; the button's own face belongs to
        // the loop above.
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
            // The name is captured by value, because the handler runs long after this loop has
            // ended.
            arm(*button, k.kit.press, [e, st, &k, resetFaces, name] {
                if (isDone(e.game, k.kit)) {
                    return;
                }
                st->model.append(name);
                sound(e.game, k.kit.pressSound);
                sound(e.game, k.secondSound);
                const bool gate = gateOpen(e.game, k.kit.gate);
                // With gateEveryPress a shut gate ends the press here: it was entered and heard,
                // but it is not compared and no picture changes.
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
                    // Frame 2 means the linked button already shows a right press, so the two can
                    // be joined. Otherwise the picture stays as it is, though the link sound still
                    // plays.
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
                        // With 5 frames per press and three names entered, the strip stops on
                        // frame 15.
                        progress->gotoAndStop(k.progressFrames *
                                              static_cast<int>(st->model.entered().size()));
                    } else {
                        // The reset leaves the strip on frame 1, so the first right press shows
                        // frame 2.
                        progress->gotoAndStop(progress->currentFrame() + 1);
                    }
                }
                // With gateEveryPress false this is where the gate counts: a full order with it
                // shut still shows its faces and progress but does not solve.
                if (outcome == O::Complete && gate) {
                    for (const auto& b : k.buttons) {
                        if (auto c = control(e.clip, b)) {
                            // The buttons are looked up again by name, so this panel needs no list
                            // of armed controls.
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

} // namespace engine::kit::detail
