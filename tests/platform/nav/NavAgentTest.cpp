// Agents walking the crowd: arrival, graph restriction, unreachable orders, speed, facing,
// joining and leaving, and the transform leading a standing agent.
#include <gtest/gtest.h>

#include <cmath>

#include "NavFixture.h"

namespace sw::test {
namespace {

// An empty subclass gives these tests their own suite name while sharing NavTest's helpers.
class NavAgents : public NavTest {};

TEST_F(NavAgents, WalksRoundAnObstacleToTheMarkerAndReportsReachedOnce) {
    Floor(0, 0, 20, 20, kIndoor);
    // The wall covers x -0.25..0.25 and z -4..4, so a path from x -5 to 5 has to pass beyond |z| =
    // 4; widest records that.
    geometry.AddObstacle({0, 1, 0}, {0.5f, 2, 8});  // a wall across the straight line
    Build();
    NavAgent* agent = Agent({-5, 0, 0});
    const Vector3 marker{5, 0, 0};
    int reachedCalls = 0;
    ASSERT_TRUE(agent->SetDestination(marker, NavGraphBit(kIndoor), [&] { ++reachedCalls; }));

    float widest = 0;
    int facingSamples = 0, facingAlong = 0;
    // At 60 steps a second this allows 20 seconds, so an agent that never arrives fails the test
    // instead of hanging it.
    for (int frame = 0; frame < 60 * 20 && !agent->reached(); ++frame) {
        Step();
        const Vector3 p = agent->transform().position();
        widest = std::max(widest, std::fabs(p.z));
        // Half the wall's thickness and half its length, each with 0.1 m added: the agent's centre
        // must keep at least that far off.
        EXPECT_FALSE(std::fabs(p.x) < 0.25f + 0.1f && std::fabs(p.z) < 4 + 0.1f)
            << "in or against the wall at " << p.x << ", " << p.z;
        const Vector3 v = agent->velocity();
        // Facing is sampled only above 1 m/s, leaving out starts and stops. A dot product over 0.9
        // means within about 26 degrees of the walking direction.
        if (std::hypot(v.x, v.z) > 1.0f) {
            ++facingSamples;
            if (Vector3::Dot(agent->transform().forward(), Vector3{v.x, 0, v.z}.Normalized()) >
                0.9f)
                ++facingAlong;
        }
    }
    ASSERT_TRUE(agent->reached());
    EXPECT_GT(widest, 4.0f) << "went round the wall's end";
    EXPECT_LT(Flat(agent->transform().position(), marker), 1e-3f) << "set down on the spot";
    EXPECT_EQ(agent->transform().position().y, 0.0f) << "stands on the floor, not above it";
    // Multiplying before dividing keeps the integer arithmetic from rounding 9 / 10 to 0. With no
    // samples the check reads 0 > 0 and fails, so it cannot pass without evidence.
    EXPECT_GT(facingAlong, facingSamples * 9 / 10) << "faces where it walks";

    // Stepping on after arrival shows that the callback does not run again.
    StepSeconds(2);
    EXPECT_EQ(reachedCalls, 1);
    EXPECT_TRUE(agent->reached());
    EXPECT_EQ(agent->velocity(), Vector3{});
}

TEST_F(NavAgents, AgentOnTheCartGraphNeverStepsOntoIndoorOnlyFloor) {
    // Shop floor with a U of cart lanes laid over it; the straight line between the lane ends
    // crosses floor that only customers may use.
    Floor(0, 0, 20, 20, kIndoor);
    // The base of the U covers z -9..-7; the two sides below cover x -9..-7 and 7..9, and overlap
    // it at the corners.
    Floor(0, -8, 18, 2, kCart);
    Floor(-8, 0, 2, 18, kCart);
    Floor(8, 0, 2, 18, kCart);
    Build();
    // The first half tests the base lane, the second both sides at once by folding x: -7.5 gives
    // |7.5 - 8| = 0.5, which is inside, while 0 gives 8, which is outside.
    auto onLane = [](Vector3 p) {
        constexpr float kSlack = 0.05f;
        return (std::fabs(p.z + 8) <= 1 + kSlack && std::fabs(p.x) <= 9 + kSlack) ||
               (std::fabs(std::fabs(p.x) - 8) <= 1 + kSlack && std::fabs(p.z) <= 9 + kSlack);
    };

    NavAgent* cart = Agent({-8, 0, 7}, "Cart");
    ASSERT_TRUE(cart->SetDestination({8, 0, 7}, NavGraphBit(kCart)));
    float lowest = 0;
    for (int frame = 0; frame < 60 * 30 && cart->isMoving(); ++frame) {
        Step();
        const Vector3 p = cart->transform().position();
        lowest = std::min(lowest, p.z);
        ASSERT_TRUE(onLane(p)) << "off the lanes at " << p.x << ", " << p.z;
        // Asks the mesh itself as well, so the hand-computed lanes and the built graphs must
        // agree.
        ASSERT_TRUE(nav().navMesh()->GraphsAt(p) & NavGraphBit(kCart));
    }
    EXPECT_TRUE(cart->reached());
    EXPECT_LT(lowest, -7.0f) << "took the long way round the U";

    // A customer may cross the lanes and the floor between them.
    NavAgent* customer = Agent({-8, 0, 5}, "Customer");
    ASSERT_TRUE(customer->SetDestination({8, 0, 5}, NavGraphBit(kIndoor)));
    // Restarted high so that the minimum reflects the customer alone; the cart's value, below -7,
    // would fail the check after the loop.
    lowest = 100;
    for (int frame = 0; frame < 60 * 20 && customer->isMoving(); ++frame) {
        Step();
        lowest = std::min(lowest, customer->transform().position().z);
    }
    EXPECT_TRUE(customer->reached());
    EXPECT_GT(lowest, 4.0f) << "walked straight across";

    // An indoor-only marker, asked of the cart, becomes the nearest lane point.
    ASSERT_TRUE(cart->SetDestination({0, 0, -3}, NavGraphBit(kCart)));
    // From (0, -3) the base lane's inner edge at z -7 is 4 m away and the side lanes are 7 m away,
    // so the base lane wins.
    EXPECT_NEAR(cart->destination().x, 0, 0.05f);
    EXPECT_NEAR(cart->destination().z, -7, 0.25f);
    WalkUntilDone(cart);
    EXPECT_TRUE(cart->reached()) << "a spot on the lane's edge is reached too";
}

TEST_F(NavAgents, UnreachableOrdersAreLoggedAndTheAgentStandsStill) {
    Floor(-8, 0, 10, 10, kIndoor);
    Floor(8, 0, 10, 10, kIndoor);  // an island across a 6 m gap
    Build();
    struct Case {
        const char* what;
        Vector3 target;
        NavGraphMask mask;
        const char* logged;
    };
    // The first target has floor of the right graph but no connection to it; the second asks for a
    // graph with no floor at all. The two refusals must log different reasons.
    const Case cases[] = {
        {"other island", {8, 0, 0}, NavGraphBit(kIndoor), "no walk leads there"},
        {"graph with no floor", {-6, 0, 0}, NavGraphBit(kOuter), "no walkable floor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavAgent* agent = Agent({-8, 0, 0});
        // Declared inside the loop, so one case's warnings are kept apart from the next one's
        // checks.
        LogCapture logs;
        bool called = false;
        EXPECT_FALSE(agent->SetDestination(c.target, c.mask, [&] { called = true; }));
        EXPECT_EQ(agent->status(), NavStatus::Unreachable);
        EXPECT_TRUE(logs.Contains(LogLevel::Warning, c.logged));
        EXPECT_TRUE(logs.Contains(LogLevel::Warning, "cannot reach"));
        StepSeconds(2);
        EXPECT_LT(Flat(agent->transform().position(), {-8, 0, 0}), 1e-3f);
        EXPECT_EQ(agent->status(), NavStatus::Unreachable);
        EXPECT_FALSE(called);
        // Removes the agent before the next case puts another on the same spot.
        world.DestroyImmediate(&agent->gameObject());
    }
}

TEST_F(NavAgents, WalksAtItsTopSpeedAndTakesANewSpeedAtOnce) {
    Floor(0, 0, 40, 6, kIndoor);
    Build();
    // The run is 36 m long, and the timed stretches use about 14 m of it (roughly 4 s at 2 m/s,
    // then 1.5 s at 4 m/s), so slowing down for arrival cannot disturb the measurements.
    NavAgent* agent = Agent({-18, 0, 0});
    agent->SetSpeed(2.0f);
    ASSERT_TRUE(agent->SetDestination({18, 0, 0}, NavGraphBit(kIndoor)));
    StepSeconds(1);  // past the acceleration
    // Measures speed as distance along x over time, which is valid because the route runs straight
    // along x.
    auto pace = [&](double seconds) {
        const float before = agent->transform().position().x;
        StepSeconds(seconds);
        return (agent->transform().position().x - before) / static_cast<float>(seconds);
    };
    EXPECT_NEAR(pace(3), 2.0f, 0.05f);
    agent->SetSpeed(4.0f);
    StepSeconds(0.5);
    EXPECT_NEAR(pace(1), 4.0f, 0.1f);

    world.time().SetTimeScale(0);
    EXPECT_EQ(pace(1), 0.0f) << "walking runs on game time";
}

TEST_F(NavAgents, JoinsWhenEnabledAndLeavesWhenDisabledLikeAPooledObject) {
    Floor(0, 0, 20, 20, kIndoor);
    NavAgent* early = Agent({-5, 0, 0}, "Early");
    int arrivals = 0;
    // An order given before a mesh exists is accepted and kept pending; Build then has to add the
    // agent to the crowd and start it.
    ASSERT_TRUE(early->SetDestination({5, 0, 0}, NavGraphBit(kIndoor), [&] { ++arrivals; }));
    EXPECT_TRUE(early->hasPendingOrder()) << "no navmesh yet";
    Build();
    EXPECT_EQ(nav().crowdAgentCount(), 1);
    EXPECT_TRUE(early->isMoving()) << "the waiting order starts with the mesh";

    StepSeconds(1);
    // Deactivating must both take the agent out of the crowd and drop its order, or the next user
    // of a pooled object would inherit the walk.
    early->gameObject().SetActive(false);  // recycled mid-walk
    EXPECT_EQ(nav().crowdAgentCount(), 0);
    EXPECT_EQ(early->status(), NavStatus::Idle);
    StepSeconds(1);

    // Handed out again somewhere else: no stale order, a new one from the new place.
    early->transform().SetPosition({0, 0, 6});
    early->gameObject().SetActive(true);
    EXPECT_EQ(nav().crowdAgentCount(), 1);
    // With no order the agent must stay where it was placed; a surviving order would pull it
    // towards (5, 0, 0).
    StepSeconds(1);
    EXPECT_LT(Flat(early->transform().position(), {0, 0, 6}), 1e-3f);
    ASSERT_TRUE(early->SetDestination({0, 0, -6}, NavGraphBit(kIndoor)));
    WalkUntilDone(early);
    EXPECT_TRUE(early->reached());
    EXPECT_EQ(arrivals, 0) << "the recycled order's callback never runs";

    // Destroy, unlike the DestroyImmediate used earlier, is given a step before the count is
    // checked, so the test does not rely on removal happening at once.
    world.Destroy(&early->gameObject());
    Step();
    EXPECT_EQ(nav().agentCount(), 0);
}

TEST_F(NavAgents, AStandingAgentFollowsItsTransformAndStopAndWarpHalt) {
    Floor(0, 0, 20, 20, kIndoor);
    Build();
    NavAgent* agent = Agent({-5, 0, 0});
    Step();
    // A tween carries the standing agent elsewhere; the next order starts from there.
    agent->transform().SetPosition({4, 0, 4});
    // This step lets the crowd take over the moved position before the order is given.
    Step();
    ASSERT_TRUE(agent->SetDestination({4, 0, -4}, NavGraphBit(kIndoor)));
    Step();
    // One frame of walking covers far less than 0.2 m, whereas a snap back to the old place at
    // (-5, 0, 0) would be nearly 10 m off.
    EXPECT_LT(Flat(agent->transform().position(), {4, 0, 4}), 0.2f);

    StepSeconds(0.5);
    const Vector3 stoppedAt = agent->transform().position();
    agent->Stop();
    StepSeconds(1);
    EXPECT_EQ(agent->status(), NavStatus::Idle);
    EXPECT_LT(Flat(agent->transform().position(), stoppedAt), 1e-3f);

    ASSERT_TRUE(agent->SetDestination({-4, 0, -4}, NavGraphBit(kIndoor)));
    StepSeconds(0.5);
    // The floor ends at x -10 and the mesh stops short of it by the agent's radius, hence about
    // -9.5. Warp still returns true, and it cancels the order to (-4, 0, -4).
    EXPECT_TRUE(agent->Warp({-20, 0, 0}));  // off the mesh: set on its edge
    EXPECT_EQ(agent->status(), NavStatus::Idle);
    EXPECT_NEAR(agent->transform().position().x, -9.5f, 0.35f);
    // A further second shows that the cancelled walk does not resume.
    StepSeconds(1);
    EXPECT_NEAR(agent->transform().position().x, -9.5f, 0.35f);
}

TEST_F(NavAgents, AgentsWalkingThroughEachOtherAllArrive) {
    Floor(0, 0, 20, 8, kIndoor);
    Build();
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 6; ++i) {
        const float z = -2.5f + static_cast<float>(i);
        // Each pair swaps ends along the same z, so the two meet head-on, with neighbouring pairs
        // only 1 m to either side.
        NavAgent* left = Agent({-8, 0, z});
        NavAgent* right = Agent({8, 0, z});
        ASSERT_TRUE(left->SetDestination({8, 0, z}, NavGraphBit(kIndoor)));
        ASSERT_TRUE(right->SetDestination({-8, 0, z}, NavGraphBit(kIndoor)));
        agents.push_back(left);
        agents.push_back(right);
    }
    // Crossing takes 16 m; the 30 seconds leave time for agents to slow down and give way.
    StepSeconds(30);
    for (NavAgent* a : agents)
        EXPECT_TRUE(a->reached()) << a->transform().position().x << ", "
                                  << a->transform().position().z;
}

}  // namespace
}  // namespace sw::test
