#include "core/GameManager.h"

#include "core/EventID.h"
#include "platform/base/Log.h"

namespace Mirvane {
namespace {

void RunLauncherHook(const std::function<void()>& hook, const char* what) {
    if (hook)
        hook();
    else
        sw::log::Warning(std::string("世界管理器尚未接入:") + what);
}

}  // namespace

LauncherHooks& LauncherHooks::Get() {
    static LauncherHooks hooks;
    return hooks;
}

void GameManager::Init() {
    eventLength_ = EnumCount<EventID>();
}

void GameManager::Launcher() {
    // The world managers join here, one line each, in this order (each may rely on those
    // before it): PipelineManager_A, LottoStageManager, PipelineManager, MapManager,
    // UnLockManager, CounterManager, FoodStoreManager, OfficeManager, PrestigeManager,
    // NPCManager, OFFLINEManager, CarManager.
    RunLauncherHook(LauncherHooks::Get().createLineAnimation, "PipelineManager_A");
    RunLauncherHook(LauncherHooks::Get().createPipelineManager, "PipelineManager");
    sw::log::Info("world managers created");
}

}  // namespace Mirvane
