// atlasgen: draws the game's sprite atlases from their recipes at build time.
//
//   atlasgen --library Library.json --data <assets> --out <dir> [--max-side 2048]
//            [--font F] [--emoji-font F] <Name>.recipe.json...
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "atlasgen/Generator.h"

int main(int argc, char** argv) {
    atlasgen::GeneratorOptions options;
    std::string font = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    std::string emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    std::vector<std::filesystem::path> recipes;
    // Options and recipes may come in any order. A repeated option keeps its last value, while
    // recipes add up and are drawn in the order given.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option that ends the line without its value matches none of the branches below; as it
        // starts with a dash it isn't taken for a recipe either, and is reported as unknown.
        bool hasValue = i + 1 < argc;
        if (arg == "--library" && hasValue)
            options.library = argv[++i];
        else if (arg == "--data" && hasValue)
            options.dataDir = argv[++i];
        else if (arg == "--out" && hasValue)
            options.outDir = argv[++i];
        else if (arg == "--max-side" && hasValue)
            options.maxSide = std::stoi(argv[++i]);
        else if (arg == "--font" && hasValue)
            font = argv[++i];
        else if (arg == "--emoji-font" && hasValue)
            emojiFont = argv[++i];
        else if (!arg.empty() && arg[0] != '-')
            recipes.emplace_back(arg);
        else {
            std::fprintf(stderr, "atlasgen: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    // Only the recipes and the output folder are checked here. Exit code 2 means a bad command
    // line, 1 a failure while working.
    if (recipes.empty() || options.outDir.empty()) {
        std::fprintf(stderr, "usage: atlasgen --library L --data D --out O recipe.json...\n");
        return 2;
    }
    // Made once and shared by all recipes, so a font problem ends the run before any atlas is
    // started.
    atlasgen::Glyphs glyphs(font, emojiFont);
    if (!glyphs.ok()) {
        std::fprintf(stderr, "atlasgen: %s\n", glyphs.error().c_str());
        return 1;
    }
    // The first recipe that fails ends the run, and those after it aren't tried.
    for (const auto& recipe : recipes) {
        auto start = std::chrono::steady_clock::now();
        std::string error;
        if (!atlasgen::GenerateAtlas(recipe, options, glyphs, &error)) {
            std::fprintf(stderr, "atlasgen: %s\n", error.c_str());
            return 1;
        }
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
        // The cast fits the count to %lld, since the type behind milliseconds differs between
        // platforms.
        std::printf("atlasgen: %s in %lld ms\n", atlasgen::AtlasName(recipe).c_str(),
                    static_cast<long long>(ms));
    }
    return 0;
}
