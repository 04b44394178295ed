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
    std::function<void()> createPipelineManager;
    static LauncherHooks& Get();
};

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
