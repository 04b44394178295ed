// Ray casts: the layer mask decides what a ray can hit, the hit tells what and where, and
// colliders are where their objects are now.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace sw::test {
namespace {

class Raycasts : public PhysicsTest {};

TEST_F(Raycasts, HitsTheNearestColliderOnTheAskedLayersOnly) {
    // Down the ray: a layer 3 box at z 5, a layer 11 building at z 10, a layer 11 one at z 20.
    Box({0, 0, 5}, {2, 2, 2}, 3, "Scenery");
    Box({0, 0, 10}, {2, 2, 2}, 11, "Counter");
    Box({0, 0, 20}, {2, 2, 2}, 11, "Office");
    struct Case {
        const char* what;
        LayerMask mask;
        const char* hit;  // null: nothing
        float distance;
    };
    const Case cases[] = {
        {"all layers", kAllLayers, "Scenery", 4},
        {"buildings", LayerBit(11), "Counter", 9},
        {"scenery only", LayerBit(3), "Scenery", 4},
        {"a layer with nothing on it", LayerBit(13), nullptr, 0},
        {"no layer", 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = physics().Raycast({0, 0, 0}, {0, 0, 1}, c.mask);
        if (!c.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->gameObject->name(), c.hit);
        EXPECT_EQ(&hit->collider->gameObject(), hit->gameObject);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_TRUE(Vector3::ApproxEqual(hit->point, {0, 0, c.distance}, 1e-3f));
        EXPECT_TRUE(Vector3::ApproxEqual(hit->normal, {0, 0, -1}, 1e-3f));
    }
}

TEST_F(Raycasts, ReachesAnyDistanceUnlessLimited) {
    Box({3000, 0, 0}, {2, 2, 2}, 11, "FarAway");
    auto far =
        physics().Raycast({0, 0, 0}, {2, 0, 0}, LayerBit(11));  // length of direction ignored
    ASSERT_TRUE(far);
    EXPECT_NEAR(far->distance, 2999, 0.05f);
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {1, 0, 0}, LayerBit(11), 100));
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {-1, 0, 0}, LayerBit(11)));
}

TEST_F(Raycasts, CollidersAreWhereTheirObjectsAreWithoutWaitingForAStep) {
    BoxCollider* box = Box({0, 0, 10}, {2, 2, 2}, 11);
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}));
    box->transform().SetPosition({10, 0, 0});
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1})) << "moved away this frame";

    // Turned 45° and scaled: the ray meets the box's edge, √2 × half width from its centre.
    box->transform().SetPositionAndRotation({0, 0, 10}, Quaternion::Euler(0, 45, 0));
    box->transform().SetLocalScale({2, 1, 2});
    auto hit = physics().Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10 - 2 * std::sqrt(2.0f), 1e-2f);

    // The collider's centre is offset in the object's turned and scaled space.
    box->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    box->transform().SetLocalScale({1, 1, 1});
    box->SetCenter({0, 0, 3});  // object +Z is world +X now
    hit = physics().Raycast({3, 0, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 14, 1e-3f);

    box->gameObject().SetActive(false);
    EXPECT_FALSE(physics().Raycast({3, 0, -5}, {0, 0, 1}));
}

TEST_F(Raycasts, TriggersAreHitUnlessAskedNotTo) {
    Box({0, 0, 5}, {2, 2, 2}, 0, "Volume")->SetTrigger(true);
    Box({0, 0, 10}, {2, 2, 2}, 0, "Wall");
    EXPECT_EQ(physics().Raycast({0, 0, 0}, {0, 0, 1})->gameObject->name(), "Volume");
    EXPECT_EQ(physics()
                  .Raycast({0, 0, 0}, {0, 0, 1}, kAllLayers, PhysicsWorld::kUnlimited,
                           TriggerHits::Ignore)
                  ->gameObject->name(),
              "Wall");
}

TEST_F(Raycasts, AnObjectChangingLayerIsFoundOnItsNewLayer) {
    BoxCollider* box = Box({0, 0, 5}, {2, 2, 2}, 3);
    box->gameObject().SetLayer(11);
    EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, LayerBit(11)));
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, LayerBit(3)));
}

}  // namespace
}  // namespace sw::test
