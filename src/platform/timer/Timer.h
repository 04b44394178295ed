#pragma once
// Timers: run a callback after a duration, optionally ticking every interval (or every frame)
// on the way, optionally looping, on game time (scaled) or real time (unscaled).
//
//     // A production job: a tick every real second, done after 200 s.
//     jobs_[key] = timer::Start({.duration = 200,
//                                .interval = 1,
//                                .time = timer::TimeMode::Real,
//                                .onUpdate = [this](const timer::Tick&) { MakeCards(); },
//                                .onComplete = [this] { FinishJob(); }});
//     jobs_[key].Cancel();
//
//     timer::After(3, [this] { HideTip(); }, timer::TimeMode::Real);
//
// Timers tick in the world's Update phase (FrameSlot::Timers), after component updates.
// Time that overshoots an interval is carried: a 1 s interval timer given a 2.5 s frame
// ticks twice in that frame (at 1 s and 2 s) and its next tick comes 0.5 s later. Ticks that
// fall on or before the end of a cycle fire before its completion.
//
// Game time is the world's scaled frame time, so it stands still at time scale 0 and never
// jumps by more than Time::kMaximumDeltaTime a frame. Real time is the real clock itself, so
// a long stall is counted in full.
//
// An owner (a Component or GameObject) ties a timer to an object: the timer stops, without
// completing, once the owner is destroyed or inactive when timers tick. As with routines,
// a timer is not started for an owner that is inactive, and a pooled object that is recycled
// (deactivated) loses its timers. A timer created during a frame starts counting from the
// next frame.
#include <cstdint>
#include <functional>
#include <limits>

#include "platform/scene/Object.h"

namespace sw {
class Component;
class GameObject;
}  // namespace sw

namespace sw::timer {

// A duration that never ends: the timer only ticks until it is cancelled.
constexpr double kForever = std::numeric_limits<double>::infinity();

enum class TimeMode {
    Game,  // scaled: follows the time scale
    Real,  // unscaled: runs at time scale 0 and through stalls
};

// What onUpdate is told.
struct Tick {
    double elapsed;    // seconds into the current cycle (for interval ticks: the tick's own time)
    double remaining;  // seconds left in the current cycle
    int count;         // ticks in this cycle so far, this one included
    int cycle;         // cycles completed before this one (0 unless looping)
};

// The object a timer belongs to. Converts from a Component or GameObject pointer.
class Owner {
public:
    Owner() = default;
    Owner(Component* component);  // NOLINT: reads naturally as `.owner = this`
    Owner(GameObject* object);    // NOLINT
    bool IsSet() const { return set_; }
    // Not destroyed (nor being destroyed) and active in the hierarchy.
    bool IsLive() const;

private:
    Handle<Component> component_;
    Handle<GameObject> object_;
    uint32_t deactivations_ = 0;  // the object's count when the timer was tied to it
    bool set_ = false;
};

// Field order matters for designated initialisers.
struct Settings {
    double duration = 0;  // seconds of one cycle; kForever for none
    double interval = 0;  // onUpdate every `interval` seconds; 0 = once every frame
    bool loop = false;    // start the next cycle (carrying the overshoot) instead of ending
    TimeMode time = TimeMode::Game;
    Owner owner;
    std::function<void(const Tick&)> onUpdate;
    std::function<void()> onComplete;  // at the end of every cycle
};

// A handle to a started timer. Cheap to copy; reads as inactive once the timer has ended,
// was cancelled, or its world is gone.
class Timer {
public:
    Timer() = default;

    // Running or paused.
    bool IsActive() const;
    bool IsPaused() const;
    // Stops the timer for good; it never completes. Safe from inside its own callbacks.
    void Cancel();
    void Pause();
    void Resume();
    // Seconds into / left of the current cycle; 0 when inactive.
    double Elapsed() const;
    double Remaining() const;

    bool operator==(const Timer&) const = default;

private:
    friend class TimerManager;
    Timer(uint64_t world, uint32_t index, uint32_t generation)
        : world_(world), index_(index), generation_(generation) {}

    uint64_t world_ = 0;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// Starts a timer in the current world. Negative times count as 0 (a zero duration ends on the
// next frame). A NaN time, or an owner that is gone or inactive, logs a warning and
// returns an inactive handle.
Timer Start(Settings settings);
// Calls `action` once after `seconds`.
Timer After(double seconds, std::function<void()> action, TimeMode time = TimeMode::Game,
            Owner owner = {});

}  // namespace sw::timer
