#pragma once
// The food stores as a whole: the extra amount every paying customer adds to the bill, raised
// by the two income researches.
#include "core/Ids.h"
#include "platform/scene/Singleton.h"

class FoodStoreManager : public sw::SingletonComponent<FoodStoreManager> {
public:
    // Sum of every store's ExtraInCome (locked ones too), plus the income researches' percent.
    static float GetExtraIncome();
    // (增加收益1 + 增加收益2) / 100.
    static float GetAddRate();
    // A research item's Value once researched, else 0.
    static float GetValue(Mirvane::ResearchItemID id);
};
