/*
 * Ties event subscriptions to a component's lifetime: the constructor registers one callback per
 * event id and the destructor takes them back. Dispatch stands between the bus and the virtual
 * DoEvent and applies the activity check.
 */
#include "core/Component_Ex.h"

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"

namespace Mirvane {

Component_Ex::Component_Ex() {
    const int length = GameManager::Instance().EventLength();
    // EventLength must not exceed the entries of the enum's name table, which the loop indexes
    // directly.
    _events.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        _events.push_back(EnumNames<EventID>::kEntries[i].value);
    EventManager& bus = EventManager::Instance();
    registrations_.reserve(_events.size());
    // The callbacks capture this, so they must not outlive the component.
    for (EventID id : _events)
        registrations_.push_back(
            bus.Register(id, [this](int key, const EventArgs& param) { Dispatch(key, param); }));
}

Component_Ex::~Component_Ex() {
    // The bus goes with the world; only unregister while it is still there.
    if (!EventManager::HasInstance())
        return;
    EventManager& bus = EventManager::Instance();
    for (const auto& r : registrations_)
        bus.UnRegister(r);
}

void Component_Ex::Dispatch(int key, const EventArgs& param) {
    if (gameObject().activeInHierarchy())
        DoEvent(static_cast<EventID>(key), param);
}

void Component_Ex::DoEvent(EventID, const EventArgs&) {}

}  // namespace Mirvane
