#include "platform/render/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include "platform/render/ColorUtil.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace sw {

SW_REGISTER_COMPONENT(MeshRenderer);

// Runs the default shape through SetShape so that both mesh ids and scales are set before anyone
// reads them.
MeshRenderer::MeshRenderer() : material_(MaterialLibrary::Instance().DefaultLit()) {
    SetShape(shape_);
}

namespace {
Vector3 MeshScale(const MeshShape& shape) {
    if (!IsUnitScaled(shape.kind))
        return Vector3::One();
    // A plane is flat, so its size.y is ignored: [4, 0, 6] gives the scale (4, 1, 6), and a zero
    // height can't collapse the matrix.
    return shape.kind == MeshKind::Plane ? Vector3{shape.size.x, 1, shape.size.z} : shape.size;
}
}  // namespace

void MeshRenderer::SetShape(const MeshShape& shape) {
    shape_ = shape;
    MeshLibrary& meshes = RenderScene::Instance().meshes();
    meshId_ = meshes.Acquire(shape);
    meshScale_ = MeshScale(shape);
    // The proxy may be scaled differently from the mesh: a RoundedBox of [2, 1, 2] is built at
    // that size and keeps scale one, while its Box proxy is a unit mesh scaled by (2, 1, 2).
    MeshShape proxy = ShadowProxy(shape);
    shadowMeshId_ = meshes.Acquire(proxy);
    shadowMeshScale_ = MeshScale(proxy);
    Changed();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = material ? std::move(material) : MaterialLibrary::Instance().DefaultLit();
    // Even a material set by the caller counts as shared, so the next MaterialInstance call clones
    // it instead of editing it for everyone.
    ownsMaterial_ = false;
    Changed();
}

Material& MeshRenderer::MaterialInstance() {
    // Only the first call after SetMaterial clones and bumps the version; later calls return the
    // same copy.
    if (!ownsMaterial_) {
        material_ = material_->Clone();
        ownsMaterial_ = true;
        Changed();
    }
    return *material_;
}

void MeshRenderer::SetColor(Color c) {
    // An equal colour leaves version_ alone, so setting the same one repeatedly doesn't look like
    // a change.
    if (c == color_)
        return;
    color_ = c;
    Changed();
}

void MeshRenderer::SetCastShadows(bool cast) {
    castShadows_ = cast;
    Changed();
}

void MeshRenderer::SetStatic(bool isStatic) {
    static_ = isStatic;
    Changed();
}

// Scales the three axis columns and leaves the translation column alone. This equals world matrix
// times scale, so the size acts along the mesh's own axes, before the object's rotation.
Matrix4x4 MeshRenderer::Scaled(Vector3 scale) const {
    Matrix4x4 m = transform().localToWorldMatrix();
    for (int row = 0; row < 3; ++row) {
        m.At(row, 0) *= scale.x;
        m.At(row, 1) *= scale.y;
        m.At(row, 2) *= scale.z;
    }
    return m;
}

// Averages the lengths of the three axis columns, so an object scaled (1, 2, 3) counts as 2. The
// mesh scale is left out because the free function already uses the shape's size; the sw:: prefix
// is needed because this method hides that function.
float MeshRenderer::FineDetailAbove() const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    float scale = 0;
    for (int col = 0; col < 3; ++col)
        scale += Vector3{m.At(0, col), m.At(1, col), m.At(2, col)}.Length() / 3;
    return sw::FineDetailAbove(shape_, scale);
}

Bounds MeshRenderer::worldBounds() const {
    return RenderScene::Instance().meshes().Get(meshId_).bounds.Transformed(MeshMatrix());
}

void MeshRenderer::OnEnable() {
    RenderScene::Instance().AddRenderer(this);
}
void MeshRenderer::OnDisable() {
    RenderScene::Instance().RemoveRenderer(this);
}

namespace {
// Answers an empty string on success; on an error `out` is untouched. A single number gives all
// three extents, so 2 reads as [2, 2, 2].
std::string ReadSize(const nlohmann::json& v, Vector3& out) {
    if (v.is_number()) {
        float s = v.get<float>();
        out = {s, s, s};
        return {};
    }
    if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number()) {
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
        return {};
    }
    return "size must be a number or [x, y, z], not " + v.dump();
}
}  // namespace

std::string MeshRenderer::ReadJson(const nlohmann::json& j) {
    if (!j.is_object())
        return "a MeshRenderer must be a JSON object";
    // Shape fields gather in a copy and reach SetShape once, after the loop, so several of them
    // acquire meshes only once. Starting from shape_ keeps the values of absent keys.
    MeshShape shape = shape_;
    std::string error;
    // nlohmann::json visits keys in sorted order by default, not file order: with a bad "color", a
    // "size" written before it is not applied.
    for (const auto& [key, v] : j.items()) {
        if (key == "type") {
            continue;  // the component's own type name, read by whoever created it
        } else if (key == "mesh") {
            auto kind = v.is_string() ? ParseMeshKind(v.get<std::string>()) : std::nullopt;
            if (!kind) {
                error = "unknown mesh " + v.dump() +
                        " (Box, RoundedBox, Cylinder, Cone, Sphere, Capsule or Plane)";
                break;
            }
            shape.kind = *kind;
        } else if (key == "size") {
            if (error = ReadSize(v, shape.size); !error.empty())
                break;
        } else if (key == "radius" || key == "segments") {
            if (!v.is_number()) {
                error = key + " must be a number";
                break;
            }
            if (key == "radius")
                shape.radius = v.get<float>();
            else
                shape.segments = v.get<int>();
        } else if (key == "color") {
            auto c = ColorFromJson(v);
            if (!c) {
                error = "bad color " + v.dump();
                break;
            }
            SetColor(*c);
        } else if (key == "material") {
            auto m =
                v.is_string() ? MaterialLibrary::Instance().Get(v.get<std::string>()) : nullptr;
            // Checked here because SetMaterial would quietly replace null with the default
            // material.
            if (!m) {
                error = "no material " + v.dump();
                break;
            }
            SetMaterial(std::move(m));
        } else if (key == "static" || key == "castShadows") {
            if (!v.is_boolean()) {
                error = key + " must be true or false";
                break;
            }
            if (key == "static")
                SetStatic(v.get<bool>());
            else
                SetCastShadows(v.get<bool>());
        } else {
            error = "unknown MeshRenderer field '" + key + "'";
            break;
        }
    }
    // Reached after an error too, which is what applies the shape fields read before it.
    SetShape(shape);
    return error;
}

}  // namespace sw
