/*
 * Checks that a LogCapture records what is logged while it lives, with level and text unchanged,
 * and that a capture nested inside another takes nothing away from the outer one.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace sw {
namespace {

TEST(Log, CaptureKeepsLevelsAndUtf8MarkupAsWritten) {
    LogCapture capture;
    log::Info("最终设备评级:High");
    log::Warning("没有找到<color=red>Counter_9</color>");
    log::Error("boom");
    ASSERT_EQ(capture.Entries().size(), 3u);
    EXPECT_EQ(capture.Entries()[1].message, "没有找到<color=red>Counter_9</color>");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "最终设备评级"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "最终设备评级"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST(Log, NestedCapturesEachSeeWhatWasLoggedWhileTheyLived) {
    LogCapture outer;
    log::Info("before");
    {
        LogCapture inner;
        log::Info("during");
        // The inner capture holds only "during", while the outer one ends up with all three
        // messages.
        EXPECT_EQ(inner.Entries().size(), 1u);
    }
    log::Info("after");
    EXPECT_EQ(outer.Entries().size(), 3u);
}

}  // namespace
}  // namespace sw
