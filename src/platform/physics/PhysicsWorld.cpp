/*
 * Keeps Bullet's objects and the scene's transforms in step. Colliders join through Add, which
 * builds a shape and a Bullet object from their settings; changes Bullet cannot take in place go
 * through Rebuild. Step copies changed transforms in, advances Bullet, copies active dynamic
 * bodies back out and then reports triggers. The transform version stored on each collider tells
 * outside moves from those written here, and staticEpoch_ tells still triggers when their
 * remembered neighbours are out of date.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBullet.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"

namespace sw {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// Bullet's transform carries no scale, so the centre is scaled here before it is rotated and
// added. An unrotated object at (3, 0, 0) with centre (0, 1, 0) and scale 2 puts the shape at (3,
// 2, 0). SyncOut undoes this same offset, so the two must change together.
btTransform PlacementOf(const Collider& collider, Vector3 scale) {
    const Transform& t = collider.transform();
    const Quaternion rotation = t.rotation();
    const Vector3 offset = rotation * Vector3::Scale(collider.center(), scale);
    return btTransform(ToBt(rotation), ToBt(t.position() + offset));
}

// The tolerance keeps tiny rounding differences in a scale from causing a full rebuild.
bool SameScale(Vector3 a, Vector3 b) {
    return Vector3::ApproxEqual(a, b, 1e-5f);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
    layerMasks_.fill(kAllLayers);
    // Static colliders are refreshed one by one when their objects move.
    bullet_->world.setForceUpdateAllAabbs(false);
    bullet_->world.setGravity(ToBt(gravity_));
}

void PhysicsWorld::Init() {
    world_ = &World::Current();
    systemId_ = world_->AddSystem(FrameSlot::PhysicsStep, [this] { Step(Time::kFixedDeltaTime); });
}

// Remove erases from colliders_, so the loop takes the last one afresh each time instead of
// iterating. Colliders that live longer are left with inWorld_ false and no pointers into Bullet.
// world_ is null if Init never ran.
PhysicsWorld::~PhysicsWorld() {
    while (!colliders_.empty())
        Remove(*colliders_.back());
    if (world_)
        world_->RemoveSystem(systemId_);
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    gravity_ = gravity;
    bullet_->world.setGravity(ToBt(gravity));
}

// Layers ---------------------------------------------------------------------------------------

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kPhysicsLayerCount || b >= kPhysicsLayerCount)
        return;
    // Both layers' masks change, since Bullet needs agreement from both sides. Parting layers 3
    // and 5 clears bit 5 in the mask of 3 and bit 3 in the mask of 5.
    auto set = [&](int layer, int other) {
        LayerMask& mask = layerMasks_[static_cast<size_t>(layer)];
        mask = collide ? (mask | LayerBit(other)) : (mask & ~LayerBit(other));
    };
    set(a, b);
    set(b, a);
    // Bullet keeps the mask each object was added with, so a changed matrix reaches existing
    // colliders only by adding them again.
    ApplyLayerMatrix();
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return (CollisionMask(a) & LayerBit(b)) != 0;
}

LayerMask PhysicsWorld::CollisionMask(int layer) const {
    return layer >= 0 && layer < kPhysicsLayerCount ? layerMasks_[static_cast<size_t>(layer)] : 0;
}

void PhysicsWorld::ApplyLayerMatrix() {
    // Rare (set-up time): re-adding every collider also drops pairs that no longer touch.
    for (Collider* collider : colliders_)
        Rebuild(*collider);
}

// Colliders joining and leaving ---------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    // Still triggers must look again, or they would miss a static collider that joins beside them.
    ++staticEpoch_;
    CreateObject(collider);
    collider.inWorld_ = true;
    collider.triggerSinceStep_ = steps_;
    colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider.inWorld_)
        return;
    // Without this a still trigger would go on listing a collider that was switched off, because
    // its handle stays valid.
    ++staticEpoch_;
    // Triggers that held it see it leave at the next step (it may be recycled, not destroyed).
    for (Collider* trigger : colliders_) {
        if (trigger == &collider || !trigger->isTrigger_)
            continue;
        auto it = std::find(trigger->overlapping_.begin(), trigger->overlapping_.end(),
                            Handle<Collider>(&collider));
        if (it == trigger->overlapping_.end())
            continue;
        trigger->overlapping_.erase(it);
        bullet_->pendingExits.push_back({trigger, &collider});
    }
    // A leaving trigger forgets its contents without exit events of its own.
    collider.overlapping_.clear();
    DestroyObject(collider);
    collider.inWorld_ = false;
    std::erase(colliders_, &collider);
}

void PhysicsWorld::Rebuild(Collider& collider) {
    ++staticEpoch_;  // it may become still, or stop being so
    Vector3 linear{}, angular{};
    // Read before DestroyObject frees the body. CreateObject itself hands on only linear velocity,
    // so a spinning body would stop turning without this.
    if (auto* body = collider.object_ ? btRigidBody::upcast(collider.object_.get()) : nullptr) {
        linear = FromBt(body->getLinearVelocity());
        angular = FromBt(body->getAngularVelocity());
    }
    DestroyObject(collider);
    CreateObject(collider);
    if (auto* body = btRigidBody::upcast(collider.object_.get());
        body && !collider.body_->isKinematic_) {
        body->setLinearVelocity(ToBt(linear));
        body->setAngularVelocity(ToBt(angular));
    }
}

// Needs the collider to have no Bullet object yet. An active RigidBody on the same object makes it
// a btRigidBody and links the two both ways; otherwise it becomes a plain static object with body_
// left null. Other methods rely on this pairing when they upcast object_ and then use body_.
void PhysicsWorld::CreateObject(Collider& collider) {
    Transform& t = collider.transform();
    const Vector3 scale = collider.ShapeScale(t.lossyScale());
    collider.shape_ = collider.MakeShape();
    collider.shape_->setLocalScaling(
        ToBt({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}));
    const btTransform placement = PlacementOf(collider, scale);
    const int layer = std::clamp(collider.layer(), 0, kPhysicsLayerCount - 1);
    const auto group = static_cast<int>(LayerBit(layer));
    const auto mask = static_cast<int>(layerMasks_[static_cast<size_t>(layer)]);
    const int trigger = collider.isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;

    RigidBody* rb = collider.gameObject().GetComponent<RigidBody>();
    if (rb && rb->isActiveAndEnabled()) {
        // Zero mass is Bullet's mark for a body that forces cannot move; its inertia stays zero as
        // well.
        const float mass = rb->isKinematic_ ? 0.0f : rb->mass_;
        btVector3 inertia(0, 0, 0);
        if (mass > 0)
            collider.shape_->calculateLocalInertia(mass, inertia);
        // No motion state is given: SyncIn and SyncOut carry the transforms instead.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, collider.shape_.get(),
                                                      inertia);
        info.m_startWorldTransform = placement;
        info.m_friction = collider.friction_;
        info.m_restitution = collider.restitution_;
        info.m_rollingFriction = collider.rollingFriction_;
        info.m_linearDamping = rb->linearDamping_;
        info.m_angularDamping = rb->angularDamping_;
        auto body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(&collider);
        int flags = body->getCollisionFlags() | trigger;
        if (rb->isKinematic_) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            // Set before the body is added, because a body in this state ignores later requests to
            // put it to sleep.
            body->setActivationState(DISABLE_DEACTIVATION);
        } else {
            // Small fast balls would pass through thin walls in one step without this.
            btVector3 centre;
            btScalar radius = 0;
            collider.shape_->getBoundingSphere(centre, radius);
            // Both lengths follow the bounding radius: at radius 1, a body that moves more than
            // 0.5 in one step is swept along its path as a sphere of radius 0.4.
            body->setCcdMotionThreshold(radius * 0.5f);
            body->setCcdSweptSphereRadius(radius * 0.4f);
        }
        body->setCollisionFlags(flags);
        // The flag has to be there before addRigidBody, which otherwise gives the body the world's
        // gravity. It also keeps later SetGravity calls away from this body.
        if (!rb->useGravity_)
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        bullet_->world.addRigidBody(body.get(), group, mask);
        if (!rb->useGravity_)
            body->setGravity(btVector3(0, 0, 0));
        if (!rb->isKinematic_)
            body->setLinearVelocity(ToBt(rb->pendingVelocity_));
        collider.body_ = rb;
        rb->collider_ = &collider;
        collider.object_ = std::move(body);
    } else {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(collider.shape_.get());
        object->setWorldTransform(placement);
        object->setFriction(collider.friction_);
        object->setRestitution(collider.restitution_);
        object->setRollingFriction(collider.rollingFriction_);
        object->setCollisionFlags(object->getCollisionFlags() |
                                  btCollisionObject::CF_STATIC_OBJECT | trigger);
        object->setUserPointer(&collider);
        bullet_->world.addCollisionObject(object.get(), group, mask);
        collider.object_ = std::move(object);
    }
    collider.syncedVersion_ = t.version();
    collider.syncedScale_ = scale;
    // The layer is stored as the object has it, not clamped; otherwise a layer out of range would
    // look changed at every sync and be rebuilt each time.
    collider.syncedLayer_ = collider.layer();
}

void PhysicsWorld::DestroyObject(Collider& collider) {
    if (!collider.object_)
        return;
    if (auto* body = btRigidBody::upcast(collider.object_.get())) {
        if (collider.body_) {
            // Kept on the RigidBody, so that the next dynamic body CreateObject makes for it can
            // start with this velocity.
            collider.body_->pendingVelocity_ = FromBt(body->getLinearVelocity());
            collider.body_->collider_ = nullptr;
        }
        bullet_->world.removeRigidBody(body);
    } else {
        bullet_->world.removeCollisionObject(collider.object_.get());
    }
    collider.body_ = nullptr;
    // The object points at the shape without owning it, so it goes first, and only after it has
    // left Bullet's world.
    collider.object_.reset();
    collider.shape_.reset();
}

// Stepping -------------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    for (size_t i = 0; i < colliders_.size(); ++i)
        SyncIn(*colliders_[i]);
}

void PhysicsWorld::SyncIn(Collider& collider) {
    Transform& t = collider.transform();
    // Checked ahead of the version, so a new layer is noticed even when the transform has not
    // changed. Bullet takes group and mask only on adding, hence the rebuild.
    if (collider.layer() != collider.syncedLayer_) {
        Rebuild(collider);
        return;
    }
    if (t.version() == collider.syncedVersion_)
        return;
    btCollisionObject& object = *collider.object_;
    if (IsStill(object))
        ++staticEpoch_;
    const Vector3 scale = collider.ShapeScale(t.lossyScale());
    if (!SameScale(scale, collider.syncedScale_)) {
        Rebuild(collider);  // inertia and bounds change with the size
        return;
    }
    const btTransform placement = PlacementOf(collider, scale);
    if (auto* body = btRigidBody::upcast(&object)) {
        body->setWorldTransform(placement);
        // A kinematic body keeps its old interpolation transform: Bullet compares it with the new
        // placement to work out the velocity it pushes others with. A dynamic one has both set,
        // and is woken so that it reacts to its new place.
        if (!collider.body_->isKinematic_) {
            // Moved by a script: a teleport, not a sweep.
            body->setInterpolationWorldTransform(placement);
            body->activate(true);
        }
    } else {
        object.setWorldTransform(placement);
    }
    // The constructor turned off the refresh of all bounds each step, so without this a moved
    // static collider would still be looked for at its old place.
    bullet_->world.updateSingleAabb(&object);
    collider.syncedVersion_ = t.version();
}

void PhysicsWorld::SyncOut(Collider& collider) {
    auto* body = btRigidBody::upcast(collider.object_.get());
    // Sleeping bodies have not moved and kinematic ones are led by their transforms, so neither is
    // written back.
    if (!body || collider.body_->isKinematic_ || !body->isActive())
        return;
    const btTransform& placement = body->getWorldTransform();
    const Quaternion rotation = FromBt(placement.getRotation());
    const Vector3 offset = rotation * Vector3::Scale(collider.center(), collider.syncedScale_);
    Transform& t = collider.transform();
    t.SetPositionAndRotation(FromBt(placement.getOrigin()) - offset, rotation);
    // Marks the write as our own. Otherwise the next SyncIn would take it for a teleport and wake
    // the body every step, and it would never come to rest.
    collider.syncedVersion_ = t.version();
}

void PhysicsWorld::Step(float deltaTime) {
    if (deltaTime <= 0)
        return;
    SyncTransforms();
    // With zero substeps Bullet advances once by exactly deltaTime and carries no leftover time to
    // the next call.
    bullet_->world.stepSimulation(deltaTime, 0);
    ++steps_;
    for (size_t i = 0; i < colliders_.size(); ++i)
        SyncOut(*colliders_[i]);
    // Comes last, so listeners see the transforms this step produced and are free to change
    // colliders without disturbing the loops above.
    UpdateTriggers();
}

}  // namespace sw
