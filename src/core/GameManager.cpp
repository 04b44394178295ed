#include "core/GameManager.h"

#include "core/EventID.h"
#include "platform/base/Log.h"

namespace Mirvane {

void GameManager::Init() {
    eventLength_ = EnumCount<EventID>();
}

void GameManager::Launcher() {
    // The world managers join here, one line each, in this order (each may rely on those
    // before it): PipelineManager_A, LottoStageManager, PipelineManager, MapManager,
    // UnLockManager, CounterManager, FoodStoreManager, OfficeManager, PrestigeManager,
    // NPCManager, OFFLINEManager, CarManager.
    sw::log::Info("world managers created");
}

}  // namespace Mirvane
