/*
 * Combines figures from the counters, the office and the food stores into one amount.
 */
#include "offers/BaseIncome.h"

#include "progression/OfficeManager.h"
#include "shop/CounterManager.h"
#include "shop/FoodStoreManager.h"

namespace Mirvane {

double BaseIncome() {
    const float average = CounterManager::GetAvg();
    const float customers = static_cast<float>(OfficeManager::NpcCreateCount());
    const float perPurchase = static_cast<float>(OfficeManager::ConsumptionQuantity());
    const float counters = static_cast<float>(CounterManager::GetCounterLevel());
    const float food = FoodStoreManager::GetExtraIncome();
    // Average 2, 5 customers, 3 per purchase, 4 counters, food 1.5: 2 * 60 + 7.5 = 127.5.
    return static_cast<double>(average * (customers * perPurchase * counters) + food * customers);
}

}  // namespace Mirvane
