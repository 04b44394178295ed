#pragma once
// How many paying customers pass the lotto stage, counted as they go by. The power-ball panel's
// expected takings come from this count, so they promise what the shop as it is now will sell
// in a draw rather than a figure that assumes every car-park place fills ten times over.
#include <deque>
#include <optional>

namespace Mirvane {

class LottoPassers {
public:
    // A draw's length: the count looks back this far.
    static constexpr double kWindow = 300;

    // Counting starts (the shop opens); `now` is in seconds of any steady clock.
    void Start(double now);
    // A paying customer reaches the stage's turning, whether or not it joins.
    void Pass(double now);
    // Passers to expect in `seconds` at the rate of the last window; nothing until a whole window
    // has been watched (the first minutes after opening are the shop filling up, not its pace).
    std::optional<double> Expected(double now, double seconds) const;

private:
    void Forget(double now) const;

    mutable std::deque<double> passes_;
    double since_ = 0;
    bool started_ = false;
};

}  // namespace Mirvane
