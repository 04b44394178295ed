/*
 * Drives Time from a VirtualClock moved by hand, so the frame deltas are known in advance and
 * nothing has to sleep. The clock is advanced first, and BeginFrame then turns that advance into
 * the scaled and unscaled deltas.
 */
#include <gtest/gtest.h>

#include "platform/base/Time.h"

namespace sw {
namespace {

TEST(Time, ScaledAndUnscaledDeltasFollowTheRealClock) {
    auto clock = std::make_shared<VirtualClock>();
    Time time;
    time.SetRealClock(clock);
    clock->Advance(0.1);
    time.BeginFrame();
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.1f);

    time.SetTimeScale(2);
    clock->Advance(0.1);
    time.BeginFrame();
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 0.1f);

    time.SetTimeScale(0);  // paused: game time stands, real time goes on
    clock->Advance(0.5);
    time.BeginFrame();
    EXPECT_FLOAT_EQ(time.deltaTime(), 0);
    // The three frames add 0.1 * 1, 0.1 * 2 and 0.5 * 0, which is 0.3 game seconds, against 0.7
    // real ones.
    EXPECT_NEAR(time.time(), 0.3, 1e-6);
    EXPECT_NEAR(time.realtimeSinceStartup(), 0.7, 1e-9);
    EXPECT_EQ(time.frameCount(), 3);
}

TEST(Time, ALongStallIsCappedForGameTimeButNotForTheRealClock) {
    auto clock = std::make_shared<VirtualClock>();
    Time time;
    time.SetRealClock(clock);
    clock->Advance(30);
    time.BeginFrame();
    EXPECT_FLOAT_EQ(time.deltaTime(), Time::kMaximumDeltaTime);
    EXPECT_DOUBLE_EQ(time.realtimeSinceStartup(), 30);
}

TEST(Time, VirtualWallClockAdvancesByWholeSeconds) {
    VirtualWallClock wall(std::chrono::system_clock::time_point{});
    wall.Advance(86400.5);
    // The half second survives as 500 ms on top of the day's 86400000.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(wall.Now().time_since_epoch())
                  .count(),
              86400500);
}

}  // namespace
}  // namespace sw
