#pragma once
// The world's physics on Bullet: one dynamics world stepped in the world's Fixed phase every
// 0.02 s of game time, collision groups by layer, ray casts, and trigger bookkeeping.
//
//     auto hit = PhysicsWorld::Instance().Raycast(origin, direction, LayerBit(11));
//     if (hit) Select(hit->gameObject);
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/Singleton.h"

namespace sw {

class Collider;
class GameObject;

struct RaycastHit {
    GameObject* gameObject = nullptr;
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

enum class TriggerHits { Include, Ignore };

class PhysicsWorld : public Singleton<PhysicsWorld> {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    ~PhysicsWorld() override;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);

    // The layer matrix: whether colliders on two layers touch. All pairs do at first.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    LayerMask CollisionMask(int layer) const;

    // The nearest collider on a layer in layerMask along the ray; a length of kUnlimited reaches
    // everything in the world. Colliders read their transforms first, so a building moved this
    // frame is hit where it now is.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                      LayerMask layerMask = kAllLayers,
                                      float maxDistance = kUnlimited,
                                      TriggerHits triggers = TriggerHits::Include);

    // One physics step: colliders read their transforms, Bullet moves the bodies, dynamic
    // bodies write their transforms, triggers report. The Fixed phase calls it.
    void Step(float deltaTime);
    // Brings every collider to its object's transform now.
    void SyncTransforms();

    int colliderCount() const { return static_cast<int>(colliders_.size()); }

private:
    friend class Singleton<PhysicsWorld>;
    friend class Collider;
    friend class RigidBody;
    struct Bullet;

    PhysicsWorld();
    void Init() override;

    // Called by colliders and bodies.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Rebuild(Collider& collider);

    void CreateObject(Collider& collider);
    void DestroyObject(Collider& collider);
    void SyncIn(Collider& collider);
    void SyncOut(Collider& collider);
    void UpdateTriggers();
    // Starts keeping a trigger's overlaps, found at once as they stood at the last step.
    void Watch(Collider& trigger);
    // What a trigger touches now (its still neighbours remembered while nothing static moves).
    std::vector<Handle<Collider>> FindOverlaps(Collider& trigger);
    void ApplyLayerMatrix();

    World* world_ = nullptr;
    uint64_t systemId_ = 0;
    std::unique_ptr<Bullet> bullet_;
    Vector3 gravity_{0, -9.81f, 0};
    std::array<LayerMask, kPhysicsLayerCount> layerMasks_;
    std::vector<Collider*> colliders_;  // in the physics world
    uint64_t staticEpoch_ = 0;          // bumped whenever a static collider joins, leaves or moves
    uint64_t steps_ = 0;                // physics steps taken
};

}  // namespace sw
