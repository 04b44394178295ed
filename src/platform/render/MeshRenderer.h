#pragma once
// Draws one procedural mesh on its object with a material and its own colour. Scene and prefab
// files name it "MeshRenderer" and describe it as
//     {"mesh": "RoundedBox", "size": [2, 1, 2], "radius": 0.2, "color": "#FF7A59",
//      "material": "Mat_Card", "static": true, "castShadows": true}
// Static renderers are merged with their neighbours into a few large meshes (move one and its
// batch is rebuilt); the rest are drawn instanced, one draw per mesh and material.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/scene/Component.h"

namespace sw {

class MeshRenderer : public Component {
public:
    MeshRenderer();

    const MeshShape& shape() const { return shape_; }
    void SetShape(const MeshShape& shape);
    void SetMesh(MeshKind kind, Vector3 size) {
        SetShape({kind, size, shape_.radius, shape_.segments});
    }

    // The shared material (never null: the built-in lit one by default).
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its material, made on first call.
    Material& MaterialInstance();

    // Multiplies the material's colour; alpha below 1 draws the object see-through.
    Color color() const { return color_; }
    void SetColor(Color c);
    bool castShadows() const { return castShadows_; }
    void SetCastShadows(bool cast);
    bool isStatic() const { return static_; }
    void SetStatic(bool isStatic);

    // Reads the description above; unknown fields are errors. Answers an error message,
    // empty when everything was read (fields before the error are applied).
    std::string ReadJson(const nlohmann::json& j);

    // For the renderer ---------------------------------------------------------------------
    MeshId meshId() const { return meshId_; }
    // The object's world matrix with the mesh's own size applied.
    Matrix4x4 MeshMatrix() const { return Scaled(meshScale_); }
    // The coarse mesh drawn into the shadow map, and its matrix.
    MeshId shadowMeshId() const { return shadowMeshId_; }
    Matrix4x4 ShadowMeshMatrix() const { return Scaled(shadowMeshScale_); }
    // Pixels per world unit from which the full mesh is drawn; below, the coarse one is.
    float FineDetailAbove() const;
    Bounds worldBounds() const;
    // Bumped by every setter above.
    uint64_t version() const { return version_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;
    friend class StaticBatcher;

    void Changed() { ++version_; }
    Matrix4x4 Scaled(Vector3 scale) const;

    MeshShape shape_;
    MeshId meshId_ = 0;
    Vector3 meshScale_ = Vector3::One();
    MeshId shadowMeshId_ = 0;
    Vector3 shadowMeshScale_ = Vector3::One();
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    Color color_ = Color::White();
    bool castShadows_ = true;
    bool static_ = false;
    uint64_t version_ = 1;
    int sceneIndex_ = -1;
    // Static batching bookkeeping, owned by the StaticBatcher.
    int chunk_ = -1;
    uint64_t bakedTransform_ = 0;
    uint64_t bakedVersion_ = 0;
};

}  // namespace sw
