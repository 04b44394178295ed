#pragma once
// The files around the save: the rotation of backups made at each launch and the place a
// damaged save is moved to. Names carry a local time stamp to the microsecond
// (prefs-20250131-142501.123456.db), so they sort by age and never collide.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace sw::preffiles {

using Clock = std::chrono::system_clock;

// "20250131-142501.123456" in local time.
std::string Stamp(Clock::time_point when);

// dir/<stem>-<stamp><extension>, a microsecond later while that name is taken.
std::filesystem::path UniquePath(const std::filesystem::path& dir, const std::string& stem,
                                 const std::string& extension, Clock::time_point when);

// The backups in a folder, oldest first.
std::vector<std::filesystem::path> ListBackups(const std::filesystem::path& backupDir);

// Removes the oldest backups until `keep` are left.
void PruneBackups(const std::filesystem::path& backupDir, int keep);

// Renames a damaged save (and its -wal and -shm companions) to prefs-damaged-<stamp>.db beside
// it. Answers the new path, or an empty one with the reason in error.
std::filesystem::path Quarantine(const std::filesystem::path& file, Clock::time_point when,
                                 std::string& error);

}  // namespace sw::preffiles
