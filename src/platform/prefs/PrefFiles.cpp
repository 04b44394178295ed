/*
 * Names, lists, renames and deletes save database files, keeping no state in memory: the backup
 * folder is read afresh whenever it matters. The order of the backups lives in their file names,
 * where NextBackupPath writes a number one above the highest that ListBackups finds and
 * PruneBackups deletes from the low end. KeepBackup takes a backup out of that rotation by
 * renaming it. Moves and removals treat a database and its companion files as one unit.
 */
#include "platform/prefs/PrefFiles.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <tuple>

#include "platform/base/Log.h"

namespace sw::preffiles {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view kBackupPrefix = "prefs-";
constexpr std::string_view kBackupExtension = ".db";
constexpr std::string_view kKeptExtension = "-kept.db";
constexpr int kSequenceDigits = 9;

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    return fs::path(file.string() + suffix);
}

// prefs-000000012-<stamp>.db: 12; any other backup name: 0.
uint64_t SequenceOf(std::string_view name) {
    // The name must already start with the prefix, which ListBackups checks before calling;
    // remove_prefix past the end is undefined.
    name.remove_prefix(kBackupPrefix.size());
    size_t digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9')
        ++digits;
    if (digits != kSequenceDigits || digits >= name.size() || name[digits] != '-')
        return 0;
    uint64_t sequence = 0;
    for (size_t i = 0; i < digits; ++i)
        sequence = sequence * 10 + static_cast<uint64_t>(name[i] - '0');
    return sequence;
}

// The file name must end with `from`, since only its length is cut off. The sequence number
// survives, so a backup returned to the rotation takes its old place.
fs::path Renamed(const fs::path& file, std::string_view from, std::string_view to) {
    std::string name = file.filename().string();
    return file.parent_path() / (name.substr(0, name.size() - from.size()) + std::string(to));
}
}  // namespace

std::string Stamp(Clock::time_point when) {
    auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(when.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(micros / 1000000);
    long fraction = static_cast<long>(micros % 1000000);
    // Division truncates toward zero, so times before 1970 need a borrow: -1 microsecond gives 0 s
    // and -1, corrected to -1 s and 999999.
    if (fraction < 0) {
        fraction += 1000000;
        --seconds;
    }
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d.%06ld", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  fraction);
    return text;
}

fs::path UniquePath(const fs::path& dir, const std::string& stem, const std::string& extension,
                    Clock::time_point when) {
    std::error_code ec;
    for (;;) {
        fs::path candidate = dir / (stem + "-" + Stamp(when) + extension);
        // exists follows links and reports a dangling one as absent, so links are tested
        // separately.
        if (!fs::exists(candidate, ec) && !fs::is_symlink(candidate, ec))
            return candidate;
        // One microsecond is the smallest step Stamp prints, so the next candidate has a different
        // name.
        when += std::chrono::microseconds(1);
    }
}

std::vector<BackupFile> ListBackups(const fs::path& backupDir) {
    std::vector<BackupFile> found;
    std::error_code ec;
    // A folder that cannot be opened gives an end iterator, hence an empty list.
    for (const auto& entry : fs::directory_iterator(backupDir, ec)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && name.starts_with(kBackupPrefix) &&
            name.ends_with(kBackupExtension))
            found.push_back({entry.path(), SequenceOf(name), name.ends_with(kKeptExtension)});
    }
    // Backups without a readable number have sequence 0 and sort first, so they are pruned first.
    std::sort(found.begin(), found.end(), [](const BackupFile& a, const BackupFile& b) {
        return std::tie(a.sequence, a.path) < std::tie(b.sequence, b.path);
    });
    return found;
}

fs::path NextBackupPath(const fs::path& backupDir, Clock::time_point when) {
    uint64_t highest = 0;
    // Kept backups count too, so their numbers are not handed out again; an empty folder starts at
    // 000000001.
    for (const BackupFile& backup : ListBackups(backupDir))
        highest = std::max(highest, backup.sequence);
    char sequence[32];
    std::snprintf(sequence, sizeof sequence, "%0*llu", kSequenceDigits,
                  static_cast<unsigned long long>(highest + 1));
    return UniquePath(backupDir, "prefs-" + std::string(sequence), ".db", when);
}

void PruneBackups(const fs::path& backupDir, int keep) {
    std::vector<BackupFile> rotation = ListBackups(backupDir);
    std::erase_if(rotation, [](const BackupFile& b) { return b.kept; });
    // With 5 backups and keep 3, indexes 0 and 1 go. Adding to i instead of subtracting from size
    // avoids unsigned wraparound when there are fewer than keep.
    for (size_t i = 0; i + static_cast<size_t>(std::max(keep, 0)) < rotation.size(); ++i) {
        std::string error;
        if (!RemoveWithCompanions(rotation[i].path, error))
            log::Warning("could not remove the old save backup " + rotation[i].path.string() +
                         ": " + error);
    }
}

fs::path KeepBackup(const BackupFile& backup, std::string& error) {
    // The list is a snapshot, so renaming inside the loop does not disturb it. A failed rename is
    // only logged, and that backup stays kept as well.
    for (const BackupFile& other : ListBackups(backup.path.parent_path())) {
        if (!other.kept || other.path == backup.path)
            continue;
        std::string ignored;
        if (!MoveWithCompanions(other.path, Renamed(other.path, kKeptExtension, kBackupExtension),
                                ignored))
            log::Warning("could not return " + other.path.string() +
                         " to the rotation: " + ignored);
    }
    if (backup.kept)
        return backup.path;
    fs::path kept = Renamed(backup.path, kBackupExtension, kKeptExtension);
    if (!MoveWithCompanions(backup.path, kept, error))
        return {};
    return kept;
}

// The result depends on the main file alone: if its rename fails nothing has moved, while a
// companion that stays behind only causes a warning.
bool MoveWithCompanions(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        error = "could not move " + from.string() + ": " + ec.message();
        return false;
    }
    for (const char* suffix : kCompanions) {
        fs::path companion = WithSuffix(from, suffix);
        if (!fs::exists(fs::symlink_status(companion, ec)))
            continue;
        fs::rename(companion, WithSuffix(to, suffix), ec);
        if (ec)
            log::Warning("could not move " + companion.string() +
                         " with its save: " + ec.message());
    }
    return true;
}

bool RemoveWithCompanions(const fs::path& file, std::string& error) {
    std::error_code ec;
    for (const char* suffix : kCompanions)
        fs::remove(WithSuffix(file, suffix), ec);
    // remove also returns false for a file that was already gone, but without an error, and that
    // counts as success.
    if (!fs::remove(file, ec) && ec) {
        error = ec.message();
        return false;
    }
    return true;
}

// The target is in the same folder, so a plain rename suffices. An empty path means the file was
// not moved.
fs::path Quarantine(const fs::path& file, Clock::time_point when, std::string& error) {
    fs::path target = UniquePath(file.parent_path(), "prefs-damaged", ".db", when);
    if (!MoveWithCompanions(file, target, error))
        return {};
    return target;
}

}  // namespace sw::preffiles
