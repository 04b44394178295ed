#pragma once
// Whether the income boost (doubled bills, the HUD's IsIncome flag) runs right now. The boost
// panels serve it once they exist; until then no boost runs, which is logged.
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class IncomeBoost {
public:
    virtual ~IncomeBoost() = default;
    virtual bool IsIncome() const = 0;
};

// The boosts of the current world; set when they start, cleared when they go.
using IncomeBoostSlot = sw::Served<IncomeBoost>;

inline bool IsIncomeBoost() {
    IncomeBoost* boosts = IncomeBoostSlot::Find("收益加成视为未开启");
    return boosts && boosts->IsIncome();
}

}  // namespace Mirvane
