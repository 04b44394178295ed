/*
 * Holds a body's settings and forwards them to the Bullet body kept by the Collider. Body() looks
 * that body up on each call, so setters may be called before it exists. Mass, gravity and
 * kinematic changes go through Reattach, which has PhysicsWorld rebuild the collider, while
 * damping, velocities and forces act on the live body directly.
 */
#include "platform/physics/RigidBody.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace sw {

using bullet::FromBt;
using bullet::ToBt;

SW_REGISTER_COMPONENT(RigidBody);

// Null while there is no collider or it has no object, and also when upcast finds that the object
// is not a rigid body, so callers must test the result.
btRigidBody* RigidBody::Body() const {
    return collider_ && collider_->object_ ? btRigidBody::upcast(collider_->object_.get())
                                           : nullptr;
}

void RigidBody::OnEnable() {
    Reattach();
}

void RigidBody::OnDisable() {
    // Reattach reaches for PhysicsWorld::Instance(), so it is skipped once there is no world.
    if (PhysicsWorld::HasInstance())
        Reattach();
}

void RigidBody::Reattach() {
    // While collider_ is still null, the Collider is looked up on the game object.
    Collider* target = collider_ ? collider_ : gameObject().GetComponent<Collider>();
    if (target && target->inWorld_)
        PhysicsWorld::Instance().Rebuild(*target);
}

void RigidBody::SetMass(float kilograms) {
    // Bullet treats zero mass as static, so SetMass(0) stores 0.0001 instead.
    mass_ = std::max(kilograms, 1e-4f);
    Reattach();
}

void RigidBody::SetUseGravity(bool on) {
    if (useGravity_ == on)
        return;
    useGravity_ = on;
    Reattach();
}

void RigidBody::SetKinematic(bool on) {
    if (isKinematic_ == on)
        return;
    isKinematic_ = on;
    Reattach();
}

void RigidBody::SetLinearDamping(float damping) {
    linearDamping_ = std::clamp(damping, 0.0f, 1.0f);
    // Bullet sets both dampings in one call, so the other value is passed along unchanged.
    if (btRigidBody* body = Body())
        body->setDamping(linearDamping_, angularDamping_);
}

void RigidBody::SetAngularDamping(float damping) {
    angularDamping_ = std::clamp(damping, 0.0f, 1.0f);
    if (btRigidBody* body = Body())
        body->setDamping(linearDamping_, angularDamping_);
}

Vector3 RigidBody::velocity() const {
    const btRigidBody* body = Body();
    return body ? FromBt(body->getLinearVelocity()) : pendingVelocity_;
}

void RigidBody::SetVelocity(Vector3 velocity) {
    pendingVelocity_ = velocity;
    if (btRigidBody* body = Body()) {
        body->setLinearVelocity(ToBt(velocity));
        // Bullet does not move a sleeping body, so it is woken for the new velocity to show.
        body->activate(true);
    }
}

Vector3 RigidBody::angularVelocity() const {
    const btRigidBody* body = Body();
    return body ? FromBt(body->getAngularVelocity()) : Vector3{};
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
    if (btRigidBody* body = Body()) {
        body->setAngularVelocity(ToBt(velocity));
        body->activate(true);
    }
}

void RigidBody::AddImpulse(Vector3 impulse) {
    btRigidBody* body = Body();
    if (!body || isKinematic_)
        return;
    body->applyCentralImpulse(ToBt(impulse));
    body->activate(true);
}

void RigidBody::AddForce(Vector3 force) {
    btRigidBody* body = Body();
    if (!body || isKinematic_)
        return;
    body->applyCentralForce(ToBt(force));
    body->activate(true);
}

bool RigidBody::IsSleeping() const {
    const btRigidBody* body = Body();
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    if (btRigidBody* body = Body())
        body->activate(true);
}

}  // namespace sw
