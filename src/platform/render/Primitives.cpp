#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace sw {
namespace {

constexpr int kDefaultRoundSegments = 1;  // one step each side: two facets round every edge
constexpr int kDefaultRoundMeshSegments =
    12;  // low-poly, as the look asks; cheap on a software GPU
constexpr int kDefaultCapsuleSegments = 12;
constexpr int kShadowSegments = 8;
constexpr float kBevelPixels = 4;   // a narrower bevel reads as a plain edge
constexpr float kRoundPixels = 40;  // a smaller round shape looks the same with 8 sides

// Adds a triangle whose front faces `outward`, whatever order the corners came in.
void AddFacing(MeshData& m, uint32_t a, uint32_t b, uint32_t c, Vector3 outward) {
    Vector3 pa = m.vertices[a].position, pb = m.vertices[b].position, pc = m.vertices[c].position;
    Vector3 n = Vector3::Cross(pb - pa, pc - pa);
    // The length of n is twice the triangle's area, so this drops areas below about 5e-8 square
    // units.
    if (n.SqrLength() < 1e-14f)
        return;  // degenerate: a seam where a bevel collapsed
    // Swapping two corners reverses the winding, so the cross product of the stored order points
    // to the outward side.
    if (Vector3::Dot(n, outward) < 0)
        std::swap(b, c);
    m.AddTriangle(a, b, c);
}

// The corners must run round the quad, in either direction, as it is split along a-c. Where two
// neighbouring corners coincide, as at a sphere's pole, one half is dropped and the other still
// closes the surface.
void AddQuadFacing(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d, Vector3 outward) {
    AddFacing(m, a, b, c, outward);
    AddFacing(m, a, c, d, outward);
}

// Not normalised: AddFacing uses only the sign of its dot product.
Vector3 FaceNormalOf(const MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    return (m.vertices[a].normal + m.vertices[b].normal + m.vertices[c].normal +
            m.vertices[d].normal) *
           0.25f;
}

// Grid coordinates along one axis of a rounded-box face: the flat middle plus `segments`
// bevel steps at each end, spaced by angle so the bevel reads as a smooth curve.
std::vector<float> BevelCoordinates(float inner, float radius, int segments) {
    // Gives 2 * segments + 2 ascending values. With inner 0.4, radius 0.1 and one segment they are
    // -0.5, -0.4, 0.4, 0.5, since tan(45 degrees) is 1. Each face covers 45 degrees of a bevel and
    // the adjoining face the other half. With zero segments the loops don't run, so nothing is
    // divided by zero.
    std::vector<float> out;
    for (int k = segments; k >= 1; --k)
        out.push_back(-(inner + radius * std::tan(0.25f * kPi * k / segments)));
    out.push_back(-inner);
    out.push_back(inner);
    for (int k = 1; k <= segments; ++k)
        out.push_back(inner + radius * std::tan(0.25f * kPi * k / segments));
    return out;
}

// Lays a flat grid on each of the six faces, then pulls every grid point onto the rounded surface:
// the nearest point of the inner box plus r along the direction away from it.
MeshData BuildRoundedBox(Vector3 size, float radius, int segments) {
    Vector3 h = size * 0.5f;
    // The radius can't exceed half the shortest side: size (2, 1, 2) with radius 0.8 gets 0.5.
    float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    Vector3 inner = h - Vector3{r, r, r};
    MeshData m;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            std::vector<float> us = BevelCoordinates(inner[ua], r, segments);
            std::vector<float> vs = BevelCoordinates(inner[va], r, segments);
            Vector3 faceNormal;
            faceNormal[axis] = sign;
            // Each face adds its own vertices, so texture coordinates, and the normals of a sharp
            // box, can differ across an edge.
            uint32_t base = static_cast<uint32_t>(m.vertices.size());
            for (float v : vs)
                for (float u : us) {
                    Vector3 q;
                    q[axis] = sign * h[axis];
                    q[ua] = u;
                    q[va] = v;
                    // For a unit box with radius 0.1, the point (0.5, 0.5, 0) on the +x face
                    // clamps to (0.4, 0.4, 0). The normal is then (0.707, 0.707, 0) and the vertex
                    // lands at about (0.471, 0.471, 0).
                    Vector3 c{std::clamp(q.x, -inner.x, inner.x),
                              std::clamp(q.y, -inner.y, inner.y),
                              std::clamp(q.z, -inner.z, inner.z)};
                    Vector3 d = q - c;
                    // With radius 0 the inner box fills the whole box and d is zero, so the face
                    // normal steps in; this gives BuildBox its flat faces and hard edges.
                    Vector3 n = d.Length() > 1e-6f ? d.Normalized() : faceNormal;
                    Vector3 p = c + n * r;
                    Vector2 uv{(u + h[ua]) / (2 * h[ua]), (v + h[va]) / (2 * h[va])};
                    m.AddVertex(p, n, uv);
                }
            uint32_t cols = static_cast<uint32_t>(us.size());
            for (uint32_t j = 0; j + 1 < vs.size(); ++j)
                for (uint32_t i = 0; i + 1 < cols; ++i) {
                    uint32_t a = base + j * cols + i, b = a + 1, c = a + cols + 1, d = a + cols;
                    AddQuadFacing(m, a, b, c, d, FaceNormalOf(m, a, b, c, d));
                }
        }
    }
    return m;
}

