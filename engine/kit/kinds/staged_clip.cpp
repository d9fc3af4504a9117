/*
 * Moves a clip along a row of stops. Frame 1 goes to the furthest stop whose flags are set. Each
 * stop's handler halts the clip, applies the stop's flags, pickups and consumes, and then jumps
 * on, plays on, or arms a part whose press leads to the next stop. The handlers share whether a
 * press turned input off, which stop sounded last, and the function that owes a run's record
 * steps.
 */
#include "engine/kit/kinds/staged_clip.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

namespace engine::kit {

void addRefs(Refs& refs, const StagedClip& k) {
    refs.timeline(k.timeline);
    for (const auto& p : k.pictures)
        refs.flag(p.flag);
    for (const auto& stage : k.stages) {
        refs.flags(stage.when);
        refs.flags(stage.playOnWhen);
        refs.flags(stage.sets);
        refs.flags(stage.pressSets);
        refs.pickups(stage.pickups);
        refs.consume(stage.consume);
    }
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const StagedClip& k) {
    Env e = env;
    auto stopFrame = [&k](const Clip& clip, std::size_t s) {
        return frameOf(clip, k.stages[s].label, k.stages[s].frame);
    };
    // Set when a press started the segment, so the next stop turns input on again.
    auto pressed = std::make_shared<bool>(false);
    // Only an empty holder here: the stop handlers capture it before `bindTimeline` returns the
    // function, and a plain copy taken now would stay empty.
    auto oweAfter = std::make_shared<OweAfter>(); // the timeline's, bound below
    // The stop whose arrival last sounded `passSound`.
    auto sounded = std::make_shared<int>(0);
    env.hooks.at(1, [e, &k, stopFrame] {
        if (!k.playsAtStart) {
            e.clip.stop();
        }
        for (const Picture& p : k.pictures) {
            if (auto o = e.clip.child(p.child)) {
                o->setVisible(e.game.state().flag(p.flag));
            }
        }
        // Searched from the back so that the furthest stop wins: with the flags of stops 1 and 2
        // set, the entry goes to stop 2. A stop with an empty `when` is not a candidate.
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
        // A stop without a usable frame gets no handler.
        if (at <= 0) {
            continue;
        }
        env.hooks.at(at, [e, &k, s, at, pressed, sounded, stopFrame, oweAfter] {
            const Stage& stage = k.stages[s];
            e.clip.stop();
            // Only this stop's part takes presses (an earlier stop may have armed another, or the same).
            for (const Stage& other : k.stages) {
                if (auto part = other.part.empty() ? nullptr : e.clip.child(other.part)) {
                    disarm(*part, k.press);
                }
            }
            // Input is turned on only if a press turned it off, so reaching a stop by entry does
            // not change it.
            if (*pressed) {
                *pressed = false;
                e.game.enabletrue();
            }
            for (const auto& f : stage.sets) {
                setFlag(e.game, f);
            }
            armPickups(e, stage.pickups);
            consume(e.game, stage.consume);
            // Tested after this stop's own `sets`, so a flag set just above can send the clip on.
            // It comes before the sound, which keeps a stop that is merely passed silent.
            if (s + 1 < k.stages.size() && !k.stages[s + 1].when.empty() &&
                allSet(e.game, k.stages[s + 1].when)) {
                e.clip.gotoAndStop(stopFrame(e.clip, s + 1));
                return;
            }
            if (!stage.when.empty() && *sounded != at) {
                *sounded = at; // the entry may show the stop more than once
                sound(e.game, k.passSound);
            }
            // Here the clip plays to the next stop instead of jumping, and this stop's part stays
            // disarmed on the way.
            if (s + 1 < k.stages.size() && !stage.playOnWhen.empty() && allSet(e.game, stage.playOnWhen)) {
                e.clip.play();
                return;
            }
            if (stage.part.empty()) {
                return;
            }
            if (auto part = e.clip.child(stage.part)) {
                platform::DisplayObject* p = part.get();
                arm(*part, k.press, [e, &k, s, p, pressed, &stage, stopFrame, oweAfter] {
                    const bool last = s + 1 == k.stages.size();
                    // Disarmed before the clip moves, because the next stop may arm the same part
                    // and a later disarm would undo that.
                    if (!k.pressGoesToNextStop || !last) {
                        disarm(*p, k.press);
                    }
                    for (const auto& f : stage.pressSets) {
                        setFlag(e.game, f);
                    }
                    sound(e.game, k.pressSound);
                    if (k.pressHidesOverlays) {
                        e.game.GlowVisFalseFun();
                    }
                    if (k.pressGoesToNextStop) {
                        if (!last) {
                            e.clip.gotoAndStop(stopFrame(e.clip, s + 1));
                        }
                        return;
                    }
                    if (!k.pressKeepsInput) {
                        *pressed = true;
                        e.game.enablefalse();
                    }
                    // Read before `play`, so the owed run starts at the stop that was pressed:
                    // with stops at 10 and 25, the steps after 10 are owed up to 25. The last stop
                    // has no next one and owes nothing.
                    const int from = e.clip.currentFrame();
                    e.clip.play();
                    if (!last) {
                        // The run's record steps are owed up to the next stop: the level may be left
                        // at any moment of it (the view too, where input stays on).
                        (*oweAfter)(from, stopFrame(e.clip, s + 1));
                    }
                });
            }
        });
    }
    *oweAfter = bindTimeline(env, k.timeline);
}

} // namespace detail
} // namespace engine::kit
