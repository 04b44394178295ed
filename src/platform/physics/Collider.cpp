/*
 * Holds a collider's settings and passes changes on to its Bullet object. Enabling and disabling
 * add it to PhysicsWorld and take it out. Settings changed outside the world only land in the
 * fields, where the object built on joining finds them. Surface values go straight into a live
 * object, a new size or trigger state has it rebuilt through ShapeChanged, and a new centre waits
 * for the next sync.
 */
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace sw {

SW_REGISTER_COMPONENT(BoxCollider);
SW_REGISTER_COMPONENT(SphereCollider);

Collider::Collider() = default;
Collider::~Collider() = default;

int Collider::layer() const {
    return gameObject().layer();
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    // The physics world can be gone before this collider; its destructor has then already removed
    // it.
    if (PhysicsWorld::HasInstance())
        PhysicsWorld::Instance().Remove(*this);
}

void Collider::ShapeChanged() {
    if (inWorld_)
        PhysicsWorld::Instance().Rebuild(*this);
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    syncedVersion_ = ~uint64_t{0};  // placed again at the next sync
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger)
        return;
    isTrigger_ = trigger;
    // Leaving trigger mode drops the list without exit events, since UpdateTriggers skips anything
    // that is not a trigger. Entering it stamps the current step, so Watch finds nothing until a
    // step has run.
    if (!trigger)
        overlapping_.clear();
    else if (inWorld_)
        triggerSinceStep_ = PhysicsWorld::Instance().steps_;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    if (object_)
        object_->setFriction(friction);
}

void Collider::SetRestitution(float restitution) {
    restitution_ = restitution;
    if (object_)
        object_->setRestitution(restitution);
}

void Collider::SetRollingFriction(float friction) {
    rollingFriction_ = friction;
    if (object_)
        object_->setRollingFriction(friction);
}

int Collider::AddTriggerListener(std::string tag, TriggerCallback onEnter, TriggerCallback onExit) {
    StartWatching();
    const int id = nextListenerId_++;
    listeners_.push_back({id, std::move(tag), std::move(onEnter), std::move(onExit)});
    return id;
}

void Collider::RemoveTriggerListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

const std::vector<Handle<Collider>>& Collider::overlapping() {
    StartWatching();
    return overlapping_;
}

void Collider::StartWatching() {
    if (watched_)
        return;
    // Watch returns at once when watched_ is set, so the flag may be set here only after this
    // call.
    if (inWorld_)
        PhysicsWorld::Instance().Watch(*this);
    watched_ = true;  // out of the world it has nothing inside yet
}

// Shapes --------------------------------------------------------------------------------------

void BoxCollider::SetSize(Vector3 size) {
    size_ = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape() const {
    // Bullet takes half extents: a size of (1, 2, 4) becomes (0.5, 1, 2).
    return std::make_unique<btBoxShape>(btVector3(size_.x, size_.y, size_.z) * 0.5f);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape() const {
    return std::make_unique<btSphereShape>(radius_);
}

Vector3 SphereCollider::ShapeScale(Vector3 lossyScale) const {
    // The largest axis wins, whatever its sign: a scale of (1, -3, 2) gives 3 on each axis.
    const float s =
        std::max({std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)});
    return {s, s, s};
}

}  // namespace sw
