#include "boot/StartGame.h"

#include "boot/GameStartupSteps.h"
#include "core/AudioManager.h"
#include "core/GameBoot.h"
#include "core/GameFrameOrder.h"
#include "desktop/DesktopControls.h"
#include "lotto/LottoTasks.h"
#include "platform/loaders/ParticleDrawing.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/World.h"
#include "world/CameraTasks.h"
#include "world/MainScene.h"

namespace Mirvane {

StartedGame StartGame(sw::World& world, const std::filesystem::path& saveDir) {
    StartedGame started;
    GameStartupSteps::Serve();  // before the start object runs start-up
    RegisterCameraTasks();
    RegisterLottoTasks();
    started.shop = LoadMainScene();
    started.walkable = sw::NavSystem::Instance().BuildFromScene();
    BootGame(world, saveDir);
    world.AddSystem(SlotOf(GameFrameSlot::AudioPump),
                    [] { AudioManager::Instance().backend().Pump(); });
    sw::InstallParticleDrawing(world);
    InstallDesktopControls();  // F11, M and the title; headless they find no window
    return started;
}

}  // namespace Mirvane
