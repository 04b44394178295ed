#pragma once
// Sprites for widgets: an atlas picture and a rectangle in it, with a greyed copy for
// disabled looks. By default "Atlases/<atlas>.json" is read from the data folder (or the
// build's generated folder) and its picture's header checked; the picture itself goes on the
// device when something first draws from it (AtlasPicture.h). The game may put its own atlas
// service in front.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Singleton.h"
#include "platform/sprite/SpriteAtlas.h"
#include "platform/ui/AtlasPicture.h"

namespace sw {

struct UiSprite {
    std::shared_ptr<AtlasPicture> picture;  // shared by every sprite of the atlas
    SpriteRect rect;
    int textureWidth = 0, textureHeight = 0;
    explicit operator bool() const { return picture != nullptr; }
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
        std::shared_ptr<AtlasPicture> picture;
    };
    const LoadedAtlas* Atlas(std::string_view name);

    Resolver resolver_;
    std::map<std::string, std::optional<LoadedAtlas>, std::less<>> atlases_;
};

}  // namespace sw
