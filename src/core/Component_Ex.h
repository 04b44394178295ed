#pragma once
// Base of the game's event-aware components: subscribes to every EventID when created and hands
// each event to DoEvent while its object is active in the hierarchy. Inactive objects simply
// miss events; they do not catch up later.
#include <vector>

#include "core/EventManager.h"
#include "platform/scene/Component.h"

namespace Mirvane {

class Component_Ex : public sw::Component {
public:
    Component_Ex();
    ~Component_Ex() override;

    // Subclasses call the base first, then switch on the events they handle.
    virtual void DoEvent(EventID eventID, const EventArgs& param);

protected:
    std::vector<EventID> _events;

private:
    void Dispatch(int key, const EventArgs& param);
    std::vector<EventManager::Registration> registrations_;
};

}  // namespace Mirvane
