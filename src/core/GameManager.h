#pragma once
// Counts the global events and creates the world managers.
#include "platform/scene/Singleton.h"

namespace Mirvane {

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
