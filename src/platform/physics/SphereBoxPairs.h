#pragma once
// Private to the physics module: a ball against a box in closed form, where Bullet's default runs
// the general convex search (GJK, and EPA once the two overlap) for every pair.
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

namespace sw {

// The overlap tests of triggers (contactTest): the distance from the ball's centre to the box's
// core less the ball's radius and the box's margin, the same rounded box the general search
// measures. Unlike Bullet's own sphere-box contact it never asks the dispatcher whether the pair
// needs a contact, so a kinematic ball in a still volume is still found.
class SphereBoxTouch final : public btCollisionAlgorithm {
public:
    SphereBoxTouch(const btCollisionAlgorithmConstructionInfo& info, bool swapped)
        : btCollisionAlgorithm(info), swapped_(swapped) {}
    ~SphereBoxTouch() override;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_)
            manifolds.push_back(manifold_);
    }

    struct CreateFunc final : public btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper*,
                                                       const btCollisionObjectWrapper*) override {
            void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereBoxTouch));
            return new (memory) SphereBoxTouch(info, m_swapped);
        }
    };

private:
    bool swapped_;  // the box comes first
    btPersistentManifold* manifold_ = nullptr;
};

// Registers both ways round: Bullet's sphere-box contact for the bodies that push (the lotto
// balls bouncing in their bowl, every step), and SphereBoxTouch for the triggers' overlap tests.
struct SphereBoxPairs {
    SphereBoxPairs();
    void RegisterWith(btCollisionDispatcher& dispatcher);

    btSphereBoxCollisionAlgorithm::CreateFunc contact, contactSwapped;
    SphereBoxTouch::CreateFunc touch, touchSwapped;
};

}  // namespace sw
