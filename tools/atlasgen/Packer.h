#pragma once
// Shelf packing of sprite rectangles into a square texture: tallest first, left to right in
// rows. Good enough for a few hundred UI sprites and easy to reason about.
#include <optional>
#include <vector>

namespace atlasgen {

struct Placement {
    int x = 0, y = 0;
};

// Positions for rectangles of the given sizes, each kept `padding` pixels from the others and
// from the edges, in a width x height texture; nothing when they do not fit.
std::optional<std::vector<Placement>> PackShelves(const std::vector<std::pair<int, int>>& sizes,
                                                  int width, int height, int padding);

struct TextureSize {
    int width = 0, height = 0;
};

// The smallest power-of-two texture (by area, then the squarer) from minSide up to maxSide on
// each edge, never taller than wide, that fits all; zero when none does.
TextureSize SmallestTexture(const std::vector<std::pair<int, int>>& sizes, int padding, int minSide,
                            int maxSide);

}  // namespace atlasgen
