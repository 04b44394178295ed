#pragma once
// Merges static renderers into a few large meshes, pre-transformed into world space: one chunk
// per material, layer and shadow flag in each cell of a coarse grid, so a camera sees a
// handful of chunks and a moved object rebuilds only its own. A renderer stays out while it
// is see-through (its colour's alpha below 1, or a blending material).
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RenderSettings.h"

namespace sw {

class Material;
class MeshRenderer;

struct StaticVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    uint32_t color;
};
static_assert(sizeof(StaticVertex) == 36);

struct StaticChunk {
    uint64_t version = 0;  // bumped at every rebuild; the back end re-uploads on change
    std::shared_ptr<Material> material;
    int layer = 0;
    bool castShadows = true;
    std::vector<MeshRenderer*> members;
    std::vector<StaticVertex> vertices;  // every member's full mesh, and its stand-in if it has one
    std::vector<uint32_t> indices;       // what is drawn at the current zoom (see SelectDetail)
    uint64_t indexVersion = 0;           // bumped when `indices` changes
    // The same objects made of their coarse shadow stand-ins, for the shadow map.
    std::vector<Vector3> shadowPositions;
    std::vector<uint32_t> shadowIndices;
    Bounds bounds;
    bool dirty = false;

    struct Detail {
        uint32_t fineFirst, fineCount, coarseFirst, coarseCount;
        float fineAbove;  // pixels per unit from which the full mesh shows
    };
    std::vector<uint32_t> allIndices;  // each member's full and stand-in triangles
    std::vector<Detail> details;       // per member, in draw order
    int fineMembers = -1;              // how many members `indices` shows in full
};

class StaticBatcher {
public:
    static constexpr float kCellSize = 24;

    // Brings membership and geometry up to date with the renderers: picks up new and changed
    // static renderers, lets go of those no longer eligible, rebuilds what changed.
    // A rebuilt chunk lists its objects by how far along `viewForward` their farthest corner
    // lies, so what stands on a floor comes before the floor and hidden pixels are skipped
    // early. With `cullForView` (an orthographic camera, whose angle the game never changes)
    // it leaves out the triangles facing away from the view, and from its shadow copy those
    // facing the sun: the device would throw them away after their most costly step.
    // A new view or sun direction rebuilds every chunk.
    void Sync(const std::vector<MeshRenderer*>& renderers, const MeshLibrary& meshes,
              Vector3 viewForward, bool cullForView, const Lighting& lighting);
    // A renderer leaving the scene (disabled, deactivated or destroyed).
    void Remove(MeshRenderer& r);
    // Picks each member's full mesh or stand-in for a screen scale of `pixelsPerUnit`.
    void SelectDetail(float pixelsPerUnit);

    const std::vector<StaticChunk>& chunks() const { return chunks_; }
    int rebuildCount() const { return rebuilds_; }  // chunk rebuilds since creation

private:
    using Key =
        std::tuple<const Material*, int, bool, int, int>;  // material, layer, shadows, cell x, z

    static bool Eligible(const MeshRenderer& r);
    void Assign(MeshRenderer& r);
    void Rebuild(StaticChunk& chunk, const MeshLibrary& meshes);

    std::vector<StaticChunk> chunks_;
    std::map<Key, int> index_;
    int rebuilds_ = 0;
    Vector3 viewForward_;
    Vector3 sunDirection_;
    bool cullForView_ = false;
};

}  // namespace sw
