/*
 * Measures the time away from a saved stamp and works out what it earned. InitOfflineIncome checks
 * the time before it starts the stamper, because each stamp replaces the one the time away is
 * counted from. OfflineIncome is plain arithmetic on the figures it is given, so equal figures
 * give equal takings.
 */
#include "offline/OFFLINEManager.h"

#include <algorithm>
#include <cmath>

#include "core/Save.h"
#include "core/TimeTool.h"
#include "core/UIManager.h"
#include "platform/scene/World.h"
#include "progression/OfficeManager.h"
#include "shop/CounterManager.h"
#include "shop/FoodStoreManager.h"

namespace Mirvane {

int OFFLINEManager::OffLineTime() const {
    const double stamp = Save::Get(keys::GetOfflineTime);
    if (stamp == 0)
        return 0;
    const double away = TimeTool::Sub2DateTime(world().time(), stamp);
    // The cap works on whole seconds: under the default, 9000.7 seconds away count as 7200.
    return static_cast<int>(std::min<double>(maxTime, std::trunc(away)));
}

void OFFLINEManager::SetOffLineTime(int stamp) {
    Save::Set(keys::GetOfflineTime, static_cast<double>(stamp));
}

void OFFLINEManager::Stamp() {
    SetOffLineTime(static_cast<int>(TimeTool::NowTime2Double(world().time())));
}

void OFFLINEManager::InitOfflineIncome() {
    if (OffLineTime() > kOfferAfterSeconds)
        UIManager::Instance().OpenUI("UIOFFLINEINCOME", UILevel::PopUp);
    // Cancelling first leaves a single stamper running if this is called again.
    stamper_.Cancel();
    stamper_ = sw::timer::Start({.duration = 100,
                                 .interval = 1,
                                 .loop = true,
                                 .time = sw::timer::TimeMode::Real,
                                 .owner = this,
                                 .onUpdate = [this](const sw::timer::Tick&) { Stamp(); }});
}

ShopFigures CurrentShopFigures() {
    return {CounterManager::GetAvg(), OfficeManager::NpcCreateCount(),
            OfficeManager::ConsumptionQuantity(), CounterManager::GetCounterLevel(),
            FoodStoreManager::GetExtraIncome()};
}

double OfflineIncome(const ShopFigures& shop, int seconds) {
    if (seconds <= 0)
        return 0;
    // Part minutes are dropped: 659 seconds count as 10 minutes. With price 2, 10 customers, 3
    // cards each, 4 counters and food 1, that is (240 + 10) * 0.01 * 10 = 25.
    const int minutes = seconds / 60;
    const auto customers = static_cast<float>(shop.customers);
    const float cards =
        customers * static_cast<float>(shop.perPurchase) * static_cast<float>(shop.counters);
    const float result = (shop.averagePrice * cards + shop.foodPerCustomer * customers) * 0.01f *
                         static_cast<float>(minutes);
    return static_cast<double>(result);
}

}  // namespace Mirvane
