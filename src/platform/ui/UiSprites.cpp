#include "platform/ui/UiSprites.h"

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

namespace sw {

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
    // Only the header now: a picture that is missing or not a PNG is refused when its atlas is
    // first asked for, as before, but the pixels wait for the first draw.
    std::string picturePath = "Atlases/" + map->texture;
    auto bytes = Resources::LoadBytes(picturePath);
    auto size = bytes ? Image::PngSize(*bytes) : std::nullopt;
    if (!size) {
        log::Error("ui: atlas picture " + map->texture + " cannot be read");
        return nullptr;
    }
    auto picture = std::make_shared<AtlasPicture>(picturePath, size->width, size->height);
    // An atlas asked for while there is a device to draw on is about to be drawn; where there
    // is none (headless, the data checks), nothing is decoded at all.
    if (Renderer::Instance().hasDevice())
        picture->DecodeAhead(std::move(*bytes));
    slot = LoadedAtlas{map, std::move(picture)};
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
    return UiSprite{a->picture, *r, a->picture->width(), a->picture->height()};
}

}  // namespace sw
