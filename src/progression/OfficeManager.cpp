/*
 * Turns office levels into the figures the shop runs on. Each call finds the office's row and
 * reads its saved level again, so an upgrade shows at the next call and nothing is cached here. A
 * missing row gives level 0 or a figure of 0.
 */
#include "progression/OfficeManager.h"

#include "platform/base/Random.h"
#include "progression/OfficeRecord.h"
#include "progression/ShopaholicBoost.h"

using namespace Mirvane;

namespace {

// The office's level figure DeafNum + AddNum x level, from its row; 0 when the row is missing.
float Grown(OfficeID id) {
    const OfficeData* data = OfficeRecord::Find(id);
    if (!data)
        return 0;
    return data->DeafNum + data->AddNum * static_cast<float>(OfficeRecord(*data).GetLevel());
}

bool RollUnder(float chance) {
    // The comparison is strict, so a chance of 0 never succeeds.
    return sw::random::Rules().Range(0.0f, 1.0f) < chance;
}

}  // namespace

int OfficeManager::GetLevel(OfficeID id) {
    const OfficeData* data = OfficeRecord::Find(id);
    return data ? OfficeRecord(*data).GetLevel() : 0;
}

bool OfficeManager::CanUpradeLevel(OfficeID id) {
    const OfficeData* data = OfficeRecord::Find(id);
    return data && OfficeRecord(*data).CanUpradeLevel();
}

void OfficeManager::UpgradeLevel(OfficeID id) {
    if (const OfficeData* data = OfficeRecord::Find(id))
        OfficeRecord(*data).UpgradeLevel();
}

int OfficeManager::NpcCreateCount() {
    return static_cast<int>(Grown(OfficeID::Office_1));
}

int OfficeManager::ConsumptionQuantity() {
    // Cut to a whole number before doubling: 2.5 becomes 2, then 4 for a VIP and 8 with the boost
    // as well.
    int count = static_cast<int>(Grown(OfficeID::Office_2));
    if (IsVip())
        count *= 2;
    if (IsShopaholicBoost())
        count *= 2;
    return count;
}

float OfficeManager::VipRate() {
    return Grown(OfficeID::Office_3);
}

bool OfficeManager::IsVip() {
    // Two calls can disagree, so a caller that needs one answer per customer has to keep it.
    return RollUnder(VipRate());
}

int OfficeManager::CashierCount() {
    // Level 0 or a missing row still leaves one desk.
    return GetLevel(OfficeID::Office_4) + 1;
}

float OfficeManager::CashierTime() {
    const OfficeData* data = OfficeRecord::Find(OfficeID::Office_5);
    if (!data)
        return 0;
    return data->DeafNum - data->AddNum * static_cast<float>(OfficeRecord(*data).GetLevel());
}

int OfficeManager::CarParkLevel(int npcCreateCount) {
    if (npcCreateCount < 7)
        return 1;
    return npcCreateCount <= 18 ? 2 : 3;
}
