// The count of customers passing the lotto stage that the panel's forecast reads.
#include <gtest/gtest.h>

#include "lotto/LottoPassers.h"

namespace Mirvane {
namespace {

TEST(LottoPassers, CountsThePassersOfTheLastFiveMinutesOnceAWholeWindowWasWatched) {
    LottoPassers passers;
    passers.Start(1000);
    for (int i = 0; i < 40; ++i)
        passers.Pass(1000 + 5.0 * i);  // one every 5 s for 200 s
    EXPECT_FALSE(passers.Expected(1299, 300)) << "the shop filling up is not yet its pace";
    ASSERT_TRUE(passers.Expected(1300, 300));
    EXPECT_DOUBLE_EQ(*passers.Expected(1300, 300), 39) << "the passer at 1000 s has left";
    EXPECT_DOUBLE_EQ(*passers.Expected(1300, 150), 19.5) << "half a window, half the passers";
    EXPECT_DOUBLE_EQ(*passers.Expected(1500, 300), 0) << "nobody came for five minutes";
}

TEST(LottoPassers, APasserBeforeTheStartStartsTheCount) {
    LottoPassers passers;
    passers.Pass(50);
    EXPECT_FALSE(passers.Expected(349, 300));
    EXPECT_DOUBLE_EQ(*passers.Expected(350, 300), 0);
}

}  // namespace
}  // namespace Mirvane
