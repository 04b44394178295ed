#pragma once
// Turns the scene into draw batches for one frame: culls against the camera (and the sun's
// shadow box), keeps static chunks whole, groups everything else by mesh and material into
// instance runs, and sorts see-through objects back to front.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/FramePacket.h"

namespace sw {

class Camera;
class RenderScene;

class DrawCollector {
public:
    // Fills the camera, shadow and draw fields of `out` (which the caller cleared).
    void Collect(RenderScene& scene, const Camera& camera, const RenderSettings& settings,
                 const Lighting& lighting, FramePacket& out);

private:
    struct Key {
        const Material* material;
        MeshId mesh;
        bool mirrored;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.material) ^
                   (static_cast<size_t>(k.mesh) * 0x9E3779B97F4A7C15ull) ^
                   (k.mirrored ? 0x51ED27u : 0u);
        }
    };
    struct Group {
        Key key;
        std::vector<InstanceData> items;
    };
    struct Sorted {
        float depth;
        Key key;
        InstanceData data;
    };
    struct Caster {
        Bounds bounds;
        MeshId mesh;
        bool mirrored;
        InstanceData data;
    };

    std::vector<Group>& Groups(bool casters) { return casters ? casterGroups_ : groups_; }
    void AddToGroup(bool casters, const Key& key, const InstanceData& data);
    void Flush(bool casters, std::vector<DrawBatch>& out, std::vector<InstanceData>& instances);

    std::unordered_map<Key, size_t, KeyHash> groupIndex_, casterIndex_;
    std::vector<Group> groups_, casterGroups_;
    std::vector<Sorted> transparent_;
    std::vector<Caster> casters_;
    std::vector<std::pair<float, int>> visibleChunks_;  // view depth, chunk
};

}  // namespace sw
