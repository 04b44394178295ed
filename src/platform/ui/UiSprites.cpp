#include "platform/ui/UiSprites.h"

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

namespace sw {
namespace {

Image Greyed(const Image& src) {
    Image out = src;
    for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
        // Luma, lifted a little so grey buttons do not read as black.
        float l = 0.299f * out.pixels[i] + 0.587f * out.pixels[i + 1] + 0.114f * out.pixels[i + 2];
        auto v = static_cast<uint8_t>(std::min(255.0f, l * 0.8f + 40));
        out.pixels[i] = out.pixels[i + 1] = out.pixels[i + 2] = v;
    }
    return out;
}

}  // namespace

const UiSprites::LoadedAtlas* UiSprites::Atlas(std::string_view name) {
    if (auto it = atlases_.find(name); it != atlases_.end())
        return it->second ? &*it->second : nullptr;
    auto& slot = atlases_[std::string(name)];
    std::string base = "Atlases/" + std::string(name);
    auto text = Resources::LoadText(base + ".json");
    if (!text)
        return nullptr;
    std::string error;
    auto map = SpriteAtlas::Parse(name, *text, &error);
    if (!map) {
        log::Error("ui: atlas " + base + ".json: " + error);
        return nullptr;
    }
    auto bytes = Resources::LoadBytes("Atlases/" + map->texture);
    auto image = bytes ? Image::DecodePng(*bytes) : std::nullopt;
    if (!image) {
        log::Error("ui: atlas picture " + map->texture + " cannot be read");
        return nullptr;
    }
    LoadedAtlas loaded;
    loaded.map = map;
    loaded.width = image->width;
    loaded.height = image->height;
    loaded.texture = Renderer::Instance().CreateTexture(*image);
    loaded.grey = Renderer::Instance().CreateTexture(Greyed(*image));
    slot = std::move(loaded);
    return &*slot;
}

std::optional<UiSprite> UiSprites::Load(std::string_view atlas, std::string_view sprite) {
    if (resolver_)
        return resolver_(atlas, sprite);
    const LoadedAtlas* a = Atlas(atlas);
    if (!a)
        return std::nullopt;
    const SpriteRect* r = a->map->Find(sprite);
    if (!r) {
        log::Error("ui: no sprite " + std::string(sprite) + " in " + std::string(atlas));
        return std::nullopt;
    }
    return UiSprite{a->texture, a->grey, *r, a->width, a->height};
}

}  // namespace sw
