#pragma once
// Triangle meshes on the CPU side. Front faces wind so that cross(b - a, c - a) points out of
// the surface (clockwise as seen from outside in this left-handed world).
#include <cstdint>
#include <vector>

#include "platform/render/Bounds.h"

namespace sw {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle
    Bounds bounds;

    size_t triangleCount() const { return indices.size() / 3; }
    uint32_t AddVertex(Vector3 p, Vector3 n, Vector2 uv) {
        vertices.push_back({p, n, uv});
        bounds.Encapsulate(p);
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    // a-b-c-d going round the quad, clockwise as seen from outside.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
};

}  // namespace sw
