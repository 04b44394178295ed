/*
 * Links timers to the objects that own them and passes calls on a Timer handle to the manager. A
 * handle holds no timer state, so each call looks up the manager anew and does nothing, or answers
 * false or 0, when its world has none.
 */
#include "platform/timer/Timer.h"

#include "platform/scene/GameObject.h"
#include "platform/timer/TimerManager.h"

namespace sw::timer {

// A null pointer leaves the owner unset, and the timer then runs without one.
Owner::Owner(Component* component)
    : component_(component),
      deactivations_(component && component->gameObjectOrNull()
                         ? component->gameObject().deactivationCount()
                         : 0),
      set_(component != nullptr) {}

Owner::Owner(GameObject* object)
    : object_(object),
      deactivations_(object ? object->deactivationCount() : 0),
      set_(object != nullptr) {}

// A component owner leaves object_ empty, so the game object is taken from the component. If the
// count was 2 at the start and the object went off and on again, it is now 3 and the owner no
// longer counts as live.
bool Owner::IsLive() const {
    const GameObject* object = object_.Get();
    if (const Component* c = component_.Get()) {
        if (c->IsDestroying())
            return false;
        object = &c->gameObject();
    }
    // Switched off since the timer started counts even when it is back on again by now.
    return object && !object->IsDestroying() && object->activeInHierarchy() &&
           object->deactivationCount() == deactivations_;
}

bool Timer::IsActive() const {
    TimerManager* m = TimerManager::For(*this);
    return m && m->IsActive(*this);
}

bool Timer::IsPaused() const {
    TimerManager* m = TimerManager::For(*this);
    return m && m->IsPaused(*this);
}

void Timer::Cancel() {
    if (TimerManager* m = TimerManager::For(*this))
        m->Cancel(*this);
}

void Timer::Pause() {
    if (TimerManager* m = TimerManager::For(*this))
        m->SetPaused(*this, true);
}

void Timer::Resume() {
    if (TimerManager* m = TimerManager::For(*this))
        m->SetPaused(*this, false);
}

double Timer::Elapsed() const {
    TimerManager* m = TimerManager::For(*this);
    return m ? m->Elapsed(*this) : 0;
}

double Timer::Remaining() const {
    TimerManager* m = TimerManager::For(*this);
    return m ? m->Remaining(*this) : 0;
}

Timer Start(Settings settings) {
    return TimerManager::Instance().Start(std::move(settings));
}

Timer After(double seconds, std::function<void()> action, TimeMode time, Owner owner) {
    return Start({.duration = seconds,
                  .time = time,
                  .owner = std::move(owner),
                  .onComplete = std::move(action)});
}

}  // namespace sw::timer
