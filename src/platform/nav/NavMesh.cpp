/*
 * Answers questions about a finished mesh. Point lookups go through the Detour query with a filter
 * made from the graph mask; reachability snaps both ends to polygons and compares their component
 * labels, which are flooded once per mask and then kept. The const methods share that label cache
 * and one query object, so calls from several threads need a lock around them. Polygon indices
 * assume the single tile that Build makes, at slot 0.
 */
#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

namespace sw {
namespace {

// A polygon passes when it shares at least one bit with mask: mask 3 accepts polygons on graph 0,
// on graph 1 or on both. Mask 0 accepts none.
dtQueryFilter FilterFor(NavGraphMask mask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(mask);
    filter.setExcludeFlags(0);
    return filter;
}

}  // namespace

void NavMesh::MeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

// Members go in reverse order of declaration, so the query is freed before the mesh it points to.
NavMesh::~NavMesh() = default;

int NavMesh::polyCount() const {
    const dtNavMesh& mesh = *mesh_;
    const dtMeshTile* tile = mesh.getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

std::optional<NavPoint> NavMesh::NearestPoint(Vector3 point, NavGraphMask mask,
                                              Vector3 halfExtents) const {
    const dtQueryFilter filter = FilterFor(mask);
    const float center[3] = {point.x, point.y, point.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // A search that finds no polygon still succeeds and leaves ref at 0, so both are tested.
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter, &ref, nearest)) || !ref)
        return std::nullopt;
    return NavPoint{{nearest[0], nearest[1], nearest[2]}, ref};
}

std::optional<NavPoint> NavMesh::NearestPoint(Vector3 point, NavGraphMask mask) const {
    // Grow the search box until it finds something or holds the whole mesh.
    float reach = 0;
    // The largest distance along one axis to either bounds corner: a box with this half extent
    // around point holds the whole mesh.
    for (Vector3 corner : {boundsMin_, boundsMax_})
        reach = std::max({reach, std::fabs(point.x - corner.x), std::fabs(point.y - corner.y),
                          std::fabs(point.z - corner.z)});
    // With reach 30 the extents tried are 1, 4, 16 and 31; the last one exceeds reach and ends the
    // loop.
    for (float extent = 1.0f;; extent *= 4.0f) {
        const float e = std::min(extent, reach + 1.0f);
        if (auto found = NearestPoint(point, mask, {e, std::max(e, 2.0f), e})) {
            // A corner of the box is farther than its sides: look once more at that distance.
            const float d = Vector3::Distance(found->position, point);
            if (d > e) {
                // With e = 1 a hit near a corner may be 1.4 away while another polygon lies 1.1
                // straight ahead, just outside the box.
                if (auto closer = NearestPoint(point, mask, {d, d, d}))
                    return closer;
            }
            return found;
        }
        if (e > reach)
            return std::nullopt;
    }
}

// The box is only half a cell wide to each side, and over must be set as well, so a point just
// beside a polygon's edge gives 0.
NavGraphMask NavMesh::GraphsAt(Vector3 point) const {
    const float climb = settings_.agentMaxClimb + settings_.cellHeight;
    const float half = settings_.cellSize * 0.5f;
    const dtQueryFilter filter = FilterFor(kAllNavGraphs);
    const float center[3] = {point.x, point.y, point.z};
    const float extents[3] = {half, climb, half};
    dtPolyRef ref = 0;
    float nearest[3];
    bool over = false;
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter, &ref, nearest, &over)) ||
        !ref || !over)
        return 0;
    return GraphsOf(ref);
}

NavGraphMask NavMesh::GraphsOf(NavPolyRef poly) const {
    unsigned short flags = 0;
    if (dtStatusFailed(mesh_->getPolyFlags(poly, &flags)))
        return 0;
    return static_cast<NavGraphMask>(flags & kAllNavGraphs);
}

int NavMesh::PolyIndex(NavPolyRef poly) const {
    if (!mesh_->isValidPolyRef(poly))
        return -1;
    return static_cast<int>(mesh_->decodePolyIdPoly(poly));
}

const std::vector<int>& NavMesh::Labels(NavGraphMask mask) const {
    // Trimming the mask keeps it inside labels_, which has one entry for each of the 64 masks.
    mask &= kAllNavGraphs;
    std::vector<int>& labels = labels_[mask];
    // Empty means not computed yet: Build refuses a mesh without polygons, so a finished list has
    // entries.
    if (!labels.empty())
        return labels;
    const dtNavMesh& mesh = *mesh_;
    const dtMeshTile* tile = mesh.getTile(0);
    const int count = polyCount();
    labels.assign(static_cast<size_t>(count), -1);
    std::vector<int> open;
    int next = 0;
    // Flood fill from each unlabelled polygon on the mask. If 0 and 1 are linked, 2 stands alone
    // and 3 is off the mask, the labels are 0, 0, 1, -1.
    for (int start = 0; start < count; ++start) {
        if (labels[static_cast<size_t>(start)] >= 0 || !(tile->polys[start].flags & mask))
            continue;
        labels[static_cast<size_t>(start)] = next;
        open.push_back(start);
        while (!open.empty()) {
            const dtPoly& poly = tile->polys[open.back()];
            open.pop_back();
            for (unsigned link = poly.firstLink; link != DT_NULL_LINK;
                 link = tile->links[link].next) {
                const auto index = static_cast<int>(mesh.decodePolyIdPoly(tile->links[link].ref));
                if (index >= count || labels[static_cast<size_t>(index)] >= 0 ||
                    !(tile->polys[index].flags & mask))
                    continue;
                // Labelled when pushed, not when popped, so no polygon enters the stack twice.
                labels[static_cast<size_t>(index)] = next;
                open.push_back(index);
            }
        }
        ++next;
    }
    return labels;
}

bool NavMesh::Connected(NavPolyRef from, NavPolyRef to, NavGraphMask mask) const {
    const int a = PolyIndex(from), b = PolyIndex(to);
    if (a < 0 || b < 0)
        return false;
    const std::vector<int>& labels = Labels(mask);
    // Two polygons off the mask both carry -1 and would compare equal, hence the test for a label
    // first.
    return labels[static_cast<size_t>(a)] >= 0 &&
           labels[static_cast<size_t>(a)] == labels[static_cast<size_t>(b)];
}

// Both ends snap to the mesh from any distance, so true speaks of the nearest mesh points, not of
// the given points themselves.
bool NavMesh::IsReachable(Vector3 from, Vector3 to, NavGraphMask mask) const {
    auto start = NearestPoint(from, mask);
    auto end = NearestPoint(to, mask);
    return start && end && Connected(start->poly, end->poly, mask);
}

}  // namespace sw
