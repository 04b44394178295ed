#pragma once
// `scratchworks --import FILE`: a save the player exported replaces the current one, when it is
// one. On top of the file's own checks (platform/prefs/PrefImport.h), every row must be a key
// this game declares (SaveKeyTable.h) holding a value its read would accept: a key the table
// does not know refuses the whole file rather than be dropped, since it means the file is not
// this game's save, or is one edited by hand; every history row must be a minute record.
#include <filesystem>
#include <string>

#include "platform/prefs/PrefImport.h"
#include "platform/prefs/PrefValue.h"

namespace Mirvane {

// Why a stored value would not be read back as it is (empty: it would). `nowLocalSeconds` is
// the time a stamp is compared with.
std::string CheckStoredValue(const std::string& storedName, const sw::PrefValue& value,
                             double nowLocalSeconds);

sw::PrefImportOutcome ImportSaveFile(const std::filesystem::path& saveDir,
                                     const std::filesystem::path& source);

}  // namespace Mirvane
