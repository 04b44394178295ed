/*
 * Finds the user's documents folder and the XDG base folders from the environment. For documents,
 * the first source that gives an absolute path wins: the variable, then the user-dirs.dirs file,
 * then a Documents folder under the home folder. An empty path means "not found here" between
 * these steps.
 */
#include "platform/base/UserDirs.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace sw {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "$HOME/Documents" or "/data/docs" as user-dirs.dirs writes it; empty for anything else.
std::filesystem::path Expand(std::string value, const std::string& home) {
    // 5 is the length of "$HOME": with home "/home/me", "$HOME/Docs" becomes "/home/me/Docs".
    if (value.starts_with("$HOME"))
        value = home + value.substr(5);
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path FromUserDirsFile(const std::string& home) {
    std::string config = Env("XDG_CONFIG_HOME");
    std::filesystem::path file =
        std::filesystem::path(config.empty() ? home + "/.config" : config) / "user-dirs.dirs";
    // A file that cannot be opened makes the first getline fail, so the result is empty and the
    // caller falls back.
    std::ifstream in(file);
    const std::string prefix = "XDG_DOCUMENTS_DIR=";
    for (std::string line; std::getline(in, line);) {
        // The name must start the line, so commented-out entries are passed over.
        if (!line.starts_with(prefix))
            continue;
        std::string value = line.substr(prefix.size());
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // The first matching line decides, even if its value expands to an empty path.
        return Expand(value, home);
    }
    return {};
}

}  // namespace

std::filesystem::path DocumentsDir() {
    const std::string home = Env("HOME");
    if (auto path = Expand(Env("XDG_DOCUMENTS_DIR"), home); !path.empty())
        return path;
    if (auto path = FromUserDirsFile(home); !path.empty())
        return path;
    return std::filesystem::path(home) / "Documents";
}

std::filesystem::path XdgBaseDir(const char* variable, const char* homeFallback) {
    // A relative value is ignored as if the variable were not set.
    if (const char* xdg = std::getenv(variable); xdg && *xdg == '/')
        return xdg;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / homeFallback;
    // Callers must expect an empty path when neither variable is usable.
    return {};
}

}  // namespace sw
