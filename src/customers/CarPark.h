#pragma once
// The car park a customer's car waits in. A customer who leaves sends its car away through
// this seam; the car park serves it. With no car park running, the request is logged and the
// car (if any) stays parked.
#include <string>

#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class CarPark {
public:
    virtual ~CarPark() = default;
    // The car parked in space (index, order) drives off and frees its space.
    virtual void RemoveCar(int index, int order) = 0;
};

// The car park serving the current world; set when it starts, cleared when it goes.
using CarParkSlot = sw::Served<CarPark>;

inline void RemoveParkedCar(int index, int order) {
    if (CarPark* park = CarParkSlot::Find("车位管理尚未接入, 停车点_" + std::to_string(index) +
                                              "_" + std::to_string(order) + "的车无法离开",
                                          sw::LogLevel::Warning))
        park->RemoveCar(index, order);
}

}  // namespace Mirvane
