#pragma once
// A behaviour attached to a GameObject. The world calls the lifecycle in this order:
// Awake (once, when the object is first active) → OnEnable → Start (once, before the first
// Update) → FixedUpdate / Update / LateUpdate each frame → OnDisable → OnDestroy.
#include "platform/scene/Object.h"

namespace sw {

class GameObject;
class Transform;
class World;
struct Routine;
class RoutineHandle;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    GameObject* gameObjectOrNull() const { return gameObject_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component: it stops when the component is destroyed or
    // its object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines();

protected:
    Component() = default;

    // Runs as soon as the component is on its object, before Awake, whether or not the object
    // is active (single instances claim their slot here).
    virtual void OnAttached() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    int behaviourIndex_ = -1;     // slot in the world's update list
    int routineCount_ = 0;
    friend class RoutineScheduler;
};

}  // namespace sw
