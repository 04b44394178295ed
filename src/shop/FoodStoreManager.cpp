#include "shop/FoodStoreManager.h"

#include "core/DataManager.h"
#include "progression/ResearchValues.h"
#include "shop/FoodRecord.h"

using namespace Mirvane;

float FoodStoreManager::GetExtraIncome() {
    float sum = 0;
    for (const FoodData& row : DataManager::Instance().GetAllFoodData())
        sum += FoodRecord(row).ExtraInCome();
    return sum + sum * GetAddRate();
}

float FoodStoreManager::GetAddRate() {
    return (GetValue(ResearchItemID::增加收益1) + GetValue(ResearchItemID::增加收益2)) / 100.0f;
}

float FoodStoreManager::GetValue(ResearchItemID id) {
    return ResearchValue(id);
}
