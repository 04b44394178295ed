#pragma once
// Materials by name. A name is either built in ("Lit", "Unlit", "Transparent",
// "UnlitTransparent"), registered from code, or a file "Materials/<name>.json" in the data
// folder, read on first use and shared from then on:
//     {"shader": "Lit", "color": "#FFFFFF", "texture": "Textures/Card.png",
//      "floats": {"_GrayRange": 0}}
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Material.h"
#include "platform/scene/Singleton.h"

namespace sw {

class MaterialLibrary : public Singleton<MaterialLibrary> {
public:
    // The shared material of that name; null (and an error logged) when there is none.
    std::shared_ptr<Material> Get(std::string_view name);
    void Register(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& DefaultLit() const { return lit_; }
    const std::shared_ptr<Material>& DefaultUnlit() const { return unlit_; }

protected:
    void Init() override;

private:
    friend class Singleton<MaterialLibrary>;
    MaterialLibrary() = default;
    std::shared_ptr<Material> Load(std::string_view name);

    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
    std::shared_ptr<Material> lit_, unlit_;
};

}  // namespace sw
