/*
 * Copies a material's state, keeps its named floats, and fills it from JSON. Clone makes a new
 * object and lets CopyPropertiesFrom carry the state over, so a new field must be added there to
 * reach clones. The floats live in a flat list searched by name from the front. ReadJson changes
 * the material field by field and stores floats through SetFloat.
 */
#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

#include "platform/render/ColorUtil.h"

namespace sw {

Material::Material(std::string name, ShaderKind shader) : name_(std::move(name)), shader_(shader) {}

std::shared_ptr<Material> Material::Clone(std::string name) const {
    // With no name given, a clone of "Lit" is called "Lit (Instance)".
    auto copy =
        std::make_shared<Material>(name.empty() ? name_ + " (Instance)" : std::move(name), shader_);
    copy->CopyPropertiesFrom(*this);
    return copy;
}

void Material::CopyPropertiesFrom(const Material& other) {
    shader_ = other.shader_;
    color_ = other.color_;
    tint_ = other.tint_;
    // Copies the pointer only, so both materials share one texture.
    texture_ = other.texture_;
    blend_ = other.blend_;
    floats_ = other.floats_;
}

void Material::SetFloat(std::string_view name, float value) {
    for (auto& [n, v] : floats_)
        if (n == name) {
            v = value;
            return;
        }
    // Reached only when the search found no match, which keeps each name in the list once.
    floats_.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    for (const auto& [n, v] : floats_)
        if (n == name)
            return v;
    return fallback;
}

bool Material::HasFloat(std::string_view name) const {
    for (const auto& [n, v] : floats_)
        if (n == name)
            return true;
    return false;
}

// Absent keys leave the current value alone. Fields read before an error stay changed, so a caller
// that gets a message should drop the material, as MaterialLibrary::Load does.
std::string Material::ReadJson(const nlohmann::json& j) {
    if (!j.is_object())
        return "a material must be a JSON object";
    if (auto it = j.find("shader"); it != j.end()) {
        std::string s = it->is_string() ? it->get<std::string>() : "";
        if (s == "Lit")
            shader_ = ShaderKind::Lit;
        else if (s == "Unlit")
            shader_ = ShaderKind::Unlit;
        else
            return "unknown shader '" + it->dump() + "' (Lit or Unlit)";
    }
    // Pairs each key with the member it fills; the member is written only once its colour has
    // parsed.
    for (auto [key, target] : {std::pair{"color", &color_}, std::pair{"tint", &tint_}}) {
        if (auto it = j.find(key); it != j.end()) {
            auto c = ColorFromJson(*it);
            if (!c)
                return std::string("bad ") + key + " " + it->dump();
            *target = *c;
        }
    }
    if (auto it = j.find("blend"); it != j.end()) {
        std::string b = it->is_string() ? it->get<std::string>() : "";
        if (b == "Opaque")
            blend_ = BlendMode::Opaque;
        else if (b == "Transparent")
            blend_ = BlendMode::Transparent;
        else if (b == "Additive")
            blend_ = BlendMode::Additive;
        else
            return "unknown blend '" + it->dump() + "' (Opaque, Transparent or Additive)";
    }
    if (auto it = j.find("floats"); it != j.end()) {
        if (!it->is_object())
            return "floats must be an object of name: number";
        // Merges into the floats already set: names not listed here keep their values.
        for (const auto& [name, value] : it->items()) {
            if (!value.is_number())
                return "float property " + name + " is not a number";
            SetFloat(name, value.get<float>());
        }
    }
    return {};
}

}  // namespace sw
