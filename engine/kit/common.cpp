/*
 * Runs the shared life of a puzzle clip: an entry test, armed controls, a solve, an opening and a
 * frame timeline. The binders add closures to Hooks by frame number, and Hooks::install later
 * hands each frame's list to the clip. From then on the clip's playhead and presses drive
 * everything, so the closures hold pointers or references to the game and clip. Progress lives in
 * the game's flags, which each entry reads again to place the clip. Delayed work sits on the
 * clip's timer. Record steps that a leave could drop are also owed through OwedSteps.
 */
#include "engine/kit/common.h"

#include "engine/api/text.h"
#include "engine/hints/hints.h"
#include "engine/kit/binding.h"
#include "engine/kit/kit_face.h"

#include <algorithm>

namespace engine::kit::detail {

using platform::Clip;

namespace {
// The handler name behind the unnamed arm and disarm: both must use the same one, or disarm would
// not find the handler that arm added.
constexpr const char* kKey = "kit";
} // namespace

void runSteps(KitFace& game, const std::function<void(GameFace&)>& steps) {
    if (steps) {
        steps(game);
    }
}

// Frame 0 is what a missing label resolves to, so hooks for absent labels drop out here and
// callers need no check of their own.
void Hooks::at(int frame, Action action) {
    if (frame > 0 && action) {
        frames_[frame].push_back(std::move(action));
    }
}

// Moves the lists into the clip and leaves this object empty, so every binder for the clip has to
// add its hooks before this call.
void Hooks::install(Clip& clip) {
    Clip* self = &clip;
    for (auto& [frame, list] : frames_) {
        clip.frameAction(frame, [self, at = frame, list = std::move(list)] {
            for (const Action& a : list) {
                a();
                if (self->currentFrame() != at) {
                    return; // a go-to that ran at once left this frame: the rest belongs to it no more
                }
            }
        });
    }
    frames_.clear();
}

bool allSet(const KitFace& game, const std::vector<std::string>& flags) {
    return game.state().allSet(flags);
}

bool anySet(const KitFace& game, const std::vector<std::string>& flags) {
    return game.state().anySet(flags);
}

// An empty name means that the row has no flag, so rows can pass optional fields straight in;
// sound() treats its name the same way.
void setFlag(KitFace& game, const std::string& flag) {
    if (!flag.empty()) {
        game.state().set(flag, true);
    }
}

void sound(KitFace& game, const std::string& name) {
    if (!name.empty()) {
        game.playsound(name);
    }
}

bool isFlaggedDone(const KitFace& game, const Common& kit) {
    return (!kit.doneFlag.empty() && game.state().flag(kit.doneFlag)) || anySet(game, kit.doneAlso);
}

// An empty doneWhenAll means that the row has no such condition. It is tested first so that an
// empty list can't count as done.
bool isDone(const KitFace& game, const Common& kit) {
    return isFlaggedDone(game, kit) || (!kit.doneWhenAll.empty() && allSet(game, kit.doneWhenAll));
}

bool gateOpen(const KitFace& game, const Gate& gate) {
    return allSet(game, gate.flags) && (!gate.test || gate.test(game));
}

// An empty inView accepts whatever view shows; otherwise the game must stand on exactly that
// label.
bool gateHolds(const KitFace& game, const Gate& gate) {
    return gateOpen(game, gate) && (gate.inView.empty() || game.currentLabel() == gate.inView);
}

// The label wins over the frame. With no label, frame 12 gives 12, and frame 0 gives the clip's
// last frame. A missing label gives 0, not the last frame, which bindTimeline takes as having no
// end.
int frameOf(const Clip& clip, const std::string& label, int frame) {
    if (!label.empty()) {
        return clip.frameOf(label);
    }
    return frame > 0 ? frame : clip.totalFrames();
}

int endOf(const Clip& clip, const Timeline& t) {
    return frameOf(clip, t.endLabel, t.endFrame);
}

std::shared_ptr<Clip> control(const Clip& clip, const std::string& name) {
    return clip.child<Clip>(name);
}

// Takes null so that the result of control() can be passed on without a test.
void setFace(const std::shared_ptr<Clip>& c, int face) {
    if (c) {
        c->gotoAndStop(face);
    }
}

void arm(platform::DisplayObject& c, Press press, std::function<void()> handler) {
    arm(c, press, kKey, std::move(handler));
}

void arm(platform::DisplayObject& c, Press press, const std::string& name, std::function<void()> handler) {
    c.setHandCursor(true);
    c.on(pointerOf(press), name, std::move(handler));
}

void disarm(platform::DisplayObject& c, Press press) {
    disarm(c, press, kKey);
}

// Needs the same press and name that arm was given. The hand cursor goes off even if the object
// still has handlers under other names.
void disarm(platform::DisplayObject& c, Press press, const std::string& name) {
    c.setHandCursor(false);
    c.off(pointerOf(press), name);
}

// Starts at the parent, so the clip's own siblings are tried first and its own children are not
// looked at. Only the first match going up changes, and a name found nowhere changes nothing.
void showNear(const Clip& clip, const std::string& name, bool visible) {
    for (const platform::DisplayObject* p = clip.parent(); p != nullptr; p = p->parent()) {
        if (auto o = p->child(name)) {
            o->setVisible(visible);
            return;
        }
    }
}

void hideNear(const Clip& clip, const std::string& name) {
    showNear(clip, name, false);
}

// An item with no condition is used up unconditionally; one with a `when` flag only if that flag
// is set by now, so callers set their flags first.
void consume(KitFace& game, const std::vector<Consume>& items) {
    for (const Consume& c : items) {
        if (c.when.empty() || game.state().flag(c.when)) {
            game.visiblefalse(c.item);
        }
    }
}

// The level's own step runs last, so it sees the items used up, the neighbours hidden and input
// already off.
void applySolve(const Env& env, const Solve& s) {
    if (s.progress) {
        env.game.NProgresscheck();
    }
    consume(env.game, s.consume);
    for (const auto& name : s.hide) {
        hideNear(env.clip, name);
    }
    if (s.hideOverlays) {
        env.game.GlowVisFalseFun();
    }
    if (s.inputOff) {
        env.game.enablefalse();
    }
    if (s.then) {
        s.then(env.game);
    }
}

void startOpening(const Env& env, const Opening& o) {
    if (o.none) {
        return;
    }
    KitFace* game = &env.game;
    Clip* clip = &env.clip;
    // Takes the opening by value because with a delay this runs after startOpening has returned.
    auto open = [game, clip, o] {
        for (int k = 0; k < o.progress; ++k) {
            game->NProgresscheck();
        }
        sound(*game, o.sound);
        if (!o.view.empty()) {
            // A move to a view is the whole opening: the clip choice below is not reached.
            game->gotoAndStop(o.view);
            return;
        }
        // The clip to open is a child of the game if inGame is named, else this clip itself if
        // other is empty, else this clip's child of that name.
        auto target = !o.inGame.empty() ? game->child<Clip>(o.inGame)
                      : o.other.empty() ? std::static_pointer_cast<Clip>(clip->shared_from_this())
                                        : clip->child<Clip>(o.other);
        if (!target) {
            return;
        }
        // stopOn shows a still frame and uses only the frame number; the label playFrom counts
        // only when the target plays.
        if (o.stopOn) {
            target->gotoAndStop(o.playFromFrame);
        } else if (o.playFrom.empty()) {
            target->gotoAndPlay(o.playFromFrame);
        } else {
            target->gotoAndPlay(o.playFrom);
        }
    };
    if (o.delay > 0 && !o.view.empty()) {
        // A delayed move to a view goes through delayedMove, so that it can be owed if the player
        // leaves first. The qualified detail::sound is needed because the captured string `sound`
        // hides the function.
        delayedMove(*game, *clip, o.delay, o.view, [game, sound = o.sound] { detail::sound(*game, sound); });
    } else if (o.delay > 0) {
        // Owned by the clip: leaving the view drops the opening, the flag brings the end back.
        clip->after(o.delay, open);
    } else {
        open();
    }
}

void delayedMove(KitFace& game, Clip& clip, Millis delay, const std::string& view,
                 std::function<void()> before) {
    KitFace* shown = &game;
    // The view at the start is kept by value: it is compared when the timer fires and is also the
    // key under which the move is owed.
    const std::string from = game.currentLabel();
    if (!game.hasOwnRoad(view)) {
        OwedSteps::oweMove(game.state(), from, view);
    }
    clip.after(delay, [shown, from, view, before = std::move(before)] {
        // The player has gone elsewhere, so the timer must not pull them away. An owed move stays
        // on the record, since madeMove is not reached.
        if (shown->currentLabel() != from) {
            return;
        }
        // Struck off before the jump, so the move is no longer owed by the time the view changes.
        OwedSteps::madeMove(shown->state(), from);
        if (before) {
            before();
        }
        shown->gotoAndStop(view);
    });
}

// The flag comes first, so that the solve's own steps already see the row as done. The opening
// comes last because it may leave the view at once.
void solveCommon(const Env& env, const Common& kit) {
    setFlag(env.game, kit.doneFlag);
    applySolve(env, kit.solve);
    if (kit.hiddenWhenDone) {
        env.clip.setVisible(false);
    }
    startOpening(env, kit.opening);
}

void solveUnseen(KitFace& game, const Common& kit) {
    setFlag(game, kit.doneFlag);
    if (kit.solve.progress) {
        game.NProgresscheck();
    }
    consume(game, kit.solve.consume);
}

// Called on the timeline's end frame. Each pickup is either already taken, and then hidden, or
// shown and armed for a press.
void armPickups(const Env& env, const std::vector<Pickup>& pickups) {
    KitFace* game = &env.game;
    for (const Pickup& p : pickups) {
        auto picture = p.child.empty() ? env.clip.shared_from_this() : env.clip.child(p.child);
        if (!picture) {
            continue;
        }
        // Copied into the press handler as well, so it holds its own list of names; the clip is
        // looked up again at each run and missing children are skipped.
        auto hideWith = [clip = &env.clip, names = p.hidesWith] {
            for (const auto& name : names) {
                if (auto o = clip->child(name)) {
                    o->setVisible(false);
                }
            }
        };
        if (game->state().flag(p.takenFlag)) {
            picture->setVisible(false);
            hideWith();
            // A pickup taken earlier had played the clip on, so the clip goes straight to where
            // that play ended. The hook there finds it not playing and leaves input alone.
            if (p.playOnStop > 0) {
                env.clip.gotoAndStop(p.playOnStop);
            }
            continue;
        }
        picture->setVisible(true);
        if (!p.takeable) {
            continue;
        }
        // The press area may differ from the picture: the area gets the handler and hand cursor,
        // while the picture is what disappears.
        auto area = p.area.empty() ? picture : env.clip.child(p.area);
        if (!area) {
            continue;
        }
        platform::DisplayObject* pic = picture.get();
        platform::DisplayObject* press = area.get();
        Clip* clip = &env.clip;
        arm(*area, p.press, [game, pic, press, clip, p, hideWith] {
            // The gate is tested at the press, not when arming, so flags set while the view shows
            // count at once.
            if (!allSet(*game, p.gate)) {
                return;
            }
            // By default the sound plays even if the item then finds no room; with pickupFirst it
            // is heard only after a successful take.
            if (!p.pickupFirst) {
                sound(*game, p.sound);
            }
            if (!game->clickFunction(p.item, p.takenFlag)) {
                return; // no room: the item stays in the view
            }
            if (p.pickupFirst) {
                sound(*game, p.sound);
            }
            pic->setVisible(false);
            hideWith();
            // Only a take that succeeded gets here, so after a refusal the area stays armed for
            // another try.
            disarm(*press, p.press);
            if (p.progress) {
                game->NProgresscheck();
            }
            if (p.hidesGlows) {
                game->GlowVisFalseFun();
            }
            if (!p.playOnFrom.empty() || p.playOnFromFrame > 0) {
                // Input goes off only when the delay is over and the clip starts; the hook from
                // bindPlayOnStops gives it back at the stop frame.
                clip->after(p.playOnDelay, [game, clip, label = p.playOnFrom, frame = p.playOnFromFrame] {
                    game->enablefalse();
                    if (label.empty()) {
                        clip->gotoAndPlay(frame);
                    } else {
                        clip->gotoAndPlay(label);
                    }
                });
            }
        });
    }
}

void bindPlayOnStops(const Env& env, const std::vector<Pickup>& pickups) {
    KitFace* game = &env.game;
    Clip* clip = &env.clip;
    for (const Pickup& p : pickups) {
        if (p.playOnStop > 0) {
            env.hooks.at(p.playOnStop, [game, clip] {
                // Reached by the play-on, which took input; an entry that shows the stop gives nothing.
                const bool played = clip->isPlaying();
                // isPlaying has to be read before this line, since stopping the clip would make
                // the answer false each time.
                clip->stop();
                if (played) {
                    game->enabletrue();
                }
            });
        }
    }
}

OweAfter bindTimeline(const Env& env, const Timeline& t) {
    KitFace* game = &env.game;
    Clip* clip = &env.clip;
    bindPlayOnStops(env, t.pickups);
    const int end = endOf(env.clip, t);
    std::vector<int> frames;
    for (const FrameStep& s : t.steps) {
        // Labels are resolved once, here. `frames` runs parallel to t.steps, and a missing label
        // leaves 0, which Hooks::at ignores.
        frames.push_back(s.label.empty() ? s.frame : env.clip.frameOf(s.label));
    }
    using Owed = std::vector<std::shared_ptr<OwedSteps::Step>>;
    // One slot per step, shared by oweAfter, which fills it, and the step's own frame hook, which
    // empties it.
    auto owed = std::make_shared<Owed>(t.steps.size());
    OweAfter oweAfter = [game, clip, owed, frames, steps = t.steps](int from, int until) {
        if (!clip->isPlaying()) {
            return; // a frame shown on entry: nothing plays on from it
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const FrameStep& s = steps[i];
            const bool record = !s.setFlags.empty() || s.progress;
            // The range leaves out `from` and includes `until`: from 10 to 24 owes steps at 11 to
            // 24. A step whose debt is still open is skipped, so a second call can't owe it twice.
            if (!record || frames[i] <= from || frames[i] > until || ((*owed)[i] && !(*owed)[i]->made())) {
                continue;
            }
            (*owed)[i] = game->owe(*clip, [game, flags = s.setFlags, progress = s.progress] {
                for (const auto& f : flags) {
                    setFlag(*game, f);
                }
                if (progress) {
                    game->NProgresscheck();
                }
            });
        }
    };
    // The last frame that input given back at `from` reaches before a step takes it, stops, or gives it
    // back again (which owes on from there).
    auto until = [&t, &frames, end, clip](int from) {
        // Example: the end is 40, inputOff is 30 and from is 10, so last starts at 29. A step at
        // 25 that takes input lowers it to 24, while a stop at 20 lowers it to 20.
        int last = end > 1 ? end : clip->totalFrames();
        if (t.inputOff > from) {
            last = std::min(last, t.inputOff - 1);
        }
        for (std::size_t i = 0; i < t.steps.size(); ++i) {
            const FrameStep& s = t.steps[i];
            if (frames[i] > from && (s.inputOff || s.inputOn || s.stop)) {
                // A step that takes input back is the clip's own again: it is not owed.
                last = std::min(last, s.inputOff ? frames[i] - 1 : frames[i]);
            }
        }
        return last;
    };
    if (t.inputOff > 0) {
        // Added before the step hooks, so on a shared frame input is taken before that frame's
        // steps run.
        env.hooks.at(t.inputOff, [game, clip, t] {
            game->enablefalse();
            for (const auto& name : t.hideAtInputOff) {
                hideNear(*clip, name);
            }
        });
    }
    if (t.inputOn > 0) {
        // `to` is worked out now, while binding: until() refers to locals that are gone when the
        // hook runs.
        env.hooks.at(t.inputOn, [game, oweAfter, from = t.inputOn, to = until(t.inputOn)] {
            game->enabletrue();
            oweAfter(from, to);
        });
    }
    for (std::size_t i = 0; i < t.steps.size(); ++i) {
        const FrameStep& s = t.steps[i];
        const int to = s.inputOn ? until(frames[i]) : 0;
        // The order inside matters: flags are set before the parts that test them, and whatever
        // may move the clip or the view comes at the end.
        env.hooks.at(frames[i], [game, clip, s, i, owed, oweAfter, at = frames[i], to] {
            if (s.stopEffect) {
                game->stopSound();
            }
            sound(*game, s.sound);
            if (s.inputOff) {
                game->enablefalse();
            }
            if (s.inputOn) {
                game->enabletrue();
                oweAfter(at, to);
            }
            if (s.hideOverlays) {
                game->GlowVisFalseFun();
            }
            // Owed since input came back: made here, once.
            const auto pending = std::exchange((*owed)[i], nullptr);
            // If the debt was still open, make() has set the flags and counted the progress. If
            // there was none, or it was already made, the step does its record part itself.
            const bool madeOwed = pending && !pending->made();
            if (madeOwed) {
                pending->make();
            } else {
                for (const auto& f : s.setFlags) {
                    setFlag(*game, f);
                }
            }
            // After the flags, so an item or a showWhen may depend on a flag that this same step
            // sets.
            consume(*game, s.consume);
            for (const auto& name : s.hide) {
                hideNear(*clip, name);
            }
            if (allSet(*game, s.showWhen)) {
                for (const auto& name : s.show) {
                    showNear(*clip, name, true);
                }
            }
            // A lent item is back in the strip while its uses are not all made, and out of it once
            // they are; item 0 means none.
            if (s.lent.item != 0) {
                if (usesMade(game->state(), s.lent)) {
                    game->visiblefalse(s.lent.item);
                } else {
                    game->visibletrue(s.lent.item);
                }
            }
            // Sockets are children i1, i2 and so on, each following the flag with its number: with
            // prefix p and count 3, i2 shows only if p2 is set.
            for (int j = 1; j <= s.sockets.count; ++j) {
                if (auto socket = clip->child("i" + std::to_string(j))) {
                    socket->setVisible(game->state().flag(s.sockets.prefix + std::to_string(j)));
                }
            }
            // Skipped when make() ran above, which would otherwise count the same step twice.
            if (s.progress && !madeOwed) {
                game->NProgresscheck();
            }
            if (auto child = s.play.empty() ? nullptr : clip->child<Clip>(s.play)) {
                child->gotoAndPlay(2);
            }
            // Only a clip still on frame 1 is started, so one already under way is not thrown back
            // to frame 2.
            if (auto other = s.start.empty() ? nullptr : game->child<Clip>(s.start);
                other && other->currentFrame() == 1 && !game->state().flag(s.startUntil)) {
                other->gotoAndPlay(2);
            }
            // The parent is a general display object and may not be a clip, hence the cast; then
            // nothing happens.
            if (auto* parent = s.parentFrame > 0 ? dynamic_cast<Clip*>(clip->parent()) : nullptr) {
                parent->gotoAndStop(s.parentFrame);
            }
            if (s.wireHintButton) {
                game->hints().wireButton(true);
            }
            if (s.hintPanel > 0) {
                game->hints().hintfun(s.hintPanel);
            }
            if (s.run) {
                s.run(*game);
            }
            if (s.pointerOff) {
                clip->setPointerInput(false);
            }
            if (s.hideSelf && s.hideAfter > 0) {
                // Owned by the clip: a clip no longer shown is gone already.
                clip->after(s.hideAfter, [clip] { clip->setVisible(false); });
            } else if (s.hideSelf) {
                clip->setVisible(false);
            }
            if (s.stop) {
                clip->stop();
            }
            // Holds back only steps that name a view; a plain timed play-on has no such condition.
            if (!s.afterView.empty() && !allSet(*game, s.afterViewWhen)) {
                return;
            }
            if (s.after > 0 && !s.afterView.empty()) {
                delayedMove(*game, *clip, s.after, s.afterView);
            } else if (s.after > 0) {
                // Owned by the clip: a clip no longer shown takes no step.
                clip->after(s.after, [clip, s] {
                    // The current frame is read when the timer fires: a clip then standing on 12
                    // plays on from 13 if no afterFrame is given.
                    clip->gotoAndPlay(s.afterFrame > 0 ? s.afterFrame : clip->currentFrame() + 1);
                });
            } else if (!s.afterView.empty()) {
                game->gotoAndStop(s.afterView);
            }
        });
    }
    // An end of 0 is a missing label and 1 is the entry frame, so neither gets an end hook.
    if (end <= 1) {
        return oweAfter;
    }
    Env e = env;
    // Added after the steps, so a step on the end frame runs first. bindEntry also sends a done
    // clip to this frame, which is how remaining pickups are armed again on a later entry. The
    // move to endView comes last because it leaves the view.
    env.hooks.at(end, [e, t] {
        e.clip.stop();
        armPickups(e, t.pickups);
        // endWhen holds back only the end flags; the lines after them run regardless.
        if (allSet(e.game, t.endWhen)) {
            for (const auto& f : t.endFlags) {
                setFlag(e.game, f);
            }
        }
        for (const auto& name : t.hideAtEnd) {
            hideNear(e.clip, name);
        }
        if (t.endProgress) {
            e.game.NProgresscheck();
        }
        if (!t.endView.empty() && t.endViewDelay > 0) {
            delayedMove(e.game, e.clip, t.endViewDelay, t.endView);
        } else if (!t.endView.empty()) {
            e.game.gotoAndStop(t.endView);
        }
    });
    return oweAfter;
}

void bindEntry(const Env& env, const Common& kit, Action armControls) {
    const int at = kit.armAt.empty() ? 1 : env.clip.frameOf(kit.armAt);
    Env e = env;
    // The row is held by reference, so it must outlive the clip's hooks. Kinds that add this
    // before their timeline get the done test first on a shared frame.
    env.hooks.at(at, [e, &kit, armControls] {
        e.clip.stop();
        if (isDone(e.game, kit) && kit.hiddenWhenDone) {
            e.clip.setVisible(false);
            return;
        }
        if (isDone(e.game, kit)) {
            if (kit.opening.other.empty()) {
                e.clip.gotoAndStop(endOf(e.clip, kit.timeline));
            } else if (auto other = e.clip.child<Clip>(kit.opening.other)) {
                other->gotoAndStop(endOf(*other, kit.timeline)); // the clip it opens stands on its end
            }
            return;
        }
        // A display row only stops here: it gives no gate message and arms nothing.
        if (kit.display) {
            return;
        }
        const bool gate = gateOpen(e.game, kit.gate);
        // With messageWhileNone, one set flag is enough to silence the message: with flags a and b
        // and only a set, the gate is closed but nothing is said.
        const bool quiet = kit.gate.messageWhileNone && anySet(e.game, kit.gate.flags);
        if (!gate && !quiet && kit.gate.message && e.game.currentLabel() == kit.at.view) {
            e.game.MTxtFun(4);
        }
        // A closed gate without armOnly still arms the controls, so their handlers must test the
        // gate at the press.
        if ((!gate && kit.gate.armOnly) || !allSet(e.game, kit.gate.armWhen)) {
            return;
        }
        armControls();
    });
}

void setTextAt(const Clip& clip, const std::string& name, const std::string& value) {
    if (auto o = clip.child(name)) {
        setText(*o, value);
    }
}

void showLanguage(const KitFace& game, const Clip& clip, const std::string& name) {
    auto* shell = game.Mc_root();
    if (auto text = clip.child<Clip>(name); text && shell != nullptr) {
        // The shell's language number is used directly as the frame, so the text clip needs its
        // frames in that order.
        text->gotoAndStop(shell->languge());
    }
}

void armKept(const Clip& clip, const std::string& name, Press press,
             std::vector<std::weak_ptr<platform::DisplayObject>>& kept, std::function<void()> handler) {
    if (auto c = clip.child(name)) {
        // Kept only if the child exists, so the list may be shorter than the names asked for.
        kept.push_back(c);
        arm(*c, press, std::move(handler));
    }
}

bool touches(KitFace& game, int slot, const platform::DisplayObject& target) {
    auto s = game.slot(slot);
    return s && target.hitTestObject(*s);
}

void useItem(KitFace& game, int item, int slot) {
    // An item with a nonzero stack kind loses one from its stack; for others the item itself is
    // taken away.
    if (game.settings().stackKind(item) != 0) {
        game.useStack(item, slot);
    } else {
        game.visiblefalse(item);
    }
}

} // namespace engine::kit::detail
