// Tweens: x, y, scale, alpha and rotation of a display object moved to target values over a
// duration with an easing. Values step on every stage frame and land exactly on the target at the
// end time, when the completion callback runs. A tween belongs to its target: it dies with it (and
// with its removal from the stage); a new tween of a property replaces the one running on it.
#pragma once

#include "platform/runtime/scheduler.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class DisplayObject;

enum class Ease {
    Linear,
    QuadIn,
    QuadOut, // the default
    QuadInOut,
    ExpoOut,
    BackIn,
    BackOut,
};

// Eased progress for t in 0..1 (back easings overshoot outside 0..1 on the way).
double ease(Ease easing, double t);

enum class TweenProperty { X, Y, ScaleX, ScaleY, Alpha, Rotation };

using TweenId = std::uint32_t; // 0 is never a live tween

class Tweens {
public:
    using Done = std::function<void()>;
    using Targets = std::initializer_list<std::pair<TweenProperty, double>>;

    explicit Tweens(Scheduler& scheduler);
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    // Moves each listed property from its value now to its target over duration ms; done runs once
    // all have landed, unless the tween is cancelled or all its properties are taken over by newer
    // tweens. A duration of 0 lands on the next turn of the loop.
    TweenId to(const std::shared_ptr<DisplayObject>& target, Targets targets, Millis duration,
               Ease easing = Ease::QuadOut, Done done = {});
    void cancel(TweenId id);
    // Every tween of this target, without completion.
    void cancelFor(const DisplayObject& target);
    bool running(TweenId id) const;
    std::size_t count() const { return tweens_.size(); }

private:
    struct Track {
        TweenProperty property;
        double from;
        double to;
    };
    struct Tween {
        TweenId id;
        std::weak_ptr<DisplayObject> target;
        const DisplayObject* owner;
        std::vector<Track> tracks;
        Millis start;
        Millis duration;
        Ease easing;
        Done done;
        TimerId end;
    };

    void step();
    void finish(TweenId id);
    void drop(std::size_t index);

    Scheduler& scheduler_;
    TimerId frameListener_ = 0;
    TweenId lastId_ = 0;
    std::vector<Tween> tweens_;
};

} // namespace platform
