#pragma once
// A sprite atlas: one texture and the named rectangles cut from it. The build draws each atlas
// from its recipe into "<Name>.png" and writes its map "<Name>.json":
//
//   { "texture": "CommonAtlas.png", "width": 1024, "height": 1024,
//     "sprites": { "Bt_ty_green1": { "x": 0, "y": 0, "w": 240, "h": 96, "border": [24, 24, 24, 24]
//     } } }
//
// x and y count from the texture's top-left corner in pixels; "border" (left, bottom, right, top)
// is the 9-slice margin and may be left out.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sw {

struct SpriteRect {
    int x = 0, y = 0, w = 0, h = 0;
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

class SpriteAtlas {
public:
    std::string name;
    std::string texture;  // file name beside the map
    int width = 0, height = 0;

    // Null when the sprite is not in this atlas.
    const SpriteRect* Find(std::string_view sprite) const;
    size_t size() const { return sprites_.size(); }

    // Reads a map from its JSON text; null (and *error set) when it is not a valid map.
    static std::shared_ptr<SpriteAtlas> Parse(std::string_view name, std::string_view text,
                                              std::string* error);

private:
    std::unordered_map<std::string, SpriteRect> sprites_;
};

}  // namespace sw
