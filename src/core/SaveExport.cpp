/*
 * Copies the save in use to a dated file: makes the folder, picks a free name, then has the open
 * PrefStore write there. Failures come back as text in the result.
 */
#include "core/SaveExport.h"

#include <ctime>

#include "core/SaveNotices.h"
#include "platform/prefs/PrefStore.h"

namespace Mirvane {
namespace fs = std::filesystem;

fs::path ExportPath(const fs::path& folder, std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string stem = std::string("scratchworks-save-") + stamp;
    std::error_code ec;
    fs::path path = folder / (stem + ".db");
    // symlink_status does not follow links, so even a dangling link counts as a taken name.
    for (int n = 2; fs::exists(fs::symlink_status(path, ec)); ++n)
        path = folder / (stem + "-" + std::to_string(n) + ".db");
    return path;
}

SaveExport ExportSave(const fs::path& folder, std::chrono::system_clock::time_point when) {
    SaveExport out;
    sw::PrefStore* store = CurrentPrefStore();
    if (!store) {
        out.error = "the save is held in memory only";
        return out;
    }
    std::error_code ec;
    // A folder that already exists is not an error here.
    fs::create_directories(folder, ec);
    if (ec) {
        out.error = "cannot create " + folder.string() + ": " + ec.message();
        return out;
    }
    out.file = ExportPath(folder, when);
    // `file` is set even when this fails, so look at `ok` first.
    out.ok = store->ExportTo(out.file, out.error);
    return out;
}

}  // namespace Mirvane
