/*
 * Packs drawn sprites into one texture and writes it as a PNG with a JSON map of where each sprite
 * lies. The sprite sizes decide the texture size and then the places, and the sizes, places and
 * sprites share one index order throughout. Pixels and map entries are gathered in memory first,
 * so a set that does not fit leaves nothing on disk.
 */
#include "atlasgen/AtlasWriter.h"

#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace atlasgen {
namespace {

constexpr int kPadding = 4;  // gutter between sprites
// Two neighbours each take one pixel of the gutter, so of the 4 between them 2 stay clear. Raising
// this to half the padding or more would use up that clear space.
constexpr int kExtrude = 1;  // edge pixels repeated into the gutter
constexpr int kMinSide = 256;

// Copies one RGBA sprite to (px, py) with its border repeated outwards. The image must be at least
// 1 x 1, and the place must leave kExtrude pixels free on each side, as nothing here checks the
// atlas bounds.
void Blit(std::vector<uint8_t>& atlas, int atlasWidth, const std::vector<uint8_t>& rgba, int w,
          int h, int px, int py) {
    auto put = [&](int x, int y, int sx, int sy) {
        const uint8_t* s = &rgba[(static_cast<size_t>(sy) * w + sx) * 4];
        uint8_t* d = &atlas[(static_cast<size_t>(y) * atlasWidth + x) * 4];
        std::copy(s, s + 4, d);
    };
    // The loops overrun the sprite by one pixel each way and the clamp brings the source back: for
    // a width of 10, x runs from -1 to 10 while the source column stays within 0 to 9.
    for (int y = -kExtrude; y < h + kExtrude; ++y)
        for (int x = -kExtrude; x < w + kExtrude; ++x)
            put(px + x, py + y, std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
}

}  // namespace

// Returns false with a message in error, which must not be null, when the sprites do not fit or a
// file cannot be written.
bool WriteAtlas(const std::string& name, const std::vector<DrawnSprite>& sprites,
                const std::filesystem::path& outDir, int maxSide, std::string* error) {
    std::vector<std::pair<int, int>> sizes;
    for (const DrawnSprite& s : sprites)
        sizes.emplace_back(s.image.width(), s.image.height());
    TextureSize size = SmallestTexture(sizes, kPadding, kMinSide, maxSide);
    if (size.width == 0) {
        *error = name + ": the sprites do not fit in " + std::to_string(maxSide) + " x " +
                 std::to_string(maxSide);
        return false;
    }
    // The result is used unchecked because the size was just found for these sprites, so both
    // calls must get the same sizes and padding.
    auto places = *PackShelves(sizes, size.width, size.height, kPadding);
    // Zero bytes leave the unused space fully transparent.
    std::vector<uint8_t> atlas(static_cast<size_t>(size.width) * size.height * 4, 0);
    nlohmann::ordered_json map;
    map["texture"] = name + ".png";
    map["width"] = size.width;
    map["height"] = size.height;
    std::map<std::string, nlohmann::ordered_json> byName;  // sorted, so the map diffs well
    for (size_t i = 0; i < sprites.size(); ++i) {
        const DrawnSprite& s = sprites[i];
        Blit(atlas, size.width, s.image.ToRgba8(), s.image.width(), s.image.height(), places[i].x,
             places[i].y);
        // The rectangle covers the sprite alone, without the repeated edge pixels.
        nlohmann::ordered_json rect = {{"x", places[i].x},
                                       {"y", places[i].y},
                                       {"w", s.image.width()},
                                       {"h", s.image.height()}};
        if (s.desc->border)
            rect["border"] = *s.desc->border;
        // Names are the keys, so of two sprites sharing one only the later rectangle is kept.
        byName[s.desc->name] = std::move(rect);
    }
    map["sprites"] = nlohmann::ordered_json::object();
    for (auto& [n, rect] : byName)
        map["sprites"][n] = std::move(rect);

    std::error_code ec;
    // The error code only keeps this call from throwing; a missing folder shows up as a failed PNG
    // write below.
    std::filesystem::create_directories(outDir, ec);
    std::filesystem::path png = outDir / (name + ".png");
    stbi_write_png_compression_level = 5;  // a little bigger, much faster to write
    if (!stbi_write_png(png.c_str(), size.width, size.height, 4, atlas.data(), size.width * 4)) {
        *error = "cannot write " + png.string();
        return false;
    }
    std::filesystem::path mapFile = outDir / (name + ".json");
    std::ofstream out(mapFile);
    out << map.dump(1) << '\n';
    // Also catches a file that never opened, since writing to such a stream leaves it failed. The
    // PNG is already on disk by then.
    if (!out) {
        *error = "cannot write " + mapFile.string();
        return false;
    }
    return true;
}

}  // namespace atlasgen
