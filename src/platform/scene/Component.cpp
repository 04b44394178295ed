/*
 * Connects a component to its object and, through it, to the world, which runs the enable
 * callbacks and the coroutines.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace sw {

Transform& Component::transform() const {
    return gameObject_->transform();
}
World& Component::world() const {
    return gameObject_->world();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

// The flag changes first, so callbacks already see the new state. On an inactive object only the
// flag changes.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy())
        return;
    if (enabled && !enabledCalled_)
        world().OnEnabled(*this);
    else if (!enabled && enabledCalled_)
        world().OnDisabled(*this);
}

// Checks the object, not enabled_, so a disabled component can still start routines. A refusal
// returns an empty handle.
RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        log::Warning("routine not started: " +
                     (gameObject_ ? gameObject_->name() : std::string("a detached component")) +
                     " is inactive");
        return {};
    }
    return world().routines().Start(std::move(routine), this);
}

// Needs an attached component, since world() follows gameObject_ unchecked.
void Component::StopAllCoroutines() {
    world().routines().StopOwnedBy(this);
}

}  // namespace sw
