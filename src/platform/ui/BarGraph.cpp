#include "platform/ui/BarGraph.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace sw {
namespace {

constexpr int kGridLines = 4;  // above the base line: the top's quarters
// Grid steps that read as round numbers in every quarter: 15, 30, 45, 60 or 75, 150, 225, 300.
constexpr double kRoundSteps[] = {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 7.5};
constexpr float kGridThickness = 2;
constexpr const char* kPlotName = "Plot";
// A bar this tall or taller carries its value inside its top, not over it, so the text stays
// within the plot.
constexpr float kValueInsideFrom = 0.85f;

GameObject& Child(GameObject& parent, std::string name) {
    return *parent.world().CreateGameObject(std::move(name), &parent.transform());
}

// A rectangle spanning a fraction of its parent.
RectTransform& Span(GameObject& object, Vector2 min, Vector2 max) {
    auto& rect = *object.AddComponent<RectTransform>();
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

UiImage& Block(GameObject& object, Color color) {
    auto& image = *object.AddComponent<UiImage>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

UiText& Label(GameObject& object, const std::string& text, const BarGraphStyle& style, HAlign h,
              VAlign v) {
    auto& label = *object.AddComponent<UiText>();
    label.SetText(text);
    label.SetFontSize(style.labelSize);
    label.SetColor(style.label);
    label.SetAlignment(h, v);
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

double BarGraph::AxisTop(const std::vector<double>& values, bool whole) {
    double most = 0;
    for (double v : values)
        if (std::isfinite(v))
            most = std::max(most, v);
    // The grid line each quarter of the way up is labelled, so it is the quarter that must be
    // round: one of kRoundSteps times a power of ten, and for counts a whole number as well.
    const double quarter = most > 0 ? most / kGridLines : 0.25;
    double power = std::pow(10.0, std::floor(std::log10(quarter)));
    for (;;) {
        for (double step : kRoundSteps) {
            const double mark = step * power;
            if (mark < quarter * (1 - 1e-12))
                continue;
            if (whole && (mark < 1 || mark != std::floor(mark)))
                continue;
            return mark * kGridLines;
        }
        power *= 10;
    }
}

float BarGraph::BarFraction(size_t i) const {
    if (i >= data_.values.size() || !(data_.values[i] > 0))
        return 0;
    return static_cast<float>(std::min(data_.values[i] / top_, 1.0));
}

void BarGraph::Clear() {
    // At once, not at the frame's end: the new plot takes the old one's name.
    while (transform().childCount() > 0)
        world().DestroyImmediate(&transform().GetChild(0)->gameObject());
}

RectTransform& BarGraph::Plot() {
    GameObject& plot = Child(gameObject(), kPlotName);
    RectTransform& rect = Span(plot, {0, 0}, {1, 1});
    // Inset by the axis labels' room on the left and the bar labels' room below.
    rect.SetSizeDelta({-style_.axisWidth, -style_.labelHeight});
    rect.SetAnchoredPosition({style_.axisWidth / 2, style_.labelHeight / 2});
    return rect;
}

void BarGraph::Show(BarGraphData data) {
    Clear();
    data_ = std::move(data);
    top_ = AxisTop(data_.values, data_.whole);
    auto format = data_.format ? data_.format : [](double v) { return std::to_string(v); };
    GameObject& plot = Plot().gameObject();

    for (int line = 0; line <= kGridLines; ++line) {
        const float y = static_cast<float>(line) / kGridLines;
        GameObject& grid = Child(plot, "Grid" + std::to_string(line));
        RectTransform& rect = Span(grid, {0, y}, {1, y});
        rect.SetSizeDelta({0, kGridThickness});
        Block(grid, style_.grid);
        GameObject& value = Child(plot, "Axis" + std::to_string(line));
        RectTransform& at = Span(value, {0, y}, {0, y});
        at.SetPivot({1, 0.5f});
        at.SetSizeDelta({style_.axisWidth - 10, style_.labelSize * 1.4f});
        at.SetAnchoredPosition({-10, 0});
        Label(value, format(top_ * line / kGridLines), style_, HAlign::Right, VAlign::Middle);
    }

    const size_t count = data_.values.size();
    const float slot = count ? 1.0f / static_cast<float>(count) : 1;
    const float margin = slot * style_.gap / 2;
    for (size_t i = 0; i < count; ++i) {
        const float left = slot * static_cast<float>(i);
        GameObject& bar = Child(plot, "Bar" + std::to_string(i));
        Span(bar, {left + margin, 0}, {left + slot - margin, BarFraction(i)});
        Block(bar, i < data_.colors.size() ? data_.colors[i] : style_.bar);
        if (data_.valueLabels && std::isfinite(data_.values[i])) {
            const float height = BarFraction(i);
            const bool inside = height >= kValueInsideFrom;
            GameObject& value = Child(plot, "Value" + std::to_string(i));
            RectTransform& at = Span(value, {left + slot / 2, height}, {left + slot / 2, height});
            at.SetPivot({0.5f, inside ? 1.0f : 0.0f});
            at.SetSizeDelta({std::max(slot * 600, 160.0f), style_.labelSize * 1.4f});
            at.SetAnchoredPosition({0, inside ? -2.0f : 2.0f});
            Label(value, (data_.valueFormat ? data_.valueFormat : format)(data_.values[i]), style_,
                  HAlign::Center, inside ? VAlign::Top : VAlign::Bottom);
        }
        if (i >= data_.labels.size() || data_.labels[i].empty())
            continue;
        GameObject& name = Child(plot, "Label" + std::to_string(i));
        RectTransform& at = Span(name, {left + slot / 2, 0}, {left + slot / 2, 0});
        at.SetPivot({0.5f, 1});
        at.SetSizeDelta({std::max(slot * 600, 160.0f), style_.labelHeight});
        at.SetAnchoredPosition({0, -4});
        Label(name, data_.labels[i], style_, HAlign::Center, VAlign::Top);
    }
}

SW_REGISTER_COMPONENT(BarGraph);

}  // namespace sw
