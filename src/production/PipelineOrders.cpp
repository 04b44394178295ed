// A line's orders: placing, making, finishing, and the stamps the restart catch-up reads.
#include <algorithm>
#include <cmath>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/TimeTool.h"
#include "core/UserData.h"
#include "platform/scene/World.h"
#include "production/PipelineManager.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"

namespace Mirvane {
namespace {

GameDataManager& Save() {
    return GameDataManager::Instance();
}

template <class List>
bool Contains(const List& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The free first order after the tutorial: used up by the order that takes it.
bool TakeFreeFirstOrder() {
    GameDataManager& save = Save();
    const std::string firstCreate(UserData::FirstCreate);
    if (!save.GetBool(std::string(UserData::FinishGuidance), false) ||
        save.GetBool(firstCreate, false))
        return false;
    save.SetBool(firstCreate, true);
    return true;
}

}  // namespace

void PipelineRecord::BeginMakeScratchcard(ScratchcardID s, int count) {
    const ScratchcardData* card = DataManager::Instance().GetScratchcardData(s);
    int n = count;
    if (count == 0 && card)
        n = static_cast<int>(PipelineManager::DefaultMakeCount(
            TryParseEnum<CounterID>(card->CounterID).value_or(CounterID::None)));
    Save().SetInt(Key(UserData::RemainScratchcardCount, s), n);

    // A resumed or queued order was paid when it was first placed.
    bool free = IsMakeScratchcard(s) || TakeFreeFirstOrder();

    Save().SetBool(Key(UserData::IsMakeScratchcarding, s), true);
    Save().SetDouble(Key(UserData::MakeScratchcardTime, s),
                     TimeTool::NowTime2Double(sw::World::Current().time()));

    CardMake orders = CardMakeing();
    std::string name(EnumName(s));
    if (!Contains(orders.cardMakeking, name)) {
        orders.cardMakeking.push_back(name);
        SetCardMakeing(orders);
    }

    // The price is of the count asked for: a default-size order (count 0) costs nothing.
    if (!free && card) {
        float price = PipelineManager::MakeDiscount * static_cast<float>(count) *
                      static_cast<float>(card->FacePrice);
        DataManager::Instance().UseMoney(static_cast<int>(price));
    }
}

bool PipelineRecord::IsMakeScratchcard(ScratchcardID s) const {
    return Save().GetBool(Key(UserData::IsMakeScratchcarding, s), false);
}

int PipelineRecord::RemainMakeCount(ScratchcardID s) const {
    return Save().GetInt(Key(UserData::RemainScratchcardCount, s), 0);
}

int PipelineRecord::AddScratchcard(int makeCount, ScratchcardID s) {
    int remaining = RemainMakeCount(s);
    int made = std::clamp(makeCount, 0, std::max(remaining, 0));
    remaining -= made;
    Save().SetInt(Key(UserData::RemainScratchcardCount, s), remaining);
    Save().SetInt(Key(UserData::MakeScratchcardCount, s), ScratchcardCount(s) + made);
    EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Making, id_, s});
    return remaining;
}

void PipelineRecord::FinishScratchcard(ScratchcardID s) {
    CardMake orders = CardMakeing();
    std::erase(orders.cardMakeking, std::string(EnumName(s)));
    SetCardMakeing(orders);

    NeedPut batches = GetNeedPut();
    std::string batch = GetKey(id_, s);
    if (!Contains(batches.needPut, batch)) {
        batches.needPut.push_back(batch);
        SetNeedPut(batches);
    }
    Save().SetBool(Key(UserData::IsMakeScratchcarding, s), false);
    Save().SetInt(Key(UserData::RemainScratchcardCount, s), 0);
}

double PipelineRecord::GetBeginMakeTime(ScratchcardID s) const {
    return Save().GetDouble(Key(UserData::MakeScratchcardTime, s), 0);
}

}  // namespace Mirvane
