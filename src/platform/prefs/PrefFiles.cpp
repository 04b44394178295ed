#include "platform/prefs/PrefFiles.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "platform/base/Log.h"

namespace sw::preffiles {
namespace fs = std::filesystem;

namespace {
constexpr const char* kBackupPrefix = "prefs-";
constexpr const char* kBackupExtension = ".db";
}  // namespace

std::string Stamp(Clock::time_point when) {
    auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(when.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(micros / 1000000);
    long fraction = static_cast<long>(micros % 1000000);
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
        if (!fs::exists(candidate, ec))
            return candidate;
        when += std::chrono::microseconds(1);
    }
}

std::vector<fs::path> ListBackups(const fs::path& backupDir) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(backupDir, ec)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && name.starts_with(kBackupPrefix) &&
            name.ends_with(kBackupExtension))
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

void PruneBackups(const fs::path& backupDir, int keep) {
    auto backups = ListBackups(backupDir);
    for (size_t i = 0; i + static_cast<size_t>(std::max(keep, 0)) < backups.size(); ++i) {
        std::error_code ec;
        // A backup's own log, if a tool ever opened it, goes with it.
        fs::remove(fs::path(backups[i].string() + "-wal"), ec);
        fs::remove(fs::path(backups[i].string() + "-shm"), ec);
        if (!fs::remove(backups[i], ec) && ec)
            log::Warning("could not remove the old save backup " + backups[i].string() + ": " +
                         ec.message());
    }
}

fs::path Quarantine(const fs::path& file, Clock::time_point when, std::string& error) {
    fs::path target = UniquePath(file.parent_path(), "prefs-damaged", ".db", when);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        error = "could not move " + file.string() + " aside: " + ec.message();
        return {};
    }
    // The log belongs to the damaged file: left behind it would be replayed into a new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion(file.string() + suffix);
        if (fs::exists(companion, ec))
            fs::rename(companion, fs::path(target.string() + suffix), ec);
        if (ec)
            log::Warning("could not move " + companion.string() + " aside: " + ec.message());
    }
    return target;
}

}  // namespace sw::preffiles
