/*
 * Walks the step tables of core/GameStartup.h from front to back, so array order is run order; a
 * step that answers false does not stop the rest.
 */
#include "core/GameManager.h"

#include "core/EventID.h"
#include "core/GameStartup.h"
#include "platform/base/Log.h"

namespace Mirvane {

void GameManager::Init() {
    eventLength_ = EnumCount<EventID>();
}

void GameManager::Launcher() {
    for (const NamedStep<WorldManager>& manager : kWorldManagers)
        CreateWorldManager(manager.step);
    sw::log::Info("world managers created");
}

void RunPlayStart() {
    for (const NamedStep<PlayStartStep>& step : kPlayStartSteps)
        RunPlayStartStep(step.step);
    sw::log::Info("play started");
}

}  // namespace Mirvane
