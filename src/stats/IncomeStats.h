#pragma once
// The shop's takings over time: serves the income ledger (core/IncomeLedger.h), adds each
// credit to the minute of play being played, and keeps the minutes in the save's history
// (one row a minute, the last seven days of play). The row of the minute being played is
// rewritten every ten seconds of play and when the minute ends, in the frame's save commit,
// so a killed game loses at most ten seconds of statistics; a minute the game quit in is
// carried on at the next start.
#include <cstdint>

#include "core/IncomeLedger.h"
#include "platform/scene/Singleton.h"
#include "stats/IncomeHistory.h"

namespace Mirvane {

class IncomeStats : public sw::SingletonComponent<IncomeStats>, public IncomeLedger {
public:
    static constexpr double kWriteEverySeconds = 10;

    void Earned(IncomeSource source, double amount) override;
    void CounterSale(int counter, int cards) override;

    // Every minute held, the one being played included.
    const stats::Minutes& minutes() const { return minutes_; }
    int64_t currentMinute() const { return current_; }
    // The money of the last sixty seconds of play.
    double PerMinuteNow() const { return rolling_.Total(); }

    // Play time passes (the frame's unscaled time: a minute on the player's watch).
    void Advance(double seconds);

protected:
    void Init() override;
    void Update() override;
    void OnDestroy() override;

private:
    MinuteRecord& Current() { return minutes_[current_]; }
    void WriteCurrent();

    stats::Minutes minutes_;
    int64_t current_ = 0;
    double sinceWrite_ = 0;
    double played_ = 0;  // this session, for the rolling minute
    stats::RollingMinute rolling_;
};

}  // namespace Mirvane
