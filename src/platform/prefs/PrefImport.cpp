/*
 * Replaces the save with a chosen file in steps ordered so that the rename is the last thing that
 * can fail. The source is checked as a path, copied to a temporary name beside the save, and
 * checked again as a database there. An existing save is then copied to the backup folder and
 * settled before the new file takes its name. Every refusal comes back as an outcome with ok false
 * and a reason.
 */
#include "platform/prefs/PrefImport.h"

#include <system_error>

#include "platform/prefs/PrefFiles.h"
#include "platform/prefs/PrefStore.h"

namespace sw {
namespace fs = std::filesystem;

namespace {

PrefImportOutcome Refused(std::string why) {
    PrefImportOutcome out;
    out.error = std::move(why);
    return out;
}

// The same file under another name (a link, a relative path) is the save too.
bool IsSameFile(const fs::path& a, const fs::path& b) {
    // Existence is tested first because equivalent reports an error when a path is missing; with
    // no save yet the answer is simply false.
    std::error_code ec;
    return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

}  // namespace

PrefImportOutcome ImportSave(const fs::path& saveDir, const fs::path& source,
                             const PrefImportChecks& checks) {
    const fs::path save = saveDir / PrefStore::kFileName;
    std::error_code ec;
    // status follows links, so a link to a regular file is accepted.
    auto status = fs::status(source, ec);
    if (!fs::exists(status))
        return Refused("there is no file " + source.string());
    if (!fs::is_regular_file(status))
        return Refused(source.string() + " is not a regular file");
    if (IsSameFile(source, save))
        return Refused(source.string() + " is the current save itself");

    fs::create_directories(saveDir, ec);
    if (ec)
        return Refused("cannot create the save folder " + saveDir.string() + ": " + ec.message());
    const fs::path incoming(save.string() + ".importing");
    std::string error;
    preffiles::RemoveWithCompanions(incoming, error);  // left by an import cut off before
    error.clear();
    // From here on a refusal also has to remove the temporary copy, so it goes through discard
    // rather than Refused.
    auto discard = [&](std::string why) {
        std::string ignored;
        preffiles::RemoveWithCompanions(incoming, ignored);
        return Refused(std::move(why));
    };
    if (!PrefDatabase::CopyDatabase(source, incoming, error))
        return discard(source.string() + " is not a save file: " + error);
    if (!PrefDatabase::CheckSaveFile(incoming, checks.row, checks.history, error))
        return discard(source.string() + " is not a save of this game: " + error);

    PrefImportOutcome out;
    if (fs::exists(fs::symlink_status(save, ec))) {
        const fs::path backups = saveDir / PrefStore::kBackupFolder;
        fs::create_directories(backups, ec);
        out.backup =
            preffiles::UniquePath(backups, kImportBackupStem, ".db", preffiles::Clock::now());
        // A folder error skips the copy, and the message then takes its text from ec instead of
        // error.
        if (ec || !PrefDatabase::CopyDatabase(save, out.backup, error)) {
            std::string ignored;
            preffiles::RemoveWithCompanions(out.backup, ignored);
            return discard("the current save could not be backed up (" +
                           (ec ? ec.message() : error) + "); nothing was changed");
        }
        // A log left beside the old file would be replayed into the new one.
        if (!PrefDatabase::Settle(save, error))
            return discard("the current save could not be closed cleanly (" + error +
                           "); nothing was changed");
    }
    // Both names are in saveDir, so this stays within one folder.
    fs::rename(incoming, save, ec);
    if (ec)
        return discard("could not put the copy in place: " + ec.message() +
                       "; nothing was changed");
    out.ok = true;
    return out;
}

}  // namespace sw
