#pragma once
// Counts the global events and creates the world managers.
#include <functional>

#include "platform/scene/Singleton.h"

namespace Mirvane {

// World managers that live outside the core join Launcher through these slots, one each, filled
// in by the part of the game that owns the manager (the core cannot name them). Launcher logs
// the ones still missing.
struct LauncherHooks {
    std::function<void()> createLineAnimation;  // PipelineManager_A, the factory floor
    std::function<void()> createLottoStage;     // LottoStageManager
    std::function<void()> createPipelineManager;
    std::function<void()> createMap;        // MapManager's building rules
    std::function<void()> createUnLock;     // UnLockManager
    std::function<void()> createCounter;    // CounterManager
    std::function<void()> createFoodStore;  // FoodStoreManager
    std::function<void()> createOffice;     // OfficeManager
    std::function<void()> createPrestige;   // PrestigeManager
    std::function<void()> createNpc;        // NPCManager
    std::function<void()> createOffline;    // OFFLINEManager
    std::function<void()> createCar;        // CarManager
    static LauncherHooks& Get();
};

// The play start, run once the loading panel closes (and, until that panel exists, right after
// Launcher): each step is filled by the part of the game that owns it, and run in this order.
struct PlayStartHooks {
    std::function<void()> openMainHud;
    std::function<void()> offlineIncome;
    std::function<void()> carInit;  // CarManager.Init: the car park and the car stream
    std::function<void()> hudOffers;
    std::function<void()> mapLateInit;  // MapManager.LateInit: car-park blockers, desks
    std::function<void()> guide;
    std::function<void()> music;
    std::function<void()> productionCatchUp;  // PipelineManager.UpdateMakeState
    std::function<void()> hudLateInit;
    static PlayStartHooks& Get();
};

// Runs the play start's steps in order; the missing ones are logged.
void RunPlayStart();

class GameManager : public sw::SingletonComponent<GameManager> {
public:
    // The number of EventID members; event-aware components size their subscriptions with it.
    int EventLength() const { return eventLength_; }

    // Creates the world managers in their fixed order and stores each in its registry slot.
    void Launcher();

protected:
    void Init() override;

private:
    int eventLength_ = 0;
};

}  // namespace Mirvane
