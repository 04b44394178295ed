/*
 * Turns the saved progress of counters, production lines and food stores into price buttons over
 * building areas and into answers to taps. Init collects the active areas, then a refresh runs at
 * once and again on each FinishGuidance or UnLockDevice event, adding or recycling buttons as the
 * records allow. Taps arrive through two hooks set on the MapManager: CanClickPos says whether an
 * area reacts, and ClickPos opens its panel.
 */
#include "map/UnLockManager.h"

#include "core/PoolManager.h"
#include "core/Save.h"
#include "map/MapBuildings.h"
#include "map/MapPanels.h"
#include "map/UnlockWorldUI.h"
#include "platform/prefab/Prefabs.h"
#include "platform/scene/Transform.h"
#include "production/PipelineRecord.h"
#include "shop/CounterRecord.h"
#include "shop/FoodRecord.h"
#include "shop/ShopPanels.h"
#include "world/LayerBase.h"
#include "world/MapManager.h"

namespace Mirvane {
namespace {

int Number(const LayerBase& layer) {
    return static_cast<int>(layer.numberID);
}

const CounterData* CounterOf(const LayerBase& layer) {
    return CounterRecord::Find(static_cast<CounterID>(20000 + Number(layer)));
}

const PipelineData* LineOf(const LayerBase& layer) {
    return PipelineRecord::Find(static_cast<PipelineID>(80000 + Number(layer)));
}

}  // namespace

void UnLockManager::Init() {
    EnsurePool();
    // Areas inactive at this moment are left out for good: layers_ is filled only here, so
    // activating one later brings it no button.
    for (LayerBase* layer : MapManager::Instance().layers())
        if (layer->gameObject().activeInHierarchy())
            layers_.push_back(layer);
    for (EventID id : {EventID::FinishGuidance, EventID::UnLockDevice})
        registrations_.push_back(EventManager::Instance().Register(
            id, [this](int, const EventArgs&) { RefreshUnlockWorldUIS(); }));
    MapManager& map = MapManager::Instance();
    map.canClickPos = [this](LayerBase& layer) { return CanClickPos(layer); };
    map.clickPos = [this](LayerBase& layer) { ClickPos(layer); };
    RefreshUnlockWorldUIS();
}

// The callbacks capture this, so they must be unregistered before the manager goes; HasInstance
// avoids asking for an event manager that is already gone.
void UnLockManager::OnDestroy() {
    if (EventManager::HasInstance())
        for (const auto& r : registrations_)
            EventManager::Instance().UnRegister(r);
    registrations_.clear();
}

// Does nothing when the pool already exists or there is no prefab to fill it from.
void UnLockManager::EnsurePool() {
    PoolManager& pools = PoolManager::Instance();
    if (pools.HasPool(UnlockWorldUI::kPoolName) || !sw::Prefabs::Exists(UnlockWorldUI::kPoolName))
        return;
    // The template may carry only the look; the button's behaviour is added when made.
    pools.CreateNewPool(UnlockWorldUI::kPoolName, 0, [](sw::Transform& parent) -> PoolObj* {
        sw::GameObject* made = sw::Prefabs::Instantiate(UnlockWorldUI::kPoolName, &parent);
        if (!made)
            return nullptr;
        auto* button = made->GetComponent<UnlockWorldUI>();
        return button ? button : made->AddComponent<UnlockWorldUI>();
    });
}

void UnLockManager::RefreshUnlockWorldUIS() {
    for (LayerBase* layer : layers_)
        RefreshUnlockWorldUI(*layer);
}

// Looks at direct children only and returns null when none of them is a price button.
UnlockWorldUI* UnLockManager::ButtonOf(const LayerBase& layer) const {
    const sw::Transform& area = layer.transform();
    for (int i = 0; i < area.childCount(); ++i)
        if (auto* button = area.GetChild(i)->gameObject().GetComponent<UnlockWorldUI>())
            return button;
    return nullptr;
}

void UnLockManager::RefreshUnlockWorldUI(LayerBase& layer) {
    bool counter = layer.layerID == LayerID::架子区;
    if (!counter && layer.layerID != LayerID::流水线区)
        return;
    // Until the first tutorial is finished, areas other than number One are left exactly as they
    // are; the FinishGuidance event then refreshes them.
    if (!Save::Get(keys::FinishGuidance) && layer.numberID != NumberID::One)
        return;
    // Stays empty when the row is missing or the record can't be unlocked now, which covers both a
    // building already bought and one whose turn has not come.
    std::optional<UnlockData> offer;
    if (counter) {
        if (const CounterData* row = CounterOf(layer); row && CounterRecord(*row).CanUnlock())
            offer = UnlockData::Of(*row);
    } else if (const PipelineData* row = LineOf(layer); row && PipelineRecord(*row).CanUnlock()) {
        offer = UnlockData::Of(*row);
    }
    // Once a building is no longer on offer, its button goes back to the pool.
    if (!offer) {
        if (UnlockWorldUI* button = ButtonOf(layer))
            button->RecycleSelf();
        return;
    }
    if (layer.transform().childCount() > 0)
        return;  // already carries its button (or something of its own)
    auto* button = PoolManager::Instance().CreateObj<UnlockWorldUI>(UnlockWorldUI::kPoolName, top,
                                                                    &layer.transform());
    if (button)
        button->Init(std::move(*offer));
}

// A counter or line also reacts while it is merely next to unlock, although ClickPos then opens no
// panel for it. A food store has to be bought, and a missing table row means no reaction.
bool UnLockManager::CanClickPos(const LayerBase& layer) const {
    switch (layer.layerID) {
        case LayerID::架子区: {
            const CounterData* row = CounterOf(layer);
            if (!row)
                return false;
            CounterRecord record(*row);
            return record.IsUnLock() || record.CanUnlock();
        }
        case LayerID::流水线区: {
            const PipelineData* row = LineOf(layer);
            if (!row)
                return false;
            PipelineRecord record(*row);
            return record.IsUnLock() || record.CanUnlock();
        }
        case LayerID::食品区: {
            const FoodData* row = FoodRecord::Find(static_cast<FoodID>(40000 + Number(layer)));
            return row && FoodRecord(*row).IsUnLock();
        }
        case LayerID::乐透台:
        case LayerID::办公室:
            return true;
        default:
            return false;
    }
}

// Checks ownership again for counters and lines, because CanClickPos also accepts those still for
// sale. The food panel opens without a second check and relies on CanClickPos having been asked
// first.
void UnLockManager::ClickPos(LayerBase& layer) {
    switch (layer.layerID) {
        case LayerID::架子区:
            // A counter only next to unlock is bought by its price button, not opened.
            if (const CounterData* row = CounterOf(layer); row && CounterRecord(*row).IsUnLock())
                OpenScratchcardPanel(CounterRecord(*row).id());
            break;
        case LayerID::流水线区:
            if (const PipelineData* row = LineOf(layer); row && PipelineRecord(*row).IsUnLock())
                OpenPipelinePanel(PipelineRecord(*row).id());
            break;
        case LayerID::食品区:
            OpenFoodPanel();
            break;
        case LayerID::乐透台:
            // CanClickPos accepts the lotto stage at any time, so this saved flag is what keeps
            // its panel shut until the lotto tutorial is done.
            if (Save::Get(keys::LottoGuidance))
                OpenPowerBallPanel();
            break;
        case LayerID::办公室:
            OpenOfficesPanel();
            break;
        default:
            break;
    }
}
}  // namespace Mirvane
