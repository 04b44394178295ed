#include "shop/Shelf.h"

#include <string>

#include "core/DataManager.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Shortcuts.h"
#include "production/PipelineManager.h"
#include "production/ProductionIds.h"
#include "production/ScratchcardRecord.h"
#include "shop/CounterRecord.h"
#include "shop/UnLack.h"

using namespace Mirvane;

namespace {

constexpr const char* kSlotNames[] = {"A", "B", "C", "D", "E"};

// The slot's stack objects: the children of the descendant with the slot's name, hidden.
Shelf::Slot FindSlot(sw::Transform& level, int slot) {
    Shelf::Slot stacks;
    sw::Transform* holder = level.Find(kSlotNames[slot]);
    if (!holder)
        return stacks;
    for (int j = 0; j < holder->childCount(); ++j) {
        sw::GameObject& stack = holder->GetChild(j)->gameObject();
        stack.SetActive(false);
        stacks.push_back(&stack);
    }
    return stacks;
}

// The children of a stack spring back up from flat.
void Pop(sw::GameObject& stack) {
    sw::Transform& t = stack.transform();
    for (int c = 0; c < t.childCount(); ++c) {
        sw::Transform& card = *t.GetChild(c);
        sw::Vector3 s = card.localScale();
        card.SetLocalScale({s.x, 0, s.z});
        sw::tween::DOScaleY(card, 1, Shelf::kPopSeconds).SetEase(sw::tween::Ease::OutBounce);
    }
}

}  // namespace

void Shelf::Awake() {
    Init();
    InitMap();
}

void Shelf::Start() {
    UpdateShelf();
    UpdateScratchcard(CounterID::None, ScratchcardID::None);
}

void Shelf::Init() {
    if (auto* alert = gameObject().GetComponentInChildren<UnLack>(true))
        unLack = &alert->gameObject();
}

void Shelf::InitMap() {
    if (built_)
        return;
    built_ = true;
    LvParent.clear();
    if (sw::Transform* levels = transform().Find("Levels"))
        for (int k = 0; k < levels->childCount(); ++k)
            LvParent.push_back(&levels->GetChild(k)->gameObject());
    for (int k = 0; k < kLevels; ++k) {
        map[static_cast<size_t>(k)].clear();
        if (k >= static_cast<int>(LvParent.size()))
            continue;
        for (int slot = 0; slot <= k; ++slot)
            map[static_cast<size_t>(k)].push_back(
                FindSlot(LvParent[static_cast<size_t>(k)]->transform(), slot));
    }
}

void Shelf::UpdateShelf() {
    const CounterData* data = CounterRecord::Find(c_ID);
    int level = data ? CounterRecord(*data).GetLevel() : -1;
    for (size_t i = 0; i < LvParent.size(); ++i)
        LvParent[i]->SetActive(static_cast<int>(i) == level);
}

void Shelf::UpdateScratchcard(CounterID cid, ScratchcardID sid) {
    const CounterData* data = CounterRecord::Find(c_ID);
    if (!data)
        return;
    CounterRecord record(*data);
    int level = record.GetLevel();
    if (level < 0 || level >= kLevels) {
        RefreshUnLack();
        return;
    }
    std::vector<ScratchcardID> kinds = record.ScratchcardIDs();
    PipelineID line = C_ID2P_ID(c_ID);
    std::vector<Slot>& slots = map[static_cast<size_t>(level)];
    for (size_t i = 0; i < slots.size() && i < kinds.size(); ++i) {
        int rate = PipelineManager::GetRate(line, kinds[i]);
        bool delivered = cid == c_ID && kinds[i] == sid;
        for (size_t j = 0; j < slots[i].size(); ++j) {
            bool shown = static_cast<int>(j) <= rate;
            slots[i][j]->SetActive(shown);
            if (shown && delivered)
                Pop(*slots[i][j]);
        }
    }
    RefreshUnLack();
}

void Shelf::RefreshUnLack() {
    if (!unLack)
        return;
    unLack->SetActive(false);
    const CounterData* data = CounterRecord::Find(c_ID);
    if (!data)
        return;
    DataManager& tables = DataManager::Instance();
    for (ScratchcardID kind : CounterRecord(*data).GetIsLockScratchcardID()) {
        const ScratchcardData* row = tables.GetScratchcardData(kind);
        if (row && ScratchcardRecord(*row).IsLack()) {
            unLack->SetActive(true);
            return;
        }
    }
}

void Shelf::DoEvent(EventID eventID, const EventArgs& param) {
    Component_Ex::DoEvent(eventID, param);
    switch (eventID) {
        case EventID::UnLockItem:
            RefreshUnLack();
            break;
        case EventID::MakeScratchcard:
            if (param[0].As<MakeID>() == MakeID::Put)
                UpdateScratchcard(param[1].As<CounterID>(), param[2].As<ScratchcardID>());
            else if (param[0].As<MakeID>() == MakeID::Sell)
                UpdateScratchcard(CounterID::None, ScratchcardID::None);
            break;
        case EventID::RefreshResearchItemUI:
            UpdateShelf();
            UpdateScratchcard(CounterID::None, ScratchcardID::None);
            break;
        default:
            break;
    }
}
