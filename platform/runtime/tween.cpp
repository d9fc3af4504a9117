/*
 * Moves properties of display objects over time. Starting a tween takes its properties away from
 * older tweens of the same target, notes the present values and sets an end timer. A frame
 * listener then writes the eased values in between, while the timer writes the final ones, removes
 * the tween and calls its completion. Entries are found by id from outside and in the timer,
 * because erasing shifts their positions in the vector.
 */
#include "platform/runtime/tween.h"

#include "platform/runtime/display_object.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kBackOvershoot = 1.70158;

double get(const DisplayObject& o, TweenProperty p) {
    switch (p) {
    case TweenProperty::X:
        return o.x();
    case TweenProperty::Y:
        return o.y();
    case TweenProperty::ScaleX:
        return o.scaleX();
    case TweenProperty::ScaleY:
        return o.scaleY();
    case TweenProperty::Alpha:
        return o.alpha();
    case TweenProperty::Rotation:
        return o.rotation();
    }
    return 0;
}

void set(DisplayObject& o, TweenProperty p, double v) {
    switch (p) {
    case TweenProperty::X:
        o.setX(v);
        break;
    case TweenProperty::Y:
        o.setY(v);
        break;
    case TweenProperty::ScaleX:
        o.setScaleX(v);
        break;
    case TweenProperty::ScaleY:
        o.setScaleY(v);
        break;
    case TweenProperty::Alpha:
        o.setAlpha(v);
        break;
    case TweenProperty::Rotation:
        o.setRotation(v);
        break;
    }
}

} // namespace

double ease(Ease easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (easing) {
    case Ease::Linear:
        return t;
    case Ease::QuadIn:
        return t * t;
    case Ease::QuadOut:
        return t * (2 - t);
    case Ease::QuadInOut:
        // The two halves meet in the middle: at t 0.5 both formulas give 0.5.
        return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::ExpoOut:
        // The formula only reaches about 0.999 at t 1, so the end is returned as an exact 1.
        return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
    case Ease::BackIn:
        // Dips below 0 first: at t 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088. At t 1 it
        // is exactly the end value, 1.
        return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::BackOut: {
        // BackIn mirrored, with u running from -1 to 0: at t 0.5 the result is about 1.088, past
        // the end before it settles on 1.
        const double u = t - 1;
        return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    }
    return t;
}

Tweens::Tweens(Scheduler& scheduler) : scheduler_(scheduler) {
    frameListener_ = scheduler_.onFrame([this] { step(); }, this);
}

Tweens::~Tweens() {
    // The end timers belong to the targets, which may outlive this object, and their callbacks use
    // it; cancelling by id is what stops them.
    for (const Tween& t : tweens_) {
        scheduler_.cancel(t.end);
    }
    scheduler_.cancel(frameListener_);
}

TweenId Tweens::to(const std::shared_ptr<DisplayObject>& target, Targets targets, Millis duration,
                   Ease easing, Done done) {
    if (target == nullptr || targets.size() == 0) {
        return 0;
    }
    // Take the properties over from older tweens of the same target; an emptied one is dropped.
    for (std::size_t i = tweens_.size(); i-- > 0;) {
        Tween& old = tweens_[i];
        if (old.owner != target.get()) {
            continue;
        }
        // Only the shared properties go: an older tween of X and Y that loses X still moves Y and
        // still completes. One that loses everything is dropped without its completion.
        std::erase_if(old.tracks, [&](const Track& track) {
            return std::any_of(targets.begin(), targets.end(),
                               [&](const auto& wanted) { return wanted.first == track.property; });
        });
        if (old.tracks.empty()) {
            drop(i);
        }
    }
    Tween t{++lastId_, target,           target.get(),
            {},        scheduler_.now(), std::max<Millis>(duration, 0),
            easing,    std::move(done),  0};
    // Id 0 means no tween, so it is skipped when the counter wraps.
    if (t.id == 0) {
        t.id = ++lastId_;
    }
    for (const auto& [property, value] : targets) {
        // The start is the value the object has now, so a tween that takes over from a running one
        // continues from where that one had got to.
        t.tracks.push_back({property, get(*target, property), value});
    }
    const TweenId id = t.id;
    // The end is a timer owned by the target, so it runs at its exact time and dies with the target.
    t.end = scheduler_.after(
        t.duration, [this, id] { finish(id); }, target.get());
    tweens_.push_back(std::move(t));
    return id;
}

void Tweens::drop(std::size_t index) {
    scheduler_.cancel(tweens_[index].end);
    tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Tweens::cancel(TweenId id) {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].id == id) {
            drop(i);
            return;
        }
    }
}

void Tweens::cancelFor(const DisplayObject& target) {
    for (std::size_t i = tweens_.size(); i-- > 0;) {
        // The raw pointer is only compared, not followed, so it still matches when the weak one
        // can no longer be locked.
        if (tweens_[i].owner == &target) {
            drop(i);
        }
    }
}

bool Tweens::running(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
}

void Tweens::step() {
    const Millis now = scheduler_.now();
    for (std::size_t i = tweens_.size(); i-- > 0;) {
        Tween& t = tweens_[i];
        const auto target = t.target.lock();
        if (target == nullptr) {
            drop(i);
            continue;
        }
        // This also keeps a zero duration out of the division below.
        if (t.duration <= 0 || now >= t.start + t.duration) {
            continue; // the end timer lands it
        }
        // From 100 to 200 over 1000 ms with QuadOut, 500 ms in: progress 0.5 eases to 0.75, so the
        // value is 175.
        const double k = ease(t.easing, static_cast<double>(now - t.start) / static_cast<double>(t.duration));
        for (const Track& track : t.tracks) {
            set(*target, track.property, track.from + (track.to - track.from) * k);
        }
    }
}

void Tweens::finish(TweenId id) {
    const auto found =
        std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
    if (found == tweens_.end()) {
        return;
    }
    // Taken out of the list before the completion runs, since that may start or cancel tweens and
    // so change the vector. The tween no longer counts as running by then.
    Tween t = std::move(*found);
    tweens_.erase(found);
    const auto target = t.target.lock();
    if (target == nullptr) {
        return;
    }
    // The target values are written as given, without the interpolation's rounding.
    for (const Track& track : t.tracks) {
        set(*target, track.property, track.to);
    }
    if (t.done) {
        t.done();
    }
}

} // namespace platform
