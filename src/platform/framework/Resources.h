#pragma once
// The shipped data folder (assets/): text and bytes by relative path, read synchronously.
// The folder is given with --data-dir, or found beside the executable, in the installed tree
// (<prefix>/share/scratchworks) or in the source tree.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

class Resources {
public:
    // Picks the data folder: the explicit one if given, else "assets" beside the executable,
    // else the installed game's ../share/scratchworks beside its bin/, else the source tree's.
    // An installed game never falls back to a build or source tree. Answers false (and logs
    // why) when none exists.
    static bool Init(const std::filesystem::path& explicitDir = {},
                     const std::filesystem::path& executable = {});
    static void SetDataDir(std::filesystem::path dir);
    static const std::filesystem::path& DataDir();
    // Folders searched after the data folder: the build writes generated assets (atlas images
    // and maps, sounds) into one. Init adds the installed share/scratchworks, or else
    // "generated" beside the executable and the build tree's, when they exist.
    static void AddSearchDir(std::filesystem::path dir);
    static void ClearSearchDirs();
    static const std::vector<std::filesystem::path>& SearchDirs();

    // The file's full path, or nothing when the relative path tries to leave the data folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view relativePath);
    static bool Exists(std::string_view relativePath);
    // A missing or unreadable file logs an error naming its full path and answers nothing.
    static std::optional<std::string> LoadText(std::string_view relativePath);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view relativePath);
    // Relative paths of the regular files directly in a folder of the data folder, sorted.
    static std::vector<std::string> List(std::string_view relativeFolder,
                                         std::string_view extension = {});
};

}  // namespace sw
