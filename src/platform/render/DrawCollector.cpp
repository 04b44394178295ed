/*
 * Turns the scene as one camera sees it into a FramePacket of draw batches. Static chunks are
 * culled and sorted first, then the remaining renderers are split into opaque groups, a
 * see-through list and a list of possible shadow casters. Shadows come last, because fitting the
 * shadow map needs the scene bounds that both earlier passes build up. Opaque, see-through and
 * caster instances share one array, and batches refer to ranges of it. The groups and lists are
 * members, so their storage is reused between frames.
 */
#include "platform/render/DrawCollector.h"

#include <algorithm>
#include <limits>

#include "platform/render/Camera.h"
#include "platform/render/ColorUtil.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/render/ShadowFit.h"
#include "platform/render/StaticBatcher.h"
#include "platform/scene/GameObject.h"

namespace sw {
namespace {
constexpr size_t kMaxGroups = 4096;  // past this, forget empty groups of vanished materials

// Stores the top three rows, row by row; an affine matrix's last row is always 0, 0, 0, 1.
// Translation lands in rows[3], rows[7] and rows[11].
InstanceData MakeInstance(const Matrix4x4& m, Color c) {
    InstanceData d;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            d.rows[row * 4 + col] = m.At(row, col);
    d.color = PackColor(c);
    return d;
}
}  // namespace

void DrawCollector::AddToGroup(bool casters, const Key& key, const InstanceData& data) {
    auto& index = casters ? casterIndex_ : groupIndex_;
    auto& groups = Groups(casters);
    // The index stores positions, not pointers, so groups may reallocate as it grows. A new key
    // gets the current size, which is where the push below puts it.
    auto [it, fresh] = index.try_emplace(key, groups.size());
    if (fresh)
        groups.push_back({key, {}});
    groups[it->second].items.push_back(data);
}

void DrawCollector::Flush(bool casters, std::vector<DrawBatch>& out,
                          std::vector<InstanceData>& instances) {
    auto& groups = Groups(casters);
    for (Group& g : groups) {
        // Groups outlive the frame, so one whose objects are gone is passed over and its old
        // material pointer never reaches a batch.
        if (g.items.empty())
            continue;
        DrawBatch b;
        b.material = g.key.material;
        b.mesh = g.key.mesh;
        b.mirrored = g.key.mirrored;
        b.firstInstance = static_cast<uint32_t>(instances.size());
        b.instanceCount = static_cast<uint32_t>(g.items.size());
        instances.insert(instances.end(), g.items.begin(), g.items.end());
        // Clearing keeps the capacity for the next frame.
        g.items.clear();
        out.push_back(b);
    }
    // Runs only after the items are copied out. The index must go too, or its positions would
    // point into an empty vector.
    if (groups.size() > kMaxGroups) {
        groups.clear();
        (casters ? casterIndex_ : groupIndex_).clear();
    }
}

// Appends to the packet and never switches shadows off, so `out` must arrive empty. The packet
// borrows the mesh store and the chunk list, which must stay unchanged until it is drawn.
void DrawCollector::Collect(RenderScene& scene, const Camera& camera,
                            const RenderSettings& settings, const Lighting& lighting,
                            FramePacket& out) {
    out.hasCamera = true;
    out.view = camera.worldToCameraMatrix();
    out.projection = camera.projectionMatrix();
    out.viewProjection = out.projection * out.view;
    const Transform& ct = camera.transform();
    out.cameraPosition = ct.position();
    out.cameraRight = ct.right();
    out.cameraUp = ct.up();
    out.cameraForward = ct.forward();
    out.clearColor = camera.backgroundColor();
    out.meshes = &scene.meshes();

    const Frustum view = Frustum::FromViewProjection(out.viewProjection);
    const bool wantShadows = settings.shadows != ShadowQuality::Off;
    Bounds sceneBounds;
    casters_.clear();
    transparent_.clear();

    // Static chunks first: they are few and large.
    StaticBatcher& batcher = scene.staticBatcher();
    batcher.Sync(scene.renderers(), scene.meshes(), out.cameraForward, camera.orthographic(),
                 lighting);
    // Level of detail follows the zoom: an orthographic view has one scale everywhere.
    const float pixelsPerUnit = camera.orthographic()
                                    ? camera.pixelHeight() / (2 * camera.orthographicSize())
                                    : std::numeric_limits<float>::max();
    // A screen 1080 pixels high with size 10 gives 1080 / 20 = 54 pixels per unit. A perspective
    // camera passes the largest float, so its objects meet any finite detail threshold.
    batcher.SelectDetail(pixelsPerUnit);
    const auto& chunks = batcher.chunks();
    out.chunks = &chunks;
    auto& visibleChunks = visibleChunks_;
    visibleChunks.clear();
    for (size_t i = 0; i < chunks.size(); ++i) {
        const StaticChunk& c = chunks[i];
        if (c.indices.empty() || !camera.DrawsLayer(c.layer))
            continue;
        // Counted before the view test, because something off screen can still throw a shadow into
        // view.
        sceneBounds.Encapsulate(c.bounds);
        // The camera's position is left out of the depth; it would shift every chunk equally and
        // not change the order.
        if (view.Intersects(c.bounds))
            visibleChunks.emplace_back(c.bounds.FarthestAlong(out.cameraForward),
                                       static_cast<int>(i));
    }
    // By the nearest far corner first: what stands on a floor goes before the floor under it,
    // so the depth test throws away hidden pixels before they are shaded.
    std::sort(visibleChunks.begin(), visibleChunks.end());
    for (auto [depth, i] : visibleChunks) {
        const StaticChunk& c = chunks[static_cast<size_t>(i)];
        DrawBatch b;
        b.material = c.material.get();
        b.chunk = i;
        (c.material->IsTransparent() ? out.transparent : out.opaque).push_back(b);
    }

    for (MeshRenderer* r : scene.renderers()) {
        if (!camera.DrawsLayer(r->gameObject().layer()))
            continue;
        // This test must agree with what the batcher puts in chunks, or objects are drawn twice or
        // not at all.
        if (r->isStatic() && r->color().a >= 1.0f && !r->material()->IsTransparent())
            continue;  // in a chunk
        Matrix4x4 m = r->MeshMatrix();
        Bounds b = scene.meshes().Get(r->meshId()).bounds.Transformed(m);
        sceneBounds.Encapsulate(b);
        const bool see = view.Intersects(b);
        const bool seeThrough = r->color().a < 1.0f || r->material()->IsTransparent();
        // An unseen object is kept only if it may cast a shadow.
        if (!see && (!wantShadows || !r->castShadows() || seeThrough))
            continue;
        const bool fine = pixelsPerUnit >= r->FineDetailAbove();
        // The shadow mesh doubles as the coarse model. Matrix and mesh id must switch together, as
        // each mesh has its own matrix.
        InstanceData data = MakeInstance(fine ? m : r->ShadowMeshMatrix(), r->color());
        Key key{r->material().get(), fine ? r->meshId() : r->shadowMeshId(), IsMirrored(m)};
        if (see) {
            if (seeThrough)
                transparent_.push_back({out.view.MultiplyPoint(b.center()).z, key, data});
            else
                AddToGroup(false, key, data);
        }
        // Casters wait in a list because the light's frustum is not known until the loop has
        // finished the scene bounds.
        if (wantShadows && r->castShadows() && !seeThrough)
            casters_.push_back({b, r->shadowMeshId(), key.mirrored,
                                MakeInstance(r->ShadowMeshMatrix(), r->color())});
    }
    // Flushing now gives each opaque group an unbroken run of instances before the see-through
    // ones are appended.
    Flush(false, out.opaque, out.instances);

    // See-through objects far to near; neighbours that share mesh and material draw together.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
    for (const Sorted& s : transparent_) {
        DrawBatch* last = out.transparent.empty() ? nullptr : &out.transparent.back();
        // Only the latest batch may grow, since reaching further back would break the depth order:
        // A, A, B, A becomes three batches. A batch with a chunk index is not instanced and cannot
        // be extended.
        bool extend = last && last->chunk < 0 && last->material == s.key.material &&
                      last->mesh == s.key.mesh && last->mirrored == s.key.mirrored &&
                      last->firstInstance + last->instanceCount == out.instances.size();
        if (!extend) {
            DrawBatch b;
            b.material = s.key.material;
            b.mesh = s.key.mesh;
            b.mirrored = s.key.mirrored;
            b.firstInstance = static_cast<uint32_t>(out.instances.size());
            out.transparent.push_back(b);
            last = &out.transparent.back();
        }
        out.instances.push_back(s.data);
        ++last->instanceCount;
    }

    if (!wantShadows)
        return;
    // Without a valid fit the packet keeps its scene batches and simply has no shadows.
    ShadowFit fit = FitShadowMap(out.viewProjection.Inverse(), lighting.sunDirection, sceneBounds,
                                 settings.shadowDistance, settings.shadowResolution);
    if (!fit.valid)
        return;
    out.shadows = true;
    out.shadowViewProjection = fit.viewProjection;
    out.shadowTexelWorld = fit.texelWorld;
    const Frustum light = Frustum::FromViewProjection(fit.viewProjection);
    // Goes through all chunks again, not just the visible ones, since the light's frustum can hold
    // chunks the camera cannot see.
    for (size_t i = 0; i < chunks.size(); ++i) {
        const StaticChunk& c = chunks[i];
        if (c.indices.empty() || !c.castShadows || !camera.DrawsLayer(c.layer) ||
            c.material->IsTransparent() || !light.Intersects(c.bounds))
            continue;
        DrawBatch b;
        b.material = c.material.get();
        b.chunk = static_cast<int>(i);
        out.shadowCasters.push_back(b);
    }
    // The null material lets casters that share a mesh draw together whatever they are made of.
    for (const Caster& c : casters_)
        if (light.Intersects(c.bounds))
            AddToGroup(true, Key{nullptr, c.mesh, c.mirrored}, c.data);
    Flush(true, out.shadowCasters, out.instances);
}

}  // namespace sw
