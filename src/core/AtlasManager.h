#pragma once
// The game's sprite atlases, one per AtlasType, loaded at start-up.
#include <memory>
#include <string_view>
#include <vector>

#include "core/IconTool.h"
#include "platform/scene/Singleton.h"
#include "platform/sprite/SpriteAtlas.h"

namespace Mirvane {

struct AtlasData {
    AtlasType Type;
    std::shared_ptr<sw::SpriteAtlas> Atlas;
};

// A sprite as the interface draws it: the atlas it lives in and its rectangle there.
struct Sprite {
    const sw::SpriteAtlas* atlas = nullptr;
    const sw::SpriteRect* rect = nullptr;
    explicit operator bool() const { return rect != nullptr; }
};

class AtlasManager : public sw::SingletonComponent<AtlasManager> {
public:
    std::vector<AtlasData> AtlasDatas;

    // Loads "Atlases/<TypeName>.json" for every atlas type, in type order.
    void LoadAll();
    // The named sprite of an atlas: none (silently) when the atlas lacks it; none and an error
    // when the atlas itself was never loaded.
    Sprite LoadSprite(AtlasType atlas, std::string_view name) const;
};

}  // namespace Mirvane
