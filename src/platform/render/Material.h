#pragma once
// How a surface is drawn: shader, colour and tint, an optional texture, blending and named
// float properties (a card reads "_GrayRange": 0 keeps its colours, 1 turns them fully grey).
// Materials are shared: every renderer holding one draws with its current state.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/render/Texture.h"

namespace sw {

enum class ShaderKind : uint8_t { Lit, Unlit };
enum class BlendMode : uint8_t { Opaque, Transparent, Additive };

class Material {
public:
    explicit Material(std::string name = "Lit", ShaderKind shader = ShaderKind::Lit);

    // A copy with its own state, as a renderer that changes its material alone needs.
    std::shared_ptr<Material> Clone(std::string name = {}) const;
    // Takes shader, colours, texture, blending and every float of `other`; keeps the name.
    void CopyPropertiesFrom(const Material& other);

    const std::string& name() const { return name_; }
    ShaderKind shader() const { return shader_; }
    void SetShader(ShaderKind s) { shader_ = s; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    // colour times tint: what the shader multiplies each renderer's own colour by.
    Color BaseColor() const { return color_ * tint_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    BlendMode blend() const { return blend_; }
    void SetBlend(BlendMode b) { blend_ = b; }
    bool IsTransparent() const { return blend_ != BlendMode::Opaque; }

    void SetFloat(std::string_view name, float value);
    // The property, or `fallback` when the material has none of that name.
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const;
    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }

    // Reads {"shader": "Lit"|"Unlit", "color", "tint", "blend": "Opaque"|"Transparent"|"Additive",
    // "floats": {"_GrayRange": 0}}. Answers an error message, empty when all was read.
    std::string ReadJson(const nlohmann::json& j);

private:
    std::string name_;
    ShaderKind shader_;
    Color color_ = Color::White();
    Color tint_ = Color::White();
    std::shared_ptr<Texture> texture_;
    BlendMode blend_ = BlendMode::Opaque;
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace sw
