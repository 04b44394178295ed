/*
 * Turns the named steps of a game start into calls on the managers and panel servers that carry
 * them out. Serve puts one object in the startup slot, and whoever drives the start calls its
 * three methods with one step at a time; the order of the steps is the caller's, while the order
 * inside a step is fixed here. A step returns true once its calls are made, and false for a value
 * with no case or for a HUD step that finds no HUD.
 */
#include "boot/GameStartupSteps.h"

#include "ads/SDKManager.h"
#include "core/AudioManager.h"
#include "core/UIManager.h"
#include "customers/NPCManager.h"
#include "factoryui/FactoryPanels.h"
#include "foodpanel/FoodPanelServer.h"
#include "guide/GuideManager.h"
#include "guide/SoftFingerServer.h"
#include "lotto/LottoStageManager.h"
#include "map/MapBuildings.h"
#include "map/UnLockManager.h"
#include "offers/OfferSeams.h"
#include "officepanels/OfficePanelServer.h"
#include "offline/OFFLINEManager.h"
#include "platform/scene/GameObject.h"
#include "production/PipelineManager.h"
#include "production/PipelineManager_A.h"
#include "progression/OfficeManager.h"
#include "progression/PrestigeManager.h"
#include "progression/ResearchManager.h"
#include "researchpanels/ResearchPanelServer.h"
#include "shop/CounterManager.h"
#include "shop/FoodStoreManager.h"
#include "stats/IncomeStats.h"
#include "tasks/TaskManager.h"
#include "ui/UIGM.h"
#include "ui/UILoading.h"
#include "ui/UIMain.h"
#include "vehicles/CarManager.h"
#include "world/MapManager.h"

namespace Mirvane {
namespace {

// The HUD's later steps, done when it opened (a template that fails to build opens nothing).
template <class Step>
bool WithHud(Step step) {
    // Looked up afresh for each step, so no pointer to the HUD is kept that could outlive it. A
    // false result tells the caller the step was not done.
    UIMain* hud = UIManager::Instance().GetUI<UIMain>();
    if (hud)
        step(*hud);
    return hud != nullptr;
}

}  // namespace

// The switch has no default, so a compiler with switch warnings on can point out a new step that
// lacks a case; at run time such a value falls through to false.
bool GameStartupSteps::RunStartupStep(StartupStep step) {
    switch (step) {
        case StartupStep::Research:  // after the tables are loaded
            // Instance() is called for its effect alone and the reference is dropped, here and in
            // the manager cases below.
            ResearchManager::Instance();
            return true;
        case StartupStep::UIManager:  // with the developer panel on its root
            UIManager::Instance();
            UIGM::Create();
            FoodPanelServer::Serve();
            OfficePanelServer::Serve();
            FactoryPanels::Instance();  // a tapped line or counter opens its panel
            ResearchPanelServer::Serve();
            SoftFingerServer::Serve();  // the go actions' pointing hand
            return true;
        case StartupStep::UILoading:  // play starts when it closes
            // The returned panel is not looked at, so true means the opening was asked for, not
            // that the screen is there.
            UIManager::Instance().OpenUI<UILoading>(UILevel::PopUp);
            return true;
        case StartupStep::SDK:
            // The empty braces choose the overload that takes a result and pass an empty one, so
            // the back end's answer goes nowhere. That overload uses the back end made by the
            // manager's own Init().
            SDKManager::Instance().Init({});
            return true;
    }
    return false;
}

// Brings up one world manager per call. Apart from the map and customer cases, each case touches a
// single manager.
bool GameStartupSteps::CreateWorldManager(WorldManager manager) {
    switch (manager) {
        case WorldManager::PipelineManager_A:
            PipelineManager_A::Instance();
            return true;
        case WorldManager::PipelineManager:
            PipelineManager::Instance();
            return true;
        case WorldManager::MapManager: {
            // The map's building half lives on the map's own object.
            MapManager& map = MapManager::Instance();
            // Added only when absent, so running the step again does not put a second component on
            // the map. It has to be there before MapBuildings::Instance() is asked for below.
            if (!map.gameObject().GetComponent<MapBuildings>())
                map.gameObject().AddComponent<MapBuildings>();
            MapBuildings::Instance();
            return true;
        }
        case WorldManager::UnLockManager:
            UnLockManager::Instance();
            return true;
        case WorldManager::CounterManager:
            CounterManager::Instance();
            return true;
        case WorldManager::FoodStoreManager:
            FoodStoreManager::Instance();
            return true;
        case WorldManager::OfficeManager:
            OfficeManager::Instance();
            return true;
        case WorldManager::PrestigeManager:
            PrestigeManager::Instance();
            return true;
        case WorldManager::NPCManager:
            // The tasks have no case of their own in this switch, so this line is what brings them
            // up during world creation; it must stay ahead of the customers.
            TaskManager::Instance();  // counts the customers from the first one
            NPCManager::Instance();
            return true;
        case WorldManager::OFFLINEManager:
            OFFLINEManager::Instance();
            return true;
        case WorldManager::CarManager:
            CarManager::Instance();
            return true;
        case WorldManager::IncomeStats:
            IncomeStats::Instance();
            return true;
        case WorldManager::LottoStageManager:
            LottoStageManager::Instance();
            return true;
    }
    return false;
}

// Runs one step of the start of play. These steps mostly call into managers that
// CreateWorldManager has brought up, so they belong after it.
bool GameStartupSteps::RunPlayStartStep(PlayStartStep step) {
    switch (step) {
        case PlayStartStep::CarInit:
            CarManager::Instance().InitPark();
            return true;
        case PlayStartStep::MapLateInit:
            // Works on the component that the MapManager case attached to the map.
            MapBuildings::Instance().LateInit();
            return true;
        case PlayStartStep::Music:
            AudioManager::Instance().PlayMusic("YX_bgm");
            return true;
        case PlayStartStep::ProductionCatchUp:
            PipelineManager::Instance().UpdateMakeState();
            return true;
        case PlayStartStep::OfflineIncome:
            OFFLINEManager::Instance().InitOfflineIncome();
            return true;
        case PlayStartStep::OpenMainHud:
            // The two HUD steps below depend on this one. A HUD that failed to open still gives
            // true here and shows up as false from them.
            UIManager::Instance().OpenUI<UIMain>(UILevel::Common);
            return true;
        case PlayStartStep::HudOffers:
            // The lambda receives the open HUD by reference and runs inside WithHud, so nothing
            // holds on to it through the lambda afterwards.
            return WithHud([](UIMain& hud) { OfferSeams::StartOffers(hud); });
        case PlayStartStep::HudLateInit:
            return WithHud([](UIMain& hud) { hud.LataInit(); });
        case PlayStartStep::Guide:
            GuideManager::Instance();
            return true;
    }
    return false;
}

void GameStartupSteps::Serve() {
    // A local static is built on the first call and lives until the program ends, so the pointer
    // stored in the slot stays valid from one world to the next. Calling Serve again stores the
    // same address.
    static GameStartupSteps steps;  // holds nothing: one serves every world
    GameStartupSlot::Instance().served = &steps;
}

}  // namespace Mirvane
