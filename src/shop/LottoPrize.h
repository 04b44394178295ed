#pragma once
// What the prize marker asks the lotto stage: whether a prize waits to be collected
// (LottoStageManager.CanAcceptPrize). The stage serves it once it exists; until then there is
// no stage and so no prize, which is logged.
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class LottoPrize {
public:
    virtual ~LottoPrize() = default;
    virtual bool CanAcceptPrize() const = 0;
};

// The lotto stage of the current world; set when it starts, cleared when it goes.
using LottoPrizeSlot = sw::Served<LottoPrize>;

inline bool LottoCanAcceptPrize() {
    LottoPrize* stage = LottoPrizeSlot::Find("乐透台尚未接入, 没有可领取的奖励");
    return stage && stage->CanAcceptPrize();
}

}  // namespace Mirvane
