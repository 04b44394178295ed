#pragma once
// The procedural shapes props are built from. Every shape is centred on its origin (the plane
// lies in y = 0 facing up); sizes are full extents along x, y and z.
#include <optional>
#include <string_view>

#include "platform/render/MeshData.h"

namespace sw {

enum class MeshKind { Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Plane };

struct MeshShape {
    MeshKind kind = MeshKind::Box;
    Vector3 size = Vector3::One();
    float radius = 0.1f;  // bevel of a rounded box; a capsule's radius comes from its size
    int segments = 0;     // 0: the kind's default detail
    bool operator==(const MeshShape&) const = default;
};

std::optional<MeshKind> ParseMeshKind(std::string_view name);
std::string_view ToString(MeshKind kind);

// Shapes whose look survives non-uniform scaling are built once at unit size and scaled per
// object, so every such object shares one mesh; the rest are built at their exact size.
bool IsUnitScaled(MeshKind kind);
// The detail actually used for a shape (its segments, or the default).
int ResolvedSegments(const MeshShape& shape);
// The mesh for the shape: at unit size when IsUnitScaled, else at the shape's size.
MeshData BuildMesh(const MeshShape& shape);
// A coarse stand-in that looks and casts nearly the same from afar for a fraction of the
// triangles: a rounded box's is a plain box, round shapes have fewer segments.
MeshShape ShadowProxy(const MeshShape& shape);
// The screen scale (pixels per world unit) from which the full shape is worth drawing rather
// than its stand-in: when its bevel or its roundness would span a few pixels. `worldScale` is
// the object's scale in the world. 0: the shape has no stand-in.
float FineDetailAbove(const MeshShape& shape, float worldScale);

}  // namespace sw
