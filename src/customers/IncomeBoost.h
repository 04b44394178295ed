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
    if (IncomeBoost* boosts = IncomeBoostSlot::Instance().served)
        return boosts->IsIncome();
    sw::log::Info("收益加成尚未接入, 视为未开启");
    return false;
}

}  // namespace Mirvane
