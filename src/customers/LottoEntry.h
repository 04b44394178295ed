#pragma once
// What a customer asks of the lotto stage: may it join the running draw (a fresh roll each
// time) and buying its ticket. The lotto stage serves it once it exists; until then no draw
// runs, so nobody joins, which is logged.
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class LottoEntry {
public:
    virtual ~LottoEntry() = default;
    // A draw is running and a fresh roll is below the join chance.
    virtual bool CanJoinLotto() = 0;
    // Sells one ticket to a customer.
    virtual void NpcJoinLotto() = 0;
};

// The lotto stage of the current world; set when it starts, cleared when it goes.
using LottoEntrySlot = sw::Served<LottoEntry>;

inline bool CanJoinLotto() {
    LottoEntry* stage = LottoEntrySlot::Find("乐透台尚未接入, 顾客不参加乐透");
    return stage && stage->CanJoinLotto();
}

inline void NpcJoinLotto() {
    if (LottoEntry* stage =
            LottoEntrySlot::Find("乐透台尚未接入, 顾客的乐透票无法售出", sw::LogLevel::Warning))
        stage->NpcJoinLotto();
}

}  // namespace Mirvane
