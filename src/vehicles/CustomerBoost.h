#pragma once
// Whether the HUD's customer boost (a rewarded advertisement) is running: while it runs the car
// park takes as many cars as it has slots. The boost panels serve it once they exist; until
// then no boost can be running, which is said once in the log.
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class CustomerBoost {
public:
    virtual ~CustomerBoost() = default;
    // The HUD's IsBoost flag.
    virtual bool IsBoost() const = 0;
};

// The boost serving the current world; set when it starts, cleared when it goes.
using CustomerBoostSlot = sw::Served<CustomerBoost>;

inline bool IsCustomerBoost() {
    CustomerBoost* boost = CustomerBoostSlot::Find("没有顾客加速, 停车场按办公室人数接车");
    return boost && boost->IsBoost();
}

}  // namespace Mirvane
