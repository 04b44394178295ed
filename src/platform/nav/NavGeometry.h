#pragma once
// What the navmesh is built from: walkable surfaces in world space, each on one walkable graph,
// and obstacles that cut holes through every graph. Surfaces of different graphs may overlap;
// the floor they share then belongs to all of them.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/Matrix4x4.h"

namespace sw {

// Walkable graphs are numbered 0..kMaxNavGraphs-1; a mask selects a set of them.
constexpr int kMaxNavGraphs = 6;
using NavGraphMask = uint8_t;
constexpr NavGraphMask kAllNavGraphs = (1u << kMaxNavGraphs) - 1;
constexpr NavGraphMask NavGraphBit(int graph) {
    return static_cast<NavGraphMask>(1u << graph);
}

class NavGeometry {
public:
    struct Triangle {
        Vector3 a, b, c;
        int graph = 0;
    };
    // An obstacle is the convex volume spanned by its eight corners.
    struct Obstacle {
        std::array<Vector3, 8> corners;
    };

    // Walkable surfaces. Winding does not matter; a graph outside 0..kMaxNavGraphs-1 is
    // refused with a logged error.
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, int graph);
    // Corners in order around the quad.
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, int graph);
    // The top face of a box given by its centre and size in the space of localToWorld.
    void AddBoxTop(const Matrix4x4& localToWorld, Vector3 center, Vector3 size, int graph);
    void AddBoxTop(Vector3 center, Vector3 size, int graph) {
        AddBoxTop(Matrix4x4::Identity(), center, size, graph);
    }

    // A box that no graph may pass through (walls, counters, machines).
    void AddObstacle(const Matrix4x4& localToWorld, Vector3 center, Vector3 size);
    void AddObstacle(Vector3 center, Vector3 size) {
        AddObstacle(Matrix4x4::Identity(), center, size);
    }

    const std::vector<Triangle>& triangles() const { return triangles_; }
    const std::vector<Obstacle>& obstacles() const { return obstacles_; }
    bool empty() const { return triangles_.empty(); }
    void Clear();

private:
    std::vector<Triangle> triangles_;
    std::vector<Obstacle> obstacles_;
};

}  // namespace sw
