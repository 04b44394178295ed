/*
 * Keeps the pass times of one window, oldest first, and scales their number into a forecast for a
 * given span.
 */
#include "lotto/LottoPassers.h"

namespace Mirvane {

void LottoPassers::Start(double now) {
    passes_.clear();
    since_ = now;
    started_ = true;
}

void LottoPassers::Pass(double now) {
    if (!started_)
        Start(now);
    Forget(now);
    passes_.push_back(now);
}

std::optional<double> LottoPassers::Expected(double now, double seconds) const {
    if (!started_ || now - since_ < kWindow)
        return std::nullopt;
    Forget(now);
    // With 45 passes held, 300 seconds forecasts 45 and 60 seconds forecasts 9.
    return static_cast<double>(passes_.size()) * seconds / kWindow;
}

void LottoPassers::Forget(double now) const {
    while (!passes_.empty() && passes_.front() <= now - kWindow)
        passes_.pop_front();
}

}  // namespace Mirvane
