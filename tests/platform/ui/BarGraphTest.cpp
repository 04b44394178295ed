// The graph's axis: its top covers the tallest bar and every labelled grid line reads as a round
// number, a whole one for counts (a count axis once read "2, 2, 1, 1, 0"). A graph that asks
// for them writes each bar's value over it, inside a bar that reaches the top, so no text leaves
// the plot.
#include "platform/ui/BarGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/ui/UiText.h"
#include "platform/ui/WidgetFixture.h"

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

class BarGraphShow : public sw::test::WidgetTest {
protected:
    sw::BarGraph& Graph() { return *Widget("Graph", {600, 400})->AddComponent<sw::BarGraph>(); }
    static sw::Transform* At(sw::BarGraph& graph, const std::string& name) {
        return graph.transform().Find("Plot/" + name);
    }
    static std::string TextOf(sw::BarGraph& graph, const std::string& name) {
        sw::Transform* at = At(graph, name);
        auto* text = at ? at->gameObject().GetComponent<sw::UiText>() : nullptr;
        return text ? text->text() : "(none)";
    }
};

TEST_F(BarGraphShow, ValuesAreWrittenOverTheBarsOnlyWhenAskedAndStayInsideThePlot) {
    sw::BarGraph& graph = Graph();
    auto number = [](double v) { return std::to_string(static_cast<int>(v)); };
    graph.Show({.values = {10, 100, 0}, .format = number});
    Step();
    EXPECT_EQ(TextOf(graph, "Value0"), "(none)");

    graph.Show({.values = {10, 100, 0},
                .format = number,
                .valueLabels = true,
                .valueFormat = [](double v) { return "=" + std::to_string(static_cast<int>(v)); }});
    Step();
    EXPECT_EQ(TextOf(graph, "Value0"), "=10");
    EXPECT_EQ(TextOf(graph, "Value1"), "=100");
    EXPECT_EQ(TextOf(graph, "Value2"), "=0");  // a bar of nothing still says so
    EXPECT_EQ(TextOf(graph, "Axis4"), "100");  // the axis keeps its own format

    const sw::Rect plot = ScreenRect(graph.transform().Find("Plot")->gameObject());
    for (const char* name : {"Value0", "Value1", "Value2"}) {
        const sw::Rect value = ScreenRect(At(graph, name)->gameObject());
        EXPECT_GE(value.y, plot.y - 0.5f) << name << " rises out of the plot";
        EXPECT_LE(value.y + value.height, plot.y + plot.height + 0.5f) << name;
    }
    // The short bar's value sits on it, not down at the base line.
    const sw::Rect shortBar = ScreenRect(At(graph, "Bar0")->gameObject());
    const sw::Rect shortValue = ScreenRect(At(graph, "Value0")->gameObject());
    EXPECT_NEAR(shortValue.y + shortValue.height, shortBar.y, 3.0f);
}

}  // namespace
