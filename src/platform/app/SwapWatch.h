#pragma once
// Tells whether vertical sync really holds the loop back. A driver may accept a swap interval
// and then return from every swap at once (SDL's offscreen driver does): a loop that trusted
// it would draw thousands of frames a second and queue them in memory. The watch times the
// loop from one swap's end to the next while it trusts the sync; when most of a window of
// frames came well under the refresh period, the swaps are not waiting, and from then on the
// loop paces itself (until the swap interval changes and the watch starts again).
#include <cstddef>

namespace sw {

class SwapWatch {
public:
    static constexpr size_t kWindow = 16;

    // Seconds from the previous swap's end to this one's, with the loop unpaced, and the
    // period a waiting swap gives.
    void Record(double swapToSwap, double syncedPeriod) {
        if (returnsEarly_)
            return;
        early_ += swapToSwap < syncedPeriod * 0.5 ? 1 : 0;
        if (++frames_ < kWindow)
            return;
        returnsEarly_ = early_ * 2 > frames_;
        early_ = frames_ = 0;
    }
    bool returnsEarly() const { return returnsEarly_; }
    void Reset() { *this = SwapWatch(); }

private:
    size_t frames_ = 0;
    size_t early_ = 0;
    bool returnsEarly_ = false;
};

}  // namespace sw
