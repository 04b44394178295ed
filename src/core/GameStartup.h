#pragma once
// The steps of start-up that belong to parts of the game outside the core. The core keeps the
// order (GameEntry's steps 3, 4 and 6, GameManager::Launcher's world managers, RunPlayStart's
// play start) and asks the served GameStartup to do each step; the boot serves the one that
// names every manager (boot/GameStartupSteps.h) before the start object is made. A step it does
// not do yet answers false and the core logs its name; with nothing served (a world built by a
// test without the boot) every step is logged and skipped.
#include <string_view>

#include "platform/scene/Served.h"

namespace Mirvane {

// Start-up's services that live outside the core, in the order GameEntry asks for them.
enum class StartupStep {
    UIManager,  // step 3
    SDK,        // step 4: the advertising service
    Research,   // step 4: the research manager
    UILoading,  // step 6: the loading panel, which runs the play start when it closes
};

// The world managers, in the order Launcher creates them: each may rely on those before it.
enum class WorldManager {
    PipelineManager_A,  // the factory floor, before the production manager it serves
    LottoStageManager,
    PipelineManager,
    MapManager,  // with the map's building half
    UnLockManager,
    CounterManager,
    FoodStoreManager,
    OfficeManager,
    PrestigeManager,
    NPCManager,
    OFFLINEManager,
    CarManager,
    IncomeStats,  // the takings by minute of play, once every source of money exists
};

// The play start's steps, in the order RunPlayStart runs them.
enum class PlayStartStep {
    OpenMainHud,
    OfflineIncome,
    CarInit,  // CarManager.Init: the car park and the car stream
    HudOffers,
    MapLateInit,  // MapManager.LateInit: car-park blockers, desks
    Guide,
    Music,
    ProductionCatchUp,  // PipelineManager.UpdateMakeState
    HudLateInit,
};

class GameStartup {
public:
    virtual ~GameStartup() = default;
    // Each does its step and answers true, or answers false when the game has no such step yet.
    virtual bool RunStartupStep(StartupStep step) = 0;
    virtual bool CreateWorldManager(WorldManager manager) = 0;
    virtual bool RunPlayStartStep(PlayStartStep step) = 0;
};
using GameStartupSlot = sw::Served<GameStartup>;

template <class Step>
struct NamedStep {
    Step step;
    std::string_view name;  // as the log names it
};

inline constexpr NamedStep<StartupStep> kStartupSteps[] = {
    {StartupStep::UIManager, "UIManager"},
    {StartupStep::SDK, "SDK"},
    {StartupStep::Research, "Research"},
    {StartupStep::UILoading, "UILoading"},
};

inline constexpr NamedStep<WorldManager> kWorldManagers[] = {
    {WorldManager::PipelineManager_A, "PipelineManager_A"},
    {WorldManager::LottoStageManager, "LottoStageManager"},
    {WorldManager::PipelineManager, "PipelineManager"},
    {WorldManager::MapManager, "MapManager"},
    {WorldManager::UnLockManager, "UnLockManager"},
    {WorldManager::CounterManager, "CounterManager"},
    {WorldManager::FoodStoreManager, "FoodStoreManager"},
    {WorldManager::OfficeManager, "OfficeManager"},
    {WorldManager::PrestigeManager, "PrestigeManager"},
    {WorldManager::NPCManager, "NPCManager"},
    {WorldManager::OFFLINEManager, "OFFLINEManager"},
    {WorldManager::CarManager, "CarManager"},
    {WorldManager::IncomeStats, "IncomeStats"},
};

inline constexpr NamedStep<PlayStartStep> kPlayStartSteps[] = {
    {PlayStartStep::OpenMainHud, "UIMain"},
    {PlayStartStep::OfflineIncome, "OFFLINEManager"},
    {PlayStartStep::CarInit, "CarManager.Init"},
    {PlayStartStep::HudOffers, "UIMain offers"},
    {PlayStartStep::MapLateInit, "MapManager.LateInit"},
    {PlayStartStep::Guide, "GuideManager"},
    {PlayStartStep::Music, "YX_bgm"},
    {PlayStartStep::ProductionCatchUp, "PipelineManager.UpdateMakeState"},
    {PlayStartStep::HudLateInit, "UIMain late"},
};

// Ask the served start-up to do one step; a step not done is logged as not connected yet
// ("启动步骤尚未接入:", "世界管理器尚未接入:", "开局步骤尚未接入:" and its name). They answer
// whether the step was done.
bool RunStartupStep(StartupStep step);
bool CreateWorldManager(WorldManager manager);
bool RunPlayStartStep(PlayStartStep step);

}  // namespace Mirvane
