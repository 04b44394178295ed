#pragma once
// The start-up steps of the whole game: the boot names every part of it, so it is the one place
// that creates the managers outside the core and runs their play-start steps. The core keeps
// the order and logs the steps answered false, which belong to parts not built yet.
#include "core/GameStartup.h"

namespace Mirvane {

class GameStartupSteps final : public GameStartup {
public:
    bool RunStartupStep(StartupStep step) override;
    bool CreateWorldManager(WorldManager manager) override;
    bool RunPlayStartStep(PlayStartStep step) override;

    // Serves the game's steps in the current world; a new world starts without them, so each
    // is served before its start object is made (StartGame does).
    static void Serve();
};

}  // namespace Mirvane
