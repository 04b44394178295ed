/*
 * Checks the two judgements made from frame timings: the figures written to the summary, and
 * whether buffer swaps wait for the display. FrameFigures takes seconds for each frame, skips the
 * first kWarmUpFrames and writes means and quantiles in milliseconds. SwapWatch collects a window
 * of swap-to-swap times, then decides whether swaps return early, and keeps that verdict until
 * Reset.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/FrameFigures.h"
#include "platform/app/SwapWatch.h"

namespace sw {
namespace {

TEST(FrameFigures, QuantilesByNearestRank) {
    struct Case {
        std::vector<double> samples;
        double q, expected;
    };
    // The nearest rank is q times the count, rounded up, in sorted order: 0.99 of 10 samples is
    // 9.9, so the 10th. No two samples are averaged, so the median of 1 to 4 is 2. A q of 0 gives
    // the smallest sample, and an empty list gives 0.
    const Case cases[] = {
        {{}, 0.5, 0},
        {{7}, 0.99, 7},
        {{4, 1, 3, 2}, 0.5, 2},  // unsorted input
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.5, 5},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.99, 10},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.9, 9},
        {{5, 5, 5}, 0, 5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FrameFigures::Quantile(c.samples, c.q), c.expected) << c.q;
}

// One slow frame in a hundred shows in the p99 and barely in the mean; the start-up frames
// are left out of both.
TEST(FrameFigures, TheWarmUpIsLeftOutAndTheSlowTailShows) {
    FrameFigures figures;
    for (int i = 0; i < FrameFigures::kWarmUpFrames; ++i)
        figures.Record(1.0, 1.0);  // a second each: loading, compiling
    // Frames 99 and 199 are the slow ones. The 99th percentile of 200 samples is the 198th, which
    // is the last fast one, so p99 still shows the fast time.
    for (int i = 0; i < 200; ++i)
        figures.Record(i % 100 == 99 ? 0.010 : 0.0001, i % 100 == 99 ? 0.020 : 0.004);
    nlohmann::json j;
    figures.Write(j);
    EXPECT_NEAR(j["logic_ms"]["mean"].get<double>(), 0.1 * 0.99 + 10 * 0.01, 0.002);
    EXPECT_DOUBLE_EQ(j["logic_ms"]["p99"].get<double>(), 0.1);
    EXPECT_DOUBLE_EQ(j["frame_ms"]["median"].get<double>(), 4);
    EXPECT_DOUBLE_EQ(j["frame_ms"]["p99"].get<double>(), 4);
    EXPECT_GT(j["peak_rss_mb"].get<double>(), 1);

    // Of 201 samples the rank is 198.99, rounded up to 199, and only 198 are fast.
    figures.Record(0.010, 0.020);  // three slow frames in 201: now past the 99th percentile
    figures.Write(j);
    EXPECT_DOUBLE_EQ(j["frame_ms"]["p99"].get<double>(), 20);
}

TEST(FrameFigures, NoFrameTimeWithoutDrawnFrames) {
    FrameFigures figures;
    // Record without a second argument adds logic time only, so the summary leaves the frame_ms
    // entry out and doesn't report a zero.
    for (int i = 0; i < 100; ++i)
        figures.Record(0.001);
    nlohmann::json j;
    figures.Write(j);
    EXPECT_FALSE(j.contains("frame_ms"));
    EXPECT_DOUBLE_EQ(j["logic_ms"]["mean"].get<double>(), 1);
}

TEST(SwapWatch, SwapsThatReturnAtOnceArePacedSwapsThatWaitAreTrusted) {
    const double period = 1.0 / 60;
    struct Case {
        const char* name;
        double swapToSwap;
        bool early;
    };
    // A swap counts as early only when it is far shorter than the refresh: 1 ms against 16.7 ms.
    // Nine tenths of a period still counts as waiting.
    const Case cases[] = {
        {"offscreen: a thousand frames a second", 0.001, true},
        {"a display at 60 Hz", period, false},
        {"a slow frame at 60 Hz", period * 2, false},
        {"jitter just under the refresh", period * 0.9, false},
    };
    for (const auto& c : cases) {
        SwapWatch watch;
        // Stops one short of a full window, so that the next Record is the one that allows a
        // verdict.
        for (size_t i = 0; i + 1 < SwapWatch::kWindow; ++i)
            watch.Record(c.swapToSwap, period);
        EXPECT_FALSE(watch.returnsEarly()) << c.name << ": judged before a window is seen";
        watch.Record(c.swapToSwap, period);
        EXPECT_EQ(watch.returnsEarly(), c.early) << c.name;
    }
    SwapWatch watch;
    for (size_t i = 0; i < SwapWatch::kWindow; ++i)
        watch.Record(0.001, period);
    ASSERT_TRUE(watch.returnsEarly());
    watch.Record(period, period);
    EXPECT_TRUE(watch.returnsEarly()) << "once seen, the pacer stays";
    watch.Reset();  // a new swap interval is watched again
    EXPECT_FALSE(watch.returnsEarly());
}

}  // namespace
}  // namespace sw
