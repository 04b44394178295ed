// The graph's axis: its top covers the tallest bar and every labelled grid line reads as a round
// number, a whole one for counts (a count axis once read "2, 2, 1, 1, 0").
#include "platform/ui/BarGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct AxisCase {
    std::vector<double> values;
    bool whole;
    double top;
};

TEST(BarGraphAxis, TheTopCoversTheTallestBarInRoundQuarters) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const AxisCase cases[] = {
        {{1000, 250}, false, 1000},  // quarters of 250
        {{180}, false, 200},
        {{210}, false, 300},  // 75, 150, 225, 300 rather than twice the bar
        {{0.3}, false, 0.3},
        {{}, false, 1},
        {{2, 1}, true, 4},  // 0, 1, 2, 3, 4 and never a repeated label
        {{1}, true, 4},
        {{11}, true, 12},
        {{37}, true, 40},
        {{6000}, true, 6000},
        {{0, -3, nan}, true, 4},  // nothing to draw still gives a readable axis
    };
    for (const AxisCase& c : cases) {
        const double top = sw::BarGraph::AxisTop(c.values, c.whole);
        EXPECT_DOUBLE_EQ(top, c.top) << "first value " << (c.values.empty() ? 0 : c.values[0]);
        for (double v : c.values) {
            if (std::isfinite(v)) {
                EXPECT_GE(top, v);
            }
        }
        for (int line = 0; c.whole && line <= 4; ++line) {
            EXPECT_EQ(top * line / 4, std::floor(top * line / 4)) << "line " << line;
        }
    }
}

}  // namespace
