/*
 * Keeps timers in reusable slots and advances the running ones once a frame. A handle names a slot
 * by index and generation; ending a timer raises the generation, so old handles stop matching even
 * after the slot is reused. TickAll passes each due timer to Advance, which walks through its
 * cycles and lets FireTicks report the ticks inside each one. Callbacks may start, pause or cancel
 * timers, so their state is checked again after each call, and slots are recycled only when the
 * pass is over.
 */
#include "platform/timer/TimerManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Log.h"

namespace sw::timer {
namespace {
// Sixty frames of 1/60 s add up to a hair under one second; the tick is still due.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void TimerManager::Init() {
    world_ = &World::Current();
    // The first real-time step is measured from here, not from startup.
    lastRealtime_ = world_->time().realtimeSinceStartup();
    systemId_ = world_->AddSystem(FrameSlot::Timers, [this] { TickAll(); });
}

TimerManager::~TimerManager() {
    // The world frees its services before its systems; the tick must not outlive this.
    if (world_)
        world_->RemoveSystem(systemId_);
}

// Null for a default handle and for one from another world, whose index would point at an
// unrelated slot here.
TimerManager* TimerManager::For(const Timer& handle) {
    if (handle.world_ == 0 || !HasInstance())
        return nullptr;
    TimerManager& m = Instance();
    return m.world_->epoch() == handle.world_ ? &m : nullptr;
}

Timer TimerManager::Start(Settings settings) {
    // Tested before the clamping below, because std::max(0.0, NaN) gives 0 and would hide the bad
    // value.
    if (std::isnan(settings.duration) || std::isnan(settings.interval)) {
        log::Warning("timer not started: its duration or interval is not a number");
        return {};
    }
    if (settings.owner.IsSet() && !settings.owner.IsLive()) {
        log::Warning("timer not started: its owner is destroyed or inactive");
        return {};
    }
    settings.duration = std::max(0.0, settings.duration);
    settings.interval = std::max(0.0, settings.interval);

    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        // Each slot is allocated on its own, so the references held in Advance and FireTicks stay
        // good when a callback starts a timer and slots_ grows.
        slots_.push_back(std::make_unique<Slot>());
    }
    Slot& s = *slots_[index];
    s.settings = std::move(settings);
    s.live = true;
    s.paused = false;
    s.startFrame = world_->time().frameCount();
    s.elapsed = 0;
    s.ticks = 0;
    s.cycles = 0;
    running_.push_back(index);
    return Timer(world_->epoch(), index, s.generation);
}

// During a tick the list may still hold ended timers, so its size would be too high.
size_t TimerManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(running_.begin(), running_.end(),
                                             [&](uint32_t i) { return slots_[i]->live; }));
}

const TimerManager::Slot* TimerManager::Find(const Timer& h) const {
    if (h.index_ >= slots_.size())
        return nullptr;
    const Slot& s = *slots_[h.index_];
    return s.live && s.generation == h.generation_ ? &s : nullptr;
}

TimerManager::Slot* TimerManager::Find(const Timer& h) {
    return const_cast<Slot*>(std::as_const(*this).Find(h));
}

bool TimerManager::Alive(uint32_t index, uint32_t generation) const {
    const Slot& s = *slots_[index];
    return s.live && s.generation == generation;
}

bool TimerManager::IsPaused(const Timer& h) const {
    const Slot* s = Find(h);
    return s && s->paused;
}

void TimerManager::Cancel(const Timer& h) {
    if (Find(h))
        Retire(h.index_);
}

void TimerManager::SetPaused(const Timer& h, bool paused) {
    if (Slot* s = Find(h))
        s->paused = paused;
}

double TimerManager::Elapsed(const Timer& h) const {
    const Slot* s = Find(h);
    // Inside onComplete the overshoot is still in elapsed: a 3 s timer that reached 3.2 s reports
    // 3 here and 0 remaining.
    return s ? std::min(s->elapsed, s->settings.duration) : 0;
}

double TimerManager::Remaining(const Timer& h) const {
    const Slot* s = Find(h);
    return s ? std::max(0.0, s->settings.duration - s->elapsed) : 0;
}

