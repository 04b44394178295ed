/*
 * Applies the rules of one card kind on top of its static row: what an order costs, whether
 * research and purchase have opened it, and whether its shelf is empty. Research and purchase are
 * separate steps, the first read from the research item's level and the second from a saved flag,
 * and CurrentState folds them into one value. The record holds only a pointer to the row, so the
 * row must outlive it.
 */
#include "production/ScratchcardRecord.h"

#include "ads/BonusPanels.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/LayerID.h"
#include "core/Save.h"
#include "production/PipelineManager.h"
#include "production/ProductionIds.h"
#include "progression/ResearchItemRecord.h"

namespace Mirvane {
namespace {

// Compared as literal text; an empty research ID does not match it and goes on to the table
// lookup.
constexpr std::string_view kNoResearch = "null";

}  // namespace

ScratchcardID ScratchcardRecord::id() const {
    return TryParseEnum<ScratchcardID>(data_->ID).value_or(ScratchcardID::None);
}

int ScratchcardRecord::DefaultMakeCount() const {
    CounterID counter = TryParseEnum<CounterID>(data_->CounterID).value_or(CounterID::None);
    return static_cast<int>(PipelineManager::DefaultMakeCount(counter));
}

float ScratchcardRecord::MakeDiscount() const {
    return PipelineManager::MakeDiscount;
}

int ScratchcardRecord::MakeMoney(int makeCount) const {
    float price =
        MakeDiscount() * static_cast<float>(makeCount) * static_cast<float>(data_->FacePrice);
    // The fraction is cut off, not rounded: 3 cards of face price 5 at a discount factor of 0.5
    // come to 7.5 and cost 7.
    return static_cast<int>(price);
}

bool ScratchcardRecord::CanMakeScratchcard(int makeCount) const {
    return DataManager::Instance().Money() >= MakeMoney(makeCount);
}

bool ScratchcardRecord::IsUnlockScratchcard() const {
    if (data_->ResearchId == kNoResearch)
        return true;
    const ResearchItemData* item = DataManager::Instance().GetResearchItemData(data_->ResearchId);
    return item && ResearchItemRecord(*item).Level() > 0;
}

bool ScratchcardRecord::CanUnlockScratchcard() const {
    return DataManager::Instance().Money() >= data_->UnlockPrice;
}

bool ScratchcardRecord::IsCanUnlockScratchcard() const {
    if (data_->ResearchId == kNoResearch || !CanUnlockScratchcard())
        return false;
    const ResearchItemData* item = DataManager::Instance().GetResearchItemData(data_->ResearchId);
    if (!item)
        return false;
    ResearchItemRecord research(*item);
    return research.IsConditionMet() && research.Level() <= 0;
}

bool ScratchcardRecord::IsUnLock() const {
    // The first kind never consults its saved flag, so SetIsUnLock(false) cannot take it away.
    if (id() == ScratchcardID::Scratchcard_1)
        return true;
    return Save::Get(keys::Scratchcard, data_->ID);
}

void ScratchcardRecord::SetIsUnLock(bool bought) {
    Save::Set(keys::Scratchcard, data_->ID, bought);
}

void ScratchcardRecord::UnlockScratchcard() {
    if (IsUnLock())
        return;  // a second tap before the row redraws buys nothing more
    if (!CanUnlockScratchcard()) {
        OpenVipBonusPanel();
        return;
    }
    // Payment and flag come before the event, so a listener that asks for the state finds the kind
    // already bought.
    DataManager::Instance().UseMoney(data_->UnlockPrice);
    SetIsUnLock(true);
    EventManager::Instance().Send(EventID::UnLockItem, {LayerID::架子区});
}

UnLockState ScratchcardRecord::CurrentState() const {
    // Tested before Lock because both cover kinds not yet researched: with the prerequisite met
    // and enough money the answer is CanLock, otherwise it falls through to Lock. Once researched,
    // only the purchase flag decides.
    if (IsCanUnlockScratchcard())
        return UnLockState::CanLock;
    if (!IsUnlockScratchcard())
        return UnLockState::Lock;
    return IsUnLock() ? UnLockState::Unlock : UnLockState::AwaitUnlock;
}

int ScratchcardRecord::RecordMakeCount() const {
    return Save::Get(keys::GetMakeCount, data_->ID);
}

void ScratchcardRecord::SetRecordMakeCount(int count) {
    Save::Set(keys::GetMakeCount, data_->ID, count);
}

bool ScratchcardRecord::IsLack() const {
    // Line N makes what counter N sells.
    PipelineID line = N_ID2P_ID(static_cast<NumberID>(IdNumber(data_->CounterID)));
    // Stock and shelf flag are saved under the line's name, so this name must equal the ID that
    // PipelineRecord writes with. "Counter_3" gives number 3 and line value 80003.
    std::string_view lineName = EnumName(line);
    return !Save::Get(keys::GetPut, lineName, data_->ID) ||
           Save::Get(keys::MakeScratchcardCount, lineName, data_->ID) == 0;
}

}  // namespace Mirvane
