/*
 * Finds and loads asset files from one data folder backed by a list of search folders, both kept
 * as globals of this file. Init fills them and should run before anything is loaded. Loads go
 * through ReadFile, which asks Resolve for the path and then reads the whole file into memory.
 * Resolve also guards the relative paths, so List and Exists go through it too.
 */
#include "platform/framework/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/base/Log.h"

#ifndef SW_SOURCE_ASSETS
#define SW_SOURCE_ASSETS ""
#endif
#ifndef SW_GENERATED_ASSETS
#define SW_GENERATED_ASSETS ""
#endif

namespace fs = std::filesystem;

namespace sw {
namespace {
fs::path gDataDir;
std::vector<fs::path> gSearchDirs;

// Container needs one-byte elements, as std::string and std::vector<uint8_t> have: the file size
// is used as the element count and the buffer is filled as raw chars.
template <class Container>
std::optional<Container> ReadFile(std::string_view relativePath) {
    auto path = Resources::Resolve(relativePath);
    if (!path)
        return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        log::Error("missing asset: " + path->string());
        return std::nullopt;
    }
    // In one read where the size is known: a byte at a time through the stream was a tenth
    // of a sanitized start-up (the atlases are megabytes).
    Container data;
    std::error_code sizeError;
    const auto size = fs::file_size(*path, sizeError);
    if (!sizeError) {
        data.resize(static_cast<size_t>(size));
        in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // Cuts off the unfilled tail if fewer bytes arrived than file_size promised. Such a short
        // read sets eof and fail but not bad, so it still counts as a success below.
        data.resize(static_cast<size_t>(in.gcount()));
    } else {
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (in.bad()) {
        log::Error("could not read asset: " + path->string());
        return std::nullopt;
    }
    return data;
}
}  // namespace

// Where an installed game keeps its data: <prefix>/share/scratchworks beside <prefix>/bin.
// The build's generated atlases and sounds are installed into the same folder.
static fs::path InstalledDataDir(const fs::path& binary) {
    // For /opt/game/bin/play this gives /opt/game/share/scratchworks.
    return binary.parent_path().parent_path() / "share" / "scratchworks";
}

// The executables to look beside: the one named, then the running one.
static std::vector<fs::path> Executables(const fs::path& executable) {
    std::error_code ec;
    std::vector<fs::path> out;
    if (!executable.empty())
        out.push_back(fs::absolute(executable, ec));
    // Where the link cannot be read the entry is left out. When both paths name the same program
    // the list holds it twice, which does no harm, as AddSearchDir drops repeats.
    if (auto self = fs::read_symlink("/proc/self/exe", ec); !ec)
        out.push_back(self);
    return out;
}

static void AddGeneratedDirs(const std::vector<fs::path>& executables) {
    std::error_code ec;
    std::vector<fs::path> candidates;
    for (const auto& exe : executables)
        candidates.push_back(exe.parent_path() / "generated");
    if (std::string_view(SW_GENERATED_ASSETS).size())
        candidates.emplace_back(SW_GENERATED_ASSETS);
    for (const auto& c : candidates)
        if (fs::is_directory(c, ec))
            Resources::AddSearchDir(c);
}

bool Resources::Init(const fs::path& explicitDir, const fs::path& executable) {
    std::error_code ec;
    // Lets Init run again without keeping the folders of the previous call.
    ClearSearchDirs();
    const std::vector<fs::path> executables = Executables(executable);
    // An installed game reads only what was installed with it, never a build tree that
    // happens to be on the machine.
    fs::path installed;
    for (const auto& exe : executables)
        if (installed.empty() && fs::is_directory(InstalledDataDir(exe), ec))
            installed = InstalledDataDir(exe);
    if (!installed.empty())
        AddSearchDir(installed);
    else
        AddGeneratedDirs(executables);
    // Comes after the search folders are set, so generated files are still found with an explicit
    // data folder. A wrong explicit folder fails at once instead of falling back to the candidates
    // below.
    if (!explicitDir.empty()) {
        if (!fs::is_directory(explicitDir, ec)) {
            log::Error("data folder not found: " + explicitDir.string());
            return false;
        }
        SetDataDir(explicitDir);
        return true;
    }
    std::vector<fs::path> candidates;
    for (const auto& exe : executables)
        candidates.push_back(exe.parent_path() / "assets");
    if (!installed.empty())
        candidates.push_back(installed);
    else if (std::string_view(SW_SOURCE_ASSETS).size())
        candidates.emplace_back(SW_SOURCE_ASSETS);
    // The first existing folder wins, so assets beside an executable goes before the installed
    // folder or the source tree.
    for (const auto& c : candidates)
        if (fs::is_directory(c, ec)) {
            SetDataDir(c);
            log::Info("data folder: " + gDataDir.string());
            return true;
        }
    log::Error(
        "no data folder found beside the executable, in its installed share/scratchworks or in "
        "the source tree; pass --data-dir");
    return false;
}

void Resources::SetDataDir(fs::path dir) {
    gDataDir = fs::weakly_canonical(std::move(dir));
}

void Resources::AddSearchDir(fs::path dir) {
    // Bringing the path to canonical form lets the comparison below see /a/b/../c and /a/c as one
    // folder. The order of adding is the order in which Resolve searches.
    dir = fs::weakly_canonical(std::move(dir));
    if (std::find(gSearchDirs.begin(), gSearchDirs.end(), dir) == gSearchDirs.end())
        gSearchDirs.push_back(dir);
}

void Resources::ClearSearchDirs() {
    gSearchDirs.clear();
}

const std::vector<fs::path>& Resources::SearchDirs() {
    return gSearchDirs;
}

const fs::path& Resources::DataDir() {
    return gDataDir;
}

std::optional<fs::path> Resources::Resolve(std::string_view relativePath) {
    fs::path rel(relativePath);
    // An absolute path must be refused because joining it with operator/ would discard the data
    // folder. Whole components are compared, so "ui/../a.png" is refused although it stays inside,
    // while "a..b.png" passes.
    bool escapes = rel.is_absolute() ||
                   std::any_of(rel.begin(), rel.end(), [](const fs::path& p) { return p == ".."; });
    if (escapes) {
        log::Error("asset path leaves the data folder: " + std::string(relativePath));
        return std::nullopt;
    }
    // The data folder wins; generated folders fill in what it does not ship.
    std::error_code ec;
    fs::path shipped = gDataDir / rel;
    if (fs::exists(shipped, ec))
        return shipped;
    for (const auto& dir : gSearchDirs)
        if (fs::exists(dir / rel, ec))
            return dir / rel;
    // Nothing was found, yet a path is returned: the caller's open then fails and its message
    // names the place in the data folder. A returned path is therefore no proof that the file
    // exists.
    return shipped;
}

bool Resources::Exists(std::string_view relativePath) {
    auto p = Resolve(relativePath);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

std::optional<std::string> Resources::LoadText(std::string_view relativePath) {
    return ReadFile<std::string>(relativePath);
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view relativePath) {
    return ReadFile<std::vector<uint8_t>>(relativePath);
}

std::vector<std::string> Resources::List(std::string_view relativeFolder,
                                         std::string_view extension) {
    std::vector<std::string> out;
    // Called only for its path check; the folder it finds is not used, since all the roots are
    // listed below.
    auto shipped = Resolve(relativeFolder);
    if (!shipped)
        return out;
    std::vector<fs::path> roots{gDataDir};
    roots.insert(roots.end(), gSearchDirs.begin(), gSearchDirs.end());
    std::error_code ec;
    for (const auto& root : roots) {
        fs::path dir = root / relativeFolder;
        if (!fs::is_directory(dir, ec))
            continue;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file())
                continue;
            // The extension is compared with its dot, so pass ".png" and not "png". An empty one
            // lets every regular file through.
            if (!extension.empty() && entry.path().extension() != extension)
                continue;
            out.push_back((fs::path(relativeFolder) / entry.path().filename()).generic_string());
        }
    }
    // A file present in two roots gives the same relative name twice. Sorting puts the two side by
    // side, which std::unique needs, and makes the result independent of directory order.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace sw
