#include "platform/runtime/scheduler.h"

#include <algorithm>
#include <limits>

namespace platform {

TimerId Scheduler::nextId() {
    do {
        ++lastId_;
    } while (lastId_ == 0 || byId_.count(lastId_) != 0);
    return lastId_;
}

Millis Scheduler::later(Millis from, Millis delay) {
    constexpr Millis kEnd = std::numeric_limits<Millis>::max();
    delay = std::max<Millis>(delay, 0);
    return from > kEnd - delay ? kEnd : from + delay;
}

Millis Scheduler::frameTime(std::uint64_t frame) {
    constexpr auto kEnd = static_cast<std::uint64_t>(std::numeric_limits<Millis>::max());
    const std::uint64_t seconds = frame / kFrameRate;
    if (seconds > kEnd / 1000) {
        return static_cast<Millis>(kEnd);
    }
    return later(static_cast<Millis>(seconds * 1000),
                 static_cast<Millis>(frame % kFrameRate * 1000 / kFrameRate));
}

TimerId Scheduler::after(Millis delay, Task task, Owner owner) {
    const TimerId id = nextId();
    const Key key{later(now_, delay), ++seq_};
    queue_.emplace(key, Timer{id, 0, owner, std::move(task)});
    byId_.emplace(id, key);
    return id;
}

TimerId Scheduler::every(Millis period, Task task, Owner owner) {
    period = std::max<Millis>(period, 1);
    const TimerId id = nextId();
    const Key key{later(now_, period), ++seq_};
    queue_.emplace(key, Timer{id, period, owner, std::move(task)});
    byId_.emplace(id, key);
    return id;
}

TimerId Scheduler::onFrame(Task task, Owner owner) {
    const TimerId id = nextId();
    // Frame listeners share the id space; a sentinel key keeps pending()/nextId() honest.
    byId_.emplace(id, Key{-1, 0});
    frameListeners_.push_back({id, owner, std::move(task)});
    return id;
}

void Scheduler::cancel(TimerId id) {
    const auto found = byId_.find(id);
    if (found == byId_.end()) {
        return;
    }
    if (found->second.due >= 0) {
        queue_.erase(found->second);
    } else {
        for (auto& listener : frameListeners_) {
            if (listener.id == id) {
                listener.id = 0; // swept after the current frame dispatch
                listener.task = nullptr;
            }
        }
    }
    byId_.erase(found);
}

void Scheduler::cancelOwnedBy(Owner owner) {
    if (owner == nullptr) {
        return;
    }
    std::vector<TimerId> ids;
    for (const auto& [key, timer] : queue_) {
        if (timer.owner == owner) {
            ids.push_back(timer.id);
        }
    }
    for (const auto& listener : frameListeners_) {
        if (listener.id != 0 && listener.owner == owner) {
            ids.push_back(listener.id);
        }
    }
    for (const TimerId id : ids) {
        cancel(id);
    }
}

Millis Scheduler::nextDue() const {
    Millis due = queue_.empty() ? -1 : queue_.begin()->first.due;
    if (!frameListeners_.empty()) {
        const Millis frame = frameTime(frames_ + 1);
        due = due < 0 ? frame : std::min(due, frame);
    }
    return due;
}

void Scheduler::runFrame() {
    ++frames_;
    // Listeners added during the dispatch wait for the next frame.
    const std::size_t count = frameListeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (frameListeners_[i].id == 0) {
            continue;
        }
        Task task = frameListeners_[i].task; // the listener may cancel itself while running
        task();
    }
    std::erase_if(frameListeners_, [](const FrameListener& l) { return l.id == 0; });
}

void Scheduler::advanceTo(Millis time) {
    time = std::max(time, now_);
    for (;;) {
        const bool haveTimer = !queue_.empty() && queue_.begin()->first.due <= time;
        const bool haveFrame = !frameListeners_.empty() && frameTime(frames_ + 1) <= time;
        if (!haveTimer && !haveFrame) {
            break;
        }
        const bool timerFirst =
            haveTimer && (!haveFrame || queue_.begin()->first.due <= frameTime(frames_ + 1));
        if (!timerFirst) {
            now_ = std::max(now_, frameTime(frames_ + 1));
            runFrame();
            continue;
        }
        auto first = queue_.begin();
        const Key key = first->first;
        Timer timer = std::move(first->second);
        queue_.erase(first);
        now_ = key.due;
        // An interval at the end of the clock has no later step to take.
        if (timer.period > 0 && later(key.due, timer.period) > key.due) {
            // Re-queue before running, so the task can cancel its own interval.
            const Key next{later(key.due, timer.period), ++seq_};
            byId_[timer.id] = next;
            queue_.emplace(next, Timer{timer.id, timer.period, timer.owner, timer.task});
        } else {
            byId_.erase(timer.id);
        }
        timer.task();
    }
    now_ = time;
    // With nobody listening, frames still pass with the clock.
    if (frameListeners_.empty()) {
        // In whole seconds and the rest, so that no product passes the end of the clock; the
        // rounding of frameTime leaves at most one frame more to count.
        const auto now = static_cast<std::uint64_t>(now_);
        std::uint64_t frame = now / 1000 * kFrameRate + now % 1000 * kFrameRate / 1000;
        if (frameTime(frame + 1) <= now_) {
            ++frame;
        }
        frames_ = std::max(frames_, frame);
    }
}

} // namespace platform
