#pragma once
// What a world price button sells: its price and the purchase. Made from a counter, a
// production line or a food store record (their unlock price and unlock rule), or from a bare
// action that costs nothing (the tutorial's own unlock steps).
#include <functional>

#include "core/Records.h"

namespace Mirvane {

struct UnlockData {
    int unlockPrice = 0;
    std::function<void()> UnlockEvent;

    int UnlockPrice() const { return unlockPrice; }

    static UnlockData Of(const CounterData& counter);
    static UnlockData Of(const PipelineData& line);
    static UnlockData Of(const FoodData& food);
    static UnlockData Free(std::function<void()> action) { return {0, std::move(action)}; }
};

}  // namespace Mirvane
