// Test entry point: quiet logs unless a test fails (captures still see everything).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/Log.h"

int main(int argc, char** argv) {
    // Mesa's software rasteriser draws on the test's own thread: its worker threads, still
    // parked when the test program exits, can crash LeakSanitizer's end-of-run check.
    setenv("LP_NUM_THREADS", "0", 0);
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("SW_TEST_LOG"))
        sw::log::SetConsoleEnabled(false);
    return RUN_ALL_TESTS();
}
