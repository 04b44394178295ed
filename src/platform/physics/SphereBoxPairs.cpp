/*
 * Measures a ball against a box by clamping the ball's centre to the box's core, and enters this
 * test and Bullet's own contact in the dispatcher's tables. The SphereBoxPairs constructor marks
 * the box-first variants, and CreateCollisionAlgorithm passes that mark on as swapped_.
 * RegisterWith hands over pointers to members, so the SphereBoxPairs object must outlive the
 * dispatcher's use of them.
 */
#include "platform/physics/SphereBoxPairs.h"

#include <cmath>

namespace sw {

SphereBoxTouch::~SphereBoxTouch() {
    if (manifold_)
        m_dispatcher->releaseManifold(manifold_);
}

void SphereBoxTouch::processCollision(const btCollisionObjectWrapper* a,
                                      const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                                      btManifoldResult* result) {
    const btCollisionObjectWrapper* ball = swapped_ ? b : a;
    const btCollisionObjectWrapper* box = swapped_ ? a : b;
    // Ball first, as Bullet's own sphere-box contact: the result turns the point round if the
    // caller put the box first.
    if (!manifold_)
        manifold_ =
            m_dispatcher->getNewManifold(ball->getCollisionObject(), box->getCollisionObject());
    result->setPersistentManifold(manifold_);

    const auto* sphere = static_cast<const btSphereShape*>(ball->getCollisionShape());
    const auto* cuboid = static_cast<const btBoxShape*>(box->getCollisionShape());
    const btTransform& boxPlace = box->getWorldTransform();
    // In the box's own frame its faces line up with the axes, so the nearest core point is a clamp
    // on each axis.
    const btVector3 centre = boxPlace.invXform(ball->getWorldTransform().getOrigin());
    const btVector3& core = cuboid->getHalfExtentsWithoutMargin();
    const btScalar reach = sphere->getRadius() + cuboid->getMargin();

    btVector3 nearest = centre;
    nearest.setMax(-core);
    nearest.setMin(core);
    btVector3 outward = centre - nearest;
    btScalar distance = outward.length();
    // With core (1, 1, 1) and centre (3, 0, 0), nearest is (1, 0, 0) and distance 2; a reach of
    // 0.54 leaves a gap of 1.46.
    if (distance > SIMD_EPSILON) {
        outward /= distance;
    } else {
        // The centre is inside the core: out through the nearest face.
        const btVector3 room = core - centre.absolute();
        // With core (1, 1, 1) and centre (0.8, 0, 0), room is (0.2, 1, 1): the way out is +x and
        // distance is -0.2.
        const int axis = room.minAxis();
        outward.setZero();
        outward[axis] = centre[axis] < 0 ? -1 : 1;
        distance = -room[axis];
        nearest = centre;
        nearest[axis] = outward[axis] * core[axis];
    }
    const btScalar gap = distance - reach;
    if (gap > result->m_closestPointDistanceThreshold)
        return;
    // The normal on the box, towards the ball, and the point on the box's rounded surface.
    const btVector3 normal = boxPlace.getBasis() * outward;
    result->addContactPoint(normal, boxPlace(nearest) + normal * cuboid->getMargin(), gap);
}

SphereBoxPairs::SphereBoxPairs() {
    contactSwapped.m_swapped = true;
    touchSwapped.m_swapped = true;
}

void SphereBoxPairs::RegisterWith(btCollisionDispatcher& dispatcher) {
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &contact);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                           &contactSwapped);
    dispatcher.registerClosestPointsCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &touch);
    dispatcher.registerClosestPointsCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                               &touchSwapped);
}

}  // namespace sw
