// Bindings of the drop targets, reveals and pick-ups: pick-ups, item-use clips, click reveals,
// staged clips, drawers, clue clips, taken hiders, task clips, socket sets and jigsaw frames.
#include "engine/kit/kinds.h"

namespace engine::kit::detail {

using platform::Clip;

// The handlers run long after this call, so they hold a copy of `Env`. The row `k` is held by
// reference, here and in the other binders, and has to outlive the clip's handlers.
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

// Two independent parts: an optional press that plays another child, and the shared entry and
// timeline. The press changes no flag.
void bindKind(const Env& env, const ItemUseClip& k) {
    if (!k.pressPlays.part.empty()) {
        // Armed before the entry's go-to to the end, so it answers in every state.
        Env e = env;
        env.hooks.at(1, [e, &k] {
            if (auto part = e.clip.child(k.pressPlays.part)) {
                arm(*part, k.pressPlays.press, [e, &k] {
                    // Looked up at the press, not at entry, so a child that is absent at that
                    // moment just makes the press do nothing.
                    if (auto played = e.clip.child<Clip>(k.pressPlays.plays)) {
                        played->play();
                    }
                });
            }
        });
    }
    // The drop rule starts it; the entry only shows the end once its use flag is set.
    bindEntry(env, k.kit, [] {});
    bindTimeline(env, k.kit.timeline);
}

// The callback given to `bindEntry` arms the part, and the press solves the row through
// `solveCommon`. With no part named, the clip itself takes the press.
void bindKind(const Env& env, const ClickReveal& k) {
    Env e = env;
    bindEntry(env, k.kit, [e, &k] {
        auto part = k.part.empty() ? e.clip.shared_from_this() : e.clip.child(k.part);
        if (!part) {
            return;
        }
        // A raw pointer, because a shared_ptr captured in the part's own press handler would make
        // the part keep itself alive.
        platform::DisplayObject* p = part.get();
        arm(*part, k.kit.press, [e, &k, p] {
            // Checked at the press, since flags may have changed after the part was armed. A press
            // refused by the gate leaves the part armed, so a later one can still succeed.
            if (isDone(e.game, k.kit) || !gateHolds(e.game, k.kit.gate)) {
                return;
            }
            sound(e.game, k.kit.pressSound);
            // Disarmed before solving, so a second press cannot solve the row twice.
            disarm(*p, k.kit.press);
            solveCommon(e, k.kit);
        });
    });
    bindTimeline(env, k.kit.timeline);
}

// A clip that runs from stop to stop. Frame 1 picks the stop to resume at from the flags; each
// stop then sets its flags, arms its part and either waits for a press or moves on by itself. The
// handlers of all stops share `pressed`, because the press happens at one stop and is answered at
// the next.
void bindKind(const Env& env, const StagedClip& k) {
    Env e = env;
    auto stopFrame = [&k](const Clip& clip, std::size_t s) {
        return frameOf(clip, k.stages[s].label, k.stages[s].frame);
    };
    // Set when a press started the segment, so the next stop turns input on again.
    auto pressed = std::make_shared<bool>(false);
    env.hooks.at(1, [e, &k, stopFrame] {
        if (!k.playsAtStart) {
            e.clip.stop();
        }
        for (const Picture& p : k.pictures) {
            if (auto o = e.clip.child(p.child)) {
                o->setVisible(e.game.state().flag(p.flag));
            }
        }
        // Searched from the last stage down, so the furthest one reached wins: with three stages
        // and `when` holding for the first two, the clip goes to the second stage's stop. A stage
        // with an empty `when` is never resumed at. The `s-- > 0` form keeps the unsigned index
        // from wrapping and copes with an empty list.
        for (std::size_t s = k.stages.size(); s-- > 0;) {
            if (!k.stages[s].when.empty() && allSet(e.game, k.stages[s].when)) {
                e.clip.gotoAndStop(stopFrame(e.clip, s));
                return;
            }
        }
    });
    for (const Stage& stage : k.stages) {
        bindPlayOnStops(env, stage.pickups);
    }
    for (std::size_t s = 0; s < k.stages.size(); ++s) {
        const int at = stopFrame(env.clip, s);
        // A stage whose stop does not resolve to a frame of 1 or more gets no handler.
        if (at <= 0) {
            continue;
        }
        env.hooks.at(at, [e, &k, s, pressed, stopFrame] {
            const Stage& stage = k.stages[s];
            e.clip.stop();
            // Only this stop's part takes presses (an earlier stop may have armed another, or the same).
            for (const Stage& other : k.stages) {
                if (auto part = other.part.empty() ? nullptr : e.clip.child(other.part)) {
                    disarm(*part, k.press);
                }
            }
            if (*pressed) {
                *pressed = false;
                e.game.enabletrue();
            }
            // The stage's flags are set before the tests below, as those may depend on them: if
            // this stage sets `a` and the next has `when` {`a`}, the clip jumps straight to the
            // next stop.
            for (const auto& f : stage.sets) {
                setFlag(e.game, f);
            }
            armPickups(e, stage.pickups);
            consume(e.game, stage.consume);
            if (s + 1 < k.stages.size() && !k.stages[s + 1].when.empty() &&
                allSet(e.game, k.stages[s + 1].when)) {
                e.clip.gotoAndStop(stopFrame(e.clip, s + 1));
                return;
            }
            // Here the segment is played rather than skipped. `pressed` stays false, so the next
            // stop leaves input as it is.
            if (s + 1 < k.stages.size() && !stage.playOnWhen.empty() && allSet(e.game, stage.playOnWhen)) {
                e.clip.play();
                return;
            }
            if (stage.part.empty()) {
                return;
            }
            if (auto part = e.clip.child(stage.part)) {
                platform::DisplayObject* p = part.get();
                // `stage` refers to an entry of `k.stages`, not to a local, so capturing it by
                // reference holds as long as the row does.
                arm(*part, k.press, [e, &k, s, p, pressed, &stage, stopFrame] {
                    disarm(*p, k.press);
                    for (const auto& f : stage.pressSets) {
                        setFlag(e.game, f);
                    }
                    sound(e.game, k.pressSound);
                    if (k.pressHidesOverlays) {
                        e.game.GlowVisFalseFun();
                    }
                    // Jumps without playing the segment, so input is not switched off and
                    // `pressed` is not set. At the last stage there is no next stop, and the press
                    // falls through to playing.
                    if (k.pressGoesToNextStop && s + 1 < k.stages.size()) {
                        e.clip.gotoAndStop(stopFrame(e.clip, s + 1));
                        return;
                    }
                    // Input goes off while the segment plays; the flag tells the next stop to turn
                    // it on again. With `pressKeepsInput` neither happens.
                    if (!k.pressKeepsInput) {
                        *pressed = true;
                        e.game.enablefalse();
                    }
                    e.clip.play();
                });
            }
        });
    }
    bindTimeline(env, k.timeline);
}

// A press toggles the done flag, so the same part opens and closes the drawer. The flag flips at
// the press, before the movement has played.
void bindKind(const Env& env, const DrawerClip& k) {
    Env e = env;
    env.hooks.at(1, [e, &k] {
        e.clip.stop();
        // The gate is read when frame 1 runs, not at the press: a gate that opens later takes
        // effect the next time the clip enters frame 1.
        if (auto part = gateHolds(e.game, k.kit.gate) ? e.clip.child(k.part) : nullptr) {
            arm(*part, k.kit.press, [e, &k] {
                consume(e.game, k.consume);
                const bool open = e.game.state().flag(k.kit.doneFlag);
                e.game.state().set(k.kit.doneFlag, !open);
                e.game.GlowVisFalseFun();
                if (k.progressPerPress) {
                    e.game.NProgresscheck();
                }
                sound(e.game, k.sound);
                // Closed: the opening plays to the end; open: on past the end to frame 1, closed at once.
                e.clip.play();
            });
        }
        // Comes after the arming, so a drawer shown open can still be pressed shut.
        if (isDone(e.game, k.kit)) {
            e.clip.gotoAndStop(endOf(e.clip, k.kit.timeline));
        }
    });
    bindTimeline(env, k.kit.timeline);
}

// Two forms. With `playsWhen` the clip plays by itself once those flags are set; without it the
// clip waits on frame 1 and may step on at presses. In both, reaching `flagFrame` sets the flag.
void bindKind(const Env& env, const ClueClip& k) {
    Env e = env;
    if (!k.playsWhen.empty()) {
        env.hooks.at(1, [e, &k] {
            e.clip.stop();
            // Tested first: once the clue has been seen the end is shown at once, even though
            // `playsWhen` still holds.
            if (e.game.state().flag(k.flag)) {
                e.clip.gotoAndStop(endOf(e.clip, k.timeline));
            } else if (allSet(e.game, k.playsWhen)) {
                e.clip.gotoAndPlay(2);
                e.game.enablefalse();
            }
        });
        bindTimeline(env, k.timeline);
        env.hooks.at(k.flagFrame, [e, &k] { setFlag(e.game, k.flag); });
        // The first form ends here, so `shownWhen`, `pressAdvances` and `returnsToStart` have no
        // effect in it.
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
                // Steps one frame and wraps after the last: of 3 frames, 1 leads to 2, and 3 leads
                // to 3 % 3 + 1 = 1.
                e.clip.gotoAndStop(e.clip.currentFrame() % e.clip.totalFrames() + 1);
            });
        }
    });
    env.hooks.at(k.flagFrame, [e, &k] { setFlag(e.game, k.flag); });
    if (k.returnsToStart) {
        // A press on frame 2 steps to 3, whose handler sends the clip back to 1, so the presses
        // alternate between frames 1 and 2.
        env.hooks.at(3, [e] { e.clip.gotoAndStop(1); });
    }
}

