#pragma once
// The running lotto draw as the main HUD's countdown badge reads it. The lotto stage serves
// it once it exists; until then no draw runs, which is said once in the log.
#include "platform/scene/Served.h"

namespace Mirvane {

class LottoClock {
public:
    virtual ~LottoClock() = default;
    // A draw is running (LottoStageManager.IsLottoStageing).
    virtual bool IsLottoStageing() const = 0;
    // Seconds left in the running draw (LottoStageManager.RemianLottoTime).
    virtual double SecondsLeft() const = 0;
};

// The lotto stage of the current world; set when it starts, cleared when it goes.
using LottoClockSlot = sw::Served<LottoClock>;

inline bool IsLottoStageing() {
    const LottoClock* lotto = LottoClockSlot::Find("没有乐透台, 视为没有抽奖进行");
    return lotto && lotto->IsLottoStageing();
}

inline double RemianLottoTime() {
    const LottoClock* lotto = LottoClockSlot::Find("没有乐透台, 视为没有抽奖进行");
    return lotto ? lotto->SecondsLeft() : 0;
}

}  // namespace Mirvane
