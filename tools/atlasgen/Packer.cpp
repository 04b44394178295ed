/*
 * Places rectangles on shelves and searches for a texture that holds them. PackShelves sorts an
 * index list, fills rows from the top and gives up as soon as one rectangle does not fit;
 * SmallestTexture calls it for the candidate sizes.
 */
#include "atlasgen/Packer.h"

#include <algorithm>
#include <numeric>

namespace atlasgen {

std::optional<std::vector<Placement>> PackShelves(const std::vector<std::pair<int, int>>& sizes,
                                                  int width, int height, int padding) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tallest first, then widest, then input order: the layout is the same on every build.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].second != sizes[b].second)
            return sizes[a].second > sizes[b].second;
        return sizes[a].first > sizes[b].first;
    });
    std::vector<Placement> out(sizes.size());
    int x = padding, y = padding, shelf = 0;
    for (size_t i : order) {
        auto [w, h] = sizes[i];
        // Without this a rectangle wider than the texture would still be placed after moving to a
        // fresh shelf.
        if (w + 2 * padding > width || h + 2 * padding > height)
            return std::nullopt;
        if (x + w + padding > width) {  // next shelf
            y += shelf + padding;
            x = padding;
            shelf = 0;
        }
        if (y + h + padding > height)
            return std::nullopt;
        // Stored under the input index, not the sorted one. With padding 2 and width 16, an 8x8
        // goes to (2, 2); a 4x4 would then need 12 + 4 + 2 = 18, so it opens the next shelf at (2,
        // 12).
        out[i] = {x, y};
        x += w + padding;
        shelf = std::max(shelf, h);
    }
    return out;
}

TextureSize SmallestTexture(const std::vector<std::pair<int, int>>& sizes, int padding, int minSide,
                            int maxSide) {
    TextureSize best;
    long long bestArea = 0;
    // minSide must be above zero, since doubling zero would never end the loop.
    for (int w = minSide; w <= maxSide; w *= 2)
        for (int h = minSide; h <= w; h *= 2) {
            long long area = static_cast<long long>(w) * h;
            // Of equal areas the loop meets the squarer first, and keeps it.
            if ((bestArea == 0 || area < bestArea) && PackShelves(sizes, w, h, padding)) {
                best = {w, h};
                bestArea = area;
            }
        }
    return best;
}

}  // namespace atlasgen
