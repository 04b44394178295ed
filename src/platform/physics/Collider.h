#pragma once
// Colliders: a box or a sphere in the object's space, on the object's layer. Without a RigidBody
// on the same object a collider is static: it reads its object's transform every physics step
// (so a moved or tweened object carries it along). With a RigidBody it is that body's shape.
//
// A trigger collider pushes nothing; it reports the colliders that enter and leave it to
// listeners filtered by the other object's tag. A collider switched off inside it (recycled to a
// pool) is reported leaving at the next step; a destroyed one just disappears from overlapping().
// A trigger is tested each step only once somebody watches it (a listener, or a read of
// overlapping()): the walkers' and cars' own volumes, which nobody asks about, cost nothing.
//
//     door->SetTrigger(true);
//     door->AddTriggerListener("Cart", [](Collider&) { Open(); }, [](Collider&) { Close(); });
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/Component.h"

class btCollisionShape;
class btCollisionObject;

namespace sw {

class RigidBody;

class Collider : public Component {
public:
    using TriggerCallback = std::function<void(Collider& other)>;

    ~Collider() override;

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float restitution() const { return restitution_; }
    void SetRestitution(float restitution);
    // Resistance to rolling, so a ball on a floor slows down and comes to rest.
    float rollingFriction() const { return rollingFriction_; }
    void SetRollingFriction(float friction);
    int layer() const;
    // The body this collider is the shape of, if any.
    RigidBody* attachedRigidBody() const { return body_; }

    // Trigger events: enter and exit of colliders whose object has the tag (empty: any object).
    // Callbacks run after the physics step that saw the change. Returns an id for removal. A
    // listener hears what enters after it joined, not what was already inside.
    int AddTriggerListener(std::string tag, TriggerCallback onEnter, TriggerCallback onExit = {});
    void RemoveTriggerListener(int id);
    // The colliders inside this trigger as of the last physics step. The first read starts
    // watching the trigger; from then on every step keeps the answer up to date.
    const std::vector<Handle<Collider>>& overlapping();

protected:
    Collider();
    // The shape at unit scale; the object's lossy scale is applied on top.
    virtual std::unique_ptr<btCollisionShape> MakeShape() const = 0;
    // The scale a shape takes from its object (a sphere stays round).
    virtual Vector3 ShapeScale(Vector3 lossyScale) const { return lossyScale; }
    // Size changed: the shape is made again.
    void ShapeChanged();
    void StartWatching();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class RigidBody;
    struct Listener {
        int id;
        std::string tag;
        TriggerCallback onEnter, onExit;
    };

    Vector3 center_{};
    bool isTrigger_ = false;
    float friction_ = 0.5f;
    float restitution_ = 0.0f;
    float rollingFriction_ = 0.02f;

    // The Bullet side, alive while the collider is in the physics world.
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // a btRigidBody while body_ drives it
    RigidBody* body_ = nullptr;
    uint64_t syncedVersion_ = 0;
    Vector3 syncedScale_{1, 1, 1};
    int syncedLayer_ = -1;
    bool inWorld_ = false;

    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
    bool watched_ = false;           // overlapping_ is kept up to date each step
    uint64_t triggerSinceStep_ = 0;  // the physics step count when it became a trigger in the world
    std::vector<Handle<Collider>> overlapping_;
    // A still trigger's overlaps with still (static) colliders, valid while nothing static has
    // moved since staticEpochSeen_: only moving bodies then need testing each step.
    std::vector<Handle<Collider>> staticOverlaps_;
    uint64_t staticEpochSeen_ = ~uint64_t{0};
};

class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

protected:
    std::unique_ptr<btCollisionShape> MakeShape() const override;

private:
    Vector3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> MakeShape() const override;
    Vector3 ShapeScale(Vector3 lossyScale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace sw
