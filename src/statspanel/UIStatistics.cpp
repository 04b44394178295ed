/*
 * Fills the statistics panel from the income history. OnInit looks up the widgets and makes sure
 * each graph spot has a bar graph, and OnOpen calls Refresh, which reads IncomeStats once and
 * hands every graph its values, labels and formatters. The small text helpers above the class
 * methods turn numbers into axis and bar labels. Each widget pointer stays null when the template
 * lacks its path, so it is tested before use. The figures are those of the moment of opening:
 * nothing here refreshes them while the panel stays up.
 */
#include "statspanel/UIStatistics.h"

#include <cmath>
#include <cstdio>

#include "core/LocalizationManager.h"
#include "core/NumberFormat.h"
#include "core/Util.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/BarGraph.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "stats/IncomeHistory.h"
#include "stats/IncomeStats.h"

namespace Mirvane {
namespace {

// One colour per source, in IncomeSource's order.
constexpr std::array<sw::Color, kIncomeSources> kSourceColors = {
    sw::Color{0.98f, 0.67f, 0.13f}, sw::Color{0.40f, 0.73f, 0.42f}, sw::Color{0.36f, 0.62f, 0.91f},
    sw::Color{0.91f, 0.36f, 0.55f}, sw::Color{0.62f, 0.58f, 0.55f}};
constexpr sw::Color kVisitsColor{0.36f, 0.62f, 0.91f};
// Counts the gaps, not the labels: marks 0 to 4 give five labels.
constexpr int kAxisMarks = 4;  // labels under the time axes: every quarter

std::string Money(double value) {
    return NumberFormat::Num2String(value);
}

// Rounds to the nearest whole number, halves away from zero, so 2.5 reads "3".
std::string Count(double value) {
    return std::to_string(static_cast<long long>(std::llround(value)));
}

std::string Percent(double percent) {
    return Count(percent) + "%";
}

// A bar's share as the player can tell them apart: whole per cent, a tenth under ten per
// cent, and "<0.1%" for a source that earned something too small to show.
std::string ShareOfIncome(double percent) {
    char text[32];
    // Exact zero is told apart first, so that "0%" means the source earned nothing at all.
    if (percent == 0)
        return "0%";
    if (percent > 0 && percent < 0.05)
        return "<0.1%";
    if (percent > 99.5 && percent < 100)
        return ">99%";  // "100%" would hide that another source earned too
    // The switch sits at 9.95 because one decimal would round 9.96 up to "10.0%"; it reads "10%"
    // instead, while 9.94 still reads "9.9%".
    std::snprintf(text, sizeof text, percent < 9.95 ? "%.1f%%" : "%.0f%%", percent);
    return text;
}

// "60", "45", "30", "15", "0": how long ago each quarter of the axis was.
std::vector<std::string> AgoLabels(int bars) {
    // One label per bar, most of them left empty; bars must be at least 1, since the last label is
    // written unconditionally.
    std::vector<std::string> labels(static_cast<size_t>(bars));
    for (int mark = 0; mark <= kAxisMarks; ++mark) {
        // The last mark lands one past the end, so it is held to the last bar. With 24 bars the
        // marks fall on bars 0, 6, 12, 18 and 23, labelled 24, 18, 12, 6 and 0.
        const int bar = std::min(bars - 1, bars * mark / kAxisMarks);
        labels[static_cast<size_t>(bar)] = std::to_string(bars - bars * mark / kAxisMarks);
    }
    labels.back() = "0";
    return labels;
}

// Answers the graph at the path, adding the component when the object has none, or null when the
// path itself is missing.
sw::BarGraph* GraphAt(sw::GameObject& root, const char* path) {
    sw::Transform* at = root.transform().Find(path);
    if (!at)
        return nullptr;
    if (auto* graph = at->gameObject().GetComponent<sw::BarGraph>())
        return graph;
    return at->gameObject().AddComponent<sw::BarGraph>();
}

}  // namespace

void UIStatistics::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    Data<UIStatisticsData>();
    mask_ = sw::FindWidget<sw::UiImage>(gameObject(), "Mask");
    bg_ = transform().Find("Bg");
    close_ = sw::FindWidget<sw::Button>(gameObject(), "Bg/btnClose");
    // The listener captures this panel, so its id is kept for OnClose to remove it.
    if (close_)
        closeListener_ = close_->AddListener([this] { Close(); });
    perMinute_ = sw::FindWidget<sw::UiText>(gameObject(), "Bg/PerMinute/texPerMinute");
    hour_ = GraphAt(gameObject(), "Bg/LastHour/Graph");
    day_ = GraphAt(gameObject(), "Bg/LastDay/Graph");
    visits_ = GraphAt(gameObject(), "Bg/Visits/Graph");
    sold_ = GraphAt(gameObject(), "Bg/Sold/Graph");
    share_ = GraphAt(gameObject(), "Bg/Share/Graph");
    if (share_) {
        // The sources' names are the longest labels: two lines of them fit under the bars in
        // every language.
        sw::BarGraphStyle style;
        style.labelSize = 24;
        style.labelHeight = 64;
        share_->SetStyle(style);
    }
}

