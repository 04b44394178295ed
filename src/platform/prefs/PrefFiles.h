#pragma once
// The files around the save: the rotation of backups made at each launch and the place a
// damaged save is moved to.
//
// Backups are numbered: backups/prefs-<sequence>-<stamp>.db, the sequence nine digits wide and
// one past the highest in the folder, the stamp the local time of the copy (for the player's
// eyes only). Age is the sequence, never the stamp, so a clock set back cannot make a new
// backup look old. One backup may be kept out of the rotation (…-kept.db): the last good one
// from before a fresh start. Any other prefs-*.db in the folder counts as older than every
// numbered backup.
//
// A save file travels with its companions (-journal, -wal, -shm): a log left behind would be
// replayed into whatever file takes the name next.
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sw::preffiles {

using Clock = std::chrono::system_clock;

inline constexpr std::array<const char*, 3> kCompanions = {"-journal", "-wal", "-shm"};

// "20250131-142501.123456" in local time.
std::string Stamp(Clock::time_point when);

// dir/<stem>-<stamp><extension>, a microsecond later while that name is taken.
std::filesystem::path UniquePath(const std::filesystem::path& dir, const std::string& stem,
                                 const std::string& extension, Clock::time_point when);

struct BackupFile {
    std::filesystem::path path;
    uint64_t sequence = 0;  // 0: a name without one
    bool kept = false;      // out of the rotation
};

// The backups in a folder, oldest first.
std::vector<BackupFile> ListBackups(const std::filesystem::path& backupDir);

// Where the next backup goes: one past the highest sequence in the folder.
std::filesystem::path NextBackupPath(const std::filesystem::path& backupDir,
                                     Clock::time_point when);

// Removes the oldest backups in the rotation until `keep` are left; a kept backup stays.
void PruneBackups(const std::filesystem::path& backupDir, int keep);

// Takes `backup` out of the rotation, and returns any other kept backup to it. Answers the
// backup's new path (itself when it was kept already), or an empty one with the reason.
std::filesystem::path KeepBackup(const BackupFile& backup, std::string& error);

// Renames a file and its companions. False, with the reason, when the file itself could not
// be moved (a companion that cannot follow is logged).
bool MoveWithCompanions(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string& error);
// Removes a file and its companions.
bool RemoveWithCompanions(const std::filesystem::path& file, std::string& error);

// Renames a damaged save (and its companions) to prefs-damaged-<stamp>.db beside it. Answers
// the new path, or an empty one with the reason in error.
std::filesystem::path Quarantine(const std::filesystem::path& file, Clock::time_point when,
                                 std::string& error);

}  // namespace sw::preffiles
