#pragma once
// Draws a sprite's layers onto its canvas. Layers, in order, each one of
//   {"rrect": [...], "radius": r, "fill": paint, "stroke": {"color": c, "width": w}}  (any shape)
//   {"op": "text", "text": "1K", "rect": [x, y, w, h], "size": 40, "color": c, "bold": true,
//    "outline": {"color": c, "width": w}, "align": "center|left|right", "dy": 0}
//   {"op": "emoji", "text": "💰", "rect": [x, y, w, h]}
//   {"op": "use", "template": "coin", "rect": [x, y, w, h], "with": {...}}
//   {"op": "group", "layers": [...]}
// and any layer may add "opacity", "grey" (0..1) and "shadow": {"color": c, "blur": b,
// "offset": [dx, dy]}. A paint is a colour, {"linear": [c0, c1, ...], "angle": deg} (0 runs top
// to bottom) or {"radial": [inner, outer], "center": [fx, fy]}.
#include <string>

#include "atlasgen/Glyphs.h"
#include "atlasgen/Image.h"
#include "atlasgen/JsonRead.h"
#include "atlasgen/Recipe.h"

namespace atlasgen {

class Painter {
public:
    Painter(const Library& library, Glyphs& glyphs) : library_(library), glyphs_(glyphs) {}

    // The sprite drawn at its size; empty (and *error set) when a layer is wrong.
    Image Draw(const SpriteSpec& sprite, std::string* error);

    // Where local recipe units land on the canvas: canvas = offset + scale * local.
    struct Frame {
        float ox = 0, oy = 0, scale = 1;
    };

private:
    bool DrawLayers(const json& layers, const Frame& frame, Image& canvas, int depth);
    bool DrawLayer(const json& layer, const Frame& frame, Image& canvas, int depth);
    bool DrawShape(const json& layer, const Frame& frame, Image& target);
    bool DrawText(const json& layer, const Frame& frame, Image& target);
    bool DrawEmoji(const json& layer, const Frame& frame, Image& target);
    bool DrawUse(const json& layer, const Frame& frame, Image& target, int depth);
    bool Fail(const std::string& why);
    std::optional<Color> ColorOf(const json& v);

    const Library& library_;
    Glyphs& glyphs_;
    JsonRead read_;
    std::string error_;
};

}  // namespace atlasgen
