#pragma once
// The game's event bus: one channel per EventID, synchronous and nesting (see EventSystem).
#include "core/EventID.h"
#include "platform/framework/EventSystem.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

using sw::EventArgs;

class EventManager : public sw::Singleton<EventManager> {
public:
    using Handler = sw::EventSystem::Handler;
    using Registration = sw::EventSystem::Registration;

    Registration Register(EventID id, Handler handler) {
        return bus_.Register(id, std::move(handler));
    }
    void UnRegister(const Registration& registration) { bus_.UnRegister(registration); }
    void UnRegister(EventID id) { bus_.UnRegister(id); }
    void UnRegisterAll() { bus_.UnRegisterAll(); }
    void Send(EventID id, const EventArgs& param = {}) { bus_.Send(id, param); }
    // A string-keyed channel beside the enum one; the game itself sends nothing on it.
    void Send(const std::string& key, const EventArgs& param = {}) { bus_.Send(key, param); }
    size_t HandlerCount(EventID id) const { return bus_.HandlerCount(static_cast<int>(id)); }

private:
    sw::EventSystem bus_;
};

}  // namespace Mirvane