// Zero radius and zero segments leave a 2 by 2 grid per face: 24 vertices and 12 triangles.
// ResolvedSegments' 1 for a Box would only add zero-width strips.
MeshData BuildBox() {
    MeshData m = BuildRoundedBox(Vector3::One(), 0, 0);
    return m;
}

// `facing` is 1 for a disc looking up and -1 for one looking down. The rim has its own vertices
// because its normals differ from those of the side wall it meets.
void AddDisc(MeshData& m, float y, float radius, int segments, float facing) {
    Vector3 n{0, facing, 0};
    uint32_t center = m.AddVertex({0, y, 0}, n, {0.5f, 0.5f});
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        m.AddVertex({radius * std::cos(a), y, radius * std::sin(a)}, n,
                    {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i)
        AddFacing(m, center, first + static_cast<uint32_t>(i), first + static_cast<uint32_t>(i) + 1,
                  n);
}

MeshData BuildCylinder(int segments) {
    MeshData m;
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    // Runs to i == segments so the first column is repeated at the end with t = 1; without it the
    // last strip would squeeze the whole texture backwards.
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments);
        float a = 2 * kPi * t;
        Vector3 n{std::cos(a), 0, std::sin(a)};
        m.AddVertex({0.5f * n.x, -0.5f, 0.5f * n.z}, n, {t, 0});
        m.AddVertex({0.5f * n.x, 0.5f, 0.5f * n.z}, n, {t, 1});
    }
    for (int i = 0; i < segments; ++i) {
        uint32_t a = first + static_cast<uint32_t>(i) * 2;
        // Even offsets are bottom vertices and odd ones top, so a, a+1, a+3, a+2 walks round the
        // quad.
        AddQuadFacing(m, a, a + 1, a + 3, a + 2, FaceNormalOf(m, a, a + 1, a + 3, a + 2));
    }
    AddDisc(m, 0.5f, 0.5f, segments, 1);
    AddDisc(m, -0.5f, 0.5f, segments, -1);
    return m;
}

MeshData BuildCone(int segments) {
    MeshData m;
    for (int i = 0; i < segments; ++i) {
        float t0 = static_cast<float>(i) / static_cast<float>(segments);
        float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        float a0 = 2 * kPi * t0, a1 = 2 * kPi * t1, am = (a0 + a1) * 0.5f;
        // The slant of a cone of radius 0.5 and height 1 tilts its normals up by atan(0.5).
        auto slant = [](float a) { return Vector3{std::cos(a), 0.5f, std::sin(a)}.Normalized(); };
        uint32_t b0 =
            m.AddVertex({0.5f * std::cos(a0), -0.5f, 0.5f * std::sin(a0)}, slant(a0), {t0, 0});
        uint32_t b1 =
            m.AddVertex({0.5f * std::cos(a1), -0.5f, 0.5f * std::sin(a1)}, slant(a1), {t1, 0});
        // Each slice gets its own apex vertex, with the normal of the slice's middle angle,
        // because no single normal at the tip would suit all sides.
        uint32_t apex = m.AddVertex({0, 0.5f, 0}, slant(am), {(t0 + t1) * 0.5f, 1});
        AddFacing(m, b0, b1, apex, slant(am));
    }
    AddDisc(m, -0.5f, 0.5f, segments, -1);
    return m;
}

