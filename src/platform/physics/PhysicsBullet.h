#pragma once
// Private to the physics module: the Bullet objects behind PhysicsWorld.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace sw {

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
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
