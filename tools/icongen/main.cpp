// icongen: draws the game's desktop icon at the sizes a desktop asks for, with the atlas
// painter, so the icon is made of the same shapes and palette as the game's own sprites.
//
//   icongen --library Library.json --recipe AppIcon.recipe.json --template appIcon
//           --name scratchworks --out <dir> 16 24 32 48 64 128 256 512
//
// Writes <dir>/<N>x<N>/apps/<name>.png for each size N: the hicolor theme's layout.
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "atlasgen/Glyphs.h"
#include "atlasgen/Painter.h"
#include "atlasgen/Recipe.h"

namespace fs = std::filesystem;
using atlasgen::json;

namespace {

bool Merge(const fs::path& file, atlasgen::Library& library, std::string* error) {
    std::ifstream in(file);
    json doc = json::parse(in, nullptr, false);
    if (!in || doc.is_discarded()) {
        *error = "cannot read " + file.string();
        return false;
    }
    return library.Merge(doc, error);
}

// The template drawn into an N x N canvas: every shape at that size, not a shrunk bitmap, so
// the small icons keep clean edges.
bool WriteIcon(atlasgen::Painter& painter, const std::string& templ, int size, const fs::path& file,
               std::string* error) {
    atlasgen::SpriteSpec sprite;
    sprite.name = file.filename().string();
    sprite.width = sprite.height = size;
    sprite.layers =
        json::array({{{"op", "use"}, {"template", templ}, {"rect", {0, 0, size, size}}}});
    atlasgen::Image image = painter.Draw(sprite, error);
    if (image.empty())
        return false;
    std::vector<uint8_t> rgba = image.ToRgba8();
    fs::create_directories(file.parent_path());
    if (!stbi_write_png(file.c_str(), size, size, 4, rgba.data(), size * 4)) {
        *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path library, recipe, out;
    std::string templ, name;
    std::vector<int> sizes;
    std::string font = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    std::string emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--library" && hasValue)
            library = argv[++i];
        else if (arg == "--recipe" && hasValue)
            recipe = argv[++i];
        else if (arg == "--template" && hasValue)
            templ = argv[++i];
        else if (arg == "--name" && hasValue)
            name = argv[++i];
        else if (arg == "--out" && hasValue)
            out = argv[++i];
        else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos &&
                 std::stoi(arg) > 0 && std::stoi(arg) <= 1024)
            sizes.push_back(std::stoi(arg));
        else {
            std::fprintf(stderr, "icongen: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (recipe.empty() || templ.empty() || name.empty() || out.empty() || sizes.empty()) {
        std::fprintf(stderr,
                     "usage: icongen --library L --recipe R --template T --name N --out D "
                     "SIZE...\n");
        return 2;
    }
    std::string error;
    atlasgen::Library lib;
    if ((!library.empty() && !Merge(library, lib, &error)) || !Merge(recipe, lib, &error)) {
        std::fprintf(stderr, "icongen: %s\n", error.c_str());
        return 1;
    }
    atlasgen::Glyphs glyphs(font, emojiFont);
    if (!glyphs.ok()) {
        std::fprintf(stderr, "icongen: %s\n", glyphs.error().c_str());
        return 1;
    }
    atlasgen::Painter painter(lib, glyphs);
    for (int size : sizes) {
        fs::path file =
            out / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / (name + ".png");
        if (!WriteIcon(painter, templ, size, file, &error)) {
            std::fprintf(stderr, "icongen: %dx%d: %s\n", size, size, error.c_str());
            return 1;
        }
    }
    return 0;
}
