// The Recast pipeline: rasterise the walkable surfaces, tag every walkable voxel with the graphs
// whose surfaces cover it, cut the obstacles out, keep the agent radius off every edge, then
// turn the result into one Detour tile.
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/nav/NavMesh.h"

namespace sw {
namespace {

// Detour polygon references are handed out as NavPolyRef; a Detour built with 64-bit references
// stops here instead of losing bits.
static_assert(sizeof(dtPolyRef) == sizeof(NavPolyRef));

class BuildContext final : public rcContext {
public:
    BuildContext() : rcContext(true) {}

protected:
    // Only errors and warnings reach the log; Recast's progress messages are dropped.
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        std::string text = "nav build: " + std::string(message, static_cast<size_t>(length));
        if (category == RC_LOG_ERROR)
            log::Error(text);
        else if (category == RC_LOG_WARNING)
            log::Warning(text);
    }
};

// One overload per Recast type, so RecastPtr picks the matching free function and every early
// return in Build releases what was made so far.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Starts inside out, so the first point added sets both min and max.
struct Bounds {
    Vector3 min{1e30f, 1e30f, 1e30f};
    Vector3 max{-1e30f, -1e30f, -1e30f};
    void Add(Vector3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
};

// Sets each walkable span's area to the bit set of the graphs whose triangles lie at its
// height above its cell centre. Spans no surface claims become unwalkable.
void TagGraphs(const NavGeometry& geometry, float tolerance, rcCompactHeightfield& chf) {
    // Collected apart from chf.areas because several triangles may claim one span: graphs 0 and 2
    // together give 1 | 4 = 5.
    std::vector<uint8_t> bits(static_cast<size_t>(chf.spanCount), 0);
    const float cs = chf.cs, ch = chf.ch;
    for (const auto& t : geometry.triangles()) {
        const Vector3 a = t.a, b = t.b, c = t.c;
        // Twice the signed area seen from above. The weights below are divided by it, so its sign
        // cancels out and either winding works.
        const float det = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        if (std::fabs(det) < 1e-9f)
            continue;  // seen edge-on from above: covers no cell
        const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
        const float minZ = std::min({a.z, b.z, c.z}), maxZ = std::max({a.z, b.z, c.z});
        // Cell range of the triangle's bounding box, clamped to the grid. With bmin 0.5 and cells
        // of 0.25, x from 1.0 to 2.0 gives cells 2 to 6; cell 6 has its centre at 2.125 and falls
        // out in the inside test.
        const int x0 = std::max(0, static_cast<int>(std::floor((minX - chf.bmin[0]) / cs)));
        const int x1 = std::min(chf.width - 1, static_cast<int>((maxX - chf.bmin[0]) / cs));
        const int z0 = std::max(0, static_cast<int>(std::floor((minZ - chf.bmin[2]) / cs)));
        const int z1 = std::min(chf.height - 1, static_cast<int>((maxZ - chf.bmin[2]) / cs));
        const auto bit = static_cast<uint8_t>(NavGraphBit(t.graph));
        // A little slack, so that rounding cannot leave a cell centre on the edge between two
        // triangles claimed by neither.
        constexpr float kEdge = -1e-5f;
        for (int z = z0; z <= z1; ++z) {
            const float pz = chf.bmin[2] + (static_cast<float>(z) + 0.5f) * cs;
            for (int x = x0; x <= x1; ++x) {
                const float px = chf.bmin[0] + (static_cast<float>(x) + 0.5f) * cs;
                // Barycentric weights of the cell centre in the xz plane. All three are
                // non-negative inside the triangle, and they also blend the corner heights into h.
                const float l1 = ((b.z - c.z) * (px - c.x) + (c.x - b.x) * (pz - c.z)) / det;
                const float l2 = ((c.z - a.z) * (px - c.x) + (a.x - c.x) * (pz - c.z)) / det;
                const float l3 = 1.0f - l1 - l2;
                if (l1 < kEdge || l2 < kEdge || l3 < kEdge)
                    continue;
                const float h = l1 * a.y + l2 * b.y + l3 * c.y;
                const rcCompactCell& cell = chf.cells[x + z * chf.width];
                const unsigned end = cell.index + cell.count;
                // The spans of one column lie side by side in chf.spans, one for each floor above
                // the cell. The height test picks the floor this triangle belongs to.
                for (unsigned i = cell.index; i < end; ++i) {
                    // A span's top is one voxel above the surface that made it (see Build).
                    const float top = chf.bmin[1] + static_cast<float>(chf.spans[i].y - 1) * ch;
                    // With a tolerance of 0.4, a floor at 0 and a mat at 0.1 both claim the same
                    // span, while a storey 3 m up keeps its own bits.
                    if (std::fabs(top - h) <= tolerance)
                        bits[i] |= bit;
                }
            }
        }
    }
    // Spans that Recast has already ruled out stay out even if a triangle covers them. A span with
    // no bits gets 0, which is RC_NULL_AREA.
    for (int i = 0; i < chf.spanCount; ++i)
        if (chf.areas[i] != RC_NULL_AREA)
            chf.areas[i] = bits[static_cast<size_t>(i)];
}

// Convex hull of the corners seen from above (monotone chain), as x,y,z triples.
std::vector<float> Footprint(const NavGeometry::Obstacle& obstacle) {
    std::vector<Vector3> pts(obstacle.corners.begin(), obstacle.corners.end());
    // The chain needs the points ordered by x, then z; height plays no part.
    std::sort(pts.begin(), pts.end(),
              [](Vector3 p, Vector3 q) { return p.x < q.x || (p.x == q.x && p.z < q.z); });
    auto cross = [](Vector3 o, Vector3 p, Vector3 q) {
        return (p.x - o.x) * (q.z - o.z) - (p.z - o.z) * (q.x - o.x);
    };
    std::vector<Vector3> hull(pts.size() * 2);
    size_t k = 0;
    for (const Vector3& p : pts) {
        // Dropping on zero as well removes points in line and duplicates. An upright box has its
        // top and bottom corners at the same x and z, so its eight points leave a hull of four.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // The way back builds the other side of the hull. The bound lower keeps it from popping points
    // of the first side.
    for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // The second pass ends on the starting point again, so the last entry is dropped.
    hull.resize(k > 1 ? k - 1 : k);
    std::vector<float> out;
    // Each y is that of whichever corner survived; Recast reads only x and z here and takes the
    // height range separately.
    for (const Vector3& p : hull)
        out.insert(out.end(), {p.x, p.y, p.z});
    return out;
}

void CutObstacles(rcContext& ctx, const NavGeometry& geometry, float agentHeight,
                  rcCompactHeightfield& chf) {
    for (const auto& obstacle : geometry.obstacles()) {
        float minY = 1e30f, maxY = -1e30f;
        for (const Vector3& c : obstacle.corners) {
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        std::vector<float> poly = Footprint(obstacle);
        // Nine floats are three corners, the least that encloses an area.
        if (poly.size() < 9)
            continue;  // flat when seen from above
        // Floors up to one agent height below the obstacle have no head room under it.
        rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(poly.size() / 3),
                             minY - agentHeight, maxY, RC_NULL_AREA, chf);
    }
}

}  // namespace

// Works in voxels up to the polygon mesh and in metres again for Detour. Each failure returns
// null, and the settings, bounds and build time are filled in only once both the mesh and its
// query exist.
std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry,
                                        const NavBuildSettings& settings) {
    const auto started = std::chrono::steady_clock::now();
    // Looks at surfaces only: obstacles alone give nothing to walk on.
    if (geometry.empty()) {
        log::Error("nav build: no walkable surface declared");
        return nullptr;
    }
    const float cs = settings.cellSize, ch = settings.cellHeight;

    std::vector<float> verts;
    std::vector<int> tris;
    Bounds bounds;
    for (const auto& t : geometry.triangles()) {
        Vector3 a = t.a, b = t.b, c = t.c;
        // Recast wants the normal up.
        if (Vector3::Cross(b - a, c - a).y < 0)
            std::swap(b, c);
        for (Vector3 p : {a, b, c}) {
            bounds.Add(p);
            // Vertices are not shared between triangles; each corner is appended and indexed in
            // turn. Recast joins the surfaces later through the voxels.
            tris.push_back(static_cast<int>(verts.size() / 3));
            verts.insert(verts.end(), {p.x, p.y, p.z});
        }
    }
    const int vertCount = static_cast<int>(verts.size() / 3);
    const int triCount = static_cast<int>(tris.size() / 3);

    // Pad so the outermost cells exist; the floor of the box sits on a whole number of voxels.
    float bmin[3] = {bounds.min.x - 2 * cs, std::floor((bounds.min.y - 1.0f) / ch) * ch,
                     bounds.min.z - 2 * cs};
    // The room on top lets an agent stand on the highest floor. For a single floor at y = 0 the
    // default settings give a box from -1 to 2.8.
    float bmax[3] = {bounds.max.x + 2 * cs, bounds.max.y + settings.agentHeight + 1.0f,
                     bounds.max.z + 2 * cs};
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, cs, &width, &height);

