#pragma once
// One minute of play as the save's history keeps it (a row of the history table, numbered by
// the minute of play since the save began):
//     {"played":60,"income":{"cards":120,"food":30,"lotto":0,"offers":0,"other":0},
//      "counters":{"1":{"visits":4,"sold":9}}}
// `played` is the seconds of that minute played so far (a minute the game quit in is carried
// on at the next start).
#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/IncomeLedger.h"

namespace Mirvane {

struct CounterTally {
    int visits = 0;  // paying customers served
    int sold = 0;    // cards they bought
    bool operator==(const CounterTally&) const = default;
};

struct MinuteRecord {
    double played = 0;
    std::array<double, kIncomeSources> income{};
    std::map<int, CounterTally> counters;

    double Total() const;
    double& Income(IncomeSource source) { return income[static_cast<size_t>(source)]; }
    double Income(IncomeSource source) const { return income[static_cast<size_t>(source)]; }
    bool operator==(const MinuteRecord&) const = default;
};

inline constexpr double kSecondsPerMinute = 60;
// The history keeps the last seven days of play.
inline constexpr int64_t kHistoryMinutes = 7 * 24 * 60;

std::string ToText(const MinuteRecord& record);
// Nothing, with the reason, for text that is no record: not JSON, a negative or non-finite
// amount, played outside 0..60, a counter that is no positive number.
std::optional<MinuteRecord> RecordFromText(const std::string& text, std::string& error);

}  // namespace Mirvane
