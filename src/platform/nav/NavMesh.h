#pragma once
// The navigation mesh: built once at load time from NavGeometry (Recast), queried through
// Detour. Every polygon carries the set of graphs whose surfaces cover it, both as its Detour
// area and as its flags, so a query filter with include flags = graph mask keeps a search on
// those graphs. Connectivity per mask is labelled on first use, so "can I get there?" is a
// lookup instead of a path search.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/nav/NavGeometry.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace sw {

// Defaults build a 100 m × 100 m shop in about 25 ms (bench/nav).
struct NavBuildSettings {
    float cellSize = 0.25f;     // horizontal voxel (m)
    float cellHeight = 0.125f;  // vertical voxel (m); a power of two keeps flat floors exact
    float agentRadius = 0.25f;  // the walkable area keeps this far from edges and obstacles
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;          // degrees
    float minRegionArea = 2.0f;           // m²: isolated patches smaller than this are dropped
    float mergeRegionArea = 16.0f;        // m²: regions smaller than this merge with neighbours
    float maxEdgeLength = 12.0f;          // m
    float maxSimplificationError = 1.3f;  // cells
    // Watershed partitioning makes rounder polygons (straighter first paths) but doubles the
    // build time; monotone partitioning is the default.
    bool watershed = false;
};

using NavPolyRef = uint32_t;

struct NavPoint {
    Vector3 position;
    NavPolyRef poly = 0;
};

class NavMesh {
    // Only Build makes meshes.
    struct BuildKey {
        explicit BuildKey() = default;
    };

public:
    // Null (with the reason logged) when the geometry leaves nothing walkable.
    static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry,
                                          const NavBuildSettings& settings = {});
    explicit NavMesh(BuildKey) {}
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The nearest point on the graphs in mask, however far away; none when those graphs have
    // no polygon at all.
    std::optional<NavPoint> NearestPoint(Vector3 point, NavGraphMask mask) const;
    // The nearest point inside the box of the given half extents around point.
    std::optional<NavPoint> NearestPoint(Vector3 point, NavGraphMask mask,
                                         Vector3 halfExtents) const;
    // The graphs of the polygon right under (or at) point; 0 off the mesh.
    NavGraphMask GraphsAt(Vector3 point) const;
    NavGraphMask GraphsOf(NavPolyRef poly) const;
    // Whether a walk from one polygon to the other exists on the graphs in mask only.
    bool Connected(NavPolyRef from, NavPolyRef to, NavGraphMask mask) const;
    bool IsReachable(Vector3 from, Vector3 to, NavGraphMask mask) const;

    int polyCount() const;
    double buildMilliseconds() const { return buildMilliseconds_; }
    const NavBuildSettings& settings() const { return settings_; }
    Vector3 boundsMin() const { return boundsMin_; }
    Vector3 boundsMax() const { return boundsMax_; }

    dtNavMesh* detour() const { return mesh_.get(); }
    dtNavMeshQuery* query() const { return query_.get(); }

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };

    // The connected component of every polygon within mask (-1: not on those graphs).
    const std::vector<int>& Labels(NavGraphMask mask) const;
    int PolyIndex(NavPolyRef poly) const;

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    NavBuildSettings settings_;
    Vector3 boundsMin_, boundsMax_;
    double buildMilliseconds_ = 0;
    mutable std::array<std::vector<int>, kAllNavGraphs + 1> labels_;
};

}  // namespace sw
