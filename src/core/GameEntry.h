#pragma once
// The component on the start scene's root: starts the game when it is made, and the registry
// every other part of the game reaches the services through.
//
// Start-up, in this fixed order (each step may rely on the ones before it):
//   1. the target frame rate (60);
//   2. the data folder (opened by the application before the scene exists);
//   3. the built-in services: Util, ConfigManager, GameManager, GameDataManager, EventManager,
//      LocalizationManager, UIManager, PoolManager, AudioManager, DataManager;
//   4. the custom services: the advertising service, the sprite atlases, the research manager;
//   5. the device rating and the quality settings;
//   6. GameStart: unfinished tutorials reset their keys, the loading panel opens, and
//      GameManager.Launcher creates the world managers.
// The services of steps 3, 4 and 6 that live outside the core are done by the served
// GameStartup (core/GameStartup.h, served by the boot), in that order; the ones it does not do
// are logged. When no loading panel opens, the play start (RunPlayStart) runs right after
// Launcher.
#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LocalizationManager.h"
#include "core/PoolManager.h"
#include "core/Util.h"
#include "platform/scene/Component.h"

namespace Mirvane {

class GameEntry : public sw::Component {
public:
    static constexpr int kTargetFrameRate = 60;

    // The registry.
    static Util& GetUtil() { return Util::Instance(); }
    static ConfigManager& Config() { return ConfigManager::Instance(); }
    static GameManager& GM() { return GameManager::Instance(); }
    static GameDataManager& GameData() { return GameDataManager::Instance(); }
    static EventManager& Event() { return EventManager::Instance(); }
    static LocalizationManager& Localization() { return LocalizationManager::Instance(); }
    static PoolManager& Pool() { return PoolManager::Instance(); }
    static AudioManager& Audio() { return AudioManager::Instance(); }
    static DataManager& Data() { return DataManager::Instance(); }

    // Step 6's resets: wipes every key while the first tutorial is unfinished, and clears the
    // flags of the later tutorials that were not finished.
    static void GameStart();
    static int targetFrameRate() { return targetFrameRate_; }

protected:
    void Awake() override;

private:
    static inline int targetFrameRate_ = 0;
};

}  // namespace Mirvane
