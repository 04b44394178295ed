/*
 * Reads and writes a line's unlock state, level and order lists. One saved number covers the
 * unlocking of all lines, and each record compares its own number with it. Nothing saved is cached
 * in a record, so two records of the same line see each other's changes. List getters return their
 * own copy, so a caller that changes a list must hand it back through the matching setter.
 */
#include "production/PipelineRecord.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Save.h"
#include "core/TipsManager.h"
#include "production/ProductionIds.h"
#include "progression/ResearchValues.h"
#include "world/MapEffects.h"

namespace Mirvane {
namespace {

constexpr int kQueueSlotResearches = 4;

}  // namespace

// Keeps only the address of the row, so the row must outlive the record. An ID that does not parse
// leaves id_ at None.
PipelineRecord::PipelineRecord(const PipelineData& data)
    : data_(&data),
      id_(TryParseEnum<PipelineID>(data.ID).value_or(PipelineID::None)),
      number_(IdNumber(data.ID)) {}

const PipelineData* PipelineRecord::Find(PipelineID id) {
    return DataManager::Instance().GetPipelineData(id);
}

// Unlocking and level -----------------------------------------------------------------------

int PipelineRecord::GetPipelineLevel() {
    return Save::Get(keys::PipelineUnlockLevel);
}

bool PipelineRecord::IsUnLock() const {
    return GetPipelineLevel() >= number_;
}

bool PipelineRecord::CanUnlock() const {
    return GetPipelineLevel() == number_ - 1;
}

bool PipelineRecord::RecordJustUnlock() const {
    return Save::Get(keys::GetPipelineJustUnlock, data_->ID);
}

void PipelineRecord::SetRecordJustUnlock(bool shown) {
    Save::Set(keys::GetPipelineJustUnlock, data_->ID, shown);
}

// Asking changes the save: the first true answer sets the flag. An older line answers false even
// if its flag was never set.
bool PipelineRecord::IsJustUnlock() {
    if (number_ != GetPipelineLevel() || RecordJustUnlock())
        return false;
    SetRecordJustUnlock(true);
    return true;
}

int PipelineRecord::GetLevel() const {
    int level = 1;
    for (int slot = 1; slot <= kQueueSlotResearches; ++slot) {
        // The name is the lookup key and must match the research table exactly, for example
        // 流水线2排队框3. Slots are tested one by one, so having just slots 1 and 3 gives level 3.
        std::string name = "流水线" + std::to_string(number_) + "排队框" + std::to_string(slot);
        if (ResearchLevel(name) > 0)
            ++level;
    }
    return level;
}

// Checks the order of the lines but not the money; a line out of turn only shows a tip.
void PipelineRecord::UnLock() {
    if (!CanUnlock()) {
        TipsManager::Instance().ShowTips("不能越级解锁");
        return;
    }
    AudioManager::Instance().PlaySound("YX_Unlock");
    int level = GetPipelineLevel() + 1;
    // Saved before the events go out, so listeners that read the level get the new one.
    Save::Set(keys::PipelineUnlockLevel, level);
    DataManager::Instance().UseMoney(data_->UnlockPrice);
    PlayMapParticle(data_->ID + "_Unlock");
    EventManager& events = EventManager::Instance();
    events.Send(EventID::UnLockDevice, {LayerID::流水线区, level});
    events.Send(EventID::Paper);
}

// The persisted lists -------------------------------------------------------------------------

CardMake PipelineRecord::CardMakeing() const {
    return LoadCardMake(data_->ID);
}

void PipelineRecord::SetCardMakeing(const CardMake& list) {
    SaveCardMake(data_->ID, list);
}

NeedPut PipelineRecord::GetNeedPut() const {
    return LoadNeedPut(data_->ID);
}

void PipelineRecord::SetNeedPut(const NeedPut& list) {
    SaveNeedPut(data_->ID, list);
}

std::vector<OffLineCardData> PipelineRecord::GetOffLineCards() const {
    std::vector<OffLineCardData> cards;
    for (const std::string& name : CardMakeing().cardMakeking) {
        ScratchcardID s = string2Enum<ScratchcardID>(name);
        if (s == ScratchcardID::None)
            continue;  // logged; the game never writes such a name
        cards.push_back({GetBeginMakeTime(s), id_, s});
    }
    return cards;
}

}  // namespace Mirvane
