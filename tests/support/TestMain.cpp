// Test entry point: quiet logs unless a test fails (captures still see everything).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("SW_TEST_LOG"))
        sw::log::SetConsoleEnabled(false);
    return RUN_ALL_TESTS();
}
