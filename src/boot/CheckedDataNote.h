#pragma once
// The data checks (validator/DataValidator.h) build every table, template and the scene, which
// costs more than the rest of a start put together, yet the shipped data is the same from one
// start to the next. So a pass is noted against the data's fingerprint, and a start that finds
// the note for the very same files read by the very same game skips the checks. Only a pass
// is noted: data that failed is checked again at every start, and a change to any file (even
// one that keeps its size and time) gives a new fingerprint.
#include <filesystem>
#include <string>
#include <vector>

namespace Mirvane {

// Every regular file under the folders, in that order (its path in its folder, its size and
// its content), and the executable (size and time of its last change: a rebuilt game may check
// by other rules). Empty when the executable cannot be looked at: such data is always checked.
std::string DataFingerprint(const std::vector<std::filesystem::path>& folders,
                            const std::filesystem::path& executable);

// $XDG_CACHE_HOME/scratchworks/checked-data, else ~/.cache/scratchworks/checked-data; empty
// when neither is set.
std::filesystem::path DefaultCheckedDataNote();

// True when the note names this fingerprint; never for an empty fingerprint or a missing,
// unreadable or foreign note.
bool NoteSaysChecked(const std::filesystem::path& note, const std::string& fingerprint);

// Notes a pass, whole or not at all (a temporary file renamed into place, so two games
// starting at once never leave half a note); false when it cannot be written, and the next
// start simply checks again.
bool NoteChecked(const std::filesystem::path& note, const std::string& fingerprint);

}  // namespace Mirvane
