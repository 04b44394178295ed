/*
 * Answers questions about the counters taken together and moves the card panel between the bought
 * ones. Levels and averages are worked out afresh from the saved progress and the tables at each
 * call. The only state kept here is curCounter, from which the arrows take their next step.
 */
#include "shop/CounterManager.h"

#include <string>

#include "core/DataManager.h"
#include "core/TipsManager.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "production/ProductionIds.h"
#include "production/ScratchcardRecord.h"
#include "shop/Counter.h"
#include "shop/CounterRecord.h"
#include "shop/ShopPanels.h"
#include "world/CameraMoves.h"

using namespace Mirvane;

void CounterManager::Init() {
    curCounter = CounterID::None;
}

int CounterManager::GetCounterLevel() {
    return CounterRecord::GetCounterLevel();
}

bool CounterManager::CanCreateNpc() {
    if (GetCounterLevel() <= 0)
        return false;
    const ScratchcardData* first =
        DataManager::Instance().GetScratchcardData(ScratchcardID::Scratchcard_1);
    return first && ScratchcardRecord(*first).IsUnlockScratchcard();
}

float CounterManager::GetAvg() {
    DataManager& tables = DataManager::Instance();
    double sum = 0;
    int count = 0;
    for (const CounterData& row : tables.GetAllCounterData()) {
        for (int type : row.ScratchersTypes) {
            const ScratchcardData* kind =
                tables.GetScratchcardData("Scratchcard_" + std::to_string(type));
            // IsUnLock means bought for sale, which is stricter than the researched state that
            // CanCreateNpc asks for.
            if (!kind || !ScratchcardRecord(*kind).IsUnLock())
                continue;
            // The kind counts at the counter it names itself, once that counter is bought.
            const CounterData* owner = tables.GetCounterData(kind->CounterID);
            if (!owner || !CounterRecord(*owner).IsUnLock())
                continue;
            sum += kind->FacePrice;
            ++count;
        }
    }
    // With nothing on sale the division by zero is skipped. Prices of 2, 5 and 5 give 12 / 3 = 4.
    return count == 0 ? 0.0f : static_cast<float>(sum / count);
}

void CounterManager::SetCounter(const Counter& counter) {
    curCounter = counter.counterID;
}

Counter* CounterManager::GetCounter(CounterID id) {
    // Walks the objects of the current scene at each call and returns the first match.
    for (const auto& root : sw::World::Current().roots())
        for (Counter* counter : root->GetComponentsInChildren<Counter>(true))
            if (counter->counterID == id)
                return counter;
    sw::log::Error("不能找到ID为" + std::string(EnumName(id)) + "的Counter");
    return nullptr;
}

// Browsing -------------------------------------------------------------------------------------

void CounterManager::LeftClick() {
    int level = GetCounterLevel();
    if (level < 2) {
        TipsManager::Instance().ShowTips("只有一个架子还不能左移");
        return;
    }
    int current = IdNumber(EnumName(curCounter));
    // With 3 counters bought, 3 goes to 2 and 1 wraps round to 3.
    SwitchCounter(current <= 1 ? level : current - 1);
}

void CounterManager::RightClick() {
    int level = GetCounterLevel();
    if (level < 2) {
        TipsManager::Instance().ShowTips("只有一个架子还不能右移");
        return;
    }
    int current = IdNumber(EnumName(curCounter));
    // With 3 counters bought, 2 goes to 3 and 3 wraps round to 1.
    SwitchCounter(current >= level ? 1 : current + 1);
}

void CounterManager::SwitchCounter(int number) {
    // Needs the CounterID values to follow None without gaps, so that number 2 gives Counter_2.
    CounterID target = static_cast<CounterID>(static_cast<int>(CounterID::None) + number);
    // Set before the flight, so another tap on the way steps on from the new target.
    curCounter = target;
    // Camera positions count from 0 and counters from 1. The panel is filled only on arrival, from
    // the captured target.
    MoveCameraToBuilding(LayerID::架子区, number - 1, [target] {
        EnableCameraTouch(false);
        InitScratchcardPanel(target);
    });
}
