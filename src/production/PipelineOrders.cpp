// A line's orders: placing, making, finishing, and the stamps the restart catch-up reads.
#include <algorithm>
#include <cmath>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/Save.h"
#include "core/TimeTool.h"
#include "platform/scene/World.h"
#include "production/PipelineManager.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"

namespace Mirvane {
namespace {

template <class List>
bool Contains(const List& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The free first order after the tutorial: used up by the order that takes it.
bool TakeFreeFirstOrder() {
    // Before the tutorial ends nothing is used up; after that, the first call that gets this far
    // sets the flag and later ones return false.
    if (!Save::Get(keys::FinishGuidance) || Save::Get(keys::FirstCreate))
        return false;
    Save::Set(keys::FirstCreate, true);
    return true;
}

}  // namespace

// Writes the order to the save, lists it and then charges for it. A count of 0 is replaced by the
// default size of the card's counter, while a card without a row keeps 0 and is not charged.
void PipelineRecord::BeginMakeScratchcard(ScratchcardID s, int count) {
    const ScratchcardData* card = DataManager::Instance().GetScratchcardData(s);
    int n = count;
    if (count == 0 && card)
        n = static_cast<int>(PipelineManager::DefaultMakeCount(
            TryParseEnum<CounterID>(card->CounterID).value_or(CounterID::None)));
    Save::Set(keys::RemainScratchcardCount, data_->ID, EnumName(s), n);

    // A resumed or queued order was paid when it was first placed.
    bool free = IsMakeScratchcard(s) || TakeFreeFirstOrder();

    // This must come after free is worked out: with the flag already set, each order would look
    // resumed and none would be charged. A resumed order also leaves the free first order unused.
    Save::Set(keys::IsMakeScratchcarding, data_->ID, EnumName(s), true);
    Save::Set(keys::MakeScratchcardTime, data_->ID, EnumName(s),
              TimeTool::NowTime2Double(sw::World::Current().time()));

    CardMake orders = CardMakeing();
    std::string name(EnumName(s));
    // A resumed order is already listed and keeps its place, so a kind appears once at most.
    if (!Contains(orders.cardMakeking, name)) {
        orders.cardMakeking.push_back(name);
        SetCardMakeing(orders);
    }

    // The price is of the count asked for: a default-size order (count 0) costs nothing.
    if (!free && card) {
        // For example, 200 cards of face price 5 cost MakeDiscount * 1000, with any fraction cut
        // off.
        float price = PipelineManager::MakeDiscount * static_cast<float>(count) *
                      static_cast<float>(card->FacePrice);
        DataManager::Instance().UseMoney(static_cast<int>(price));
    }
}

bool PipelineRecord::IsMakeScratchcard(ScratchcardID s) const {
    return Save::Get(keys::IsMakeScratchcarding, data_->ID, EnumName(s));
}

int PipelineRecord::RemainMakeCount(ScratchcardID s) const {
    return Save::Get(keys::RemainScratchcardCount, data_->ID, EnumName(s));
}

int PipelineRecord::AddScratchcard(int makeCount, ScratchcardID s) {
    int remaining = RemainMakeCount(s);
    // With 30 left and makeCount 50, made is 30 and remaining becomes 0. The inner max keeps the
    // upper bound at 0 or more, as std::clamp requires the bounds in order.
    int made = std::clamp(makeCount, 0, std::max(remaining, 0));
    remaining -= made;
    Save::Set(keys::RemainScratchcardCount, data_->ID, EnumName(s), remaining);
    Save::Set(keys::MakeScratchcardCount, data_->ID, EnumName(s), ScratchcardCount(s) + made);
    // Sent after both counts are saved, so a listener that reads them sees the new values.
    EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Making, id_, s});
    return remaining;
}

void PipelineRecord::FinishScratchcard(ScratchcardID s) {
    CardMake orders = CardMakeing();
    std::erase(orders.cardMakeking, std::string(EnumName(s)));
    SetCardMakeing(orders);

    // The batch key joins line and kind. The duplicate test means a kind finished again before its
    // delivery still has one entry.
    NeedPut batches = GetNeedPut();
    std::string batch = GetKey(id_, s);
    if (!Contains(batches.needPut, batch)) {
        batches.needPut.push_back(batch);
        SetNeedPut(batches);
    }
    Save::Set(keys::IsMakeScratchcarding, data_->ID, EnumName(s), false);
    // Cards not yet made are dropped with the order; made ones stay counted under
    // MakeScratchcardCount.
    Save::Set(keys::RemainScratchcardCount, data_->ID, EnumName(s), 0);
}

double PipelineRecord::GetBeginMakeTime(ScratchcardID s) const {
    return Save::Get(keys::MakeScratchcardTime, data_->ID, EnumName(s));
}

}  // namespace Mirvane