// With `showWhen` the clip is shown or hidden, but not touched until all those flags are set.
// Without it the clip can only be hidden, and otherwise keeps the visibility it had.
void bindKind(const Env& env, const TakenHider& k) {
    Env e = env;
    env.hooks.at(1, [e, &k] {
        if (!k.showWhen.empty()) {
            if (allSet(e.game, k.showWhen)) {
                const bool shown = !anySet(e.game, k.hideWhen);
                e.clip.setVisible(shown);
                e.clip.setHandCursor(shown);
            }
            return;
        }
        if (anySet(e.game, k.hideWhen)) {
            e.clip.setVisible(false);
        }
    });
}

// The task is completed by the handler on the end frame, not at frame 1. Frame 1 decides how the
// clip gets there: it plays on by itself, replays its opening, or jumps to the end when the row is
// already done.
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
        // The step may run after a delay, so it holds a pointer to the game rather than a
        // reference to this handler's own copy of `Env`.
        GameMc* game = &e.game;
        const auto task = [game, &k] {
            if (k.progress) {
                game->NProgresscheck();
            }
            // Read before `completeTask`, so it tells a repeat from the first completion. Task 2
            // reads the flag `task2`; only a repeat goes on to the final label.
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

namespace {
// Sockets are indexed from 0 but their flags are numbered from 1, as `checkvariables` expects:
// index 0 with prefix `gem` gives `gem1`.
std::string socketFlag(const SocketSet& k, std::size_t j) {
    return k.prefix + std::to_string(j + 1);
}
} // namespace

// Checks whether the set is complete and moves the receiver on. In the Clip form each socket calls
// it from its last frame, so the receiver waits for the socket's animation; in the Engine form the
// drop calls it at once.
void socketFilled(GameMc& game, Clip& receiver, const SocketSet& k) {
    const int count = static_cast<int>(k.sockets.size());
    if (k.form == SocketSet::Form::Clip) {
        if (isFlaggedDone(game, k.kit)) {
            receiver.gotoAndStop(endOf(receiver, k.kit.timeline));
        } else if (game.state().checkvariables(count, k.prefix)) {
            if (k.kit.opening.stopOn) {
                receiver.gotoAndStop(2);
            } else {
                receiver.gotoAndPlay(2);
            }
        }
        return;
    }
    if (isFlaggedDone(game, k.kit) || !game.state().checkvariables(count, k.prefix)) {
        return;
    }
    // Full sockets are not enough while items of the stack remain: for stack kind 2 the opening
    // waits until `Gobj2` is down to 0.
    if (k.stackedItem != 0) {
        const int kind = game.settings().stackKind(k.stackedItem);
        if (kind != 0 && game.state().count("Gobj" + std::to_string(kind)) > 0) {
            return;
        }
    }
    setFlag(game, k.kit.doneFlag);
    // `Env` needs a `Hooks`; this one is empty and lives only for this call.
    Hooks none;
    startOpening(Env{game, receiver, none}, k.kit.opening);
}

// The receiver gets the shared entry and timeline, and each socket gets a `Hooks` of its own,
// installed once all its frames are bound. A socket that is not found is skipped, but its flag
// still counts towards a complete set.
void bindKind(const Env& env, const SocketSet& k) {
    Env e = env;
    bindEntry(env, k.kit, [] {});
    bindTimeline(env, k.kit.timeline);
    for (std::size_t j = 0; j < k.sockets.size(); ++j) {
        auto socket = control(env.clip, k.sockets[j].child);
        if (!socket) {
            continue;
        }
        // The socket's own timeline: filled at entry when its flag is set; its end may run the check.
        Hooks own;
        Clip* s = socket.get();
        // The flag name is captured by value, since it is a local of this loop pass.
        const std::string flag = socketFlag(k, j);
        own.at(1, [e, s, flag] {
            s->stop();
            if (e.game.state().flag(flag)) {
                s->gotoAndStop(s->totalFrames());
            }
        });
        own.at(socket->totalFrames(), [e, s, &k] {
            s->stop();
            if (k.form == SocketSet::Form::Clip) {
                socketFilled(e.game, e.clip, k);
            }
        });
        GameMc* game = &e.game;
        own.at(k.socketInputOff, [game] { game->enablefalse(); });
        own.at(k.socketInputOn, [game] { game->enabletrue(); });
        own.install(*socket);
    }
}

// Solves the row once all piece flags are set. The `isDone` test keeps the opening from starting a
// second time.
void jigsawPlaced(GameMc& game, Clip& receiver, const JigsawFrame& k) {
    for (const auto& piece : k.pieces) {
        if (!game.state().flag(piece.flag)) {
            return;
        }
    }
    if (!isDone(game, k.kit)) {
        setFlag(game, k.kit.doneFlag);
        Hooks none;
        startOpening(Env{game, receiver, none}, k.kit.opening);
    }
}

void bindKind(const Env& env, const JigsawFrame& k) {
    Env e = env;
    // The pictures follow the flags, so pieces placed earlier show again when the clip is next
    // entered.
    env.hooks.at(1, [e, &k] {
        for (const auto& piece : k.pieces) {
            if (auto p = e.clip.child(piece.picture)) {
                p->setVisible(e.game.state().flag(piece.flag));
            }
        }
    });
    bindEntry(env, k.kit, [] {});
    bindTimeline(env, k.kit.timeline);
}

namespace {

// An absent slot counts as no touch.
bool touches(GameMc& game, int slot, const platform::DisplayObject& target) {
    auto s = game.slot(slot);
    return s && target.hitTestObject(*s);
}

// Takes the dragged item: one of its stack, or the slot emptied and the strip compacted.
void useItem(GameMc& game, int item, int slot) {
    if (game.settings().stackKind(item) != 0) {
        game.useStack(item, slot);
    } else {
        game.visiblefalse(item);
    }
}

// Fills the first socket that wants this item, is still empty and lies under the dragged slot. The
// receiver has to be on frame 1; once it has moved on, it takes no more drops.
bool dropOnSockets(GameMc& game, int item, int slot, const SocketSet& k) {
    auto receiver = game.child<Clip>(k.kit.at.path);
    if (!receiver || receiver->currentFrame() != 1) {
        return false;
    }
    for (std::size_t j = 0; j < k.sockets.size(); ++j) {
        const std::string flag = socketFlag(k, j);
        auto socket = control(*receiver, k.sockets[j].child);
        if (k.sockets[j].item != item || game.state().flag(flag) || !socket || socket->currentFrame() != 1 ||
            !touches(game, slot, *socket)) {
            continue;
        }
        // The item is used up before `socketFilled` runs, because that may look at what is left of
        // the stack.
        useItem(game, item, slot);
        if (!k.usedList.empty()) {
            game.state().append(k.usedList, 0);
        }
        sound(game, k.fillSound);
        socket->setVisible(true); // a socket that shows only once filled
        socket->gotoAndPlay(2);
        setFlag(game, flag);
        // Runs after `setFlag`, as the check reads the flag of the socket just filled. The Clip
        // form leaves it to the socket's last frame.
        if (k.form == SocketSet::Form::Engine) {
            socketFilled(game, *receiver, k);
        }
        return true;
    }
    return false;
}

// The whole receiver is the hit area and the item alone decides the piece. When two pieces share
// an item, the first one not yet placed is taken.
bool dropOnJigsaw(GameMc& game, int item, int slot, const JigsawFrame& k) {
    auto receiver = game.child<Clip>(k.kit.at.path);
    if (!receiver || receiver->currentFrame() != 1 || !touches(game, slot, *receiver)) {
        return false;
    }
    for (const auto& piece : k.pieces) {
        if (piece.item != item || game.state().flag(piece.flag)) {
            continue;
        }
        useItem(game, item, slot);
        if (auto p = receiver->child(piece.picture)) {
            p->setVisible(true);
        }
        // Set before `jigsawPlaced`, which would otherwise miss the last piece.
        setFlag(game, piece.flag);
        sound(game, k.fillSound);
        if (k.pieceProgress) {
            game.NProgresscheck();
        }
        jigsawPlaced(game, *receiver, k);
        return true;
    }
    return false;
}

} // namespace

// Offers the drop to the rows of the current view in the level's order. The first row that takes
// the item ends the search, so one drop never fills two rows; false means none used it.
bool dropOnKit(GameMc& game, int item, int slot) {
    const std::string view = game.currentLabel();
    for (const Instance& row : game.level().kit) {
        if (placeOf(row).view != view) {
            continue;
        }
        if (const auto* s = std::get_if<SocketSet>(&row);
            s != nullptr && dropOnSockets(game, item, slot, *s)) {
            return true;
        }
        if (const auto* j = std::get_if<JigsawFrame>(&row);
            j != nullptr && dropOnJigsaw(game, item, slot, *j)) {
            return true;
        }
    }
    return false;
}

} // namespace engine::kit::detail
