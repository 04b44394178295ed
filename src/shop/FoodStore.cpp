#include "shop/FoodStore.h"

#include "core/LayerID.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Transform.h"
#include "shop/FoodRecord.h"
#include "shop/PopIn.h"

using namespace Mirvane;

void FoodStore::Awake() {
    Bind();
}

void FoodStore::Bind() {
    if (bound_)
        return;
    bound_ = true;
    sw::Transform& t = gameObject().transform();
    if (sw::Transform* found = t.Find("Store"))
        Store = &found->gameObject();
    if (sw::Transform* found = t.Find("Lock"))
        lock_Go = &found->gameObject();
}

void FoodStore::GatherFoodObjs() {
    if (gathered_)
        return;
    gathered_ = true;
    foodObjs.clear();
    if (sw::Transform* shelf = gameObject().transform().Find("FoodShelf"))
        for (int i = 0; i < shelf->childCount(); ++i)
            foodObjs.push_back(&shelf->GetChild(i)->gameObject());
}

void FoodStore::Init() {
    Bind();
    const FoodData* data = FoodRecord::Find(foodID);
    if (!data)
        return;
    FoodRecord record(*data);
    bool unlocked = record.IsUnLock();
    bool justUnlocked = record.IsJustUnlock();
    GatherFoodObjs();
    UpdateModleLevel(false);
    if (justUnlocked)
        Unlock();
    else if (Store)
        Store->SetActive(unlocked);
    if (lock_Go)
        lock_Go->SetActive(record.CanUnlock());
}

void FoodStore::Unlock() {
    if (Store)
        PopIn(*Store);
}

void FoodStore::UpdateModleLevel(bool play) {
    const FoodData* data = FoodRecord::Find(foodID);
    if (!data)
        return;
    GatherFoodObjs();
    int last = FoodRecord(*data).GetModleLevel();
    for (size_t i = 0; i < foodObjs.size(); ++i)
        foodObjs[i]->SetActive(static_cast<int>(i) <= last);
    if (!play || last < 0 || last >= static_cast<int>(foodObjs.size()))
        return;
    if (auto* effect =
            foodObjs[static_cast<size_t>(last)]->GetComponentInChildren<sw::ParticleSystem>(true))
        effect->Play();
}

void FoodStore::DoEvent(EventID eventID, const EventArgs& param) {
    Component_Ex::DoEvent(eventID, param);
    switch (eventID) {
        case EventID::RefreshResearchItemUI:
            Init();
            break;
        case EventID::Upgrade:
            if (param[0].As<LayerID>() == LayerID::食品区 && param[1].As<FoodID>() == foodID)
                UpdateModleLevel(true);
            break;
        default:
            break;
    }
}
