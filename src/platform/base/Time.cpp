/*
 * Advances the frame clock: each BeginFrame reads the real clock once and derives the scaled and
 * unscaled steps and totals from it.
 */
#include "platform/base/Time.h"

#include <algorithm>

namespace sw {

double SteadyClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Time::Time()
    : realClock_(std::make_shared<SteadyClock>()), wallClock_(std::make_shared<SystemWallClock>()) {
    startReal_ = lastReal_ = realClock_->Now();
}

void Time::SetRealClock(std::shared_ptr<RealClock> clock) {
    realClock_ = std::move(clock);
    // Two clocks need not share a zero point, so both marks restart here; otherwise the next frame
    // would measure the gap between the clocks.
    startReal_ = lastReal_ = realClock_->Now();
}

void Time::BeginFrame() {
    double now = realClock_->Now();
    // A clock that was set back gives a frame of zero length, not a negative one.
    double raw = std::max(0.0, now - lastReal_);
    lastReal_ = now;
    // A stall of 2 s counts as a third of a second, and the rest is dropped, not caught up later.
    double step = std::min<double>(raw, kMaximumDeltaTime);
    unscaledDeltaTime_ = static_cast<float>(step);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    // Totals add the double step so an hour of 1/60 s frames does not drift.
    unscaledTime_ += step;
    time_ += step * timeScale_;
    ++frameCount_;
}

std::tm Time::LocalNow() const {
    std::time_t t = std::chrono::system_clock::to_time_t(WallNow());
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

}  // namespace sw
