/*
 * Collects the input of the navmesh build in two lists: triangles with their graph number, and
 * obstacles as eight corners. Boxes are transformed on the way in, so both lists hold world space
 * only and no matrix is kept. Surfaces check their graph number before anything is stored, so a
 * refused quad or box top leaves no half behind.
 */
#include "platform/nav/NavGeometry.h"

#include <string>

#include "platform/base/Log.h"

namespace sw {
namespace {

bool ValidGraph(int graph) {
    if (graph >= 0 && graph < kMaxNavGraphs)
        return true;
    log::Error("nav: walkable graph " + std::to_string(graph) + " is outside 0.." +
               std::to_string(kMaxNavGraphs - 1) + "; surface ignored");
    return false;
}

std::array<Vector3, 8> BoxCorners(const Matrix4x4& localToWorld, Vector3 center, Vector3 size) {
    std::array<Vector3, 8> out;
    const Vector3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the side on x, y and z: i = 5 is +x, -y, +z.
        Vector3 local{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                      center.z + ((i & 4) ? h.z : -h.z)};
        out[static_cast<size_t>(i)] = localToWorld.MultiplyPoint(local);
    }
    return out;
}

}  // namespace

void NavGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c, int graph) {
    if (!ValidGraph(graph))
        return;
    triangles_.push_back({a, b, c, graph});
}

void NavGeometry::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, int graph) {
    if (!ValidGraph(graph))
        return;
    // Both halves share the diagonal a-c, which is why the corners must come in order around the
    // quad.
    triangles_.push_back({a, b, c, graph});
    triangles_.push_back({a, c, d, graph});
}

void NavGeometry::AddBoxTop(const Matrix4x4& localToWorld, Vector3 center, Vector3 size,
                            int graph) {
    const float top = center.y + size.y * 0.5f;
    const float hx = size.x * 0.5f, hz = size.z * 0.5f;
    auto at = [&](float x, float z) {
        return localToWorld.MultiplyPoint({center.x + x, top, center.z + z});
    };
    AddQuad(at(-hx, -hz), at(-hx, hz), at(hx, hz), at(hx, -hz), graph);
}

void NavGeometry::AddObstacle(const Matrix4x4& localToWorld, Vector3 center, Vector3 size) {
    obstacles_.push_back({BoxCorners(localToWorld, center, size)});
}

void NavGeometry::Clear() {
    triangles_.clear();
    obstacles_.clear();
}

}  // namespace sw