void UIStatistics::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    Refresh();
    // Both are dereferenced here, so the opening animation is skipped unless both were found. The
    // graphs are already filled by then.
    if (mask_ && bg_)
        Util::DoScaleWithMask(*mask_, *bg_, 0.8f);
}

void UIStatistics::Refresh() {
    const IncomeStats& income = IncomeStats::Instance();
    const stats::Minutes& minutes = income.minutes();
    // All the graphs take this same minute as their end, so their windows line up.
    const int64_t now = income.currentMinute();
    if (perMinute_)
        perMinute_->SetText(Money(income.PerMinuteNow()));
    // The empty third entry is the colours; these two graphs pass none of their own.
    if (hour_)
        hour_->Show({stats::MoneyPerMinute(minutes, now, stats::kHourMinutes),
                     AgoLabels(stats::kHourMinutes),
                     {},
                     Money});
    if (day_)
        day_->Show({stats::MoneyPerMinuteByHour(minutes, now, stats::kDayHours),
                    AgoLabels(stats::kDayHours),
                    {},
                    Money});

    const auto counters = stats::CounterTotals(minutes, now, stats::kDayMinutes);
    std::vector<double> visits, sold;
    std::vector<std::string> names;
    // The three lists grow together, so index i means the same counter in the values and in the
    // labels.
    for (const auto& [counter, tally] : counters) {
        visits.push_back(tally.visits);
        sold.push_back(tally.sold);
        names.push_back(std::to_string(counter));
    }
    // The colour list has to be as long as the bars, so one colour is repeated for each counter.
    if (visits_)
        visits_->Show({.values = visits,
                       .labels = names,
                       .colors = std::vector<sw::Color>(visits.size(), kVisitsColor),
                       .format = Count,
                       .whole = true,
                       .valueLabels = true});
    if (sold_)
        sold_->Show(
            {.values = sold, .labels = names, .format = Count, .whole = true, .valueLabels = true});

    const auto bySource = stats::IncomeBySource(minutes, now, stats::kDayMinutes);
    double total = 0;
    for (double amount : bySource)
        total += amount;
    std::vector<double> shares;
    std::vector<std::string> sources;
    // The amounts, names and colours are all read by position in IncomeSource's order, so a new
    // source needs an entry in each table.
    for (int i = 0; i < kIncomeSources; ++i) {
        // Before anything is earned the total is 0, and the shares are set to 0 rather than
        // divided by it. Otherwise 30 out of 120 gives 25.
        shares.push_back(total > 0 ? 100 * bySource[i] / total : 0);
        sources.push_back(LocalizationManager::Instance().GetValue(
            "UI_StatsSource_" + std::string(kIncomeSourceNames[i])));
    }
    // Two formatters are given because Percent rounds to whole numbers: a share of 0.3 would read
    // "0%" with it, but "0.3%" with ShareOfIncome.
    if (share_)
        share_->Show({.values = shares,
                      .labels = sources,
                      .colors = {kSourceColors.begin(), kSourceColors.end()},
                      .format = Percent,
                      .valueLabels = true,
                      .valueFormat = ShareOfIncome});
}

void UIStatistics::Close() {
    ShrinkAndClose(mask_, bg_);
}

void UIStatistics::OnClose() {
    UIBase::OnClose();
    if (close_)
        close_->RemoveListener(closeListener_);
}

SW_REGISTER_COMPONENT(UIStatistics);

}  // namespace Mirvane
