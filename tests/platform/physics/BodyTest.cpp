// Rigid bodies: gravity, rest, kinematic following, impulses, and the layer matrix.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace sw::test {
namespace {

class Bodies : public PhysicsTest {
protected:
    // An open box 4 × 4 m: a floor with its top at y 0 and four walls 2 m high.
    void OpenBox(int layer = 0) {
        // Sizes are full extents: 0.5 m thick and centred at -0.25 puts the top at y 0.
        Box({0, -0.25f, 0}, {4, 0.5f, 4}, layer, "Floor");
        // Centred at 2.25 and 0.5 m thick, so the inner face is at x 2. The 5 m length reaches
        // past the neighbouring walls and closes the corners.
        Box({2.25f, 1, 0}, {0.5f, 2, 5}, layer, "WallE");
        Box({-2.25f, 1, 0}, {0.5f, 2, 5}, layer, "WallW");
        Box({0, 1, 2.25f}, {5, 2, 0.5f}, layer, "WallN");
        Box({0, 1, -2.25f}, {5, 2, 0.5f}, layer, "WallS");
    }
};

TEST_F(Bodies, ABallUnderGravityComesToRestInTheBox) {
    OpenBox();
    RigidBody* ball = Ball({0.5f, 3, -0.3f}, 0.2f);
    ball->SetVelocity({3, 0, 2});  // thrown: it must bounce off the walls, not leave
    ball->gameObject().GetComponent<SphereCollider>()->SetRestitution(0.5f);
    StepSeconds(8);
    // A ball of radius 0.2 rests with its centre at y 0.2 and can get no closer to a wall than 2 -
    // 0.2 = 1.8.
    const Vector3 p = ball->transform().position();
    EXPECT_NEAR(p.y, 0.2f, 0.02f) << "lies on the floor";
    EXPECT_LT(std::fabs(p.x), 1.8f + 0.01f);
    EXPECT_LT(std::fabs(p.z), 1.8f + 0.01f);
    EXPECT_LT(ball->velocity().Length(), 0.05f);
}

TEST_F(Bodies, FallsFreelyAtTheWorldsGravityUnlessSwitchedOff) {
    RigidBody* falling = Ball({0, 100, 0}, 0.5f, "Falling");
    RigidBody* floating = Ball({5, 100, 0}, 0.5f, "Floating");
    floating->SetUseGravity(false);
    StepSeconds(1);  // 50 steps of 0.02 s
    EXPECT_NEAR(falling->velocity().y, -9.81f, 0.05f);
    // The exact fall is 4.905 m. Stepping that updates velocity before position falls about 5.0 m
    // in 50 steps, so the tolerance has to allow for 0.1 m.
    EXPECT_NEAR(falling->transform().position().y, 100 - 0.5f * 9.81f, 0.15f);
    EXPECT_EQ(floating->transform().position().y, 100);

    // A body that has hung still for a second must start to move. Half a second of falling is
    // about 1.2 m, which takes it to about 98.8.
    floating->SetUseGravity(true);
    StepSeconds(0.5);
    EXPECT_LT(floating->transform().position().y, 99);
}

TEST_F(Bodies, ImpulsesChangeVelocityByImpulseOverMass) {
    RigidBody* ball = Ball({0, 0, 0}, 0.5f);
    ball->SetUseGravity(false);
    // The mass must be set before the impulse: {4, 0, -2} / 2 gives {2, 0, -1}, and the velocity
    // shows it without a step.
    ball->SetMass(2);
    ball->AddImpulse({4, 0, -2});
    EXPECT_TRUE(Vector3::ApproxEqual(ball->velocity(), {2, 0, -1}, 1e-4f));
    StepSeconds(1);
    EXPECT_TRUE(Vector3::ApproxEqual(ball->transform().position(), {2, 0, -1}, 0.02f));
}

TEST_F(Bodies, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
    RigidBody* pusher = Ball({-3, 0.5f, 0}, 0.5f, "Pusher");
    pusher->SetKinematic(true);
    RigidBody* ball = Ball({0, 0.5f, 0}, 0.5f, "Pushed");
    ball->SetUseGravity(false);
    pusher->AddImpulse({100, 0, 0});  // ignored
    // 120 moves of 0.05 m carry the pusher from x -3 to x 3, straight through the ball's starting
    // place.
    for (int i = 0; i < 120; ++i) {
        pusher->transform().Translate({0.05f, 0, 0});  // a tween, 3 m/s
        Step();
    }
    EXPECT_NEAR(pusher->transform().position().x, 3, 1e-4f) << "kinematic: the transform leads";
    EXPECT_GT(ball->transform().position().x, 2.0f) << "shoved along ahead of it";

    // Freed, it falls; frozen again, it stays put.
    pusher->SetKinematic(false);
    StepSeconds(0.5);
    // Nothing lies below, so it drops about 1.2 m from y 0.5.
    const float freed = pusher->transform().position().y;
    EXPECT_LT(freed, 0);
    pusher->SetKinematic(true);
    StepSeconds(0.5);
    // Compared exactly: the speed gained in the fall must not carry on once the body is kinematic
    // again.
    EXPECT_EQ(pusher->transform().position().y, freed);
}

TEST_F(Bodies, ScriptMovesTeleportADynamicBody) {
    OpenBox();
    RigidBody* ball = Ball({0, 0.2f, 0}, 0.2f);
    StepSeconds(1);
    // The ball must have settled first, so that the move below also shows a resting body being set
    // going again.
    ASSERT_TRUE(ball->IsSleeping() || ball->velocity().Length() < 0.01f);
    ball->transform().SetPosition({0, 1.5f, 0});  // put back at its rest position
    Step(2);
    EXPECT_GT(ball->transform().position().y, 1.4f) << "it starts falling from there";
    StepSeconds(2);
    EXPECT_NEAR(ball->transform().position().y, 0.2f, 0.02f);
}

TEST_F(Bodies, LayersThatDoNotCollidePassThroughEachOther) {
    constexpr int kBalls = 13, kGround = 4;
    Box({0, -0.5f, 0}, {10, 1, 10}, kGround, "Ground");
    RigidBody* ball = Ball({0, 1, 0}, 0.2f);
    ball->gameObject().SetLayer(kBalls);
    physics().SetLayersCollide(kBalls, kGround, false);
    // Asked with the layers swapped: the setting holds in both orders.
    EXPECT_FALSE(physics().LayersCollide(kGround, kBalls));
    StepSeconds(1);
    // The ground reaches from y 0 down to -1, so below -2 the ball has gone right through.
    EXPECT_LT(ball->transform().position().y, -2);

    physics().SetLayersCollide(kBalls, kGround, true);
    // Drops the speed gained while falling, so the second fall starts from rest.
    ball->SetVelocity({});
    ball->transform().SetPosition({0, 1, 0});
    StepSeconds(1.5);
    EXPECT_NEAR(ball->transform().position().y, 0.2f, 0.02f);
}

}  // namespace
}  // namespace sw::test
