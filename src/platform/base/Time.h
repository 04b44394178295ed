#pragma once
// Frame time, time scale and the clocks behind them. Every clock can be swapped for a virtual
// one, so a test or a headless run can pass a five-minute draw or a night away instantly.
#include <chrono>
#include <ctime>
#include <memory>

namespace sw {

// Monotonic seconds, the source of real (unscaled) time.
class RealClock {
public:
    virtual ~RealClock() = default;
    virtual double Now() const = 0;
};

// Wall-clock time: what the player's watch says. Research and offline income read it.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~WallClock() = default;
    virtual TimePoint Now() const = 0;
};

class SteadyClock final : public RealClock {
public:
    double Now() const override;
};

class SystemWallClock final : public WallClock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

// A clock that moves only when told to.
class VirtualClock final : public RealClock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0;
};

class VirtualWallClock final : public WallClock {
public:
    explicit VirtualWallClock(TimePoint start = std::chrono::system_clock::now()) : now_(start) {}
    TimePoint Now() const override { return now_; }
    void Advance(double seconds) {
        now_ +=
            std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(seconds));
    }
    void Set(TimePoint t) { now_ = t; }

private:
    TimePoint now_;
};

// The frame clock. The loop calls BeginFrame once a frame; everything else reads.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // A frame never advances game time by more than this, so a stall does not teleport walkers.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    Time();

    // Measures the real time since the previous frame from the real clock.
    void BeginFrame();

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double time() const { return time_; }                  // scaled seconds since start
    double unscaledTime() const { return unscaledTime_; }  // unscaled frame time since start
    double realtimeSinceStartup() const { return realClock_->Now() - startReal_; }
    long frameCount() const { return frameCount_; }

    WallClock::TimePoint WallNow() const { return wallClock_->Now(); }
    std::tm LocalNow() const;

    void SetRealClock(std::shared_ptr<RealClock> clock);
    void SetWallClock(std::shared_ptr<WallClock> clock) { wallClock_ = std::move(clock); }
    RealClock& realClock() const { return *realClock_; }

private:
    std::shared_ptr<RealClock> realClock_;
    std::shared_ptr<WallClock> wallClock_;
    double startReal_ = 0;
    double lastReal_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    double time_ = 0;
    double unscaledTime_ = 0;
    long frameCount_ = 0;
};

}  // namespace sw
