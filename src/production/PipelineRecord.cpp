#include "production/PipelineRecord.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/TipsManager.h"
#include "core/UserData.h"
#include "production/ProductionIds.h"
#include "progression/ResearchValues.h"
#include "world/MapEffects.h"

namespace Mirvane {
namespace {

constexpr int kQueueSlotResearches = 4;

GameDataManager& Save() {
    return GameDataManager::Instance();
}

}  // namespace

PipelineRecord::PipelineRecord(const PipelineData& data)
    : data_(&data),
      id_(TryParseEnum<PipelineID>(data.ID).value_or(PipelineID::None)),
      number_(IdNumber(data.ID)) {}

const PipelineData* PipelineRecord::Find(PipelineID id) {
    return DataManager::Instance().GetPipelineData(id);
}

std::string PipelineRecord::Key(std::string_view prefix, ScratchcardID s) const {
    return UserData::Key(prefix, data_->ID, EnumName(s));
}

std::string PipelineRecord::Key(std::string_view prefix) const {
    return UserData::Key(prefix, data_->ID);
}

// Unlocking and level -----------------------------------------------------------------------

int PipelineRecord::GetPipelineLevel() {
    return Save().GetInt(std::string(UserData::PipelineUnlockLevel), 1);
}

bool PipelineRecord::IsUnLock() const {
    return GetPipelineLevel() >= number_;
}

bool PipelineRecord::CanUnlock() const {
    return GetPipelineLevel() + 1 == number_;
}

bool PipelineRecord::RecordJustUnlock() const {
    return Save().GetBool(Key(UserData::GetPipelineJustUnlock), false);
}

void PipelineRecord::SetRecordJustUnlock(bool shown) {
    Save().SetBool(Key(UserData::GetPipelineJustUnlock), shown);
}

bool PipelineRecord::IsJustUnlock() {
    if (number_ != GetPipelineLevel() || RecordJustUnlock())
        return false;
    SetRecordJustUnlock(true);
    return true;
}

int PipelineRecord::GetLevel() const {
    int level = 1;
    for (int slot = 1; slot <= kQueueSlotResearches; ++slot) {
        std::string name = "流水线" + std::to_string(number_) + "排队框" + std::to_string(slot);
        if (ResearchLevel(name) > 0)
            ++level;
    }
    return level;
}

void PipelineRecord::UnLock() {
    if (!CanUnlock()) {
        TipsManager::Instance().ShowTips("不能越级解锁");
        return;
    }
    AudioManager::Instance().PlaySound("YX_Unlock");
    int level = GetPipelineLevel() + 1;
    Save().SetInt(std::string(UserData::PipelineUnlockLevel), level);
    DataManager::Instance().UseMoney(data_->UnlockPrice);
    PlayMapParticle(data_->ID + "_Unlock");
    EventManager& events = EventManager::Instance();
    events.Send(EventID::UnLockDevice, {LayerID::流水线区, level});
    events.Send(EventID::Paper);
}

// The persisted lists -------------------------------------------------------------------------

CardMake PipelineRecord::CardMakeing() const {
    return LoadCardMake(Key(UserData::GetCardMake));
}

void PipelineRecord::SetCardMakeing(const CardMake& list) {
    SaveCardMake(Key(UserData::GetCardMake), list);
}

NeedPut PipelineRecord::GetNeedPut() const {
    return LoadNeedPut(Key(UserData::GetNeedPut));
}

void PipelineRecord::SetNeedPut(const NeedPut& list) {
    SaveNeedPut(Key(UserData::GetNeedPut), list);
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
