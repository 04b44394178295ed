#pragma once
// Replacing the save with a file the player chose (an export from this or another machine).
// The current save is never touched by an import that fails: the chosen file is copied into a
// temporary file beside the save, the copy is checked (PrefDatabase::CheckSaveFile, plus the
// caller's checks of every row), the current save is copied into backups/ under a name the
// launch rotation never prunes (before-import-<stamp>.db), and only then does the copy take
// the save's name, in one rename.
//
// The source path is opened exactly as given, by SQLite, never through a shell.
#include <filesystem>
#include <string>

#include "platform/prefs/PrefDatabase.h"

namespace sw {

struct PrefImportChecks {
    PrefDatabase::RowCheck row;
    PrefDatabase::HistoryCheck history;
};

struct PrefImportOutcome {
    bool ok = false;
    std::string error;             // why the import was refused; the save is as it was
    std::filesystem::path backup;  // where the save from before the import went (none: empty)
};

inline constexpr const char* kImportBackupStem = "before-import";

// saveDir holds prefs.db (or none yet). The game must not be running on it.
PrefImportOutcome ImportSave(const std::filesystem::path& saveDir,
                             const std::filesystem::path& source, const PrefImportChecks& checks);

}  // namespace sw
