/*
 * Hands out shared materials by name from one map. Init fills the map with the built-in ones; Get
 * answers from it first and falls back to Load, which reads a JSON file, lets Material::ReadJson
 * apply the fields and then attaches the texture.
 */
#include "platform/render/MaterialLibrary.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/render/Renderer.h"

namespace sw {

void MaterialLibrary::Init() {
    lit_ = std::make_shared<Material>("Lit", ShaderKind::Lit);
    unlit_ = std::make_shared<Material>("Unlit", ShaderKind::Unlit);
    auto transparent = std::make_shared<Material>("Transparent", ShaderKind::Lit);
    transparent->SetBlend(BlendMode::Transparent);
    auto unlitTransparent = std::make_shared<Material>("UnlitTransparent", ShaderKind::Unlit);
    unlitTransparent->SetBlend(BlendMode::Transparent);
    for (const auto& m : {lit_, unlit_, transparent, unlitTransparent})
        Register(m);
}

void MaterialLibrary::Register(std::shared_ptr<Material> material) {
    std::string name = material->name();
    // A name already present is replaced for later Get calls; whoever holds the old material keeps
    // it.
    materials_[name] = std::move(material);
}

std::shared_ptr<Material> MaterialLibrary::Get(std::string_view name) {
    if (auto it = materials_.find(name); it != materials_.end())
        return it->second;
    auto loaded = Load(name);
    // Only successes are stored, so asking again for a name that failed tries the file again and
    // logs again.
    if (loaded)
        materials_.emplace(std::string(name), loaded);
    return loaded;
}

std::shared_ptr<Material> MaterialLibrary::Load(std::string_view name) {
    std::string path = "Materials/" + std::string(name) + ".json";
    if (!Resources::Exists(path)) {
        log::Error("no material named " + std::string(name) + " (looked for " + path + ")");
        return nullptr;
    }
    auto text = Resources::LoadText(path);
    if (!text)
        return nullptr;
    // The false turns exceptions off; bad text comes back as a discarded value instead.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        log::Error(path + " is not valid JSON");
        return nullptr;
    }
    auto material = std::make_shared<Material>(std::string(name));
    if (std::string error = material->ReadJson(j); !error.empty()) {
        log::Error(path + ": " + error);
        return nullptr;
    }
    // ReadJson does not read the texture, so it is loaded here through the Renderer. A failed load
    // rejects the whole material, while a value that is not a string is passed over.
    if (auto it = j.find("texture"); it != j.end() && it->is_string()) {
        auto texture = Renderer::Instance().LoadTexture(it->get<std::string>());
        if (!texture) {
            log::Error(path + ": texture " + it->dump() + " could not be loaded");
            return nullptr;
        }
        material->SetTexture(std::move(texture));
    }
    return material;
}

}  // namespace sw
