/*
 * Decides what can be bought and shown for one counter by comparing its number with the saved
 * count of bought counters. UnLock raises that count, takes the money and sends the event that
 * tells the rest of the game. Two states of a card kind matter here and their names are easily
 * confused: IsUnlockScratchcard means researched and feeds GetLevel, while IsUnLock means bought
 * for sale and feeds the random choice.
 */
#include "shop/CounterRecord.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/LayerID.h"
#include "core/Save.h"
#include "core/TipsManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "production/PipelineManager.h"
#include "production/ProductionIds.h"
#include "production/ScratchcardRecord.h"
#include "world/MapEffects.h"

namespace Mirvane {
namespace {

// The kind a ScratchersTypes entry names; null after the table's warning when it is missing.
const ScratchcardData* Kind(int type) {
    return DataManager::Instance().GetScratchcardData("Scratchcard_" + std::to_string(type));
}

}  // namespace

// The row must outlive the record, which keeps its address. An ID that is not in the enum gives
// CounterID::None.
CounterRecord::CounterRecord(const CounterData& data)
    : data_(&data),
      id_(TryParseEnum<CounterID>(data.ID).value_or(CounterID::None)),
      number_(IdNumber(data.ID)) {}

const CounterData* CounterRecord::Find(CounterID id) {
    return DataManager::Instance().GetCounterData(id);
}

int CounterRecord::GetCounterLevel() {
    return Save::Get(keys::CounterUnlockLevel);
}

bool CounterRecord::IsUnLock() const {
    return GetCounterLevel() >= number_;
}

bool CounterRecord::CanUnlock() const {
    // With 2 counters bought only number 3 passes, as 2 == 3 - 1.
    return GetCounterLevel() == number_ - 1;
}

bool CounterRecord::RecordJustUnlock() const {
    return Save::Get(keys::GetCounterJustUnlock, data_->ID);
}

void CounterRecord::SetRecordJustUnlock(bool shown) {
    Save::Set(keys::GetCounterJustUnlock, data_->ID, shown);
}

bool CounterRecord::IsJustUnlock() {
    // Only the newest counter can pass. An older one whose pop-in never ran stays quiet and its
    // flag stays unset.
    if (number_ != GetCounterLevel() || RecordJustUnlock())
        return false;
    SetRecordJustUnlock(true);
    return true;
}

std::vector<ScratchcardID> CounterRecord::ScratchcardIDs() const {
    std::vector<ScratchcardID> kinds;
    // A type without an enum value still adds None, so the result has one entry for each entry of
    // ScratchersTypes.
    for (int type : data_->ScratchersTypes)
        kinds.push_back(TryParseEnum<ScratchcardID>("Scratchcard_" + std::to_string(type))
                            .value_or(ScratchcardID::None));
    return kinds;
}

std::vector<ScratchcardID> CounterRecord::GetIsLockScratchcardID() const {
    std::vector<ScratchcardID> kinds;
    for (int type : data_->ScratchersTypes) {
        const ScratchcardData* kind = Kind(type);
        if (kind && ScratchcardRecord(*kind).IsUnLock())
            kinds.push_back(ScratchcardRecord(*kind).id());
    }
    return kinds;
}

ScratchcardID CounterRecord::GetRandomUnlockScratchcardID() const {
    std::vector<ScratchcardID> kinds = GetIsLockScratchcardID();
    if (kinds.empty()) {
        sw::log::Error("CounterData," + data_->ID + "随机获取刮刮乐ID失败");
        return ScratchcardID::None;
    }
    // Relies on Range leaving out its upper end: with 3 kinds the index must be 0, 1 or 2.
    int index = sw::random::Rules().Range(0, static_cast<int>(kinds.size()));
    return kinds[static_cast<size_t>(index)];
}

int CounterRecord::GetLevel() const {
    // Starting at -1 makes the first researched kind level 0. Three researched kinds give 2, and
    // none leaves -1.
    int level = -1;
    for (int type : data_->ScratchersTypes) {
        const ScratchcardData* kind = Kind(type);
        if (kind && ScratchcardRecord(*kind).IsUnlockScratchcard())
            ++level;
    }
    return level;
}

void CounterRecord::UnLock() {
    if (!CanUnlock()) {
        TipsManager::Instance().ShowTips("不能越级解锁");
        return;
    }
    // At most one counter more than there are lines to fill it.
    if (GetCounterLevel() >= PipelineManager::GetPipelineLevel() + 1) {
        // With 1 line the second counter can be bought, as 1 < 2, but a third is refused, as 2 >=
        // 1 + 1.
        TipsManager::Instance().ShowTips("流水线等级没有跟上来");
        return;
    }
    AudioManager::Instance().PlaySound("YX_Unlock");
    int level = GetCounterLevel() + 1;
    // The new level is saved before the event goes out, so listeners that read it back already
    // find this counter bought.
    Save::Set(keys::CounterUnlockLevel, level);
    PlayMapParticle(data_->ID + "_Unlock");
    DataManager::Instance().UseMoney(data_->UnlockPrice);
    EventManager::Instance().Send(EventID::UnLockDevice, {LayerID::架子区, level});
    if (id_ == CounterID::Counter_2)
        Save::Set(keys::LottoBegin, true);
}

}  // namespace Mirvane
