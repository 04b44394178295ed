#include "map/UnlockData.h"

#include "production/PipelineRecord.h"
#include "shop/CounterRecord.h"
#include "shop/FoodRecord.h"

namespace Mirvane {

// The rows live as long as the tables; each purchase reads the record afresh.
UnlockData UnlockData::Of(const CounterData& counter) {
    return {static_cast<int>(counter.UnlockPrice),
            [row = &counter] { CounterRecord(*row).UnLock(); }};
}

UnlockData UnlockData::Of(const PipelineData& line) {
    return {static_cast<int>(line.UnlockPrice), [row = &line] { PipelineRecord(*row).UnLock(); }};
}

UnlockData UnlockData::Of(const FoodData& food) {
    return {static_cast<int>(food.UnlockPrice), [row = &food] { FoodRecord(*row).UnLock(); }};
}

}  // namespace Mirvane