void TimerManager::Retire(uint32_t index) {
    Slot& slot = *slots_[index];
    slot.live = false;
    // Existing handles go stale at once, even while the slot waits to be recycled.
    ++slot.generation;
    if (ticking_) {
        retired_.push_back(index);  // its callback may be running right now
    } else {
        // Off the running list now: a timer started before the next tick may take this slot,
        // and listed twice it would advance twice a frame.
        std::erase(running_, index);
        slot.settings = Settings{};
        free_.push_back(index);
    }
}

void TimerManager::TickAll() {
    const Time& time = world_->time();
    const long frame = time.frameCount();
    const double gameDt = time.deltaTime();
    const double now = time.realtimeSinceStartup();
    const double realDt = std::max(0.0, now - lastRealtime_);
    lastRealtime_ = now;

    ticking_ = true;
    // Timers started by callbacks join the list and wait for the next frame.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = running_[i];
        Slot& s = *slots_[index];
        if (!s.live || s.startFrame == frame)
            continue;
        // Tested before the pause, so a paused timer also ends with its owner.
        if (s.settings.owner.IsSet() && !s.settings.owner.IsLive()) {
            Retire(index);
            continue;
        }
        if (!s.paused)
            Advance(index, s.settings.time == TimeMode::Real ? realDt : gameDt);
    }
    ticking_ = false;

    std::erase_if(running_, [&](uint32_t i) { return !slots_[i]->live; });
    for (uint32_t index : retired_) {
        // No callback is running now, so the stored functions can be released and the slots
        // reused.
        slots_[index]->settings = Settings{};
        free_.push_back(index);
    }
    retired_.clear();
}

// Runs as many cycles as the time covers: a looping 1 s timer given 2.5 s completes twice and
// keeps 0.5 s.
void TimerManager::Advance(uint32_t index, double dt) {
    Slot& s = *slots_[index];
    const uint32_t generation = s.generation;
    s.elapsed += dt;
    // A timer without an interval gets one onUpdate a frame, however many cycles the frame
    // completes.
    bool frameTickDue = true;
    for (;;) {
        if (!FireTicks(index, frameTickDue))
            return;
        frameTickDue = false;
        if (s.elapsed + kTimeSlack < s.settings.duration)
            return;
        if (s.settings.onComplete) {
            s.settings.onComplete();
            if (!Alive(index, generation))
                return;
        }
        if (!s.settings.loop) {
            Retire(index);
            return;
        }
        // The overshoot carries into the next cycle.
        s.elapsed = std::max(0.0, s.elapsed - s.settings.duration);
        s.ticks = 0;
        ++s.cycles;
        if (s.settings.duration <= 0 || s.paused)
            return;  // an empty cycle ends once a frame, not endlessly
    }
}

// Returns false when a callback ended or paused the timer, and Advance then stops before
// completing the cycle. Elapsed time is kept, so ticks still due after a pause fire once it
// resumes.
bool TimerManager::FireTicks(uint32_t index, bool frameTickDue) {
    Slot& s = *slots_[index];
    if (!s.settings.onUpdate)
        return true;
    const uint32_t generation = s.generation;
    const double end = s.settings.duration;
    if (s.settings.interval > 0) {
        // Ticks stop at the cycle's end: with a 0.4 s interval, a 1 s duration and 2.5 s elapsed,
        // they fire at 0.4 and 0.8, and the rest is left to later cycles.
        const double limit = std::min(s.elapsed, end);
        while ((s.ticks + 1) * s.settings.interval <= limit + kTimeSlack) {
            ++s.ticks;
            // Multiplied, not summed, so rounding errors do not build up from tick to tick.
            const double at = s.ticks * s.settings.interval;
            s.settings.onUpdate(Tick{at, std::max(0.0, end - at), s.ticks, s.cycles});
            if (!Alive(index, generation) || s.paused)
                return false;
        }
        return true;
    }
    if (!frameTickDue)
        return true;
    ++s.ticks;
    const double at = std::min(s.elapsed, end);
    s.settings.onUpdate(Tick{at, std::max(0.0, end - at), s.ticks, s.cycles});
    return Alive(index, generation) && !s.paused;
}

}  // namespace sw::timer
