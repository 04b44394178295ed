#include "core/GameManager.h"

#include "core/EventID.h"
#include "platform/base/Log.h"

namespace Mirvane {
namespace {

void RunHook(const std::function<void()>& hook, const char* missing, const char* what) {
    if (hook)
        hook();
    else
        sw::log::Warning(std::string(missing) + what);
}

void RunLauncherHook(const std::function<void()>& hook, const char* what) {
    RunHook(hook, "世界管理器尚未接入:", what);
}

void RunPlayStartHook(const std::function<void()>& hook, const char* what) {
    RunHook(hook, "开局步骤尚未接入:", what);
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
    const LauncherHooks& hooks = LauncherHooks::Get();
    RunLauncherHook(hooks.createLineAnimation, "PipelineManager_A");
    RunLauncherHook(hooks.createLottoStage, "LottoStageManager");
    RunLauncherHook(hooks.createPipelineManager, "PipelineManager");
    RunLauncherHook(hooks.createMap, "MapManager");
    RunLauncherHook(hooks.createUnLock, "UnLockManager");
    RunLauncherHook(hooks.createCounter, "CounterManager");
    RunLauncherHook(hooks.createFoodStore, "FoodStoreManager");
    RunLauncherHook(hooks.createOffice, "OfficeManager");
    RunLauncherHook(hooks.createPrestige, "PrestigeManager");
    RunLauncherHook(hooks.createNpc, "NPCManager");
    RunLauncherHook(hooks.createOffline, "OFFLINEManager");
    RunLauncherHook(hooks.createCar, "CarManager");
    sw::log::Info("world managers created");
}

PlayStartHooks& PlayStartHooks::Get() {
    static PlayStartHooks hooks;
    return hooks;
}

void RunPlayStart() {
    const PlayStartHooks& hooks = PlayStartHooks::Get();
    RunPlayStartHook(hooks.openMainHud, "UIMain");
    RunPlayStartHook(hooks.offlineIncome, "OFFLINEManager");
    RunPlayStartHook(hooks.carInit, "CarManager.Init");
    RunPlayStartHook(hooks.hudOffers, "UIMain offers");
    RunPlayStartHook(hooks.mapLateInit, "MapManager.LateInit");
    RunPlayStartHook(hooks.guide, "GuideManager");
    RunPlayStartHook(hooks.music, "YX_bgm");
    RunPlayStartHook(hooks.productionCatchUp, "PipelineManager.UpdateMakeState");
    RunPlayStartHook(hooks.hudLateInit, "UIMain late");
    sw::log::Info("play started");
}

}  // namespace Mirvane
