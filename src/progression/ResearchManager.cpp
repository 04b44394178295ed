/*
 * Runs research from start to finish around one short list of items. StartResearch checks the slot
 * and the money, DoResearch lists the item and stamps its start, and Update finishes it when its
 * time is up, unless CompleteByDiamond does so earlier. The list holds addresses of table rows,
 * not copies, so the rows must stay in place while listed. Progress itself lives in the save,
 * which is how Init can rebuild the list.
 */
#include "progression/ResearchManager.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/NumberFormat.h"
#include "progression/ResearchItemRecord.h"
#include "progression/ResearchPanels.h"
#include "progression/ResearchValues.h"

namespace Mirvane {

void ResearchManager::Init() {
    // The research that ran when the game closed carries on; its time kept running meanwhile.
    for (const ResearchItemData& item : DataManager::Instance().GetAllResearchItemData())
        if (ResearchItemRecord(item).InBuilding())
            DoResearch(item, true);
}

void ResearchManager::Update() {
    // Runs before the due check: with a start left in the future, RemainingTime would stay at the
    // full Duration until the clock caught up.
    for (const ResearchItemData* item : _doingItems)
        ResearchItemRecord(*item).KeepStartInThePast();
    auto due = std::find_if(_doingItems.begin(), _doingItems.end(), [](const auto* item) {
        ResearchItemRecord record(*item);
        // The flag is tested too, so a listed item whose research has already been closed isn't
        // levelled again.
        return record.InBuilding() && record.RemainingTime() <= 0;
    });
    if (due == _doingItems.end())
        return;
    // One item a frame. The row outlives the list entry, so listeners of the level-up may
    // change the list.
    const ResearchItemData& item = **due;
    // RefreshResearchItemUI goes out from here while the item still fills the slot; RefreshDataUI
    // below follows once it is free.
    ResearchItemRecord(item).DoLevelUp();
    RecycleItem(item);
    EventManager::Instance().Send(EventID::RefreshDataUI);
}

ResearchStart ResearchManager::StartResearch(const ResearchItemData& item) {
    // Comes before the tutorial case, so even the free item has to wait for the slot.
    if (GetItemCount() >= kCapacity)
        return ResearchStart::Busy;
    if (item.ID == kTutorialResearchItem) {
        DoResearch(item, false);
        return ResearchStart::Started;
    }
    ResearchItemRecord record(item);
    DataManager& wallet = DataManager::Instance();
    if (wallet.Money() < record.CurPrice())
        return ResearchStart::NotEnoughMoney;
    // The slot was found free above, so SetItem accepts the item and the payment that follows is
    // for a research that did start.
    DoResearch(item, false);
    wallet.UseMoney(record.CurPrice());
    return ResearchStart::Started;
}

bool ResearchManager::DoResearch(const ResearchItemData& item, bool isInit) {
    if (!SetItem(item))
        return false;
    // At start-up the stored start must survive, or the time that passed while the game was closed
    // would be lost.
    if (!isInit) {
        ResearchItemRecord record(item);
        record.SetInBuilding(true);
        record.SetBuildDate(OleDateNow());
    }
    return true;
}

bool ResearchManager::SetItem(const ResearchItemData& item) {
    if (GetItemCount() >= kCapacity)
        return false;
    _doingItems.push_back(&item);
    return true;
}

// Matches by address, so pass the table row itself; a row that isn't listed is ignored.
void ResearchManager::RecycleItem(const ResearchItemData& item) {
    auto it = std::find(_doingItems.begin(), _doingItems.end(), &item);
    if (it != _doingItems.end())
        _doingItems.erase(it);
}

// Levels up whatever item it is given without looking at InBuilding, so call it only for one in
// research.
void ResearchManager::CompleteByDiamond(const ResearchItemData& item) {
    ResearchItemRecord record(item);
    if (item.ID != kTutorialResearchItem)
        DataManager::Instance().UseDiamond(NumberFormat::Second2Diamond(record.RemainingTime()));
    record.DoLevelUp();
    RecycleItem(item);
    EventManager::Instance().Send(EventID::RefreshDataUI);
}

const ResearchItemData* ResearchManager::GetShortestItem() const {
    const ResearchItemData* shortest = nullptr;
    int least = 0;
    for (const ResearchItemData* item : _doingItems) {
        int remaining = ResearchItemRecord(*item).RemainingTime();
        if (!shortest || remaining < least) {
            shortest = item;
            least = remaining;
        }
    }
    return shortest;
}

void ResearchManager::OnUnlockClick(std::string_view topicId, std::string_view itemId) {
    // An unknown item opens the topic with nothing preselected (the lookup has warned).
    const ResearchItemData* item = DataManager::Instance().GetResearchItemData(itemId);
    OpenResearchPanels(topicId, item ? std::string_view(item->ID) : std::string_view());
}

}  // namespace Mirvane
