#pragma once
// Counts the global events and creates the world managers.
#include "platform/scene/Singleton.h"

namespace Mirvane {

// The play start, run once the loading panel closes (and, while there is no loading panel, right
// after Launcher): the steps of core/GameStartup.h's PlayStartStep, in that order, each done by
// the served GameStartup; the ones not done are logged.
void RunPlayStart();

class GameManager : public sw::SingletonComponent<GameManager> {
public:
    // The number of EventID members; event-aware components size their subscriptions with it.
    int EventLength() const { return eventLength_; }

    // Creates the world managers in their fixed order (core/GameStartup.h's WorldManager), each
    // by the served GameStartup; the ones it does not create are logged.
    void Launcher();

protected:
    void Init() override;

private:
    int eventLength_ = 0;
};

}  // namespace Mirvane
