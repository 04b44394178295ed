#include "stats/IncomeStats.h"

#include <algorithm>
#include <cmath>

#include "core/GameDataManager.h"
#include "platform/base/Log.h"

namespace Mirvane {
namespace {

SaveBackend& Store() {
    return GameDataManager::Instance().backend();
}

}  // namespace

void IncomeStats::Init() {
    IncomeLedgerSlot::Instance().served = this;
    for (const auto& [minute, text] : Store().history()) {
        std::string error;
        if (auto record = RecordFromText(text, error))
            minutes_[minute] = *record;
        else
            sw::log::Warning("收入统计第" + std::to_string(minute) + "分钟的记录无效(" + error +
                             "), 已忽略");
    }
    if (!minutes_.empty()) {
        const auto& [last, record] = *minutes_.rbegin();
        current_ = record.played < kSecondsPerMinute ? last : last + 1;
    }
    minutes_.try_emplace(current_);
}

void IncomeStats::OnDestroy() {
    if (IncomeLedgerSlot::Instance().served == this)
        IncomeLedgerSlot::Instance().served = nullptr;
}

void IncomeStats::Update() {
    Advance(world().time().unscaledDeltaTime());
}

void IncomeStats::Earned(IncomeSource source, double amount) {
    if (!(amount > 0) || !std::isfinite(amount))
        return;
    Current().Income(source) += amount;
    rolling_.Add(amount);
}

void IncomeStats::CounterSale(int counter, int cards) {
    CounterTally& tally = Current().counters[counter];
    ++tally.visits;
    tally.sold += std::max(cards, 0);
}

void IncomeStats::Advance(double seconds) {
    while (seconds > 0) {
        MinuteRecord& record = Current();
        const double step = std::min(seconds, kSecondsPerMinute - record.played);
        record.played += step;
        played_ += step;
        sinceWrite_ += step;
        seconds -= step;
        rolling_.AdvanceTo(static_cast<int64_t>(played_));
        if (record.played >= kSecondsPerMinute) {
            record.played = kSecondsPerMinute;
            WriteCurrent();
            ++current_;
            const int64_t oldest = current_ - kHistoryMinutes + 1;
            minutes_.erase(minutes_.begin(), minutes_.lower_bound(oldest));
            Store().TrimHistoryBefore(oldest);
            minutes_.try_emplace(current_);
        } else if (sinceWrite_ >= kWriteEverySeconds) {
            WriteCurrent();
        }
    }
}

void IncomeStats::WriteCurrent() {
    sinceWrite_ = 0;
    Store().SetHistoryRow(current_, ToText(Current()));
}

}  // namespace Mirvane
