#pragma once
// The executable's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/RenderSettings.h"

namespace sw {

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

struct AppOptions {
    bool headless = false;
    std::optional<double> seconds;  // game seconds to run, then exit 0
    std::optional<uint64_t> seed;
    std::string saveDir;     // empty: $XDG_DATA_HOME/scratchworks
    std::string dataDir;     // empty: found beside the executable or in the source tree
    std::string screenshot;  // write the last frame here (with --seconds)
    // --size WxH: the window's size in screen points, or the headless screen's in pixels.
    std::optional<ScreenSize> size;
    bool summary = false;
    // --quality low|mid|high: draw at that level instead of the one the device rating picks.
    std::optional<QualityTier> quality;
    // Commands on standard input, one answer each on standard output; frames only when told.
    bool drive = false;
    // --import FILE: replace the save with this file (when it checks out) and exit.
    std::string importFile;
    bool help = false;
};

struct OptionsResult {
    AppOptions options;
    std::string error;  // one line naming the bad option; empty when all is well
};

// Each option at most once.
OptionsResult ParseOptions(const std::vector<std::string>& args);
// Checks the paths the options name before anything is created: --data-dir must be a folder
// holding each of dataEntries (relative paths), --screenshot must name a file in a folder that
// exists (the game never creates it). Answers one line naming the option, or empty.
std::string CheckOptionPaths(const AppOptions& options,
                             const std::vector<std::string>& dataEntries);
std::string UsageText();
// $XDG_DATA_HOME/scratchworks, or ~/.local/share/scratchworks.
std::string DefaultSaveDir();

}  // namespace sw
