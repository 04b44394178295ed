#pragma once
// The run's figures for --summary: what the game's logic cost each frame and, with a window,
// how long each frame took, so the budgets can be checked from outside on the real executable.
// The first frames (shaders compiled, the scene's first layout) are left out.
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace sw {

class FrameFigures {
public:
    static constexpr int kWarmUpFrames = 60;

    // One frame: its logic cost, and (windowed) its time from start to the end of its swap,
    // without the pacer's sleep; a negative frame time means none was drawn.
    void Record(double logicSeconds, double frameSeconds = -1);

    // "logic_ms" {mean, p99}; "frame_ms" {median, p99} once frames were drawn; "peak_rss_mb".
    void Write(nlohmann::json& out) const;

    // The q-quantile (0..1) of the samples by nearest rank; 0 without samples.
    static double Quantile(std::vector<double> samples, double q);

private:
    int seen_ = 0;
    std::vector<double> logicMs_;
    std::vector<double> frameMs_;
};

// The most memory the process has held resident so far, in megabytes.
double PeakResidentMegabytes();

}  // namespace sw
