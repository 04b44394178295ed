/*
 * Keeps static renderers merged into chunks of world-space geometry. Sync moves renderers in and
 * out of chunks, marking those it touches dirty, and then rebuilds the dirty ones. SelectDetail
 * must follow it, since a rebuild leaves the list of drawn indices empty until the ranges for the
 * current scale are copied in. Chunks are not erased, even when empty, because renderers and the
 * index refer to them by position.
 */
#include "platform/render/StaticBatcher.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/render/ColorUtil.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace sw {

bool StaticBatcher::Eligible(const MeshRenderer& r) {
    // The material must not be null.
    return r.isStatic() && r.color().a >= 1.0f && !r.material()->IsTransparent();
}

void StaticBatcher::Sync(const std::vector<MeshRenderer*>& renderers, const MeshLibrary& meshes,
                         Vector3 viewForward, bool cullForView, const Lighting& lighting) {
    constexpr float kTurn = 1e-4f;  // a change of direction that counts (about a degree)
    const Vector3 sun = lighting.sunDirection.Normalized();
    // The limit is for squared lengths, so unit vectors count as turned when 0.01 apart, about 0.6
    // degrees. The stored directions change only then, so a slow drift adds up and is noticed in
    // the end.
    if (cullForView != cullForView_ || (viewForward - viewForward_).SqrLength() > kTurn ||
        (sun - sunDirection_).SqrLength() > kTurn) {
        viewForward_ = viewForward;
        sunDirection_ = sun;
        cullForView_ = cullForView;
        for (auto& chunk : chunks_)
            chunk.dirty = !chunk.members.empty();
    }
    for (MeshRenderer* r : renderers) {
        bool eligible = Eligible(*r);
        if (r->chunk_ >= 0) {
            bool unchanged =
                r->bakedTransform_ == r->transform().version() && r->bakedVersion_ == r->version();
            if (eligible && unchanged)
                continue;
            // A changed renderer may now belong to another cell or material, so it leaves its
            // chunk and is assigned afresh; both chunks become dirty.
            Remove(*r);
        }
        if (eligible)
            Assign(*r);
    }
    // Rebuilding waits until all renderers are placed, so a chunk with many changes is rebuilt
    // once.
    for (auto& chunk : chunks_)
        if (chunk.dirty)
            Rebuild(chunk, meshes);
}

void StaticBatcher::Assign(MeshRenderer& r) {
    Vector3 p = r.transform().position();
    // Floor keeps cells equally wide across zero: x = -5 gives cell -1 and x = 5 gives cell 0,
    // where a plain cast would put both in 0.
    Key key{r.material().get(), r.gameObject().layer(), r.castShadows(),
            static_cast<int>(std::floor(p.x / kCellSize)),
            static_cast<int>(std::floor(p.z / kCellSize))};
    // The new index is the current size, so the chunk must be appended right after. A known key
    // gets its old chunk back, even an emptied one.
    auto [it, fresh] = index_.try_emplace(key, static_cast<int>(chunks_.size()));
    if (fresh)
        chunks_.emplace_back();
    StaticChunk& chunk = chunks_[static_cast<size_t>(it->second)];
    // The key holds just the material's address; this shared pointer keeps the material alive
    // while the chunk has members.
    chunk.material = r.material();
    chunk.layer = r.gameObject().layer();
    chunk.castShadows = r.castShadows();
    chunk.members.push_back(&r);
    chunk.dirty = true;
    r.chunk_ = it->second;
    // Reading the matrix at rebuild settles the transform, so this version is the one baked.
    r.bakedTransform_ = r.transform().version();
    r.bakedVersion_ = r.version();
}

// Must run before the renderer is destroyed, since the chunk holds a bare pointer that Rebuild
// follows. The merged triangles stay until a later rebuild.
void StaticBatcher::Remove(MeshRenderer& r) {
    if (r.chunk_ < 0)
        return;
    StaticChunk& chunk = chunks_[static_cast<size_t>(r.chunk_)];
    std::erase(chunk.members, &r);
    chunk.dirty = true;
    r.chunk_ = -1;
}

namespace {
// Appends the mesh's triangles, turned the right way out, except those whose outward side
// faces along `away` (a zero vector keeps all).
void AppendTriangles(std::vector<uint32_t>& out, const std::vector<uint32_t>& indices,
                     const Vector3* positions, uint32_t base, bool flip, Vector3 away) {
    constexpr float kEdgeOn = 0.01f;  // nearly edge-on triangles stay: they may show a sliver
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = base + indices[i], b = base + indices[i + 1], c = base + indices[i + 2];
        if (flip)
            std::swap(b, c);  // a mirrored object would turn inside out
        Vector3 n = Vector3::Cross(positions[b - base] - positions[a - base],
                                   positions[c - base] - positions[a - base]);
        // The normal is not unit length, so the limit is scaled by it: with a unit `away`,
        // triangles go when the cosine between them exceeds 0.01. A zero `away` or a triangle
        // without area gives 0 > 0 at most and stays.
        if (Vector3::Dot(n, away) > kEdgeOn * n.Length())
            continue;
        out.insert(out.end(), {a, b, c});
    }
}
}  // namespace

