#pragma once
// One atlas from its recipe: expand the entries, check that every required sprite is drawn,
// draw them and write the texture and its map.
#include <filesystem>
#include <string>

#include "atlasgen/Glyphs.h"

namespace atlasgen {

struct GeneratorOptions {
    std::filesystem::path library;  // shared palette, templates and sets; may be empty
    std::filesystem::path dataDir;  // the folder holding JsonData/
    std::filesystem::path outDir;
    int maxSide = 2048;
};

// "CommonAtlas.recipe.json" draws the atlas "CommonAtlas". Recipes carry the ".recipe" mark so
// that, in the data folder, they never stand in for the generated maps of the same name.
std::string AtlasName(const std::filesystem::path& recipe);

// Writes <outDir>/<atlas name>.png and .json. False (and *error set) on any fault.
bool GenerateAtlas(const std::filesystem::path& recipe, const GeneratorOptions& options,
                   Glyphs& glyphs, std::string* error);

}  // namespace atlasgen
