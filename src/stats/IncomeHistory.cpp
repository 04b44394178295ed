#include "stats/IncomeHistory.h"

#include <algorithm>

namespace Mirvane::stats {
namespace {

// Calls visit for each minute held within the `count` minutes ending with `current`.
template <class Visit>
void EachMinute(const Minutes& minutes, int64_t current, int count, Visit visit) {
    const int64_t first = current - count + 1;
    for (auto it = minutes.lower_bound(first); it != minutes.end() && it->first <= current; ++it)
        visit(it->first - first, it->second);
}

}  // namespace

std::vector<double> MoneyPerMinute(const Minutes& minutes, int64_t current, int count) {
    std::vector<double> money(static_cast<size_t>(std::max(count, 0)), 0.0);
    EachMinute(minutes, current, count, [&](int64_t index, const MinuteRecord& record) {
        money[static_cast<size_t>(index)] = record.Total();
    });
    return money;
}

std::vector<double> MoneyPerMinuteByHour(const Minutes& minutes, int64_t current, int hours) {
    std::vector<double> money(static_cast<size_t>(std::max(hours, 0)), 0.0);
    EachMinute(
        minutes, current, hours * kHourMinutes, [&](int64_t index, const MinuteRecord& record) {
            money[static_cast<size_t>(index / kHourMinutes)] += record.Total() / kHourMinutes;
        });
    return money;
}

std::map<int, CounterTally> CounterTotals(const Minutes& minutes, int64_t current, int count) {
    std::map<int, CounterTally> totals;
    EachMinute(minutes, current, count, [&](int64_t, const MinuteRecord& record) {
        for (const auto& [counter, tally] : record.counters) {
            totals[counter].visits += tally.visits;
            totals[counter].sold += tally.sold;
        }
    });
    return totals;
}

std::array<double, kIncomeSources> IncomeBySource(const Minutes& minutes, int64_t current,
                                                  int count) {
    std::array<double, kIncomeSources> totals{};
    EachMinute(minutes, current, count, [&](int64_t, const MinuteRecord& record) {
        for (int i = 0; i < kIncomeSources; ++i)
            totals[i] += record.income[i];
    });
    return totals;
}

void RollingMinute::AdvanceTo(int64_t second) {
    if (second <= second_)
        return;
    // The seconds skipped over earned nothing; a jump of a minute or more clears them all.
    for (int64_t s = second_ + 1; s <= second && s <= second_ + 60; ++s)
        buckets_[Slot(s)] = 0;
    second_ = second;
}

double RollingMinute::Total() const {
    double total = 0;
    for (double amount : buckets_)
        total += amount;
    return total;
}

}  // namespace Mirvane::stats
