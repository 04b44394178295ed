#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/MeshLibrary.h"
#include "platform/render/Primitives.h"

namespace sw {
namespace {

struct ShapeCase {
    MeshShape shape;
    Vector3 expectedSize;  // of the built mesh (unit-scaled kinds are built at unit size)
    bool closed;
};

const ShapeCase kShapes[] = {
    {{MeshKind::Box, {3, 2, 1}}, {1, 1, 1}, true},
    {{MeshKind::RoundedBox, {3, 2, 1}, 0.2f}, {3, 2, 1}, true},
    {{MeshKind::RoundedBox, {1, 1, 1}, 5.0f, 3},
     {1, 1, 1},
     true},  // radius clamps to a sphere-ish box
    {{MeshKind::Cylinder, {2, 4, 2}}, {1, 1, 1}, true},
    {{MeshKind::Cone, {2, 4, 2}, 0, 8}, {1, 1, 1}, true},
    {{MeshKind::Sphere, {2, 2, 2}}, {1, 1, 1}, true},
    {{MeshKind::Capsule, {0.8f, 2, 0.8f}}, {0.8f, 2, 0.8f}, true},
    {{MeshKind::Plane, {10, 0, 4}}, {1, 0, 1}, false},
};

TEST(Primitives, EveryShapeHasItsSizeUnitNormalsAndOutwardFaces) {
    for (const auto& c : kShapes) {
        SCOPED_TRACE(std::string(ToString(c.shape.kind)));
        MeshData m = BuildMesh(c.shape);
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        EXPECT_TRUE(Vector3::ApproxEqual(m.bounds.size(), c.expectedSize, 1e-4f))
            << m.bounds.size().x << " " << m.bounds.size().y << " " << m.bounds.size().z;
        EXPECT_TRUE(Vector3::ApproxEqual(m.bounds.center(), {}, 1e-4f));
        for (const Vertex& v : m.vertices)
            ASSERT_NEAR(v.normal.Length(), 1.0f, 1e-4f);

        // Every shape is convex around its centre: a front face (see MeshData) points away
        // from it, and so does each of its corners' normals. A flipped triangle would be
        // culled and leave a hole.
        Vector3 areaSum;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                         &cc = m.vertices[m.indices[i + 2]];
            Vector3 n = Vector3::Cross(b.position - a.position, cc.position - a.position);
            ASSERT_GT(n.Length(), 0.0f) << "degenerate triangle " << i / 3;
            Vector3 centroid = (a.position + b.position + cc.position) / 3;
            Vector3 out = c.shape.kind == MeshKind::Plane ? Vector3::Up() : centroid;
            ASSERT_GT(Vector3::Dot(n, out), 0.0f) << "triangle " << i / 3 << " faces inwards";
            ASSERT_GT(Vector3::Dot(a.normal + b.normal + cc.normal, n), 0.0f)
                << "normals disagree at " << i / 3;
            areaSum += n;
        }
        // A closed surface's area vectors cancel out: a missing face would not.
        if (c.closed) {
            EXPECT_LT(areaSum.Length(), 1e-3f);
        }
    }
}

TEST(Primitives, DetailFollowsSegments) {
    MeshShape coarse{MeshKind::Cylinder, Vector3::One(), 0, 6};
    MeshShape fine{MeshKind::Cylinder, Vector3::One(), 0, 24};
    EXPECT_LT(BuildMesh(coarse).triangleCount(), BuildMesh(fine).triangleCount());
    EXPECT_EQ(ResolvedSegments({MeshKind::Sphere, Vector3::One(), 0, 1000}), 64);  // clamped
}

TEST(MeshLibrary, ScalableShapesShareOneMeshAndExactShapesDoNot) {
    MeshLibrary lib;
    MeshId box1 = lib.Acquire({MeshKind::Box, {1, 2, 3}});
    MeshId box2 = lib.Acquire({MeshKind::Box, {5, 5, 5}});
    MeshId round1 = lib.Acquire({MeshKind::RoundedBox, {1, 2, 3}, 0.1f});
    MeshId round2 = lib.Acquire({MeshKind::RoundedBox, {1, 2, 3}, 0.2f});
    MeshId round1Again = lib.Acquire({MeshKind::RoundedBox, {1, 2, 3}, 0.1f});
    MeshId sphere = lib.Acquire({MeshKind::Sphere, {1, 2, 3}});
    EXPECT_EQ(box1, box2);
    EXPECT_NE(round1, round2);
    EXPECT_EQ(round1, round1Again);
    EXPECT_NE(sphere, box1);
    EXPECT_EQ(lib.size(), 4u);
}

}  // namespace
}  // namespace sw
