// The one thread of the game: a millisecond clock, one-shot and interval timers, enter-frame ticks and
// posted completions, all run from one loop in time order. The clock only moves when the driver says
// so: tests call advance(ms) on a virtual clock, the desktop app calls advanceTo() with wall time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

namespace platform {

// Whoever a delayed step belongs to; cancelOwnedBy() drops all of an owner's steps at once
// (a display object passes itself when it leaves the tree).
using Owner = const void*;
using TimerId = std::uint32_t; // 0 is never a live timer
using Millis = std::int64_t;

class Scheduler {
public:
    using Task = std::function<void()>;

    // Frames per second of the stage: one rate for the whole game.
    static constexpr int kFrameRate = 24;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Millis now() const { return now_; }

    // Runs task once, delay ms from now (0: later in this same advance, after what is already due).
    TimerId after(Millis delay, Task task, Owner owner = nullptr);
    // Runs task every period ms (at least 1), first after one period; no drift.
    TimerId every(Millis period, Task task, Owner owner = nullptr);
    // Runs task on a later turn of the loop at the current time: completions of loads and requests.
    TimerId post(Task task, Owner owner = nullptr) { return after(0, std::move(task), owner); }

    // Harmless for unknown or finished ids; a timer cancelled from inside another task never runs.
    void cancel(TimerId id);
    void cancelOwnedBy(Owner owner);
    bool pending(TimerId id) const { return byId_.count(id) != 0; }

    // Enter-frame listeners, called on each stage frame in the order they were added.
    TimerId onFrame(Task task, Owner owner = nullptr);
    std::uint64_t frameCount() const { return frames_; }

    // Moves the clock forward, running everything that falls due, each at its own time.
    void advance(Millis ms) { advanceTo(later(now_, ms)); }
    void advanceTo(Millis time);
    // Runs what is due now (posted tasks) without moving the clock.
    void runDue() { advanceTo(now_); }
    // Time of the next due step, or -1 when nothing is scheduled (frame ticks count only with listeners).
    Millis nextDue() const;

private:
    struct Key {
        Millis due;
        std::uint64_t seq;
        bool operator<(const Key& o) const { return due != o.due ? due < o.due : seq < o.seq; }
    };
    struct Timer {
        TimerId id;
        Millis period; // 0 for one-shot
        Owner owner;
        Task task;
    };
    struct FrameListener {
        TimerId id;
        Owner owner;
        Task task;
    };

    // from + delay, held at the end of the clock: a delay meant never to end never comes round early.
    static Millis later(Millis from, Millis delay);
    TimerId nextId();
    // When a frame falls due, held at the end of the clock like every due time.
    static Millis frameTime(std::uint64_t frame);
    void runFrame();

    Millis now_ = 0;
    std::uint64_t seq_ = 0;
    TimerId lastId_ = 0;
    std::map<Key, Timer> queue_;
    std::unordered_map<TimerId, Key> byId_;
    std::vector<FrameListener> frameListeners_;
    std::uint64_t frames_ = 0; // frames shown so far; frame n falls at frameTime(n)
};

} // namespace platform