    // Rounded to the strict side, so the mesh never promises more than the settings allow: by
    // default 1.8 / 0.125 = 14.4 becomes 15 voxels of height, 0.4 / 0.125 = 3.2 becomes 3 of
    // climb, and the radius is exactly 1 cell.
    const int walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
    const int walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / ch));
    const int walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));

    BuildContext ctx;
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, width, height, bmin, bmax, cs, ch))
        return nullptr;
    // Zero is unwalkable. The next call marks just the triangles within the slope limit, judging
    // by the upward normal that the swap above ensured.
    std::vector<unsigned char> areas(static_cast<size_t>(triCount), 0);
    rcMarkWalkableTriangles(&ctx, settings.agentMaxSlope, verts.data(), vertCount, tris.data(),
                            triCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), vertCount, tris.data(), areas.data(), triCount,
                              *solid, walkableClimb))
        return nullptr;
    // No ledge filter: only declared floors are rasterised, and erosion already keeps agents
    // off every edge that has no floor beside it.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
    // Takes out floors with too little room beneath another declared surface. Obstacles are not
    // rasterised, so their head room is handled in CutObstacles.
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf))
        return nullptr;
    // The compact field holds all that the later steps read, so the solid one can go early.
    solid.reset();
    TagGraphs(geometry, settings.agentMaxClimb, *chf);
    CutObstacles(ctx, geometry, settings.agentHeight, *chf);
    // Comes after tagging and cutting, because erosion measures from unwalkable spans: this is
    // what keeps the radius off obstacles too. A border between two graphs is walkable on both
    // sides and is not eroded.
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf))
        return nullptr;
    const float cellArea = cs * cs;
    // From square metres to cells: with cells of 0.25 m, 2 m² is 32 cells and 16 m² is 256.
    const int minRegion = static_cast<int>(settings.minRegionArea / cellArea);
    const int mergeRegion = static_cast<int>(settings.mergeRegionArea / cellArea);
    // Watershed needs the distance field first; monotone does without. Either way a region holds a
    // single area value, so each polygon ends up with one exact set of graphs.
    const bool regions = settings.watershed
                             ? rcBuildDistanceField(&ctx, *chf) &&
                                   rcBuildRegions(&ctx, *chf, 0, minRegion, mergeRegion)
                             : rcBuildRegionsMonotone(&ctx, *chf, 0, minRegion, mergeRegion);
    if (!regions)
        return nullptr;

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    // The edge length is given in cells, 12 / 0.25 = 48 by default, while the simplification error
    // is in cells already.
    if (!contours || !rcBuildContours(&ctx, *chf, settings.maxSimplificationError,
                                      static_cast<int>(settings.maxEdgeLength / cs), *contours,
                                      RC_CONTOUR_TESS_WALL_EDGES))
        return nullptr;
    RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *polys))
        return nullptr;
    // Labels in NavMesh relies on this: it takes an empty list to mean not computed yet.
    if (polys->npolys == 0) {
        log::Error("nav build: nothing walkable is left after obstacles and agent radius");
        return nullptr;
    }
    // Query filters test flags, so the graph bits are copied there. They fit as an area too: the
    // largest set is 63 and Detour has 64 area ids.
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i];

    // Zeroed fields mean no detail mesh and no off-mesh links, so heights on the mesh come from
    // the polygons themselves.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    // These three are in metres, unlike the voxel counts used above.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    // Recast makes every span at least one voxel tall, so a flat floor's walkable top lies one
    // voxel above it. Lowering the tile by a voxel puts floors that sit on a voxel boundary
    // (the bounds make y = 0 one) exactly where the scene has them.
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.bmin[1] -= ch;
    params.bmax[1] -= ch;
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        log::Error("nav build: Detour refused the polygon mesh");
        return nullptr;
    }

    auto mesh = std::make_unique<NavMesh>(BuildKey{});
    mesh->mesh_.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA a successful init makes the mesh the owner of data. Until then it
    // belongs to this function, hence the dtFree on failure.
    if (!mesh->mesh_ || dtStatusFailed(mesh->mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        log::Error("nav build: could not create the Detour mesh");
        return nullptr;
    }
    mesh->query_.reset(dtAllocNavMeshQuery());
    // The query keeps a pointer to the mesh, so the mesh has to be in place first. The 4096 is the
    // size of its search node pool, which limits how far one path search can spread.
    if (!mesh->query_ || dtStatusFailed(mesh->query_->init(mesh->mesh_.get(), 4096))) {
        log::Error("nav build: could not create the Detour query");
        return nullptr;
    }
    mesh->settings_ = settings;
    // The lowered bounds, matching the tile as Detour sees it; NearestPoint sizes its widest
    // search from them.
    mesh->boundsMin_ = {params.bmin[0], params.bmin[1], params.bmin[2]};
    mesh->boundsMax_ = {params.bmax[0], params.bmax[1], params.bmax[2]};
    mesh->buildMilliseconds_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    log::Info("nav build: " + std::to_string(polys->npolys) + " polygons from " +
              std::to_string(triCount) + " triangles and " +
              std::to_string(geometry.obstacles().size()) + " obstacles in " +
              std::to_string(mesh->buildMilliseconds_) + " ms");
    return mesh;
}

}  // namespace sw
