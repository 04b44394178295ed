/*
 * Pins the exact text that the number and duration helpers produce, and the price in diamonds of a
 * wait, by tables of input and expected output.
 */
#include <gtest/gtest.h>

#include "core/NumberFormat.h"

namespace Mirvane {
namespace {

using namespace NumberFormat;

TEST(NumberFormat, MoneyTextTruncatesAndScales) {
    // The unit is picked first, then two decimals are kept without rounding and trailing zeros
    // dropped: 1239.9 gives 1.23K. B is the largest unit, so 1e12 is 1000B, and negative amounts
    // are not scaled. 0.29 guards against plain truncation, since 0.29 * 100 falls just below 29
    // in a double.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {5, "5"},
        {999.999, "999.99"},
        {1000, "1K"},
        {1234, "1.23K"},
        {1239.9, "1.23K"},
        {1500000, "1.5M"},
        {2e9, "2B"},
        {1e12, "1000B"},
        {2.5e13, "25000B"},
        {0.29, "0.29"},
        {12.1, "12.1"},
        {-1500, "-1500"},
        {999999, "999.99K"},
        {1000000, "1M"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(Num2String(value), text) << value;
    EXPECT_EQ(int2String(0), "0");
    EXPECT_EQ(float2String(1500.0f), "1.5K");
}

TEST(NumberFormat, Durations) {
    // The compact form leaves out zero parts, so 0 gives no text. The second form drops whole
    // hours, and the third lets hours run past 24.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {3725, "1h2m5s", "02:05", "01:02:05"},  {3600, "1h", "00:00", "01:00:00"},
        {65, "1m5s", "01:05", "00:01:05"},      {59, "59s", "00:59", "00:00:59"},
        {3605, "1h5s", "00:05", "01:00:05"},    {0, "", "00:00", "00:00:00"},
        {60, "1m", "01:00", "00:01:00"},        {7200, "2h", "00:00", "02:00:00"},
        {360000, "100h", "00:00", "100:00:00"},
    };
    for (auto [seconds, compact, short1, long2] : cases) {
        EXPECT_EQ(Second2Times(seconds), compact) << seconds;
        EXPECT_EQ(Second2Times_1(seconds), short1) << seconds;
        EXPECT_EQ(Second2Times_2(seconds), long2) << seconds;
    }
}

TEST(NumberFormat, OneDiamondPerStartedMinute) {
    // Rounds up: 60 seconds cost 1 and 61 cost 2.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {60, 1}, {61, 2}, {3600, 60}};
    for (auto [seconds, diamonds] : cases)
        EXPECT_EQ(Second2Diamond(seconds), diamonds) << seconds;
}

}  // namespace
}  // namespace Mirvane
