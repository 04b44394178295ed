#pragma once
// Scene declarations for the navmesh. A NavSurface makes the top face of a box (in its object's
// space, so it follows position, rotation and scale) walkable on one graph; a NavObstacle makes
// a box impassable to every graph. NavSystem::BuildFromScene gathers the active ones.
#include "platform/nav/NavGeometry.h"
#include "platform/scene/Component.h"

namespace sw {

class NavSurface : public Component {
public:
    int graph() const { return graph_; }
    void SetGraph(int graph) { graph_ = graph; }
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    // A size with y = 0 is a flat quad.
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    void AppendTo(NavGeometry& geometry) const;

private:
    int graph_ = 0;
    Vector3 center_{};
    Vector3 size_{1, 0, 1};
};

class NavObstacle : public Component {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    void AppendTo(NavGeometry& geometry) const;

private:
    Vector3 center_{};
    Vector3 size_{1, 1, 1};
};

}  // namespace sw