// Rows of rings from the top pole to the bottom pole; a capsule stretches the middle.
MeshData BuildRings(const std::vector<float>& ys, const std::vector<float>& radii,
                    const std::vector<Vector3>& ringNormals, int around) {
    // The three vectors must have equal length and at least two rows, as v divides by rows - 1.
    // The texture's v falls from 1 at the top row to 0 at the bottom.
    MeshData m;
    const size_t rows = ys.size();
    for (size_t j = 0; j < rows; ++j)
        for (int i = 0; i <= around; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(around);
            float a = 2 * kPi * t;
            float c = std::cos(a), s = std::sin(a);
            Vector3 rn = ringNormals[j];  // x: horizontal part, y: vertical part
            m.AddVertex({radii[j] * c, ys[j], radii[j] * s},
                        Vector3{rn.x * c, rn.y, rn.x * s}.Normalized(),
                        {t, 1 - static_cast<float>(j) / static_cast<float>(rows - 1)});
        }
    const uint32_t cols = static_cast<uint32_t>(around + 1);
    for (uint32_t j = 0; j + 1 < rows; ++j)
        for (uint32_t i = 0; i < static_cast<uint32_t>(around); ++i) {
            uint32_t a = j * cols + i, b = a + 1, c = a + cols + 1, d = a + cols;
            AddQuadFacing(m, a, b, c, d, FaceNormalOf(m, a, b, c, d));
        }
    return m;
}

MeshData BuildSphere(int segments) {
    // Half as many rings as segments, but at least 3: 12 segments give 6 rings, so 7 rows of 13
    // vertices.
    int rings = std::max(3, segments / 2);
    std::vector<float> ys, radii;
    std::vector<Vector3> normals;
    for (int j = 0; j <= rings; ++j) {
        float phi = kPi * static_cast<float>(j) / static_cast<float>(rings);
        ys.push_back(0.5f * std::cos(phi));
        radii.push_back(0.5f * std::sin(phi));
        normals.push_back({std::sin(phi), std::cos(phi), 0});
    }
    return BuildRings(ys, radii, normals, segments);
}

MeshData BuildCapsule(Vector3 size, int segments) {
    // Size (1, 2, 1) gives radius 0.5 and a straight half of 0.5. When the height is below the
    // diameter, half is 0 and the result is a sphere of that diameter.
    float radius = std::max(0.0f, std::min(size.x, size.z) * 0.5f);
    float half = std::max(size.y * 0.5f - radius, 0.0f);  // half the straight middle
    int hemiRings = std::max(2, segments / 4);
    std::vector<float> ys, radii;
    std::vector<Vector3> normals;
    for (int pass = 0; pass < 2; ++pass)
        for (int j = 0; j <= hemiRings; ++j) {
            // Both passes emit the equator (k == hemiRings), once at +half and once at -half; the
            // strip between those two rows is the straight middle.
            int k = pass == 0 ? j : hemiRings + j;
            float phi = kPi * static_cast<float>(k) / static_cast<float>(2 * hemiRings);
            ys.push_back((pass == 0 ? half : -half) + radius * std::cos(phi));
            radii.push_back(radius * std::sin(phi));
            normals.push_back({std::sin(phi), std::cos(phi), 0});
        }
    return BuildRings(ys, radii, normals, segments);
}

MeshData BuildPlane() {
    MeshData m;
    Vector3 up = Vector3::Up();
    uint32_t a = m.AddVertex({-0.5f, 0, -0.5f}, up, {0, 0});
    uint32_t b = m.AddVertex({0.5f, 0, -0.5f}, up, {1, 0});
    uint32_t c = m.AddVertex({0.5f, 0, 0.5f}, up, {1, 1});
    uint32_t d = m.AddVertex({-0.5f, 0, 0.5f}, up, {0, 1});
    AddQuadFacing(m, a, b, c, d, up);
    return m;
}

}  // namespace

// Matches exactly, case included, against ToString, so each name is spelled in one place. A new
// kind must also be added to kAll to be readable.
std::optional<MeshKind> ParseMeshKind(std::string_view name) {
    static constexpr MeshKind kAll[] = {MeshKind::Box,  MeshKind::RoundedBox, MeshKind::Cylinder,
                                        MeshKind::Cone, MeshKind::Sphere,     MeshKind::Capsule,
                                        MeshKind::Plane};
    for (MeshKind k : kAll)
        if (ToString(k) == name)
            return k;
    return std::nullopt;
}