void StaticBatcher::Rebuild(StaticChunk& chunk, const MeshLibrary& meshes) {
    chunk.vertices.clear();
    chunk.allIndices.clear();
    chunk.details.clear();
    chunk.shadowPositions.clear();
    chunk.shadowIndices.clear();
    chunk.bounds = {};
    const Vector3 forward = viewForward_;
    std::vector<std::pair<float, MeshRenderer*>> order;
    for (MeshRenderer* r : chunk.members)
        order.emplace_back(
            meshes.Get(r->meshId()).bounds.Transformed(r->MeshMatrix()).FarthestAlong(forward), r);
    // Nearest far corner first: a crate reaching 12 along the view comes before a floor reaching
    // 40. Equal members keep their order.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < order.size(); ++i)
        chunk.members[i] = order[i].second;
    const Vector3 awayFromView = cullForView_ ? viewForward_ : Vector3{};
    // The shadow pass draws the faces turned from the sun; those facing it would be culled.
    const Vector3 towardSun = cullForView_ ? -sunDirection_ : Vector3{};
    std::vector<Vector3> positions;
    // Appends one mesh in world space and returns the start and count of its indices. `positions`
    // holds this mesh alone, hence the base passed on with it.
    auto append = [&](const MeshData& mesh, const Matrix4x4& m, uint32_t color) {
        uint32_t base = static_cast<uint32_t>(chunk.vertices.size());
        positions.clear();
        for (const Vertex& v : mesh.vertices) {
            Vector3 p = m.MultiplyPoint(v.position);
            positions.push_back(p);
            chunk.vertices.push_back({p, TransformNormal(m, v.normal), v.uv, color});
            chunk.bounds.Encapsulate(p);
        }
        uint32_t first = static_cast<uint32_t>(chunk.allIndices.size());
        AppendTriangles(chunk.allIndices, mesh.indices, positions.data(), base, IsMirrored(m),
                        awayFromView);
        return std::pair{first, static_cast<uint32_t>(chunk.allIndices.size()) - first};
    };
    for (MeshRenderer* r : chunk.members) {
        // The sort above has already read the matrix and so settled the transform. An older
        // version here would look like a change at the next Sync and cause another rebuild.
        r->bakedTransform_ = r->transform().version();
        const uint32_t color = PackColor(r->color());
        auto [fineFirst, fineCount] = append(meshes.Get(r->meshId()), r->MeshMatrix(), color);
        StaticChunk::Detail d{fineFirst, fineCount, fineFirst, fineCount, r->FineDetailAbove()};
        if (d.fineAbove > 0)
            std::tie(d.coarseFirst, d.coarseCount) =
                append(meshes.Get(r->shadowMeshId()), r->ShadowMeshMatrix(), color);
        chunk.details.push_back(d);

        const MeshData& proxy = meshes.Get(r->shadowMeshId());
        Matrix4x4 pm = r->ShadowMeshMatrix();
        uint32_t shadowBase = static_cast<uint32_t>(chunk.shadowPositions.size());
        for (const Vertex& v : proxy.vertices)
            chunk.shadowPositions.push_back(pm.MultiplyPoint(v.position));
        // The pointer is taken after the positions are pushed, since growing the vector may move
        // them.
        AppendTriangles(chunk.shadowIndices, proxy.indices,
                        chunk.shadowPositions.data() + shadowBase, shadowBase, IsMirrored(pm),
                        towardSun);
    }
    if (chunk.members.empty())
        chunk.material.reset();
    // No count equals -1, so SelectDetail refills the indices even when no member shows in full.
    chunk.fineMembers = -1;  // pick again
    chunk.indices.clear();
    chunk.dirty = false;
    ++chunk.version;
    ++rebuilds_;
}

void StaticBatcher::SelectDetail(float pixelsPerUnit) {
    for (StaticChunk& chunk : chunks_) {
        // The members shown in full only grow with the scale, so their count names the choice.
        int fine = 0;
        for (const auto& d : chunk.details)
            fine += pixelsPerUnit >= d.fineAbove;
        // With thresholds 0, 20 and 50, scales 30 and 40 both show two members in full, the same
        // two, so nothing is copied; 60 shows three and refills the list.
        if (fine == chunk.fineMembers)
            continue;
        chunk.fineMembers = fine;
        chunk.indices.clear();
        for (const auto& d : chunk.details) {
            bool full = pixelsPerUnit >= d.fineAbove;
            uint32_t first = full ? d.fineFirst : d.coarseFirst,
                     count = full ? d.fineCount : d.coarseCount;
            chunk.indices.insert(chunk.indices.end(), chunk.allIndices.begin() + first,
                                 chunk.allIndices.begin() + first + count);
        }
        ++chunk.indexVersion;
    }
}

}  // namespace sw
