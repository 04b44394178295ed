/*
 * Runs one recipe from JSON to atlas files. The optional library and then the recipe are merged
 * into one Library, the sprite entries are expanded against it and the data tables, required names
 * are checked, and the painted images go to WriteAtlas. A fault at any step before that ends the
 * run with its text in *error, so a missing or undrawable sprite stops the atlas from being
 * written.
 */
#include "atlasgen/Generator.h"

#include <fstream>
#include <string_view>

#include "atlasgen/AtlasWriter.h"
#include "atlasgen/JsonRead.h"
#include "atlasgen/Painter.h"
#include "atlasgen/Recipe.h"

namespace atlasgen {
namespace {

bool ReadJson(const std::filesystem::path& file, json* out, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        *error = "cannot read " + file.string();
        return false;
    }
    *out = json::parse(in, nullptr, false, true);  // comments allowed in recipes
    if (out->is_discarded()) {
        *error = file.string() + " is not valid JSON";
        return false;
    }
    return true;
}

}  // namespace

std::string AtlasName(const std::filesystem::path& recipe) {
    std::string file = recipe.filename().string();
    // The longer suffix comes first, or "CommonAtlas.recipe.json" would match ".json" and keep
    // ".recipe" in its name.
    for (std::string_view suffix : {".recipe.json", ".json"})
        if (file.size() > suffix.size() && file.ends_with(suffix))
            return file.substr(0, file.size() - suffix.size());
    return file;
}

bool GenerateAtlas(const std::filesystem::path& recipeFile, const GeneratorOptions& options,
                   Glyphs& glyphs, std::string* error) {
    std::string name = AtlasName(recipeFile);
    Library library;
    json doc;
    if (!options.library.empty()) {
        if (!ReadJson(options.library, &doc, error) || !library.Merge(doc, error))
            return false;
    }
    // doc is reused, so from here on it holds the recipe: "sprites" and "require" are not taken
    // from the library file.
    if (!ReadJson(recipeFile, &doc, error) || !library.Merge(doc, error))
        return false;

    Tables tables(options.dataDir);
    auto sprites =
        ExpandSprites(JsonRead::Value(doc, "sprites", json::array()), library, tables, error);
    if (!sprites) {
        *error = name + ": " + *error;
        return false;
    }
    auto missing =
        MissingRequired(JsonRead::Value(doc, "require", json()), *sprites, tables, error);
    // A fault shows up as text in *error, not in the result, so the caller must pass in an empty
    // string.
    if (!error->empty()) {
        *error = name + ": " + *error;
        return false;
    }
    if (!missing.empty()) {
        *error = name + " does not draw these required sprites (add them to " +
                 recipeFile.filename().string() + "):";
        for (const std::string& m : missing)
            *error += "\n  " + m;
        return false;
    }

    Painter painter(library, glyphs);
    std::vector<DrawnSprite> drawn;
    drawn.reserve(sprites->size());
    for (const SpriteSpec& sprite : *sprites) {
        Image img = painter.Draw(sprite, error);
        if (img.empty()) {
            *error = name + ": " + *error;
            return false;
        }
        // Holds a pointer into *sprites, which must stay alive and unchanged until WriteAtlas
        // returns.
        drawn.push_back({&sprite, std::move(img)});
    }
    return WriteAtlas(name, drawn, options.outDir, options.maxSide, error);
}

}  // namespace atlasgen