std::string_view ToString(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
            return "Box";
        case MeshKind::RoundedBox:
            return "RoundedBox";
        case MeshKind::Cylinder:
            return "Cylinder";
        case MeshKind::Cone:
            return "Cone";
        case MeshKind::Sphere:
            return "Sphere";
        case MeshKind::Capsule:
            return "Capsule";
        case MeshKind::Plane:
            return "Plane";
    }
    return "?";
}

// Scaling would stretch a bevel or a round cap, so these two are built at full size. This must
// agree with BuildMesh, which passes the size to the same two kinds; otherwise the size would be
// applied twice or not at all.
bool IsUnitScaled(MeshKind kind) {
    return kind != MeshKind::RoundedBox && kind != MeshKind::Capsule;
}

// Zero or negative segments mean the default, and the result is then clamped: a Cylinder with 0
// gets 12, with 2 gets 3 and with 200 gets 64.
int ResolvedSegments(const MeshShape& shape) {
    int s = shape.segments;
    switch (shape.kind) {
        case MeshKind::Box:
        case MeshKind::Plane:
            return 1;
        case MeshKind::RoundedBox:
            return std::clamp(s > 0 ? s : kDefaultRoundSegments, 1, 8);
        case MeshKind::Capsule:
            return std::clamp(s > 0 ? s : kDefaultCapsuleSegments, 6, 64);
        case MeshKind::Cylinder:
        case MeshKind::Cone:
        case MeshKind::Sphere:
            return std::clamp(s > 0 ? s : kDefaultRoundMeshSegments, 3, 64);
    }
    return 1;
}

MeshShape ShadowProxy(const MeshShape& shape) {
    MeshShape proxy = shape;
    switch (shape.kind) {
        case MeshKind::RoundedBox:
            proxy.kind = MeshKind::Box;
            break;
        case MeshKind::Cylinder:
        case MeshKind::Cone:
        case MeshKind::Sphere:
        case MeshKind::Capsule:
            // Uses the resolved count because a raw 0 would survive the min and resolve to the
            // default 12 again. A default cone drops from 12 to 8, while one with 5 sides keeps 5.
            proxy.segments = std::min(ResolvedSegments(shape), kShadowSegments);
            break;
        case MeshKind::Box:
        case MeshKind::Plane:
            break;
    }
    return proxy;
}

float FineDetailAbove(const MeshShape& shape, float worldScale) {
    if (worldScale <= 0)
        return 0;
    switch (shape.kind) {
        case MeshKind::RoundedBox: {
            float r = std::min(
                {shape.radius, shape.size.x * 0.5f, shape.size.y * 0.5f, shape.size.z * 0.5f});
            // Radius 0.1 at scale 1 gives 4 / 0.1 = 40 pixels per unit. Without a bevel the plain
            // box looks identical, so the threshold is made unreachable.
            return r > 0 ? kBevelPixels / (r * worldScale) : std::numeric_limits<float>::max();
        }
        case MeshKind::Cylinder:
        case MeshKind::Cone:
        case MeshKind::Sphere:
        case MeshKind::Capsule: {
            if (ResolvedSegments(shape) <= kShadowSegments)
                return 0;  // already as coarse as the stand-in
            // Only x and z count, since the segments run round the y axis: 2 units across at scale
            // 1 gives 40 / 2 = 20 pixels per unit.
            float across = std::max(shape.size.x, shape.size.z) * worldScale;
            return across > 0 ? kRoundPixels / across : 0;
        }
        case MeshKind::Box:
        case MeshKind::Plane:
            return 0;
    }
    return 0;
}

// Cylinder, Cone, Sphere, Box and Plane ignore the shape's size here; the caller scales them per
// object.
MeshData BuildMesh(const MeshShape& shape) {
    int segments = ResolvedSegments(shape);
    switch (shape.kind) {
        case MeshKind::Box:
            return BuildBox();
        case MeshKind::RoundedBox:
            return BuildRoundedBox(shape.size, shape.radius, segments);
        case MeshKind::Cylinder:
            return BuildCylinder(segments);
        case MeshKind::Cone:
            return BuildCone(segments);
        case MeshKind::Sphere:
            return BuildSphere(segments);
        case MeshKind::Capsule:
            return BuildCapsule(shape.size, segments);
        case MeshKind::Plane:
            return BuildPlane();
    }
    return {};
}

}  // namespace sw
