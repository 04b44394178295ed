// Trigger bookkeeping and ray casts.
#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBullet.h"
#include "platform/scene/GameObject.h"

namespace sw {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// Every collider touching a trigger, other than the trigger's own object's.
class Overlaps final : public btCollisionWorld::ContactResultCallback {
public:
    // The group and mask come from the trigger's layer, so the test obeys the layer matrix just as
    // ordinary contacts do.
    Overlaps(const Collider& trigger, int group, int mask, bool movingOnly)
        : trigger_(trigger), movingOnly_(movingOnly) {
        m_collisionFilterGroup = group;
        m_collisionFilterMask = mask;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // The base test wants agreement both ways: each side's group must be in the other side's
        // mask.
        if (!ContactResultCallback::needsCollision(proxy))
            return false;
        return !movingOnly_ ||
               !IsStill(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A positive distance is a gap: Bullet also reports points of shapes that are near but not
        // touching yet.
        if (point.getDistance() > 0)
            return 0;
        const btCollisionObject* self = a->getCollisionObject();
        // Bullet may hand over the pair in either order, so the trigger's side is recognised by
        // its user pointer, which CreateObject sets to the owning collider.
        const btCollisionObject* other =
            static_cast<const Collider*>(self->getUserPointer()) == &trigger_
                ? b->getCollisionObject()
                : self;
        auto* collider = static_cast<Collider*>(other->getUserPointer());
        // One pair can give several contact points, such as the corners of a box lying flat on
        // another, so a collider already found is not added again.
        if (collider && &collider->gameObject() != &trigger_.gameObject() &&
            std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return 0;
    }

    std::vector<Collider*> found;

private:
    const Collider& trigger_;
    bool movingOnly_;
};

// Replaces Bullet's two-way filter with a one-way one: only the object's own layer is held against
// the ray's mask. A layer that collides with nothing in the matrix can therefore still be hit.
// Triggers are told by the no-contact-response flag that CreateObject gives them.
class NearestRay final : public btCollisionWorld::ClosestRayResultCallback {
public:
    NearestRay(const btVector3& from, const btVector3& to, LayerMask mask, TriggerHits triggers)
        : ClosestRayResultCallback(from, to), mask_(mask), triggers_(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!(static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask_))
            return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return triggers_ == TriggerHits::Include ||
               !(object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }

private:
    LayerMask mask_;
    TriggerHits triggers_;
};

}  // namespace

// Reads the trigger's live Bullet object, so the trigger must be in the physics world.
std::vector<Handle<Collider>> PhysicsWorld::FindOverlaps(Collider& trigger) {
    const int layer = std::clamp(trigger.layer(), 0, kPhysicsLayerCount - 1);
    // A still trigger among still colliders keeps what it found last time; only moving
    // bodies are tested again (the narrow phase against static shapes is the costly part).
    const bool stillTrigger = IsStill(*trigger.object_);
    // The remembered neighbours hold only while the epoch stands: a result stored at epoch 12 is
    // dropped once an Add, Remove, Rebuild or a moved still collider makes it 13.
    const bool reuseStatic = stillTrigger && trigger.staticEpochSeen_ == staticEpoch_;
    Overlaps overlaps(trigger, static_cast<int>(LayerBit(layer)),
                      static_cast<int>(layerMasks_[static_cast<size_t>(layer)]), reuseStatic);
    bullet_->world.contactTest(trigger.object_.get(), overlaps);

    std::vector<Handle<Collider>> now;
    if (reuseStatic) {
        for (const Handle<Collider>& s : trigger.staticOverlaps_)
            if (s)
                now.push_back(s);
    } else if (stillTrigger) {
        // This was a full test, so its still part is stored under the current epoch for the next
        // call. A moving trigger stores nothing and is tested against everything each time.
        trigger.staticOverlaps_.clear();
        for (Collider* c : overlaps.found)
            if (IsStill(*c->object_))
                trigger.staticOverlaps_.emplace_back(c);
        trigger.staticEpochSeen_ = staticEpoch_;
    }
    // With reuse the still colliders are already in the list from memory, so only the moving ones
    // are added and none appears twice.
    for (Collider* c : overlaps.found)
        if (!reuseStatic || !IsStill(*c->object_))
            now.emplace_back(c);
    return now;
}

void PhysicsWorld::Watch(Collider& trigger) {
    if (trigger.watched_)
        return;
    trigger.watched_ = true;
    // Bullet still holds every shape where the last step left it. A trigger that has not been
    // through a step yet has found nothing so far, as it would have had it been watched.
    if (trigger.isTrigger_ && trigger.inWorld_ && steps_ > trigger.triggerSinceStep_)
        trigger.overlapping_ = FindOverlaps(trigger);
}

// Works in two passes: first every watched trigger is tested and the changes are collected, then
// the listeners are called. Callbacks may add or remove colliders, which would upset the walk over
// colliders_ if they ran inside it.
void PhysicsWorld::UpdateTriggers() {
    struct Event {
        Handle<Collider> trigger, other;
        bool enter;
    };
    std::vector<Event> events;
    // Queued exits go first, so a collider switched off and on again between two steps is reported
    // leaving before it is reported entering.
    for (auto& exit : bullet_->pendingExits)
        events.push_back({exit.trigger, exit.other, false});
    bullet_->pendingExits.clear();

    for (Collider* trigger : colliders_) {
        // Nobody listens to or reads an unwatched trigger: its tests would be for nobody.
        if (!trigger->isTrigger_ || !trigger->watched_)
            continue;
        std::vector<Handle<Collider>> now = FindOverlaps(*trigger);
        // Compares the last step's list with the new one: {A, B} followed by {B, C} gives an exit
        // for A and an enter for C. A handle whose collider was destroyed gives no event.
        for (const Handle<Collider>& before : trigger->overlapping_)
            if (before && std::find(now.begin(), now.end(), before) == now.end())
                events.push_back({trigger, before, false});
        for (const Handle<Collider>& current : now)
            if (std::find(trigger->overlapping_.begin(), trigger->overlapping_.end(), current) ==
                trigger->overlapping_.end())
                events.push_back({trigger, current, true});
        trigger->overlapping_ = std::move(now);
    }

    // Listeners may move, disable or destroy anything, this trigger included.
    for (const Event& event : events) {
        if (!event.trigger || !event.other)
            continue;
        // A copy, because a callback may add or remove listeners; such a change counts from the
        // next event on.
        const auto listeners = event.trigger->listeners_;
        for (const Collider::Listener& listener : listeners) {
            // Checked again for each listener, since the one before may have destroyed either
            // side.
            if (!event.trigger || !event.other)
                break;
            if (!listener.tag.empty() && !event.other->gameObject().CompareTag(listener.tag))
                continue;
            const auto& callback = event.enter ? listener.onEnter : listener.onExit;
            if (callback)
                callback(*event.other);
        }
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction,
                                                LayerMask layerMask, float maxDistance,
                                                TriggerHits triggers) {
    const Vector3 dir = direction.Normalized();
    // Written as a negation so that a NaN distance is turned away along with zero and negative
    // ones.
    if (dir == Vector3{} || colliders_.empty() || !(maxDistance > 0))
        return std::nullopt;
    // Must come before the bounds are read below, because syncing also refreshes the boxes of
    // moved colliders.
    SyncTransforms();
    float length = maxDistance;
    if (std::isinf(maxDistance)) {
        // Far enough to leave everything in the world behind.
        btVector3 low, high;
        bullet_->broadphase.getBroadphaseAabb(low, high);
        length = 1.0f;
        // The farthest point of a box from any origin is one of its corners. The bits of i choose
        // low or high per axis: i = 5 takes high x, low y, high z. With the farthest corner 30
        // away the ray becomes 31 long.
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner{(i & 1) ? high.x() : low.x(), (i & 2) ? high.y() : low.y(),
                                 (i & 4) ? high.z() : low.z()};
            length = std::max(length, Vector3::Distance(origin, corner) + 1.0f);
        }
    }
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    NearestRay ray(from, to, layerMask, triggers);
    bullet_->world.rayTest(from, to, ray);
    if (!ray.hasHit())
        return std::nullopt;
    auto* collider = static_cast<Collider*>(ray.m_collisionObject->getUserPointer());
    if (!collider)
        return std::nullopt;
    RaycastHit hit;
    hit.collider = collider;
    hit.gameObject = &collider->gameObject();
    hit.point = FromBt(ray.m_hitPointWorld);
    hit.normal = FromBt(ray.m_hitNormalWorld).Normalized();
    // The fraction runs from 0 to 1 along the ray, and dir has unit length, so 0.25 of a 40 long
    // ray is a distance of 10.
    hit.distance = ray.m_closestHitFraction * length;
    return hit;
}

}  // namespace sw
