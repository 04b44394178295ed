#pragma once
// The world's timers: a pool of slots ticked once a frame in the Update phase. Game code uses
// timer::Start and the Timer handle (Timer.h); this is the machinery behind them.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Singleton.h"
#include "platform/timer/Timer.h"

namespace sw::timer {

class TimerManager : public Singleton<TimerManager> {
public:
    TimerManager() = default;
    ~TimerManager() override;

    Timer Start(Settings settings);
    // Running or paused timers.
    size_t ActiveCount() const;

    // The manager a handle belongs to, if its world is still current.
    static TimerManager* For(const Timer& handle);

    bool IsActive(const Timer& h) const { return Find(h) != nullptr; }
    bool IsPaused(const Timer& h) const;
    void Cancel(const Timer& h);
    void SetPaused(const Timer& h, bool paused);
    double Elapsed(const Timer& h) const;
    double Remaining(const Timer& h) const;

protected:
    void Init() override;

private:
    struct Slot {
        Settings settings;
        uint32_t generation = 1;
        bool live = false;
        bool paused = false;
        long startFrame = 0;
        double elapsed = 0;  // into the current cycle
        int ticks = 0;       // interval ticks in the current cycle
        int cycles = 0;
    };

    Slot* Find(const Timer& h);
    const Slot* Find(const Timer& h) const;
    void TickAll();
    void Advance(uint32_t index, double dt);
    // Fires onUpdate for the cycle so far; false once the timer stopped or paused inside.
    bool FireTicks(uint32_t index, bool frameTickDue);
    // Ends the slot: its handles read inactive at once, the slot is reused after the tick.
    void Retire(uint32_t index);
    bool Alive(uint32_t index, uint32_t generation) const;

    std::vector<std::unique_ptr<Slot>> slots_;  // stable addresses while callbacks run
    std::vector<uint32_t> running_;             // live slots, oldest first
    std::vector<uint32_t> retired_;             // waiting for the end of the tick
    std::vector<uint32_t> free_;
    World* world_ = nullptr;
    uint64_t systemId_ = 0;
    double lastRealtime_ = 0;
    bool ticking_ = false;
};

}  // namespace sw::timer
