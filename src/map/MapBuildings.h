#pragma once
// The building half of the shop's map, beside MapManager on the scene root: it finds the
// counters, production lines and food stores placed in the scene, sets each up from the saved
// progress, shows the scenery that follows progress (line extension, lotto stage, car-park
// blockers, cashier desks) and follows the purchases and upgrades that change them.
#include <vector>

#include "core/EventManager.h"
#include "core/Ids.h"
#include "core/LayerID.h"
#include "platform/scene/Singleton.h"

class Counter;
class FoodStore;
class Pipeline;

namespace Mirvane {

class MapManager;

class MapBuildings : public sw::SingletonComponent<MapBuildings> {
public:
    // The scene's counter / line, or null with "不能找到ID为{0}的Counter" / "...Pipeline".
    ::Counter* GetCounter(CounterID id);
    ::Pipeline* GetPipeline(PipelineID id);
    const std::vector<::Counter*>& counters() const { return counters_; }
    const std::vector<::FoodStore*>& foodStores() const { return foodStores_; }

    void CounterInit();
    // Every line from the save, the line speeds from their equipment tiers, and the extension.
    void PipelineInit();
    void FoodInit();
    void LottoInit();
    // When the loading panel closes: the car-park blockers, then the cashier desks.
    void LateInit();
    void RefreshPark();
    void CashierInit();
    // The tutorial raises the lotto stage.
    void UnlockLotto();

    void DoUnLockDevice(LayerID layer);
    void DoPipelineUpgrade(PipelineID line);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void DoEvent(EventID eventID, const EventArgs& param);

    MapManager* map_ = nullptr;
    std::vector<::Counter*> counters_;
    std::vector<::FoodStore*> foodStores_;
    std::vector<EventManager::Registration> registrations_;
};

}  // namespace Mirvane
