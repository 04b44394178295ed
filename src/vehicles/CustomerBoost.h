#pragma once
// Whether the HUD's customer boost (a rewarded advertisement) is running: while it runs the car
// park takes as many cars as it has slots. The boost panels serve it once they exist; until
// then no boost can be running, which is said once in the log.
#include "platform/base/Log.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

class CustomerBoost {
public:
    virtual ~CustomerBoost() = default;
    // The HUD's IsBoost flag.
    virtual bool IsBoost() const = 0;
};

// The boost serving the current world; set when it starts, cleared when it goes.
struct CustomerBoostSlot : sw::Singleton<CustomerBoostSlot> {
    CustomerBoost* served = nullptr;
    bool told = false;  // the missing boost was logged in this world
};

inline bool IsCustomerBoost() {
    CustomerBoostSlot& slot = CustomerBoostSlot::Instance();
    if (slot.served)
        return slot.served->IsBoost();
    if (!slot.told) {
        slot.told = true;
        sw::log::Info("没有顾客加速, 停车场按办公室人数接车");
    }
    return false;
}

}  // namespace Mirvane
