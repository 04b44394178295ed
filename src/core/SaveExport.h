#pragma once
// "Export save" in the settings: a consistent copy of the save, written while the game runs, into
// the player's documents folder under a dated name (scratchworks-save-20250131-142501.db), for
// `scratchworks --import FILE` on this machine or another.
#include <chrono>
#include <filesystem>
#include <string>

namespace Mirvane {

struct SaveExport {
    bool ok = false;
    std::filesystem::path file;  // written
    std::string error;           // why not
};

// The file name of an export made at `when` (local time); a second export in the same second
// gets "-2", "-3"... in `folder`.
std::filesystem::path ExportPath(const std::filesystem::path& folder,
                                 std::chrono::system_clock::time_point when);

// Writes the export into `folder` (created when missing).
SaveExport ExportSave(const std::filesystem::path& folder,
                      std::chrono::system_clock::time_point when);

}  // namespace Mirvane
