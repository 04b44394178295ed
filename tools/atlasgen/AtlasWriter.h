#pragma once
// Turns drawn sprites into the atlas texture and its map (the format platform/sprite reads).
#include <filesystem>
#include <string>
#include <vector>

#include "atlasgen/Image.h"
#include "atlasgen/Packer.h"
#include "atlasgen/Recipe.h"

namespace atlasgen {

struct DrawnSprite {
    const SpriteSpec* desc = nullptr;
    Image image;
};

// Packs the sprites (with a transparent gutter and their edges repeated into it, so filtering
// never bleeds a neighbour in) and writes <name>.png and <name>.json into outDir.
bool WriteAtlas(const std::string& name, const std::vector<DrawnSprite>& sprites,
                const std::filesystem::path& outDir, int maxSide, std::string* error);

}  // namespace atlasgen
