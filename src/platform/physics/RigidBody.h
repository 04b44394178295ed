#pragma once
// A moving body. It drives the Collider on its own object (a RigidBody without one does
// nothing). Dynamic bodies are moved by the physics step and write their object's transform;
// kinematic bodies follow the transform, pushing dynamic bodies out of their way. Moving a
// dynamic body's transform from a script teleports it (its velocity is kept).
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

class btRigidBody;

namespace sw {

class Collider;

class RigidBody : public Component {
public:
    float mass() const { return mass_; }
    void SetMass(float kilograms);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool on);
    float linearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void SetAngularDamping(float damping);

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(Vector3 velocity);
    // Changes the velocity by impulse / mass at once (a kick). Kinematic bodies ignore it.
    void AddImpulse(Vector3 impulse);
    // Pushes with a force over the next physics step.
    void AddForce(Vector3 force);
    // Bodies at rest stop being simulated until something touches them.
    bool IsSleeping() const;
    void WakeUp();

    Collider* collider() const { return collider_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    btRigidBody* Body() const;
    // The collider rebuilds itself as this body (or as a static collider again).
    void Reattach();

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    Vector3 pendingVelocity_{};  // set before the body exists
    Collider* collider_ = nullptr;
};

}  // namespace sw
