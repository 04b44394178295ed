#pragma once
// Sprites for widgets: an atlas texture and a rectangle in it, with a greyed copy for
// disabled looks. By default "Atlases/<atlas>.json" and its picture are read from the data
// folder (or the build's generated folder); the game may put its own atlas service in front.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"
#include "platform/scene/Singleton.h"
#include "platform/sprite/SpriteAtlas.h"

namespace sw {

struct UiSprite {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Texture> grey;  // the same picture in greys
    SpriteRect rect;
    int textureWidth = 0, textureHeight = 0;
    explicit operator bool() const { return texture != nullptr; }
};

class UiSprites : public Singleton<UiSprites> {
public:
    using Resolver =
        std::function<std::optional<UiSprite>(std::string_view atlas, std::string_view sprite)>;
    // Empty puts the built-in atlas reader back.
    void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }
    // Nothing (and an error logged) when the atlas or the sprite is missing.
    std::optional<UiSprite> Load(std::string_view atlas, std::string_view sprite);

private:
    friend class Singleton<UiSprites>;
    UiSprites() = default;

    struct LoadedAtlas {
        std::shared_ptr<SpriteAtlas> map;
        std::shared_ptr<Texture> texture, grey;
        int width = 0, height = 0;
    };
    const LoadedAtlas* Atlas(std::string_view name);

    Resolver resolver_;
    std::map<std::string, std::optional<LoadedAtlas>, std::less<>> atlases_;
};

}  // namespace sw
