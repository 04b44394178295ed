#pragma once
// Private to the physics module: the Bullet objects behind PhysicsWorld.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereBoxPairs.h"

namespace sw {

// A still collider has no body: only a script or a tween ever moves it. Bullet flags a massless
// body static too, so a kinematic one (a walker, a car, which move every step) is told apart by
// its own flag.
inline bool IsStill(const btCollisionObject& object) {
    return object.isStaticObject() && !object.isKinematicObject();
}

// Skips the contacts of pairs that neither side can be pushed in: two static or kinematic
// objects (the walkers and cars against the scenery and each other). The solver ignores such
// contacts and a kinematic body wakes nothing that cannot move, so they were computed every
// step for nobody; our layer masks let these pairs through the broad phase, where Bullet's
// default filter groups would have dropped them. Triggers find their overlaps on their own
// (PhysicsWorld::UpdateTriggers, by contact tests of their own), so they lose nothing.
class MovingPairsDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject())
            return false;
        return btCollisionDispatcher::needsCollision(a, b);
    }
};

// Bullet's default pools hold 4096 contact manifolds and as many pair algorithms, 4.4 MB made
// at start; the shop touches a few hundred pairs at most, and a pool that runs out takes more
// from the heap.
inline btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

struct PhysicsWorld::Bullet {
    Bullet() { sphereBox.RegisterWith(dispatcher); }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    SphereBoxPairs sphereBox;  // before the dispatcher that holds it
    MovingPairsDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    // Exits of colliders that left the world, reported at the next step.
    struct PendingExit {
        Handle<Collider> trigger, other;
    };
    std::vector<PendingExit> pendingExits;
};

}  // namespace sw
