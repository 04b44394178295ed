#pragma once
// The paper truck the main HUD's paper button orders. The car manager serves it; without one
// (a headless part test) no truck comes and the order is over at once, which is said once in
// the log.
#include "platform/scene/Served.h"

namespace Mirvane {

class PaperTruck {
public:
    virtual ~PaperTruck() = default;
    // Seconds the order takes to prepare (CarManager.GetPaparCarReadyTime).
    virtual float GetOrderTime() const = 0;
    // Sends the truck (CarManager.PaperCarReady).
    virtual void SendTruck() = 0;
};

// The car manager of the current world; set when it starts, cleared when it goes.
using PaperTruckSlot = sw::Served<PaperTruck>;

// Orders the truck; answers how long the order takes to prepare.
inline float OrderPaperTruck() {
    PaperTruck* truck = PaperTruckSlot::Find("没有车辆管理器, 卷纸订单不派车");
    if (!truck)
        return 0;
    const float readyTime = truck->GetOrderTime();
    truck->SendTruck();
    return readyTime;
}

}  // namespace Mirvane
