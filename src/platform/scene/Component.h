#pragma once
// A behaviour attached to a GameObject. The world calls the lifecycle in this order:
// Awake (once, when the object is first active) → OnEnable → Start (once, before the first
// Update) → FixedUpdate / Update / LateUpdate each frame → OnDisable → OnDestroy.
#include <array>
#include <cstdint>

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
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    // The calls the world makes every fixed step and frame, each from a list of its own.
    enum FrameCall : uint8_t { kFixedUpdateCall, kUpdateCall, kLateUpdateCall, kFrameCalls };
    // A class that leaves a call alone reaches its empty default here, which takes the component
    // off that call's list for good: most components on the floor have nothing to do per frame.
    // Private, so an override cannot reach a default (and lose its place) by calling its base.
    virtual void FixedUpdate() { LeftAlone(kFixedUpdateCall); }
    virtual void Update() { LeftAlone(kUpdateCall); }
    virtual void LateUpdate() { LeftAlone(kLateUpdateCall); }
    void LeftAlone(FrameCall call) { leftAlone_ |= static_cast<uint8_t>(1u << call); }
    bool LeavesAlone(int call) const { return (leftAlone_ >> call) & 1u; }

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    uint8_t leftAlone_ = 0;       // FrameCall bits of the calls its class leaves alone
    std::array<int, kFrameCalls> callSlot_{-1, -1, -1};  // places in the world's call lists
    int routineCount_ = 0;
    friend class RoutineScheduler;
};

}  // namespace sw
