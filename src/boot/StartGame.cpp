/*
 * Takes a world through one fixed sequence: the start-up steps and registrations, then the scene
 * and the navmesh built from it, then the boot, and last the per-frame systems and the desktop
 * keys. A scene that does not load or a navmesh that is not built does not stop the sequence; both
 * outcomes are only reported in the result, so the caller must look at them.
 */
#include "boot/StartGame.h"

#include "boot/GameStartupSteps.h"
#include "core/AudioManager.h"
#include "core/GameBoot.h"
#include "core/GameFrameOrder.h"
#include "desktop/DesktopControls.h"
#include "factoryui/FactoryGuideOperations.h"
#include "foodpanel/FoodGuideOperations.h"
#include "lotto/LottoGuideOperations.h"
#include "lotto/LottoTasks.h"
#include "map/MapGuideOperations.h"
#include "officepanels/OfficeGuideOperations.h"
#include "platform/loaders/ParticleDrawing.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/World.h"
#include "researchpanels/ResearchGuideOperations.h"
#include "tasks/TaskGuideOperations.h"
#include "ui/HudGuideOperations.h"
#include "world/CameraTasks.h"
#include "world/MainScene.h"

namespace Mirvane {

StartedGame StartGame(sw::World& world, const std::filesystem::path& saveDir) {
    StartedGame started;
    GameStartupSteps::Serve();  // before the start object runs start-up
    RegisterCameraTasks();
    RegisterLottoTasks();
    // The presses the tutorial's fingers make, each library's own.
    RegisterHudGuideOperations();
    RegisterFactoryGuideOperations();
    RegisterFoodGuideOperations();
    RegisterMapGuideOperations();
    RegisterTaskGuideOperations();
    RegisterLottoGuideOperations();
    RegisterOfficeGuideOperations();
    RegisterResearchGuideOperations();
    started.shop = LoadMainScene();
    // Reads the scene, so it has to come after LoadMainScene.
    started.walkable = sw::NavSystem::Instance().BuildFromScene();
    BootGame(world, saveDir);
    // The lambda asks for backend() on each run instead of keeping a reference, which also lets a
    // device opened on the worker thread take over once it is ready.
    world.AddSystem(SlotOf(GameFrameSlot::AudioPump),
                    [] { AudioManager::Instance().backend().Pump(); });
    sw::InstallParticleDrawing(world);
    InstallDesktopControls();  // F11, M and the title; headless they find no window
    return started;
}

}  // namespace Mirvane
