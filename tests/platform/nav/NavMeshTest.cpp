// The built mesh: which floor belongs to which graph, where obstacles cut it, and how
// queries snap and connect.
#include <gtest/gtest.h>

#include "NavFixture.h"
#include "platform/nav/NavSurface.h"

namespace sw::test {
namespace {

class NavMeshQueries : public NavTest {};

TEST_F(NavMeshQueries, OverlappingSurfacesBelongToEveryGraphThatDeclaresThem) {
    Floor(0, 0, 20, 20, kIndoor);
    Floor(0, -8, 20, 2, kCart);  // a cart lane laid across the shop floor
    // This floor covers x 25..35 while the shop ends at x 10, so x = 15 below lies on neither.
    Floor(30, 0, 10, 10, kOuter);
    Build();
    // Fetched after Build, since navMesh() is null until a build has succeeded.
    const NavMesh& mesh = *nav().navMesh();

    struct Case {
        Vector3 at;
        NavGraphMask graphs;
    };
    // Whole masks are compared, so a graph too many fails just as a missing one does; on the lane
    // both bits must be set.
    const Case cases[] = {
        {{0, 0, 0}, NavGraphBit(kIndoor)},
        {{0, 0, -8}, NavGraphBit(kIndoor) | NavGraphBit(kCart)},
        {{30, 0, 0}, NavGraphBit(kOuter)},
        {{15, 0, 0}, 0},  // between the shop and the grounds
        {{0, 3, 0}, 0},   // well above the floor
    };
    for (const Case& c : cases)
        EXPECT_EQ(mesh.GraphsAt(c.at), c.graphs) << "at " << c.at.x << ", " << c.at.z;
}

TEST_F(NavMeshQueries, ObstaclesCutEveryGraphAndKeepTheAgentRadiusClear) {
    Floor(0, 0, 20, 20, kIndoor);
    Floor(0, 0, 20, 20, kCart);
    geometry.AddObstacle({0, 0.5f, 0}, {2, 1, 2});
    // Turned 45°: its corners reach 1.41 m along the axes.
    geometry.AddObstacle(Matrix4x4::TRS({6, 0.5f, 0}, Quaternion::Euler(0, 45, 0), Vector3::One()),
                         {}, {2, 1, 2});
    // The sign spans y 2.5 to 3.5, so the floor beneath it must stay walkable.
    geometry.AddObstacle({-6, 3.0f, 0}, {2, 1, 2});  // a sign hung above head height
    Build();
    const NavMesh& mesh = *nav().navMesh();
    const float radius = mesh.settings().agentRadius;

    EXPECT_EQ(mesh.GraphsAt({0, 0, 0}), 0);
    // Half a radius beyond the box face at x = 1: outside the obstacle itself, but too close for
    // an agent's centre.
    EXPECT_EQ(mesh.GraphsAt({1 + radius * 0.5f, 0, 0}), 0) << "inside the radius margin";
    EXPECT_NE(mesh.GraphsAt({1 + radius + 0.3f, 0, 0}), 0);
    EXPECT_EQ(mesh.GraphsAt({6 + 1.3f, 0, 0}), 0) << "corner of the turned box";
    // This point lies inside the turned box's axis-aligned bounds, which reach 1.41 m each way,
    // yet about 0.7 m clear of its real face. It fails if the obstacle is cut out as an upright
    // bounding box.
    EXPECT_NE(mesh.GraphsAt({6 + 1.2f, 0, 1.2f}), 0) << "beside its diagonal face";
    EXPECT_EQ(mesh.GraphsAt({-6, 0, 0}), NavGraphBit(kIndoor) | NavGraphBit(kCart));
}

TEST_F(NavMeshQueries, NearestPointSnapsOntoTheAskedGraphsOnly) {
    Floor(0, 0, 20, 20, kIndoor);
    Floor(0, -8, 20, 2, kCart);
    Floor(60, 0, 4, 4, kOuter);  // far away: the search must keep growing
    Build();
    const NavMesh& mesh = *nav().navMesh();

    auto onLane = mesh.NearestPoint({2, 0, 0}, NavGraphBit(kCart));
    ASSERT_TRUE(onLane);
    EXPECT_NEAR(onLane->position.x, 2, 0.05f);
    // The lane covers z -9..-7, so its edge nearest to the query at z 0 is -7.
    EXPECT_NEAR(onLane->position.z, -7, 0.25f);
    EXPECT_TRUE(mesh.GraphsOf(onLane->poly) & NavGraphBit(kCart));

    auto outside = mesh.NearestPoint({0, 0, 0}, NavGraphBit(kOuter));
    ASSERT_TRUE(outside);
    // The floor starts at x 58 and the radius margin moves the walkable edge inwards, so the
    // answer lies just past 58.
    EXPECT_GT(outside->position.x, 58.0f);
    EXPECT_LT(outside->position.x, 59.0f);
    EXPECT_NEAR(outside->position.z, 0, 0.05f);

    // A graph without floor must end the growing search with an empty result.
    EXPECT_FALSE(mesh.NearestPoint({0, 0, 0}, NavGraphBit(4))) << "no floor on graph 4";
}

TEST_F(NavMeshQueries, ReachabilityFollowsTheGraphsOfTheMask) {
    // Two rooms joined only by a cart lane.
    Floor(-6, 0, 8, 8, kIndoor);
    Floor(6, 0, 8, 8, kIndoor);
    // The lane runs from x -3 to 3 and overlaps each room by 1 m, while indoor floor stops at -2
    // and 2. That leaves a 4 m gap only the cart graph bridges.
    Floor(0, 0, 6, 2, kCart);
    Floor(-6, 0, 8, 8, kCart);
    Floor(6, 0, 8, 8, kCart);
    Build();
    const NavMesh& mesh = *nav().navMesh();
    const Vector3 a{-6, 0, 0}, b{6, 0, 0};
    EXPECT_FALSE(mesh.IsReachable(a, b, NavGraphBit(kIndoor)));
    EXPECT_TRUE(mesh.IsReachable(a, b, NavGraphBit(kCart)));
    EXPECT_TRUE(mesh.IsReachable(a, b, NavGraphBit(kIndoor) | NavGraphBit(kCart)));
}

TEST_F(NavMeshQueries, BuildsFromSceneSurfacesWithTheirPlacement) {
    GameObject* floor = world.CreateGameObject("Floor");
    floor->transform().SetPosition({10, 0, 0});
    // The 10 m surface becomes 20 m wide and covers x 0..20; unscaled it would cover 5..15 and
    // miss the query at x = 1 below.
    floor->transform().SetLocalScale({2, 1, 1});
    auto* surface = floor->AddComponent<NavSurface>();
    surface->SetSize({10, 0.2f, 10});  // top face at y 0.1
    surface->SetCenter({0, 0, 0});
    surface->SetGraph(kOuter);

    GameObject* pillar = world.CreateGameObject("Pillar", &floor->transform());
    pillar->transform().SetLocalPosition({2, 0, 0});  // world x = 14
    // The parent's scale doubles the 1 m width, so the pillar blocks x 13..15.
    pillar->AddComponent<NavObstacle>()->SetSize({1, 2, 1});

    GameObject* hidden = world.CreateGameObject("Hidden");
    hidden->AddComponent<NavSurface>()->SetSize({4, 0, 4});
    // Deactivated before the build, this surface must be skipped; its 4 m square around the origin
    // would otherwise reach the query at x = 1.
    hidden->SetActive(false);

    ASSERT_TRUE(nav().BuildFromScene());
    const NavMesh& mesh = *nav().navMesh();
    EXPECT_EQ(mesh.GraphsAt({1, 0.1f, 0}), NavGraphBit(kOuter)) << "scaled to 20 m wide";
    EXPECT_EQ(mesh.GraphsAt({14, 0.1f, 0}), 0) << "the pillar, scaled with its parent";
    EXPECT_EQ(mesh.GraphsAt({0, 0, 30}), 0);
    // The query starts at y 1, above the floor, and must come down to the top face.
    auto p = mesh.NearestPoint({5, 1, 0}, kAllNavGraphs);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->position.y, 0.1f, mesh.settings().cellHeight) << "floor height to a voxel";
}

TEST_F(NavMeshQueries, EmptyGeometryFailsAndKeepsThePreviousMesh) {
    LogCapture logs;
    NavGeometry none;
    EXPECT_FALSE(nav().Build(none));
    // No build has succeeded yet, so there is no earlier mesh to keep.
    EXPECT_EQ(nav().navMesh(), nullptr);
    Floor(0, 0, 10, 10, kIndoor);
    Build();
    const NavMesh* built = nav().navMesh();
    EXPECT_FALSE(nav().Build(none));
    // The same pointer is expected: a failed build leaves the current mesh in place instead of
    // replacing or clearing it.
    EXPECT_EQ(nav().navMesh(), built);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no walkable surface"));

    // Graph indices run from 0 to kMaxNavGraphs - 1, so kMaxNavGraphs itself is the first invalid
    // one.
    geometry.AddTriangle({}, {1, 0, 0}, {0, 0, 1}, kMaxNavGraphs);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "outside 0..5"));
}

}  // namespace
}  // namespace sw::test
