// soundgen: synthesises the game's music and sound effects from their recipes at build time.
//
//   soundgen --out <dir> Recipe.json...     writes <dir>/<recipe name>.wav
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "soundgen/Sound.h"

// Turns each recipe on the command line into one WAV file, in the order given. Arguments are
// sorted into an output folder and recipe paths first; then each recipe is parsed, seeded from its
// file name, rendered and written before the next is opened. The exit code is 2 for a bad command
// line, 1 at the first recipe that fails, which leaves the later ones undone, and 0 when all are
// written.
int main(int argc, char** argv) {
    std::filesystem::path outDir;
    std::vector<std::filesystem::path> recipes;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A trailing "--out" with no folder after it fails this test and ends in the unknown
        // argument branch, as it starts with '-'.
        if (arg == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else if (!arg.empty() && arg[0] != '-')
            recipes.emplace_back(arg);
        else {
            std::fprintf(stderr, "soundgen: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (outDir.empty() || recipes.empty()) {
        std::fprintf(stderr, "usage: soundgen --out DIR recipe.json...\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    for (const auto& path : recipes) {
        auto start = std::chrono::steady_clock::now();
        std::ifstream in(path);
        // The last two arguments turn exceptions off, so bad JSON comes back as a discarded value,
        // and let recipes contain comments.
        auto recipe = nlohmann::json::parse(in, nullptr, false, true);
        if (!in || recipe.is_discarded()) {
            std::fprintf(stderr, "soundgen: %s is not readable JSON\n", path.c_str());
            return 1;
        }
        std::string name = path.stem().string(), error;
        // Each sound gets its own noise, the same on every build and machine (FNV-1a of its name).
        uint32_t seed = 2166136261u;
        // Unsigned bytes keep the seed independent of whether char is signed; the product wraps
        // modulo 2^32.
        for (unsigned char c : name)
            seed = (seed ^ c) * 16777619u;
        auto buffer = soundgen::RenderSound(recipe, seed, &error);
        if (!buffer || !soundgen::WriteWav((outDir / (name + ".wav")).string(), *buffer, &error)) {
            std::fprintf(stderr, "soundgen: %s: %s\n", name.c_str(), error.c_str());
            return 1;
        }
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
        std::printf("soundgen: %s in %lld ms\n", name.c_str(), static_cast<long long>(ms));
    }
    return 0;
}
