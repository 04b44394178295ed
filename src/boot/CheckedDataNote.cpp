/*
 * Reduces the game's data and executable to a short text fingerprint and keeps the last one that
 * passed in a one-line note. A start computes DataFingerprint, asks NoteSaysChecked, and after a
 * successful check calls NoteChecked with the same text. Failures lean towards checking again: an
 * empty fingerprint or note path makes both note functions return false.
 */
#include "boot/CheckedDataNote.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/base/UserDirs.h"

namespace fs = std::filesystem;

namespace Mirvane {
namespace {

constexpr std::string_view kNoteHead = "scratchworks checked data ";

// Folds a value into the running hash. The result depends on the order of the calls, which is why
// the files must be visited in a fixed order.
uint64_t Mix(uint64_t h, uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

uint64_t HashOf(std::string_view bytes) {
    // The standard promises equal std::hash values only within one run of a program. Should they
    // differ in another build, the note fails to match and the data is checked again.
    return std::hash<std::string_view>{}(bytes);
}

std::string Hex(uint64_t v) {
    std::ostringstream out;
    out << std::hex << v;
    return out.str();
}

// The files under one folder by their paths in it, sorted so the walk's order never matters.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return files;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec))
            files.push_back(it->path().lexically_relative(folder));
    // The directory iterator gives no fixed order, so unsorted paths could change the fingerprint
    // of unchanged data.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::string DataFingerprint(const std::vector<fs::path>& folders, const fs::path& executable) {
    std::error_code ec;
    const auto exeSize = fs::file_size(executable, ec);
    if (ec)
        return {};
    const auto exeTime = fs::last_write_time(executable, ec);
    if (ec)
        return {};
    uint64_t h = Mix(exeSize, static_cast<uint64_t>(exeTime.time_since_epoch().count()));
    size_t count = 0;
    std::string content;
    for (size_t f = 0; f < folders.size(); ++f) {
        // Mixing in the folder's index tells a file in the first folder from the same relative
        // path in the second.
        h = Mix(h, f);
        for (const fs::path& rel : FilesUnder(folders[f])) {
            // Read in one go: the data is a few megabytes and this runs at every start.
            std::ifstream in(folders[f] / rel, std::ios::binary);
            const auto size = fs::file_size(folders[f] / rel, ec);
            if (!in || ec)
                return {};  // a file that cannot be read now cannot be vouched for
            content.resize(size);
            in.read(content.data(), static_cast<std::streamsize>(size));
            // Keeps just the bytes actually read, so a short read does not hash leftovers from the
            // previous file in the reused buffer.
            content.resize(static_cast<size_t>(in.gcount()));
            h = Mix(h, HashOf(rel.generic_string()));
            h = Mix(h, content.size());
            h = Mix(h, HashOf(content));
            ++count;
        }
    }
    // Three files and a hash of 255 give "3-ff".
    return std::to_string(count) + "-" + Hex(h);
}

fs::path DefaultCheckedDataNote() {
    const fs::path base = sw::XdgBaseDir("XDG_CACHE_HOME", ".cache");
    return base.empty() ? fs::path() : base / "scratchworks" / "checked-data";
}

bool NoteSaysChecked(const fs::path& note, const std::string& fingerprint) {
    if (fingerprint.empty() || note.empty())
        return false;
    std::ifstream in(note);
    std::string line;
    // The whole first line has to match, head included.
    return in && std::getline(in, line) && line == std::string(kNoteHead) + fingerprint;
}

bool NoteChecked(const fs::path& note, const std::string& fingerprint) {
    if (fingerprint.empty() || note.empty())
        return false;
    std::error_code ec;
    // An error here is not tested: if the folder is missing, the temporary file cannot be opened
    // and the flush below reports it.
    fs::create_directories(note.parent_path(), ec);
    fs::path temporary = note;
    // The process id keeps two running games from writing the same temporary file, and staying in
    // the note's folder keeps the rename within one directory.
    temporary += "." + std::to_string(::getpid()) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << kNoteHead << fingerprint << '\n';
        // Flushing brings out a write error, such as a full disk, before the old note is replaced.
        // The block then closes the file ahead of the rename.
        if (!out.flush()) {
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, note, ec);
    if (!ec)
        return true;
    fs::remove(temporary, ec);
    return false;
}

}  // namespace Mirvane
