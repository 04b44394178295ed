/*
 * Keeps a game object's components in step with whether the object is active in the hierarchy.
 * Attach takes ownership of a component and, on an active object, wakes and enables it at once.
 * Otherwise that waits for RefreshActive, which SetActive calls here and which passes a change on
 * to the children after the object's own components. Callbacks can change the same flags midway,
 * so both paths test them again after each call.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace sw {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {
    ++world_.objectCount_;
}

GameObject::~GameObject() {
    --world_.objectCount_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    c->OnAttached();
    if (!activeInHierarchy_)
        return;  // Awake waits until the object is first active
    c->awoken_ = true;
    c->Awake();
    // Awake may have disabled the component, switched the object off, or toggled it so that
    // enabling already happened.
    if (c->enabled_ && activeInHierarchy_ && !c->enabledCalled_)
        world_.OnEnabled(*c);
}

void GameObject::RemoveComponent(Component* component) {
    std::erase_if(components_, [&](const auto& c) { return c.get() == component; });
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    Transform* p = transform_.parent();
    RefreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // An unchanged state ends the walk for the whole subtree: a child switched off itself stays
    // off when its parent turns on.
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    if (!now)
        ++deactivations_;

    // Callbacks may add components or children; walk a snapshot.
    std::vector<Handle<Component>> snapshot;
    for (const auto& c : components_)
        snapshot.emplace_back(c.get());
    for (auto& h : snapshot) {
        Component* c = h.Get();
        if (!c || c->IsDestroying())
            continue;
        if (now) {
            if (!activeInHierarchy_)
                break;  // an earlier callback switched us off again
            if (!c->awoken_) {
                // Set before the call, so a nested refresh from inside Awake can't wake it twice.
                c->awoken_ = true;
                c->Awake();
            }
            if (c->enabled_ && activeInHierarchy_ && !c->enabledCalled_)
                world_.OnEnabled(*c);
        } else {
            if (c->enabledCalled_)
                world_.OnDisabled(*c);
            world_.routines().StopOwnedBy(c);
        }
    }
    std::vector<Handle<GameObject>> children;
    for (int i = 0; i < transform_.childCount(); ++i)
        children.emplace_back(&transform_.GetChild(i)->gameObject());
    // Passes the current flag, not now, since a callback may have flipped it.
    for (auto& h : children)
        if (GameObject* g = h.Get())
            g->RefreshActive(activeInHierarchy_);
}

}  // namespace sw
