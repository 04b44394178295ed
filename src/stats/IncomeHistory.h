#pragma once
// What the statistics panel draws, read from the minutes of play the save keeps. Each answer
// covers a window of minutes ending with `current` (the minute being played), oldest first; a
// minute the history does not hold (before the save began, or trimmed) counts as nothing
// earned.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "core/IncomeRecord.h"

namespace Mirvane::stats {

using Minutes = std::map<int64_t, MinuteRecord>;

inline constexpr int kHourMinutes = 60;
inline constexpr int kDayHours = 24;
inline constexpr int kDayMinutes = kHourMinutes * kDayHours;

// The money earned in each of the last `count` minutes.
std::vector<double> MoneyPerMinute(const Minutes& minutes, int64_t current, int count);
// The money earned per minute, on average, in each of the last `hours` hours of play.
std::vector<double> MoneyPerMinuteByHour(const Minutes& minutes, int64_t current, int hours);
// Visits and cards sold per counter over the last `count` minutes.
std::map<int, CounterTally> CounterTotals(const Minutes& minutes, int64_t current, int count);
// The money from each source over the last `count` minutes.
std::array<double, kIncomeSources> IncomeBySource(const Minutes& minutes, int64_t current,
                                                  int count);

// The money of the last sixty seconds of play, second by second, so "per minute now" moves as
// the money comes in instead of jumping at each whole minute.
class RollingMinute {
public:
    // Play time has reached `second` (whole seconds since the session began).
    void AdvanceTo(int64_t second);
    void Add(double amount) { buckets_[Slot(second_)] += amount; }
    double Total() const;

private:
    static size_t Slot(int64_t second) { return static_cast<size_t>(second % 60); }
    std::array<double, 60> buckets_{};
    int64_t second_ = 0;
};

}  // namespace Mirvane::stats
