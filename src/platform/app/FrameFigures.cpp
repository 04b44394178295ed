/*
 * Collects per-frame timings and boils them down to a few numbers for the run summary. Record
 * appends milliseconds to two lists that grow for the whole run, and Write reduces them to a mean
 * and quantiles without changing them.
 */
#include "platform/app/FrameFigures.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

namespace sw {
namespace {

// Keeps three decimals, so 16.66667 becomes 16.667.
double Round3(double v) {
    return std::round(v * 1000) / 1000;
}

}  // namespace

void FrameFigures::Record(double logicSeconds, double frameSeconds) {
    // Frames 1 to 60 are only counted; the 61st is the first one kept.
    if (++seen_ <= kWarmUpFrames)
        return;
    logicMs_.push_back(logicSeconds * 1000);
    if (frameSeconds >= 0)
        frameMs_.push_back(frameSeconds * 1000);
}

// Takes the samples by value because nth_element reorders them.
double FrameFigures::Quantile(std::vector<double> samples, double q) {
    if (samples.empty())
        return 0;
    // Nearest rank: the smallest sample with at least q of them at or below it.
    size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(samples.size())));
    // For 150 samples and q 0.99, 148.5 rounds up to rank 149, index 148. The clamp makes q 0 pick
    // the smallest sample.
    size_t index = std::clamp<size_t>(rank, 1, samples.size()) - 1;
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index),
                     samples.end());
    return samples[index];
}

void FrameFigures::Write(nlohmann::json& out) const {
    const double mean = logicMs_.empty() ? 0
                                         : std::accumulate(logicMs_.begin(), logicMs_.end(), 0.0) /
                                               double(logicMs_.size());
    out["logic_ms"] = {{"mean", Round3(mean)}, {"p99", Round3(Quantile(logicMs_, 0.99))}};
    if (!frameMs_.empty())
        out["frame_ms"] = {{"median", Round3(Quantile(frameMs_, 0.5))},
                           {"p99", Round3(Quantile(frameMs_, 0.99))}};
    out["peak_rss_mb"] = std::round(PeakResidentMegabytes() * 10) / 10;
}

double PeakResidentMegabytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace sw
