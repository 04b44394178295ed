#pragma once
// A bar graph drawn with the UI's own images and texts: one bar a value, a value axis on the
// left with gridlines at a round top value and its quarters, labels under chosen bars and, for
// a graph of few bars, each bar's own value over it.
// Set it up with Show(); it rebuilds its children then, so a panel calls Show() each time it
// opens. The values are the caller's (it knows nothing of what they count); `format` writes an
// axis value as the caller shows numbers.
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace sw {

class RectTransform;

struct BarGraphStyle {
    Color bar{0.98f, 0.67f, 0.13f, 1};
    Color grid{0.36f, 0.25f, 0.22f, 0.25f};
    Color label{0.36f, 0.25f, 0.22f, 1};
    float labelSize = 26;
    float axisWidth = 130;   // room on the left for the value labels
    float labelHeight = 40;  // room under the bars for their labels
    float gap = 0.25f;       // of each bar's slot, left empty between bars
};

struct BarGraphData {
    std::vector<double> values;  // negative values draw as nothing
    // A label under bar i, when labels[i] is not empty (fewer labels than bars is fine).
    std::vector<std::string> labels;
    // A bar of its own colour, when given (else the style's).
    std::vector<Color> colors;
    std::function<std::string(double)> format;
    // Counted things (visits, cards): every labelled grid line is a whole number.
    bool whole = false;
    // Each bar's value written over it (by `valueFormat`, else `format`): for a few bars whose
    // exact sizes matter, where a small one would otherwise read as nothing.
    bool valueLabels = false;
    std::function<std::string(double)> valueFormat;
};

class BarGraph : public Component {
public:
    void SetStyle(const BarGraphStyle& style) { style_ = style; }
    void Show(BarGraphData data);

    // The value at the top of the axis: four grid steps, each the smallest round step (1, 1.5,
    // 2, 2.5, 3, 4, 5 or 7.5 times a power of ten; a whole number, when `whole`) that brings the
    // top to the largest value or above (1, or 4 for counts, when there is nothing above zero).
    static double AxisTop(const std::vector<double>& values, bool whole = false);

    const BarGraphData& data() const { return data_; }
    double axisTop() const { return top_; }
    // Bar i's height as a fraction of the plot (what is drawn).
    float BarFraction(size_t i) const;

private:
    void Clear();
    RectTransform& Plot();

    BarGraphStyle style_;
    BarGraphData data_;
    double top_ = 1;
};

}  // namespace sw
